#pragma once
// Connects the engine to the game: the modes that the mode runner makes and the game services
// behind the engine's hooks. Start-up does it first; tests that need the whole client do it too.
void WireGame();

// Sets the engine's hooks to the game's services (part of WireGame).
void InstallGameHooks();
// Sets the hooks of the game's lower folders (data, context, the window framework) to the
// services of the folders above them (part of WireGame), and puts them back unset.
void InstallLayerHooks();
void ResetLayerHooks();

// Sets the window manager's hooks to the features behind them (part of WireGame).
void InstallGetUIHooks();

// The start-up check of what files register before main: every mode's packet handler table (two
// handlers for one id, an id outside the packet list, a listed id without its handler) and the
// frame scripts of the effect ids (two scripts for one id, an id without a row) and the chat words'
// rows (a word or a place in the testing order given twice). Each fault goes to the log; false
// when there is one, and the program does not start.
bool CheckRegistrations();
