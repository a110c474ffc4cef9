#pragma once
// Connects the engine to the game: the modes that the mode runner makes and the game services
// behind the engine's hooks. Start-up does it first; tests that need the whole client do it too.
void WireGame();

// Sets the engine's hooks to the game's services (part of WireGame).
void InstallGameHooks();

// Sets the window manager's hooks to the features behind them (part of WireGame).
void InstallWindowMgrHooks();
