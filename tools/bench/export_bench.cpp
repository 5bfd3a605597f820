// The curve export against the bare spreadsheet library. BM_CurveExportXlsx writes 20 curves
// of 100 000 points each (items are points) through CurvesXlsxExport; BM_XlsxFloor writes the
// same cells with libxlsxwriter alone (constant memory, values taken from ready arrays). The
// export must reach at least 0.75 of the floor's items per second; most of either is deflate.
//
// Memory: both run with 10 000 and 100 000 points per curve; the counter peak_rss_growth_MB
// (the rise of the resident set's high-water mark during the run) must stay flat between them.
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "reports/CurvesXlsxExport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <clocale>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

// Number of curves in the series; the floor writes one worksheet per curve.
constexpr int kCurves = 20;

const QString kBottom = QStringLiteral("Position [mm]");
const QString kLeft = QStringLiteral("Force [kN]");

// Snaps v to the nearest multiple of step, e.g. rounded(12.34567, 0.001) =
// nearbyint(12345.67)·0.001 = 12.346, up to floating-point error.
double rounded(double v, double step)
{
    return std::nearbyint(v / step) * step;
}

// Lab-like readings: force to 0.001 N, position and extensometer to 0.0001 mm, time by 20 ms.
std::unique_ptr<TSeriesManagerExt> makeSeries(int points)
{
    // The 20 curves are named S355-1 to S355-20 and have a length of 60. Force rises as
    // 40000·sin(3x) to about 40000 near x = 0.52, then falls to about 5645 at the end; a ±3 ripple
    // and the curve index make each curve different.
    auto series = std::make_unique<TSeriesManagerExt>();
    for (int c = 0; c < kCurves; ++c) {
        auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
        curve->setSeriesName(QStringLiteral("S355-%1").arg(c + 1));
        curve->InfoCenter()->Sample()->setLength(60.0);
        curve->reservePoints(points);
        for (int i = 0; i < points; ++i) {
            // x runs from 0 toward 1 whatever the point count, so the 10000 and 100000 runs draw
            // the same curve shape at different densities.
            const double x = double(i) / points;
            TTestPoint p;
            p.id = i;
            p.Force = rounded(40000.0 * std::sin(3.0 * x) + 3.0 * std::sin(i * 0.7) + c, 0.001);
            p.Position = rounded(25.0 * x, 0.0001);
            p.Time = i * 0.02;
            p.Extens = rounded(2.4 * x, 0.0001);
            curve->AddStoredPoint(p);
        }
        series->AddSeries(std::move(curve), true);
    }
    return series;
}

// One series per point count is kept in a static map. made[points] inserts an empty pointer the
// first time, and the series is then built once, outside any timing, and shared by both
// benchmarks.
const TSeriesManagerExt& series(int points)
{
    static std::map<int, std::unique_ptr<TSeriesManagerExt>> made;
    auto& s = made[points];
    if (!s)
        s = makeSeries(points);
    return *s;
}

// Every file goes into one temporary directory, created on first use and removed with it at exit.
// The same name always gives the same path, so each iteration overwrites the previous file.
QString target(const char* name)
{
    static QTemporaryDir dir;
    return dir.filePath(QString::fromLatin1(name));
}

// Reads a line such as "VmRSS:   12345 kB": stol skips the spaces and stops at " kB". Returns 0
// when the key or the file is absent.
long statusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return 0;
}

// Resets the high-water mark of the resident set to its current size (Linux).
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Growth is the high-water mark after the run minus the resident size sampled right after the
// reset, converted from kB to MB.
void reportPeak(benchmark::State& state, long baseKb)
{
    state.counters["peak_rss_growth_MB"] = double(statusKb("VmHWM") - baseKb) / 1024.0;
}

void BM_CurveExportXlsx(benchmark::State& state)
{
    const int points = int(state.range(0));
    const TSeriesManagerExt& s = series(points);
    CurvesXlsxExport exporter(s);
    // Same axes as the floor's last two columns: position in mm and force in kN.
    exporter.Axes = [] { return ChartAxes{kBottom, kLeft, false, false}; };
    const QString path = target("curves.xlsx");
    resetPeak();
    // Sampled after resetPeak, so the baseline and the peak both start from the current resident
    // size and earlier benchmarks' peaks are not counted.
    const long base = statusKb("VmRSS");
    for (auto _ : state) {
        const QString error = exporter.write(path);
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
    reportPeak(state, base);
    // For example, 1 iteration · 20 curves · 100000 points = 2000000 items.
    state.SetItemsProcessed(state.iterations() * kCurves * points);
}

void BM_XlsxFloor(benchmark::State& state)
{
    const int points = int(state.range(0));
    const TSeriesManagerExt& s = series(points);
    // The chart's values ready beforehand: the floor does no work of its own.
    std::vector<std::vector<double>> fx(kCurves), fy(kCurves);
    for (int c = 0; c < kCurves; ++c) {
        const TLineSeriesEXT& curve = *s.getExtSeries(c);
        for (int i = 0; i < points; ++i) {
            fx[c].push_back(curve.GetPosValue(i));
            // Force divided by 1000, matching the "Force [kN]" heading.
            fy[c].push_back(curve.GetForceValue(i) / 1000.0);
        }
    }
    const QByteArray path = QFile::encodeName(target("floor.xlsx"));
    resetPeak();
    const long base = statusKb("VmRSS");
    for (auto _ : state) {
        lxw_workbook_options options{};
        // In libxlsxwriter's constant-memory mode, each row is flushed to a temporary file once a
        // later row is started, so rows must be written in ascending order, as the loops below do.
        options.constant_memory = LXW_TRUE;
        lxw_workbook* book = workbook_new_opt(path.constData(), &options);
        lxw_format* date = workbook_add_format(book);
        format_set_num_format(date, "yyyy-mm-dd hh:mm:ss");
        lxw_format* time = workbook_add_format(book);
        format_set_num_format(time, "0.000");
        for (int c = 0; c < kCurves; ++c) {
            const TLineSeriesEXT& curve = *s.getExtSeries(c);
            lxw_worksheet* sheet =
                workbook_add_worksheet(book, curve.SeriesName().toUtf8().constData());
            worksheet_write_string(sheet, 0, 0, "Curve Name", nullptr);
            worksheet_write_string(sheet, 0, 1, curve.SeriesName().toUtf8().constData(), nullptr);
            worksheet_write_string(sheet, 0, 3, "Lo", nullptr);
            worksheet_write_number(sheet, 0, 4, 60.0, nullptr);
            worksheet_write_string(sheet, 0, 5, "Date/Time", nullptr);
            worksheet_write_number(sheet, 0, 6, 45356.5, date);
            worksheet_write_string(sheet, 1, 0, "Points Count:", nullptr);
            worksheet_write_number(sheet, 1, 1, points, nullptr);
            const char* heads[] = {"Index", "Pos.", "Force", "Time.", "Extensiometer",
                                   "Position [mm]", "Force [kN]"};
            for (int k = 0; k < 7; ++k)
                worksheet_write_string(sheet, 2, lxw_col_t(k), heads[k], nullptr);
            const PointStore& pts = curve.TestPoints();
            // The time column is relative to the first point; this needs at least one point, which
            // both argument values provide.
            const double t0 = pts[0].Time;
            for (int i = 0; i < points; ++i) {
                const TTestPoint& p = pts[i];
                // Data starts at row 3, after the two info rows and the heading row.
                const auto r = lxw_row_t(i + 3);
                worksheet_write_number(sheet, r, 0, i, nullptr);
                worksheet_write_number(sheet, r, 1, p.Position, nullptr);
                worksheet_write_number(sheet, r, 2, p.Force, nullptr);
                worksheet_write_number(sheet, r, 3, p.Time - t0, time);
                worksheet_write_number(sheet, r, 4, p.Extens, nullptr);
                worksheet_write_number(sheet, r, 5, fx[c][std::size_t(i)], nullptr);
                worksheet_write_number(sheet, r, 6, fy[c][std::size_t(i)], nullptr);
            }
        }
        // Closing writes out and compresses the file and frees the workbook; a failure marks the
        // run as skipped.
        if (workbook_close(book) != LXW_NO_ERROR)
            state.SkipWithError("workbook_close failed");
    }
    reportPeak(state, base);
    state.SetItemsProcessed(state.iterations() * kCurves * points);
}

// Each size runs exactly once, and results are reported in seconds.
BENCHMARK(BM_CurveExportXlsx)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_XlsxFloor)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Numbers are written with "." as the decimal point, whatever locale QCoreApplication adopted
    // from the environment.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
