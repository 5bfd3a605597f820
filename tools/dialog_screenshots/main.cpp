// dialog-screenshots: pictures of dialogs on fixed data, for review.
//
//   dialog-screenshots <out-folder>
//
// Writes the four pages of the curve parameter editor (curve_editor_project.png,
// curve_editor_sample.png, curve_editor_statistics.png, curve_editor_options.png) for the
// measured S355 curve Zx1 with a fixed record: 20 x 6.025 mm flat specimen, gauge length
// 60 mm, fixed project texts and date, metric units, "." number format. Each page is taken
// with QWidget::grab(), so it runs on Qt's offscreen platform (run.sh sets it). Exit code 0
// on success; 1 with a message otherwise.
#include "S355CurveFile.h"

#include "app/TExtendedSeriesEditor.h"
#include "app/TTestManager.h"
#include "machine/TZPM_Machine.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "platform/widgets/PlotChartView.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>

namespace {

// Nobody answers: every message is printed, since one in this run means something is wrong.
class PrintingPrompts : public Prompts {
public:
    PromptButton ask(const QString& title, const QString& text, PromptButtons, PromptIcon) override
    {
        inform(title, text, PromptIcon::Question);
        return PromptButton::Cancel;
    }
    void inform(const QString& title, const QString& text, PromptIcon) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    }
    bool inputText(const QString&, const QString&, QString&) override { return false; }
};

bool fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return false;
}

// The curve of the pictures: Zx1 as the machine streamed it, with a fixed record.
bool fillCurve(TLineSeriesEXT& curve)
{
    std::vector<S355Row> rows;
    QString error;
    const QString csv = QDir(QStringLiteral(UTM_TEST_DATA_DIR)).filePath(QStringLiteral("tensile-s355/Zx1.csv"));
    if (!readS355Csv(csv, rows, &error))
        return fail(error);
    feedS355Curve(curve, rows);
    curve.setSeriesName(QStringLiteral("Zx1(1)"));
    curve.setCreationDate(QStringLiteral("2022-06-28 10:15:00"));
    curve.setPenwidth(2);

    TZTestingSettings& s = *curve.InfoCenter()->TestingSettings();
    s.setOrderNo(QStringLiteral("2022-0417"));
    s.setMethod(QStringLiteral("ISO 6892-1 B"));
    s.setTester(QStringLiteral("A. Weber"));
    s.setCustomer(QStringLiteral("Steelworks Nord"));
    s.setNotes(QStringLiteral("Flat specimen, rolling direction.\nExtensometer removed at 4 %."));
    s.setPosLimit(100.0);
    s.setSpeed(6.0);
    s.setPreLoad(50.0);
    s.setFlimit(75000.0);

    TSample& sample = *curve.InfoCenter()->Sample();
    sample.setWidth(20.0);
    sample.setThickness(6.025);
    sample.setLength(kS355GaugeLengthMm);
    sample.setMaterial(QStringLiteral("S355"));
    return true;
}

bool run(const QString& outFolder)
{
    if (!QDir().mkpath(outFolder))
        return fail(QStringLiteral("Cannot create ") + outFolder);
    QTemporaryDir programFolder;
    PrintingPrompts prompts;
    TZPM_Machine link;
    link.setMachineStatus(TZPM_Machine::StatusIdle);
    PlotChartView chart;
    TSeriesManagerExt series(&chart);
    TTestManager tests(prompts, programFolder.path());
    series.CreateSeries(QString(), 0);
    TLineSeriesEXT* curve = series.LastExtSeries();
    if (!curve || !fillCurve(*curve))
        return false;

    TExtendedSeriesEditor editor(curve, link, tests, series, prompts);
    editor.show();
    QApplication::processEvents();
    const std::pair<TExtendedSeriesEditor::Page, const char*> pages[] = {
        {TExtendedSeriesEditor::ProjectPage, "curve_editor_project.png"},
        {TExtendedSeriesEditor::SamplePage, "curve_editor_sample.png"},
        {TExtendedSeriesEditor::StatisticsPage, "curve_editor_statistics.png"},
        {TExtendedSeriesEditor::OptionsPage, "curve_editor_options.png"}};
    for (const auto& [page, file] : pages) {
        editor.showPage(page);
        QApplication::processEvents();
        const QString path = QDir(outFolder).filePath(QString::fromLatin1(file));
        if (!editor.grab().save(path, "PNG"))
            return fail(QStringLiteral("Could not save ") + path);
        std::printf("Saved %s\n", qPrintable(path));
    }
    editor.close();
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // The same pictures on every machine: "." as decimal separator.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (argc != 2) {
        std::fprintf(stderr, "usage: dialog-screenshots <out-folder>\n");
        return 1;
    }
    return run(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
