/*
 * Answers lookups over the table's rows by scanning them in order, so the first matching row wins.
 * The pointers it returns point into FRows and stay valid only while the row vector is not resized
 * or replaced through the mutable Rows().
 */
#include "app/TestTypeTable.h"

#include <algorithm>

const TestTypeRow* TestTypeTable::Find(TTestType type) const
{
    const auto at = std::find_if(FRows.begin(), FRows.end(), [type](const TestTypeRow& r) { return r.Type == type; });
    return at == FRows.end() ? nullptr : &*at;
}

bool TestTypeTable::HasWindow(TTestType type) const
{
    const TestTypeRow* row = Find(type);
    return row && row->HasWindow();
}

std::vector<QString> TestTypeTable::Buttons() const
{
    std::vector<QString> buttons;
    for (const TestTypeRow& r : FRows)
        if (!r.Button.isEmpty() && std::find(buttons.begin(), buttons.end(), r.Button) == buttons.end())
            buttons.push_back(r.Button);
    return buttons;
}

std::vector<const TestTypeRow*> TestTypeTable::MenuRows(const QString& button) const
{
    std::vector<const TestTypeRow*> rows;
    for (const TestTypeRow& r : FRows)
        if (r.Button == button && !r.MenuItem.isEmpty())
            rows.push_back(&r);
    return rows;
}

const TestTypeRow* TestTypeTable::ButtonRow(const QString& button) const
{
    for (const TestTypeRow& r : FRows)
        if (r.Button == button && r.OwnsButton)
            return &r;
    return nullptr;
}

ITest* TestTypeTable::CreateWindow(TTestType type, const TestWindowServices& services) const
{
    const TestTypeRow* row = Find(type);
    // A listed type whose row has no Factory gives none, as does an unknown type.
    return row && row->Factory ? row->Factory(*row, services) : nullptr;
}
