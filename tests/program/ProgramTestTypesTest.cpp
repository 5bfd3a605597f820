// The test-type table through the program as the program set-up builds it: every command of
// the "Method" page is a row of the table, enabled only where the row has a window, and a
// switch to a type without a window never costs a curve.
#include "app/TMainCommands.h"
#include "app/TSoftwareOptions.h"
#include "app/TTestManager.h"
#include "app/Tmain.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "program/ProgramSetup.h"
#include "support/ScriptedPrompts.h"
#include "testtypes/TestTypes.h"
#include "testtypes/tensile/TTensileTestForm.h"
#include "ui_Tmain.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace {

const QStringList kTestTypeOptions = {"ISO178", "ISO14125", "EN12089", "EN826", "T494",
                                      "ISO5628", "BendUnits", "FrictionUnits", "PeelingUnits"};

// Rows that stand for types whose window is not built: the program's own rows with their
// factory taken away, so these tests hold whichever windows exist.
constexpr TTestType kWithoutWindow[] = {kCompressionTest, kEN826};

TestTypeTable tableWithRowsWithoutWindow()
{
    TestTypeTable table = BuildTestTypeTable();
    for (TestTypeRow& row : table.Rows())
        if (std::find(std::begin(kWithoutWindow), std::end(kWithoutWindow), row.Type) != std::end(kWithoutWindow))
            row.Factory = nullptr;
    return table;
}

// The program offline on a throw-away folder, with every test type shown; two rows without
// a window.
class ProgramTestTypes : public ::testing::Test {
protected:
    void SetUp() override
    {
        Tmain::Dependencies deps;
        deps.programFolder = folder.path();
        deps.prompts = &prompts;
        deps.blockAutoConnect = true;
        deps.testTypes = tableWithRowsWithoutWindow();
        program = std::make_unique<ProgramSetup>(std::move(deps));
        for (const QString& key : kTestTypeOptions)
            window().SoftwareOptions()->JSON().setParameterValue(key, QStringLiteral("True"));
        window().ApplyTestTypeOptions();
    }

    Tmain& window() { return program->MainWindow(); }
    TSeriesManagerExt& series() { return *window().SeriesManager(); }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    std::unique_ptr<ProgramSetup> program;
};

}  // namespace

TEST_F(ProgramTestTypes, EveryButtonAndMenuEntryIsARowEnabledOnlyWithItsWindow)
{
    const TestTypeTable& table = window().TestTypes();
    std::vector<QString> captions;
    for (QToolButton* b : window().TestTypeButtons())
        captions.push_back(b->text());
    EXPECT_EQ(captions, table.Buttons());

    int entries = 0;
    for (const TestTypeRow& row : table.Rows()) {
        const bool built = row.HasWindow();
        QAction* entry = window().TestTypeMenuEntry(row.Type);
        EXPECT_EQ(entry != nullptr, !row.MenuItem.isEmpty()) << int(row.Type);
        if (entry) {
            ++entries;
            EXPECT_EQ(entry->text(), row.MenuItem);
            EXPECT_TRUE(entry->isVisible()) << int(row.Type);
            EXPECT_EQ(entry->isEnabled(), built) << int(row.Type);
        }
        if (row.OwnsButton) {
            QToolButton* button = window().TestTypeButton(row.Button);
            ASSERT_NE(button, nullptr) << int(row.Type);
            EXPECT_EQ(button->objectName(), row.ButtonObjectName);
            EXPECT_FALSE(button->isHidden()) << int(row.Type);
            EXPECT_EQ(button->isEnabled(), built) << int(row.Type);
            // A menu on the button holds the entries of its rows, in the table's order.
            if (QMenu* menu = button->menu()) {
                QStringList shown;
                for (QAction* a : menu->actions())
                    shown << a->text();
                QStringList expected;
                for (const TestTypeRow* r : table.MenuRows(row.Button))
                    expected << r->MenuItem;
                EXPECT_EQ(shown, expected) << int(row.Type);
            }
        }
    }
    EXPECT_EQ(entries, 9);
    for (TTestType t : kWithoutWindow)
        EXPECT_FALSE(window().TestTypeMenuEntry(t) && window().TestTypeMenuEntry(t)->isEnabled()) << int(t);
    EXPECT_FALSE(window().TestTypeButton(QStringLiteral("Compression test"))->isEnabled());

    // The stored test type made the tensile window; the modulus tool follows its row.
    EXPECT_NE(dynamic_cast<TTensileTestForm*>(window().TestManager()->Test()), nullptr);
    EXPECT_EQ(window().TestManager()->TestTypeStr(), "Tensile test");
    EXPECT_TRUE(window().ui()->actionElasticModulus->isVisible());
    // The set-up handed in the options dialog.
    EXPECT_TRUE(window().ui()->actionOptions->isEnabled());
}

// Choosing a type without a window used to delete every curve and leave no window.
TEST_F(ProgramTestTypes, ATypeWithoutAWindowNeverCostsTheCurves)
{
    ITest* tensile = window().TestManager()->Test();
    ASSERT_NE(tensile, nullptr);
    series().CreateSeries(QStringLiteral("kept"), 0);
    ASSERT_EQ(series().SeriesCount(), 1);

    // The disabled button and entry do nothing, and neither does the command behind them.
    QTest::mouseClick(window().TestTypeButton(QStringLiteral("Compression test")), Qt::LeftButton);
    window().TestTypeMenuEntry(kEN826)->trigger();
    EXPECT_FALSE(window().Commands()->SelectTestType(kCompressionTest));
    // Nor does the test manager itself.
    EXPECT_FALSE(window().TestManager()->setTestType(kCompressionTest));

    EXPECT_EQ(series().SeriesCount(), 1);
    EXPECT_EQ(window().TestManager()->Test(), tensile);
    EXPECT_EQ(window().TestManager()->TestType(), kTensileTest);
    EXPECT_TRUE(prompts.questions.empty());

    // A type with a window still switches (after the unsaved-curves question).
    prompts.script(PromptButton::Ok);
    EXPECT_TRUE(window().Commands()->SelectTestType(kTensileTest));
    EXPECT_EQ(series().SeriesCount(), 0);
    EXPECT_NE(window().TestManager()->Test(), nullptr);
}
