/*
 * Tests the options dialog TFrmOptions against a TSoftwareOptions store and a TZPM_Machine link
 * whose transport is a fake, so the bytes an action makes the link send can be collected. Each
 * test builds a dialog over the fixture's options and link, calls FormShow to fill the form from
 * the store, changes widgets through ui(), then calls Button1Click to apply and checks the store,
 * the link and the captured commands. The fixture drains both link queues through sync() around
 * each step, so a check sees only what that step queued. The tests cover the saving format,
 * machine commands gated by firmware and by change, offline and link-less use, every form field,
 * and folder choice.
 */
#include "app/TFrmOptions.h"
#include "app/TSoftwareOptions.h"
#include "machine/TZPM_Machine.h"
#include "support/FakeTransport.h"
#include "ui_TFrmOptions.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The dialog against an online link on a fake transport, as after a successful connect.
class OptionsDialogTest : public ::testing::Test {
protected:
    // The store lives in an "options" subfolder of the temporary folder, with the temporary folder
    // as program folder; dir must stay declared before options, since this initializer reads it
    // and members are built in declaration order.
    OptionsDialogTest() : options(dir.filePath("options"), dir.path())
    {
        // port is a non-owning pointer taken before the transport is moved into the link, so tests
        // can still read what reached the fake.
        auto t = makeOpenFakeTransport();
        port = t.get();
        link.setTransport(std::move(t));
        // An idle status and a firmware of at least Z5.50 give the online state in which the table
        // test below expects speed queries and unit commands.
        link.setMachineStatus(TZPM_Machine::StatusIdle);
        link.setFirmware(QStringLiteral("Z5.50 UTM"));
        options.setMachineLink(&link);
        options.LoadSettings();
    }

    // Everything the link queued, in the order it would be sent (also sent through the port,
    // to check the bytes that reach the machine).
    QByteArrayList sent()
    {
        // Clearing first means the returned list holds only the bytes written during this drain.
        port->written.clear();
        // Each sync() round moves queued commands to the port; the cap of 100 rounds keeps a test
        // from hanging if the queues never empty.
        for (int i = 0; i < 100 && !(link.PriorityQueue().empty() && link.NormalQueue().empty()); ++i)
            link.sync();
        return port->written;
    }
    void show(TFrmOptions& dlg)
    {
        // Showing queues its own queries; dropping them here lets a later sent() return only what
        // applying produced.
        dlg.FormShow();
        sent();  // drop what showing queued
    }

    QTemporaryDir dir;
    TSoftwareOptions options;
    TZPM_Machine link;
    FakeTransport* port = nullptr;
};

// A format with no radio button leaves every choice unchecked; applying must then keep the stored
// mode and must not call OnSavingFormatChanged.
TEST_F(OptionsDialogTest, SavingModeStaysWhenNoChoiceIsChecked)
{
    std::vector<int> formats;
    options.OnSavingFormatChanged = [&](int f) { formats.push_back(f); };

    options.SetSavingFormat(1);  // a format the dialog does not list
    // The setter itself fires the callback, so the list is emptied to count only calls made by the
    // dialog.
    formats.clear();
    TFrmOptions dlg(&options, &link);
    dlg.FormShow();
    EXPECT_FALSE(dlg.ui()->rbFileFormat0->isChecked());
    dlg.Button1Click();
    EXPECT_EQ(options.SavingMode(), 1);
    EXPECT_TRUE(formats.empty());

    options.SetSavingFormat(0);
    formats.clear();
    dlg.FormShow();
    EXPECT_TRUE(dlg.ui()->rbFileFormat0->isChecked());
    dlg.Button1Click();
    EXPECT_EQ(options.SavingMode(), 0);
    EXPECT_EQ(formats, std::vector<int>{0});  // the file manager is told through the setter
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(OptionsDialogTest, MachineCommandsOnlyForOfferedAndChangedSettings)
{
    struct Case {
        const char* name;
        const char* firmware;
        double reportedADSpeed;
        int adcChoice;    // -1: leave as shown
        int unitsChoice;  // -1: leave as shown
        bool toggleTimer;
        QByteArrayList expected;
        QByteArrayList shown;  // what showing the dialog queues
    };
    // With a firmware that offers the speed setting, showing the dialog queues four speed queries;
    // older or unknown firmware queues none.
    const QByteArrayList askSpeed = {"US-1$", "US-1$", "US-1$", "US-1$"};
    // Worked cases: "same speed picked again" reports 2 and picks index 2, so nothing is sent;
    // "speed changed" reports 1 and picks 3, giving "US3$"; Z5.40 keeps the units command but
    // drops speed; an empty firmware leaves only the timer command.
    const Case cases[] = {
        {"nothing changed", "Z5.50", 1, -1, -1, false, {}, askSpeed},
        {"same speed picked again", "Z5.50", 2, 2, 0, false, {}, askSpeed},
        {"speed changed", "Z5.50", 1, 3, -1, false, {"US3$"}, askSpeed},
        {"units changed", "Z5.50", 1, -1, 1, false, {"UI$"}, askSpeed},
        {"timer changed", "Z5.50", 1, -1, -1, true, {"@1$"}, askSpeed},
        {"all changed", "Z5.50", 0, 2, 1, true, {"US2$", "UI$", "@1$"}, askSpeed},
        {"speed not offered", "Z5.40", 1, 3, 1, false, {"UI$"}, {}},
        {"neither offered", "Z5.39", 1, 3, 1, false, {}, {}},
        {"no firmware known", "", 1, 0, 1, true, {"@1$"}, {}},
    };
    for (const Case& c : cases) {
        link.setFirmware(QString::fromLatin1(c.firmware));
        // Decoding a "US" report, such as "US1" for a reported speed of 1, sets the speed the
        // dialog shows and compares against.
        link.decode(QByteArray("US") + QByteArray::number(c.reportedADSpeed));  // the machine's last report
        // Each case starts with the hardware timer off, so a toggle always turns it on and yields
        // "@1$".
        link.SetHWTimeStampActive(false);
        sent();
        TFrmOptions dlg(&options, &link);
        dlg.FormShow();
        EXPECT_EQ(sent(), c.shown) << c.name;
        if (c.adcChoice >= 0)
            dlg.ui()->cbADCSpeed->setCurrentIndex(c.adcChoice);
        if (c.unitsChoice >= 0)
            dlg.ui()->cbUnits->setCurrentIndex(c.unitsChoice);
        if (c.toggleTimer)
            dlg.ui()->cbZIVTimer->toggle();
        dlg.Button1Click();
        EXPECT_EQ(sent(), c.expected) << c.name;
        // The stored timer option follows the toggle even where no command is offered, and is
        // reset so the next case starts from false.
        EXPECT_EQ(options.HWTimer(), c.toggleTimer) << c.name;
        options.setHWTimer(false);
    }
}

// Offline, applying refuses the commands without queueing or writing anything, yet the store still
// takes every value and V0 is passed on to the link.
TEST_F(OptionsDialogTest, WorksOfflineAndWithoutALink)
{
    link.setMachineStatus(TZPM_Machine::StatusOffline);
    TFrmOptions offline(&options, &link);
    offline.FormShow();
    offline.ui()->cbADCSpeed->setCurrentIndex(3);
    offline.ui()->cbUnits->setCurrentIndex(1);
    offline.ui()->cbZIVTimer->setChecked(true);
    offline.ui()->eVo->setValue(700);
    offline.Button1Click();  // commands refused quietly, the options still change
    EXPECT_TRUE(link.PriorityQueue().empty());
    EXPECT_TRUE(port->written.isEmpty());
    EXPECT_TRUE(options.HWTimer());
    EXPECT_EQ(options.V0(), 700);
    EXPECT_EQ(link.OptionV0(), 700);

    // A second store in its own folder, with no link at all: the speed and unit boxes are
    // disabled, and the return choice is kept in the store rather than on a link.
    TSoftwareOptions alone(dir.filePath("alone"), dir.path());
    alone.LoadSettings();
    TFrmOptions noLink(&alone, nullptr);
    noLink.FormShow();
    EXPECT_FALSE(noLink.ui()->cbADCSpeed->isEnabled());
    EXPECT_FALSE(noLink.ui()->cbUnits->isEnabled());
    noLink.ui()->cbReturn0->setChecked(true);
    noLink.Button1Click();
    EXPECT_TRUE(alone.Autoreturn());
}

TEST_F(OptionsDialogTest, ShowsAndAppliesTheOptions)
{
    // The setters below pick values that differ from the defaults, so the form shows a state no
    // default could produce.
    options.setShowPropmtAtStart(true);
    options.setshowFPS(true);
    options.setShowLegend(true);
    options.setAutoSave(true);
    options.setMaxCurvesCount(5);
    options.setShortXLSreport(1);
    options.setV0(450);
    options.setStatsFileFmt(1);
    options.setStatsDataSeparator(QStringLiteral("|"));
    link.setAutoreturn(true);

    TFrmOptions dlg(&options, &link);
    show(dlg);
    // UserOption indexes map, per the checks after applying, to 0 prompt at start, 1 stop dialog,
    // 2 FPS, 3 Excel output, 4 XLS report and 5 legend.
    const bool expectedUser[6] = {true, false, true, false, false, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dlg.UserOption(i)->isChecked(), expectedUser[i]) << i;
    EXPECT_TRUE(dlg.ui()->cbReturn0->isChecked());
    EXPECT_FALSE(dlg.ui()->cbReturn1->isChecked());
    EXPECT_TRUE(dlg.ui()->cbAutosave->isChecked());
    EXPECT_EQ(dlg.ui()->eMaxCurves->value(), 5);
    // A ShortXLSreport of 1 shows as a checked export-statistics box.
    EXPECT_TRUE(dlg.ui()->cbExportStats->isChecked());
    EXPECT_EQ(dlg.ui()->eVo->value(), 450);
    EXPECT_EQ(dlg.ui()->cbStatsFormat->currentIndex(), 1);
    EXPECT_TRUE(dlg.ui()->eDataSeparator->isHidden());  // only the .csv format shows it

    // Change everything and apply.
    for (int i = 0; i < 6; ++i)
        dlg.UserOption(i)->setChecked(!expectedUser[i]);
    dlg.ui()->cbReturn0->setChecked(false);
    dlg.ui()->cbReturn1->setChecked(true);
    dlg.ui()->cbAutosave->setChecked(false);
    dlg.ui()->eMaxCurves->setValue(7);
    dlg.ui()->cbExportStats->setChecked(false);
    // Unchecking export and checking open gives ShortXLSreport 0 with showShortXLSReport true.
    dlg.ui()->cbOpenStats->setChecked(true);
    dlg.ui()->eVo->setValue(5000);  // the edit stops at 1999
    dlg.ui()->cbStatsFormat->setCurrentIndex(2);
    EXPECT_FALSE(dlg.ui()->eDataSeparator->isHidden());
    EXPECT_EQ(dlg.ui()->eDataSeparator->text(), "|");  // the stored one, not the form's
    dlg.Button1Click();

    EXPECT_FALSE(options.ShowPropmtAtStart());
    EXPECT_TRUE(options.ShowStopDia());
    EXPECT_FALSE(options.showFPS());
    EXPECT_TRUE(options.ShowExcelOutput());
    EXPECT_TRUE(options.ShowXLSReport());
    EXPECT_FALSE(options.ShowLegend());
    // With a link present the return choices are written to the link, not only to the store.
    EXPECT_FALSE(link.Autoreturn());
    EXPECT_TRUE(link.SoftwareReturn());
    EXPECT_FALSE(options.AutoSave());
    EXPECT_EQ(options.MaxCurvesCount(), 7);
    EXPECT_EQ(options.ShortXLSreport(), 0);
    EXPECT_TRUE(options.showShortXLSReport());
    EXPECT_EQ(options.V0(), 1999);
    EXPECT_EQ(options.StatsFileFmt(), 2);
    EXPECT_EQ(options.StatsDataSeparator(), "|");

    // An emptied separator keeps the stored one.
    show(dlg);
    dlg.ui()->eDataSeparator->clear();
    dlg.Button1Click();
    EXPECT_EQ(options.StatsDataSeparator(), "|");
}

// FolderChooser is replaced by a lambda that records the start folder it is given and returns
// answer, an empty answer standing for a cancelled choice.
TEST_F(OptionsDialogTest, FoldersStartAtDocumentsAndTakeTheChosenFolder)
{
    TFrmOptions dlg(&options, &link);
    QStringList asked;
    QString answer;
    dlg.FolderChooser = [&](const QString& start) {
        asked << start;
        return answer;
    };
    show(dlg);
    dlg.reject();  // cancelled: the documents folder stays all the same
    // Showing replaces empty folders with the documents folder, and rejecting the dialog does not
    // undo that.
    EXPECT_EQ(options.AutosaveFolder(), TFrmOptions::DocumentsFolder());
    EXPECT_EQ(options.ExportFolder(), TFrmOptions::DocumentsFolder());
    EXPECT_EQ(dlg.ui()->eAtosaveFolder->text(), TFrmOptions::DocumentsFolder());

    options.setExportFolder(QStringLiteral("/data/exports"));
    show(dlg);
    answer = QStringLiteral("/data/auto");
    dlg.ui()->eAtosaveFolderBtn->click();
    answer.clear();  // cancelled
    dlg.ui()->eExportFolderBtn->click();
    // Each button starts from its own stored folder: the autosave one from the documents folder,
    // the export one from "/data/exports"; a cancelled choice keeps the old folder.
    EXPECT_EQ(asked, QStringList({TFrmOptions::DocumentsFolder(), "/data/exports"}));
    EXPECT_EQ(options.AutosaveFolder(), "/data/auto");  // at once, before OK
    EXPECT_EQ(dlg.ui()->eAtosaveFolder->text(), "/data/auto");
    EXPECT_EQ(options.ExportFolder(), "/data/exports");
    // Read-only edits leave the buttons as the only way to change a folder.
    EXPECT_TRUE(dlg.ui()->eAtosaveFolder->isReadOnly());
}

}  // namespace
