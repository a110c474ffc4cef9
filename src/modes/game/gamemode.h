#pragma once
// The game mode: the player's character on a map.
//
// The mode loads the map the login mode handed over into its world and shows it through its camera
// with the windows over it, until the window closes or the connection drops; then it returns to the
// login window. The map's packets, the logic-tick timer and the rest of the frame are not built yet.
// Entering a map and moving the player are to note the map name and cell for the crash report, and
// leaving the map to note none (NoteCrashMapPosition, core/crash/crashstate.h).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/mode.h"
#include "world/gridpathsearch.h"
#include "world/view.h"
#include "world/world.h"

class C3dAttr;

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
  void SetSceneName(std::string sceneName) { m_sceneName = std::move(sceneName); }

  // Message 9 answers the map's file name (".rsw") to the world.
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The map's world and the camera over it; null before a map gives them.
  CWorld* GetWorld() { return m_world.get(); }
  CView* GetView() { return m_view.get(); }
  void SetWorld(std::unique_ptr<CWorld> world) { m_world = std::move(world); }
  void SetView(std::unique_ptr<CView> view) { m_view = std::move(view); }

  // Cells of the map's attribute grid and world x, z (cellconversions.cpp). The grid is centred on
  // the world origin; a sub-cell position counts sixteenths of a cell (8, 8 the middle). Without a
  // world, its grid or a positive cell size the conversions write nothing and answer false.
  bool CellToWorld(int32_t x, int32_t y, float& worldX, float& worldZ) const;
  bool CellToWorldWithOffset(int32_t x, int32_t y, int32_t subX, int32_t subY, float& worldX, float& worldZ) const;
  bool WorldToCell(float worldX, float worldZ, int32_t& x, int32_t& y) const;
  bool WorldToCellWithOffset(float worldX, float worldZ, int32_t& x, int32_t& y, int32_t& subX, int32_t& subY) const;
  // The local player's cell; false (nothing written) without a player.
  bool GetPlayerCell(int32_t& x, int32_t& y) const;
  // The grid's size in cells; 0 without a world or grid.
  int32_t GetMapCellWidth() const;
  int32_t GetMapCellHeight() const;
  // A walking path exists from the start cell (and sub-cell) to the goal.
  bool HasPathTo(int32_t startX, int32_t startY, int32_t startSubX, int32_t startSubY, int32_t goalX, int32_t goalY);
  // On the line from the target cell toward the player, the first cell that is on the grid,
  // walkable and free decides: when the player can walk there it replaces the target (true);
  // otherwise false and the target stays.
  bool FindReachableCellOnLine(int32_t& x, int32_t& y);
  // "Location: <map> ( x , y )" with the map's name without ".rsw" and the player's cell.
  std::string GetLocationText() const;
  // The ground cell that the ray under the mouse pointer meets first; false when it meets none.
  bool GetCellUnderMouse(int32_t& x, int32_t& y) const;
  // The same for any ray through the map.
  bool GetCellOnRay(const CRay& ray, int32_t& x, int32_t& y) const;
  // One cell from (x, y) toward the target, or the first walkable neighbour; false (the cell
  // unchanged) when none is usable.
  bool StepTowardCell(int32_t targetX, int32_t targetY, int32_t& x, int32_t& y) const;
  // A walkable cell n cell lengths (of 5 world units) from the second point toward the first, or a
  // walkable neighbour of it; false (the cell unchanged) when none is usable.
  bool CellTowardPoint(float x1, float z1, float x2, float z2, int32_t& x, int32_t& y, int32_t n) const;

  // Services for the actors and the packet handlers (actorservices.cpp).
  // Both cells lie within range of each other on both axes.
  static bool IsWithinRange(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t range);
  // Off the grid, or a cell of type 1 or 5 (also without a grid).
  bool IsCellBlocked(int32_t x, int32_t y) const;
  // The occupied-cell table: which actor stands on a cell the player should not walk onto.
  void OccupyCell(int32_t x, int32_t y, int32_t actorId) { m_occupiedCells[{x, y}] = actorId; }
  void FreeCell(int32_t x, int32_t y) { m_occupiedCells.erase({x, y}); }
  bool IsCellOccupied(int32_t x, int32_t y) const;
  // The homunculus's id list of the world.
  bool IsIdListed(int32_t id) const;
  // A walkable, free cell of the grid that the player can reach from the cell it stands on.
  bool CanWalkTo(int32_t x, int32_t y);
  // Whether a skill of the kind may target an object of the target kind; restricted: the client's
  // restriction switch, which closes kinds 22 and 24.
  static bool MatchesTargetKind(int32_t kind, int32_t targetKind, bool restricted);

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
  // The frame's logic ticks (GetDueLogicTicks, published as WorldState.g_logicTickCount), then the
  // world's and the camera's steps, once per tick (once without one).
  void StepWorld();

  // The grid the conversions read, and its cell size; null when there is none or the size is not
  // positive.
  const C3dAttr* UsableGrid() const;
  bool IsWalkableOnGrid(int32_t x, int32_t y) const;
  // The neighbour search around (x0, y0) of the stepping queries.
  bool FirstWalkableNeighbour(int32_t x0, int32_t y0, int32_t& x, int32_t& y) const;

  std::unique_ptr<CWorld> m_world;
  std::unique_ptr<CGridPathSearch> m_pathSearch = std::make_unique<CGridPathSearch>();
  std::map<std::pair<int32_t, int32_t>, int32_t> m_occupiedCells;
  std::unique_ptr<CView> m_view;
  std::string m_sceneName;
  uint32_t m_lastRegisteredInvalidate = 0;  // registered windows redraw once a second
};

// The running mode when it is the game mode, else null.
CGameMode* GetGameMode();

// A skill's attack range in cells: 5 for skill 10000, 1 for a skill the client does not know,
// else the level's range as the data scripts' "GetSkillAttackRange" adjusts it.
int32_t GetSkillAttackRange(int32_t skillId, int32_t level);
// The map a scene name is a copy of: an instance copy's three-digit number before "<digit>@" goes;
// at most 15 characters.
std::string GetBaseMapName(std::string name);
// The eight-way direction of an angle in degrees: 0 for -180 up to -136, counting up every 45
// degrees; any angle is first brought into -180..179.
int32_t AngleToDirection8(float angle);
