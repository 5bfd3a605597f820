// "Export to Text": the lines of both writers byte for byte, the number format under either
// decimal point, CSV quoting, the per-curve file names, the window's lists and dialogs.
#include "ExportFixture.h"

#include "platform/widgets/DualListBox.h"
#include "reports/TFrmExportToText2.h"
#include "reports/TextCurvesExport.h"
#include "reports/TextExportFile.h"
#include "support/FileLimit.h"
#include "support/ScriptedPrompts.h"
#include "ui_TFrmExportToText2.h"

#include <QApplication>
#include <QDir>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Fixture for TextCurvesExport's line output, with a temporary folder and an initially empty
// series.
class TextExportLines : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Saves to out.txt in the folder, expects an empty error and returns the bytes; every call
    // overwrites the same file.
    std::string written(const TextCurvesExport& exporter)
    {
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        const QString error = exporter.SaveToFile(path);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return readFile(path).toStdString();
    }

    QTemporaryDir dir;
    TSeriesManagerExt series;
};

TEST_F(TextExportLines, StatisticsHeaderAndLineEndEveryFieldWithTheSeparatorUnderEitherLocale)
{
    // Pairs are force then position, so Fmax is 1234.5 and Xmax is 12.25; the last point does not
    // count as a maximum.
    addCurve(series, QStringLiteral("A"), {{100, 1}, {1234.5, 12.25}, {900, 13.5}});
    for (const QLocale& locale : {QLocale::c(), decimalCommaLocale()}) {
        ScopedLocale scoped(locale);
        // The exporter is rebuilt under each locale; the chosen decimal separator, not the
        // locale's, decides the output, so both locales give "1234,5".
        TextCurvesExport exporter(series);
        exporter.Choice.Stats = {QStringLiteral("Fmax"), QStringLiteral("Xmax")};
        exporter.Choice.DecimalSeparator = QStringLiteral(",");
        exporter.Choice.ValuesSeparator = QStringLiteral(";");
        // Every field, the last included, is followed by the values separator, and each line ends
        // in CR LF.
        EXPECT_EQ(written(exporter), std::string("Fmax;Xmax;\r\n1234,5;12,25;\r\n")) << locale.name().toStdString();

        // An empty decimal separator removes the decimal point from every number.
        exporter.Choice.DecimalSeparator.clear();
        // Worked example: 1234.5 becomes "12345" and 12.25 becomes "1225", because the separator
        // is simply left out.
        EXPECT_EQ(written(exporter), std::string("Fmax;Xmax;\r\n12345;1225;\r\n"));
    }
}

// A long export on a disk that fills up on the way: the line writer says how much of the whole
// file was written, and the previous file stays.
TEST_F(TextExportLines, ALineWriterOnAFullDiskSaysHowMuchOfTheWholeWasWritten)
{
    // A committed writer first leaves "old\r\n" here, which the failed commit must not replace.
    const QString path = dir.filePath(QStringLiteral("long.txt"));
    {
        // The writer collects lines, each ending in CR LF, and commit returns an empty string on
        // success.
        TextExportFile::Writer old(path);
        old.line(QStringLiteral("old"));
        ASSERT_EQ(old.commit(), QString());
    }
    QString error;
    {
        // The limit is 1 MiB, that is 1048576 bytes.
        ScopedFileSizeLimit full(1 << 20);
        TextExportFile::Writer writer(path);
        // 99 characters plus CR LF make 101 bytes, and 30000 lines make 3030000 bytes in all.
        const QString line(99, u'x');  // 101 bytes with its CR LF
        for (int i = 0; i < 30000; ++i)
            writer.line(line);
        error = writer.commit();
    }
    // The message counts the whole file, not only the failing chunk.
    EXPECT_TRUE(error.contains(QStringLiteral("only 1048576 of 3030000 bytes were written; is the disk full?")))
        << error.toStdString();
    EXPECT_EQ(readFile(path), QByteArray("old\r\n"));
}

// Fifteen significant digits: 0.1+0.2 rounds to "0,3"; 12345678901234567 needs 17 digits and so
// switches to exponent form; 123456789012345 has exactly 15 and stays fixed; -0.0 loses its sign.
TEST_F(TextExportLines, NumbersAreTheGeneralFormOfFifteenDigitsWithTheChosenDecimalSeparator)
{
    const std::pair<double, const char*> cases[] = {
        {1234.5, "1234,5"},          {0.1 + 0.2, "0,3"},         {1.0 / 3.0, "0,333333333333333"},
        {-2.5e-7, "-2,5e-07"},       {1e20, "1e+20"},            {12345678901234567.0, "1,23456789012346e+16"},
        {-0.0, "0"},                 {100000, "100000"},         {123456789012345.0, "123456789012345"}};
    for (const QLocale& locale : {QLocale::c(), decimalCommaLocale()}) {
        ScopedLocale scoped(locale);
        TextCurvesExport exporter(series);
        exporter.Choice.DecimalSeparator = QStringLiteral(",");
        // Digit grouping is turned off in the comparison locale so that 100000 is not written with
        // a group separator.
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        for (const auto& [value, text] : cases) {
            // The exponent letter is the locale's.
            EXPECT_EQ(exporter.getValueWithDecimal(value),
                      QString::fromLatin1(text).replace(u'e', plain.exponential()))
                << text;
            // The same as the locale's own general form, without digit grouping.
            QString own = plain.toString(value, 'g', 15);
            // The locale's own decimal point is swapped for the chosen ",", which must give the
            // exporter's exact string.
            own.replace(plain.decimalPoint(), QStringLiteral(","));
            EXPECT_EQ(exporter.getValueWithDecimal(value), own) << text;
        }
    }
}

TEST_F(TextExportLines, OneFileHoldsHeaderThenPerCurveStatisticsPointNamesAndPoints)
{
    addCurve(series, QStringLiteral("A"), {{10, 0.5}, {20.25, 1}});
    // The unticked curve is still written, after the ticked one.
    addCurve(series, QStringLiteral("B"), {{-3, 2}, {7, 3}})->setActive(false);  // unticked too
    series.UpdateActiveList();
    TextCurvesExport exporter(series);
    exporter.Choice.Stats = {QStringLiteral("Fmax"), QStringLiteral("date"), QStringLiteral("time")};
    exporter.Choice.Values = {QStringLiteral("point index"), QStringLiteral("Force")};
    // The statistic names come once at the top; then each curve gives its statistics line, the
    // value names and one line per point, with point indices starting at 0. Dates are yy-MM-dd and
    // times hh:mm.
    EXPECT_EQ(written(exporter), std::string("Fmax;date;time;\r\n"
                                            "20.25;24-03-05;14:07;\r\n"
                                            "point index;Force;\r\n"
                                            "0;10;\r\n"
                                            "1;20.25;\r\n"
                                            "7;24-03-05;14:07;\r\n"
                                            "point index;Force;\r\n"
                                            "0;-3;\r\n"
                                            "1;7;\r\n"));

    // No curve at all: the header alone; nothing chosen: an empty file.
    TSeriesManagerExt none;
    // With no curve only the header line is written.
    TextCurvesExport empty(none);
    empty.Choice.Stats = {QStringLiteral("tester")};
    EXPECT_EQ(written(empty), std::string("tester;\r\n"));
    // With nothing chosen the file is empty but still created, as the next check shows.
    exporter.Choice = TextExportChoice{};
    EXPECT_EQ(written(exporter), std::string());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("out.txt"))));
}

TEST_F(TextExportLines, ChartValuesAndTheirMaximaComeFromThePointsAlsoForAnUntickedCurve)
{
    TLineSeriesEXT* curve = addCurve(series, QStringLiteral("A"), {{10, 0.5}, {30, 1.5}, {20, 2.5}});
    curve->setActive(false);
    series.UpdateActiveList();
    TextCurvesExport exporter(series);
    // No chart: position in mm across, force in N up.
    exporter.Axes = [] { return ChartAxes{}; };
    // X-axis max 2.5 is the largest position and Y-axis max 30 the largest force, both taken from
    // the stored points of an unticked curve.
    exporter.Choice.Stats = {QStringLiteral("X-axis max"), QStringLiteral("Y-axis max")};
    exporter.Choice.Values = {QStringLiteral("X-axis meas"), QStringLiteral("Y-axis meas"),
                              QStringLiteral("Position"), QStringLiteral("Time")};
    EXPECT_EQ(written(exporter), std::string("X-axis max;Y-axis max;\r\n2.5;30;\r\n"
                                            "X-axis meas;Y-axis meas;Position;Time;\r\n"
                                            "0.5;10;0.5;10;\r\n1.5;30;1.5;10.5;\r\n2.5;20;2.5;11;\r\n"));
}

TEST_F(TextExportLines, CsvQuotesTextFieldsHoldingTheSeparatorAQuoteOrALineBreak)
{
    TLineSeriesEXT* curve = addCurve(series, QStringLiteral("A"), {{1, 1}});
    // Text statistics come from the curve's testing settings.
    TZTestingSettings& ts = *curve->InfoCenter()->TestingSettings();
    ts.setCustomer(QStringLiteral("Smith, \"Jones\""));
    ts.setTester(QStringLiteral("two\r\nlines"));
    ts.setMethod(QStringLiteral("plain"));
    TextCurvesExport exporter(series);
    // Only with Csv set does the exporter quote text fields: the customer holds "," and quotes
    // (which are doubled), the tester holds CR LF, and "plain" stays bare.
    exporter.Choice.Csv = true;
    exporter.Choice.ValuesSeparator = QStringLiteral(",");
    exporter.Choice.Stats = {QStringLiteral("customer"), QStringLiteral("tester"), QStringLiteral("method")};
    EXPECT_EQ(written(exporter), std::string("customer,tester,method,\r\n"
                                            "\"Smith, \"\"Jones\"\"\",\"two\r\nlines\",plain,\r\n"));
}

TEST(TextExportSplitNames, ForbiddenCharactersAreReplacedAndEveryNameIsUnique)
{
    // The date and time become the prefix yyyy_MMdd_hhmmss of every name.
    const QDateTime now(QDate(2025, 1, 2), QTime(3, 4, 5));
    // Trace: the second "A" becomes A_2; "a" clashes with A regardless of case and takes the next
    // free number, 3; each of the eight forbidden characters, and the NUL, becomes "_"; "A_2"
    // clashes with the earlier A_2 and becomes A_2_2.
    const QStringList names = {QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("x/y"),
                               QStringLiteral("a"), QStringLiteral("c:\\*?\"<>|"),
                               QString(QStringLiteral("n")) + QChar(0) + u'l', QStringLiteral("A_2")};
    const QStringList paths = TextCurvesExport::SplitFileNames(QStringLiteral("/f"), names, now,
                                                               QStringLiteral("txt"));
    const QStringList expected = {
        "/f/2025_0102_030405A.txt",   "/f/2025_0102_030405A_2.txt",       "/f/2025_0102_030405x_y.txt",
        "/f/2025_0102_030405a_3.txt", "/f/2025_0102_030405c________.txt", "/f/2025_0102_030405n_l.txt",
        "/f/2025_0102_030405A_2_2.txt"};
    EXPECT_EQ(paths, expected);
}

TEST(TextExportSplitFiles, ThreeCurvesNamedAAAndXSlashYGiveThreeFilesOfPointLinesOnly)
{
    QTemporaryDir dir;
    TSeriesManagerExt series;
    addCurve(series, QStringLiteral("A"), {{1, 0.5}});
    addCurve(series, QStringLiteral("A"), {{2, 0.5}});
    addCurve(series, QStringLiteral("x/y"), {{3, 0.5}, {4, 1}});
    TextCurvesExport exporter(series);
    // Fmax is chosen, yet split files hold point lines only, with no header and no statistics.
    exporter.Choice.Stats = {QStringLiteral("Fmax")};
    exporter.Choice.Values = {QStringLiteral("Force")};
    QStringList written;
    // Paths come back through the last argument, in curve order.
    EXPECT_EQ(exporter.SaveToFiles(dir.path(), QStringLiteral("csv"), QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)),
                                   &written),
              QString());
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(readFile(written[0]), QByteArray("1;\r\n"));
    EXPECT_EQ(readFile(written[1]), QByteArray("2;\r\n"));
    EXPECT_EQ(readFile(written[2]), QByteArray("3;\r\n4;\r\n"));

    // A folder that cannot take the files: the error names the file.
    const QString blocked = dir.filePath(QStringLiteral("notAFolder"));
    // A file takes the folder's name, so no file can be created under it.
    QFile(blocked).open(QIODevice::WriteOnly);
    const QString error = exporter.SaveToFiles(blocked, QStringLiteral("txt"), QDateTime::currentDateTime());
    EXPECT_FALSE(error.isEmpty());
}

TEST(TextExportLongCurve, AMillionPointsAreWrittenWhole)
{
    QTemporaryDir dir;
    TSeriesManagerExt series;
    // The points are built directly, so one million lines are written without going through the
    // fixture.
    auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
    for (int i = 0; i < 1000000; ++i) {
        TTestPoint p;
        p.id = i;
        p.Force = i;
        curve->AddStoredPoint(p);
    }
    series.AddSeries(std::move(curve), true);
    TextCurvesExport exporter(series);
    exporter.Choice.Values = {QStringLiteral("point index")};
    const QString path = dir.filePath(QStringLiteral("long.txt"));
    ASSERT_EQ(exporter.SaveToFile(path), QString());
    const QByteArray bytes = readFile(path);
    // One header line plus 1000000 point lines.
    EXPECT_EQ(bytes.count('\n'), 1000001);
    EXPECT_TRUE(bytes.endsWith("999999;\r\n"));
}

// The dual list: sorted available side, ordered chosen side, every way of moving.
TEST(TextExportDualList, ButtonsDoubleClickKeysAndDropsMoveAndOrderTheItems)
{
    DualListBox box;
    // setItems puts every item on the available side.
    box.setItems(TextCurvesExport::StatItems());
    EXPECT_EQ(box.available(), TextCurvesExport::StatItems()) << "the item list is already sorted";
    // The widget is shown so that item rectangles and the viewport height used by the drops below
    // are real.
    box.show();

    // Both selection and current item are set, because the buttons move selected items and not the
    // current one.
    auto select = [](QListWidget* list, const QString& text) {
        list->clearSelection();
        list->findItems(text, Qt::MatchExactly).value(0)->setSelected(true);
        list->setCurrentItem(list->findItems(text, Qt::MatchExactly).value(0));
    };
    // Button, Return key and double-click each move an item, and the chosen side keeps the order
    // of choosing.
    select(box.availableList(), QStringLiteral("Xmax"));
    box.chooseButton()->click();
    select(box.availableList(), QStringLiteral("date"));
    QTest::keyClick(box.availableList(), Qt::Key_Return);
    QListWidgetItem* fmax = box.availableList()->findItems(QStringLiteral("Fmax"), Qt::MatchExactly).value(0);
    emit box.availableList()->itemDoubleClicked(fmax);
    EXPECT_EQ(box.chosen(), (QStringList{"Xmax", "date", "Fmax"}));

    // Dragging "Fmax" onto "Xmax" puts it first; dragging "tester" in from the left puts it
    // before "date".
    auto drop = [](QListWidget* from, QListWidget* to, const QString& text, int ontoRow) {
        QMimeData* data = from->model()->mimeData(
            {from->model()->index(from->row(from->findItems(text, Qt::MatchExactly).value(0)), 0)});
        const QPoint at = ontoRow < 0 ? QPoint(5, to->viewport()->height() - 2)
                                      : to->visualItemRect(to->item(ontoRow)).center();
        // As a list's own drag offers it: copy or move.
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDropEvent event(at, actions, data, Qt::LeftButton, Qt::NoModifier);
        QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to->viewport(), &enter);
        QApplication::sendEvent(to->viewport(), &event);
        // The box moves the item itself, so the source list must not also delete it.
        EXPECT_NE(event.dropAction(), Qt::MoveAction) << "the source must delete nothing";
        delete data;
    };
    // Dropping onto row 0 inserts before that row.
    drop(box.chosenList(), box.chosenList(), QStringLiteral("Fmax"), 0);
    EXPECT_EQ(box.chosen(), (QStringList{"Fmax", "Xmax", "date"}));
    // Row 2 is "date", so "tester" lands just before it.
    drop(box.availableList(), box.chosenList(), QStringLiteral("tester"), 2);
    EXPECT_EQ(box.chosen(), (QStringList{"Fmax", "Xmax", "tester", "date"}));
    // Dropping onto the available side takes the item out of the chosen list.
    drop(box.chosenList(), box.availableList(), QStringLiteral("Xmax"), -1);
    EXPECT_EQ(box.chosen(), (QStringList{"Fmax", "tester", "date"}));

    // Back again: the available side stays sorted.
    select(box.chosenList(), QStringLiteral("tester"));
    // Delete releases "tester", and the double-click below releases "Fmax".
    QTest::keyClick(box.chosenList(), Qt::Key_Delete);
    emit box.chosenList()->itemDoubleClicked(box.chosenList()->item(0));
    box.releaseButton()->click();  // "date" is current but not selected: nothing selected moves
    box.releaseAllButton()->click();
    EXPECT_TRUE(box.chosen().isEmpty());
    // Released items go back into sorted place, whatever order they were released in.
    EXPECT_EQ(box.available(), TextCurvesExport::StatItems());
    box.chooseAllButton()->click();
    EXPECT_EQ(box.chosen(), TextCurvesExport::StatItems());
    EXPECT_TRUE(box.available().isEmpty());
}

// Fixture whose hooks replace the session id, start folder, clock, dialogs and opener, so nothing
// interactive runs; an empty chosenFile or chosenFolder acts as a cancelled dialog.
class TextExportWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        window.SessionId = [] { return QStringLiteral("Tensile_250102_0304"); };
        window.StartFolder = [this] { return dir.path(); };
        window.Now = [] { return QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)); };
        // Records filter, proposed name and suffix in that order, then answers with chosenFile.
        window.ChooseSaveFile = [this](const QString& filter, const QString& proposed, const QString& suffix) {
            offered << filter << proposed << suffix;
            return chosenFile;
        };
        window.ChooseFolder = [this] { return chosenFolder; };
        window.OpenPath = [this](const QString& path) { opened << path; };
    }

    QTemporaryDir dir;
    TSeriesManagerExt series;
    ScriptedPrompts prompts;
    // Members are built in declaration order, so series and prompts exist before the window that
    // takes them.
    TFrmExportToText2 window{series, prompts};
    QString chosenFile;
    QString chosenFolder;
    QStringList offered;
    QStringList opened;
};

TEST_F(TextExportWindow, ShowsTheItemsAndCaptionsAndCsvFixesBothSeparators)
{
    Ui::TFrmExportToText2& ui = *window.ui();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Export to Text"));
    EXPECT_EQ(ui.LValues->title(), QStringLiteral("Values"));
    EXPECT_EQ(ui.LStat->title(), QStringLiteral("Statistics and Info"));
    // Both lists are sorted regardless of case.
    EXPECT_EQ(ui.LValues->available(),
              (QStringList{"Force", "point index", "Position", "Time", "X-axis meas", "Y-axis meas"}));
    EXPECT_EQ(ui.LStat->available(),
              (QStringList{"customer", "date", "Fbreak", "Fmax", "method", "order no", "part no", "tester",
                           "time", "X-axis max", "Xbreak", "Xmax", "Y-axis max"}));
    EXPECT_EQ(ui.cb1->text(), QStringLiteral("Split  to separate files"));
    EXPECT_FALSE(ui.cb1->isChecked());
    EXPECT_EQ(ui.eDelimiter->text(), QStringLiteral("."));
    EXPECT_EQ(ui.eSeparator->text(), QStringLiteral(";"));
    EXPECT_EQ(ui.eFileFormat->itemText(0), QStringLiteral("*.txt"));
    EXPECT_EQ(ui.eFileFormat->itemText(1), QStringLiteral("*.csv"));

    // The "|" must be overwritten by choosing *.csv.
    ui.eSeparator->setText(QStringLiteral("|"));
    ui.eFileFormat->setCurrentIndex(1);
    emit ui.eFileFormat->activated(1);
    ui.eFileFormat->setCurrentIndex(0);
    emit ui.eFileFormat->activated(0);
    // Even after going back to *.txt, the separator stays "," and the decimal point stays ".",
    // both read-only.
    EXPECT_EQ(ui.eSeparator->text(), QStringLiteral(","));
    EXPECT_EQ(ui.eDelimiter->text(), QStringLiteral("."));
    EXPECT_TRUE(ui.eSeparator->isReadOnly());
    EXPECT_TRUE(ui.eDelimiter->isReadOnly());
}

TEST_F(TextExportWindow, OneFileProposesTheSessionNameAsksBeforeReplacingAndOpensIt)
{
    addCurve(series, QStringLiteral("A"), {{1, 1}, {1234.5, 12.25}});
    Ui::TFrmExportToText2& ui = *window.ui();
    ui.LStat->choose({QStringLiteral("Fmax"), QStringLiteral("Xmax")});
    ui.eDelimiter->setText(QStringLiteral(","));
    chosenFile = dir.filePath(QStringLiteral("mine.txt"));
    // With one curve, split still writes the single file with header and statistics.
    ui.cb1->setChecked(true);  // one curve: still the single file, with header and statistics
    ui.bExport->click();
    // The proposal is the start folder plus "export_txt_" and the session id, with the suffix
    // passed separately.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("txt files (*.txt)"),
                                    dir.filePath(QStringLiteral("export_txt_Tensile_250102_0304")),
                                    QStringLiteral("txt")}));
    EXPECT_EQ(readFile(chosenFile), QByteArray("Fmax;Xmax;\r\n1234,5;12,25;\r\n"));
    EXPECT_EQ(opened, QStringList{chosenFile});

    // Cancel to "Replace file?" writes and opens nothing; OK replaces.
    ui.LStat->release({QStringLiteral("Xmax")});
    // The file exists now, so exporting asks first, and Cancel keeps both file and opener
    // untouched.
    prompts.script(PromptButton::Cancel);
    ui.bExport->click();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text, QStringLiteral("Replace file?"));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(readFile(chosenFile), QByteArray("Fmax;Xmax;\r\n1234,5;12,25;\r\n"));
    prompts.script(PromptButton::Ok);
    ui.bExport->click();
    EXPECT_EQ(readFile(chosenFile), QByteArray("Fmax;\r\n1234,5;\r\n"));

    // A cancelled chooser writes nothing; "*.csv" proposes its own name.
    chosenFile.clear();
    offered.clear();
    ui.eFileFormat->setCurrentIndex(1);
    emit ui.eFileFormat->activated(1);
    ui.bExport->click();
    EXPECT_EQ(offered.value(1), dir.filePath(QStringLiteral("export_csv_Tensile_250102_0304")));
    EXPECT_EQ(opened.size(), 2);

    // A file that cannot be written is reported with its name.
    chosenFile = dir.filePath(QStringLiteral("mine.txt/x.csv"));
    ui.bExport->click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QDir::toNativeSeparators(chosenFile)));
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(TextExportWindow, SplitWritesOneFilePerCurveIntoTheChosenFolderAndShowsIt)
{
    addCurve(series, QStringLiteral("A"), {{1, 1}});
    addCurve(series, QStringLiteral("A"), {{2, 1}});
    Ui::TFrmExportToText2& ui = *window.ui();
    ui.LValues->choose({QStringLiteral("Force")});
    ui.cb1->setChecked(true);
    // chosenFolder is still empty, so the folder dialog counts as cancelled.
    ui.bExport->click();  // the folder dialog cancelled
    EXPECT_TRUE(opened.isEmpty());
    chosenFolder = dir.path();
    ui.bExport->click();
    // Split mode asks only for a folder, and opens that folder once the writing is done.
    EXPECT_TRUE(offered.isEmpty()) << "no file dialog";
    EXPECT_EQ(opened, QStringList{dir.path()});
    // Names follow SplitFileNames with the fixed clock; the duplicate "A" gets "_2".
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("2025_0102_030405A.txt"))), QByteArray("1;\r\n"));
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("2025_0102_030405A_2.txt"))), QByteArray("2;\r\n"));
}

}  // namespace
