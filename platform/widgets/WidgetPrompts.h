#pragma once

#include "platform/Prompts.h"

#include <QMessageBox>
#include <QPointer>

// The real prompts: Qt message boxes and input dialogs, parented to the given widget.
class QWidget;
class WidgetPrompts : public Prompts {
public:
    explicit WidgetPrompts(QWidget* parent = nullptr) : FParent(parent) {}
    void setParent(QWidget* parent) { FParent = parent; }

    PromptButton ask(const QString& title, const QString& text, PromptButtons buttons,
                     PromptIcon icon = PromptIcon::Question) override;
    void inform(const QString& title, const QString& text,
                PromptIcon icon = PromptIcon::Information) override;
    // A box that blocks nothing; a second message replaces the text of one still shown.
    void notify(const QString& title, const QString& text, PromptIcon icon = PromptIcon::Information) override;
    void closeNotice() override;
    bool inputText(const QString& title, const QString& label, QString& value) override;

    // The box of the last notify, until it is closed; none otherwise.
    QMessageBox* Notice() const { return FNotice; }

private:
    QWidget* FParent;
    QPointer<QMessageBox> FNotice;
};
