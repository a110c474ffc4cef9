#pragma once
// The game mode: the player's character on a map.
//
// The mode loads the map the login mode handed over into its world and shows it through its camera
// with the windows over it, until the window closes or the connection drops; then it returns to the
// login window. The map's packets, the logic-tick timer and the rest of the frame are not built yet.
// Entering a map and moving the player are to note the map name and cell for the crash report, and
// leaving the map to note none (NoteCrashMapPosition, core/crash/crashstate.h).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/mode.h"
#include "world/view.h"
#include "world/world.h"

class CGameMode : public CMode {
 public:
  int RunLoop() override;
  // Entering a map: the windows of the last map go but for the chat family; the mini-party windows
  // come back.
  void Initialize(const char* sceneName) override;
  // One frame: the input step, then the drawing (gamemodeframe.cpp). Drawing a frame from outside
  // the loop (RenderFrame) is the base's, which draws nothing.
  void UpdateFrame() override;
  void DrawFrame();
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

  // The link kind that opens the quest window (321) at a quest.
  static constexpr int32_t kLinkQuest = 6;
  // Opens the window of a text link of the kind and sends it the value (gamemodelinks.cpp); other
  // kinds open nothing yet.
  void OpenLinkWindow(int32_t kind, int32_t value);

  // The map's scene name as the mode runner gave it.
  const std::string& SceneName() const { return m_sceneName; }

  // Message 9 answers the map's file name (".rsw") to the world.
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The map's world and the camera over it; null before a map gives them.
  CWorld* GetWorld() { return m_world.get(); }
  CView* GetView() { return m_view.get(); }
  void SetWorld(std::unique_ptr<CWorld> world) { m_world = std::move(world); }
  void SetView(std::unique_ptr<CView> view) { m_view = std::move(view); }

  // What the client context reads and writes of the mode.
  // The text that message 11 whispers to the name it carries, and how many whispers went out in
  // one burst.
  std::string m_whisperText;
  uint8_t m_whisperBurstCount = 0;
  // Whispers the text to the name (message 11 with the text as m_whisperText), counted in the
  // burst, which stops counting at 40.
  void WhisperTo(const char* name, const std::string& text);
  // The status icons on the player: five values each, the first the status id.
  struct StatusIconEntry {
    int32_t values[5] = {};
  };
  std::vector<StatusIconEntry> m_statusIconList;

  // The timed entries that a recording carries (process-wide, not per mode object).
  struct TimedReplayEntry {
    uint32_t time = 0;
    std::vector<uint8_t> data;
  };
  static std::vector<TimedReplayEntry> s_timedReplayEntries;

 private:
  // One frame of the stand-in; false when the connection dropped.
  bool StandInFrame();
  // The world's and the camera's logic steps of the frame (one per 16 ms tick that fell due).
  void StepWorld();

  std::unique_ptr<CWorld> m_world;
  std::unique_ptr<CView> m_view;
  std::string m_sceneName;
  uint32_t m_lastRegisteredInvalidate = 0;  // registered windows redraw once a second
  uint32_t m_tickBase = 0;                  // the start of the first logic tick not yet stepped
};

// The running mode when it is the game mode, else null.
CGameMode* GetGameMode();
