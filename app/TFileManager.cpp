/*
 * Loads and saves the curve manager's curves as .set, .bin and .setx files, keeps the figures of
 * the status line and asks the questions around saving. Format indices 0, 1 and 2 stand for .set,
 * .bin and .setx throughout. User saves run SaveFileDia or SaveTo, then saveForUser, then one of
 * the SaveAs writers, then markSaved. Loads run LoadFromFile, then a Load method, then load, then
 * appendCurves. While SaveAsSet or SaveAsBin writes, FLock is set, so sync neither counts nor
 * calls OnUpdate. Errors go to a message box unless the caller asks for the message instead.
 */
#include "app/TFileManager.h"

#include "platform/DisplayNumbers.h"

#include "app/FileDialogs.h"
#include "app/TSoftwareOptions.h"
#include "app/UnsavedCurvesQuestion.h"
#include "files/SetxFile.h"
#include "machine/TZPM_Machine.h"
#include "model/ResourceStrings.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "model/calculators/TEModulus.h"
#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>

#include <vector>

using TestDataFiles::LoadResult;

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    // Gives the static tr used below, filing the texts under the context TFileManager.
    Q_DECLARE_TR_FUNCTIONS(TFileManager)
};

// The file name shown while no file has been recorded.
const QString kNotAvailable = QStringLiteral("N/A");

// The busy mark of a running write, cleared however the write ends.
class BusyMark {
public:
    // Sets the flag on entry; the destructor clears it even when the write throws.
    explicit BusyMark(bool& mark) : FMark(mark) { FMark = true; }
    ~BusyMark() { FMark = false; }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;

private:
    bool& FMark;
};

// The curves in the curve manager's order, as the writers store them.
std::vector<const TLineSeriesEXT*> allCurves(const TSeriesManagerExt& series)
{
    std::vector<const TLineSeriesEXT*> curves;
    curves.reserve(std::size_t(series.SeriesCount()));
    for (int i = 0; i < series.SeriesCount(); ++i)
        curves.push_back(series.getExtSeries(i));
    return curves;
}

// Maps a file format to its index; an unknown value falls back to 0, the .set index.
int formatIndex(TestDataFiles::Format format)
{
    switch (format) {
    case TestDataFiles::Format::Set: return 0;
    case TestDataFiles::Format::Bin: return 1;
    case TestDataFiles::Format::Setx: return 2;
    }
    return 0;
}

}  // namespace

TFileManager::TFileManager(TSeriesManagerExt* Series, Prompts* prompts)
    : FSeries(Series), FPrompts(prompts)
{
    Reset();
}

void TFileManager::Reset()
{
    // Clears the status figures: no file, size 0, no stored or unsaved curves.
    FFileName = kNotAvailable;
    FFileSize = 0;
    FSeriesCount = 0;
    FNewCount = 0;
}

void TFileManager::setFileFormat(int v)
{
    FFileFormat = v;
    static const char* const exts[] = {"set", "bin", "setx"};
    // FFileFormat keeps even an out-of-range value, but the extension and the filter then keep
    // their earlier text. For example, 1 gives "bin" and "bin files|*.bin".
    if (v < 0 || v > 2)
        return;
    FFileFormatExt = QString::fromLatin1(exts[v]);
    FFileExtFilter = FFileFormatExt + QStringLiteral(" files|*.") + FFileFormatExt;
}

QString TFileManager::FileSaveDiaTitle() const
{
    return Tr::tr("Save testing data to *.%1 file").arg(FFileFormatExt);
}

// ------------------------------------------------------------------------------------------
// Counting, status and questions

bool TFileManager::CountUnsaved()
{
    // True when no curve is unsaved, which includes having no curve manager. The count is kept in
    // FNewCount for the status line.
    int unsaved = 0;
    if (FSeries) {
        for (int i = 0; i < FSeries->SeriesCount(); ++i) {
            if (!FSeries->getExtSeries(i)->Saved())
                ++unsaved;
        }
    }
    FNewCount = unsaved;
    return unsaved == 0;
}

void TFileManager::sync()
{
    // Skipped during a write, so no count is taken while curves are being written.
    if (FLock)
        return;
    CountUnsaved();
    if (OnUpdate)
        OnUpdate(this);
}

QString TFileManager::ResultString()
{
    // The size is shown in KB of 1000 bytes; for example, 2500 bytes gives 2.5.
    const bool allSaved = CountUnsaved();
    // General floating form (no thousands separators) in the user's number format.
    const QString size = DisplayNumber(double(FFileSize) / 1000.0);
    // With everything saved, the total is the number of curves the file stored. Otherwise it is
    // the number of curves now listed, plus the unsaved count.
    if (allSaved)
        return Tr::tr(" file: %1 size:%2KB  total:  %3").arg(FFileName, size, QString::number(FSeriesCount));
    const int total = FSeries ? FSeries->SeriesCount() : 0;
    return Tr::tr("  file: %1  size:%2 KB  total:%3new: +%4 ")
        .arg(FFileName, size, QString::number(total), QString::number(FNewCount));
}

// Notifies OnUpdate even while a write holds the lock.
void TFileManager::DeleteAllSeries()
{
    if (FSeries)
        FSeries->DeleteAll();
    Reset();
    if (OnUpdate)
        OnUpdate(this);
}

QString TFileManager::GenerateFileName() const
{
    // The newest curve names the file. Without one the answer is "N/A", with no extension.
    const TLineSeriesEXT* newest = FSeries ? FSeries->LastExtSeries() : nullptr;
    if (!newest)
        return kNotAvailable;
    QString name = newest->SeriesName();
    // Drops everything up to the last slash or backslash. For example, "C:\tests\A:1" becomes
    // "A:1", then "A_1.set" in .set format.
    const qsizetype sep = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    name = name.mid(sep + 1);
    return FileNameSafe(name) + u'.' + FFileFormatExt;
}

QString TFileManager::FileNameSafe(const QString& text)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString out = text;
    for (QChar& ch : out) {
        // Each control character below 0x20 and each reserved character becomes "_", so the length
        // never changes.
        if (ch.unicode() < 0x20 || forbidden.contains(ch))
            ch = u'_';
    }
    return out;
}

bool TFileManager::UnsavedFoundDia()
{
    // Counted now: the last periodic count may be older than the latest test or save.
    CountUnsaved();
    // With nothing unsaved, or with no one to ask, the caller may go on.
    if (FNewCount <= 0 || !FPrompts)
        return true;
    // The NotAutoSaved hook adds the names whose automatic save failed; without it the list is
    // empty.
    return ::UnsavedFoundDia(*FPrompts, FNewCount, NotAutoSaved ? NotAutoSaved() : QStringList());
}

// ------------------------------------------------------------------------------------------
// Saving

bool TFileManager::SaveFileDia()
{
    // With no curves nothing is offered: the user is told, and the answer is false.
    if (!FSeries || FSeries->SeriesCount() == 0) {
        if (FPrompts)
            FPrompts->inform(Tr::tr("Information"), Tr::tr("There is no data to save!"));
        return false;
    }
    SaveDialogRequest request;
    request.Folder = FOptions ? FOptions->PathSeries() : QString();
    // FileExtFilter in the user's language ("set files|*.set").
    request.Filter = Tr::tr("%1 files").arg(FFileFormatExt) + QStringLiteral("|*.") + FFileFormatExt;
    request.DefaultExt = FFileFormatExt;
    request.Title = FileSaveDiaTitle();
    request.FileName = GenerateFileName();
    // A SaveDialog hook replaces the file dialog; an empty path means cancelled.
    const QString path = SaveDialog ? SaveDialog(request) : runSaveDialog(request);
    if (path.isEmpty())
        return false;

    const QFileInfo chosen(path);
    // The folder is remembered, with a trailing slash, before the replace question, so even a
    // refused replace changes it.
    if (FOptions)
        FOptions->setPathSeries(chosen.absolutePath() + u'/');
    // Any answer but Yes cancels. Without prompts, an existing file is overwritten without asking.
    if (chosen.exists() && FPrompts &&
        FPrompts->ask(rsWarning(), rsReplaceFile(),
                      int(PromptButton::Yes) | int(PromptButton::No),
                      PromptIcon::Warning) != PromptButton::Yes)
        return false;

    // A name the user typed with another test data extension is saved in that format, so
    // that the file loads again under its name.
    int format = FFileFormat;
    // For example, with the .set format chosen and a path ending ".bin", the format becomes 1 and
    // only the selected curve is written.
    if (const auto byName = TestDataFiles::FormatFromPath(path))
        format = formatIndex(*byName);
    return saveForUser(path, format);
}

bool TFileManager::SaveTo(const QString& path)
{
    // A path without a known extension saves nothing, shows no message and answers false.
    const auto format = TestDataFiles::FormatFromPath(path);
    if (!format)
        return false;
    return saveForUser(path, formatIndex(*format));
}

bool TFileManager::saveForUser(const QString& path, int format)
{
    if (!FSeries)
        return false;
    // Only format 1 writes a single curve, the selected one. Every other index writes all curves
    // in .set format, except 2, which writes .setx.
    switch (format) {
    case 1: {
        const TLineSeriesEXT* curve = FSeries->Selected();
        if (!curve) {
            if (FPrompts)
                FPrompts->inform(Tr::tr("Information"), Tr::tr("There is no data to save!"));
            return false;
        }
        if (!SaveAsBin(path, curve))
            return false;
        // Curves are marked saved only after a write that worked.
        markSaved(curve);
        return true;
    }
    case 2:
        if (!SaveAsXML(path))
            return false;
        markSaved(nullptr);
        return true;
    default:
        if (!SaveAsSet(path))
            return false;
        markSaved(nullptr);
        return true;
    }
}

void TFileManager::markSaved(const TLineSeriesEXT* only)
{
    for (int i = 0; i < FSeries->SeriesCount(); ++i) {
        TLineSeriesEXT* curve = FSeries->getExtSeries(i);
        // A null pointer marks every curve saved; otherwise only that one is marked. The list is
        // then refreshed and the unsaved count taken again.
        if (!only || curve == only)
            curve->setSaved(true);
    }
    FSeries->UpdateExtList();
    CountUnsaved();
}

bool TFileManager::SaveAsSet(const QString& path, QString* failure)
{
    if (!FSeries)
        return false;
    QString error;
    {
        // The scope ends before settle, so any error box is shown with the lock already cleared.
        BusyMark busy(FLock);
        // The recorded file name goes back to "N/A"; only the stored count is set from this write.
        Reset();
        FSeriesCount = FSeries->SeriesCount();
        error = TestDataFiles::SaveAsSet(path, allCurves(*FSeries));
    }
    return settle(error, failure);
}

bool TFileManager::SaveAsBin(const QString& path, const TLineSeriesEXT* curve, QString* failure)
{
    // A null curve answers false without a message, and the failure text is left untouched.
    if (!curve)
        return false;
    QString error;
    {
        BusyMark busy(FLock);
        Reset();
        error = TestDataFiles::SaveAsBin(path, curve);
    }
    return settle(error, failure);
}

bool TFileManager::settle(const QString& message, QString* failure) const
{
    // With a failure text given, it is always overwritten (emptied on success), and no box is
    // shown.
    if (failure)
        *failure = message;
    if (message.isEmpty())
        return true;
    if (!failure)
        showError(message);
    return false;
}

bool TFileManager::SaveAsXML(const QString& path)
{
    if (!FSeries)
        return false;
    // No lock and no reset here: the status figures keep their values, and an error is always
    // shown.
    const std::vector<const TLineSeriesEXT*> curves = allCurves(*FSeries);
    std::vector<TestDataFiles::SeriesExtras> extras;
    extras.reserve(curves.size());
    for (const TLineSeriesEXT* curve : curves) {
        // The chart draws solid lines only.
        extras.push_back({0, curve->EModulus()->iX1(), curve->EModulus()->iX2()});
    }
    const QString error = SetxFile::SaveAsXML(path, curves, extras);
    if (!error.isEmpty()) {
        showError(error);
        return false;
    }
    return true;
}

// ------------------------------------------------------------------------------------------
// Loading

LoadResult::Outcome TFileManager::LoadFromFile(const QString& path)
{
    const auto format = TestDataFiles::FormatFromPath(path);
    if (!format)
        return LoadResult::Outcome::Unreadable;
    switch (*format) {
    case TestDataFiles::Format::Set:
        // A .set file is read by the FFOption reader 1 or 2; any other option reads nothing and
        // answers Unreadable without a message.
        if (FFOption == 1)
            return LoadSetFile(path);
        if (FFOption == 2)
            return LoadSetFile17(path);
        return LoadResult::Outcome::Unreadable;
    case TestDataFiles::Format::Bin:
        return LoadBinFile(path);
    case TestDataFiles::Format::Setx:
        return LoadFromXML(path);
    }
    return LoadResult::Outcome::Unreadable;
}

LoadResult::Outcome TFileManager::LoadSetFile(const QString& path)
{
    return load(path, Reader::Set);
}

LoadResult::Outcome TFileManager::LoadSetFile17(const QString& path)
{
    return load(path, Reader::Set17);
}

LoadResult::Outcome TFileManager::LoadBinFile(const QString& path)
{
    return load(path, Reader::Bin);
}

LoadResult::Outcome TFileManager::LoadFromXML(const QString& path)
{
    return load(path, Reader::Setx);
}

LoadResult::Outcome TFileManager::load(const QString& path, Reader reader)
{
    if (!FSeries)
        return LoadResult::Outcome::Unreadable;
    TestDataFiles::LoadOptions options;
    // English units only with a machine that reports them.
    options.EnglishUnits = FMachine && FMachine->EnglishUnits();

    LoadResult result;
    switch (reader) {
    case Reader::Set: result = TestDataFiles::LoadSetFile(path, options); break;
    case Reader::Set17: result = TestDataFiles::LoadSetFile17(path, options); break;
    case Reader::Bin: result = TestDataFiles::LoadBinFile(path, options); break;
    case Reader::Setx: result = SetxFile::LoadFromXML(path); break;
    }

    // A damaged file still adds the curves it yielded.
    const bool read = result.Status == LoadResult::Outcome::Loaded ||
                      result.Status == LoadResult::Outcome::Damaged;
    if (read)
        appendCurves(result, reader == Reader::Setx);

    // Only a file read whole becomes the file of the status line; curves of the earlier
    // program version stay unsaved and their file is not recorded either.
    const bool olderSet = (reader == Reader::Set || reader == Reader::Set17) &&
                          result.Layout == TestDataFiles::SetLayout::Older;
    // Recorded after the curves are appended, and the count below then includes the new curves.
    if (result.Status == LoadResult::Outcome::Loaded && !olderSet) {
        FFileName = path;
        FFileSize = result.FileSize;
        FSeriesCount = int(result.StoredCurveCount);
    }
    CountUnsaved();

    // Damaged files also show their message, besides adding their curves.
    if (result.Status != LoadResult::Outcome::Loaded && !result.ErrorMessage.isEmpty())
        showError(result.ErrorMessage);
    if (read) {
        // OnFileOpen and the list refresh run only when curves were read.
        if (OnFileOpen)
            OnFileOpen(this);
        FSeries->UpdateExtList();
    }
    return result.Status;
}

void TFileManager::appendCurves(LoadResult& result, bool fromSetx)
{
    for (std::size_t i = 0; i < result.Curves.size(); ++i) {
        std::unique_ptr<TLineSeriesEXT>& curve = result.Curves[i];
        // An empty entry is skipped.
        if (!curve)
            continue;
        // Extras and StoredColor may be shorter than Curves; a curve past their end keeps its
        // defaults and gets a new colour.
        if (i < result.Extras.size()) {
            const TestDataFiles::SeriesExtras& extras = result.Extras[i];
            if (extras.EmodX1)
                curve->EModulus()->setiX1(*extras.EmodX1);
            if (extras.EmodX2)
                curve->EModulus()->setiX2(*extras.EmodX2);
        }
        // .setx stores the pen width; the other files take the chart's line weight.
        if (!fromSetx)
            curve->setPenwidth(FSeries->GetLineWeight());
        const bool keepColour = i < result.StoredColor.size() && result.StoredColor[i];
        // Ownership passes to the curve manager, leaving empty pointers that the clear below
        // drops.
        FSeries->AddSeries(std::move(curve), keepColour);
    }
    result.Curves.clear();
}

void TFileManager::showError(const QString& text) const
{
    // Without prompts the error is not shown.
    if (FPrompts)
        FPrompts->inform(Tr::tr("Error"), text, PromptIcon::Error);
}

QString TFileManager::runSaveDialog(const SaveDialogRequest& request) const
{
    // QtNameFilter turns "ext files|*.ext" into the dialog's filter.
    QFileDialog dialog(nullptr, request.Title, request.Folder, QtNameFilter(request.Filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Adds the extension when the user types a name without one.
    dialog.setDefaultSuffix(request.DefaultExt);
    // "Replace file?" is asked by the file manager itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(request.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
