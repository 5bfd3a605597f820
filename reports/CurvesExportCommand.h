#pragma once

#include <QString>

#include <functional>

class Prompts;
class TSeriesManagerExt;
class TSoftwareOptions;

// The main window's "Export to Excel": asks for the file (proposing "export_ " and the session
// identifier), writes every curve into it (CurvesXlsxExport) and opens it afterwards when the
// option "SHOWXLSOUTPUT" is set. An existing file is replaced only after "Replace file?" was
// answered with OK; a failed write is reported and leaves the old file whole.
class CurvesExportCommand {
public:
    // None owned; all must outlive the command.
    CurvesExportCommand(const TSeriesManagerExt& series, const TSoftwareOptions& options,
                        Prompts& prompts);

    void ExportCurvesDia();

    // The file chooser: the filter and the proposed path (folder and name); answers the chosen
    // path or empty when cancelled.
    std::function<QString(const QString& filter, const QString& proposed)> ChooseFile;
    // The test manager's session identifier.
    std::function<QString()> SessionId;
    // Opens the written file with its default application; by default the desktop's.
    std::function<void(const QString& path)> OpenFile;
    // The folder the chooser opens in when "EXPORT_FOLDER" is empty.
    std::function<QString()> DocumentsFolder;

    // A chosen name without its extension, with ".xlsx".
    static QString TargetFor(const QString& chosen);

private:
    const TSeriesManagerExt& FSeries;
    const TSoftwareOptions& FOptions;
    Prompts& FPrompts;
};
