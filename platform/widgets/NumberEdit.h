#pragma once

#include <QLineEdit>
#include <QPointer>

#include <limits>

class QLabel;

// A one-line edit for numbers with an attached caption label and a number of decimals.
// The label carries the quantity and its bracketed unit ("Speed [mm/min]"); when the machine
// changes its unit system the window switches the label and sets the decimals to suit the new
// unit. The edit does not own its label: the label lives in the window's layout like any other.
//
// What the user confirms (Enter, leaving the edit) must be a number, with "." or "," as the
// decimal separator and an optional exponent, inside the edit's range and of a size the test
// data files hold (StorableNumbers.h): anything else is refused, the edit goes back to its last
// accepted text and refused() says why, so a set-point is never sent as 0 or as the digits of
// a text that is no number, and never enters a curve its files could not read back.
class NumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberEdit(QWidget* parent = nullptr);

    QLabel* Label() const;
    void setLabel(QLabel* label);

    // Decimals shown by setValue. Changing it leaves the text as it is, so a value the user
    // typed is never rounded behind their back; the next setValue uses the new decimals.
    int Precision() const { return FPrecision; }
    void setPrecision(int decimals);

    // Shows the value with Precision decimals in the system locale (halves to even) and keeps
    // the value itself behind the text (see Value).
    void setValue(double value);
    // As setValue, but without trailing zeros ("10" rather than "10.00"): a value the program
    // converted or computed for an edit the user otherwise types into.
    void setRoundedValue(double value);
    // Whether the text is still the one setValue or setRoundedValue showed, so that Value
    // answers the value behind it rather than the digits shown.
    bool HoldsValue() const { return FHeld && text() == FHeldText; }

    // The values accepted; unbounded by default.
    void setRange(double minimum, double maximum);
    double Minimum() const { return FMinimum; }
    double Maximum() const { return FMaximum; }
    bool HasRange() const { return FMinimum > kUnbounded.first || FMaximum < kUnbounded.second; }

    // Reads a number typed by a user: blanks around it, a sign, "." or "," as the decimal
    // separator, an optional exponent ("1e6"); finite. False for anything else.
    static bool ParseNumber(const QString& text, double& value);
    // Whether the text is such a number inside the range and one a test data file can hold
    // after any unit's conversion (StorableNumbers::IsEditedValue); why not, when it is not.
    bool IsAcceptable(QString* why = nullptr) const;
    // Why a value, shown as `shown`, is refused for its size: at least `largest`, or not 0 and
    // below `smallest`; empty when it is neither. The edits' own limits are those of
    // StorableNumbers::IsEditedValue; a window checks converted values against the files' own.
    static QString SizeRefusal(const QString& shown, double value, double smallest, double largest);
    // The value the program set while its text is still shown (the unit's decimals on screen,
    // nothing lost on the way to the machine or a file); otherwise the value of an acceptable
    // text (0 otherwise).
    double Value() const;
    // Checks the text as a confirmation does: an acceptable text is kept (an exponent form is
    // written out as the plain number it is); anything else brings back the last accepted
    // text and emits refused(). Answers whether the text was acceptable.
    bool Confirm();
    // The text the edit goes back to when a confirmation is refused: the last acceptable text
    // set by the program or confirmed by the user.
    QString AcceptedText() const { return FAccepted; }

signals:
    // A confirmation was refused; why, in a few words ("\"abc\" is not a number").
    void refused(const QString& why);

private:
    static constexpr std::pair<double, double> kUnbounded{-std::numeric_limits<double>::max(),
                                                          std::numeric_limits<double>::max()};

    QPointer<QLabel> FLabel;  // cleared by Qt when the label is destroyed first
    int FPrecision = 2;
    double FMinimum = kUnbounded.first;
    double FMaximum = kUnbounded.second;
    QString FAccepted;
    bool FHeld = false;
    double FHeldValue = 0.0;
    QString FHeldText;
};
