#pragma once

#include "model/TTestSettings.h"

#include <QColor>
#include <QString>

#include <array>
#include <functional>

class Prompts;
class TLineSeriesEXT;
class TSeriesManagerExt;
class TTestManager;
class TZPM_Machine;

// What the curve parameter editor does, apart from its widgets: the values it shows for one
// curve, the edits it takes and what "Save", "Delete" and "use for next test    >>>" do with
// them. The dialog (TExtendedSeriesEditor) only binds its controls to this; tests drive it
// without a display.
//
// Values are shown in the machine link's unit system without touching the curve: neither its
// unit flag nor its sample change while the editor is open. "Save" writes back only what the
// user changed, so an untouched Save leaves the stored record bit for bit as it was:
// - a sample size only when a new value came through its "..." input, taken at the precision
//   it was entered with and converted once from inches under imperial units;
// - the curve's name (and with it PartNo) only when the part-number text was edited;
// - the other texts, colour and line thickness only when they differ from what was shown.
// A Save that changed anything marks the curve unsaved, so it is asked for before it is lost.
class CurveEditorPresenter {
public:
    // The "..." sample fields: FIL, fiW, fiT, fiD.
    enum SampleField { Length, Width, Thickness, Diameter, SampleFieldCount };
    // The read-only statistics: fiPeakForce, fiPeakPosition, fiBreakForce, fiBreakPosition.
    enum StatisticsField { PeakForce, PeakPosition, BreakForce, BreakPosition, StatisticsFieldCount };
    // The read-only machine settings: fiWay, fiSpeed, fiPreload, fiForceLimit, in mm, mm/min and
    // N as their labels say, whatever the machine's units.
    enum MachineField { Way, Speed, Preload, ForceLimit, MachineFieldCount };
    // Edit texts of the project page.
    enum TextField { PartNo, OrderNo, Method, Tester, Customer, Notes, TextFieldCount };

    static constexpr int NotesCapacity = 128;     // characters of the comment memo
    static constexpr int NewValueCapacity = 10;   // characters of the input dialog's line
    static constexpr double MachineFieldMaximum = 9999.0;

    // None of them owned; all must outlive the presenter. curve: the edited curve (none: the
    // editor shows nothing and Save does nothing).
    CurveEditorPresenter(TLineSeriesEXT* curve, TZPM_Machine& link, TTestManager& tests,
                         TSeriesManagerExt& series, Prompts& prompts);

    TLineSeriesEXT* Curve() const { return FCurve; }
    bool Imperial() const { return FImperial; }

    // --- what the dialog shows -----------------------------------------------------------
    // The curve's name + " [" + its colour number + "]"; empty without a curve.
    QString Caption() const { return FCaption; }
    QString Text(TextField field) const { return FTexts[field]; }
    QString DateText() const { return FDate; }
    QString SampleLabel(SampleField field) const;
    QString SampleText(SampleField field) const;
    double SampleValue(SampleField field) const { return FSample[field].Value; }
    QString CrossSectionLabel() const;
    QString CrossSectionText() const { return FCrossSection; }
    // Hidden under the EN 12089 test type, whose sizes are not a tensile cross-section.
    bool CrossSectionVisible() const { return !FEN12089; }
    QString StatisticsLabel(StatisticsField field) const;
    // Empty for a curve without points.
    QString StatisticsText(StatisticsField field) const { return FStatistics[field]; }
    QString MachineText(MachineField field) const;
    int LineThickness() const { return FLineThickness; }
    QColor Colour() const { return FColour; }
    // Set once a sample field took a value different from the one it showed: a reminder that
    // there are edits to save.
    bool SaveBold() const { return FSaveBold; }

    // --- comment memo ----------------------------------------------------------------------
    // "Symbols left:" + what is left of the memo for this text, each line counted with its
    // two-character line break; never below 0.
    static QString SymbolsLeftText(const QString& memoText);
    // The memo text cut to its capacity.
    static QString LimitNotes(const QString& memoText);

    // --- edits -----------------------------------------------------------------------------
    // Takes a text edit's current text (the memo's is cut to its capacity).
    void setText(TextField field, const QString& text);
    void setLineThickness(int value) { FLineThickness = value; }
    void setColour(const QColor& colour);

    // The input dialog of a sample field: title and prefilled text in, the text out; false
    // when cancelled. The dialog sets it to its own input dialog.
    std::function<bool(const QString& title, QString& text)> AskNewValue;
    // The "..." button: asks AskNewValue and takes what it answers (EnterSampleValue).
    // Answers whether the field took a value.
    bool EditSampleField(SampleField field);
    // Takes a text for a sample field: a number in the system's number format of at most
    // NewValueCapacity characters, above 0, that keeps the stored sizes and area values the
    // test data files hold. Anything else changes nothing (a number of 0 or less, or one the
    // files could not hold, is refused with a message). Answers whether the field took it.
    bool EnterSampleValue(SampleField field, const QString& text);

    // --- commands --------------------------------------------------------------------------
    // Writes the changes into the curve (see the class comment); answers whether anything
    // changed. A curve that left the curve manager meanwhile is not written to.
    bool Save();
    // Deletes the curve through the curve manager; refused with a message while a test runs.
    // Answers whether it was deleted (the dialog then closes).
    bool Delete();
    // Hands the machine settings to the live test window through the test manager (metric; the
    // window shows them in its units); the force step of the record handed over stays as it was.
    void UseForNextTest();
    // The record handed over by the last UseForNextTest.
    const TTestSettings& NextTestSettings() const { return FNextTest; }

private:
    struct SampleEntry {
        double Shown = 0.0;   // as filled on opening, in the shown units
        double Value = 0.0;   // as shown now
        bool Entered = false; // a value different from Shown came through the input dialog
    };

    void fill();
    bool curveListed();
    void writeSampleSize(SampleField field, double shownUnits);

    TLineSeriesEXT* FCurve;
    TZPM_Machine& FLink;
    TTestManager& FTests;
    TSeriesManagerExt& FSeries;
    Prompts& FPrompts;

    bool FImperial = false;
    bool FEN12089 = false;
    int FDecimals = 2;
    QString FCaption;
    std::array<QString, TextFieldCount> FTexts;
    std::array<QString, TextFieldCount> FShownTexts;
    QString FDate;
    std::array<SampleEntry, SampleFieldCount> FSample;
    QString FCrossSection;
    std::array<QString, StatisticsFieldCount> FStatistics;
    std::array<double, MachineFieldCount> FMachine{};
    int FLineThickness = 1;
    int FShownLineThickness = 1;
    QColor FColour;
    QColor FShownColour;
    bool FSaveBold = false;
    TTestSettings FNextTest;
};
