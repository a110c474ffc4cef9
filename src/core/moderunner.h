#pragma once
// The mode loop: runs one mode at a time (0 the login mode, 1 the game mode), each for one round of
// Initialize, RunLoop, Shutdown and delete, until the process quits.
#include <cstdint>
#include <functional>

class CMode;
class CGameMode;
class CLoginMode;

class CModeRunner {
 public:
  using ModeFactory = std::function<CMode*(int type)>;

  static void Run(int type, const char* sceneName);
  // Ends the current mode and runs the mode of that type with the scene next. A scene name that
  // does not fit or that would leave its folder (core/confinedname.h) is refused with a note, and
  // the current mode goes on.
  static void ChangeMode(int type, const char* sceneName);
  static void Quit();

  static CGameMode* GetGameMode();
  static CLoginMode* GetLoginMode();
  static CMode* CurrentMode();
  static int CurrentType();
  static const char* SceneName();
  static bool IsRunning();

  // Replaces the creation of modes (tests run the loop with their own modes); null restores it.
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
