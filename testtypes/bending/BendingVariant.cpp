/*
 * Builds the four bending variants and answers which one a test type uses and which sample sizes a
 * report shows. Each builder sets only what differs from the variant it starts from: ISO 14125
 * starts from EN 12089, and ISO 178 starts from ISO 14125. EN 12089 borrows ISO 5628's bottom axis
 * lists. The table is built once, on the first lookup, and every caller gets a reference into it.
 */
#include "testtypes/bending/BendingVariant.h"

#include <array>

namespace {

// QT_TRANSLATE_NOOP returns its text unchanged, so the variant stores source texts; this only
// turns them into QString.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

BendingVariant iso5628()
{
    BendingVariant v;
    v.Type = kBend1;
    v.FourthEdit = text("eL2");
    v.FourthKey = text("L2");
    v.LengthCaption = text(QT_TRANSLATE_NOOP("TBendingTestForm", "L or L1 - bending length [mm]"));
    v.WidthCaption = text(QT_TRANSLATE_NOOP("TBendingTestForm", "b - Width [mm]"));
    v.ThicknessCaption = text(QT_TRANSLATE_NOOP("TBendingTestForm", "t - Thickness [mm]"));
    v.FourthCaption = text(QT_TRANSLATE_NOOP("TBendingTestForm", "L2 - bending  length [mm]"));
    v.CalcItems = {text(QT_TRANSLATE_NOOP("TBendingTestForm", "ISO5628 2-pt,3-pt  bending")),
                   text(QT_TRANSLATE_NOOP("TBendingTestForm", "ISO5628 4-pt bending"))};
    // Only ISO 5628 sets these two; the other variants keep the false defaults.
    v.CalcStored = true;
    v.CalcTypeFollows = true;
    v.Sketches = {BendingSketch::TwoOrThreePoint, BendingSketch::FourPoint};
    v.Method = text("ISO5628");
    v.Material = text("---");
    v.LeftLists = {text("Load [N];Stress [N/mm2]"), text("Charge [N];Contrainte [N/mm2]"),
                   text("Kraft [N];Spannung [N/mm2]")};
    v.BottomLists = {text("Way [mm];Way [mm*];Way [%];Time[sec]"),
                     text("Déplacement [mm];Déplacement [mm*];Déformation [%];Temps[sec]"),
                     text("Weg [mm];Weg[mm*];Weg [%];Zeit[sec]")};
    v.EndOfTest = EndOfTestRoute::WindowThenMainWindow;
    v.DataSet = text("ISO5628_DATA");
    v.SampleSet = text("ISO5628_SAMPLE");
    v.GeneralSet = text("ISO5628_GENERAL");
    v.Result = BendingResult::Stiffness;
    v.ColouredNames = true;
    v.Columns = {text(QT_TRANSLATE_NOOP("BendingReport", "Name")), text("F, N"), text("f, mm"), text("Sb, N*mm")};
    v.SampleLabels = {text("L, mm:"), text("L1, mm:"), text("L2, mm:")};
    return v;
}

// EN 12089 and the two flexural windows built on it.
BendingVariant en12089()
{
    BendingVariant v;
    v.Type = kEN12089;
    v.FourthEdit = text("eA1");
    v.FourthKey = text("A");
    v.LengthCaption = text(QT_TRANSLATE_NOOP("TBendingTestForm", "l, bending length, [mm]"));
    v.WidthCaption = text(QT_TRANSLATE_NOOP("TBendingTestForm", "b, width  [mm]"));
    v.ThicknessCaption = text(QT_TRANSLATE_NOOP("TBendingTestForm", "d, thickness [mm]"));
    v.FourthCaption = text(QT_TRANSLATE_NOOP("TBendingTestForm", "a,  [mm]"));
    v.CalcItems = {text(QT_TRANSLATE_NOOP("TBendingTestForm", "EN 12089"))};
    v.Sketches = {BendingSketch::EN12089};
    v.Legend = {text(QT_TRANSLATE_NOOP("TBendingTestForm", "1 loading edge")),
                text(QT_TRANSLATE_NOOP("TBendingTestForm", "2 test specimen with the thickness d")),
                text(QT_TRANSLATE_NOOP("TBendingTestForm", "3 support edges")),
                text(QT_TRANSLATE_NOOP("TBendingTestForm", "a 50 mm for method A, 25 mm for method B "))};
    v.Method = text("EN12089");
    v.LeftLists = {text("Load [N]; Stress [N/mm2]"), text("Charge [N]; Contrainte [N/mm2]"),
                   text("Kraft [N]; Spannung [N/mm2]")};
    v.BottomLists = iso5628().BottomLists;
    v.ProjectReadsEdits = true;
    v.DataSet = text("EN1289_DATA");
    v.SampleSet = text("EN12089_SAMPLE");
    v.GeneralSet = text("EN12089_GENERAL");
    v.Result = BendingResult::Strength;
    v.ColouredNames = true;
    v.Columns = {text(QT_TRANSLATE_NOOP("BendingReport", "Name")), text("Fm, N"), text("x, mm"), text("σ, kPa")};
    // The empty third label drops the L2 row from the report's sample block.
    v.SampleLabels = {text("L, mm:"), text("a, mm:"), QString()};
    return v;
}

BendingVariant iso14125()
{
    // Keeps EN 12089's data set names, result, columns, sample labels and fourth key, and changes
    // only the fields set below.
    BendingVariant v = en12089();
    v.Type = kISO14125;
    v.ThicknessCaption = text(QT_TRANSLATE_NOOP("TBendingTestForm", "h, thickness [mm]"));
    v.CalcItems = {text(QT_TRANSLATE_NOOP("TBendingTestForm", "ISO 14125 3-pt")),
                   text(QT_TRANSLATE_NOOP("TBendingTestForm", "ISO 14125 4-pt"))};
    v.Sketches = {BendingSketch::ThreePointSpan, BendingSketch::FourPointSpan};
    // Two sketches and two items: only the sketch for the chosen item is shown.
    v.SwapSketches = true;
    v.Legend.clear();
    v.Method = text("EN14125");
    v.BottomLists = {text("Way [mm]; Way [mm*]; Way [%]; Time[sec]"),
                     text("Déplacement [mm];Déplacement [mm*];Déformation [%]; Temps[sec]"),
                     text("Weg [mm]; Weg[mm*]; Weg [%]; Zeit[sec]")};
    v.DelimitedAxisLists = true;
    v.ProjectReadsEdits = false;
    v.ColouredNames = false;
    return v;
}

BendingVariant iso178()
{
    // Keeps ISO 14125's report settings, axis lists and cleared legend. Clearing CalcItems removes
    // the calculation list, so CalcIndex returns -1 for this window.
    BendingVariant v = iso14125();
    v.Type = kISO178;
    v.FourthEdit = text("eL1");
    v.LengthCaption = text(QT_TRANSLATE_NOOP("TBendingTestForm", "L - bending length, [mm]"));
    v.FourthCaption = text(QT_TRANSLATE_NOOP("TBendingTestForm", "l,  [mm]"));
    v.CalcItems.clear();
    v.Sketches = {BendingSketch::ISO178};
    // A single sketch with no list to choose it, so it stays visible.
    v.SwapSketches = false;
    v.Method = text("ISO 178");
    return v;
}

}  // namespace

const BendingVariant& BendingVariantOf(TTestType type)
{
    // Built on first use. The lookup runs linearly over the four entries, and an unknown type
    // falls back to ISO 5628 at index 0.
    static const std::array<BendingVariant, 4> variants{iso5628(), en12089(), iso14125(), iso178()};
    for (const BendingVariant& v : variants)
        if (v.Type == type)
            return v;
    return variants[0];
}

BendingSampleFields BendingSampleFieldsOf(const BendingVariant& variant, int calcIndex)
{
    BendingSampleFields f;
    // Example for ISO 5628: item 0 shows only L, item 1 shows L1 and L2, and -1 or any other index
    // shows none.
    if (variant.Result == BendingResult::Stiffness) {
        // Two- or three-point: the one length; four-point: both lengths.
        f.L = calcIndex == 0;
        f.L1 = f.L2 = calcIndex == 1;
        return f;
    }
    // The span and a (or l) belong to the three-point arrangement; a window without a choice
    // is always at its first item.
    f.L = f.L1 = calcIndex <= 0;
    // The L1 row shows the fourth size. Example for the strength variants: index 0 or -1 shows L
    // and that row, while ISO 14125's four-point item 1 shows no sizes; L2 is never shown on this
    // path.
    f.L1IsFourth = true;
    return f;
}
