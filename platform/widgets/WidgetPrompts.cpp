/*
 * Implements the Prompts calls with Qt message boxes and input dialogs parented to FParent. ask,
 * inform and inputText run modal dialogs and hold an OpenScope while they are open, while notify
 * reuses a single non-modal box kept in FNotice until it is closed. kButtons maps PromptButton
 * values to Qt's standard buttons in both directions.
 */
#include "platform/widgets/WidgetPrompts.h"

#include <QInputDialog>
#include <QMessageBox>

namespace {

QMessageBox::Icon toIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Error: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    }
    // Reached only for a value outside the four enumerators.
    return QMessageBox::NoIcon;
}

struct ButtonPair {
    PromptButton ours;
    QMessageBox::StandardButton qt;
};

constexpr ButtonPair kButtons[] = {
    {PromptButton::Ok, QMessageBox::Ok},       {PromptButton::Cancel, QMessageBox::Cancel},
    {PromptButton::Yes, QMessageBox::Yes},     {PromptButton::No, QMessageBox::No},
    {PromptButton::Abort, QMessageBox::Abort}, {PromptButton::Retry, QMessageBox::Retry},
};

}  // namespace

PromptButton WidgetPrompts::ask(const QString& title, const QString& text, PromptButtons buttons,
                                PromptIcon icon)
{
    QMessageBox box(toIcon(icon), title, text, QMessageBox::NoButton, FParent);
    // Each PromptButton is tested as one bit of buttons.
    for (const auto& b : kButtons)
        if (buttons & int(b.ours))
            box.addButton(b.qt);
    const OpenScope open(*this);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& b : kButtons)
        if (b.qt == pressed)
            return b.ours;
    // A result matching no table entry counts as Cancel when Cancel was offered, else as No; with
    // Yes|No offered it gives No.
    return (buttons & int(PromptButton::Cancel)) ? PromptButton::Cancel : PromptButton::No;
}

void WidgetPrompts::inform(const QString& title, const QString& text, PromptIcon icon)
{
    QMessageBox box(toIcon(icon), title, text, QMessageBox::Ok, FParent);
    const OpenScope open(*this);
    box.exec();
}

void WidgetPrompts::notify(const QString& title, const QString& text, PromptIcon icon)
{
    // FNotice is a QPointer, so it becomes null once the box is closed and deleted, and the next
    // notify then builds a new box.
    if (!FNotice) {
        FNotice = new QMessageBox(FParent);
        FNotice->setAttribute(Qt::WA_DeleteOnClose);
        FNotice->setStandardButtons(QMessageBox::Ok);
    }
    // A message box is modal unless told otherwise.
    FNotice->setWindowModality(Qt::NonModal);
    FNotice->setIcon(toIcon(icon));
    FNotice->setWindowTitle(title);
    FNotice->setText(text);
    FNotice->show();
    FNotice->raise();
}

void WidgetPrompts::closeNotice()
{
    if (FNotice)
        FNotice->close();  // freed on close
}

bool WidgetPrompts::inputText(const QString& title, const QString& label, QString& value)
{
    bool ok = false;
    const OpenScope open(*this);
    const QString answer = QInputDialog::getText(FParent, title, label, QLineEdit::Normal, value, &ok);
    // value is both the text shown at first and the answer, and it changes only when OK is
    // pressed.
    if (ok)
        value = answer;
    return ok;
}
