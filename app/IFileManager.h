#pragma once

#include <QString>
#include <QStringList>

// What the shell needs of the file manager: the unsaved-curve count before curves would be
// lost, the removal of every curve when the test type changes, and saving under a chosen
// name for the save-request dialog. The file manager implements it.
class IFileManager {
public:
    virtual ~IFileManager() = default;

    // The number of curves not marked saved, counted now.
    virtual int CountUnsaved() = 0;
    // The names of the curves whose automatic save failed and that no later save has written.
    virtual QStringList NotAutoSaved() { return {}; }
    // Deletes every curve and resets the file status.
    virtual void DeleteAllSeries() = 0;

    // The newest curve's name + "." + the file extension; "N/A" without curves.
    virtual QString GenerateFileName() = 0;
    // Saves every curve to path, the writer chosen by the path's extension. False when
    // nothing was written (unknown extension, failed write).
    virtual bool SaveTo(const QString& path) = 0;
    // The save dialog's title, its Qt name filter ("Test files (*.set)") and the extension
    // without the dot.
    virtual QString FileSaveDiaTitle() const = 0;
    virtual QString FileExtFilter() const = 0;
    virtual QString FileExt() const = 0;
};
