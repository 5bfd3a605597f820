/*
 * Builds the list of samples the simulated machine plays back, either from a piecewise formula or
 * by parsing a semicolon-separated measurement file. synthetic returns a fresh curve, while
 * loadCsv refills this object's points in place, so a load that fails after the file opened leaves
 * the curve empty. Both produce points in newton and millimetre, scaling kN and percent columns on
 * the way in.
 */
#include "SimulatorCurve.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <algorithm>
#include <cmath>
#include <optional>

SimulatorCurve SimulatorCurve::synthetic(qint64 count, double sampleInterval)
{
    SimulatorCurve curve;
    if (count <= 0)
        return curve;
    curve.FPoints.reserve(static_cast<size_t>(count));
    const double n = static_cast<double>(count);
    for (qint64 i = 0; i < count; ++i) {
        // s runs from 1/n up to exactly 1, so the last sample falls in the necking branch at 53000
        // - 45000 = 8000 N; with count = 100 the first sample gives 40000 * 0.01 / 0.03 ≈ 13333 N.
        const double s = static_cast<double>(i + 1) / n; // progress through the test, 0..1
        double force;
        if (s < 0.03)
            force = 40000.0 * s / 0.03; // elastic
        else if (s < 0.08)
            force = 40000.0 + 500.0 * std::sin((s - 0.03) * 200.0); // yield plateau
        else if (s < 0.7)
            force = 40000.0 + 13000.0 * std::sqrt((s - 0.08) / 0.62); // hardening
        else
            force = 53000.0 - 45000.0 * std::pow((s - 0.7) / 0.3, 2.0); // necking to break
        SimulatorPoint p;
        // Time starts at 0 while position starts at one step, so with the default 0.001 s interval
        // sample i sits at i ms and (i + 1) µm.
        p.time = static_cast<double>(i) * sampleInterval;
        p.force = force;
        p.position = static_cast<double>(i + 1) * 0.001;
        // The elongation is always a fixed 0.6 of the position.
        p.elongation = p.position * 0.6;
        curve.FPoints.push_back(p);
    }
    return curve;
}

namespace {

// Maps decimal commas to points, so "1,5" reads as 1.5. An empty cell, unparsable text or an
// infinite or NaN value yields nullopt, which the caller treats as a missing cell.
std::optional<double> readNumber(QByteArray cell)
{
    cell = cell.trimmed();
    if (cell.isEmpty())
        return std::nullopt;
    cell.replace(',', '.');
    bool ok = false;
    const double v = cell.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Case-insensitive substring match: the header cell is lower-cased, so `word` must be given in
// lower case. The first matching column wins, and `fallback` is used when none matches.
int findColumn(const QList<QByteArray>& header, const char* word, int fallback)
{
    for (int i = 0; i < header.size(); ++i)
        if (header[i].toLower().contains(word))
            return i;
    return fallback;
}

} // namespace

bool SimulatorCurve::loadCsv(const QString& path, double gaugeLength, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // Lines split on '\n' only; a trailing '\r' is removed later by readNumber's trim. The empty
    // piece after a final newline holds no numbers and is skipped.
    const QList<QByteArray> lines = file.readAll().split('\n');
    FPoints.clear();

    // Positional layout used when the file has no header: time, position, force in kN, and
    // extensometer in percent.
    int timeCol = 0, posCol = 1, forceCol = 2, extCol = 3;
    double forceScale = 1000.0; // kN
    bool extInPercent = true;
    int first = 0;
    if (!lines.isEmpty()) {
        const QList<QByteArray> header = lines[0].split(';');
        if (!readNumber(header.value(0))) {
            timeCol = findColumn(header, "time", 0);
            posCol = findColumn(header, "crosshead", 1);
            forceCol = findColumn(header, "load", 2);
            extCol = findColumn(header, "extensometer", 3);
            first = 1;
            // A second line containing '(' is taken as the units line. Only exactly "(n)" switches
            // force to newton; any other unit keeps the kN factor.
            if (lines.size() > 1 && lines[1].contains('(')) {
                const QList<QByteArray> units = lines[1].split(';');
                const QByteArray forceUnit = units.value(forceCol).trimmed().toLower();
                if (forceUnit == "(n)")
                    forceScale = 1.0;
                extInPercent = !units.value(extCol).trimmed().toLower().startsWith("(mm");
                first = 2;
            }
        }
    }

    double lastElongation = 0;
    for (qsizetype i = first; i < lines.size(); ++i) {
        const QList<QByteArray> cells = lines[i].split(';');
        const auto force = readNumber(cells.value(forceCol));
        const auto position = readNumber(cells.value(posCol));
        // A row needs both force and position; time and extensometer may be missing.
        if (!force || !position)
            continue;
        SimulatorPoint p;
        // A missing time repeats the previous sample's time, or 0 for the first sample.
        p.time = readNumber(cells.value(timeCol)).value_or(FPoints.empty() ? 0.0 : FPoints.back().time);
        p.force = *force * forceScale;
        p.position = *position;
        if (const auto ext = readNumber(cells.value(extCol)))
            lastElongation = extInPercent ? *ext * gaugeLength / 100.0 : *ext;
        p.elongation = lastElongation;
        FPoints.push_back(p);
    }
    if (FPoints.empty()) {
        if (error)
            *error = QStringLiteral("No samples in %1").arg(path);
        return false;
    }
    return true;
}
