// The diagnose window: LEDs follow the status word, the reset button, and sharing the
// status-data event with a handler assigned before.
#include "support/FakeTransport.h"
#include "machine/TZPM_Machine.h"
#include "machine/TfrmDiagnose.h"
#include "platform/widgets/LedIndicator.h"

#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <map>

namespace {

// Lists the eleven LEDs in a fixed order; the tests below take it as the complete set, so a new
// LED must be added here to be checked.
std::vector<LedIndicator*> allLeds(const TfrmDiagnose& w)
{
    return {w.LED_FAST, w.LED_RUN, w.LED_UP, w.LED_REF, w.LED_FORCE, w.LED_SW1,
            w.LED_SW2, w.LED_OVERLOAD, w.LED_FE, w.LED_ME, w.LED_OT};
}

// Keyed by caption, so two LEDs sharing a caption would collapse into one entry; the size check of
// 11 below catches that.
std::map<QString, bool> litLeds(const TfrmDiagnose& window)
{
    std::map<QString, bool> out;
    for (const LedIndicator* led : allLeds(window))
        out[led->caption()] = led->isLit();
    return out;
}

} // namespace

TEST(DiagnoseWindow, LedsFollowTheStatusWord)
{
    TZPM_Machine link;
    link.setTransport(makeOpenFakeTransport());
    TfrmDiagnose window(&link);
    EXPECT_EQ(window.windowTitle(), "Machine status");
    const auto* status = window.findChild<QGroupBox*>("GroupStatus");
    const auto* errors = window.findChild<QGroupBox*>("GroupErrors");
    ASSERT_TRUE(status && errors);
    EXPECT_EQ(status->title(), "Status signals");
    EXPECT_EQ(errors->title(), "Error signals");
    for (LedIndicator* led : allLeds(window)) {
        ASSERT_NE(led, nullptr);
        // Green LEDs must sit in the status group and every other colour in the error group;
        // LED_SW1 is red, so it belongs to the errors.
        EXPECT_EQ(led->parent(), led->litColor() == LedIndicator::LitColor::Green ? status : errors)
            << qPrintable(led->caption());
    }
    EXPECT_EQ(litLeds(window).size(), 11u);
    EXPECT_EQ(window.findChild<QWidget*>("LED_OT"), window.LED_OT);
    EXPECT_EQ(window.LED_SW1->litColor(), LedIndicator::LitColor::Red);
    EXPECT_EQ(window.LED_RUN->litColor(), LedIndicator::LitColor::Green);

    struct Case {
        const char* line;
        std::vector<QString> lit;
    };
    // Each case lists exactly the LEDs that must be lit and all others must be dark: 1029 is 1024
    // + 4 + 1, three captions; 392 is 256 + 128 + 8, where 128 alone lights Overload as the next
    // test shows.
    const Case cases[] = {
        {"S64\n", {"Limit sw +"}},
        {"S32\n", {"Limit sw -"}},
        {"S0\n", {}},
        {"S2047\n", {"MANUAL MODE", "RUN", "UpDir", "Ref. switch", "Force reg.", "Limit sw +",
                     "Limit sw -", "Overload", "Follow. Error", "Motor Error", "OT Warning"}},
        {"S1029\n", {"MANUAL MODE", "Follow. Error", "OT Warning"}},
        {"S392\n", {"Force reg.", "Overload", "UpDir"}},
    };
    for (const Case& c : cases) {
        link.decode(c.line);
        for (const auto& [caption, lit] : litLeds(window)) {
            // Checking every LED both ways catches stray lit ones as well as missing ones.
            const bool expected = std::find(c.lit.begin(), c.lit.end(), caption) != c.lit.end();
            EXPECT_EQ(lit, expected) << c.line << " " << qPrintable(caption);
        }
    }
}

TEST(DiagnoseWindow, ShowsTheCurrentStateWhenOpenedAndResetsTheMachine)
{
    TZPM_Machine link;
    link.setTransport(makeOpenFakeTransport());
    // Decoded before the window exists, so the window has to read the link's current status when
    // it is built.
    link.decode("S128\n");  // overload before the window exists
    TfrmDiagnose window(&link);
    EXPECT_TRUE(window.LED_OVERLOAD->isLit());
    EXPECT_FALSE(window.LED_SW1->isLit());

    // The reset goes into the normal queue only, leaving the priority queue empty.
    window.AdvGlowButton1->click();
    ASSERT_EQ(link.NormalQueue().size(), 1u);
    EXPECT_EQ(link.NormalQueue().front(), "RESET0$");
    EXPECT_TRUE(link.PriorityQueue().empty());
}

TEST(DiagnoseWindow, KeepsAnEarlierStatusHandlerAndOutlivesNothing)
{
    TZPM_Machine link;
    int earlier = 0;
    // Assigned before the window, so the window has to chain this handler rather than replace it.
    link.OnUpdateStatus2 = [&](TZPM_Machine*) { ++earlier; };
    {
        // The window lives only inside this block, so the decode after it runs with the window
        // destroyed.
        TfrmDiagnose window(&link);
        link.decode("S64\n");
        EXPECT_EQ(earlier, 1);
        EXPECT_TRUE(window.LED_SW1->isLit());
    }
    // The window is gone: the link still calls the earlier handler, and nothing freed.
    link.decode("S32\n");
    EXPECT_EQ(earlier, 2);
}
