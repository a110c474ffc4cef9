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
