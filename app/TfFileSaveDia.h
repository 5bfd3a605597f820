#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class FileDialogs;
class IFileManager;
class Prompts;
namespace Ui {
class TfFileSaveDia;
}

// The save request when a file holds the maximum number of curves: a proposed file name in
// the folder of "PathSeries", "..." to choose another, "Save" and "Cancel". A bare name is
// saved into the "PathSeries" folder; an existing file is replaced only after "Replace file?";
// a save that wrote nothing is reported and the dialog stays open.
class TfFileSaveDia : public QDialog {
    Q_OBJECT
public:
    // files, prompts: not owned. dialogs: the chooser behind "..." (none: the button does
    // nothing). pathSeries: the option "PathSeries".
    TfFileSaveDia(IFileManager& files, Prompts& prompts, FileDialogs* dialogs,
                  const QString& pathSeries, QWidget* parent = nullptr);
    ~TfFileSaveDia() override;

    // Shows the dialog modally when there is something to save: curveCount above 0 and a
    // proposed name other than "N/A". Answers whether a file was saved.
    static bool ShowOverflowDia(IFileManager& files, int curveCount, Prompts& prompts,
                                FileDialogs* dialogs, const QString& pathSeries,
                                QWidget* parent = nullptr);

    QString FileName() const;
    void setFileName(const QString& name);
    // The file a name stands for: a relative name lies in the "PathSeries" folder.
    QString resolvedPath(const QString& name) const;

    void BrowseClick();
    // Answers whether the file was written (the dialog then closes with OK).
    bool SaveClick();

private:
    std::unique_ptr<Ui::TfFileSaveDia> FUi;
    IFileManager& FFiles;
    Prompts& FPrompts;
    FileDialogs* FDialogs;
    QString FPathSeries;
};
