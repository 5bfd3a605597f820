/*
 * Exercises five small windows on their own: the about box filled from a TZPM_Machine, the
 * chart-scale dialog writing ranges back into a PlotChartView, and the splash, progress and
 * comments windows. Child widgets are looked up by object name with findChild, so renaming a child
 * in a form breaks these lookups. Unit captions are reset first so the force unit suffix in the
 * about box is known.
 */
#include "app/TAboutBox.h"
#include "app/TfrmProgress1.h"
#include "app/TfrmScaleCHRT.h"
#include "app/TfrmSplashScreen.h"
#include "app/TfrmStopDia.h"
#include "machine/TZPM_Machine.h"
#include "model/UnitCaptions.h"
#include "platform/widgets/NumberEdit.h"
#include "platform/widgets/PlotChartView.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(AboutBox, ShowsTheMachinesFirmwareLoadAndUnits)
{
    // The captions are reset before the box is built, so the expected nominal-load text can use
    // the same UnitCaptions().ForceUnit suffix the box uses, here "5000" followed by that unit.
    ResetUnitCaptions();
    TZPM_Machine machine;
    machine.setFirmware("FW 2.31");
    machine.setLoadcellNominalLoad(5000);
    TAboutBox box(&machine);
    box.FormShow();
    EXPECT_EQ(box.findChild<QLineEdit*>("Firmware")->text(), "FW 2.31");
    EXPECT_EQ(box.findChild<QLineEdit*>("NominalLoad")->text(), "5000" + UnitCaptions().ForceUnit);
    EXPECT_EQ(box.findChild<QLineEdit*>("Units")->text(), "Metric");
    // The expected product name ends in a space, so the field is compared exactly as the box fills
    // it.
    EXPECT_EQ(box.findChild<QLineEdit*>("ProductName")->text(), "QUMBO-2024 ");
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_TRUE(box.findChild<QLabel*>("lblTimestamp")->isHidden());

    QString chosen;
    box.setLanguages({"English", "Deutsch"}, "English", [&](const QString& l) { chosen = l; });
    // One action is created per language given, and the current one, "English", is checked;
    // triggering the second action hands "Deutsch" to the callback.
    ASSERT_EQ(box.LanguageMenu()->actions().size(), 2);
    EXPECT_TRUE(box.LanguageMenu()->actions()[0]->isChecked());
    box.LanguageMenu()->actions()[1]->trigger();
    EXPECT_EQ(chosen, "Deutsch");

    // One click both records the hardware-status request and accepts the dialog, as the two checks
    // below show.
    box.findChild<QPushButton*>("bHardwareStatus")->click();
    EXPECT_TRUE(box.HardwareStatusRequested());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(ChartScaleDialog, SetsFixedRangesOrAutoscale)
{
    PlotChartView chart;
    chart.setBottomAxisRange(0, 10);
    chart.setLeftAxisRange(-5, 50);
    TfrmScaleCHRT dialog(&chart);
    EXPECT_EQ(dialog.windowTitle(), "Scale");
    // The edits start from the chart's current ranges at two decimals: the upper X bound 10 shows
    // as "10.00" and the lower Y bound -5 as "-5.00".
    EXPECT_EQ(dialog.findChild<NumberEdit*>("eXMax")->text(), "10.00");
    EXPECT_EQ(dialog.findChild<NumberEdit*>("eYMin")->text(), "-5.00");

    dialog.findChild<NumberEdit*>("eXMax")->setText("25");
    dialog.findChild<NumberEdit*>("eYMax")->setText("120.5");
    // Only eXMax and eYMax were changed, but OKClick applies all four edits, so the lower bounds
    // come back unchanged as 0 and -5 and autoscale is switched off.
    dialog.OKClick();
    double lo = 0, hi = 0;
    chart.bottomAxisRange(lo, hi);
    EXPECT_DOUBLE_EQ(lo, 0.0);
    EXPECT_DOUBLE_EQ(hi, 25.0);
    chart.leftAxisRange(lo, hi);
    EXPECT_DOUBLE_EQ(lo, -5.0);
    EXPECT_DOUBLE_EQ(hi, 120.5);
    EXPECT_FALSE(chart.autoScale());

    // A fresh dialog on the same chart shows that AutoscaleClick switches autoscale back on after
    // fixed ranges were set.
    TfrmScaleCHRT again(&chart);
    again.AutoscaleClick();
    EXPECT_TRUE(chart.autoScale());
}

TEST(SmallWindows, SplashProgressAndComments)
{
    TfrmSplashScreen splash;
    splash.showCentred();
    splash.addMsq("Start...");
    splash.addMsq("main form created...");
    // addMsq appends each message in order, and Messages joins them with a newline.
    EXPECT_EQ(splash.Messages(), "Start...\nmain form created...");
    EXPECT_EQ(splash.windowTitle(), "QUMBO");
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);

    TfrmProgress1 progress;
    EXPECT_EQ(progress.windowTitle(), "[progress]");
    EXPECT_EQ(progress.PBar1()->value(), 0);
    // BarColor stays the same from 0 up to 69 and changes at 70 and again at 90, so the color
    // steps lie exactly at 70 and 90.
    EXPECT_EQ(TfrmProgress1::BarColor(69), TfrmProgress1::BarColor(0));
    EXPECT_NE(TfrmProgress1::BarColor(70), TfrmProgress1::BarColor(69));
    EXPECT_NE(TfrmProgress1::BarColor(90), TfrmProgress1::BarColor(89));

    TfrmStopDia comments;
    EXPECT_EQ(comments.windowTitle(), "Comments");
    EXPECT_EQ(comments.Text(), "");
    comments.findChild<QPlainTextEdit*>("Memo1")->setPlainText("line 1\nline 2");
    // bOK accepts the dialog, and Text then returns the memo contents with its newline kept.
    comments.findChild<QPushButton*>("bOK")->click();
    EXPECT_EQ(comments.result(), QDialog::Accepted);
    EXPECT_EQ(comments.Text(), "line 1\nline 2");
}
