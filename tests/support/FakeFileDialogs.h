#pragma once

#include "app/FileDialogs.h"

#include <QStringList>

// File choosers answered by the test: each call records what was asked and answers `answer`
// (empty: cancelled).
class FakeFileDialogs : public FileDialogs {
public:
    struct Asked {
        QString title;
        QString path;  // the folder (open) or the proposed path (save)
        QString filter;
        QString suffix;
    };

    QString answer;
    std::vector<Asked> asked;

    QString getOpenFileName(const QString& title, const QString& folder,
                            const QString& filter) override
    {
        asked.push_back({title, folder, filter, QString()});
        return answer;
    }
    QString getSaveFileName(const QString& title, const QString& proposedPath,
                            const QString& filter, const QString& defaultSuffix) override
    {
        asked.push_back({title, proposedPath, filter, defaultSuffix});
        return answer;
    }
};
