/*
 * Asks through the given prompts whether unsaved curves may be dropped, and names the curves whose
 * automatic save failed; nothing new answers true at once.
 */
#include "app/UnsavedCurvesQuestion.h"

#include "model/ResourceStrings.h"
#include "platform/Prompts.h"

#include <QCoreApplication>

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(UnsavedCurvesQuestion)
};

}  // namespace

bool UnsavedFoundDia(Prompts& prompts, int newCount, const QStringList& notAutoSaved)
{
    if (newCount <= 0)
        return true;
    // The count sits between two resource strings, so 3 reads begin text, "3", end text.
    QString text = rsUnsavedCurvesBegin() + QString::number(newCount) + rsUnsavedCurvesEnd();
    if (!notAutoSaved.isEmpty())
        text += QStringLiteral("\n\n") +
                Tr::tr("The automatic save failed for these curves; they exist only in the "
                       "program: %1")
                    .arg(notAutoSaved.join(QStringLiteral(", ")));
    return prompts.ask(rsWarning(), text, int(PromptButton::Ok) | int(PromptButton::Cancel),
                       PromptIcon::Warning)
           == PromptButton::Ok;
}
