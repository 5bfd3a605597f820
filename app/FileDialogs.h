#pragma once

#include <QString>

class QWidget;

// File choosers behind an interface, so that the commands that ask for a file are tested
// without a display. Filters are Qt name filters ("ini files (*.ini)"). An empty answer
// means the user cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // folder: where the dialog opens.
    virtual QString getOpenFileName(const QString& title, const QString& folder,
                                    const QString& filter) = 0;
    // proposedPath: folder and proposed file name; defaultSuffix (no dot) is appended to a
    // name typed without one.
    virtual QString getSaveFileName(const QString& title, const QString& proposedPath,
                                    const QString& filter, const QString& defaultSuffix) = 0;
};

// The real choosers: Qt file dialogs parented to the given widget.
class WidgetFileDialogs : public FileDialogs {
public:
    explicit WidgetFileDialogs(QWidget* parent = nullptr) : FParent(parent) {}
    void setParent(QWidget* parent) { FParent = parent; }

    QString getOpenFileName(const QString& title, const QString& folder,
                            const QString& filter) override;
    QString getSaveFileName(const QString& title, const QString& proposedPath,
                            const QString& filter, const QString& defaultSuffix) override;

private:
    QWidget* FParent;
};
