#pragma once

#include <QList>
#include <QString>

class QComboBox;
class QWidget;

// Switches the bracketed unit captions of a window to the current units (UnitCaptions), for
// every widget the window holds, in creation order: label texts; the attached label of each
// NumberEdit, whose decimals then follow the new unit ("[mm/min]" 2, "[in./min]" 3, "[mm]" 2,
// "[in.]" 4, "[N]" 0, "[lbs]" 1, other units keep theirs); combo box texts and items, with the
// selected entry kept. Test windows call it when the machine changes its unit system. The
// widgets in keep (edits whose value stays in its unit, and their labels) are left as they are.
void ConvertFormUnits(QWidget* window, const QList<const QWidget*>& keep = {});

// The decimals for a unit key as above, or -1 when the key sets none.
int PrecisionForUnitKey(const QString& unitKey);

// Switches the unit captions of one combo box's items and text, the selected entry kept.
void ConvertComboUnits(QComboBox* combo);

// How many imperial units make one metric unit of the quantity of a unit key, metric or
// imperial ("[N]" and "[lbs]": 1/4.44822, "[mm]" and "[in.]": 1/25.4, speeds, areas and
// stresses alike); 0 for any other key.
double ImperialPerMetric(const QString& unitKey);

// Replaces the combo box's items by the items of a ";"-separated list ("10;20;5;" gives 10,
// 20 and 5; "ab" gives ab); empty items are skipped. Does nothing without a combo box.
void ListToCombo(QComboBox* combo, QString list);

// All items of the combo box, each followed by ";" ("a;b;"); empty without items or combo.
QString ComboToList(const QComboBox* combo);
