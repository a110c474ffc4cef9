#pragma once
// The navigation graph: the maps the scripts name, the NPCs and monsters on them and the links by
// which a player leaves one map for another. The manager's map list owns the maps, a map owns its
// objects; every other pointer is a plain reference that stays valid until the next load.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class CNaviMapInfo;
class CNavi_Object;
class CNavi_Link;

// A link or NPC reachable from an object, with the walking distance in cells.
struct CNaviPass {
  CNavi_Object* object = nullptr;
  int32_t distance = 0;
  bool operator==(const CNaviPass&) const = default;
};

// One node of the cross-map route search's open list.
struct CNaviSearchNode {
  int32_t parent = -1;
  CNavi_Link* link = nullptr;
  int32_t cost = 0;
};

// The object types of the scripts.
namespace navitype {
constexpr int32_t kNpcDefault = 100;
constexpr int32_t kUntyped = 101;
constexpr int32_t kLink = 200;
constexpr int32_t kLinkLast = 206;
constexpr int32_t kMonster = 300;
constexpr int32_t kBossMonster = 301;
constexpr int32_t kScroll = 400;
}  // namespace navitype

// The target kinds of a target record.
namespace navikind {
constexpr int32_t kEmpty = -1;
constexpr int32_t kMapCell = 0;
constexpr int32_t kWholeMap = 1;
constexpr int32_t kNpc = 2;
constexpr int32_t kMonster = 3;
constexpr int32_t kRouteLeg = 6;
}  // namespace navikind

// A target searches and requests pass around: a map for kinds 0 and 1, an object for 2, 3 and 6.
struct CNaviTargetRecord {
  using Object = std::variant<std::monostate, const CNaviMapInfo*, const CNavi_Object*>;
  int32_t kind = navikind::kEmpty;
  Object object;
  int32_t x = -1;
  int32_t y = -1;
  std::string text;

  const CNaviMapInfo* Map() const;
  const CNavi_Object* Target() const;
  bool operator==(const CNaviTargetRecord&) const = default;
};

class CNavi_Object {
 public:
  CNavi_Object() = default;
  CNavi_Object(int32_t type, int32_t value, const char* name, const char* secondName, int32_t x, int32_t y,
               CNaviMapInfo* map);
  virtual ~CNavi_Object() = default;
  CNavi_Object(const CNavi_Object&) = delete;
  CNavi_Object& operator=(const CNavi_Object&) = delete;

  int32_t GetId() const { return m_id; }
  int32_t GetType() const { return m_type; }
  // A monster's value holds its job in the low 16 bits and how many live on the map in the high 16.
  virtual int32_t GetJob() const;
  int32_t GetAmount() const { return static_cast<int32_t>(static_cast<uint32_t>(m_value) >> 16); }
  int32_t GetValue() const { return m_value; }
  const std::string& GetName() const { return m_name; }
  const std::string& GetSecondName() const { return m_secondName; }
  int32_t GetX() const { return m_x; }
  int32_t GetY() const { return m_y; }
  virtual CNaviMapInfo* GetMap() const { return m_map; }
  // The id is the script's and is given once.
  bool SetId(int32_t id);
  // An object made without a type is untyped whatever it is given; a link filters its types.
  virtual void SetType(int32_t type);
  bool SetPos(int32_t x, int32_t y);
  void SetValue(int32_t value) { m_value = value; }

  const std::vector<CNaviPass>& GetPasses() const { return m_passes; }
  int32_t GetPassCount() const { return static_cast<int32_t>(m_passes.size()); }
  void AddPass(const CNaviPass& pass) { m_passes.push_back(pass); }
  std::vector<CNaviPass>::iterator ErasePass(std::vector<CNaviPass>::iterator at) { return m_passes.erase(at); }
  std::vector<CNaviPass>::iterator PassBegin() { return m_passes.begin(); }
  std::vector<CNaviPass>::iterator PassEnd() { return m_passes.end(); }
  void ClearPasses() { m_passes.clear(); }
  CNavi_Object* FindPassAt(int32_t x, int32_t y) const;
  CNavi_Object* FindPassTo(int32_t x, int32_t y) const;

  bool IsSameSpot(const CNavi_Object& other) const;
  bool NameEquals(const char* text) const { return text && m_name == text; }

  // The nine looks of an NPC drawn as a character: job, sex, body palette, hair style, hair palette,
  // the three headgears and the garment.
  static constexpr int kAppearanceCount = 9;
  int32_t appearance[kAppearanceCount] = {};

 protected:
  int32_t m_id = -1;
  int32_t m_type = navitype::kUntyped;
  int32_t m_value = 0;
  std::string m_name;
  std::string m_secondName;
  int32_t m_x = 0;
  int32_t m_y = 0;
  CNaviMapInfo* m_map = nullptr;
  std::vector<CNaviPass> m_passes;
};

class CNavi_Link : public CNavi_Object {
 public:
  CNavi_Link() { m_type = navitype::kLink; }
  CNavi_Link(int32_t type, int32_t value, const char* name, const char* secondName, int32_t x, int32_t y,
             CNaviMapInfo* map, CNaviMapInfo* destMap, int32_t destX, int32_t destY);

  int32_t GetJob() const override { return m_value; }
  // A scroll starts on whatever map the player is on.
  CNaviMapInfo* GetMap() const override;
  void SetType(int32_t type) override;

  CNaviMapInfo* GetDestMap() const { return m_destMap; }
  std::string GetDestMapName() const;
  int32_t GetDestX() const { return m_destX; }
  int32_t GetDestY() const { return m_destY; }
  int32_t GetLevel() const { return m_level; }
  void SetLevel(int32_t level) { m_level = level; }

  const std::vector<CNaviPass>& GetExits() const { return m_exits; }
  int32_t GetExitCount() const { return static_cast<int32_t>(m_exits.size()); }
  void AddExit(const CNaviPass& exit) { m_exits.push_back(exit); }
  std::vector<CNaviPass>::iterator EraseExit(std::vector<CNaviPass>::iterator at) { return m_exits.erase(at); }
  void ClearExits() { m_exits.clear(); }
  CNavi_Object* FindExitTo(int32_t x, int32_t y) const;
  // Same cells at both ends and maps of the same names at both ends.
  bool IsSameLink(const CNavi_Link& other) const;

 private:
  CNaviMapInfo* m_destMap = nullptr;
  int32_t m_destX = 0;
  int32_t m_destY = 0;
  int32_t m_level = 0;
  std::vector<CNaviPass> m_exits;
};

class CNaviMapInfo {
 public:
  static constexpr int32_t kOrdinaryKind = 5001;
  using Objects = std::vector<std::unique_ptr<CNavi_Object>>;
  using Links = std::vector<std::unique_ptr<CNavi_Link>>;

  CNaviMapInfo(int32_t index, std::string name, std::string displayName, int32_t width, int32_t height, int32_t kind);
  CNaviMapInfo(const CNaviMapInfo&) = delete;
  CNaviMapInfo& operator=(const CNaviMapInfo&) = delete;

  int32_t GetIndex() const { return m_index; }
  int32_t GetKind() const { return m_kind; }
  const std::string& GetName() const { return m_name; }
  const std::string& GetDisplayName() const { return m_displayName; }
  int32_t GetWidth() const { return m_width; }
  int32_t GetHeight() const { return m_height; }
  bool IsVisited() const { return m_visited; }
  // Only ordinary maps take the route search's mark.
  void SetVisited(bool visited);

  bool AddNpc(std::unique_ptr<CNavi_Object> npc);
  bool AddMob(std::unique_ptr<CNavi_Object> mob);
  bool AddLink(std::unique_ptr<CNavi_Link> link);
  void DeleteObjects();
  const Objects& GetNpcs() const { return m_npcs; }
  const Objects& GetMobs() const { return m_mobs; }
  const Links& GetLinks() const { return m_links; }
  int32_t GetNpcCount() const { return static_cast<int32_t>(m_npcs.size()); }
  int32_t GetMobCount() const { return static_cast<int32_t>(m_mobs.size()); }
  int32_t GetLinkCount() const { return static_cast<int32_t>(m_links.size()); }

  // By id, or else by place in the list; null when there is none.
  CNavi_Object* FindNpc(int32_t number, bool byId) const;
  CNavi_Object* FindMob(int32_t number, bool byId) const;
  CNavi_Link* FindLink(int32_t number, bool byId) const;
  CNavi_Object* FindNpcAt(int32_t x, int32_t y) const;
  CNavi_Link* FindLinkAt(int32_t x, int32_t y) const;
  CNavi_Object* FindNpcByName(const char* text) const;
  CNavi_Object* FindMobByName(const char* text) const;
  CNavi_Object* FindMobByJob(int32_t job) const;
  CNavi_Object* FindMobBySecondName(const char* text) const;
  CNavi_Link* FindEqualLink(const CNavi_Link& link) const;
  bool HasNpc(const CNavi_Object* object) const;
  bool HasMob(const CNavi_Object* object) const;
  bool HasLink(const CNavi_Link* link) const;

  // The target search's passes over this map; each appends to the list. Words come case-folded.
  using Words = std::vector<std::u16string>;
  using Targets = std::vector<CNaviTargetRecord>;
  void SearchByName(int32_t kindFilter, const Words& words, Targets& out) const;
  void MatchName(const Words& words, Targets& out) const;
  void SearchMobNames(const Words& words, Targets& out) const;
  void SearchNpcNames(const Words& words, Targets& out) const;
  void ListAll(int32_t kindFilter, Targets& out) const;
  void SearchByLevel(int32_t low, int32_t high, Targets& out) const;
  void SearchDbName(const std::string& name, Targets& out) const;
  // Folds the names the search compares, once after loading.
  void FoldSearchNames();

 private:
  std::u16string m_foldedNames;
  std::vector<std::u16string> m_foldedNpcNames;
  std::vector<std::u16string> m_foldedMobNames;

  int32_t m_index;
  std::string m_name;
  std::string m_displayName;
  int32_t m_width;
  int32_t m_height;
  int32_t m_kind;
  bool m_visited = false;
  Objects m_npcs;
  Objects m_mobs;
  Links m_links;
};
