#pragma once
// The crash report. Minimal form: installing always succeeds and reports nothing.

using CrashCallback = void (*)();

bool InstallCrashHandler(CrashCallback callback);
void UninstallCrashHandler();
