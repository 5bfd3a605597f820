/*
 * Tests IniFile, which reads a settings file by the rules of Windows profile files and writes
 * changes back while keeping untouched lines as they were. Each test writes raw bytes into a fresh
 * temporary folder, opens an IniFile on them, and checks lookups, typed reads with defaults,
 * edits, the output of UpdateFile and error reporting. Sections and keys match without regard to
 * case, and the first of duplicate sections or keys is the one read. UpdateFile writes UTF-8 with
 * CR LF line ends.
 */
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own QTemporaryDir, removed with the fixture, so files never carry over
// between tests.
class IniFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("settings.ini")) const { return dir.filePath(name); }
    // Writes the bytes as they are, with no text translation, so CR LF and the encodings reach
    // IniFile unchanged.
    void writeBytes(const QByteArray& bytes, const QString& name = QStringLiteral("settings.ini")) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Returns an empty array when the file cannot be opened.
    QByteArray readBytes(const QString& name = QStringLiteral("settings.ini")) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

// A file as a Windows user edits it by hand: mixed letter case, blanks around "=", values
// holding "," and ";", comments, quotes, a key twice, a section twice, LF and CR LF mixed.
const char* const HandEdited =
    "; settings written on the lab PC\r\n"
    "[Tensile]\r\n"
    "Speed = 10,5\r\n"
    "Caption=Force [N];Position [mm];Time [s];\r\n"
    "  Note  =  a, b ; c  \n"
    "Quoted=\"  padded  \"\r\n"
    "Single='x'\r\n"
    "Half=\"x\r\n"
    "Empty=\r\n"
    "speed=99\r\n"
    "; Ignored=1\r\n"
    "no equals sign here\r\n"
    "\r\n"
    "[ tensile ]\r\n"
    "Other=2\r\n"
    "[Second]\r\n"
    "Path=C:\\data\\run=1.set\r\n";

TEST_F(IniFileTest, ReadsWithWindowsSemantics)
{
    writeBytes(HandEdited);
    // An empty LoadError means the file was read without trouble.
    const IniFile ini(path());
    ASSERT_TRUE(ini.LoadError().isEmpty());

    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    // Several cases spell the section or key in another case than the file. "<default>" marks a
    // key that must not be found.
    const Case cases[] = {
        {"Tensile", "Speed", "10,5"},                                      // "," kept whole
        {"TENSILE", "speed", "10,5"},                                      // case-insensitive, first key wins
        {"tensile", "CAPTION", "Force [N];Position [mm];Time [s];"},       // ";" is no comment inside a value
        {"Tensile", "Note", "a, b ; c"},                                   // trimmed, otherwise whole
        {"Tensile", "Quoted", "  padded  "},                               // one pair of quotes removed
        {"Tensile", "Single", "x"},
        {"Tensile", "Half", "\"x"},                                        // unmatched quote stays
        {"Tensile", "Empty", ""},
        {"Tensile", "Other", "<default>"},                                 // the second section of a name is not read
        {"Tensile", "; Ignored", "<default>"},                             // comment lines hold no keys
        {"Second", "Path", "C:\\data\\run=1.set"},                         // only the first "=" splits
        {"Missing", "Speed", "<default>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, QStringLiteral("<default>")), QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;

    // "[ tensile ]" matches "Tensile" once trimmed and compared without case, so it adds no second
    // name to the list.
    EXPECT_EQ(ini.ReadSections(), QStringList({"Tensile", "Second"}));
    // Only the keys of the first section are listed, each once; the later "speed" line is not
    // listed again.
    EXPECT_EQ(ini.ReadSection("TENSILE"),
              QStringList({"Speed", "Caption", "Note", "Quoted", "Single", "Half", "Empty"}));
    // Lines come back as key=value with the value as stored, including its second "=".
    EXPECT_EQ(ini.ReadSectionValues("second"), QStringList({"Path=C:\\data\\run=1.set"}));
    EXPECT_TRUE(ini.SectionExists("SECOND"));
    EXPECT_TRUE(ini.ValueExists("second", "PATH"));
    EXPECT_FALSE(ini.ValueExists("second", "Speed"));
}

TEST_F(IniFileTest, TypedReadsFallBackToTheDefault)
{
    // Integers accept 0x and $ hexadecimal forms and surrounding blanks. Fractions, text and
    // values beyond the int range fall back to the default.
    writeBytes("[N]\nInt=42\nNeg=-7\nHex=0x1F\nDollar=$10\nPadded= 12 \nFrac=1.5\nText=abc\nBig=99999999999\n"
               "Dot=2.25\nComma=2,25\nGrouped=1.234,5\nExp=1e3\nBad=1,2,x\n"
               "One=1\nZero=0\nTwo=2\nTrue=TRUE\nFalse=false\nYes=yes\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.ReadInteger("N", "Int", -1), 42);
    EXPECT_EQ(ini.ReadInteger("N", "Neg", -1), -7);
    EXPECT_EQ(ini.ReadInteger("N", "Hex", -1), 31);
    EXPECT_EQ(ini.ReadInteger("N", "Dollar", -1), 16);
    EXPECT_EQ(ini.ReadInteger("N", "Padded", -1), 12);
    EXPECT_EQ(ini.ReadInteger("N", "Frac", -1), -1);
    EXPECT_EQ(ini.ReadInteger("N", "Text", -1), -1);
    EXPECT_EQ(ini.ReadInteger("N", "Big", -1), -1);
    EXPECT_EQ(ini.ReadInteger("N", "Missing", -1), -1);

    // Floats accept either separator, and "1.234,5" reads as 1234.5 with "." taken as grouping. A
    // value with two commas and a letter is not a number.
    EXPECT_DOUBLE_EQ(ini.ReadFloat("N", "Dot", -1), 2.25);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("N", "Comma", -1), 2.25);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("N", "Grouped", -1), 1234.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("N", "Exp", -1), 1000);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("N", "Text", -1), -1);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("N", "Bad", -1), -1);

    // Any integer other than 0 counts as true, and the words true and false are matched without
    // case.
    EXPECT_TRUE(ini.ReadBool("N", "One", false));
    EXPECT_FALSE(ini.ReadBool("N", "Zero", true));
    EXPECT_TRUE(ini.ReadBool("N", "Two", false));
    EXPECT_TRUE(ini.ReadBool("N", "True", false));
    EXPECT_FALSE(ini.ReadBool("N", "False", true));
    EXPECT_TRUE(ini.ReadBool("N", "Yes", true));   // no Boolean: the default
    EXPECT_FALSE(ini.ReadBool("N", "Yes", false));
}

TEST_F(IniFileTest, WritesBackWhatItReadsAndKeepsTheRest)
{
    writeBytes(HandEdited);
    {
        IniFile ini(path());
        // The key matches without case, yet the rewritten line keeps the file's spelling "Speed"
        // and loses the blanks around "=".
        ini.WriteString("TENSILE", "SPEED", "12,5;7");         // replaces the first, keeps its spelling
        ini.WriteString("Tensile", "Padded", "  two blanks ");  // needs quotes to survive
        ini.WriteString("Tensile", "Quotes", "\"quoted\"");     // likewise
        // Line breaks cannot live inside one line; they read back as single spaces.
        ini.WriteString("Tensile", "Lines", "one\r\ntwo\nthree");
        ini.WriteInteger("New Section", "Count", -3);
        ini.WriteFloat("New Section", "Ratio", 0.1);
        ini.WriteBool("New Section", "On", true);
        ini.WriteString("", "NoSection", "x");                  // ignored
        ini.WriteString("Second", "", "x");                     // ignored
        // Modified is set by the writes and cleared by a successful UpdateFile.
        EXPECT_TRUE(ini.Modified());
        ASSERT_TRUE(ini.UpdateFile()) << ini.LastError().toStdString();
        EXPECT_FALSE(ini.Modified());
    }
    const QByteArray bytes = readBytes();
    // The comment line and the section line before the edited key are kept unchanged.
    EXPECT_TRUE(bytes.startsWith("; settings written on the lab PC\r\n[Tensile]\r\nSpeed=12,5;7\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n  Note  =  a, b ; c  \r\n"));   // untouched lines stay as they were
    EXPECT_TRUE(bytes.contains("no equals sign here\r\n"));
    EXPECT_TRUE(bytes.contains("; Ignored=1\r\n"));
    EXPECT_TRUE(bytes.contains("speed=99\r\n"));                    // the second key is kept, unread
    // The Note line, which ended in LF alone, is rewritten with CR LF as well.
    EXPECT_FALSE(bytes.contains("\n\n"));                           // every line ends in CR LF

    const IniFile back(path());
    EXPECT_EQ(back.ReadString("Tensile", "Speed", ""), "12,5;7");
    EXPECT_EQ(back.ReadString("Tensile", "Padded", ""), "  two blanks ");
    EXPECT_EQ(back.ReadString("Tensile", "Quotes", ""), "\"quoted\"");
    EXPECT_EQ(back.ReadString("Tensile", "Lines", ""), "one two three");
    EXPECT_EQ(back.ReadString("Tensile", "Note", ""), "a, b ; c");
    EXPECT_EQ(back.ReadInteger("new section", "count", 0), -3);
    EXPECT_DOUBLE_EQ(back.ReadFloat("new section", "ratio", 0), 0.1);
    EXPECT_TRUE(back.ReadBool("new section", "on", false));
    // The new section is appended after the existing ones, with its name as first written.
    EXPECT_EQ(back.ReadSections(), QStringList({"Tensile", "Second", "New Section"}));
    // New keys of an existing section go after its last key, before the blank line.
    const qsizetype quotes = bytes.indexOf("Quotes=");
    EXPECT_LT(quotes, bytes.indexOf("\r\n\r\n[ tensile ]"));
    EXPECT_GT(quotes, bytes.indexOf("speed=99"));
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey)
{
    // Two sections differ only in case: [A] and [a].
    writeBytes("[A]\nx=1\ny=2\n[B]\nz=3\n[a]\nw=4\n");
    IniFile ini(path());
    // The key is found even though the section and key are written in another case.
    ini.DeleteKey("a", "X");
    EXPECT_FALSE(ini.ValueExists("A", "x"));
    EXPECT_EQ(ini.ReadString("A", "y", ""), "2");
    ini.EraseSection("A");  // both sections of that name go
    EXPECT_FALSE(ini.SectionExists("a"));
    EXPECT_EQ(ini.ReadString("A", "w", "gone"), "gone");
    EXPECT_EQ(ini.ReadSections(), QStringList({"B"}));
    ASSERT_TRUE(ini.UpdateFile());
    // Nothing of either A section is left in the file, and the kept lines now end in CR LF.
    EXPECT_EQ(readBytes(), QByteArray("[B]\r\nz=3\r\n"));
}

TEST_F(IniFileTest, MissingFileStartsEmptyAndIsCreatedOnUpdate)
{
    // A file that does not exist yet is no load error, and the object starts with no sections.
    IniFile ini(path("new.ini"));
    EXPECT_TRUE(ini.LoadError().isEmpty());
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_EQ(ini.ReadInteger("S", "K", 5), 5);
    EXPECT_FALSE(QFile::exists(path("new.ini")));  // reading creates nothing
    ini.WriteString("S", "K", "v");
    ASSERT_TRUE(ini.UpdateFile());
    // UpdateFile creates the file holding just the one new section.
    EXPECT_EQ(readBytes("new.ini"), QByteArray("[S]\r\nK=v\r\n"));
}

TEST_F(IniFileTest, DecodesAnsiUtf8AndUtf16Files)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The same text is stored four ways, and each must read back equal and then be rewritten as
    // UTF-8.
    const QString expected = QString::fromUtf8("Müller – 5 °C");
    QByteArray utf16("\xFF\xFE", 2);
    const QString utf16Text = QStringLiteral("[S]\r\nName=") + expected + QStringLiteral("\r\n");
    // The UTF-16 text follows the FF FE mark, copied as the QString's 16-bit units in the
    // machine's byte order.
    utf16.append(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
    const Case cases[] = {
        {"windows-1252", QByteArray("[S]\r\nName=M\xFCller \x96 5 \xB0" "C\r\n")},
        {"utf-8", QByteArray("[S]\r\nName=") + expected.toUtf8() + "\r\n"},
        {"utf-8 with mark", QByteArray("\xEF\xBB\xBF[S]\r\nName=") + expected.toUtf8() + "\r\n"},
        {"utf-16", utf16},
    };
    for (const Case& c : cases) {
        writeBytes(c.bytes);
        IniFile ini(path());
        EXPECT_EQ(ini.ReadString("s", "name", ""), expected) << c.name;
        ini.WriteString("S", "Other", "1");
        ASSERT_TRUE(ini.UpdateFile());
        // Written back as UTF-8 without byte-order mark.
        EXPECT_TRUE(readBytes().startsWith("[S]\r\nName=" + expected.toUtf8())) << c.name;
    }
}

TEST_F(IniFileTest, FailedWriteIsReportedAndAnUnreadableFileIsNotReplaced)
{
    writeBytes("x");
    // The path runs through settings.ini, which is a file, so the folder cannot exist and
    // UpdateFile fails with a message in LastError.
    IniFile blocked(dir.filePath("settings.ini/inside.ini"));  // a file stands where a folder must
    blocked.WriteString("S", "K", "v");
    EXPECT_FALSE(blocked.UpdateFile());
    EXPECT_FALSE(blocked.LastError().isEmpty());

    QFile big(path("big.ini"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte over MaxFileSize is enough for the load to be refused.
    ASSERT_TRUE(big.resize(IniFile::MaxFileSize + 1));
    big.close();
    IniFile tooLarge(path("big.ini"));
    EXPECT_FALSE(tooLarge.LoadError().isEmpty());
    tooLarge.WriteString("S", "K", "v");
    // A file that could not be loaded is not overwritten, so its size stays one byte over the
    // limit.
    EXPECT_FALSE(tooLarge.UpdateFile());
    EXPECT_EQ(QFileInfo(path("big.ini")).size(), IniFile::MaxFileSize + 1);
}

}  // namespace
