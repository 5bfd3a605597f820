/*
 * Switches the unit captions of widgets and derives decimals and conversion factors from unit
 * keys. ConvertFormUnits walks a window's widgets, rewrites each label through ReplaceUnitCaption,
 * sets a NumberEdit's precision from the key of its switched label, and rewrites combo items.
 * ListToCombo and ComboToList move combo items to and from ";"-terminated lists.
 */
#include "app/FormUnits.h"

#include "model/TextUtils.h"
#include "model/UnitCaptions.h"
#include "model/Units.h"
#include "platform/widgets/NumberEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

// Linear search over six keys; an unknown key answers -1, so the caller keeps the edit's present
// precision.
int PrecisionForUnitKey(const QString& unitKey)
{
    static const struct {
        const char* key;
        int decimals;
    } table[] = {
        {"[mm/min]", 2}, {"[in./min]", 3}, {"[mm]", 2}, {"[in.]", 4}, {"[N]", 0}, {"[lbs]", 1},
    };
    for (const auto& row : table) {
        if (unitKey == QLatin1String(row.key))
            return row.decimals;
    }
    return -1;
}

double ImperialPerMetric(const QString& unitKey)
{
    // Inverting the per-unit constants gives imperial per metric; areas square the length factor,
    // and stresses divide the force factor by the area factor.
    constexpr double force = 1.0 / units::NewtonsPerPoundForce;
    constexpr double length = 1.0 / units::MillimetresPerInch;
    static const struct {
        const char* metric;
        const char* imperial;
        double factor;
    } table[] = {
        {"[N]", "[lbs]", force},
        {"[mm]", "[in.]", length},
        {"[mm/min]", "[in./min]", length},
        {"[mm2]", "[in2]", length * length},
        {"[N/mm2]", "[psi]", force / (length * length)},
    };
    for (const auto& row : table)
        if (unitKey == QLatin1String(row.metric) || unitKey == QLatin1String(row.imperial))
            return row.factor;
    return 0.0;
}

namespace {

void switchLabel(QLabel* label)
{
    // Comparing first skips setText when the caption holds no unit to switch.
    const QString switched = ReplaceUnitCaption(label->text());
    if (switched != label->text())
        label->setText(switched);
}

void switchNumberEdit(NumberEdit* edit)
{
    QLabel* label = edit->Label();
    if (!label)
        return;
    switchLabel(label);
    // The key is read after the label was switched, so the precision follows the new unit.
    const int decimals = PrecisionForUnitKey(CaptionUnitKey(label->text()));
    if (decimals >= 0)
        edit->setPrecision(decimals);
}

}  // namespace

void ConvertComboUnits(QComboBox* combo)
{
    // Switching captions is no user choice: no change signals, and the same entry stays selected.
    const QSignalBlocker blocker(combo);
    const int selected = combo->currentIndex();
    const QString editText = combo->isEditable() ? ReplaceUnitCaption(combo->currentText()) : QString();
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemText(i, ReplaceUnitCaption(combo->itemText(i)));
    // Restoring the index keeps the selection; an editable combo with no selected entry gets its
    // switched free text written back.
    combo->setCurrentIndex(selected);
    if (combo->isEditable() && selected < 0)
        combo->setEditText(editText);
}

void ConvertFormUnits(QWidget* window, const QList<const QWidget*>& keep)
{
    if (!window)
        return;
    // findChildren walks the widget tree depth first, each parent's children in creation order.
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (keep.contains(w))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            switchLabel(label);
        else if (auto* edit = qobject_cast<NumberEdit*>(w))
            switchNumberEdit(edit);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            ConvertComboUnits(combo);
    }
}

void ListToCombo(QComboBox* combo, QString list)
{
    if (!combo)
        return;
    QStringList items;
    // The loop ends only once NextListItem has consumed all of list; empty items are dropped.
    while (!list.isEmpty()) {
        const QString item = NextListItem(list);
        if (!item.isEmpty())
            items.append(item);
    }
    // One model change in place of one per item.
    combo->clear();
    combo->addItems(items);
}

QString ComboToList(const QComboBox* combo)
{
    QString list;
    if (!combo)
        return list;
    for (int i = 0; i < combo->count(); ++i)
        list += combo->itemText(i) + QLatin1Char(';');
    return list;
}
