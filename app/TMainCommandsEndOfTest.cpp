// The main window's end-of-test handler.
#include "app/TMainCommands.h"

#include "app/TAutoSaveFunction.h"
#include "app/TFileManager.h"
#include "app/TSoftwareOptions.h"
#include "machine/TZPM_Machine.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "platform/Prompts.h"

#include <QCoreApplication>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// Curves shorter than this are left-overs of tests that never really ran.
constexpr int MinimumPoints = 5;

}  // namespace

TAutoSaveFunction* TMainCommands::autoSave() const
{
    if (FAutoSave)
        return FAutoSave;
    return dynamic_cast<TAutoSaveFunction*>(FSeries.AutoSave());
}

void TMainCommands::endOfTestStep(const char* what, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        report(QCoreApplication::translate("TMainCommands", "%1 failed after the test: %2")
                   .arg(QCoreApplication::translate("TMainCommands", what),
                        QString::fromLocal8Bit(e.what())));
    } catch (...) {
        report(QCoreApplication::translate("TMainCommands", "%1 failed after the test.")
                   .arg(QCoreApplication::translate("TMainCommands", what)));
    }
}

void TMainCommands::saveAfterTest()
{
    FFiles.CountUnsaved();
    if (FFiles.NewCount() > 0) {
        if (TAutoSaveFunction* save = autoSave()) {
            endOfTestStep(QT_TRANSLATE_NOOP("TMainCommands", "The automatic save"), [save] { save->Save(); });
            endOfTestStep(QT_TRANSLATE_NOOP("TMainCommands", "The statistics file"), [save] { save->SaveStats(); });
        }
    }
}

void TMainCommands::onEOT(TZPM_Machine* link)
{
    EndOfTestSave();
    EndOfTestQuestions(link);
}

void TMainCommands::EndOfTestSave()
{
    // What the test that just ended made: the curves listed now that were not at its start.
    pruneSessionCurves();
    const TLineSeriesEXT* ended = nullptr;
    if (FCurvesAtStart) {
        for (int i = 0; i < FSeries.SeriesCount(); ++i) {
            const TLineSeriesEXT* curve = FSeries.getExtSeries(i);
            if (std::find(FCurvesAtStart->begin(), FCurvesAtStart->end(), curve)
                == FCurvesAtStart->end()) {
                if (std::find(FSessionCurves.begin(), FSessionCurves.end(), curve)
                    == FSessionCurves.end())
                    FSessionCurves.push_back(curve);
                ended = curve;
            }
        }
        FCurvesAtStart.reset();
    }

    // Short curves of this session's tests go, last to first so the indexes stay valid;
    // curves from files stay whatever their length.
    endOfTestStep(QT_TRANSLATE_NOOP("TMainCommands", "Removing short curves"), [this, &ended] {
        for (int i = FSeries.SeriesCount() - 1; i >= 0; --i) {
            TLineSeriesEXT* curve = FSeries.getExtSeries(i);
            if (isSessionCurve(curve) && curve->PointsCount() < MinimumPoints) {
                if (curve == ended)
                    ended = nullptr;
                forgetCurve(curve);
                FSeries.DeleteSereis(i);
            }
        }
        FSeries.UpdateExtList();
    });
    FEndedCurve = ended;

    // Saved before anything is asked: a question left open (or a program killed meanwhile)
    // must not keep the test from the disk. Each save reports its own failure; one failing
    // never skips the other.
    saveAfterTest();
}

void TMainCommands::EndOfTestQuestions(TZPM_Machine*)
{
    // The jog speed and the return of the cross-head (with its question unless automatic).
    FQuestionsAfterReturn = false;
    endOfTestStep(QT_TRANSLATE_NOOP("TMainCommands", "The return of the cross-head"), [this] { FLink.returnTo0(); });
    // The save request and the comments are modal: asked while the cross-head returns they
    // would hold Stop. They wait for the end of the return (QuestionsAfterTheReturn).
    if (FLink.Moving()) {
        FQuestionsAfterReturn = true;
        return;
    }
    RemainingEndOfTestQuestions();
}

void TMainCommands::QuestionsAfterTheReturn()
{
    if (!FQuestionsAfterReturn || FLink.Moving())
        return;
    FQuestionsAfterReturn = false;
    RemainingEndOfTestQuestions();
}

void TMainCommands::RemainingEndOfTestQuestions()
{
    endOfTestStep(QT_TRANSLATE_NOOP("TMainCommands", "The save request"), [this] {
        const int maxCurves = FOptions.MaxCurvesCount();
        if (maxCurves > 0 && FSeries.SeriesCount() >= maxCurves && ShowSaveRequest)
            ShowSaveRequest();
    });

    // The comments belong to the curve that just ended; none when it was removed.
    bool commented = false;
    endOfTestStep(QT_TRANSLATE_NOOP("TMainCommands", "The comments"), [this, &commented] {
        const TLineSeriesEXT* ended = std::exchange(FEndedCurve, nullptr);
        if (!FOptions.ShowStopDia() || !ended || !listed(ended) || !ShowComments)
            return;
        QString text;
        if (!ShowComments(text))
            return;
        TLineSeriesEXT* curve = nullptr;
        for (int i = 0; i < FSeries.SeriesCount(); ++i)
            if (FSeries.getExtSeries(i) == ended)
                curve = FSeries.getExtSeries(i);
        if (curve) {  // the dialog may have run anything: write only to a curve still listed
            curve->InfoCenter()->TestingSettings()->setNotes(text);
            commented = true;
        }
    });

    // The comments reach the files the test was saved to.
    if (commented)
        saveAfterTest();
}
