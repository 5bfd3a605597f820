#pragma once

class Prompts;

// The question before unsaved curves would be lost: "Warining! " + count + " unsaved testing
// curve(s) found. Do you want to continue?" with OK and Cancel. True for OK, and at once
// (without asking) when newCount is 0 or less.
bool UnsavedFoundDia(Prompts& prompts, int newCount);
