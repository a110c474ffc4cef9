#pragma once
// The script host of the player's companions (homunculus and mercenary). Users edit these scripts,
// so each host keeps a Lua state of its own with only the data-script libraries, its own file
// loaders that reach no further than "./AI", and a budget per step (instructions and memory). The
// script's global "AI" runs with the companion's id at most once every 140 ms; it reads the world
// through the host's C functions and acts through move, attack and return requests to the map
// server or skill requests of the game mode.
//
// mercenaryai.cpp: state, loading, the step and its actor index; mercenaryai_sandbox.cpp: the file
// loaders; mercenaryai_functions.cpp: the C functions and their registration, with
// mercenaryai_commands.cpp ("GetMsg", "GetResMsg") and mercenaryai_getv.cpp ("GetV");
// mercenaryai_values.cpp: target rules and placement; mercenaryai_trace.cpp: the trace file.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

struct lua_State;
class CGameActor;
class CWorld;

// What the host asks of the game mode and the connection; app sets them. Unset, each answers as a
// client without a map would: nothing walkable, no range, nothing sent.
struct MercenaryAIHooksData {
  std::function<void(std::span<const uint8_t> packet)> sendPacket;  // unset: the map connection
  std::function<bool(int32_t x, int32_t y)> canWalkTo = [](int32_t, int32_t) { return false; };
  std::function<bool(int32_t& x, int32_t& y)> findReachableCellOnLine = [](int32_t&, int32_t&) { return false; };
  std::function<int32_t(int32_t skill, int32_t level)> skillAttackRange = [](int32_t, int32_t) { return 1; };
  // The grid's size in cells (0 without a map).
  std::function<int32_t()> mapCellWidth = [] { return 0; };
  std::function<int32_t()> mapCellHeight = [] { return 0; };
  // Battlefield teams of the player and of an actor; -1 where none is known (no team matches it).
  std::function<int32_t()> playerBattleTeam = [] { return -1; };
  std::function<int32_t(const CGameActor&)> actorBattleTeam = [](const CGameActor&) { return -1; };
  // A companion's attack range in cells (kind 0 homunculus, 1 mercenary), as its information packet
  // gives it; 0 while none is known.
  std::function<int32_t(int kind)> attackRange = [](int) { return 0; };
  // A chat line (colour 0x00BBGGRR, line kind); unset: the window manager's chat window.
  std::function<void(const std::string& text, uint32_t color, int kind)> chatLine;

  void Reset() { *this = MercenaryAIHooksData(); }
};
extern MercenaryAIHooksData MercenaryAIHooks;

// The process-wide values of the companion hosts.
struct CompanionAIStateData {
  uint32_t lastHomunAttack = 0;  // timeGetTime of the last attack request of each companion
  uint32_t lastMercAttack = 0;
  std::string lastTraceLine;  // what "TraceAI" wrote last
  int32_t traceOn = 0;        // the "/traceai" switch
  // The homunculus's motion the server asked for (29 feeding; 0 none); the homunculus's own state
  // changes clear it.
  int32_t pendingHomunMotion = 0;

  void Reset() { *this = CompanionAIStateData(); }
};
extern CompanionAIStateData CompanionAIState;

// A skill on a cell, handed to the game mode's ground-skill request.
struct CompanionGroundSkill {
  int32_t skill = 0, x = 0, y = 0, level = 0;
};

class CMercenaryAI {
 public:
  static constexpr int kHomunculus = 0;
  static constexpr int kMercenary = 1;
  static constexpr uint32_t kStepMs = 140;
  static constexpr uint32_t kFeedingPauseMs = 3000;
  static constexpr int32_t kFeedingMotion = 29;
  // Budget of one script step (and of the load): far above what a companion script uses.
  static constexpr uint64_t kInstructions = 10'000'000;
  static constexpr size_t kMemoryBytes = size_t{64} << 20;
  static constexpr uint32_t kMilliseconds = 1000;
  static constexpr const char* kErrorCaption = "AI.lua error";
  static constexpr uint32_t kErrorColor = 0x0000FF;
  // The only folder the scripts load files from.
  static constexpr const char* kScriptFolder = "AI";

  enum LoadResult { kLoaded = 0, kNoPath = 1, kNoState = 2, kScriptError = 3 };

  explicit CMercenaryAI(int kind);
  virtual ~CMercenaryAI();
  CMercenaryAI(const CMercenaryAI&) = delete;
  CMercenaryAI& operator=(const CMercenaryAI&) = delete;

  // Loads and runs the script at path in a new state. A failure shows the error box and a chat
  // line once, closes the state and leaves the host idle until the file changes.
  int LoadScript(const char* path);
  // One step of the companion with that id: 0, or 1 after a run-time script error.
  int Process(int32_t actorId);
  void Close();

  bool HasState() const { return m_luaState != nullptr; }
  // A script failed: nothing runs until the file holds something else than what failed.
  bool IsIdle() const { return m_failed; }
  // Whether a load of the path should be tried now (not idle, or the file changed since it failed).
  bool ShouldLoad(const std::string& path);
  int GetKind() const { return m_kind; }
  lua_State* GetState() const { return m_luaState; }

  // The registered functions' work, reached from the Lua side (mercenaryai_functions.cpp).
  void RegisterFunctions();

  // The homunculus's target rule for an id; withHomunculus also passes its own id.
  static bool PassesHomunculusTargetCheck(int32_t targetId, bool withHomunculus);
  static bool IsHidden(const CGameActor& actor);
  // Moves x, y from the unit's side toward the actor until the skill reaches it (unchanged when
  // nothing is to be placed, or the unit stands on the actor's cell).
  static void PlaceWithinSkillRange(int32_t unitId, const CGameActor* actor, int32_t& x, int32_t& y, int32_t skill,
                                    int32_t level);
  static int32_t RaiseRangeToTargetRadius(int32_t unitId, int32_t range);
  // The unit's kind for an id: 0 homunculus, 1 mercenary, -1 neither.
  static int KindOfUnit(int32_t id);
  // The world's actor of an id (the player for the player's id when withPlayer). During a step the
  // look-ups go through an index of the world's list, made once a step: a script that reads every
  // actor each step would otherwise walk the whole list for each of them. ForgetActorIndex makes
  // the next look-up build it again (after anything that may change the lists).
  static CGameActor* FindWorldActor(int32_t id, bool withPlayer = false);
  static void ForgetActorIndex();
  // The world of the step that runs (asked once a step), else the game mode's.
  static CWorld* StepWorld();
  // The location radius of the actor that the unit's command targets; -1 when there is none.
  static int32_t CommandTargetRadius(int32_t unitId);
  // The cell an actor stands on; false without one.
  static bool CellOf(const CGameActor& actor, int32_t& x, int32_t& y);
  // A dated trace line appended to the trace file of the folder (mercenaryai_trace.cpp).
  static void WriteTraceLine(const std::string& text);
  static std::string TraceFilePath();
  static std::string FormatTraceLine(const std::string& text, int year, int month, int day, int hour, int minute,
                                     int second);
  static void SendPacket(std::span<const uint8_t> packet);
  static void ChatLine(const std::string& text, uint32_t color, int kind);

 private:
  void Fail(const char* error);
  void OpenSandbox();

  lua_State* m_luaState = nullptr;
  uint32_t m_pauseStart = 0;
  uint32_t m_pauseLength = 0;
  int m_kind = 0;
  uint32_t m_lastTick = 0;
  // The script that failed and its bytes then; the host idles while the file holds the same.
  bool m_failed = false;
  std::string m_failedPath;
  std::vector<uint8_t> m_failedBytes;
  std::string m_loadedPath;
};

// The host's file loaders: "dofile" and "require" of text files below "./AI" (mercenaryai_sandbox.cpp).
void OpenCompanionScriptLoaders(lua_State* state);
// The path of a script name below "./AI", or empty when the name leaves it.
std::string CompanionScriptPath(const std::string& name);
