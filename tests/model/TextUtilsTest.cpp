/*
 * Table-driven checks of four text helpers: firmware version numbers, items taken off a ';' list,
 * file extensions removed, and %NAME% environment references expanded. The ExpandEnvPath fixture
 * sets and clears its own variables, so the results don't depend on the machine.
 */
#include "model/TextUtils.h"

#include <QDir>
#include <gtest/gtest.h>
#include <cstdlib>

TEST(FirmwareNumber, ReadsFromZToBlankOrEnd)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"Z-2.3 X", 2.3},      {"Z-2.3", 2.3},          // the version may end the text
        {"Z5.28", 5.28},       {"ZPM V5.30 Z1", 0.0},   // "ZPM" up to its blank holds no digit
        {"TZPM-2 V6.12", 2.0}, {"V2.3", 0.0},           // no "Z"
        {"", 0.0},             {"z5.3", 0.0},           // letter case counts
        {"Z5,31\tbuild 7", 5.31},
    };
    // In "TZPM-2 V6.12" the first Z lies inside a word, and the text from it to the blank yields
    // 2. A tab also ends the number, and a comma serves as the decimal point.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FirmwareNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NextListItem, TakesItemsOffTheFront)
{
    const struct {
        const char* list;
        QStringList items;
    } cases[] = {
        {"10;20;50;", {"10", "20", "50"}},
        {"10;5;", {"10", "5"}},  // a short last item is kept
        {"a;", {"a"}},
        {"ab", {"ab"}},
        {"abc", {"abc"}},
        {"a;;b", {"a", "", "b"}},
        {";", {""}},
        {"", {}},
    };
    for (const auto& c : cases) {
        QString list = QString::fromLatin1(c.list);
        QStringList items;
        int guard = 0;
        // NextListItem shortens the list it is given. The guard ends the loop after 99 items, so a
        // call that fails to shorten the list fails the test instead of hanging it.
        while (!list.isEmpty() && ++guard < 100)
            items.append(NextListItem(list));
        EXPECT_EQ(items, c.items) << c.list;
    }
}

TEST(RemoveFileExt, RemovesOnlyTheLastExtensionOfTheName)
{
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"report.xlsx", "report"},
        {"C:\\data.set\\run.set", "C:\\data.set\\run"},
        {"C:\\data.set\\run", "C:\\data.set\\run"},  // dot in a folder only
        {"/tmp/a.b/c", "/tmp/a.b/c"},
        {"archive.tar.gz", "archive.tar"},
        {"noext", "noext"},
        {".profile", ".profile"},
        {"dir/.profile", "dir/.profile"},
        {"name.", "name"},
        {"", ""},
    };
    // Both '/' and '\\' end a folder, so only a dot after the last one counts. A name whose only
    // dot leads it is kept whole.
    for (const auto& c : cases)
        EXPECT_EQ(RemoveFileExt(QString::fromLatin1(c.name)), QString::fromLatin1(c.expected))
            << c.name;
}

// SetUp gives two variables known values and makes sure a third is absent. TearDown removes the
// two it set.
class ExpandEnvPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("UTM_TEST_DIR", "/data/lab");
        qputenv("UTM_Mixed_Case", "mixed");
        qunsetenv("UTM_TEST_UNSET");
    }
    void TearDown() override
    {
        qunsetenv("UTM_TEST_DIR");
        qunsetenv("UTM_Mixed_Case");
    }
};

TEST_F(ExpandEnvPathTest, ExpandsKnownNamesAndKeepsTheRest)
{
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"%UTM_TEST_DIR%/settings", "/data/lab/settings"},
        {"%UTM_TEST_DIR%%UTM_TEST_DIR%", "/data/lab/data/lab"},
        {"%utm_mixed_case%", "mixed"},  // names ignore letter case, as on Windows
        {"%UTM_TEST_UNSET%/x", "%UTM_TEST_UNSET%/x"},
        {"100%", "100%"},
        {"100%%UTM_TEST_DIR%", "100%/data/lab"},
        {"%%", "%%"},
        {"a%UTM_TEST_UNSET%UTM_TEST_DIR%", "a%UTM_TEST_UNSET/data/lab"},
        {"plain/path", "plain/path"},
        {"", ""},
    };
    // After an unknown or empty name, the scan resumes at its closing '%'. In
    // "a%UTM_TEST_UNSET%UTM_TEST_DIR%" that sign opens the pair around UTM_TEST_DIR.
    for (const auto& c : cases)
        EXPECT_EQ(ExpandEnvPath(QString::fromLatin1(c.path)), QString::fromLatin1(c.expected))
            << c.path;
}

TEST_F(ExpandEnvPathTest, LongExpansionIsAnsweredWhole)
{
    const QByteArray longValue(300, 'x');
    qputenv("UTM_TEST_DIR", longValue);
    const QString expanded = ExpandEnvPath(QStringLiteral("/a/%UTM_TEST_DIR%/b"));
    EXPECT_EQ(expanded, QStringLiteral("/a/") + QString::fromLatin1(longValue) + QStringLiteral("/b"));
}

TEST_F(ExpandEnvPathTest, UserProfileFallsBackToHome)
{
    const QByteArray saved = qgetenv("USERPROFILE");
    const bool wasSet = qEnvironmentVariableIsSet("USERPROFILE");
    qunsetenv("USERPROFILE");
    // With USERPROFILE unset, the home folder is used, written with native separators.
    EXPECT_EQ(ExpandEnvPath(QStringLiteral("%USERPROFILE%")), QDir::toNativeSeparators(QDir::homePath()));
    qputenv("USERPROFILE", "/profiles/lab");
    EXPECT_EQ(ExpandEnvPath(QStringLiteral("%USERPROFILE%/x")), QStringLiteral("/profiles/lab/x"));
    // The earlier state is restored, since TearDown leaves USERPROFILE alone.
    if (wasSet)
        qputenv("USERPROFILE", saved);
    else
        qunsetenv("USERPROFILE");
}
