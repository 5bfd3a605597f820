#pragma once

#include "app/IFileManager.h"
#include "app/TFileManager.h"

// What the test manager and the save request see of the file manager. The file manager keeps
// its own counting (CountUnsaved answers whether all are saved); this answers the count.
class FileManagerShell : public IFileManager {
public:
    explicit FileManagerShell(TFileManager& files) : FFiles(files) {}
    int CountUnsaved() override
    {
        FFiles.CountUnsaved();
        return FFiles.NewCount();
    }
    QStringList NotAutoSaved() override
    {
        return FFiles.NotAutoSaved ? FFiles.NotAutoSaved() : QStringList();
    }
    void DeleteAllSeries() override { FFiles.DeleteAllSeries(); }
    QString GenerateFileName() override { return FFiles.GenerateFileName(); }
    bool SaveTo(const QString& path) override { return FFiles.SaveTo(path); }
    QString FileSaveDiaTitle() const override { return FFiles.FileSaveDiaTitle(); }
    QString FileExtFilter() const override { return FFiles.FileExtFilter(); }
    QString FileExt() const override { return FFiles.FileExt(); }

private:
    TFileManager& FFiles;
};
