// The port chooser: baud choices from port.cfg, baud parsing, and what Connect, Disconnect
// and a refused baud text leave behind.
#include "support/ScriptedPrompts.h"
#include "machine/PortSelectorChooser.h"
#include "machine/TFrmPortSelector.h"
#include "ui_TFrmPortSelector.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Collects the combo box entries in display order, so a whole list can be compared with one
// EXPECT_EQ.
QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // WriteOnly truncates an existing file, so each call replaces the previous port.cfg contents
    // rather than appending.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The two built-in choices used when port.cfg is missing or has no non-blank line; the leading
// entry is the one preselected.
const QStringList Defaults{"[1562500] USB VCP", "[38400]  RS232 connection"};

} // namespace

TEST(PortSelector, BaudIsReadFromTheBracketsOfAChoice)
{
    struct Case {
        const char* text;
        bool accepted;
        qint32 baud;
    };
    // Accepted cases cover the 32-bit maximum 2147483647. Refused cases include 2147483648, one
    // past it, as well as zero, negative, fractional and empty values.
    const Case cases[] = {
        {"[115200] bench adapter", true, 115200},
        {"[38400]  RS232 connection", true, 38400},
        {"[1562500] USB VCP", true, 1562500},
        {"[ 9600 ]", true, 9600},
        {"[2147483647] top", true, 2147483647},
        {"19200", true, 19200},               // typed without brackets: the number itself
        {"[115200", true, 115200},            // unclosed bracket: the rest of the text
        {"[9600.5] fractional", false, 0},
        {"[9600,5] fractional", false, 0},
        {"[99999999999]", false, 0},          // beyond a 32-bit integer
        {"[2147483648]", false, 0},
        {"[-5]", false, 0},
        {"[0] none", false, 0},
        {"[] empty", false, 0},
        {"USB VCP", false, 0},                // no number: it could open no port
        {"", false, 0},
        {"[1-2]", false, 0},
    };
    for (const Case& c : cases) {
        // Seeded with -1 so a refused parse can be shown to leave the output argument unchanged.
        qint32 baud = -1;
        QString error;
        EXPECT_EQ(TFrmPortSelector::ParseBaud(QString::fromUtf8(c.text), baud, &error), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(baud, c.baud) << c.text;
        } else {
            EXPECT_EQ(baud, -1) << c.text;  // untouched
            EXPECT_FALSE(error.isEmpty()) << c.text;
        }
    }
}

TEST(PortSelector, BaudChoicesComeFromPortCfgOrTheBuiltInLines)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cfg = dir.filePath("port.cfg");

    // No file exists at cfg yet, so this checks the missing-file case.
    EXPECT_EQ(TFrmPortSelector::ReadPortConfig(cfg), Defaults);  // missing

    writeFile(cfg, "[115200] bench adapter\n");
    EXPECT_EQ(TFrmPortSelector::ReadPortConfig(cfg), QStringList{"[115200] bench adapter"});

    // Lines as they stand (blanks kept), CR LF line ends, blank lines skipped.
    writeFile(cfg, "[57600]   slow  link \r\n\r\n[230400] fast\r\n");
    // Trailing blanks inside a line survive; only the CR before each LF and the empty line are
    // dropped.
    EXPECT_EQ(TFrmPortSelector::ReadPortConfig(cfg), (QStringList{"[57600]   slow  link ", "[230400] fast"}));

    writeFile(cfg, "\n  \n");  // blank file: nothing to choose from, so the built-in lines
    EXPECT_EQ(TFrmPortSelector::ReadPortConfig(cfg), Defaults);

    // Unreadable (a folder by that name, or far too large): the single fallback choice.
    const QString folderCfg = dir.filePath("sub/port.cfg");
    // mkpath creates a directory at the path where a file is expected, so opening it for reading
    // fails.
    ASSERT_TRUE(QDir().mkpath(folderCfg));
    // An unreadable file gives one choice, unlike the two-line Defaults returned for a missing or
    // blank file.
    EXPECT_EQ(TFrmPortSelector::ReadPortConfig(folderCfg), QStringList{"[1562500] USB VCP"});
    // 200 KiB of digits stands for the too-large case named above.
    writeFile(cfg, QByteArray(200 * 1024, '1'));
    EXPECT_EQ(TFrmPortSelector::ReadPortConfig(cfg), QStringList{"[1562500] USB VCP"});
}

TEST(PortSelector, WindowListsPortsAndChoicesAndConnects)
{
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    // dir has no port.cfg at construction, so the box starts with Defaults and index 0.
    TFrmPortSelector selector(nullptr, &prompts, dir.path());
    EXPECT_EQ(selector.windowTitle(), "COM PORT:");
    EXPECT_EQ(items(selector.ui()->eBaud), Defaults);
    EXPECT_EQ(selector.ui()->eBaud->currentIndex(), 0);
    EXPECT_FALSE(selector.Reconnect());

    QStringList ports{"ttyUSB0", "ttyS0"};
    // The lister captures ports by reference, so reassigning ports and clicking Refresh shows the
    // new list.
    selector.setPortLister([&] { return ports; });
    EXPECT_EQ(items(selector.ui()->COMPORTS), ports);
    EXPECT_EQ(selector.ui()->COMPORTS->currentText(), "ttyUSB0");
    ports = {"ttyACM0"};
    selector.ui()->btnRefresh->click();
    EXPECT_EQ(items(selector.ui()->COMPORTS), ports);

    writeFile(dir.filePath("port.cfg"), "[115200] bench adapter\n");
    // Choices are only reread when asked; writing the file alone does not change the box.
    selector.LoadBaudChoices();
    EXPECT_EQ(items(selector.ui()->eBaud), QStringList{"[115200] bench adapter"});

    // Shown first so that isVisible afterwards proves Connect hid the window.
    selector.show();
    selector.ui()->btnConnect->click();
    EXPECT_TRUE(selector.Reconnect());
    EXPECT_EQ(selector.result(), QDialog::Accepted);
    // The port comes from the refreshed list, and the baud of 115200 is parsed from the brackets
    // of the reloaded choice.
    EXPECT_EQ(selector.DevName(), "ttyACM0");
    EXPECT_EQ(selector.Baud(), 115200);
    EXPECT_FALSE(selector.isVisible());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(PortSelector, ARefusedBaudIsReportedAndTheWindowStaysOpen)
{
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    TFrmPortSelector selector(nullptr, &prompts, dir.path());
    selector.setPortLister([] { return QStringList{"ttyUSB0"}; });
    selector.show();
    const QStringList refused{"[9600.5] fractional", "[99999999999]", "[-5]", "no rate"};
    // Each refused text is tried through the editable combo box, as a user would type it.
    for (const QString& text : refused) {
        selector.ui()->eBaud->setEditText(text);
        selector.ui()->btnConnect->click();
        EXPECT_TRUE(selector.isVisible()) << qPrintable(text);
        EXPECT_FALSE(selector.Reconnect()) << qPrintable(text);
        EXPECT_EQ(selector.Baud(), 0);
    }
    // One message per refused click; the first names the rejected text.
    ASSERT_EQ(prompts.messages.size(), std::size_t(refused.size()));
    EXPECT_TRUE(prompts.messages[0].text.contains("9600.5"));

    // Corrected, it connects.
    selector.ui()->eBaud->setEditText("[19200] fixed");
    selector.ui()->btnConnect->click();
    EXPECT_TRUE(selector.Reconnect());
    EXPECT_EQ(selector.Baud(), 19200);
}

TEST(PortSelector, DisconnectOrClosingLeavesReconnectFalse)
{
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    {
        TFrmPortSelector selector(nullptr, &prompts, dir.path());
        selector.show();
        selector.ui()->btnDisconnect->click();
        // Disconnect ends with AbortResult, which is distinct from the plain Rejected of the next
        // block.
        EXPECT_EQ(selector.result(), TFrmPortSelector::AbortResult);
        EXPECT_FALSE(selector.Reconnect());
        EXPECT_FALSE(selector.isVisible());
    }
    {
        TFrmPortSelector selector(nullptr, &prompts, dir.path());
        selector.show();
        selector.reject();  // Escape or the window's close box
        EXPECT_EQ(selector.result(), QDialog::Rejected);
        EXPECT_FALSE(selector.Reconnect());
    }

    // The modal chooser the link uses: giving up leaves the caller's settings alone.
    PortSelectorChooser chooser(nullptr, &prompts, dir.path());
    QString dev = "/dev/ttyUSB0";
    qint32 baud = 1562500;
    // The zero-delay timer runs on a later event-loop turn, while choose waits on the window, and
    // then disconnects whichever selector is visible.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<TFrmPortSelector*>(w); s && s->isVisible())
                s->Disconnect();
    });
    // Giving up returns false, and dev and baud keep the caller's values.
    EXPECT_FALSE(chooser.choose(dev, baud));
    EXPECT_EQ(dev, "/dev/ttyUSB0");
    EXPECT_EQ(baud, 1562500);
}
