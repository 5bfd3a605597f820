#pragma once

#include <QString>

#include <map>
#include <memory>
#include <vector>

// The values of one key, in the order added.
class TLocalStatsItem {
public:
    void addValue(double x) { FValues.push_back(x); }
    int Count() const { return static_cast<int>(FValues.size()); }
    const std::vector<double>& Values() const { return FValues; }

private:
    std::vector<double> FValues;
};

// Value lists by text key: a test window collects one value per curve and result under the
// result's key for its report. Reading never fails: unknown keys and bad indexes give 0.
class TLocalStats1 {
public:
    TLocalStats1() = default;
    TLocalStats1(const TLocalStats1&) = delete;
    TLocalStats1& operator=(const TLocalStats1&) = delete;

    // Appends Val to the list of par, creating the list on its first value.
    void addParamValue(const QString& par, double Val);
    // Value number idx (from 0) of par; 0 for an unknown key or an index outside the list.
    double getParam(const QString& par, int idx) const;
    // Removes every key and its list.
    void Clear() { FDictionary.clear(); }

    const std::map<QString, std::unique_ptr<TLocalStatsItem>>& Dict() const
    {
        return FDictionary;
    }

private:
    std::map<QString, std::unique_ptr<TLocalStatsItem>> FDictionary;
};
