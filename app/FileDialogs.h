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

// A filter in the file manager's "<text>|<pattern>" form ("set files|*.set") as Qt writes it
// ("set files (*.set)"); Qt reads the first form as two patterns and lists no file. A filter
// without "|" is taken as Qt's already.
QString QtNameFilter(const QString& filter);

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
