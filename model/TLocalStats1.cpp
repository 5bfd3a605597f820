/*
 * Appends values to per-key lists, creating a list on its first value, and reads them back by
 * position, answering 0 when nothing matches.
 */
#include "model/TLocalStats1.h"

void TLocalStats1::addParamValue(const QString& par, double Val)
{
    // operator[] inserts an empty pointer for a new key, so the check below must fill it.
    std::unique_ptr<TLocalStatsItem>& item = FDictionary[par];
    if (!item)
        item = std::make_unique<TLocalStatsItem>();
    item->addValue(Val);
}

double TLocalStats1::getParam(const QString& par, int idx) const
{
    const auto it = FDictionary.find(par);
    if (it == FDictionary.end() || idx < 0 || idx >= it->second->Count())
        return 0.0;
    return it->second->Values()[static_cast<std::size_t>(idx)];
}
