#include "app/CurveEditorPresenter.h"

#include "app/TTestManager.h"
#include "files/TestDataFiles.h"
#include "machine/TZPM_Machine.h"
#include "model/ResourceStrings.h"
#include "model/Rounding.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TTestType.h"
#include "model/TZTestingSettings.h"
#include "platform/ChartView.h"
#include "platform/DisplayNumbers.h"
#include "platform/Prompts.h"
#include "platform/StorableNumbers.h"
#include "platform/widgets/NumberEdit.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(TExtendedSeriesEditor)
};

constexpr double kNewtonToPoundForce = 0.2248090247334889;
constexpr double kMillimetreToInch = 0.03937007874015748;

// Metric captions switched to the imperial unit where the value shown is converted.
QString withUnits(QString caption, bool imperial)
{
    if (!imperial)
        return caption;
    caption.replace(QStringLiteral("[mm²]"), QStringLiteral("[in²]"));
    caption.replace(QStringLiteral("[mm]"), QStringLiteral("[in.]"));
    caption.replace(QStringLiteral("[N]"), QStringLiteral("[lbs]"));
    return caption;
}

// A switch, not a table of member pointers: GCC's bounds sanitizer misreads indexes into
// such tables.
void setSampleSize(TSample& sample, CurveEditorPresenter::SampleField field, double value)
{
    switch (field) {
    case CurveEditorPresenter::Length: sample.setLength(value); break;
    case CurveEditorPresenter::Width: sample.setWidth(value); break;
    case CurveEditorPresenter::Thickness: sample.setThickness(value); break;
    case CurveEditorPresenter::Diameter: sample.setDiameter(value); break;
    case CurveEditorPresenter::SampleFieldCount: break;
    }
}

}  // namespace

CurveEditorPresenter::CurveEditorPresenter(TLineSeriesEXT* curve, TZPM_Machine& link, TTestManager& tests,
                                           TSeriesManagerExt& series, Prompts& prompts)
    : FCurve(curve), FLink(link), FTests(tests), FSeries(series), FPrompts(prompts)
{
    FImperial = FLink.EnglishUnits();
    FDecimals = FImperial ? 3 : 2;
    FEN12089 = FTests.TestType() == kEN12089;
    fill();
}

void CurveEditorPresenter::fill()
{
    if (!FCurve)
        return;
    const TInfoCenter* info = FCurve->InfoCenter();
    const TZTestingSettings* settings = info->TestingSettings();

    FColour = FShownColour = FCurve->Color();
    FLineThickness = FShownLineThickness = FCurve->Penwidth();
    FCaption = FCurve->SeriesName() + QStringLiteral(" [")
               + QString::number(TestDataFiles::ColorToNumber(FColour)) + QLatin1Char(']');

    // A copy answers in the machine's unit system, so the curve's own sample and unit flag
    // stay as they are while the editor is open.
    TSample view;
    info->Sample()->copyTo(&view);
    view.setEnglishUnits(FImperial);
    const double sizes[SampleFieldCount] = {view.Length(), view.Width(), view.Thickness(), view.Diameter()};
    for (int f = 0; f < SampleFieldCount; ++f)
        FSample[f].Shown = FSample[f].Value = roundHalfEven(sizes[f], FDecimals);
    FCrossSection = DisplayRounded(view.Area(), 4);

    if (FCurve->PointsCount() > 0) {
        const double force = FImperial ? kNewtonToPoundForce : 1.0;
        const double length = FImperial ? kMillimetreToInch : 1.0;
        const TTestPoint peak = FCurve->GetFmaxPoint();
        const TTestPoint end = FCurve->GetBreakPoint();
        const double values[StatisticsFieldCount] = {peak.Force * force, peak.Position * length,
                                                     end.Force * force, end.Position * length};
        for (int f = 0; f < StatisticsFieldCount; ++f)
            FStatistics[f] = DisplayRounded(values[f], FDecimals);
    }

    FMachine = {settings->PosLimit(), settings->Speed(), settings->PreLoad(), settings->Flimit()};

    FShownTexts = {settings->PartNo(), settings->OrderNo(), settings->Method(),
                   settings->Tester(), settings->Customer(), settings->Notes()};
    FTexts = FShownTexts;
    FDate = FCurve->CreationDate();
}

QString CurveEditorPresenter::SampleLabel(SampleField field) const
{
    if (FEN12089) {
        static const char* const en12089[] = {"L, mm", "b, mm", "d, mm", "a, mm"};
        return Tr::tr(en12089[field]);
    }
    static const char* const labels[] = {"Length [mm]", "Width [mm]", "Thickness [mm]", "Diameter [mm]"};
    return withUnits(Tr::tr(labels[field]), FImperial);
}

QString CurveEditorPresenter::SampleText(SampleField field) const
{
    return FCurve ? DisplayFixed(FSample[field].Value, 3) : QString();
}

QString CurveEditorPresenter::CrossSectionLabel() const
{
    return withUnits(Tr::tr("Cross- Section [mm²]"), FImperial);
}

QString CurveEditorPresenter::StatisticsLabel(StatisticsField field) const
{
    static const char* const labels[] = {"Peak Force [N]", "Peak Position [mm]", "Break Force [N]",
                                         "Beark position [mm]"};
    return withUnits(Tr::tr(labels[field]), FImperial);
}

QString CurveEditorPresenter::MachineText(MachineField field) const
{
    return FCurve ? DisplayRounded(FMachine[field], 4) : QString();
}

QString CurveEditorPresenter::SymbolsLeftText(const QString& memoText)
{
    QStringList lines = memoText.split(QLatin1Char('\n'));
    // A final line break opens no further line.
    if (lines.last().isEmpty())
        lines.removeLast();
    qsizetype used = 0;
    for (const QString& line : lines)
        used += line.size() + 2;
    return Tr::tr("Symbols left:") + QString::number(std::max<qsizetype>(0, NotesCapacity - used));
}

QString CurveEditorPresenter::LimitNotes(const QString& memoText)
{
    return memoText.left(NotesCapacity);
}

void CurveEditorPresenter::setText(TextField field, const QString& text)
{
    FTexts[field] = field == Notes ? LimitNotes(text) : text;
}

void CurveEditorPresenter::setColour(const QColor& colour)
{
    if (colour.isValid())
        FColour = colour;
}

bool CurveEditorPresenter::EditSampleField(SampleField field)
{
    if (!FCurve || !AskNewValue)
        return false;
    QString text = SampleText(field);
    if (!AskNewValue(SampleLabel(field), text))
        return false;
    return EnterSampleValue(field, text);
}

bool CurveEditorPresenter::EnterSampleValue(SampleField field, const QString& text)
{
    if (!FCurve || text.size() > NewValueCapacity)
        return false;
    // The user's number format only; a group separator is no decimal separator.
    QLocale locale = DisplayLocale();
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return false;
    if (value <= 0.0) {
        FPrompts.inform(SampleLabel(field), Tr::tr("Wrong input! Value less or equal to 0!"), PromptIcon::Warning);
        return false;
    }
    // The sizes as the record would store them (converted from inches, with the area they
    // give) must be values the test data files hold, or the curve would not load again.
    TSample stored;
    FCurve->InfoCenter()->Sample()->copyTo(&stored);
    stored.setEnglishUnits(FImperial);
    for (int f = 0; f < SampleFieldCount; ++f)
        if (FSample[f].Entered || f == field)
            setSampleSize(stored, SampleField(f), f == field ? value : FSample[f].Value);
    const TSampleInfos sizes = stored.SampleInfos();
    for (const double v : {sizes.Length, sizes.Width, sizes.Thickness, sizes.Diameter, sizes.Cross_Section}) {
        const QString why = NumberEdit::SizeRefusal(text.trimmed(), v, StorableNumbers::kSmallestRecordValue,
                                                    StorableNumbers::kLargest);
        if (!why.isEmpty()) {
            FPrompts.inform(SampleLabel(field), why, PromptIcon::Warning);
            return false;
        }
    }
    SampleEntry& entry = FSample[field];
    if (value != entry.Value)
        FSaveBold = true;
    entry.Value = value;
    entry.Entered = value != entry.Shown;
    return true;
}

void CurveEditorPresenter::writeSampleSize(SampleField field, double shownUnits)
{
    // The sample's own setters convert once from inches when told the value is imperial.
    TSample* sample = FCurve->InfoCenter()->Sample();
    const bool own = sample->EnglishUnits();
    if (own != FImperial)
        sample->setEnglishUnits(FImperial);
    setSampleSize(*sample, field, shownUnits);
    if (own != FImperial)
        sample->setEnglishUnits(own);
}

// The dialog is modal, but the end of a test still runs while it is open and removes short
// curves: a curve no longer listed is never touched again.
bool CurveEditorPresenter::curveListed()
{
    for (int i = 0; FCurve && i < FSeries.SeriesCount(); ++i)
        if (FSeries.getExtSeries(i) == FCurve)
            return true;
    FCurve = nullptr;
    return false;
}

bool CurveEditorPresenter::Save()
{
    if (!curveListed())
        return false;
    TZTestingSettings* settings = FCurve->InfoCenter()->TestingSettings();
    bool changed = false;

    // 1. The part number renames the curve (the name setter writes PartNo too).
    const bool renamed = FTexts[PartNo] != FShownTexts[PartNo];
    if (renamed) {
        FCurve->setSeriesName(FTexts[PartNo]);
        changed = true;
    }

    // 2. Project texts.
    using Setter = void (TZTestingSettings::*)(const QString&);
    const std::pair<TextField, Setter> texts[] = {{OrderNo, &TZTestingSettings::setOrderNo},
                                                  {Tester, &TZTestingSettings::setTester},
                                                  {Method, &TZTestingSettings::setMethod},
                                                  {Customer, &TZTestingSettings::setCustomer},
                                                  {Notes, &TZTestingSettings::setNotes}};
    for (const auto& [field, setter] : texts) {
        if (FTexts[field] != FShownTexts[field]) {
            (settings->*setter)(FTexts[field]);
            changed = true;
        }
    }

    // 3. Sample sizes entered through their input dialog.
    for (int f = 0; f < SampleFieldCount; ++f) {
        if (FSample[f].Entered) {
            writeSampleSize(SampleField(f), FSample[f].Value);
            changed = true;
        }
    }

    // 4. Colour and line thickness.
    if (FColour != FShownColour) {
        FCurve->setColor(FColour);
        changed = true;
    }
    if (FLineThickness != FShownLineThickness) {
        FCurve->setPenwidth(FLineThickness);
        changed = true;
    }

    if (!changed)
        return false;
    // The edits are not in any file yet.
    FCurve->setSaved(false);
    if (renamed)
        FSeries.UpdateExtList();
    if (ChartView* chart = FCurve->Chart())
        chart->replot();
    return true;
}

bool CurveEditorPresenter::Delete()
{
    if (!curveListed())
        return false;
    // The live curve would be freed and the next points would land in an older curve.
    if (FLink.MachineStatus() == TZPM_Machine::StatusRunning) {
        FPrompts.inform(rsWarning(),
                        Tr::tr("Deleting the curve is not possible while a test is running. Stop the test first."),
                        PromptIcon::Warning);
        return false;
    }
    for (int i = 0; i < FSeries.SeriesCount(); ++i) {
        if (FSeries.getExtSeries(i) == FCurve) {
            FCurve = nullptr;
            FSeries.DeleteSereis(i);
            break;
        }
    }
    return true;
}

void CurveEditorPresenter::UseForNextTest()
{
    // The values were taken when the editor opened; the curve itself is not read again.
    if (!FCurve)
        return;
    FNextTest.Speed = FMachine[Speed];
    FNextTest.Fmax = FMachine[ForceLimit];
    FNextTest.F0 = FMachine[Preload];
    FNextTest.Pos = FMachine[Way];
    FTests.SetTestingParameters(FNextTest);
}
