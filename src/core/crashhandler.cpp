#include "core/crashhandler.h"

bool InstallCrashHandler(CrashCallback) { return true; }

void UninstallCrashHandler() {}
