// A curve's speed and limits mean the same on every machine: a friction test recorded on a
// simulated machine in metric or in imperial units (its units reply on the line), written as
// .set, .bin and .setx and read back by a program on a metric and on an imperial machine,
// holds mm/min, mm and N, and its report prints them under their mm and N labels whichever
// machine recorded or loaded it.
#include "ProgramHarness.h"

#include "app/CurveEditorPresenter.h"
#include "app/TFileManager.h"
#include "app/WindowReport.h"
#include "files/SetxFile.h"
#include "files/TestDataFiles.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSTats.h"
#include "model/TZTestingSettings.h"
#include "model/TextUtils.h"
#include "platform/report/ReportDocument.h"
#include "support/PdfText.h"
#include "testtypes/friction/TFrTestForm.h"
#include "ui_Tmain.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <optional>

namespace {

// The physical test: 50.8 mm/min (2 in./min), a way limit of 1016 mm (40 in.) and a force
// limit of 222411 N (50000 lbs by the program's 4.44822 N/lbs), typed in the unit the window
// shows.
constexpr double kSpeed = 50.8;
constexpr double kWay = 1016;
constexpr double kForceLimit = 222411;

struct Units {
    const char* name;
    bool imperial;
    const char* speed;
    const char* way;
    const char* forceLimit;
};
const Units kMetric{"metric", false, "50.8", "1016", "222411"};
const Units kImperial{"imperial", true, "2", "40", "50000"};

void expectMetricRecord(const TLineSeriesEXT& curve)
{
    const TZTestingSettings& s = *curve.InfoCenter()->TestingSettings();
    EXPECT_NEAR(s.Speed(), kSpeed, 1e-9);
    EXPECT_NEAR(s.PosLimit(), kWay, 1e-9);
    EXPECT_NEAR(s.Flimit(), kForceLimit, 1e-6);
}

// The line of the report's PDF that holds the label, blanks folded.
QString pdfLine(const QString& text, const QString& label)
{
    for (QString line : text.split(QLatin1Char('\n')))
        if (line.contains(label))
            return line.simplified();
    return QStringLiteral("<no line with %1>").arg(label);
}

// What the friction window's single-curve report prints for its one curve, as the PDF holds
// it, and what the template placeholders of the curve manager's statistics answer.
void expectReportInMetric(ProgramHarness& h, TFrTestForm& w, const QString& pdfPath)
{
    std::optional<ReportDocument> shown;
    w.SingleReport().ShowPreview = [&shown](const ReportDocument& doc) { shown = doc; };
    w.PrintReport();
    ASSERT_TRUE(shown.has_value());
    const QString text = reportPdfText(*shown, pdfPath);
    EXPECT_EQ(pdfLine(text, QStringLiteral("Speed |mm/min|")).section(QLatin1Char(' '), -1), QStringLiteral("50.8"))
        << qPrintable(text);
    EXPECT_EQ(pdfLine(text, QStringLiteral("Distance |mm|")).section(QLatin1Char(' '), -1), QStringLiteral("1016"))
        << qPrintable(text);

    auto* stats = dynamic_cast<TSTats*>(h.series().Stats());
    ASSERT_NE(stats, nullptr);
    QColor colour;
    EXPECT_NEAR(stats->DecodeParaString(QStringLiteral("[GENERAL.SPEED]"), colour).toDouble(), kSpeed, 1e-9);
    EXPECT_NEAR(stats->DecodeParaString(QStringLiteral("[GENERAL.POSLIMIT]"), colour).toDouble(), kWay, 1e-9);
    EXPECT_NEAR(stats->DecodeParaString(QStringLiteral("[GENERAL.FLIMIT]"), colour).toDouble(), kForceLimit, 1e-6);
    // The printed report's settings data set answers the same numbers.
    const TLineSeriesEXT& curve = *h.series().LastExtSeries();
    EXPECT_NEAR(testingSettingsReportValue(curve, QStringLiteral("MaxLoad")).toDouble(), kForceLimit, 1e-6);
}

// The program with the friction window on a simulated machine in these units (csv: the curve
// it plays; none: a synthetic one); none when it did not connect or its units reply did not
// come.
TFrTestForm* connectFriction(ProgramHarness& h, bool imperial, const QString& csv = QString())
{
    SimulatorOptions simulator;
    simulator.csvPath = csv;
    simulator.rate = 5000;
    simulator.imperial = imperial;
    std::map<QString, QString> keys = h.options();
    keys[QStringLiteral("TESTTYPE")] = QString::number(int(kFrictionTest));
    if (!h.connect(simulator, keys)) {
        ADD_FAILURE() << qPrintable(h.sim ? h.sim->errorString() : QString());
        return nullptr;
    }
    // The units as the machine's reply on the line gives them.
    if (!QTest::qWaitFor([&] { return h.link().EnglishUnits() == imperial; }, 5000))
        return nullptr;
    return dynamic_cast<TFrTestForm*>(h.testWindow());
}

TEST(CurveSettingsUnitsEndToEnd, RecordedOnEitherMachineLoadedOnEitherTheFileAndTheReportsHoldMetricValues)
{
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    for (const Units& recorded : {kMetric, kImperial}) {
        SCOPED_TRACE(std::string("recorded in ") + recorded.name);
        QStringList written;
        {
            ProgramHarness h;
            TFrTestForm* w = connectFriction(h, recorded.imperial, testDataPath(QStringLiteral("tensile-s355/Zx1.csv")));
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(h.setUpExample());
            w->FISpeed->setText(QString::fromLatin1(recorded.speed));
            w->FIWay->setText(QString::fromLatin1(recorded.way));
            w->FIFl->setText(QString::fromLatin1(recorded.forceLimit));

            h.window().ui()->actionStart->trigger();
            ASSERT_TRUE(w->TestActive());
            ASSERT_TRUE(QTest::qWaitFor([&] { return !w->TestActive(); }, ProgramHarness::LongWait));
            ASSERT_EQ(h.series().SeriesCount(), 1);
            const TLineSeriesEXT* curve = h.series().LastExtSeries();
            {
                SCOPED_TRACE("live");
                expectMetricRecord(*curve);
                expectReportInMetric(h, *w, files.filePath(QStringLiteral("live-%1.pdf").arg(recorded.name)));
            }
            const TLineSeriesEXT* curves[] = {curve};
            const QString base = files.filePath(QString::fromLatin1(recorded.name));
            written = {base + QStringLiteral(".set"), base + QStringLiteral(".bin"), base + QStringLiteral(".setx")};
            ASSERT_EQ(TestDataFiles::SaveAsSet(written[0], curves), QString());
            ASSERT_EQ(TestDataFiles::SaveAsBin(written[1], curve), QString());
            ASSERT_EQ(SetxFile::SaveAsXML(written[2], curves), QString());
        }

        for (const Units& loading : {kMetric, kImperial}) {
            SCOPED_TRACE(std::string("loaded in ") + loading.name);
            ProgramHarness h;
            TFrTestForm* w = connectFriction(h, loading.imperial);
            ASSERT_NE(w, nullptr);
            h.window().FileManager()->setFileFormatOption(1);
            for (const QString& file : written) {
                SCOPED_TRACE(file.toStdString());
                ASSERT_EQ(h.window().FileManager()->LoadFromFile(file), TestDataFiles::LoadResult::Outcome::Loaded);
                ASSERT_EQ(h.series().SeriesCount(), 1);
                expectMetricRecord(*h.series().LastExtSeries());
                expectReportInMetric(h, *w, file + QStringLiteral("-") + QString::fromLatin1(loading.name)
                                                + QStringLiteral(".pdf"));
                // The curve editor shows them under its mm and N labels and hands them to the
                // window in the unit the window shows.
                CurveEditorPresenter editor(h.series().LastExtSeries(), h.link(), h.manager(), h.series(), h.prompts);
                EXPECT_EQ(editor.MachineText(CurveEditorPresenter::Speed), QStringLiteral("50.8"));
                EXPECT_EQ(editor.MachineText(CurveEditorPresenter::Way), QStringLiteral("1016"));
                editor.UseForNextTest();
                EXPECT_NEAR(TextToFloat(w->FISpeed->text()), loading.imperial ? 2 : kSpeed, 1e-9);
                EXPECT_NEAR(TextToFloat(w->FIWay->text()), loading.imperial ? 40 : kWay, 1e-9);
                EXPECT_NEAR(TextToFloat(w->FIFl->text()), loading.imperial ? 50000 : kForceLimit, 1e-6);
                h.series().DeleteSereis(0);
            }
        }
    }
}

}  // namespace
