/*
 * Writes curves' test points as delimited text, either all curves into one file or one file per
 * curve. SaveToFile writes a header line of the chosen statistic names; then, for each curve, its
 * statistic values, the chosen value names and one line per point. SaveToFiles writes only the
 * point lines, into timestamped files named by SplitFileNames. Numbers pass through
 * getValueWithDecimal with the chosen decimal separator, and every field is followed by the values
 * separator, CSV-quoted when Choice.Csv is set. Drawn X/Y values and axis maxima use the chart
 * axes that Axes returns when a save starts.
 */
#include "reports/TextCurvesExport.h"

#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "platform/DisplayNumbers.h"
#include "reports/TextExportFile.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

// FPlainNumbers holds only when the display locale writes ASCII digits and plain signs, which is
// the condition for the to_chars path in getValueWithDecimal.
TextCurvesExport::TextCurvesExport(const TSeriesManagerExt& series)
    : Axes([&series] { return ChartAxes::Of(series); }), FSeries(series), FLocale(DisplayLocale()),
      FExponent(FLocale.exponential()),
      FPlainNumbers(FLocale.zeroDigit() == QLatin1String("0") && FLocale.negativeSign() == QLatin1String("-") &&
                    FLocale.positiveSign() == QLatin1String("+"))
{
}

QStringList TextCurvesExport::ValueItems()
{
    return {QStringLiteral("Force"),       QStringLiteral("point index"), QStringLiteral("Position"),
            QStringLiteral("Time"),        QStringLiteral("X-axis meas"), QStringLiteral("Y-axis meas")};
}

QStringList TextCurvesExport::StatItems()
{
    return {QStringLiteral("customer"), QStringLiteral("date"),     QStringLiteral("Fbreak"),
            QStringLiteral("Fmax"),     QStringLiteral("method"),   QStringLiteral("order no"),
            QStringLiteral("part no"),  QStringLiteral("tester"),   QStringLiteral("time"),
            QStringLiteral("X-axis max"), QStringLiteral("Xbreak"), QStringLiteral("Xmax"),
            QStringLiteral("Y-axis max")};
}

QString TextCurvesExport::getValueWithDecimal(double value) const
{
    // The general form is the locale's 'g' with 15 digits; where the locale writes digits and
    // signs as C does, to_chars gives the same text far faster (a long curve has millions of
    // numbers), with the locale's exponent letter and the chosen decimal separator put in.
    if (value == 0.0)
        value = 0.0;  // no "-0", as the locale writes it
    // Locales with other digits or signs, as well as infinities and NaN, take the slower locale
    // path.
    if (!FPlainNumbers || !std::isfinite(value)) {
        QString text = FLocale.toString(value, 'g', 15);
        text.replace(FLocale.decimalPoint(), Choice.DecimalSeparator);
        return text;
    }
    char buffer[64];
    // The general format with 15 significant digits drops trailing zeros; for example, 1234.5 with
    // separator "," becomes "1234,5".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text;
    text.reserve(qsizetype(result.ptr - buffer) + Choice.DecimalSeparator.size());
    for (const char* p = buffer; p != result.ptr; ++p) {
        if (*p == '.')
            text += Choice.DecimalSeparator;
        else if (*p == 'e')
            text += FExponent;
        else
            text += QLatin1Char(*p);
    }
    return text;
}

QString TextCurvesExport::line(const QStringList& fields) const
{
    QString out;
    for (const QString& f : fields) {
        // Every field, including the last, is followed by the separator; fields "a" and "b" with
        // ";" give "a;b;".
        out += Choice.Csv ? TextExportFile::CsvField(f, Choice.ValuesSeparator) : f;
        out += Choice.ValuesSeparator;
    }
    return out;
}

QString TextCurvesExport::statValue(const TLineSeriesEXT& curve, const QString& item,
                                    const ChartAxes& axes) const
{
    // The curve must have an info center with testing settings; both are dereferenced here without
    // a check.
    const TZTestingSettings& ts = *curve.InfoCenter()->TestingSettings();
    if (item == QLatin1String("customer"))
        return ts.Customer();
    if (item == QLatin1String("method"))
        return ts.Method();
    if (item == QLatin1String("order no"))
        return ts.OrderNo();
    if (item == QLatin1String("part no"))
        return ts.PartNo();
    if (item == QLatin1String("tester"))
        return ts.Tester();
    if (item == QLatin1String("date"))
        return ts.StartTime().toString(QStringLiteral("yy-MM-dd"));
    if (item == QLatin1String("time"))
        return ts.StartTime().toString(QStringLiteral("HH:mm"));
    if (item == QLatin1String("Fmax"))
        return getValueWithDecimal(curve.GetFmaxPoint().Force);
    if (item == QLatin1String("Xmax"))
        return getValueWithDecimal(curve.GetFmaxPoint().Position);
    if (item == QLatin1String("Fbreak"))
        return getValueWithDecimal(curve.GetBreakPoint().Force);
    if (item == QLatin1String("Xbreak"))
        return getValueWithDecimal(curve.GetBreakPoint().Position);
    if (item == QLatin1String("X-axis max") || item == QLatin1String("Y-axis max")) {
        // From the points for the chart's captions, so an unticked curve (not drawn) has its
        // maximum too. No point: 0, as an empty chart series answers.
        const bool wantX = item == QLatin1String("X-axis max");
        // Starting from minus infinity, a curve that yields no drawn value stays non-finite and
        // reports 0.
        double best = -std::numeric_limits<double>::infinity();
        curve.ComputeDrawnValues(axes.Bottom, axes.Left, axes.XInverted, axes.YInverted,
                                 [&](int, std::span<const double> x, std::span<const double> y) {
                                     for (const double v : wantX ? x : y)
                                         best = std::max(best, v);
                                 });
        return getValueWithDecimal(std::isfinite(best) ? best : 0.0);
    }
    // An unknown item name gives an empty field, so the column still appears in the line.
    return {};
}

void TextCurvesExport::writePoints(TextExportFile::Writer& out, const TLineSeriesEXT& curve,
                                   const ChartAxes& axes) const
{
    enum Item { Index, Force, Position, Time, XMeas, YMeas, Unknown };
    std::vector<Item> items;
    bool drawn = false;
    // Names map through ValueItems' order: index 0 "Force" gives Force and index 1 "point index"
    // gives Index, so byList must follow that list. An unknown name keeps an empty column.
    for (const QString& name : Choice.Values) {
        const qsizetype k = ValueItems().indexOf(name);
        static const Item byList[] = {Force, Index, Position, Time, XMeas, YMeas};
        const Item item = k < 0 ? Unknown : byList[k];
        drawn = drawn || item == XMeas || item == YMeas;
        items.push_back(item);
    }
    if (items.empty())
        return;
    const PointStore& points = curve.TestPoints();
    QString text;
    // The lambda reuses one text buffer for every point; with hasDrawn false, the X and Y
    // measurement fields are written empty.
    auto pointLine = [&](int i, double x, double y, bool hasDrawn) {
        text.clear();
        const TTestPoint& p = points[i];
        for (const Item item : items) {
            QString field;
            switch (item) {
            case Index: field = QString::number(i); break;
            case Force: field = getValueWithDecimal(p.Force); break;
            case Position: field = getValueWithDecimal(p.Position); break;
            case Time: field = getValueWithDecimal(p.Time); break;
            case XMeas: field = hasDrawn ? getValueWithDecimal(x) : QString(); break;
            case YMeas: field = hasDrawn ? getValueWithDecimal(y) : QString(); break;
            case Unknown: break;
            }
            text += Choice.Csv ? TextExportFile::CsvField(field, Choice.ValuesSeparator) : field;
            text += Choice.ValuesSeparator;
        }
        if (!text.isEmpty())
            out.line(text);
    };
    const int n = curve.PointsCount();
    // Drawn values arrive in chunks that begin at point index first; when ComputeDrawnValues
    // returns false, every point is written again by the loop below, without drawn values.
    if (drawn &&
        curve.ComputeDrawnValues(axes.Bottom, axes.Left, axes.XInverted, axes.YInverted,
                                 [&](int first, std::span<const double> x, std::span<const double> y) {
                                     for (std::size_t k = 0; k < x.size(); ++k)
                                         pointLine(first + int(k), x[k], y[k], true);
                                 }))
        return;
    // No drawn values wanted, or a caption whose unit is unknown: those fields stay empty.
    for (int i = 0; i < n; ++i)
        pointLine(i, 0, 0, false);
}

QString TextCurvesExport::SaveToFile(const QString& path) const
{
    // The axes are read once per save, so every curve in the save uses the same chart state.
    const ChartAxes axes = Axes ? Axes() : ChartAxes{};
    TextExportFile::Writer out(path);
    auto put = [&out](const QString& text) {
        if (!text.isEmpty())
            out.line(text);
    };
    // put skips empty lines, so an empty Stats choice writes neither the header nor the per-curve
    // statistics line.
    put(line(Choice.Stats));
    // Every curve up to SeriesCount is written, not only the ticked ones.
    for (int c = 0; c < FSeries.SeriesCount(); ++c) {
        const TLineSeriesEXT& curve = *FSeries.getExtSeries(c);
        QStringList stats;
        for (const QString& item : Choice.Stats)
            stats << statValue(curve, item, axes);
        put(line(stats));
        put(line(Choice.Values));
        writePoints(out, curve, axes);
    }
    // commit returns the writer's error text, which is empty on success.
    return out.commit();
}

QStringList TextCurvesExport::SplitFileNames(const QString& folder, const QStringList& curveNames,
                                             const QDateTime& now, const QString& extension)
{
    const QString stamp = now.toString(QStringLiteral("yyyy_MMdd_HHmmss"));
    QSet<QString> taken;
    QStringList out;
    for (const QString& name : curveNames) {
        QString safe;
        for (const QChar ch : name)
            safe += (ch.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(ch)) ? u'_' : ch;
        QString base = stamp + safe;
        QString file = base + u'.' + extension;
        // Duplicates are compared case-insensitively: curves "A" and "a" give <stamp>A.txt and
        // <stamp>a_2.txt.
        for (int k = 2; taken.contains(file.toLower()); ++k)
            file = base + u'_' + QString::number(k) + u'.' + extension;
        taken.insert(file.toLower());
        out << QDir(folder).filePath(file);
    }
    return out;
}

QString TextCurvesExport::SaveToFiles(const QString& folder, const QString& extension,
                                      const QDateTime& now, QStringList* written) const
{
    const ChartAxes axes = Axes ? Axes() : ChartAxes{};
    QStringList names;
    for (int c = 0; c < FSeries.SeriesCount(); ++c)
        names << FSeries.getExtSeries(c)->SeriesName();
    const QStringList paths = SplitFileNames(folder, names, now, extension);
    // The first failed commit stops the loop; the files written before it stay on disk and are
    // listed in written. paths has one entry per curve because SplitFileNames returns one path per
    // name.
    for (int c = 0; c < FSeries.SeriesCount(); ++c) {
        TextExportFile::Writer out(paths[c]);
        writePoints(out, *FSeries.getExtSeries(c), axes);
        const QString error = out.commit();
        if (!error.isEmpty())
            return error;
        if (written)
            *written << paths[c];
    }
    return {};
}
