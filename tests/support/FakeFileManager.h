#pragma once

#include "app/IFileManager.h"

#include <QFile>
#include <QStringList>

// A file manager of the tests' own: a set unsaved count, a log of deletes and saves, and
// saving that writes a small file for the extensions "set", "bin" and "setx" (exactly), like
// the real writers choose them.
class FakeFileManager : public IFileManager {
public:
    int unsaved = 0;
    int curves = 0;
    QString newestName = QStringLiteral("Sample1");
    QString ext = QStringLiteral("set");
    bool failWrites = false;
    int deleteAllCalls = 0;
    QStringList saved;  // every path SaveTo was called with

    int CountUnsaved() override { return unsaved; }
    void DeleteAllSeries() override
    {
        ++deleteAllCalls;
        curves = 0;
        unsaved = 0;
    }
    QString GenerateFileName() override
    {
        return curves > 0 ? newestName + QLatin1Char('.') + ext : QStringLiteral("N/A");
    }
    bool SaveTo(const QString& path) override
    {
        saved.append(path);
        if (failWrites
            || !(path.endsWith(QLatin1String(".set")) || path.endsWith(QLatin1String(".bin"))
                 || path.endsWith(QLatin1String(".setx"))))
            return false;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        return file.write("curves") == 6;
    }
    QString FileSaveDiaTitle() const override { return QStringLiteral("Save test data"); }
    // The real manager's "<text>|<pattern>" form.
    QString FileExtFilter() const override { return QStringLiteral("Test files|*.set"); }
    QString FileExt() const override { return ext; }
};
