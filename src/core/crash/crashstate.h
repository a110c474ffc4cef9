#pragma once
// What the crash report tells of the client's state, kept in fixed memory by the parts that know it,
// so that the report is written without asking objects that may be broken: the last eight effect
// ids launched (newest first), the player's job name, the map and cell of the game mode, and the
// source position that the renderer and the window manager recorded last.
#include <cstdint>

namespace plat {
class CrashText;
}

void NoteLaunchedEffect(int32_t effectId);
void NoteCrashJobName(const char* jobName);
// A null map name: no game mode runs.
void NoteCrashMapPosition(const char* mapName, int32_t cellX, int32_t cellY);
void NoteCrashSourcePosition(const char* file, int32_t line);
// A new line of the file noted last (steps of one loop).
void NoteCrashSourceLine(int32_t line);
void ClearCrashState();

// Appends the report's lines of the client's state ("Launch Info", "Job", the map, the source
// position). Safe inside a signal handler.
void AppendCrashClientState(plat::CrashText& text);
