#pragma once

#include "model/TTestType.h"
#include "testtypes/common/TestRun.h"

#include <QString>
#include <QStringList>

// What the bending and flexure windows (ISO 5628, EN 12089, ISO 14125, ISO 178) hold apart from
// their row of the test-type table: one window class serves the four, and this table says what
// differs. Texts are the untranslated ones the settings files and reports keep; the window
// shows the captions, calculation items and legend translated in its own context.

// The sketches of the sample page.
enum class BendingSketch { TwoOrThreePoint, FourPoint, EN12089, ThreePointSpan, FourPointSpan, ISO178 };

// The report's result: the ISO 5628 bending stiffness Sb (force and deflection at the break
// point) or the EN 12089 bending strength σ in kPa (force at the largest absolute force).
enum class BendingResult { Stiffness, Strength };

struct BendingVariant {
    TTestType Type = kBend1;
    // The fourth sample edit (the sample's Diameter) and its key in SAMPLE.
    QString FourthEdit;
    QString FourthKey;
    // Captions of the sample edits: length, width, thickness, fourth.
    QString LengthCaption;
    QString WidthCaption;
    QString ThicknessCaption;
    QString FourthCaption;
    // The items of the calculation-method list; none: the window has no such list.
    QStringList CalcItems;
    // Whether the chosen item is stored (TEST/CalcMethod).
    bool CalcStored = false;
    // Whether every curve's ISO 5628 calculation type follows the chosen item at each redraw.
    bool CalcTypeFollows = false;
    // The sketch shown per item of the list (one entry: always that sketch); with SwapSketches
    // one of them is visible at a time, otherwise all are.
    QList<BendingSketch> Sketches;
    bool SwapSketches = false;
    // The legend beside the sketch; none: no legend.
    QStringList Legend;
    // Defaults: PROJECT/Method, SAMPLE/EMATERIAL, the axis lists by language (English, French,
    // German).
    QString Method;
    QString Material;
    QStringList LeftLists;
    QStringList BottomLists;
    // The axis lists in the delimited-text form.
    bool DelimitedAxisLists = false;
    // Whether GetProjectParameters takes the sample edits into the sample first.
    bool ProjectReadsEdits = false;
    // Who handles the end of a test: the window first (its handler stops the time base and
    // closes the data gate) and then the main window, or the main window alone.
    EndOfTestRoute EndOfTest = EndOfTestRoute::MainWindow;

    // --- the window's report ---------------------------------------------------------------
    QString DataSet;     // rows: one per ticked curve
    QString SampleSet;   // the sample block
    QString GeneralSet;  // the project texts
    BendingResult Result = BendingResult::Stiffness;
    // Whether the name cell takes the curve's colour.
    bool ColouredNames = false;
    // The column header over name, force, deflection and result.
    QStringList Columns;
    // The sample block's labels on the right (L, L1, L2; an empty label leaves its row out).
    QStringList SampleLabels;
};

// The variant of a bending type; ISO 5628's for any other type.
const BendingVariant& BendingVariantOf(TTestType type);

// Which sample sizes the report shows for the chosen calculation item: L (the length), L1 and L2.
struct BendingSampleFields {
    bool L = false;
    bool L1 = false;
    bool L2 = false;
    // What L1 shows: the length (ISO 5628's L1) or the fourth size (a or l).
    bool L1IsFourth = false;
};
BendingSampleFields BendingSampleFieldsOf(const BendingVariant& variant, int calcIndex);
