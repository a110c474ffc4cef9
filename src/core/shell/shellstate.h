#pragma once
// The state of the client's one top-level window and of the process around it that modes and
// windows read: the window, the working folder, the active flags, the quit request, the mouse, the
// letter-key shortcut mode, the replay playback flag and the screenshot count.
#include <cstdint>
#include <string>

#include "core/shell/mouse.h"
#include "platform/wintypes.h"

// The letter-key shortcut mode: on, and suspended while a text field is typed into.
struct LetterShortcutModeFlags {
  bool on = false;
  bool suspended = false;
};

struct ShellStateData {
  HINSTANCE AppInstance = nullptr;
  HWND MainWindow = nullptr;
  // The working folder, taken at start-up before the client context loads what lies below it, and
  // again once the window is created.
  std::string CurrentDirectory;
  // 1 while the application is active; full-screen modes skip drawing while it is 0.
  int32_t AppActive = 1;
  // Set on activation; the next frame of a mode restores the device's surfaces.
  int32_t RestoreSurfacesPending = 0;
  // Set by WM_CLOSE; ends the mode loop.
  bool QuitRequested = false;
  // The mouse state that the modes read once per frame.
  CMouse Mouse;
  // Read by the window procedure: a key-down commits the chat edit while the mode is on.
  LetterShortcutModeFlags LetterShortcutMode;
  // True while a replay plays (modes 6 to 8): modes, the packet dispatchers and windows behave as
  // for a playback.
  bool ReplayPlaybackActive = false;
  // Numbers the screenshot files of this run; grows by one for every file name tried.
  int32_t ScreenshotCounter = 0;

  // Back to the state before the window is made.
  void Reset() { *this = ShellStateData(); }
};
extern ShellStateData ShellState;
