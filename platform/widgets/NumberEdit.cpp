#include "platform/widgets/NumberEdit.h"

#include "platform/DisplayNumbers.h"
#include "platform/StorableNumbers.h"

#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit(parent)
{
    // A number set by the program (settings, conversions) is accepted as it comes; what the
    // user types only when confirmed.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Another text set by the program no longer stands for the value held behind it; a
        // refused entry going back to the held text still does.
        if (FHeld && !isModified() && text != FHeldText)
            FHeld = false;
        if (!isModified() && IsAcceptable())
            FAccepted = text;
    });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (isModified())
            Confirm();
    });
}

QLabel* NumberEdit::Label() const
{
    return FLabel;
}

void NumberEdit::setLabel(QLabel* label)
{
    FLabel = label;
}

void NumberEdit::setPrecision(int decimals)
{
    FPrecision = std::clamp(decimals, 0, 15);
}

void NumberEdit::setValue(double value)
{
    FHeldValue = value;
    FHeldText = DisplayFixed(value, FPrecision);
    FHeld = true;
    setText(FHeldText);
}

void NumberEdit::setRoundedValue(double value)
{
    FHeldValue = value;
    FHeldText = DisplayRounded(value, FPrecision);
    FHeld = true;
    setText(FHeldText);
}

void NumberEdit::setRange(double minimum, double maximum)
{
    FMinimum = minimum;
    FMaximum = maximum;
}

bool NumberEdit::ParseNumber(const QString& text, double& value)
{
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return false;
    QString plain = trimmed;
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = plain.toDouble(&ok);  // always "." whatever the locale
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool NumberEdit::IsAcceptable(QString* why) const
{
    double v = 0;
    if (!ParseNumber(text(), v)) {
        if (why)
            *why = text().trimmed().isEmpty() ? tr("no number was entered")
                                              : tr("\"%1\" is not a number").arg(text());
        return false;
    }
    if (v < FMinimum || v > FMaximum) {
        if (why) {
            const QString typed = text().trimmed();
            if (FMaximum >= kUnbounded.second)
                *why = tr("%1 is less than %2").arg(typed, DisplayShortest(FMinimum));
            else if (FMinimum <= kUnbounded.first)
                *why = tr("%1 is more than %2").arg(typed, DisplayShortest(FMaximum));
            else
                *why = tr("%1 is outside the range %2 to %3")
                           .arg(typed, DisplayShortest(FMinimum), DisplayShortest(FMaximum));
        }
        return false;
    }
    // Whatever its range, a number the test data files could not hold after its unit's
    // conversion is no set-point or size: a curve holding it would not load again.
    if (!StorableNumbers::IsEditedValue(v)) {
        if (why)
            *why = SizeRefusal(text().trimmed(), v, StorableNumbers::kSmallestEdited,
                               StorableNumbers::kLargestEdited);
        return false;
    }
    return true;
}

QString NumberEdit::SizeRefusal(const QString& shown, double value, double smallest, double largest)
{
    // The limits as "1E97" rather than a hundred digits.
    const auto limit = [](double v) {
        return QString::number(v, 'E', 0).replace(QStringLiteral("E+"), QStringLiteral("E"));
    };
    const double size = std::fabs(value);
    if (size >= largest)
        return tr("%1 is too large: numbers must be smaller than %2 in size").arg(shown, limit(largest));
    if (size != 0.0 && size < smallest)
        return tr("%1 is too small: numbers other than 0 must be at least %2 in size")
            .arg(shown, limit(smallest));
    return {};
}

double NumberEdit::Value() const
{
    if (HoldsValue())
        return FHeldValue;
    double v = 0;
    return ParseNumber(text(), v) ? v : 0.0;
}

bool NumberEdit::Confirm()
{
    QString why;
    if (!IsAcceptable(&why)) {
        // Back first, so the message box taking the focus confirms nothing a second time.
        setText(FAccepted);
        emit refused(why);
        return false;
    }
    double v = 0;
    ParseNumber(text(), v);
    // An exponent would read as its digits wherever the text is read tolerantly.
    if (text().contains(QLatin1Char('e'), Qt::CaseInsensitive))
        setText(DisplayShortest(v));
    FAccepted = text();
    if (text() != FHeldText)
        FHeld = false;  // the user's number now
    setModified(false);
    return true;
}
