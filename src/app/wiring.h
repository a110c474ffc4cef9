#pragma once
// Connects the engine to the game: the modes that the mode runner makes and the game services
// behind the engine's hooks. Start-up does it first; tests that need the whole client do it too.
void WireGame();

// Sets the engine's hooks to the game's services (part of WireGame).
void InstallGameHooks();
// The start-up check of every mode's packet handler table: each fault (two handlers for one id, an
// id outside the packet list, a listed id without its handler) goes to the log; false when there
// is one, and the program does not start.
bool CheckPacketHandlerTables();
