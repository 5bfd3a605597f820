/*
 * Builds the program's table of test types: each row gives the type's names, settings and session
 * keys, ribbon button and menu captions, report style and a factory that constructs its window.
 * makeWindow copies the shared services into a TestWindowContext, attaches the row and creates the
 * window class named by the template argument. CreateTestWindow builds a fresh table on every call
 * and asks it for the window of one type. Captions are marked with QT_TRANSLATE_NOOP but stored
 * untranslated, so translation happens wherever they are shown.
 */
#include "testtypes/TestTypes.h"

#include "testtypes/bending/TBendingTestForm.h"
#include "testtypes/common/TestWindowContext.h"
#include "testtypes/compression/TCTTestForm.h"
#include "testtypes/compression/TfrmEN826.h"
#include "testtypes/constantforce/TForceRegTestForm.h"
#include "testtypes/friction/TFrTestForm.h"
#include "testtypes/hysteresis/THys1TestForm.h"
#include "testtypes/iso4674/TfrmISO4674.h"
#include "testtypes/peel/TPeelTestForm.h"
#include "testtypes/tappi/TTappiT494TestForm.h"
#include "testtypes/tensile/TTensileTestForm.h"

namespace {

// The window class of a row, made on the row and the services.
template <class Window> ITest* makeWindow(const TestTypeRow& row, const TestWindowServices& services)
{
    TestWindowContext context;
    // Casting to the base assigns only the services part of the context. The other members keep
    // their defaults until Row is set below.
    static_cast<TestWindowServices&>(context) = services;
    context.Row = row;
    context.Row.Factory = nullptr;  // a window never makes windows
    return new Window(context);
}

// The captions (Caption, Button, MenuItem) are marked for translation under "TestTypes": the
// table keeps them untranslated, those who show them translate them.
QString text(const char* latin1)
{
    // QT_TRANSLATE_NOOP leaves its literal unchanged, so this only converts the source text. The
    // context "TestTypes" matters only to the translation tools and to whoever translates the
    // caption later.
    return QString::fromLatin1(latin1);
}

}  // namespace

TestTypeTable BuildTestTypeTable()
{
    // A type without Factory has no window yet: its commands are shown disabled. Adding a
    // window is its folder and its Factory here.
    const QString tensileButton = text(QT_TRANSLATE_NOOP("TestTypes", "Tensile test"));
    // The shared button captions are built once, so every row under one button carries the
    // identical text. Within each group, the single row with OwnsButton and ButtonObjectName set
    // is the one that names the button, while the other rows supply only a MenuItem under the same
    // caption.
    const QString compressionButton = text(QT_TRANSLATE_NOOP("TestTypes", "Compression test"));
    const QString bendingButton = text(QT_TRANSLATE_NOOP("TestTypes", "Bending test "));
    // "Standard" is the menu item of the first row in the tensile, compression and peel groups.
    const QString standard = text(QT_TRANSLATE_NOOP("TestTypes", "Standard"));
    // Designated initializers must follow the declaration order of TestTypeRow's fields. Any field
    // a row leaves out, such as ModulusWindow or StatsStandard, takes its default.
    return TestTypeTable({
        {.Type = kTensileTest, .Name = text("Tensile test"), .Caption = text(QT_TRANSLATE_NOOP("TestTypes", "Tensile Test")),
         .SettingsName = text("Tensile Test"), .SessionPrefix = text("Tensile_"), .Button = tensileButton,
         .ButtonObjectName = text("bTensile"), .OwnsButton = true, .MenuItem = standard,
         .ReportStyle = text("Tensile"), .ModulusWindow = true,
         .StatsStandard = TStatsStandard::ISO6892, .Factory = makeWindow<TTensileTestForm>},
        {.Type = kTAPPIT494, .Name = text("Tensile test"), .Caption = text(QT_TRANSLATE_NOOP("TestTypes", "Tappi T494")),
         .SettingsName = text("Tappi T494"), .SessionPrefix = text("TAPPIT494_"), .Button = tensileButton,
         .MenuItem = text(QT_TRANSLATE_NOOP("TestTypes", "Tappi T494")), .MenuItemOption = text("T494"),
         .Factory = makeWindow<TTappiT494TestForm>},
        {.Type = kCompressionTest, .Name = text("Compression test"), .Caption = text(QT_TRANSLATE_NOOP("TestTypes", "Compression Test")),
         .SettingsName = text("compression"), .SessionPrefix = text("Compression_"), .Button = compressionButton,
         .ButtonObjectName = text("bCompression"), .OwnsButton = true, .MenuItem = standard,
         .ReportStyle = text("Compression"), .Factory = makeWindow<TCTTestForm>},
        {.Type = kEN826, .Name = text("EN826"), .Caption = text(QT_TRANSLATE_NOOP("TestTypes", "EN826")), .SettingsName = text("EN826"),
         .SessionPrefix = text("EN826_"), .Button = compressionButton, .MenuItem = text(QT_TRANSLATE_NOOP("TestTypes", "EN826")),
         .MenuItemOption = text("EN826"), .ReportStyle = text("EN826"), .ModulusWindow = true,
         .StatsStandard = TStatsStandard::EN826, .Factory = makeWindow<TfrmEN826>},
        {.Type = kHys1Test, .Name = text("hysteresis test"), .Caption = text(QT_TRANSLATE_NOOP("TestTypes", "Hysteresis Test")),
         .SettingsName = text("Hysteresis Test"), .SessionPrefix = text("Hys_"), .Button = text(QT_TRANSLATE_NOOP("TestTypes", "Hysteresis")),
         .ButtonObjectName = text("bHysteresis"), .OwnsButton = true, .ReportStyle = text("Hys1"),
         .Factory = makeWindow<THys1TestForm>},
        {.Type = kConstantForceTest, .Name = text("Force regualtion"), .Caption = text(QT_TRANSLATE_NOOP("TestTypes", "Constant force")),
         .SettingsName = text("Constant force"), .SessionPrefix = text("ForceReg_"),
         .Button = text(QT_TRANSLATE_NOOP("TestTypes", "Force regulation")), .ButtonObjectName = text("bForceRegulation"), .OwnsButton = true,
         .ReportStyle = text("FroceReg"), .Factory = makeWindow<TForceRegTestForm>},
        {.Type = kPeelingTest, .Name = text("Peeling test"), .Caption = text(QT_TRANSLATE_NOOP("TestTypes", "Peel Test")),
         .SettingsName = text("Peel Test"), .SessionPrefix = text("Peel_"), .Button = text(QT_TRANSLATE_NOOP("TestTypes", "Peel test")),
         .ButtonObjectName = text("bPeel"), .OwnsButton = true, .ButtonOption = text("PeelingUnits"),
         .MenuItem = standard, .Factory = makeWindow<TPeelTestForm>},
        // Reached only through a stored "TESTTYPE": no command selects it.
        {.Type = kISO4674, .Name = text("ISO4674-1"), .Caption = text(QT_TRANSLATE_NOOP("TestTypes", "ISO4674-1")), .SettingsName = text("ISO4674-1"),
         .SessionPrefix = text("ISO4674_"), .Factory = makeWindow<TfrmISO4674>},
        {.Type = kBend1, .Name = text("Bending test"), .Caption = text(QT_TRANSLATE_NOOP("TestTypes", "ISO 5628")), .SettingsName = text("ISO 5628"),
         .SessionPrefix = text("Bend_"), .Button = bendingButton, .ButtonObjectName = text("bBending"),
         .OwnsButton = true, .ButtonOption = text("BendUnits"), .MenuItem = text(QT_TRANSLATE_NOOP("TestTypes", "ISO 5628")),
         .MenuItemOption = text("ISO5628"), .Factory = makeWindow<TBendingTestForm>},
        {.Type = kEN12089, .Name = text("EN 12089 "), .Caption = text(QT_TRANSLATE_NOOP("TestTypes", "EN 12089")), .SettingsName = text("EN 12089"),
         .SessionPrefix = text("EN12089_"), .Button = bendingButton, .MenuItem = text(QT_TRANSLATE_NOOP("TestTypes", "EN 12089")),
         .MenuItemOption = text("EN12089"), .Factory = makeWindow<TBendingTestForm>},
        {.Type = kISO14125, .Name = text("EN 12089 "), .Caption = text(QT_TRANSLATE_NOOP("TestTypes", "ISO14125")), .SettingsName = text("ISO14125"),
         .SessionPrefix = text("ISO14125_"), .Button = bendingButton, .MenuItem = text(QT_TRANSLATE_NOOP("TestTypes", "ISO 14125")),
         .MenuItemOption = text("ISO14125"), .ModulusWindow = true,
         .Factory = makeWindow<TBendingTestForm>},
        {.Type = kISO178, .Name = text("EN 12089 "), .Caption = text(QT_TRANSLATE_NOOP("TestTypes", "ISO178")), .SettingsName = text("ISO178"),
         .SessionPrefix = text("ISO178_"), .Button = bendingButton, .MenuItem = text(QT_TRANSLATE_NOOP("TestTypes", "ISO 178")),
         .MenuItemOption = text("ISO178"), .ModulusWindow = true,
         .Factory = makeWindow<TBendingTestForm>},
        {.Type = kFrictionTest, .Name = text("Friction test"), .Caption = text(QT_TRANSLATE_NOOP("TestTypes", "Friction Test")),
         .SettingsName = text("Friction Test"), .SessionPrefix = text("Friction_"), .Button = text(QT_TRANSLATE_NOOP("TestTypes", "Friction test")),
         .ButtonObjectName = text("bFriction"), .OwnsButton = true, .ButtonOption = text("FrictionUnits"),
         .Factory = makeWindow<TFrTestForm>},
    });
}

// The whole table is rebuilt on every call, and the window comes from the matching row's Factory.
ITest* CreateTestWindow(TTestType type, const TestWindowServices& services)
{
    return BuildTestTypeTable().CreateWindow(type, services);
}
