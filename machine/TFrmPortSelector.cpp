/*
 * Runs the modal port choice: serial port names come from a replaceable lister, baud choices from
 * port.cfg or the built-in pair. The constructor wires the three buttons and fills both lists, so
 * the dialog is ready for exec. Connect parses the chosen baud text and, only when it is valid,
 * stores port, baud and Reconnect before closing. Callers read DevName, Baud and Reconnect after
 * exec; they stay empty, 0 and false unless Connect succeeded.
 */
#include "machine/TFrmPortSelector.h"

#include "machine/SerialTransport.h"
#include "model/TextUtils.h"
#include "platform/widgets/WidgetPrompts.h"
#include "ui_TFrmPortSelector.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace {

// A list of baud rates is a few lines; anything this large is not one.
constexpr qint64 MaxConfigSize = 64 * 1024;

}  // namespace

QStringList TFrmPortSelector::DefaultBaudChoices()
{
    return {QStringLiteral("[1562500] USB VCP"), QStringLiteral("[38400]  RS232 connection")};
}

TFrmPortSelector::TFrmPortSelector(QWidget* parent, Prompts* prompts, const QString& configFolder)
    : QDialog(parent, Qt::Tool),
      FUi(std::make_unique<Ui::TFrmPortSelector>()),
      FPrompts(prompts),
      FConfigFolder(configFolder.isEmpty() ? QCoreApplication::applicationDirPath() : configFolder),
      FPortLister(&SerialTransport::availablePortNames)
{
    FUi->setupUi(this);
    setModal(true);
    // Without caller prompts the dialog creates and owns its own, so FPrompts is never null after
    // construction.
    if (!FPrompts) {
        FOwnPrompts = std::make_unique<WidgetPrompts>(this);
        FPrompts = FOwnPrompts.get();
    }
    connect(FUi->btnConnect, &QPushButton::clicked, this, &TFrmPortSelector::Connect);
    connect(FUi->btnDisconnect, &QPushButton::clicked, this, &TFrmPortSelector::Disconnect);
    connect(FUi->btnRefresh, &QPushButton::clicked, this, &TFrmPortSelector::RefreshPorts);
    RefreshPorts();
    LoadBaudChoices();
}

TFrmPortSelector::~TFrmPortSelector() = default;

void TFrmPortSelector::setPortLister(std::function<QStringList()> lister)
{
    // An empty function falls back to the system's port list, so FPortLister is always callable;
    // the list is refilled at once from the new source.
    FPortLister = lister ? std::move(lister) : std::function<QStringList()>(&SerialTransport::availablePortNames);
    RefreshPorts();
}

void TFrmPortSelector::RefreshPorts()
{
    // Cleared first so a refresh replaces the names instead of adding duplicates.
    FUi->COMPORTS->clear();
    FUi->COMPORTS->addItems(FPortLister());
    if (FUi->COMPORTS->count() > 0)
        FUi->COMPORTS->setCurrentIndex(0);
}

QStringList TFrmPortSelector::ReadPortConfig(const QString& path)
{
    // A missing file gives both built-in choices; a file that exists but is a folder, too large or
    // unreadable gives only the first.
    const QStringList fallback{DefaultBaudChoices().first()};
    const QFileInfo info(path);
    if (!info.exists())
        return DefaultBaudChoices();
    if (!info.isFile() || info.size() > MaxConfigSize)
        return fallback;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    // At most one byte past the limit is read, so a file that grew after the size check is still
    // refused.
    const QByteArray bytes = file.read(MaxConfigSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxConfigSize)
        return fallback;

    // Written by hand, in UTF-8 or in an 8-bit code page; only the digits matter to us.
    QString text = QString::fromUtf8(bytes);
    // Latin-1 maps every byte to a character, so the bracketed digits survive in either encoding.
    if (text.contains(QChar::ReplacementCharacter))
        text = QString::fromLatin1(bytes);
    QStringList choices;
    // Split on LF with a trailing CR removed, so "[9600] slow\r\n\r\n" gives the single choice
    // "[9600] slow".
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            choices << line;
    }
    return choices.isEmpty() ? DefaultBaudChoices() : choices;
}

void TFrmPortSelector::LoadBaudChoices()
{
    FUi->eBaud->clear();
    FUi->eBaud->addItems(ReadPortConfig(QDir(FConfigFolder).filePath(QStringLiteral("port.cfg"))));
    // ReadPortConfig never returns an empty list, so index 0 always names a choice.
    FUi->eBaud->setCurrentIndex(0);
}

bool TFrmPortSelector::ParseBaud(const QString& choice, qint32& baud, QString* error)
{
    QString rate = choice;
    const qsizetype open = choice.indexOf(QLatin1Char('['));
    if (open >= 0) {
        const qsizetype close = choice.indexOf(QLatin1Char(']'), open + 1);
        // "[115200] USB" gives "115200"; without a "]" everything after "[" is taken; without a
        // "[" the whole text.
        rate = close < 0 ? choice.mid(open + 1) : choice.mid(open + 1, close - open - 1);
    }
    // A decimal separator left by the cleaning makes toLongLong fail, which is how a fractional
    // rate is refused.
    const QString clean = CleanNumberText(rate);
    bool ok = false;
    const qlonglong value = clean.toLongLong(&ok);
    if (!ok || value <= 0 || value > std::numeric_limits<qint32>::max()) {
        if (error)
            *error = QCoreApplication::translate("TFrmPortSelector", "'%1' is not a valid baud rate.")
                         .arg(rate.trimmed());
        return false;
    }
    baud = qint32(value);
    return true;
}

void TFrmPortSelector::Connect()
{
    qint32 baud = 0;
    QString error;
    if (!ParseBaud(FUi->eBaud->currentText(), baud, &error)) {
        // Nothing taken: the user corrects the choice or leaves.
        FPrompts->inform(QCoreApplication::translate("TFrmPortSelector", "Error"), error,
                         PromptIcon::Error);
        return;
    }
    FDevName = FUi->COMPORTS->currentText();
    FBaud = baud;
    // Set before done() ends exec, so the caller sees Reconnect true together with port and baud.
    FReconnect = true;
    done(Accepted);
}

void TFrmPortSelector::Disconnect()
{
    // Reconnect stays false, so PortSelectorChooser answers false and leaves the link's settings
    // alone.
    done(AbortResult);
}
