#pragma once

#include <QStringList>

class Prompts;

// The question before unsaved curves would be lost: "Warining! " + count + " unsaved testing
// curve(s) found. Do you want to continue?" with OK and Cancel. True for OK, and at once
// (without asking) when newCount is 0 or less. notAutoSaved: the names of the curves whose
// automatic save failed; the question names them, as they are on no disk at all.
bool UnsavedFoundDia(Prompts& prompts, int newCount, const QStringList& notAutoSaved = {});
