// Prints the tensile results by ISO 6892-1 of every measured S355 curve (*.csv) in a folder:
//   s355-table <folder> [S0 mm²] [Lo mm] [x1 %] [x2 %]
// E and Rp0.2 come from the extensometer; Agt and At from the cross-head, because the
// extensometer is removed before the maximum force.

#include "S355CurveFile.h"

#include "model/TLineSeriesEXT.h"
#include "model/calculators/TISO6892_2016.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <clocale>
#include <cstdio>

namespace {

// Values used when their arguments are left out: S0 is 120.5 mm², Lo is kS355GaugeLengthMm, and
// x1/x2 set the window handed to CalcBetween.
struct Settings {
    double area = 120.5;
    double gauge = kS355GaugeLengthMm;
    double x1 = 0.02;
    double x2 = 0.08;
};

// A missing argument keeps the default and counts as success; only present text that is not a
// number fails. For example, with three arguments index 3 keeps the default, while "abc" at index
// 2 fails.
bool readNumber(const QStringList& args, int index, double& value)
{
    if (args.size() <= index)
        return true;
    bool ok = false;
    const double v = args[index].toDouble(&ok);
    if (!ok)
        return false;
    value = v;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments();
    Settings s;
    // At least the folder is needed (args[0] is the program); the chain stops at the first
    // argument that does not parse.
    if (args.size() < 2 || !readNumber(args, 2, s.area) || !readNumber(args, 3, s.gauge)
        || !readNumber(args, 4, s.x1) || !readNumber(args, 5, s.x2)) {
        std::fprintf(stderr, "usage: s355-table <folder> [S0 mm2] [Lo mm] [x1 %%] [x2 %%]\n");
        return 2;
    }
    const QDir dir(args[1]);
    if (!dir.exists()) {
        std::fprintf(stderr, "s355-table: no folder %s\n", qPrintable(args[1]));
        return 1;
    }
    // Only regular files matching *.csv are listed, sorted by name, so the table rows come out in
    // file-name order.
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);

    std::printf("%-6s %10s %12s %10s %10s %10s   (E, Rp0.2 between %g %% and %g %% of the "
                "extensometer; Agt, At from the cross-head: the extensometer is removed "
                "before the maximum force)\n",
                "Curve", "E [MPa]", "Rp0.2 [MPa]", "Rm [MPa]", "Agt [%]", "At [%]", s.x1, s.x2);

    int failures = 0;
    for (const QFileInfo& info : files) {
        std::vector<S355Row> rows;
        QString error;
        // An unreadable file is reported and skipped; the other files are still printed, but the
        // exit status becomes 1.
        if (!readS355Csv(info.filePath(), rows, &error)) {
            std::fprintf(stderr, "s355-table: %s\n", qPrintable(error));
            ++failures;
            continue;
        }
        TLineSeriesEXT curve;
        TSample* sample = curve.InfoCenter()->Sample();
        // The area and gauge length are set on the sample before the rows are fed, and
        // feedS355Curve also receives the gauge length.
        sample->setSampleType(TSample::kCustomArea);
        sample->setArea(s.area);
        sample->setLength(s.gauge);
        feedS355Curve(curve, rows, s.gauge);

        TISO6892_2016& iso = *curve.ISO6892();
        // The same curve is calculated twice: with the extensometer on, E, Rp0.2 and Rm are saved;
        // then, with it off, CalcBetween runs again and Agt and At are read from that second
        // calculation. The saved values must be taken before the second pass.
        curve.setExtEnabled(true);
        iso.CalcBetween(s.x1, s.x2);
        const double e = iso.E();
        const double rp02 = iso.R02();
        const double rm = iso.Rm();
        curve.setExtEnabled(false);
        iso.CalcBetween(s.x1, s.x2);
        std::printf("%-6s %10.0f %12.1f %10.1f %10.2f %10.2f\n",
                    qPrintable(info.completeBaseName()), e, rp02, rm, iso.Agt(), iso.At());
    }
    return failures == 0 ? 0 : 1;
}
