// The report configuration window: lists per style, the settings file, the logo and the
// limits of what it is given.
#include "ReportBench.h"

#include "ui_TfrmReport.h"

#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Reads a combo box's entries in display order so that whole lists can be compared with one
// expectation.
QStringList items(const QComboBox* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

}  // namespace

// Each style fills the six column lists with its own keys. Switching back to a style already shown
// must give that style's lists again, not the lists of the style shown last.
TEST(ReportWindow, ListsFollowTheStyleAndOtherStylesKeepWhatTheyHold)
{
    ReportBench b;
    // Hys1's fourth list has six keys, with "None" first.
    b.showStyle(QStringLiteral("Hys1"));
    EXPECT_EQ(items(b.report->columnList(4)),
              (QStringList{"None", "Name", "F-max", "X-max", "F-break", "X-break"}));
    b.showStyle(QStringLiteral("Tensile"));
    // Tensile's first list holds 17 keys. Items 6 to 10 are checked by position, so inserting or
    // reordering keys before "Rm" breaks this expectation.
    const QStringList tensile = items(b.report->columnList(1));
    EXPECT_EQ(tensile.size(), 17);
    EXPECT_EQ(tensile.mid(6, 5), (QStringList{"E-MOD", "E-MOD_GPA", "E-MOD_KSI", "Rm", "R02"}));
    b.showStyle(QStringLiteral("Hys1"));
    // After Tensile was shown, Hys1's sixth list is expected to hold exactly Tensile's first list.
    EXPECT_EQ(items(b.report->columnList(6)), tensile);
    b.showStyle(QStringLiteral("EN826"));
    EXPECT_EQ(items(b.report->columnList(2)).size(), 12);
    b.showStyle(QStringLiteral("FroceReg"));
    EXPECT_EQ(items(b.report->columnList(2)).last(), QStringLiteral("Time"));
    // The hidden labels carry the header texts exactly, blanks included.
    EXPECT_EQ(b.report->columnHeader(QStringLiteral("Y-max")), QStringLiteral("Force [N] ,max.  "));
    // The header text is built from the chart's axis title that ReportBench sets. "Position [mm]"
    // becomes "Position [mm] ,break  ", with the two trailing blanks kept.
    EXPECT_EQ(b.report->columnHeader(QStringLiteral("X-break")), QStringLiteral("Position [mm] ,break  "));
    EXPECT_EQ(b.report->columnHeader(QStringLiteral("A-rup")), QStringLiteral("Work , |J|"));
    // Every column has a header, the cross-section's too.
    EXPECT_EQ(b.report->columnHeader(QStringLiteral("CS")), QStringLiteral("CS, mm\u00b2"));
}

// Six column keys, the report number, the sample-info tick and four statistics ticks go to
// r<style>.ini on close. They are then read back by a separate window.
TEST(ReportWindow, SettingsRoundTripWithAllTwelveKeysAndTheStoredMinMaxPairing)
{
    ReportBench b;
    b.addCurve(QStringLiteral("A"), 50.0);
    b.showStyle(QStringLiteral("Tensile"));
    Ui::TfrmReport& ui = *b.report->ui();
    // "Own key" is not in the list. It must still be stored and restored as typed.
    const QStringList keys = {"Name", "Rm", "None", "E-MOD", "Own key", "LEN"};
    for (int c = 1; c <= 6; ++c)
        b.report->columnList(c)->setCurrentText(keys[c - 1]);
    // The semicolon and commas must reach the file unchanged, as the line "NO=Report 12; a, b".
    ui.eRepNumber->setText(QStringLiteral("Report 12; a, b"));
    ui.SampleInfo1->setChecked(false);
    ui.StatMax->setChecked(true);
    ui.StatMin->setChecked(false);
    ui.StatMean->setChecked(false);
    ui.StatStdDev->setChecked(true);
    // FormClose writes the settings file. On a false result, the window's last error is printed.
    ASSERT_TRUE(b.report->FormClose()) << b.report->LastError().toStdString();

    const QString ini = QString::fromUtf8(b.settings(QStringLiteral("Tensile")));
    // StatMax ticked and StatMin unticked must be stored as MIN=1 and MAX=0. Reading the file back
    // at 322 and 323 restores StatMax ticked and StatMin unticked, so the pairing holds in both
    // directions.
    for (const char* line : {"NO=Report 12; a, b", "USE=0", "1=Name", "2=Rm", "3=None", "4=E-MOD",
                             "5=Own key", "6=LEN", "MIN=1", "MAX=0", "MEAN=0", "STDDEV=1"})
        EXPECT_TRUE(ini.contains(QLatin1String(line))) << line << "\n" << ini.toStdString();

    // Another style does not see them; the same style gets them back in a new window.
    b.showStyle(QStringLiteral("Compression"));
    // Compression has no file yet, so it shows defaults: "Name", then five "None", with StatMin
    // ticked.
    EXPECT_EQ(b.report->columnKeys(), (QStringList{"Name", "None", "None", "None", "None", "None"}));
    EXPECT_TRUE(ui.StatMin->isChecked());
    // The second window shares only b's settings folder. Removing other's folder makes sure
    // nothing is read from it.
    ReportBench other;
    other.folder.remove();
    TfrmReport::Context context;
    context.Series = &other.series;
    context.SettingsFolder = [&b] { return b.folder.path(); };
    TfrmReport again(context);
    again.setReportStyle(QStringLiteral("Tensile"));
    again.FormShow();
    EXPECT_EQ(again.columnKeys(), keys);
    EXPECT_EQ(again.ui()->eRepNumber->text(), QStringLiteral("Report 12; a, b"));
    EXPECT_FALSE(again.ui()->SampleInfo1->isChecked());
    EXPECT_TRUE(again.ui()->StatMax->isChecked());
    EXPECT_FALSE(again.ui()->StatMin->isChecked());
    EXPECT_FALSE(again.ui()->StatMean->isChecked());
    EXPECT_TRUE(again.ui()->StatStdDev->isChecked());
    // The first ticked curve's project texts fill the edits.
    EXPECT_EQ(b.report->ui()->ETester->text(), QStringLiteral("Ann"));
}

// The settings "folder" given here is an existing file, so writing under it cannot succeed.
TEST(ReportWindow, SettingsThatCannotBeWrittenAreReportedAndTheOldFileStays)
{
    ReportBench b;
    b.writeSettings(QStringLiteral("Tensile"), "[COLUMNS]\n1=Name\n");
    const QString blocked = b.folder.filePath(QStringLiteral("rTensile.ini"));
    TfrmReport::Context context;
    context.Series = &b.series;
    context.SettingsFolder = [blocked] { return blocked; };  // a file, not a folder
    ScriptedPrompts prompts;
    context.Messages = &prompts;
    TfrmReport report(context);
    report.show();  // showing loads, hiding writes
    report.hide();
    // The failed write on hide must raise exactly one message, and that message must name the
    // file.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("rTensile.ini"))) << prompts.messages[0].text.toStdString();
    EXPECT_FALSE(report.FormClose());
    // The failed attempts must leave the earlier contents byte for byte.
    EXPECT_EQ(b.settings(QStringLiteral("Tensile")), QByteArray("[COLUMNS]\n1=Name\n"));
}

TEST(ReportWindow, LogoFromTheOptionOrThePlaceholderWhateverTheFileHolds)
{
    ReportBench b;
    b.addCurve(QStringLiteral("A"), 50.0);
    b.showStyle(QStringLiteral("Compression"));
    // Shows the report and returns the image of its first "ULogo" item. It returns a null image
    // when no report or no logo item comes out.
    auto logoOf = [&b]() -> QImage {
        const ReportDocument* doc = b.showReport();
        if (!doc)
            return QImage();
        const auto items = doc->itemsOf(QStringLiteral("ULogo"));
        return items.empty() ? QImage() : items.front()->image;
    };
    // The logo path is still empty here, so this image is the placeholder.
    const QImage placeholder = logoOf();
    ASSERT_FALSE(placeholder.isNull());

    b.logo = b.folder.filePath(QStringLiteral("missing.png"));
    EXPECT_EQ(logoOf(), placeholder);
    b.logo = b.folder.filePath(QStringLiteral("corrupt.png"));
    {
        QFile f(b.logo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x89PNG\r\n\x1a\nnot really");
    }
    // The file named corrupt.png must also fall back to the placeholder.
    EXPECT_EQ(logoOf(), placeholder);
    b.logo = b.folder.filePath(QStringLiteral("huge.png"));
    {
        QImage huge(20000, 20000, QImage::Format_Mono);
        huge.fill(0);
        ASSERT_TRUE(huge.save(b.logo, "PNG"));
    }
    const QImage fromHuge = logoOf();
    EXPECT_LE(std::max(fromHuge.width(), fromHuge.height()), 2000);
    b.logo = b.folder.filePath(QStringLiteral("logo.png"));
    QImage logo(64, 32, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(b.logo, "PNG"));
    // A 64 × 32 logo is expected at its own size.
    EXPECT_EQ(logoOf().size(), QSize(64, 32));
    // A logo file that is gone later leaves the last one loaded.
    b.logo = b.folder.filePath(QStringLiteral("gone.png"));
    EXPECT_EQ(logoOf().size(), QSize(64, 32));
}

// Without curves, "Show Report" must not reach the preview at all.
TEST(ReportWindow, NoCurveShowsNothingAndAMillionPointCurveReportsIntoAChartPicture)
{
    ReportBench b;
    b.showStyle(QStringLiteral("FroceReg"));
    EXPECT_EQ(b.showReport(), nullptr);

    b.type = kConstantForceTest;
    // The curve has 1,000,000 points, and the last point's time is 99999.6 s. In the "Time" column
    // (SCol2) that value is expected as "100000".
    b.addCurve(QStringLiteral("Big"), 50.0, true, 1000000, 99999.6);
    b.report->columnList(2)->setCurrentText(QStringLiteral("Time"));
    const ReportDocument* doc = b.showReport();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->textsOf(QStringLiteral("SCol2")), QStringList{QStringLiteral("100000")});
    const auto chart = doc->itemsOf(QStringLiteral("ZPic"));
    ASSERT_EQ(chart.size(), 1u);
    // However many points the curve has, the chart goes into the report as one 745 × 435 picture.
    EXPECT_EQ(chart.front()->image.size(), QSize(745, 435));
}

TEST(ReportWindow, ShowReportOpensThePreviewWindowWithItsExports)
{
    ReportBench b;
    b.addCurve(QStringLiteral("A"), 50.0);
    b.showStyle(QStringLiteral("Compression"));
    TfrmReport::Context context;
    context.Series = &b.series;
    context.SettingsFolder = [&b] { return b.folder.path(); };
    // ShowPreview is left as the window builds it here, so the real print preview dialog opens.
    TfrmReport report(context);  // with its own preview
    QStringList offered;
    bool previewShown = false;
    // show1Execute blocks in the preview's modal loop, so this timer callback is what inspects and
    // closes the dialog. It checks again every 10 ms until the dialog is the active modal widget.
    // It calls itself through the std::function it captures by reference.
    std::function<void()> closePreview = [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!preview) {
            QTimer::singleShot(10, closePreview);
            return;
        }
        previewShown = true;
        if (auto* bar = preview->findChild<QToolBar*>())
            for (QAction* a : bar->actions())
                offered << a->text();
        // Rejecting the dialog ends the modal loop, which lets show1Execute return.
        preview->reject();
    };
    QTimer::singleShot(0, closePreview);
    report.show1Execute();
    EXPECT_TRUE(previewShown);
    for (const QString& caption : {QStringLiteral("PDF file"), QStringLiteral("JPEG image"), QStringLiteral("HTML file")})
        EXPECT_TRUE(offered.contains(caption)) << caption.toStdString();
}
