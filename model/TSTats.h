#pragma once

#include "model/IStatistics.h"
#include "model/TParmeter.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>

class TSeriesManagerExt;

// The result statistics of the series: every result parameter that somebody asked for, valued
// on each active (ticked) curve of the curve manager, with the mean, extremes and both
// standard deviations over them. Also the one decoder of the report placeholders.
//
// Placeholders (text around the brackets is ignored; the words are upper case):
//   [GENERAL.<key>]             a value of the newest curve: DATE (a date-time), TESTER, SPEED,
//                               FLIMIT, POSLIMIT, F0, PART_N, ORDER_N, CUSTOMER, METHOD,
//                               SAMPLE, MATERIAL, NOTES; another key: empty text
//   [SERIES.<key>.<n>]          the formatted value of key on active curve n (from 0), with the
//                               curve's colour; n outside the active curves: 0, colour black
//   [SERIES.<key>.<statistic>]  MEAN, MAX, MIN, STDDEV (n - 1) or STDDEVPOP (n) of key over the
//                               active curves; for NAME the word itself
// Anything else answers the text "0". A key named for the first time becomes a parameter
// (3 decimals) and stays for the rest of the run.
//
// The curve manager owns the one instance and calls update after each change of its active
// curves; reports call it before they read values.
class TSTats : public IStatistics {
public:
    // SeriesManager: the curves and the current test type (not owned; must outlive this).
    explicit TSTats(const TSeriesManagerExt* SeriesManager);
    ~TSTats() override;
    TSTats(const TSTats&) = delete;
    TSTats& operator=(const TSTats&) = delete;

    // Adds parameter PName with 3 decimals.
    void addParameter(const QString& PName);
    // Adds parameter PName whose values print with the given decimals ("%8.<d>f", d kept in
    // 0..15), then refreshes every parameter. A key that is already there keeps its values
    // and only takes the new format.
    void addParameter(const QString& PName, int decimals);
    bool hasParameter(const QString& PName) const { return FParams.count(PName) != 0; }
    // The parameter of key PName (exact, case-sensitive); none when not added.
    TParmeter* Parameter(const QString& PName) const;
    int ParameterCount() const { return int(FParams.size()); }

    // Rebuilds every parameter from the current active curves, test type and results.
    void update() override;

    // The value of placeholder para. clr receives the curve's colour for a curve value and
    // black (colour 0) for a statistic or a curve number outside the active curves; it is left
    // as it is for GENERAL values and answers "0" of an unknown shape.
    // Answers: QString (formatted values, texts, "0"), int 0, double (GENERAL numbers) or
    // QDateTime (GENERAL.DATE).
    QVariant DecodeParaString(const QString& para, QColor& clr);
    // 0 (int) for parameter "None"; else the value of "[SERIES." + PARAMETER + "." + RESTYPE +
    // "]" (both upper-cased).
    QVariant EncodeStatsQRY(const QString& parameter, const QString& ResType);
    // Value idx (among the active curves) of the parameter of key upper-case PName; none when
    // the parameter was never added or idx is outside its values.
    const TStatValue* GetParamValueByName(const QString& PName, int idx) const;

    // The colour answered where no curve is meant.
    static QColor NoCurveColor() { return QColor(0, 0, 0); }

private:
    QVariant generalValue(const QString& key) const;
    QVariant seriesValue(const QString& key, const QString& selector, QColor& clr);

    std::map<QString, std::unique_ptr<TParmeter>> FParams;
    const TSeriesManagerExt* FSeriesManager;
};
