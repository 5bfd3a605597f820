// The curve panel and curve list commands, and the bookkeeping of which curves this
// session's tests made.
#include "app/TMainCommands.h"

#include "app/TFileManager.h"
#include "app/TSoftwareOptions.h"
#include "app/TTestManager.h"
#include "machine/TZPM_Machine.h"
#include "model/ResourceStrings.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "platform/ChartView.h"
#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    // Tr::tr("x") looks texts up like QCoreApplication::translate("TMainCommands", "x"), the same
    // context the end-of-test texts use.
    Q_DECLARE_TR_FUNCTIONS(TMainCommands)
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Which curves the tests made

bool TMainCommands::listed(const TLineSeriesEXT* curve) const
{
    // Curves are compared by address only, and the whole list is scanned on each call.
    for (int i = 0; i < FSeries.SeriesCount(); ++i)
        if (FSeries.getExtSeries(i) == curve)
            return true;
    return false;
}

void TMainCommands::forgetCurve(const TLineSeriesEXT* curve)
{
    // Erase-remove drops every entry equal to the curve; nothing happens when it is absent or
    // null.
    FSessionCurves.erase(std::remove(FSessionCurves.begin(), FSessionCurves.end(), curve),
                         FSessionCurves.end());
}

// Drops the curves no longer listed, so the address of a freed curve is never taken for a
// curve that arrives later (from a file).
void TMainCommands::pruneSessionCurves()
{
    FSessionCurves.erase(std::remove_if(FSessionCurves.begin(), FSessionCurves.end(),
                                        [this](const TLineSeriesEXT* c) { return !listed(c); }),
                         FSessionCurves.end());
}

bool TMainCommands::isSessionCurve(const TLineSeriesEXT* curve) const
{
    // Both tests are needed: an entry of FSessionCurves counts only while its curve is still
    // listed, so a freed address that a loaded curve now reuses is not taken for a session curve
    // before pruning catches it. Null answers false.
    return curve && std::find(FSessionCurves.begin(), FSessionCurves.end(), curve)
                        != FSessionCurves.end()
           && listed(curve);
}

void TMainCommands::noteTestStarting()
{
    // Pruning first keeps curves deleted since the last test out of the session record before the
    // new snapshot is taken.
    pruneSessionCurves();
    std::vector<const TLineSeriesEXT*> present;
    present.reserve(std::size_t(FSeries.SeriesCount()));
    for (int i = 0; i < FSeries.SeriesCount(); ++i)
        present.push_back(FSeries.getExtSeries(i));
    // Replaces any earlier snapshot; EndOfTestSave compares against it and then resets it.
    FCurvesAtStart = std::move(present);
}

// ---------------------------------------------------------------------------------------
// Curve panel and list

void TMainCommands::DeleteAllCurvesExecute()
{
    // Short-circuit order: the refusal shows its message first, an empty list asks nothing, and
    // only then is the question put.
    if (!refuseWhileRunning(Tr::tr("Deleting curves")) && FSeries.SeriesCount() > 0
        && FPrompts.ask(rsWarning(), rsDeleteAll(), int(PromptButton::Yes) | int(PromptButton::No),
                        PromptIcon::Warning)
               == PromptButton::Yes) {
        FFiles.DeleteAllSeries();
        // Every curve is gone, so the session record is emptied with them.
        FSessionCurves.clear();
    }
    // Runs in every case, even after a refusal or a No.
    FFiles.sync();
}

void TMainCommands::LoadCurvesClick()
{
    if (refuseWhileRunning(Tr::tr("Loading curves")))
        return;
    // Pruning before the load keeps a newly loaded curve that lands on a freed address from
    // counting as a session curve.
    pruneSessionCurves();

    OpenCurvesRequest request;
    request.Title = Tr::tr("Load test data from *.set, *.bin, *.setx file");
    request.Folder = FOptions.PathSeries();
    request.Filters = {Tr::tr("Test Files (*.set, *.bin, *.setx) (*.set *.bin *.setx)"),
                       Tr::tr("Test  Files v2017 (*.set) (*.set)")};
    request.FilterIndex = FFileFormatOption;
    // In and out: choosing the second filter turns 1 into 2, which is stored in the file manager
    // and here, so the next chooser preselects the v2017 filter.
    int filterIndex = FFileFormatOption;
    // Without the hook nothing is chosen and nothing is loaded.
    const QStringList chosen = ChooseCurveFiles ? ChooseCurveFiles(request, filterIndex)
                                                : QStringList();
    if (!chosen.isEmpty()) {
        FFiles.setFileFormatOption(filterIndex);
        FFileFormatOption = filterIndex;
        // The folder of the first chosen file becomes the starting folder of the next chooser.
        FOptions.setPathSeries(QFileInfo(chosen.first()).absolutePath());
        if (FOptions.SavingMode() == 0 && ClearFileStatusLine)
            ClearFileStatusLine();
        for (const QString& path : chosen)
            FFiles.LoadFromFile(path);
    }
    // The chart rescales even when the chooser was cancelled.
    if (ChartView* chart = FSeries.Chart())
        chart->setAutoScale(true);
}

void TMainCommands::SaveSetExecute()
{
    if (refuseWhileRunning(Tr::tr("Saving curves")))
        return;
    FFiles.SaveFileDia();
}

void TMainCommands::DeleteSelectedExecute()
{
    TLineSeriesEXT* selected = FSeries.Selected();
    // The refusal is checked only when a curve is selected, so without a selection no message
    // appears.
    if (selected && !refuseWhileRunning(Tr::tr("Deleting curves"))) {
        const QString text = rsDeleteSelectedCurveBegin() + selected->SeriesName()
                             + rsDeleteSelectedCurveEnd();
        if (FPrompts.ask(rsWarning(), text, int(PromptButton::Ok) | int(PromptButton::Cancel),
                         PromptIcon::Warning)
            == PromptButton::Ok) {
            // Forgotten before deletion, so the address never stays in the session record after
            // the curve is freed.
            forgetCurve(selected);
            // Deletes by the selected index, not by the pointer.
            FSeries.DeleteSereis(FSeries.SelectedIndex());
        }
    }
    FFiles.sync();
}

void TMainCommands::SeriesList1CheckboxClick(int index, bool checked)
{
    FSeries.checkItem(index, checked);
}

void TMainCommands::SeriesList1SelectItem(int index)
{
    FSeries.setSelectedIndex(index);
}

void TMainCommands::Editseries1Click()
{
    // A missing hook ends the command silently, before any refusal message.
    if (TLineSeriesEXT* selected = FSeries.Selected();
        selected && OpenCurveEditor && !refuseWhileRunning(Tr::tr("Editing a curve")))
        OpenCurveEditor(selected);
}

void TMainCommands::mRenameSeriesClick()
{
    TLineSeriesEXT* selected = FSeries.Selected();
    if (!selected || refuseWhileRunning(Tr::tr("Editing a curve")))
        return;
    QString name = selected->SeriesName();
    // inputText edits name in place; false means cancelled and the curve keeps its name.
    if (!FPrompts.inputText(Tr::tr("Rename"), Tr::tr("Enter new name:"), name))
        return;
    selected->setSeriesName(name);
    // The list is refreshed so it shows the new name.
    FSeries.UpdateExtList();
}

void TMainCommands::SaveTobinfileClick()
{
    TLineSeriesEXT* selected = FSeries.Selected();
    // The hook is checked before the refusal, so a command that is not offered shows no message.
    if (!selected || !ChooseSaveFile || refuseWhileRunning(Tr::tr("Saving curves")))
        return;
    const QString path = ChooseSaveFile(Tr::tr("Save to *.bin"), FOptions.PathSeries(),
                                        Tr::tr("binary files (*.bin)"), QStringLiteral("bin"));
    // An empty path means cancelled; an existing file is written only after "Replace file?" was
    // answered Yes.
    if (!path.isEmpty() && replaceConfirmed(path))
        FFiles.SaveAsBin(path, selected);
}

void TMainCommands::Elasticmodulustool1Click()
{
    // The current test type is passed, not one taken from the curve.
    if (TLineSeriesEXT* selected = FSeries.Selected();
        selected && OpenModulusEvaluation && !refuseWhileRunning(Tr::tr("The modulus evaluation")))
        OpenModulusEvaluation(selected, FTests.TestType());
}
