/*
 * Tests TSoftwareOptions as a JSON store: options.json in the options folder holds an "Options"
 * array whose first object maps each key to text. The keyCases table lists every key with its
 * default, its field read back as text, a setter and the text that setter should write, and
 * several tests walk it for first run and round trip. Loading is checked to return Missing, Loaded
 * or Malformed, to read numbers and booleans, to fall back to a per-key default on bad text, to
 * keep a malformed file beside as ".bad" with one message, and to apply the test type last. Saving
 * is checked for strings only, a fixed layout, kept unknown members, locale numbers, a temporary
 * file and reported failure. The default locale is reset around each test because number text
 * follows it.
 */
#include "app/TSoftwareOptions.h"
#include "machine/TZPM_Machine.h"
#include "model/TextUtils.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class OptionsStoreTest : public ::testing::Test {
protected:
    // The file's numbers follow the system locale: start every test from ".".
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    // Resetting again keeps a test that switches to a decimal-comma locale from leaking it into
    // later tests.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    QString optionsFolder() const { return dir.filePath(QStringLiteral("options")); }
    QString optionsFile() const { return optionsFolder() + QStringLiteral("/options.json"); }
    // Creates the folder itself, since files are written before any store's constructor has run;
    // an ASSERT here returns only from this helper, not from the test.
    void writeFile(const QByteArray& bytes) const
    {
        QDir().mkpath(optionsFolder());
        QFile f(optionsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing or unreadable file reads as an empty array rather than failing.
    QByteArray readFile(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The "Options" object of the written file.
    QJsonObject writtenMembers() const
    {
        const QJsonDocument doc = QJsonDocument::fromJson(readFile(optionsFile()));
        // Takes the first element of "Options"; a missing or malformed file yields an empty object
        // whose values all read as empty text.
        return doc.object().value(QLatin1String("Options")).toArray().at(0).toObject();
    }
    // Options on the test folder, with the program folder beside it.
    std::unique_ptr<TSoftwareOptions> make() const
    {
        return std::make_unique<TSoftwareOptions>(optionsFolder(), dir.path());
    }

    QTemporaryDir dir;
    // Collects the messages and questions a store shows instead of displaying them.
    ScriptedPrompts prompts;
};

// Every key of the store with its default, its field read as text, and a value that differs
// from the default (set through the field's setter).
struct KeyCase {
    const char* key;
    // nullptr marks keys whose value after a first load is not fixed text but filled in from the
    // program folder or the environment.
    const char* defaultText;
    std::function<QString(const TSoftwareOptions&)> get;
    std::function<void(TSoftwareOptions&)> set;
    const char* setText;
};

// Booleans are kept in the file as "True" or "False".
QString b(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

const std::vector<KeyCase>& keyCases()
{
    using O = TSoftwareOptions;
    // QString::number always uses "." whatever the default locale, so doubles compare as, for
    // example, "0.75".
    const auto n = [](double v) { return QString::number(v); };
    // Built once and shared by all tests; the LOGO value carries backslashes and quotes to check
    // escaping, the separator a tab, DISP a negative number.
    static const std::vector<KeyCase> cases = {
        {"TESTTYPE", "0", [](const O& o) { return QString::number(o.TestType()); }, [](O& o) { o.setTestType(9); }, "9"},
        {"LineThickness", "1", [](const O& o) { return QString::number(o.LineThk()); }, [](O& o) { o.setLineThk(3); }, "3"},
        {"DISP", "1", [](const O& o) { return QString::number(o.ForceValuePrecision()); }, [](O& o) { o.setForceValuePrecision(-1); }, "-1"},
        {"SOURCE", "0", [](const O& o) { return QString::number(o.DiplacementMode()); }, [](O& o) { o.setDiplacementMode(1); }, "1"},
        {"SAVE_MODE", "0", [](const O& o) { return QString::number(o.SavingMode()); }, [](O& o) { o.SetSavingFormat(2); }, "2"},
        {"COM", "", [](const O& o) { return o.USBport(); }, [](O& o) { o.setUSBport("/dev/ttyUSB0"); }, "/dev/ttyUSB0"},
        {"BAUD", "1562500", [](const O& o) { return QString::number(o.USBbaud()); }, [](O& o) { o.setUSBbaud(38400); }, "38400"},
        {"LOGO", "", [](const O& o) { return o.UserLogoPath(); }, [](O& o) { o.setUserLogoPath("C:\\logo \"x\".png"); }, "C:\\logo \"x\".png"},
        {"PROMPT", "False", [](const O& o) { return b(o.ShowPropmtAtStart()); }, [](O& o) { o.setShowPropmtAtStart(true); }, "True"},
        {"SETTINGS_LOCK", "False", [](const O& o) { return b(o.LockTestingSettins()); }, [](O& o) { o.setLockTestingSettins(true); }, "True"},
        {"AUTOSAVE", "False", [](const O& o) { return b(o.AutoSave()); }, [](O& o) { o.setAutoSave(true); }, "True"},
        {"AUTOSAVE_FOLDER", "", [](const O& o) { return o.AutosaveFolder(); }, [](O& o) { o.setAutosaveFolder("/data/auto"); }, "/data/auto"},
        {"EXPORT_FOLDER", "", [](const O& o) { return o.ExportFolder(); }, [](O& o) { o.setExportFolder("/data/export"); }, "/data/export"},
        {"AHWRETURN", "False", [](const O& o) { return b(o.Autoreturn()); }, [](O& o) { o.setAutoreturn(true); }, "True"},
        {"ASOFTRETURN", "False", [](const O& o) { return b(o.SoftwareReturn()); }, [](O& o) { o.setSoftwareReturn(true); }, "True"},
        {"HWTIMER", "False", [](const O& o) { return b(o.HWTimer()); }, [](O& o) { o.setHWTimer(true); }, "True"},
        {"FPS", "False", [](const O& o) { return b(o.showFPS()); }, [](O& o) { o.setshowFPS(true); }, "True"},
        {"SHOWXLSOUTPUT", "False", [](const O& o) { return b(o.ShowExcelOutput()); }, [](O& o) { o.setShowExcelOutput(true); }, "True"},
        {"SHOWXLSREPORT", "False", [](const O& o) { return b(o.ShowXLSReport()); }, [](O& o) { o.setShowXLSReport(true); }, "True"},
        {"SHOWDOCXREPORT", "False", [](const O& o) { return b(o.ShowDOCXReport()); }, [](O& o) { o.setShowDOCXReport(true); }, "True"},
        {"XLSREPORTTEMPLATEPATH", nullptr, [](const O& o) { return o.XLSXTemplatePath(); }, [](O& o) { o.setXLSXTemplatePath("/t/a.xlsx"); }, "/t/a.xlsx"},
        {"DOCXREPORTTEMPLATEPATH", nullptr, [](const O& o) { return o.DOCXTemplatePath(); }, [](O& o) { o.setDOCXTemplatePath("/t/a.docx"); }, "/t/a.docx"},
        {"XLSREPORTOUTPATH", "", [](const O& o) { return o.XLSXOutPath(); }, [](O& o) { o.setXLSXOutPath("/o/r.xlsx"); }, "/o/r.xlsx"},
        {"DOCXREPORTOUTPATH", "", [](const O& o) { return o.DOCXOutPath(); }, [](O& o) { o.setDOCXOutPath("/o/r.docx"); }, "/o/r.docx"},
        {"SHRTXLS", "0", [](const O& o) { return QString::number(o.ShortXLSreport()); }, [](O& o) { o.setShortXLSreport(1); }, "1"},
        {"SHRTXLSSHOW", "False", [](const O& o) { return b(o.showShortXLSReport()); }, [](O& o) { o.setshowShortXLSReport(true); }, "True"},
        {"SHOWLEGEND", "False", [](const O& o) { return b(o.ShowLegend()); }, [](O& o) { o.setShowLegend(true); }, "True"},
        {"V0", "300", [](const O& o) { return QString::number(o.V0()); }, [](O& o) { o.setV0(1200); }, "1200"},
        {"MaxCurvesCount", "0", [](const O& o) { return QString::number(o.MaxCurvesCount()); }, [](O& o) { o.setMaxCurvesCount(12); }, "12"},
        {"StopDia", "False", [](const O& o) { return b(o.ShowStopDia()); }, [](O& o) { o.setShowStopDia(true); }, "True"},
        {"Lang", "EN", [](const O& o) { return o.Lang(); }, [](O& o) { o.setLang("DE"); }, "DE"},
        {"BlockAutoConnect", "False", [](const O& o) { return b(o.BlockAutoConnect()); }, [](O& o) { o.setBlockAutoConnect(true); }, "True"},
        {"RXlsScale", "1", [n](const O& o) { return n(o.XRScale()); }, [](O& o) { o.setXRScale(0.75); }, "0.75"},
        {"DocXScale", "1", [n](const O& o) { return n(o.DocScale()); }, [](O& o) { o.setDocScale(1.5); }, "1.5"},
        {"StatsFileFmt", "0", [](const O& o) { return QString::number(o.StatsFileFmt()); }, [](O& o) { o.setStatsFileFmt(2); }, "2"},
        {"StatsDataSeparator", ";", [](const O& o) { return o.StatsDataSeparator(); }, [](O& o) { o.setStatsDataSeparator("\t"); }, "\t"},
        {"BlockStartIfNotInStartPos", "False", [](const O& o) { return b(o.BlockStartIfNotInStartPos()); }, [](O& o) { o.setBlockStartIfNotInStartPos(true); }, "True"},
        {"StartPosWindow", "0.1", [n](const O& o) { return n(o.StartPosWindow()); }, [](O& o) { o.setStartPosWindow(0.25); }, "0.25"},
        {"PathINI", nullptr, [](const O& o) { return o.PathINI(); }, [](O& o) { o.setPathINI("/ini/"); }, "/ini/"},
        {"PathSeries", nullptr, [](const O& o) { return o.PathSeries(); }, [](O& o) { o.setPathSeries("/series/"); }, "/series/"},
    };
    return cases;
}

// A first run with no file: the constructor creates the folder, loading returns Missing without a
// message and still applies test type 0.
TEST_F(OptionsStoreTest, FirstRunTakesEveryDefaultAndWritesEveryKey)
{
    auto options = make();
    EXPECT_TRUE(QDir(optionsFolder()).exists());  // created by the constructor
    EXPECT_EQ(options->OptionsStorePath(), optionsFolder() + "/");
    int appliedType = -1;
    options->OnApplyTestType = [&](int t) { appliedType = t; };
    EXPECT_EQ(options->LoadSettings(&prompts), TSoftOptionsJSN::Missing);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(appliedType, 0);

    for (const KeyCase& c : keyCases()) {
        if (c.defaultText) {
            EXPECT_EQ(c.get(*options), QString::fromUtf8(c.defaultText)) << c.key;
        }
    }
    // Empty paths are filled in after loading.
    EXPECT_EQ(options->XLSXTemplatePath(), QDir(dir.path()).filePath("reports"));
    EXPECT_EQ(options->DOCXTemplatePath(), QDir(dir.path()).filePath("reports"));
    EXPECT_EQ(options->PathINI(), ExpandEnvPath("%USERPROFILE%"));
    EXPECT_EQ(options->PathSeries(), ExpandEnvPath("%USERPROFILE%"));

    for (const QString& key : TSoftwareOptions::TestTypeKeys())
        EXPECT_FALSE(options->getOptionValue(key, false)) << key.toStdString();
    ASSERT_TRUE(options->SaveOptions(&prompts));

    const QJsonObject members = writtenMembers();
    // Exactly one member per key: the 40 keys of keyCases plus each test-type key, with nothing
    // else written.
    EXPECT_EQ(members.size(), qsizetype(keyCases().size() + TSoftwareOptions::TestTypeKeys().size()));
    for (const KeyCase& c : keyCases()) {
        ASSERT_TRUE(members.value(c.key).isString()) << c.key;
        if (c.defaultText) {
            EXPECT_EQ(members.value(c.key).toString(), QString::fromUtf8(c.defaultText)) << c.key;
        }
    }
    for (const QString& key : TSoftwareOptions::TestTypeKeys())
        EXPECT_EQ(members.value(key).toString(), "False");

    // The layout users and other tools see: four blanks per level, CR LF, no byte-order mark.
    const QByteArray text = readFile(optionsFile());
    // TESTTYPE is the first member written; four blanks per level and CR LF line ends are checked
    // at both ends of the text.
    EXPECT_TRUE(text.startsWith("{\r\n    \"Options\": [\r\n        {\r\n            \"TESTTYPE\": \"0\",\r\n"));
    EXPECT_TRUE(text.endsWith("        }\r\n    ]\r\n}\r\n"));
    EXPECT_FALSE(text.contains("\n\n"));
}

TEST_F(OptionsStoreTest, EveryKeyRoundTripsAndUnknownMembersSurvive)
{
    // Unknown members of three kinds, a string, a nested array and a null, must come back
    // unchanged after a save.
    writeFile("{\"Options\":[{\"Custom\":\"keep me\",\"Nested\":[1,{\"a\":\"b\"}],\"Nothing\":null}]}");
    {
        auto options = make();
        options->LoadSettings(&prompts);
        for (const KeyCase& c : keyCases())
            c.set(*options);
        ASSERT_TRUE(options->SaveOptions(&prompts));
    }
    const QJsonObject members = writtenMembers();
    for (const KeyCase& c : keyCases())
        EXPECT_EQ(members.value(c.key).toString(), QString::fromUtf8(c.setText)) << c.key;
    EXPECT_EQ(members.value("Custom").toString(), "keep me");
    EXPECT_EQ(members.value("Nested").toArray(), QJsonArray({1, QJsonObject{{"a", "b"}}}));
    EXPECT_TRUE(members.contains("Nothing") && members.value("Nothing").isNull());

    auto back = make();
    back->LoadSettings(&prompts);
    for (const KeyCase& c : keyCases())
        EXPECT_EQ(c.get(*back), QString::fromUtf8(c.setText)) << c.key;
    // Unknown keys stay readable through getOptionText after a reload.
    EXPECT_EQ(back->getOptionText("Custom", "x"), "keep me");
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(OptionsStoreTest, NumberAndBooleanMembersAreReadAsTheirText)
{
    // JSON numbers and booleans are accepted in place of text, including 250.0 for an integer key
    // and a boolean for the test-type key ISO178.
    writeFile("{\"Options\":[{\"BAUD\":9600,\"PROMPT\":true,\"AUTOSAVE\":false,\"V0\":250.0,"
              "\"StartPosWindow\":0.25,\"TESTTYPE\":3,\"ISO178\":true,\"COM\":\"ttyS1\"}]}");
    auto options = make();
    EXPECT_EQ(options->LoadSettings(&prompts), TSoftOptionsJSN::Loaded);
    EXPECT_EQ(options->USBbaud(), 9600);
    EXPECT_TRUE(options->ShowPropmtAtStart());
    EXPECT_FALSE(options->AutoSave());
    EXPECT_EQ(options->V0(), 250);
    EXPECT_DOUBLE_EQ(options->StartPosWindow(), 0.25);
    EXPECT_EQ(options->TestType(), 3);
    EXPECT_TRUE(options->getOptionValue("ISO178", false));
    EXPECT_EQ(options->USBport(), "ttyS1");
    // Written back as strings, as the file always holds them.
    ASSERT_TRUE(options->SaveOptions());
    // Whatever type was read, saving writes text: 9600 becomes "9600" and true becomes "True".
    EXPECT_EQ(writtenMembers().value("BAUD").toString(), "9600");
    EXPECT_EQ(writtenMembers().value("ISO178").toString(), "True");
}

TEST_F(OptionsStoreTest, TextThatDoesNotConvertTakesTheKeysDefault)
{
    // Worked cases: "fast", "", "maybe", "abc" and "-" each fall back to their key's default; " 2
    // " trims to 2, "3.0" gives 3, but "2.5" for an integer count gives the default 0; "1" and
    // "TRUE" read as true; "2,5" reads as 2.5 under the "." locale.
    writeFile("{\"Options\":[{\"V0\":\"fast\",\"BAUD\":\"\",\"PROMPT\":\"maybe\",\"StartPosWindow\":\"abc\","
              "\"RXlsScale\":\"-\",\"DISP\":\" 2 \",\"LineThickness\":\"3.0\",\"MaxCurvesCount\":\"2.5\","
              "\"SHOWLEGEND\":\"1\",\"FPS\":\"TRUE\",\"TESTTYPE\":\"tensile\",\"DocXScale\":\"2,5\"}]}");
    auto options = make();
    int applied = -1;
    options->OnApplyTestType = [&](int t) { applied = t; };
    EXPECT_EQ(options->LoadSettings(&prompts), TSoftOptionsJSN::Loaded);
    // Unconvertible text is silent: no message, and the status stays Loaded.
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(options->V0(), 300);
    EXPECT_EQ(options->USBbaud(), 1562500);
    EXPECT_FALSE(options->ShowPropmtAtStart());
    EXPECT_DOUBLE_EQ(options->StartPosWindow(), 0.1);
    EXPECT_DOUBLE_EQ(options->XRScale(), 1);
    EXPECT_EQ(options->ForceValuePrecision(), 2);
    EXPECT_EQ(options->LineThk(), 3);
    EXPECT_EQ(options->MaxCurvesCount(), 0);
    EXPECT_TRUE(options->ShowLegend());
    EXPECT_TRUE(options->showFPS());
    // A test type that does not convert is applied as 0.
    EXPECT_EQ(applied, 0);
    EXPECT_DOUBLE_EQ(options->DocScale(), 2.5);
}

TEST_F(OptionsStoreTest, MalformedFileIsKeptBesideAndTheDefaultsAreUsed)
{
    // Each case is cut off, of the wrong shape, missing the "Options" list or empty, and each must
    // be reported as Malformed.
    const QByteArray cases[] = {
        "{\"Options\":[{\"V0\":\"500\",",                 // cut off
        "[\"V0\", \"500\"]",                               // not an object
        "{\"Settings\":[{\"V0\":\"500\"}]}",                // no "Options" list
        "",                                               // empty
    };
    for (const QByteArray& bytes : cases) {
        // Removing the previous case's copy makes the ".bad" checks read only this case's bytes.
        QFile::remove(optionsFile() + ".bad");
        writeFile(bytes);
        ScriptedPrompts shown;
        auto options = make();
        EXPECT_EQ(options->LoadSettings(&shown), TSoftOptionsJSN::Malformed) << bytes.constData();
        ASSERT_EQ(shown.messages.size(), 1u) << bytes.constData();
        EXPECT_TRUE(shown.messages[0].text.contains("options.json.bad"));
        EXPECT_EQ(options->V0(), 300);
        EXPECT_EQ(readFile(optionsFile() + ".bad"), bytes);
        // Loading copies the file aside but never rewrites it; only SaveOptions replaces it, with
        // defaults such as V0 300.
        EXPECT_EQ(readFile(optionsFile()), bytes);  // nothing written before shutdown

        ASSERT_TRUE(options->SaveOptions(&shown));
        EXPECT_EQ(writtenMembers().value("V0").toString(), "300");
        EXPECT_EQ(readFile(optionsFile() + ".bad"), bytes);  // the user's file survives
    }
}

TEST_F(OptionsStoreTest, TestTypeIsAppliedAfterEveryOtherKey)
{
    // TESTTYPE comes first in the text, yet its callback must run after every other key has been
    // applied.
    writeFile("{\"Options\":[{\"TESTTYPE\":\"4\",\"V0\":\"450\",\"Lang\":\"FR\",\"SAVE_MODE\":\"1\","
              "\"AHWRETURN\":\"True\",\"ASOFTRETURN\":\"True\"}]}");
    TZPM_Machine link;
    auto options = make();
    options->setMachineLink(&link);
    std::vector<std::string> calls;
    options->OnSavingFormatChanged = [&](int f) { calls.push_back("format " + std::to_string(f)); };
    // Inside the callback the store, the link's V0, the language, both return flags and the
    // filled-in INI path must all already be set.
    options->OnApplyTestType = [&](int t) {
        // The first test window is created here: everything else must already be in place.
        calls.push_back("testtype " + std::to_string(t));
        EXPECT_EQ(options->V0(), 450);
        EXPECT_EQ(link.OptionV0(), 450);
        EXPECT_EQ(options->Lang(), "FR");
        EXPECT_TRUE(link.Autoreturn());
        EXPECT_TRUE(link.SoftwareReturn());
        EXPECT_FALSE(options->PathINI().isEmpty());
    };
    options->LoadSettings(&prompts);
    // The saving-format callback fires during loading, before the test type.
    EXPECT_EQ(calls, (std::vector<std::string>{"format 1", "testtype 4"}));

    // Saving reads the return flags from the link, where the user changes them.
    link.setAutoreturn(false);
    ASSERT_TRUE(options->SaveOptions());
    EXPECT_EQ(writtenMembers().value("AHWRETURN").toString(), "False");
    EXPECT_EQ(writtenMembers().value("ASOFTRETURN").toString(), "True");
}

TEST_F(OptionsStoreTest, DecimalCommaLocaleWritesAndReadsItsOwnNumbers)
{
    // Under a German locale, numbers are written with a decimal comma and without digit grouping,
    // so 1234.5 is written "1234,5".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        auto options = make();
        options->LoadSettings();
        options->setStartPosWindow(1234.5);
        ASSERT_TRUE(options->SaveOptions());
    }
    EXPECT_EQ(writtenMembers().value("StartPosWindow").toString(), "1234,5");  // no digit grouping
    EXPECT_EQ(writtenMembers().value("RXlsScale").toString(), "1");
    auto back = make();
    back->LoadSettings();
    EXPECT_DOUBLE_EQ(back->StartPosWindow(), 1234.5);
    // The same file read under a "." locale.
    QLocale::setDefault(QLocale::c());
    auto elsewhere = make();
    elsewhere->LoadSettings();
    EXPECT_DOUBLE_EQ(elsewhere->StartPosWindow(), 1234.5);
}

TEST_F(OptionsStoreTest, FilesWithByteOrderMarkOrAnsiTextAreRead)
{
    // A file that starts with a byte-order mark must still load as Loaded.
    writeFile("\xEF\xBB\xBF{\"Options\":[{\"V0\":\"111\"}]}");
    auto withMark = make();
    EXPECT_EQ(withMark->LoadSettings(&prompts), TSoftOptionsJSN::Loaded);
    EXPECT_EQ(withMark->V0(), 111);

    // The expected path below is what loading must produce from this non-UTF-8 byte.
    writeFile("{\"Options\":[{\"LOGO\":\"C:\\\\Logos\\\\M\xFCller.png\"}]}");  // saved as ANSI
    auto ansi = make();
    EXPECT_EQ(ansi->LoadSettings(&prompts), TSoftOptionsJSN::Loaded);
    EXPECT_EQ(ansi->UserLogoPath(), QString::fromUtf8("C:\\Logos\\Müller.png"));
    ASSERT_TRUE(ansi->SaveOptions());
    // Saving writes the name back as UTF-8.
    EXPECT_TRUE(readFile(optionsFile()).contains(QString::fromUtf8("M\u00fcller").toUtf8()));
}

TEST_F(OptionsStoreTest, SaveIsAtomicAndAFailureIsReported)
{
    auto options = make();
    options->LoadSettings();
    ASSERT_TRUE(options->SaveOptions(&prompts));
    // Nothing but the file itself is left in the folder (the temporary file was renamed).
    EXPECT_EQ(QDir(optionsFolder()).entryList(QDir::Files), QStringList({"options.json"}));

    // A file where the options folder should be: the write fails, is reported, answers false.
    const QString blocked = dir.filePath("blocked");
    {
        QFile f(blocked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TSoftwareOptions nowhere(blocked, dir.path());
    nowhere.LoadSettings();
    EXPECT_FALSE(nowhere.SaveOptions(&prompts));
    // One message only: loading without prompts and the earlier successful save showed none.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains("could not be saved"));
}

}  // namespace
