#pragma once

class Tmain;

// Gives the main window's "Elastic/Flexural modulus " command the modulus evaluation window,
// which offers the command from then on. A curve too short to evaluate gets a message and no
// window.
void InstallModulusEvaluation(Tmain& window);
