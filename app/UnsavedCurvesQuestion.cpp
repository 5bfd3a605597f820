#include "app/UnsavedCurvesQuestion.h"

#include "model/ResourceStrings.h"
#include "platform/Prompts.h"

bool UnsavedFoundDia(Prompts& prompts, int newCount)
{
    if (newCount <= 0)
        return true;
    const QString text = rsUnsavedCurvesBegin() + QString::number(newCount) + rsUnsavedCurvesEnd();
    return prompts.ask(rsWarning(), text, int(PromptButton::Ok) | int(PromptButton::Cancel),
                       PromptIcon::Warning)
           == PromptButton::Ok;
}
