#pragma once
// The game mode: the player's character on a map.
//
// Minimal form: there is no map to enter yet, so it hands control back to the login mode.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/videocache.h"
#include "core/shell/mode.h"

class CGameMode : public CMode {
 public:
  int RunLoop() override;
  // Entering a map: the windows of the last map go but for the chat family; the mini-party windows
  // come back.
  void Initialize(const char* sceneName) override;
  // One frame: the input step, then the drawing (gamemodeframe.cpp).
  void UpdateFrame() override;
  void RenderFrame() override;
  // The mouse state, the windows' routing and steps; what the interface answered about the pointer
  // (0 nothing, 1 taken, 2 taken and passed on to the world).
  int ProcessInputStep();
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
  uint32_t m_lastRegisteredInvalidate = 0;  // registered windows redraw once a second
};

// The running mode when it is the game mode, else null.
CGameMode* GetGameMode();
