#pragma once
// The navigation's entry points that links in texts use: a target named by a link or a map cell
// becomes the navigation's current target, from which the route is searched and shown. Each entry
// point keeps the target as given.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/syslib/singleton.h"
#include "navigation/navigraph.h"

struct NaviTarget {
  // How the target was set.
  static constexpr int32_t kNone = 0;
  static constexpr int32_t kMapCell = 1;  // StartNaviToMap
  static constexpr int32_t kLink = 2;     // StartNaviByLink
  static constexpr int32_t kFromMap = 3;  // SetTargetFromMap

  int32_t source = kNone;
  std::string name;
  int32_t kind = 0;
  int32_t optionBits = 0;
  int32_t flag = 0;
  int32_t value1 = 0;
  int32_t value2 = 0;
  int32_t value3 = 0;
  bool operator==(const NaviTarget&) const = default;
};

class CLuaBridge;

// The route's settings and progress beside its targets, as a recording's navigation chunk holds
// them (the window and the route guidance read them).
struct NaviRouteState {
  // The guidance states.
  static constexpr int32_t kNoGuidance = 0;
  static constexpr int32_t kPreview = 1;
  static constexpr int32_t kGuiding = 2;

  uint8_t options[3] = {};  // paid warp services, scrolls, airships
  int32_t warpSelector = 0;
  uint8_t simpleMode = 0;
  int32_t page = 0;
  int32_t kindFilter = 0;
  int32_t previewKind = 0;
  uint8_t showPath = 0;
  int32_t totalDistance = 0;
  uint8_t routeActive = 0;
  int32_t legIndex = 0;
  uint8_t docked = 0;
  int32_t guidanceState = kNoGuidance;
  std::string searchText;
  std::vector<CNaviTargetRecord> targets;
  CNaviTargetRecord activeTarget;
  CNaviTargetRecord requestTarget;
  bool operator==(const NaviRouteState&) const = default;
};

class CNaviMgr : public CSingleton<CNaviMgr> {
 public:
  using Maps = std::vector<std::unique_ptr<CNaviMapInfo>>;
  using ScrollLinks = std::vector<std::unique_ptr<CNavi_Link>>;

  // Reads the navigation tables out of the data scripts' state once the navigation scripts have
  // loaded: the old tables go, then maps, NPCs, monsters, links, NPC looks, link and NPC distances
  // and scrolls, one query call a record; a failing call shows its box and ends its step only. The
  // current-map cache starts at "prontera". Always true.
  bool LoadTables(CLuaBridge* bridge);
  const Maps& GetMaps() const { return m_maps; }
  const ScrollLinks& GetScrollLinks() const { return m_scrollLinks; }
  int32_t GetMapCount() const { return static_cast<int32_t>(m_maps.size()); }
  int32_t GetScrollLinkCount() const { return static_cast<int32_t>(m_scrollLinks.size()); }
  bool AddMap(std::unique_ptr<CNaviMapInfo> map);
  bool AddScrollLink(std::unique_ptr<CNavi_Link> link);
  // The first map of that name (byte-wise, case counts); null when the tables hold none.
  CNaviMapInfo* FindMap(const std::string& name) const;
  CNavi_Link* FindScrollLink(int32_t number, bool byId) const;
  CNavi_Link* FindScrollLinkByName(const char* text) const;
  // Ids above 9999 only; flags 0x1 NPCs, 0x10 monsters, 0x100 links, map by map.
  static constexpr int32_t kFindNpcs = 0x1;
  static constexpr int32_t kFindMobs = 0x10;
  static constexpr int32_t kFindLinks = 0x100;
  CNavi_Object* FindObjectById(int32_t id, int32_t flags) const;
  // The map the player is on, by the context's current map name, cached until the name changes.
  CNaviMapInfo* GetCurrentMap() const;
  CNaviMapInfo* GetCurrentMapCache() const { return m_currentMap; }
  // Drops every table with the route search's workspace (before a load).
  void ClearGraph();
  // Resets the route search's workspace, tables kept.
  void ClearSearchState();
  void ClearVisitedMarks();
  CNaviMapInfo* DestinationMapOf() const { return m_destMap; }
  int32_t GetBestCost() const { return m_bestCost; }

  // The target search: fills the target list with the maps, NPCs and monsters whose names hold every
  // word of the query, or those of a command ("$$all", "$$lv", "$$DB"). False, the list unchanged,
  // for a query without words.
  bool SearchTargets(const std::string& query, int32_t kindFilter);
  // 1 a name query, 2 a list, 3 a level range (the words become the two levels), 4 a database
  // query, 0 an unknown command (searched as a name).
  static constexpr int32_t kQueryUnknownCommand = 0;
  static constexpr int32_t kQueryName = 1;
  static constexpr int32_t kQueryListAll = 2;
  static constexpr int32_t kQueryLevelRange = 3;
  static constexpr int32_t kQueryDbName = 4;
  static int32_t ClassifyQuery(std::vector<std::string>& words);
  // The target list in descending byte order of its texts.
  void SortTargets();
  const std::vector<CNaviTargetRecord>& GetTargets() const { return m_route.targets; }

  // A cell of a map.
  void StartNaviToMap(const std::string& mapName, int32_t x, int32_t y);
  // A link's target: the map, the target kind, option bits 0-2, a flag and three values.
  void StartNaviByLink(const std::string& mapName, int32_t kind, int32_t optionBits, int32_t flag, int32_t value1,
                       int32_t value2, int32_t value3);
  // How ShowResult shows a result: in the chat and a box, in the chat only, in a box only.
  static constexpr int32_t kShowChatAndBox = 0;
  static constexpr int32_t kShowChat = 1;
  static constexpr int32_t kShowBox = 2;
  // The error of a request that names no clear target (a malformed "/navi").
  static constexpr int32_t kResultUnclearTarget = -100;
  // The text of a result code of the route search or the guidance: a chat line "Navigation >: ..."
  // and/or the requests' box; a code without a text shows "NoMsg.".
  void ShowResult(int32_t code, int32_t mode);
  // The message-table text of a code; null for a code without one.
  static const char* ResultText(int32_t code);

  // A target by name (a name beginning with "$$DB " asks for a search by that name).
  void SetTargetFromMap(const std::string& name, int32_t kind, int32_t value);

  const NaviTarget& GetTarget() const { return m_target; }
  // After a map change: true when a target is set and its guidance goes on on the new map; false
  // when there is none to resume (the caller closes the navigation window).
  bool ResumeAfterMapChange() const { return m_target.source != NaviTarget::kNone; }
  // Every target set so far (the route search takes them in order).
  int32_t GetTargetCount() const { return m_targetCount; }

  // The cell the local player walks to: while a route is guided the navigation window is refreshed,
  // and a cell within five of the target's on the target's map ends the guidance (message 2309).
  void OnPlayerCell(int32_t cellX, int32_t cellY);

  // Drops the route, its state and the current target.
  void ResetRoute();
  // Drops the current target alone.
  void ClearTarget() { m_target = NaviTarget(); }
  NaviRouteState& GetRouteState() { return m_route; }
  // What the world map reads and sets: the target's map name, the route's maps in order, the
  // preview kind the results are shown in, the compact (simple) window and the window's stepping
  // aside for the world map (docked).
  const std::string& GetTargetMapName() const { return m_target.name; }
  std::vector<std::string> GetRouteMapNames() const;
  int32_t GetViewMode() const { return m_route.previewKind; }
  bool IsCompact() const { return m_route.simpleMode != 0; }
  void SetCompact(bool compact) { m_route.simpleMode = compact ? 1 : 0; }
  void SetHiddenForWorldMap(bool hidden) { m_route.docked = hidden ? 1 : 0; }
  // The navigation chunk of a recording: the route's state as tagged records 8000 to 8001.
  std::vector<uint8_t> BuildSnapshot() const;
  // The target list as the replay's result-list event carries it: a count, then per target that
  // names a map its kind, the map's name in 20 bytes, the cell and the text with its length. An
  // empty list gives no bytes.
  std::vector<uint8_t> SerializeTargets() const;
  // Replaces the target list with such bytes, dropping targets whose map the tables lack and those
  // of kinds that name no map. Bytes from a replay file are anyone's: none, or bytes that do not
  // hold exactly the entries their count promises, change nothing and give false.
  bool RestoreTargets(std::span<const uint8_t> bytes);
  // Reads the chunk back at the start of a playback: the offset after its end record, the offset
  // where reading stopped without one, or -1 when the bytes do not start with the opening record.
  // Targets naming maps the tables lack are dropped; the navigation window shows a route that was
  // being previewed or guided.
  int32_t RestoreSnapshot(std::span<const uint8_t> bytes);

 private:
  friend class CSingleton<CNaviMgr>;
  CNaviMgr() = default;

  void LoadMaps(CLuaBridge* bridge);
  void LoadNpcs(CLuaBridge* bridge, bool monsters);
  void LoadLinks(CLuaBridge* bridge);
  void LoadPickNpcs(CLuaBridge* bridge);
  void LoadLinkDistances(CLuaBridge* bridge);
  void LoadLinkPasses(CLuaBridge* bridge, int32_t i, int32_t j, CNavi_Link* link);
  void LoadNpcDistances(CLuaBridge* bridge);
  void LoadNpcPasses(CLuaBridge* bridge, int32_t i, int32_t j, CNavi_Object* npc);
  void LoadScrolls(CLuaBridge* bridge);
  void LoadScrollPasses(CLuaBridge* bridge, int32_t w, CNavi_Link* scroll);
  void FoldSearchNames();

  Maps m_maps;
  ScrollLinks m_scrollLinks;
  std::unordered_map<std::string, CNaviMapInfo*> m_mapsByName;
  mutable CNaviMapInfo* m_currentMap = nullptr;
  // The route search's workspace.
  static constexpr int32_t kNoBestCost = 50000;
  CNaviMapInfo* m_destMap = nullptr;
  int32_t m_destX = 0;
  int32_t m_destY = 0;
  int32_t m_bestCost = kNoBestCost;
  std::vector<CNaviSearchNode> m_searchNodes;
  std::vector<CNavi_Link*> m_startLinks;
  std::vector<CNavi_Link*> m_destLinks;

  void RestoreRecord(uint16_t tag, std::span<const uint8_t> payload);
  CNaviTargetRecord RestoreTarget(std::span<const uint8_t> payload) const;
  void ShowRestoredRoute();

  NaviTarget m_target;
  int32_t m_targetCount = 0;
  NaviRouteState m_route;
};

inline CNaviMgr* InstanceCNaviMgr() { return CNaviMgr::GetInstance(); }
