#pragma once
// The mode loop: runs one mode at a time (the login or the game mode), each for one round of
// Initialize, RunLoop, Shutdown and delete, until the process quits. The modes come from a factory
// that app sets.
#include <cstdint>
#include <functional>

#include "core/shell/modetypes.h"

class CMode;

class CModeRunner {
 public:
  using ModeFactory = std::function<CMode*(int type)>;

  static void Run(int type, const char* sceneName);
  // Ends the current mode and runs the mode of that type with the scene next. A scene name that
  // does not fit or that would leave its folder (core/confinedname.h) is refused with a note, and
  // the current mode goes on.
  static void ChangeMode(int type, const char* sceneName);
  static void Quit();

  static CMode* CurrentMode();
  static int CurrentType();
  static const char* SceneName();
  // The type and scene of the mode that ChangeMode asked for last (the current ones until then).
  static int NextType();
  static const char* NextSceneName();
  static bool IsRunning();

  // The creation of modes by type: app sets the login and game modes, tests their own. Without
  // a factory no mode is made and Run returns.
  static void SetModeFactory(ModeFactory factory);
  // Puts the runner back into its state at process start.
  static void Reset();

  // The service web site opened on quitting for service type 11.
  static constexpr const char* kServiceSiteAddress = "https://www.kestrune.example/in";
};

// Copies a scene name into a 40-byte field. A name longer than 39 characters is refused (false, the
// field left empty) rather than cut, since a cut map name names another map; ChangeMode then keeps
// the current mode running.
bool CopySceneName(char (&dest)[40], const char* name);
