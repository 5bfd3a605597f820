#pragma once

#include <QString>

// The statistics file that the automatic save writes after each test: the statistics of the
// active curves as a workbook, a text file or a CSV file. The export layer implements it; the
// application shell only chooses the name and the format.
//
// Each writer answers an empty text on success, otherwise the message for the user naming the
// file (the previous file is then left whole). Show: open the written file with its default
// application afterwards.
class IStatsFileWriter {
public:
    virtual ~IStatsFileWriter() = default;
    virtual QString ExportStatsToXlsx(const QString& FileName, bool Show) = 0;
    virtual QString ExportStatsToTxt(const QString& FileName, bool Show) = 0;
    virtual QString ExportStatsToCsv(const QString& FileName, bool Show) = 0;
};
