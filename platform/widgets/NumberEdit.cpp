#include "platform/widgets/NumberEdit.h"

#include "platform/DisplayNumbers.h"

#include <QLabel>
#include <QLocale>
#include <algorithm>
#include <cmath>

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit(parent) {}

QLabel* NumberEdit::Label() const
{
    return FLabel;
}

void NumberEdit::setLabel(QLabel* label)
{
    FLabel = label;
}

void NumberEdit::setPrecision(int decimals)
{
    FPrecision = std::clamp(decimals, 0, 15);
}

void NumberEdit::setValue(double value)
{
    setText(DisplayFixed(value, FPrecision));
}
