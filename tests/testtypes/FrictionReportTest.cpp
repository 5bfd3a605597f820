// The friction window's two reports, read as the prepared pages hold them: the single-curve
// report for exactly one curve, the multi-curve report with one row per ticked curve and the
// statistics of the coefficients otherwise, and nothing without a curve.
#include "app/WindowReport.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSTats.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "platform/report/ReportDocument.h"
#include "platform/widgets/NumberEdit.h"
#include "support/FrictionCurves.h"
#include "testtypes/WindowFixture.h"
#include "testtypes/friction/TFrTestForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QDateTime>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

class FrictionReport : public ::testing::Test, public WindowFixture<TFrTestForm> {
protected:
    FrictionReport() : WindowFixture(kFrictionTest)
    {
        series.setStats(std::make_unique<TSTats>(&series));
        const auto keep = [this](const ReportDocument& doc) { shown = doc; };
        window->SingleReport().ShowPreview = keep;
        window->MultiReport().ShowPreview = keep;
    }
    TLineSeriesEXT* add(std::unique_ptr<TLineSeriesEXT> curve, bool ticked = true)
    {
        curve->setActive(ticked);
        series.AddSeries(std::move(curve), false);
        series.UpdateActiveList();
        return series.LastExtSeries();
    }
    QStringList texts(const char* object) const { return shown->textsOf(QString::fromLatin1(object)); }

    std::optional<ReportDocument> shown;
};

TEST_F(FrictionReport, NoCurveShowsNothingAndSaysNothingAndACurveWithoutPointsGivesZeros)
{
    window->PrintReport();
    EXPECT_FALSE(shown.has_value());
    EXPECT_TRUE(prompts.messages.empty());

    add(std::make_unique<TLineSeriesEXT>());
    window->PrintReport();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(texts("COF"), QStringList{"0.00"});
    EXPECT_EQ(texts("Fmax"), QStringList{"0.00"});
}

// One curve, even unticked: its sample, settings and coefficients ("%2.2f"), and the sled
// weight of the edit in the unit the window shows.
TEST_F(FrictionReport, OneCurveEvenUntickedGivesTheSingleCurveReport)
{
    TLineSeriesEXT* curve = add(frictionStepCurve(4), false);
    curve->setScanLimits(5, 25, 0, "mm");
    curve->InfoCenter()->TestingSettings()->setMethod("DIN 53 375");
    curve->InfoCenter()->TestingSettings()->setSpeed(100);
    window->FILoadInput->setText("1");
    window->CBLoadUnits->setCurrentIndex(1);
    window->PrintReport();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(window->ReportType(), 1);
    EXPECT_EQ(texts("COF"), QStringList{"0.50"});
    EXPECT_EQ(texts("COFmax"), QStringList{"0.75"});
    EXPECT_EQ(texts("Fmax"), QStringList{"2.00"});
    EXPECT_EQ(texts("Fd"), QStringList{"2.00"});
    EXPECT_EQ(texts("SName"), QStringList{"DIN 53 375"});
    EXPECT_EQ(texts("SNominalLoad"), QStringList{"4"});
    EXPECT_EQ(texts("SWeigth"), QStringList{"1"});
    EXPECT_EQ(texts("SX1"), QStringList{"5"});
    EXPECT_EQ(texts("SX2"), QStringList{"25"});
    EXPECT_EQ(texts("Speed"), QStringList{"100"});
    EXPECT_EQ(texts("LabelSWidth"), QStringList{"Width |mm|"});
    EXPECT_EQ(texts("LabelSWeigth"), QStringList{"Sled Wiegth |lbf|"});
    window->CBLoadUnits->setCurrentIndex(0);
    window->PrintReport();
    EXPECT_EQ(texts("LabelSWeigth"), QStringList{"Sled Wiegth |g|"});
}

// Under imperial units a new curve holds the set-points in mm/min and mm, converted from the
// edits' in./min and in.; the report prints every value in the unit its label names.
TEST_F(FrictionReport, ACurveRecordedInInchesPrintsMillimetresUnderItsLabels)
{
    link.decode("U0");
    ASSERT_TRUE(link.EnglishUnits());
    window->FISpeed->setText("4");
    window->FIWay->setText("0.5");
    window->FIX1->setText("5");
    window->FIX2->setText("20");
    window->StartTest();
    ASSERT_EQ(series.SeriesCount(), 1);
    const TZTestingSettings& stored = *series.LastExtSeries()->InfoCenter()->TestingSettings();
    EXPECT_DOUBLE_EQ(stored.Speed(), 101.6);
    EXPECT_DOUBLE_EQ(stored.PosLimit(), 12.7);
    window->PrintReport();
    ASSERT_TRUE(shown.has_value());
    struct Printed {
        const char* field;
        const char* label;
        const char* value;
    };
    for (const Printed& p : {Printed{"Speed", "Speed |mm/min|", "101.6"}, Printed{"Distance", "Distance |mm|", "12.7"},
                             Printed{"SLength", "Length  |mm|", "63"}, Printed{"SX1", "Start scan X1 |mm|", "5"},
                             Printed{"SX2", "End scan X2 |mm|", "25"}}) {
        SCOPED_TRACE(p.field);
        EXPECT_EQ(texts((QByteArray("Label") + p.field).constData()), QStringList{QString::fromUtf8(p.label)});
        EXPECT_EQ(texts(p.field), QStringList{QString::fromLatin1(p.value)});
    }
}

// A nominal load typed and not yet confirmed (no Enter, the focus still in the edit) counts
// the same everywhere: Report and Start confirm it first, into every curve, so the report,
// the results text, the new curve and the earlier ones hold the one load; a text that is no
// load is refused there with its field named, and nothing is started.
TEST_F(FrictionReport, ANominalLoadTypedButNotConfirmedIsConfirmedAtReportAndStart)
{
    const auto typeWithoutEnter = [this](const QString& text) {
        window->FINomLoad->setFocus();
        window->FINomLoad->selectAll();
        QTest::keyClick(window->FINomLoad, Qt::Key_Delete);
        QTest::keyClicks(window->FINomLoad, text);
    };
    const auto load = [](const TLineSeriesEXT* curve) { return curve->InfoCenter()->TestingSettings()->Hardness(); };
    TLineSeriesEXT* first = add(frictionStepCurve(2));

    typeWithoutEnter("4");
    EXPECT_EQ(load(first), 2);
    window->PrintReport();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(texts("SNominalLoad"), QStringList{"4"});
    EXPECT_EQ(load(first), 4);
    window->RedrawChart();
    EXPECT_TRUE(window->Memo1->toPlainText().contains("Fn, [N] = 4"));

    prompts.messages.clear();
    typeWithoutEnter("abc");
    window->StartTest();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(window->FINomLoad->Label()->text()));
    EXPECT_EQ(series.SeriesCount(), 1);
    EXPECT_EQ(window->FINomLoad->text(), "4");

    typeWithoutEnter("5");
    window->StartTest();
    ASSERT_EQ(series.SeriesCount(), 2);
    EXPECT_EQ(load(first), 5);
    EXPECT_EQ(load(series.LastExtSeries()), 5);
}

TEST_F(FrictionReport, TwoTickedCurvesGiveARowEachAndTheStatisticsOfTheCoefficients)
{
    TLineSeriesEXT* first = add(frictionFlatCurve("C1", 0.4, 4));
    first->InfoCenter()->TestingSettings()->setOrderNo("O-7");
    const QDateTime started(QDate(2026, 3, 1), QTime(9, 30));
    first->InfoCenter()->TestingSettings()->setStartTime(started);
    add(frictionFlatCurve("C2", 0.6, 4));
    window->PrintReport();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(window->ReportType(), 0);
    EXPECT_EQ(texts("FrSeriesDataSeriesName"), (QStringList{"C1", "C2"}));
    EXPECT_EQ(texts("FrSeriesDataCOFFd"), (QStringList{"   0.400", "   0.600"}));
    for (const char* coefficient : {"COFFd", "COFFs", "COFFmx", "COFFmn"}) {
        SCOPED_TRACE(coefficient);
        const QString key = QStringLiteral("FrStats") + QString::fromLatin1(coefficient);
        EXPECT_EQ(shown->textsOf(key + "1"), QStringList{"   0.400"});
        EXPECT_EQ(shown->textsOf(key + "2"), QStringList{"   0.600"});
        EXPECT_EQ(shown->textsOf(key + "3"), QStringList{"   0.500"});
        EXPECT_EQ(shown->textsOf(key + "4"), QStringList{"   0.141"});
    }
    EXPECT_EQ(texts("Stat3"), QStringList{"Standard Deviation "});
    EXPECT_EQ(texts("InfoORDER"), QStringList{"O-7"});
    EXPECT_EQ(texts("InfoDATA"), QStringList{QLocale().toString(started, QLocale::ShortFormat)});
}

// With the second of three curves unticked, each row names a ticked curve and shows its own
// values in its own colour.
TEST_F(FrictionReport, RowsNameTheTickedCurvesWithTheirOwnValuesAndColours)
{
    TLineSeriesEXT* c1 = add(frictionFlatCurve("C1", 0.4, 4));
    add(frictionFlatCurve("C2", 0.5, 4), false);
    TLineSeriesEXT* c3 = add(frictionFlatCurve("C3", 0.6, 4));
    c1->setColor(Qt::red);
    c3->setColor(Qt::blue);
    window->PrintReport();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(texts("FrSeriesDataSeriesName"), (QStringList{"C1", "C3"}));
    EXPECT_EQ(texts("FrSeriesDataCOFFd"), (QStringList{"   0.400", "   0.600"}));
    EXPECT_EQ(texts("FrSeriesDataCOFFs"), (QStringList{"   0.400", "   0.600"}));
    const auto names = shown->itemsOf("FrSeriesDataSeriesName");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->color, QColor(Qt::red));
    EXPECT_EQ(names[1]->color, QColor(Qt::blue));
    EXPECT_EQ(texts("FrStatsCOFFd3"), QStringList{"   0.500"});
}

}  // namespace
