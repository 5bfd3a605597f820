// The languages below the program: the windows' own reports print their captions in the
// language of their preparation, and the frame's switch leaves a window's own captions alone.
// The switch through the whole program is in tests/program.
#include "app/Localizer.h"
#include "model/UnitCaptions.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportLayout.h"
#include "platform/widgets/NumberEdit.h"
#include "reports/ModulusReportLayout.h"
#include "reports/PrintedReportLayout.h"
#include "support/LanguageChecks.h"
#include "support/PdfText.h"
#include "support/PeelCurve.h"
#include "testtypes/WindowFixture.h"
#include "testtypes/iso4674/TfrmISO4674.h"
#include "testtypes/peel/TPeelTestForm.h"
#include "app/WindowReport.h"
#include "model/TSeriesManagerExt.h"
#include "testtypes/TestTypes.h"
#include "testtypes/bending/BendingReport.h"
#include "testtypes/bending/BendingVariant.h"
#include "testtypes/common/TTestWindowBase.h"
#include "testtypes/common/TestWindowContext.h"
#include "testtypes/tappi/TappiReportLayout.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kLangFolder = QStringLiteral(UTM_LANG_DIR);

}  // namespace

// The windows' own reports print their captions in the language of the moment they are
// prepared in (a report layout is built once, with the window); symbols and units stay.
TEST(WindowReportsInALanguage, PrintTheCaptionsInTheLanguageOfThePreparation)
{
    ReportLayout tappi;
    TappiReport::buildLayout(tappi);
    ReportLayout bending;
    BuildBendingReport(bending, BendingVariantOf(kBend1), nullptr, [] { return 0; });
    ReportLayout modulus;
    buildModulusReportLayout(modulus);
    ReportLayout configured;
    buildPrintedReportLayout(configured);
    const struct {
        const ReportLayout& layout;
        const char* object;
        const char* context;  // none: printed as it stands
        const char* source;
    } rows[] = {{tappi, "ResultsTitle", "TappiReport", "Results"},
                {tappi, "LSWidth", "TappiReport", "Width |mm|"},
                {tappi, "TitleA", nullptr, "A, |J|"},
                {bending, "MethodLabel", "BendingReport", "Method:"},
                {bending, "ReportHeading", "BendingReport", "Report ____"},
                {bending, "Column2", nullptr, "F, N"},
                {modulus, "ReportCaption", "ModulusReportLayout", "REPORT"},
                {modulus, "HeadE", nullptr, "E,"},
                {configured, "LORDER", "PrintedReportLayout", "Order No.: "}};
    const auto printed = [](const ReportLayout& layout, const char* object) {
        const ReportDocument doc = ReportEngine::prepare(layout);
        const auto items = doc.itemsOf(QString::fromLatin1(object));
        return items.empty() ? QStringLiteral("(not printed)") : items.front()->text;
    };

    Localizer localizer(kLangFolder);
    for (const char* code : {"DEU", "FRA", "EN"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(localizer.SwitchTo(QString::fromLatin1(code)));
        for (const auto& row : rows) {
            SCOPED_TRACE(row.object);
            if (row.context && QLatin1String(code) != QLatin1String("EN"))
                expectTranslated(printed(row.layout, row.object), row.context, row.source);
            else
                EXPECT_EQ(printed(row.layout, row.object), QString::fromUtf8(row.source));
        }
    }
}

namespace {

// The value heads the peel or tear window's report prints for one curve in newtons, as the
// PDF written from it reads.
template <class Window> QStringList printedValueHeads(TTestType type, QString* pdf)
{
    WindowFixture<Window> f(type);
    f.series.AddSeries(syntheticPeelCurve(QStringLiteral("C1"), 25.0), false);
    f.window->Recalculate();
    f.window->AskReportTitle = [](QString& title) {
        title = QStringLiteral("R1");
        return true;
    };
    QStringList heads;
    f.window->Report().ShowPreview = [&](const ReportDocument& doc) {
        for (const char* name : {"Memo20", "Memo21", "Memo22"})
            heads << doc.textsOf(QString::fromLatin1(name)).value(0);
        QTemporaryDir dir;
        *pdf = reportPdfText(doc, dir.filePath(QStringLiteral("heads.pdf")));
    };
    f.window->PrintReport();
    return heads;
}

}  // namespace

// The value heads of the peel and tear reports follow the language, in the PDF too.
TEST(WindowReportsInALanguage, PeelAndTearValueHeadsAreTranslated)
{
    Localizer localizer(kLangFolder);
    const struct {
        TTestType type;
        std::function<QStringList(QString*)> print;
        const char* heads[3];
    } windows[] = {{kPeelingTest, [](QString* pdf) { return printedValueHeads<TPeelTestForm>(kPeelingTest, pdf); },
                    {"Avg. Force, N ", "Max. Force, N ", "Min. Force, N "}},
                   {kISO4674, [](QString* pdf) { return printedValueHeads<TfrmISO4674>(kISO4674, pdf); },
                    {"Mean Force, N ", "Max. Force, N ", "Min. Force, N "}}};
    for (const char* code : {"FRA", "DEU"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(localizer.SwitchTo(QString::fromLatin1(code)));
        for (const auto& w : windows) {
            QString pdf;
            const QStringList heads = w.print(&pdf);
            ASSERT_EQ(heads.size(), 3);
            for (int i = 0; i < 3; ++i) {
                expectTranslated(heads[i], "TPeelTestForm", w.heads[i]);
                EXPECT_TRUE(pdf.contains(heads[i].trimmed())) << heads[i].toStdString() << " not in\n" << pdf.toStdString();
                EXPECT_FALSE(pdf.contains(QString::fromLatin1(w.heads[i]).trimmed())) << w.heads[i];
            }
        }
    }
    ASSERT_TRUE(localizer.SwitchTo(QStringLiteral("EN")));
}

namespace {

// A window that puts its own texts in place of two frame captions and has no translation hook.
class CaptionReplacingWindow : public TTestWindowBase {
public:
    explicit CaptionReplacingWindow(const TestWindowContext& context) : TTestWindowBase(context)
    {
        GroupBox2->setTitle(QStringLiteral("Order data"));
        FIWay->Label()->setText(QStringLiteral("Distance [mm]"));
    }
};

// The frame alone.
class FrameOnlyWindow : public TTestWindowBase {
public:
    explicit FrameOnlyWindow(const TestWindowContext& context) : TTestWindowBase(context) {}
};

}  // namespace

// A switch leaves a window's own captions alone and gives the frame's in the new language,
// their units switched as the machine's units are.
TEST(LanguageSwitchInTheFrame, KeepsAWindowsOwnCaptionsAndTheMachinesUnits)
{
    Localizer localizer(kLangFolder);
    TestWindowContext context;
    context.Row = *BuildTestTypeTable().Find(kTensileTest);
    context.Row.Factory = nullptr;
    SetUnitCaptions(true);  // the machine reported imperial units
    CaptionReplacingWindow w(context);
    w.ChangeUnits(nullptr);
    ASSERT_EQ(w.FISpeed->Label()->text(), QStringLiteral("Speed [in./min]"));

    ASSERT_TRUE(localizer.SwitchTo(QStringLiteral("DEU")));
    deliverLanguageChange();
    EXPECT_EQ(w.GroupBox2->title(), QStringLiteral("Order data"));
    EXPECT_EQ(w.FIWay->Label()->text(), QStringLiteral("Distance [in.]"));
    expectTranslated(w.GroupBox1->title(), "TTestWindowBase", "Machine");
    const QString speed = QCoreApplication::translate("TTestWindowBase", "Speed [mm/min]");
    EXPECT_EQ(w.FISpeed->Label()->text(), speed.left(speed.indexOf(QLatin1Char('['))) + QStringLiteral("[in./min]"));
    ResetUnitCaptions();
}

// Under imperial units, a switch to a language without a settings file gives the axis lists
// that language's defaults in imperial units, as a window loading that language's defaults
// shows them; a list the user changed stays.
TEST(LanguageSwitchInTheFrame, AxisListsTakeTheNewLanguagesDefaultsInTheMachinesUnits)
{
    QTemporaryDir folder;
    QString lang = QStringLiteral("EN");
    TestWindowContext context;
    context.Row = *BuildTestTypeTable().Find(kTensileTest);
    context.Row.Factory = nullptr;
    context.Lang = [&lang] { return lang; };
    SetUnitCaptions(true);  // the machine reported imperial units
    const auto items = [](const QComboBox* c) {
        QStringList list;
        for (int i = 0; i < c->count(); ++i)
            list << c->itemText(i);
        return list;
    };
    const auto window = [&] {
        auto w = std::make_unique<FrameOnlyWindow>(context);
        w->SetSettingStoreFolder(folder.path() + QLatin1Char('/'));
        w->ChangeUnits(nullptr);
        w->LoadSettings(QString());
        return w;
    };
    const auto english = window();
    const auto edited = window();
    edited->CBBottom->addItem(QStringLiteral("Travel [in.]"));
    const QStringList editedBottom = items(edited->CBBottom);
    ASSERT_TRUE(items(english->CBLeft).join(QString()).contains(QStringLiteral("[lbs]")));

    lang = QStringLiteral("DEU");
    english->Reload();
    edited->Reload();
    const auto german = window();
    EXPECT_EQ(items(english->CBLeft), items(german->CBLeft));
    EXPECT_EQ(items(english->CBBottom), items(german->CBBottom));
    EXPECT_EQ(items(edited->CBLeft), items(german->CBLeft));
    EXPECT_EQ(items(edited->CBBottom), editedBottom);
    EXPECT_NE(items(german->CBLeft), (QStringList{"Kraft [N]", " Spannung [N/mm2]"}));
    ResetUnitCaptions();
}
