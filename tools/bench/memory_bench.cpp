// Memory a day of long tests needs: resident bytes per point of curves recorded as the
// machine link appends them (10 curves of 10^6 points, 50 curves of 10^5 points), with and
// without a chart drawing them, and the peak resident size of loading the 20-curve x 10^5-point
// series the file benchmarks write: as one .set, as 20 .bin files loaded one after another,
// and its 2 x 10^6 points as the one curve of a .bin. Each measurement runs in a fresh child
// process of this executable ("--measure ..."), so that what one leaves allocated cannot bias
// the next; the child prints its figures on one line.
#include "BenchSeries.h"
#include "files/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "platform/widgets/PlotChartView.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
double statusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() * 1024.0;
    return 0.0;
}

// --- the child's measurements --------------------------------------------------------------

// Curves of `points` readings each, appended one by one as the link does; with a chart, each
// curve is drawn (position against force) and the chart replotted, as a live test leaves it.
int measureCurves(int curves, int points, bool withChart)
{
    std::unique_ptr<PlotChartView> view;
    if (withChart) {
        view = std::make_unique<PlotChartView>();
        view->resize(1200, 800);
        view->show();
        QApplication::processEvents();
    }
    const double before = statusBytes("VmRSS");
    std::vector<std::unique_ptr<TLineSeriesEXT>> all;
    for (int c = 0; c < curves; ++c) {
        auto curve = std::make_unique<TLineSeriesEXT>(view.get(), 0);
        TSample* sample = curve->InfoCenter()->Sample();
        sample->setWidth(10.0);
        sample->setThickness(2.0);
        sample->setLength(80.0);
        for (int i = 0; i < points; ++i) {
            const double s = 20.0 * i / points;
            curve->Add_FPT(1000.0 * (1.0 - std::exp(-s / 3.0)) + 3.0 * std::sin(i * 0.7) + c, s, i * 0.0002,
                           0.0, 0.1 * s);
        }
        if (view)
            curve->RedrawXY(QStringLiteral("Position [mm]"), QStringLiteral("Force [N]"), false, false);
        all.push_back(std::move(curve));
    }
    if (view)
        view->replot();
    const double after = statusBytes("VmRSS");
    std::printf("bytes_per_point %.3f\n", (after - before) / (double(curves) * double(points)));
    return 0;
}

// Loads the test data files one after another, keeping every curve, as the file manager does
// with several files chosen at once.
int measureLoad(int count, char** paths)
{
    const double before = statusBytes("VmRSS");
    std::vector<TestDataFiles::LoadResult> loaded;
    double points = 0.0;
    for (int i = 0; i < count; ++i) {
        loaded.push_back(TestDataFiles::LoadFromFile(QString::fromLocal8Bit(paths[i])));
        if (!loaded.back().ok())
            return 1;
        for (const auto& curve : loaded.back().Curves)
            points += curve->PointsCount();
    }
    const double after = statusBytes("VmRSS");
    const double peak = statusBytes("VmHWM");
    std::printf("peak_MB %.3f kept_bytes_per_point %.3f peak_bytes_per_point %.3f\n", peak / 1e6,
                (after - before) / points, (peak - before) / points);
    return 0;
}

int childMain(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    if (argc >= 6 && std::strcmp(argv[2], "curves") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return measureCurves(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]) != 0);
    }
    if (argc >= 4 && std::strcmp(argv[2], "load") == 0) {
        QCoreApplication app(argc, argv);
        return measureLoad(argc - 3, argv + 3);
    }
    return 2;
}

// --- the benchmarks: each runs one child and reports its figures ---------------------------

std::string self;

// Runs this executable with the arguments and answers the numbers after each name it printed.
bool runChild(const std::string& args, std::vector<std::pair<std::string, double>>& figures)
{
    FILE* pipe = popen((self + " --measure " + args).c_str(), "r");
    if (!pipe)
        return false;
    char line[512] = {};
    std::string out;
    while (std::fgets(line, sizeof line, pipe))
        out += line;
    if (pclose(pipe) != 0)
        return false;
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t nameEnd = out.find(' ', at);
        if (nameEnd == std::string::npos)
            break;
        const std::string name = out.substr(at, nameEnd - at);
        char* end = nullptr;
        const double value = std::strtod(out.c_str() + nameEnd + 1, &end);
        figures.emplace_back(name, value);
        at = std::size_t(end - out.c_str());
        while (at < out.size() && (out[at] == ' ' || out[at] == '\n'))
            ++at;
    }
    return !figures.empty();
}

void BM_RecordedCurves(benchmark::State& state)
{
    const int curves = int(state.range(0));
    const int points = int(state.range(1));
    const bool chart = state.range(2) != 0;
    for (auto _ : state) {
        std::vector<std::pair<std::string, double>> figures;
        if (!runChild("curves " + std::to_string(curves) + ' ' + std::to_string(points) + ' ' +
                          std::to_string(int(chart)),
                      figures)) {
            state.SkipWithError("measuring child failed");
            return;
        }
        for (const auto& [name, value] : figures)
            state.counters[name] = value;
    }
    state.SetLabel(std::to_string(curves) + " curves x " + std::to_string(points) + " points" +
                   (chart ? ", charted" : ""));
}
BENCHMARK(BM_RecordedCurves)
    ->Args({10, 1000000, 0})
    ->Args({10, 1000000, 1})
    ->Args({50, 100000, 0})
    ->Args({50, 100000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Runs the load child over the files and reports its figures.
void measureLoadPeak(benchmark::State& state, const QStringList& paths)
{
    std::string args = "load";
    for (const QString& path : paths)
        args += " '" + path.toStdString() + '\'';
    for (auto _ : state) {
        std::vector<std::pair<std::string, double>> figures;
        if (!runChild(args, figures)) {
            state.SkipWithError("measuring child failed");
            return;
        }
        for (const auto& [name, value] : figures)
            state.counters[name] = value;
    }
}

void BM_LoadSetPeak(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.set"));
    {
        const benchseries::Series series = benchseries::make();
        if (!TestDataFiles::SaveAsSet(path, series.pointers).isEmpty()) {
            state.SkipWithError("could not write the file");
            return;
        }
    }
    measureLoadPeak(state, {path});
    state.SetLabel("20 curves x 100000 points");
}
BENCHMARK(BM_LoadSetPeak)->Iterations(1)->Unit(benchmark::kMillisecond);

// .bin files of one curve each: the series as one file per curve, and its points as one curve.
void BM_LoadBinPeak(benchmark::State& state)
{
    const int files = int(state.range(0));
    const int points = int(state.range(1));
    QTemporaryDir dir;
    QStringList paths;
    {
        const benchseries::Series series = benchseries::make(files, points);
        for (std::size_t c = 0; c < series.pointers.size(); ++c) {
            paths.push_back(dir.filePath(QStringLiteral("bench-%1.bin").arg(c + 1)));
            if (!TestDataFiles::SaveAsBin(paths.back(), series.pointers[c]).isEmpty()) {
                state.SkipWithError("could not write the files");
                return;
            }
        }
    }
    measureLoadPeak(state, paths);
    state.SetLabel(std::to_string(files) + " .bin x " + std::to_string(points) + " points");
}
BENCHMARK(BM_LoadBinPeak)
    ->Args({20, 100000})
    ->Args({1, 2000000})
    ->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--measure") == 0)
        return childMain(argc, argv);
    self = argv[0];
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
