/*
 * Checks the LED widget by what it draws. A helper grabs the widget and samples one pixel of the
 * lamp, so the lit state and the colour are judged from the rendered picture. The size hints are
 * compared for the widget with and without a caption.
 */
#include "platform/widgets/LedIndicator.h"

#include <gtest/gtest.h>

namespace {

QColor centreOfLamp(LedIndicator& led)
{
    const QImage image = led.grab().toImage();
    // The sample point scales with the font: d is the font height but at least 10, so a 16 px font
    // samples x = 1 + 8 + 4 = 13, four pixels below the middle row.
    const int d = std::max(10, led.fontMetrics().height());
    return image.pixelColor(1 + d / 2 + d / 4, image.height() / 2 + d / 4);
}

}  // namespace

TEST(LedIndicator, LitStateAndColourShowOnTheLamp)
{
    LedIndicator led(QStringLiteral("Overload"), LedIndicator::LitColor::Red);
    led.resize(led.sizeHint());
    EXPECT_FALSE(led.isLit());
    const QColor dark = centreOfLamp(led);

    led.setLit(true);
    EXPECT_TRUE(led.isLit());
    const QColor red = centreOfLamp(led);
    EXPECT_GT(red.red(), 150);
    EXPECT_LT(red.green(), 80);
    EXPECT_GT(red.red(), dark.red() + 80);

    led.setLitColor(LedIndicator::LitColor::Green);
    const QColor green = centreOfLamp(led);
    EXPECT_GT(green.green(), 150);
    EXPECT_LT(green.red(), 80);

    led.setLit(false);
    EXPECT_FALSE(led.isLit());
    EXPECT_LT(centreOfLamp(led).green(), 80);
}

TEST(LedIndicator, CaptionWidensTheWidget)
{
    LedIndicator bare;
    LedIndicator captioned;
    captioned.setCaption(QStringLiteral("Follow. Error"));
    EXPECT_EQ(captioned.caption(), QStringLiteral("Follow. Error"));
    EXPECT_GT(captioned.sizeHint().width(), bare.sizeHint().width() + 20);
    EXPECT_EQ(captioned.sizeHint().height(), bare.sizeHint().height());
}
