#include "platform/NumberEdit.h"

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
    const double scale = std::pow(10.0, FPrecision);
    const double scaled = value * scale;
    // Round half to even on the scaled value; values too large for that are shown as they are.
    double rounded = std::fabs(scaled) < 1e15 ? std::nearbyint(scaled) / scale : value;
    if (rounded == 0.0)
        rounded = 0.0;  // a negative value rounded to zero shows "0.00", not "-0.00"
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    setText(locale.toString(rounded, 'f', FPrecision));
}
