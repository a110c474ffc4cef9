#pragma once
// The navigation manager: the tables of maps, NPCs, monsters and links from the navigation
// scripts, the target search, the route search over them, the guidance along a route and the
// requests that start it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/math3d.h"
#include "core/syslib/singleton.h"
#include "navigation/navigraph.h"
#include "world/cellpath.h"
#include "world/gridpathsearch.h"

class C3dGround;
class CTexture;
class CSprRes;
class CActRes;

// A navigation request of a link, a packet, a chat command or a replay: the map by name, the
// target kind (0 a cell, 1 the whole map, 2 the NPC at the cell, 3 the monster of the id), the
// option byte (bit 0 paid warps, bit 1 scrolls, bit 2 airships), whether the navigation window
// stays closed, the cell and the monster id.
struct NaviLinkRequest {
  std::string mapName;
  int32_t kind = 0;
  uint8_t options = 0;
  uint8_t docked = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t monsterId = 0;
  bool operator==(const NaviLinkRequest&) const = default;
};

// A text line beside the target's preview.
struct NaviPreviewLabel {
  int32_t fontKind = 1;
  int32_t x = 0;
  int32_t y = 0;
  std::string text;
  uint32_t colour = 0;
  uint32_t secondColour = 0;
  bool operator==(const NaviPreviewLabel&) const = default;
};

struct NaviImagePoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const NaviImagePoint&) const = default;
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

  // The requests. A cell of a map, or its whole map for x 1000: the target is shown, not guided.
  static constexpr int32_t kWholeMapX = 1000;
  bool StartNaviToMap(const std::string& mapName, int32_t x, int32_t y);
  // A link's, a packet's or a command's target: the route is searched and its result shown in the
  // chat; false for a request naming nothing known or a failed search.
  bool StartNaviByLink(const NaviLinkRequest& request);
  // A search by name (a name beginning with "$$DB " asks for a search by that name) whose results
  // the navigation window lists; false for a kind filter above 4.
  bool SetTargetFromMap(const std::string& text, int32_t kindFilter, uint8_t docked);
  // The name search over the search text into the grouped target list.
  bool SearchByName();
  // How ShowResult shows a result: in the chat and a box, in the chat only, in a box only.
  static constexpr int32_t kShowChatAndBox = 0;
  static constexpr int32_t kShowChat = 1;
  static constexpr int32_t kShowBox = 2;
  // The result codes the requests and the guidance give themselves.
  static constexpr int32_t kResultUnclearTarget = -100;
  static constexpr int32_t kResultUnknownTarget = -94;
  static constexpr int32_t kResultGoToLeg = 5;
  // The text of a result code of the route search or the guidance: a chat line "Navigation >: ..."
  // and/or the requests' box; a code without a text shows "NoMsg.". Code 5 adds what the leg under
  // way asks of the player.
  void ShowResult(int32_t code, int32_t mode);
  // The message-table text of a code; null for a code without one.
  static const char* ResultText(int32_t code);

  // The route search toward the request target; the result code (9, 11, 5, ... or a failure).
  int32_t FindRoute(int32_t x, int32_t y);
  int32_t RouteOnCurrentMap(int32_t x, int32_t y);
  bool RunCellPath(int32_t startX, int32_t startY, int32_t goalX, int32_t goalY, bool withImagePoints);
  bool CollectStartLinks();
  bool CollectDestinationLinks(int32_t x, int32_t y);
  // The links of every map, then the scrolls, whose destination is the map.
  bool FindLinksInto(const CNaviMapInfo* map, std::vector<CNavi_Link*>& out) const;
  // The fewest links, then the cheapest; the total cost, 0 when no route exists.
  int32_t SearchAcrossMaps(std::vector<CNavi_Link*>& route, bool anyArrival, bool paidWarps, bool scrolls,
                           bool airships, int32_t selector);
  bool SetDestination(CNaviMapInfo* map, int32_t x, int32_t y);
  // The running world's ground and grid; false without a game mode, world or grid.
  bool BindWorld();
  // The current map by name, then by the map whose grid the current map uses.
  CNaviMapInfo* FindCurrentMapRecord() const;
  // By name, then by the map whose grid a map of that name uses.
  CNaviMapInfo* FindMapOrAlias(const std::string& name) const;
  bool IsCurrentMapName(const std::string& name) const;

  // The guidance.
  int32_t StartLeg();
  bool AdvanceLeg(const CNaviMapInfo* map, int32_t x, int32_t y);
  void SelectLeg(int32_t index);
  // The cell the local player walks to: while a route is guided the navigation window is refreshed,
  // and within five cells of the destination on the final path the guidance arrives.
  void OnPlayerCell(int32_t cellX, int32_t cellY);
  void Arrive();
  // A map has finished loading: a shown target is previewed again, a guided route goes on.
  void OnMapChanged();
  // Once per frame while the scene is queued: the path's arrows near the player and the marker.
  void DrawRoute(const CMatrix& view);
  // Drops the route and the targets (with alsoTargets the result list too); the destination, its
  // marker and the option bits stay.
  void ResetRoute(bool alsoTargets);
  void StopGuidance();
  void ClearDestination();
  static float GetMinimapScale(int32_t width, int32_t height, int32_t size, int32_t& offsetX, int32_t& offsetY);
  static NaviImagePoint CellToImage(const CNaviMapInfo* map, int32_t x, int32_t y, int32_t size);
  NaviImagePoint MapCellToImage(const std::string& mapName, int32_t x, int32_t y, int32_t size) const;
  void RebuildGridImageNames();
  void SetMarkerStyle(int32_t style);
  int32_t GetMarkerStyle() const { return m_markerStyle; }
  const std::string& GetGridImageName(int32_t direction) const;

  // The route's read side.
  int32_t GetTotalDistance() const { return m_route.totalDistance; }
  bool IsRouteActive() const { return m_route.routeActive != 0; }
  int32_t GetLegIndex() const { return m_route.legIndex; }
  CNavi_Link* GetRouteLeg(int32_t index) const;
  int32_t GetRouteLegCount() const { return static_cast<int32_t>(m_legs.size()); }
  CNaviMapInfo* GetDestinationMap() const { return m_destMap; }
  int32_t GetDestinationX() const { return m_destX; }
  int32_t GetDestinationY() const { return m_destY; }
  bool IsMarkerShown() const { return m_marker; }
  // The destination marker's frame, 1 to 4, one for the process.
  static int32_t GetMarkerFrame();
  bool IsPathShown() const { return m_route.showPath != 0; }
  const CCellPath& GetCellPath() const { return m_cellPath; }
  const std::vector<NaviImagePoint>& GetImagePoints() const { return m_imagePoints; }
  bool SetRouteState(int32_t state);
  // The player's cell; false without a game mode.
  static bool GetPlayerCell(int32_t& x, int32_t& y);

  // The target list, its groups and the targets.
  int32_t GetTargetCount() const { return static_cast<int32_t>(m_route.targets.size()); }
  void ClearTargets() { m_route.targets.clear(); }
  void BuildGroups();
  // One group for each entry (a route file's list).
  void BuildSingleGroups();
  // The entry's map name and an amount: a monster's number on its map, 10000 for an NPC, else 0; an
  // index out of range gives an empty name and leaves the amount.
  std::string GetTargetMapNameAt(int32_t index, int32_t& amount) const;
  void ClearActiveTarget();
  // The active target (kinds 0 to 3) becomes the request: 0; a route leg -92; anything else -97.
  int32_t PrepareRequest();
  // Whether the active target lies on the map of that name (or of the map whose grid it uses).
  bool IsActiveTargetOnMap(const std::string& mapName) const;
  int32_t FindGroupOf(int32_t index) const;
  const std::vector<std::vector<int32_t>>& GetGroups() const { return m_groups; }
  void SelectGroupMember(int32_t group, int32_t member);
  int32_t GetSelectedGroup() const { return m_selectedGroup; }
  int32_t GetSelectedMember() const { return m_selectedMember; }
  bool SelectEntry();
  bool SelectTarget(int32_t index);
  const CNaviTargetRecord& GetActiveTarget() const { return m_route.activeTarget; }
  const CNaviTargetRecord& GetRequestTarget() const { return m_route.requestTarget; }
  bool PreparePreview();
  bool BuildPreviewLabels();
  int32_t AddWrappedName(int32_t fontKind, int32_t x, int32_t y, const std::string& name);
  void ClearPreviewLabels() { m_labels.clear(); }
  const std::vector<NaviPreviewLabel>& GetPreviewLabels() const { return m_labels; }
  const std::string& GetPreviewImageName() const { return m_previewImage; }
  // The NPC's or monster's look: its sprite and action from the resource cache, null without one.
  // The files are named, not held, so that the cache may let them go in between.
  CSprRes* GetPreviewSprite() const;
  CActRes* GetPreviewAction() const;
  const std::string& GetPreviewLookName() const { return m_previewLook; }
  NaviImagePoint GetMarkerPixel() const { return m_markerPixel; }
  // A route-file line: map, cell and words of text; false when it names no known map or cell.
  bool AddTargetFromLine(const std::vector<std::string>& tokens);
  // The route texts of the navigation windows, each at most 50 bytes and kept until the next call:
  // the leg's (or in guidance the destination's) map and cell, with "..." or without; the leg's map
  // title; the destination's arrow line and title.
  const std::string& GetLegCellTextEllipsis();
  const std::string& GetLegCellText();
  const std::string& GetLegMapTitle();
  const std::string& GetDestinationArrowText();
  const std::string& GetDestinationTitle();
  // The request's map (and cell) into the buffer, cut with "..." when it does not fit; false without
  // a request.
  bool GetRequestText(char* buffer, size_t size) const;
  // The private airship's flight to the active target's map, paid with the ticket item; false when
  // there is no such map or its grid's name does not fit the packet.
  bool SendAirplaneMove(uint32_t itemNumber) const;
  // "x/y", each 0 to 500; false otherwise.
  static bool ParseCell(const std::string& text, int32_t& x, int32_t& y);
  // "a/b/c", each 0 or 1: a the scrolls, b the paid warps, c the airships, as option bits.
  static bool ParseOptionFlags(const std::string& text, uint8_t& options);

  // What the world map reads and sets: the target's map name, the result list's maps, the
  // route's legs, the preview kind the results are shown in, the compact (simple) window and the
  // window's stepping aside for the world map (docked).
  NaviRouteState& GetRouteState() { return m_route; }
  std::string GetTargetMapName() const;
  std::vector<std::string> GetResultMapNames() const;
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
  // A route leg and an NPC or monster as the chunk carries them: the fields, then the names of
  // their maps, each a 16-bit length and its bytes.
  static void WriteLinkRecord(std::vector<uint8_t>& out, const CNavi_Link& link);
  static void WriteObjectRecord(std::vector<uint8_t>& out, const CNavi_Object& object);
  // The link (types 199 to 299) or the NPC or monster (100 to 198, 300 to 398) of the tables the
  // record names; null for another type, a map the tables lack, nothing of that name and cells, or
  // bytes that are not exactly one record.
  CNavi_Link* RestoreLink(std::span<const uint8_t> bytes) const;
  const CNavi_Object* RestoreObject(std::span<const uint8_t> bytes) const;

 private:
  friend class CSingleton<CNaviMgr>;
  CNaviMgr();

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
  std::vector<CNaviPass> m_startLinks;
  std::vector<CNaviPass> m_destLinks;
  // The navigation's own path search (unlimited, with the grids of other maps kept by name) and the
  // path of the leg under way.
  std::unique_ptr<CGridPathSearch> m_pathSearch;
  CCellPath m_cellPath;
  std::vector<CNavi_Link*> m_legs;
  std::vector<NaviImagePoint> m_imagePoints;
  C3dGround* m_ground = nullptr;
  bool m_marker = false;
  // The cell the last re-path was asked from: a player far from every arrow is re-pathed once a cell.
  int32_t m_repathX = -1;
  int32_t m_repathY = -1;

  CGridPathSearch& PathSearch();
  bool BindPathToWorld();
  bool PathLength(int32_t startX, int32_t startY, int32_t goalX, int32_t goalY, int32_t& cells);
  int32_t ArriveOnCurrentMap(const CNaviTargetRecord& request);
  void DrawPathArrows(const CMatrix& view, int32_t playerX, int32_t playerY);
  void DrawDestinationMarker(const CMatrix& view);
  CTexture* GridTexture(int32_t direction);
  void ShowLegLines() const;
  void AddMonsterLabels(const CNavi_Object& monster);
  void FindPreviewLook(const CNavi_Object& object, bool npcFirst);
  void RecordLinkRequest(const NaviLinkRequest& request) const;
  void RecordMapRequest(const std::string& mapName, int32_t x, int32_t y) const;

  std::string m_routeTexts[5];

  // The guidance's arrow images, each looked up once per style.
  int32_t m_markerStyle = 1;
  std::string m_gridImages[8];
  CTexture* m_gridTextures[8] = {};

  // The result groups, the selection and the preview.
  std::vector<std::vector<int32_t>> m_groups;
  int32_t m_selectedGroup = -1;
  int32_t m_selectedMember = -1;
  std::vector<NaviPreviewLabel> m_labels;
  std::string m_previewImage;
  // The look's file name without ".spr" or ".act"; empty for none.
  std::string m_previewLook;
  NaviImagePoint m_markerPixel{-1, -1};

  void RestoreRecord(uint16_t tag, std::span<const uint8_t> payload);
  CNaviTargetRecord RestoreTarget(std::span<const uint8_t> payload) const;
  void ShowRestoredRoute();
  void RestoreDestination(std::span<const uint8_t> payload);

  NaviRouteState m_route;
};

inline CNaviMgr* InstanceCNaviMgr() { return CNaviMgr::GetInstance(); }
