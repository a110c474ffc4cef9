#pragma once
// The process entry: start-up in its fixed order, the mode loop, and shutdown in its fixed order.
#include <string>

#include "platform/wintypes.h"

// Returns the process exit code: 0 after a normal end or the refusals that end start-up quietly
// (no launcher token, no sound system), 1 after a fatal start-up failure.
int WinMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showCommand);

// Starts a program from a command line (split at blanks, double quotes grouping; never through a
// shell). A line of more than 255 characters is refused. Returns the process id, or -1.
int RunProgram(const char* commandLine);

// The AI-script folder update: when "AI_patch" and "AI" exist, "AI" becomes "AI_backup" (an older
// backup is deleted first) and "AI_patch" becomes "AI". True when the swap was made.
bool ApplyAiFolderUpdate();

// The address opened after exit when a display change asked for a restart.
std::string RestartAddress();
