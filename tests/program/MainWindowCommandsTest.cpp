// The main window's controls reach its commands: what is enabled, the jog held by its button,
// the test-type buttons and menus, the status-bar panel and the end of a test.
#include "MainWindowFixture.h"

#include "app/TAboutBox.h"
#include "app/TFrmOptions.h"
#include "app/TMainCommands.h"
#include "app/TTestManager.h"
#include "machine/TfrmDiagnose.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "platform/widgets/LedIndicator.h"
#include "support/FileDialogInput.h"
#include "ui_Tmain.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using MainWindowCommands = MainWindowFixture;

std::vector<QByteArray> drain(TZPM_Machine& link)
{
    std::vector<QByteArray> sent(link.PriorityQueue().begin(), link.PriorityQueue().end());
    sent.insert(sent.end(), link.NormalQueue().begin(), link.NormalQueue().end());
    while (!link.PriorityQueue().empty() || !link.NormalQueue().empty())
        link.sync();
    return sent;
}

TEST_F(MainWindowCommands, EveryCommandIsOfferedExceptThoseWhoseWindowIsMissing)
{
    writeOptions(keys({{"BlockAutoConnect", "True"}}));
    build();
    Ui::Tmain& ui = *window->ui();
    const std::set<QAction*> missing = {ui.actionXlsxReport, ui.actionDocxReport, ui.actionExportToText,
                                        ui.actionExportToExcell, ui.actionOptions, ui.actionReport};
    for (QAction* a : window->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        if (a == ui.actionElasticModulus || !a->isVisible())
            continue;  // follows the test type and its window; hidden variants cannot be chosen
        EXPECT_EQ(a->isEnabled(), missing.count(a) == 0) << a->objectName().toStdString();
    }
    EXPECT_FALSE(ui.actionElasticModulus->isEnabled());  // no modulus evaluation window yet
    for (const char* caption : {"Tensile test", "Compression test", "Hysteresis", "Force regulation"})
        EXPECT_TRUE(window->TestTypeButton(QString::fromLatin1(caption))->isEnabled()) << caption;

    // The options command comes with the dialog the program entry makes.
    auto* dialog = new TFrmOptions(&options(), &link(), window.get());
    window->setOptionsDialog(dialog);
    EXPECT_TRUE(ui.actionOptions->isEnabled());
    EXPECT_FALSE(ui.actionXlsxReport->isEnabled());

    // A window that appears later is offered once its hook is there.
    window->Commands()->OpenTextExport = [] {};
    window->Commands()->ShowReport = [](const QString&) {};
    window->UpdateCommandAvailability();
    EXPECT_TRUE(ui.actionExportToText->isEnabled());
    EXPECT_TRUE(ui.actionReport->isEnabled());

    // "*.docx Report" is hidden and disabled from the first showing on: its button too.
    window->show();
    QToolButton* docx = nullptr;
    for (QToolButton* b : window->findChildren<QToolButton*>())
        if (b->defaultAction() == ui.actionDocxReport)
            docx = b;
    ASSERT_NE(docx, nullptr);
    EXPECT_TRUE(docx->isHidden());
    EXPECT_FALSE(docx->isEnabled());
    EXPECT_FALSE(ui.actionDocxReport->isEnabled());
}

// The About box lists the localiser's languages and switches through it; "Hardware status"
// closes it and shows the diagnose window on the live link, made once and kept.
TEST_F(MainWindowCommands, AboutBoxReachesTheLanguagesAndTheDiagnoseWindow)
{
    // A language file: a translation file with no entries is enough to be listed and loaded.
    QDir().mkpath(folder.path() + QStringLiteral("/lang"));
    {
        QFile qm(folder.path() + QStringLiteral("/lang/utmlab_deu.qm"));
        ASSERT_TRUE(qm.open(QIODevice::WriteOnly));
        const unsigned char magic[] = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                       0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};
        qm.write(reinterpret_cast<const char*>(magic), sizeof magic);
    }
    build();
    window->Commands()->Pause = [](int) {};
    drain(link());

    // Runs `act` on the About box once it is shown modally.
    const auto onAbout = [](std::function<void(TAboutBox&)> act) {
        QTimer::singleShot(0, [act] {
            auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            act(*box);
            if (box->isVisible())
                box->reject();
        });
    };

    QStringList listed;
    onAbout([&](TAboutBox& box) {
        for (QAction* a : box.LanguageMenu()->actions()) {
            listed << a->text();
            if (a->text().endsWith(QStringLiteral("(DEU)")))
                a->trigger();
        }
    });
    window->ui()->actionHelp->trigger();
    // Each by its own name (a file without one: the system's name for the code).
    EXPECT_EQ(listed, (QStringList{"English (EN)", "Deutsch (DEU)"}));
    EXPECT_EQ(localizer->CurrentCode(), QStringLiteral("DEU"));
    EXPECT_EQ(window->TestManager()->Lang(), QStringLiteral("DEU"));  // the window reloads for it
    EXPECT_EQ(window->DiagnoseWindow(), nullptr);

    onAbout([](TAboutBox& box) { box.findChild<QPushButton*>(QStringLiteral("bHardwareStatus"))->click(); });
    window->ui()->actionHelp->trigger();
    TfrmDiagnose* diagnose = window->DiagnoseWindow();
    ASSERT_NE(diagnose, nullptr);
    EXPECT_TRUE(diagnose->isVisible());
    EXPECT_FALSE(diagnose->isModal());
    transports.back()->push("S64\n\r");  // the upper limit switch, from the live link
    EXPECT_TRUE(diagnose->LED_SW1->isLit());
    diagnose->AdvGlowButton1->click();
    EXPECT_EQ(link().NormalQueue().back(), QByteArray("RESET0$"));

    diagnose->hide();
    onAbout([](TAboutBox& box) { box.findChild<QPushButton*>(QStringLiteral("bHardwareStatus"))->click(); });
    window->ui()->actionHelp->trigger();
    EXPECT_EQ(window->DiagnoseWindow(), diagnose);
    EXPECT_TRUE(diagnose->isVisible());
}

TEST_F(MainWindowCommands, AJogMovesWhileItsButtonIsHeldAndStopsWhenTheWindowGoesAway)
{
    writeOptions(keys({{"V0", "25"}}));
    build();
    ASSERT_TRUE(link().USBActive());
    drain(link());

    QTest::mousePress(window->JogButton(false), Qt::LeftButton);
    EXPECT_EQ(drain(link()), (std::vector<QByteArray>{"J25$", "X-400$"}));
    QTest::mouseRelease(window->JogButton(false), Qt::LeftButton);
    EXPECT_EQ(drain(link()), (std::vector<QByteArray>{"H$", "J25$"}));

    // The release never arrives: hiding the window stops the cross-head all the same.
    window->show();
    QTest::mousePress(window->JogButton(true), Qt::LeftButton);
    EXPECT_EQ(drain(link()), (std::vector<QByteArray>{"J25$", "X400$"}));
    window->hide();
    EXPECT_EQ(drain(link()), (std::vector<QByteArray>{"H$", "J25$"}));
    EXPECT_FALSE(window->Commands()->JogActive());
    // Without a moving jog nothing is sent: a running test is never stopped by a focus change.
    window->JogRelease();
    EXPECT_TRUE(drain(link()).empty());
}

TEST_F(MainWindowCommands, TestTypeButtonsMenusAndTheStatusPanelReachTheirCommands)
{
    writeOptions(keys({{"EN12089", "True"}, {"ISO5628", "True"}, {"BendUnits", "True"}}));
    build();
    QTest::mouseClick(window->TestTypeButton(QStringLiteral("Compression test")), Qt::LeftButton);
    EXPECT_EQ(window->TestManager()->TestType(), kCompressionTest);
    window->TestTypeMenuEntry(kEN12089)->trigger();
    EXPECT_EQ(window->TestManager()->TestType(), kEN12089);
    QMenu* bending = window->TestTypeButton(QStringLiteral("Bending test "))->menu();
    ASSERT_NE(bending, nullptr);
    emit bending->aboutToShow();
    EXPECT_FALSE(window->TestTypeMenuEntry(kBend1)->isChecked());
    EXPECT_TRUE(window->TestTypeMenuEntry(kEN12089)->isChecked());

    // Refused while a test runs: the test type stays.
    ASSERT_TRUE(link().start());
    QTest::mouseClick(window->TestTypeButton(QStringLiteral("Tensile test")), Qt::LeftButton);
    EXPECT_EQ(window->TestManager()->TestType(), kEN12089);
    EXPECT_FALSE(prompts.messages.empty());
    drain(link());
    link().EndTestHere();
    link().setMachineStatus(TZPM_Machine::StatusIdle);

    // Status panel 1: "disconnect" closes the port and stops the send timer.
    ASSERT_TRUE(link().USBActive());
    ASSERT_TRUE(window->SysTimer()->isActive());
    window->Commands()->ChoosePort = [](QString&, qint32&) { return TMainCommands::PortChoice::Disconnect; };
    window->findChild<QToolButton*>(QStringLiteral("StatusPanel1"))->click();
    EXPECT_FALSE(link().USBActive());
    EXPECT_FALSE(window->SysTimer()->isActive());
    window->Commands()->ChoosePort = [](QString& name, qint32& baud) {
        name = QStringLiteral("/dev/ttyUSB1");
        baud = 9600;
        return TMainCommands::PortChoice::Connect;
    };
    window->findChild<QToolButton*>(QStringLiteral("StatusPanel1"))->click();
    EXPECT_TRUE(link().USBActive());
    EXPECT_EQ(link().USBDeviceName(), QStringLiteral("/dev/ttyUSB1"));
    EXPECT_TRUE(window->SysTimer()->isActive());
}

TEST_F(MainWindowCommands, TheEndOfATestRunsTheCommandsHandler)
{
    writeOptions(keys({{"AHWRETURN", "True"}}));
    build();
    drain(link());
    ASSERT_TRUE(link().OnEOT_Main);
    link().OnEOT_Main(&link());
    // The return of the cross-head is the handler's first step.
    const std::vector<QByteArray> sent = drain(link());
    EXPECT_NE(std::find(sent.begin(), sent.end(), QByteArray("E$")), sent.end());
}

}  // namespace

// The window's own save chooser (the real file dialog) leaves the overwrite question to the
// commands: "Save to *.bin" and the snapshot each ask "Replace file?" once, and only Yes writes.
TEST_F(MainWindowCommands, TheSaveChooserAsksNothingOfItsOwnAndSaveToBinAndSnapshotAskReplaceFileOnce)
{
    writeOptions(keys({{"BlockAutoConnect", "True"}}));
    build();
    TSeriesManagerExt& series = *window->SeriesManager();
    auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
    curve->setSeriesName(QStringLiteral("Alpha"));
    for (int i = 0; i < 20; ++i)
        curve->Add_FPT(10.0 * i, 0.1 * i, 0.1 * i, 0, 0);
    series.AddSeries(std::move(curve), false);
    series.setSelectedIndex(0);

    // Each answer picks an existing file in the dialog and presses its accept; a question of
    // the dialog's own would appear as a modal message box while accept runs: it is noted and
    // answered Yes.
    struct Chooser {
        bool shown = false;
        bool confirmsOverwrite = true;
        QStringList ownQuestions;
    };
    QTimer boxes;
    Chooser* current = nullptr;
    QObject::connect(&boxes, &QTimer::timeout, [&current] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && current) {
            current->ownQuestions << box->text();
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->reject();
        }
    });
    boxes.start(5);
    const auto answerWith = [&current](const QString& path, Chooser& seen) {
        current = &seen;
        QTimer::singleShot(0, [path, &seen] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen.shown = true;
            seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            typeFileName(*dialog, path);
        });
    };
    const auto fileWith = [this](const char* name, const QByteArray& bytes) {
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    const auto contents = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    const QString bin = fileWith("alpha.bin", "old");
    Chooser binChooser;
    answerWith(bin, binChooser);
    prompts.script(PromptButton::Yes);
    window->ui()->actionSaveToBin->trigger();
    EXPECT_TRUE(binChooser.shown);
    EXPECT_FALSE(binChooser.confirmsOverwrite);
    EXPECT_TRUE(binChooser.ownQuestions.isEmpty()) << binChooser.ownQuestions.join(u'|').toStdString();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text, QStringLiteral("Replace file?"));
    EXPECT_GT(contents(bin).size(), 3);

    const QString png = fileWith("chart.png", "old");
    Chooser snapshotChooser;
    answerWith(png, snapshotChooser);
    prompts.script(PromptButton::No);
    window->Commands()->Sanpshot1Click();
    EXPECT_TRUE(snapshotChooser.shown);
    EXPECT_TRUE(snapshotChooser.ownQuestions.isEmpty());
    ASSERT_EQ(prompts.questions.size(), 2u);
    EXPECT_EQ(prompts.questions[1].text, QStringLiteral("Replace file?"));
    EXPECT_EQ(contents(png), QByteArray("old"));

    // Yes writes the picture over the old file.
    answerWith(png, snapshotChooser);
    prompts.script(PromptButton::Yes);
    window->Commands()->Sanpshot1Click();
    EXPECT_EQ(prompts.questions.size(), 3u);
    EXPECT_TRUE(contents(png).startsWith("\x89PNG"));
    series.DeleteAll();
}
