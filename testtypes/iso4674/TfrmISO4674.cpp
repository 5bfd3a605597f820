/*
 * Defines the tear-test window as a TPeelTestForm with a fixed variant: one method, the
 * sensitivity always shown, and no stored digits or notes. GetScanPositions splits X1..X2 into
 * five equally spaced positions, and FScanPts keeps the last result. Recalculate refreshes
 * FScanPts and evaluates each curve over all peaks from x2 to x5 with the sensitivity edit.
 * RedrawChart then places five cursors on those positions.
 */
#include "testtypes/iso4674/TfrmISO4674.h"

#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "model/calculators/TPeelCalcs.h"
#include "platform/DisplayNumbers.h"
#include "platform/widgets/NumberEdit.h"

namespace {

// One cursor for each of x1..x5.
constexpr int kCursors = 5;

TPeelTestForm::Variant tearVariant()
{
    TPeelTestForm::Variant v;
    v.Methods = {QStringLiteral(QT_TRANSLATE_NOOP("TPeelTestForm", "ISO4674-1"))};
    v.SenseAlwaysShown = true;
    // DockTo and SetChart of the base create this many scan lines; RedrawChart replaces them with
    // kCursors.
    v.ScanCursors = 4;
    // Kept as the stored files have always spelt it.
    v.CurveMethod = QStringLiteral("ISO4574");
    v.BusyWhilePrinting = false;
    v.ReportAllCurves = true;
    v.NoteColumn = false;
    v.NumberFormat = QStringLiteral("%2.2f");
    v.MeanLabel = QStringLiteral("Mean");
    v.StoresDigitsAndNotes = false;
    return v;
}

}  // namespace

TfrmISO4674::TfrmISO4674(const TestWindowContext& context, QWidget* parent)
    : TPeelTestForm(context, parent, tearVariant())
{
    setObjectName(QStringLiteral("TfrmISO4674"));
    FScanPts = GetScanPositions();
}

TScanLinesPositions TfrmISO4674::GetScanPositions() const
{
    TScanLinesPositions p;
    p.x1 = uX1->Value();
    p.x5 = uX2->Value();
    // With X1 = 10 and X2 = 90, d = 80 / 4 = 20, giving 10, 30, 50, 70, 90. When X1 equals X2, d
    // stays 0, every position equals x1 and Error is -1. When X2 is below X1, d is negative and
    // the positions descend.
    double d = p.x5 - p.x1;
    if (d == 0)
        p.Error = -1;
    else
        d /= 4;
    p.x2 = p.x1 + d;
    p.x3 = p.x2 + d;
    p.x4 = p.x2 + 2 * d;
    p.units = ScanUnit().toLatin1();
    return p;
}

void TfrmISO4674::Recalculate()
{
    NoteEvaluatedInputs();
    // The cursors follow the edits also before there is a curve.
    FScanPts = GetScanPositions();
    // FScanPts is refreshed before the early return, so RedrawChart can place the cursors even
    // before any curve exists.
    if (!Series() || Series()->SeriesCount() == 0 || FScanPts.Error != 0)
        return;  // with X1 = X2 the curves keep their last evaluation
    const double sense = eSense->Value();
    for (int i = 0; i < Series()->SeriesCount(); ++i) {
        TLineSeriesEXT* curve = Series()->getExtSeries(i);
        // The scan starts at x2, the end of the first quarter, not at X1. The method is fixed to
        // all peaks, whatever cbCalcMethod shows.
        curve->setScanLimits(FScanPts.x2, FScanPts.x5, 0, FScanPts.units);
        TPeelCalcs* peel = curve->PeelCalcs();
        peel->setPeeLMethod(TPeelCalcs::kAllPeaks);
        peel->setPeakSense(sense);
        peel->Calc();
    }
}

void TfrmISO4674::RedrawChart()
{
    if (!RefreshTitles())
        return;
    // Made anew only when their number differs, so a dragged or placed cursor is not lost at
    // every refresh; placed only from positions without error.
    if (Series()->ScanCursorCount() != kCursors)
        Series()->SetScanLines(kCursors);
    // Cursors are moved only when there are at least five of them and the positions have no error.
    if (FScanPts.Error == 0 && Series()->ScanCursorCount() >= kCursors) {
        const double x[kCursors] = {FScanPts.x1, FScanPts.x2, FScanPts.x3, FScanPts.x4, FScanPts.x5};
        for (int i = 0; i < kCursors; ++i)
            Series()->setCursorX(i, ScanLimitOnXAxis(x[i]));
    }
    // false keeps the scan limits that Recalculate set from x2 to x5, instead of the base's
    // X1..X2.
    RedrawCurves(false);
}

QString TfrmISO4674::DefaultLeftList(const QString& lang) const
{
    return ByLanguage(lang, QStringLiteral("Load [N];Stress [N/mm2]"), QStringLiteral("Charge [N];Contrainte [N/mm2]"),
                      QStringLiteral("Kraft [N];Spannung [N/mm2]"));
}

QString TfrmISO4674::DefaultBottomList(const QString& lang) const
{
    return ByLanguage(lang, QStringLiteral("Way [mm];Way [mm*];Way [%];Time[sec]"),
                      QStringLiteral("Déplacement [mm];Déplacement [mm*];Déformation [%];Temps[sec]"),
                      QStringLiteral("Weg [mm];Weg[mm*];Weg [%];Zeit[sec]"));
}

QString TfrmISO4674::StatsText(TLineSeriesEXT& curve) const
{
    const TPeelCalcs& p = *curve.PeelCalcs();
    // Unlike the peel statistics, there is no Fa line, and the peak count is always listed, taken
    // from the curve's markers. Lines are joined by '\r'.
    return QStringList{QStringLiteral("Fm, N = ") + DisplayNumber(p.PeelFm()),
                       QStringLiteral("Fsmax, N = ") + DisplayNumber(p.PeelFsmax()),
                       QStringLiteral("Fsmin, N = ") + DisplayNumber(p.PeelFsmin()),
                       QStringLiteral("Peaks  = ") + QString::number(curve.PosMarkers().size())}
        .join(QLatin1Char('\r'));
}

QVariant TfrmISO4674::ReportSampleWidth() const
{
    // The width is reported as its metric value.
    return MetricValue(FIW);
}
