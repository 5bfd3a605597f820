#pragma once

#include "reports/CurvesXlsxExport.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

class TLineSeriesEXT;
class TSeriesManagerExt;
namespace TextExportFile {
class Writer;
}

// What the text export writes: the chosen items in their order, the two separators and the
// file format.
struct TextExportChoice {
    QStringList Values;  // point items
    QStringList Stats;   // statistics and information items
    QString DecimalSeparator = QStringLiteral(".");
    QString ValuesSeparator = QStringLiteral(";");
    // CSV: a field holding the values separator, a quote or a line break is quoted.
    bool Csv = false;
};

// Every curve of the series, ticked or not, in list order, as text lines: for each curve a
// line of the chosen statistics and information, then one line per point with the chosen
// point values. Every field is followed by the values separator; numbers are the general
// number format (15 significant digits) with the system's decimal point replaced by the
// chosen decimal separator. Written line by line, so a long curve needs no copy of its text.
class TextCurvesExport {
public:
    explicit TextCurvesExport(const TSeriesManagerExt& series);

    // The item names, which are also the keys the writers compare.
    static QStringList ValueItems();
    static QStringList StatItems();

    TextExportChoice Choice;
    // How the main chart shows its curves; by default the series' chart.
    std::function<ChartAxes()> Axes;

    QString getValueWithDecimal(double value) const;

    // One file: the statistics header, then per curve its statistics line, the point header
    // and its point lines. Empty on success, otherwise the message naming the file.
    QString SaveToFile(const QString& path) const;

    // One file per curve in folder, holding only its point lines. All names are formed
    // before any file is written; written (if given) receives them in curve order.
    QString SaveToFiles(const QString& folder, const QString& extension, const QDateTime& now,
                        QStringList* written = nullptr) const;

    // The per-curve file names: folder, the time stamp "yyyy_MMdd_HHmmss", the curve's name
    // with the characters no file name may hold replaced by "_", and the extension; a name
    // already taken (letter case aside) gets "_2", "_3" ... so that no file overwrites another.
    static QStringList SplitFileNames(const QString& folder, const QStringList& curveNames,
                                      const QDateTime& now, const QString& extension);

private:
    QString line(const QStringList& fields) const;
    QString statValue(const TLineSeriesEXT& curve, const QString& item, const ChartAxes& axes) const;
    void writePoints(TextExportFile::Writer& out, const TLineSeriesEXT& curve,
                     const ChartAxes& axes) const;

    const TSeriesManagerExt& FSeries;
    QLocale FLocale;
    QString FExponent;
    // The locale writes digits and signs as C does (the fast number path).
    bool FPlainNumbers;
};
