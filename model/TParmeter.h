#pragma once

#include "model/TStatValue.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class TSeriesManagerExt;

// One result parameter (a key such as "F-MAX", "RM" or "PEEL-FM") over the active curves of
// the curve manager: one value per active curve, in curve-list order, and the statistics over
// them. The values are rebuilt from the curves by every Refresh.
//
// The modulus keys ("E-MOD", "E-MOD_GPA", "E-MOD_KSI") and the tensile keys ("RM", "R02",
// "AGT", "AT", "X0", "X02") follow the test manager's current test type, not the curve's own
// type: EN 826 or ISO 6892-1 results, 0 under any other type or without a test-type source.
// "E-MOD" is the standard's own unit (kPa for EN 826, MPa for ISO 6892-1); "E-MOD_MPA" is the
// modulus in MPa under both, for the printed report's column headed in MPa.
class TParmeter {
public:
    // Builds the values at once, with the default format "%8.3f". SeriesManager may be none
    // (no values).
    TParmeter(const QString& ParamName, const TSeriesManagerExt* SeriesManager);
    TParmeter(const TParmeter&) = delete;
    TParmeter& operator=(const TParmeter&) = delete;

    QString Pname() const { return FPname; }
    // The format of the numeric values; new values copy it (the next Refresh).
    QString FormatString() const { return FFormatString; }
    void setFormatString(const QString& v) { FFormatString = v; }

    // Throws the values away and builds them again from the current active curves.
    void Refresh();

    int Count() const { return int(FList.size()); }
    // Value idx (among the active curves); none when idx is outside the list.
    const TStatValue* getStatItem(int idx) const;
    // The text of value idx; the integer 0 when idx is outside the list.
    QVariant getValue(int idx) const;

    // The statistic Value ("MEAN", "MAX", "MIN", "STDDEV" sample, "STDDEVPOP" population) of
    // the numeric values, formatted with the values' format. No values: "0". One value: that
    // value for MEAN, MAX and MIN, a formatted 0 for the deviations. Another word: "0".
    QString CalcParamStats(const QString& Value) const;

private:
    void BuildValues();

    QString FPname;
    std::vector<std::unique_ptr<TStatValue>> FList;
    QString FFormatString;
    const TSeriesManagerExt* FSeriesManager;
};
