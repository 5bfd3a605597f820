#pragma once

#include "files/TestDataFiles.h"

#include <QString>
#include <QStringList>

#include <functional>

class Prompts;
class TLineSeriesEXT;
class TSeriesManagerExt;
class TSoftwareOptions;
class TZPM_Machine;

// The one object between the user and the test data files (.set, .bin, .setx): it loads files
// into the curve manager, saves the curves by format, counts the curves not saved yet, asks
// before unsaved curves would be lost, answers the one-line file status of the main window and
// announces opened files.
//
// Loading appends only the curves a file holds whole, after reading it completely, so a
// damaged file never disturbs the curves already there; the user gets the reader's message
// naming the file. Every write goes through QSaveFile (the previous file stays whole when it
// fails) and a failure is shown to the user naming the file. A save the user asked for (the
// save dialog, SaveTo) marks the written curves saved; the plain writers, which the automatic
// save uses, do not.
//
// Collaborators (none owned, each may be none): the curve manager (nothing is loaded or saved
// without it), the prompts (failures and questions; none: they are not shown, questions answer
// "go on"), the options ("PathSeries", the save dialog's folder) and the machine link (its
// unit flag is given to the curves of .set and .bin files as they load).
class TFileManager {
public:
    using Event = std::function<void(TFileManager* Sender)>;

    // What the save dialog is opened with. Filter is "<text>|<pattern>", as FileExtFilter.
    struct SaveDialogRequest {
        QString Folder;
        QString Filter;
        QString DefaultExt;
        QString Title;
        QString FileName;
    };

    TFileManager(TSeriesManagerExt* Series, Prompts* prompts);
    TFileManager(const TFileManager&) = delete;
    TFileManager& operator=(const TFileManager&) = delete;

    void setOptions(TSoftwareOptions* v) { FOptions = v; }
    void setMachineLink(TZPM_Machine* v) { FMachine = v; }
    TSeriesManagerExt* Series() const { return FSeries; }
    Prompts* prompts() const { return FPrompts; }

    // The save dialog: answers the chosen path, empty when cancelled. The default one is
    // Qt's file dialog (no owner); tests put their own in.
    std::function<QString(const SaveDialogRequest&)> SaveDialog;

    // --- the file record ------------------------------------------------------------------
    QString FileName() const { return FFileName; }
    void setFileName(const QString& v) { FFileName = v; }
    qint64 FileSize() const { return FFileSize; }
    int CurvesCount() const { return FSeriesCount; }
    // The curves not marked saved, as last counted.
    int NewCount() const { return FNewCount; }
    // FileName "N/A", FileSize, CurvesCount and NewCount 0.
    void Reset();

    // 0 ".set", 1 ".bin", 2 ".setx": the format of the save dialog. Writing 0, 1 or 2 also
    // sets FileExt, FileExtFilter and FileSaveDiaTitle; other values store the number only.
    int FileFormat() const { return FFileFormat; }
    void setFileFormat(int v);
    QString FileExt() const { return FFileFormatExt; }
    QString FileExtFilter() const { return FFileExtFilter; }
    // In the current language.
    QString FileSaveDiaTitle() const;
    // The ".set" reader of LoadFromFile: 1 the current layout, 2 the older one (preferred
    // for a damaged file; a whole file is read by the layout it fits); others read no ".set".
    int FileFormatOption() const { return FFOption; }
    void setFileFormatOption(int v) { FFOption = v; }

    // --- counting, status and questions ---------------------------------------------------
    // Counts the curves not marked saved into NewCount; true when there are none.
    bool CountUnsaved();
    // Unless a write is running: count, then OnUpdate.
    void sync();
    // The file status line (counts first).
    QString ResultString();
    // Deletes every curve of the curve manager, resets the record, fires OnUpdate.
    void DeleteAllSeries();
    // The newest curve's name + "." + FileExt ("N/A" without curves). A name that carries
    // folders (a curve loaded from a .bin) gives only its last part, and characters that
    // cannot stand in a file name become "_".
    QString GenerateFileName() const;
    // The text with every character that cannot stand in a file name (folder separators
    // included) replaced by "_".
    static QString FileNameSafe(const QString& text);
    // Counts now, then, with unsaved curves, asks whether to go on (OK answers true); true at
    // once without unsaved curves. The question names the curves of NotAutoSaved.
    bool UnsavedFoundDia();
    // The names of the curves whose automatic save failed and that no later save has written
    // (the automatic save answers them); none: no names.
    std::function<QStringList()> NotAutoSaved;

    // --- saving ---------------------------------------------------------------------------
    // The save dialog in the folder of "PathSeries" with the generated name; saves by the
    // chosen file's extension (FileExt when it names no test data file) after "Replace
    // file?" for an existing file, and marks the written curves saved. True when written.
    bool SaveFileDia();
    // Saves by the path's extension (any letter case): .set all curves, .bin the curve
    // selected in the curve list, .setx all curves; marks the written curves saved. Any other
    // extension saves nothing. True when written.
    bool SaveTo(const QString& path);

    // The writers. They do not mark curves saved; a failure answers false and is shown to the
    // user, or, with failure given, handed back there instead (the caller reports it).
    // SaveAsSet and SaveAsBin reset the record (the written count goes to CurvesCount for
    // .set) and hold the busy mark while they write.
    bool SaveAsSet(const QString& path, QString* failure = nullptr);
    // Nothing happens without a curve (answers false).
    bool SaveAsBin(const QString& path, const TLineSeriesEXT* curve, QString* failure = nullptr);
    bool SaveAsXML(const QString& path);

    // --- loading --------------------------------------------------------------------------
    // Chooses the reader by the extension (any letter case) and FileFormatOption; another
    // extension does nothing (answers Unreadable).
    TestDataFiles::LoadResult::Outcome LoadFromFile(const QString& path);
    TestDataFiles::LoadResult::Outcome LoadSetFile(const QString& path);
    TestDataFiles::LoadResult::Outcome LoadSetFile17(const QString& path);
    TestDataFiles::LoadResult::Outcome LoadBinFile(const QString& path);
    TestDataFiles::LoadResult::Outcome LoadFromXML(const QString& path);

    // --- events (one subscriber each) -----------------------------------------------------
    // After a file was read whole or in part (curves appended), before the curve list is
    // refreshed.
    Event OnFileOpen;
    // After sync and DeleteAllSeries.
    Event OnUpdate;

private:
    enum class Reader { Set, Set17, Bin, Setx };
    TestDataFiles::LoadResult::Outcome load(const QString& path, Reader reader);
    void appendCurves(TestDataFiles::LoadResult& result, bool fromSetx);
    // Writes by format (0 set, 1 bin, 2 setx) and marks the written curves saved.
    bool saveForUser(const QString& path, int format);
    void markSaved(const TLineSeriesEXT* only);
    void showError(const QString& text) const;
    // False with the message shown, or handed to failure when given; true for no message.
    bool settle(const QString& message, QString* failure) const;
    QString runSaveDialog(const SaveDialogRequest& request) const;

    TSeriesManagerExt* FSeries = nullptr;
    Prompts* FPrompts = nullptr;
    TSoftwareOptions* FOptions = nullptr;
    TZPM_Machine* FMachine = nullptr;

    QString FFileName;
    qint64 FFileSize = 0;
    int FSeriesCount = 0;
    int FNewCount = 0;
    bool FLock = false;
    int FFileFormat = 0;
    QString FFileFormatExt;
    QString FFileExtFilter;
    int FFOption = 0;
};
