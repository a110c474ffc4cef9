#pragma once
// The game mode: the player's character on a map.
//
// Minimal form: there is no map to enter yet, so it hands control back to the login mode.
// Entering a map and moving the player are to note the map name and cell for the crash report, and
// leaving the map to note none (NoteCrashMapPosition, core/crashstate.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mode.h"
#include "modes/game/videocache.h"

class CGameMode : public CMode {
 public:
  int RunLoop() override;
  void Initialize(const char* sceneName) override;
  // Frees the map's models, description and cell grid that nobody holds, then whatever has not been
  // asked for within the keep time.
  void Shutdown() override;

  // An on/off chat command: its number and the setting it switches; command 3 without a setting
  // means the name is not one. Needs no game-mode object.
  struct CmdOnOffOption {
    int32_t command = 3;
    int32_t* setting = nullptr;
  };
  static CmdOnOffOption GetCmdOnOffOption(const std::string& name);
  // Stores the value in an on/off command's setting and records the command as script-registered.
  static void SetCmdOnOffOption(const std::string& name, int32_t value);

  struct ScriptOnOffCommand {
    std::string name;
    int32_t command = 0;
    int32_t* setting = nullptr;
  };
  static std::vector<ScriptOnOffCommand> s_scriptOnOffCommands;

  // The videos of the map's models; null before the map is entered.
  CVideoCache* GetVideoCache() { return m_videoCache.get(); }

 private:
  std::unique_ptr<CVideoCache> m_videoCache;
};
