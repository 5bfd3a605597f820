/*
 * Parses the semicolon-separated S355 rows into S355Row values, then replays them into a curve as
 * force, cross-head and extensometer readings; readS355Csv fills the vector that feedS355Curve
 * consumes in order.
 */
#include "S355CurveFile.h"

#include "model/TLineSeriesEXT.h"

#include <QFile>
#include <QStringList>

namespace {
double readDecimalComma(QString text, bool* ok)
{
    text = text.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toDouble(ok);
}
} // namespace

bool readS355Csv(const QString& path, std::vector<S355Row>& rows, QString* error)
{
    rows.clear();
    auto fail = [&](const QString& message) {
        if (error)
            *error = path + QStringLiteral(": ") + message;
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot open"));
    // Splits on newline only; the trimming below drops any carriage return left at a line's end.
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    // Line 1 names the columns, line 2 gives their units.
    for (qsizetype n = 2; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty())
            continue;
        const QStringList cells = line.split(QLatin1Char(';'));
        // Messages count lines from 1, so index n is line n + 1.
        const QString where = QStringLiteral("line %1").arg(n + 1);
        if (cells.size() < 3)
            return fail(QStringLiteral("short ") + where);
        S355Row row;
        bool okT = false, okX = false, okF = false;
        row.timeSec = readDecimalComma(cells[0], &okT);
        row.crossheadMm = readDecimalComma(cells[1], &okX);
        row.loadKN = readDecimalComma(cells[2], &okF);
        if (!(okT && okX && okF))
            return fail(QStringLiteral("unreadable ") + where);
        // A missing or blank fourth cell leaves extensPercent empty instead of failing.
        if (cells.size() > 3 && !cells[3].trimmed().isEmpty()) {
            bool okE = false;
            row.extensPercent = readDecimalComma(cells[3], &okE);
            if (!okE)
                return fail(QStringLiteral("unreadable strain, ") + where);
        }
        rows.push_back(row);
    }
    return true;
}

void feedS355Curve(TLineSeriesEXT& curve, const std::vector<S355Row>& rows, double gaugeMm)
{
    double extensMm = 0.0;
    for (const S355Row& r : rows) {
        // For example, 2.5 % on a 60 mm gauge gives 1.5 mm; a row without a reading repeats the
        // last value, or 0 before any.
        if (r.extensPercent)
            extensMm = *r.extensPercent * gaugeMm / 100.0;
        curve.Add_FPT(r.loadKN * 1000.0, r.crossheadMm, r.timeSec, 0.0, extensMm);
    }
}
