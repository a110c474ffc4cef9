#pragma once
// The world view: every world (continent) with its fields and map rectangles, read once from the
// "worldviewdata" scripts, the colours and fonts the world map draws with, the selected map and the
// two lists of marked maps (the route's maps and the maps holding search results). The world map
// and navigation windows draw and hit-test it.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CLuaBridge;
class CTexture;

struct WorldViewRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  // Strict: a point on an edge is outside.
  bool Contains(int32_t x, int32_t y) const { return left < x && x < right && top < y && y < bottom; }
  bool operator==(const WorldViewRect&) const = default;
};

class CWorldViewMap {
 public:
  CWorldViewMap() = default;
  CWorldViewMap(const WorldViewRect& rect, std::string name, std::string text2, std::string text3)
      : m_rect(rect), m_mapName(std::move(name)), m_text2(std::move(text2)), m_text3(std::move(text3)) {}
  bool Contains(int32_t x, int32_t y) const { return m_rect.Contains(x, y); }

  WorldViewRect m_rect;
  WorldViewRect m_imageRect;  // the rectangle in image pixels, kept for a new screen size
  std::string m_mapName;
  std::string m_text2;
  std::string m_text3;
};

class CWorldViewField {
 public:
  // Fields with an id below this stand for one place (a dungeon), hit-tested by their first map.
  static constexpr int32_t kFirstRegionId = 100;

  CWorldViewField() = default;
  CWorldViewField(int32_t id, const WorldViewRect& rect, std::string name, std::string secondName)
      : m_name(std::move(name)), m_secondName(std::move(secondName)), m_id(id), m_rect(rect) {}
  bool Contains(int32_t x, int32_t y) const { return m_rect.Contains(x, y); }
  CWorldViewMap* FindMapAt(int32_t x, int32_t y) const;
  CWorldViewMap* FindMapByName(const std::string& name) const;
  bool IsRegion() const { return m_id >= kFirstRegionId; }
  // The rectangle a point is tested against: a place's first map's, a region's own.
  const WorldViewRect& TestRect() const;

  std::string m_name;
  std::string m_secondName;
  int32_t m_id = 0;
  WorldViewRect m_rect;
  WorldViewRect m_imageRect;
  std::vector<std::unique_ptr<CWorldViewMap>> m_maps;
};

class CWorldViewWorld {
 public:
  CWorldViewWorld() = default;
  CWorldViewWorld(std::string name, std::string imageName)
      : m_name(std::move(name)), m_imageName(std::move(imageName)) {}
  CWorldViewField* FindField(int32_t id) const;
  // The first map entry of that name over the fields in order, with its field's index (-1: none).
  CWorldViewMap* FindMap(const std::string& name, int32_t* fieldIndex) const;
  CWorldViewMap* FindMapByName(const std::string& name) const { return FindMap(name, nullptr); }
  // The map goes to the field of the id (made from the map when the world has none), whose
  // rectangle widens to hold the map's.
  void AddMap(int32_t fieldId, const std::string& mapName, std::unique_ptr<CWorldViewMap> map);
  void DeleteFields() { m_fields.clear(); }

  std::string m_name;
  std::string m_imageName;
  int32_t m_imageWidth = 0;  // the picture's size once known (PrepareImages); 0 before
  int32_t m_imageHeight = 0;
  CTexture* m_image = nullptr;  // from the texture cache, which owns it (PrepareImages)
  std::vector<std::unique_ptr<CWorldViewField>> m_fields;
};

using WorldViewFields = std::vector<std::unique_ptr<CWorldViewField>>;

struct CWorldViewMark {
  int32_t world = 0;
  int32_t field = 0;
  int32_t value = 0;
  std::string mapName;
  WorldViewRect rect;
  std::vector<std::string> texts;
};

// The settings of the scripts' "Get_Worldview_info_…" functions; COLORREF values are 0x00BBGGRR,
// ARGB values 0xAARRGGBB.
struct WorldViewSettings {
  uint32_t dungeonColour = 0;
  uint32_t dungeonWhite = 0;
  uint32_t dungeonFontColours[2] = {0xFFFFFFFF, 0xFF000000};
  int32_t dungeonFont[4] = {10, 10, 10, 10};
  uint32_t dungeonSelectColour = 0xFFFFFFFF;  // 0x00RRGGBB
  uint32_t dungeonSelectColourRef = 0xFFFFFFFF;
  uint32_t mobColours[2] = {0xFFFFFFFF, 0xFF000000};
  int32_t mobFont[4] = {10, 10, 10, 10};
  uint32_t mobLevelColours[2] = {0xFFFFFFFF, 0xFF000000};
  int32_t mobLevelFont[4] = {10, 10, 10, 10};
  uint32_t boxLineColour = 0x00282828;
  uint32_t runColour = 0;
  uint32_t runFontColours[2] = {0xFF000000, 0};
  int32_t runFont[4] = {10, 10, 10, 10};
  uint32_t selectBoxColour = 0;
};

class CWorldViewData {
 public:
  static constexpr int kMaxScriptRows = 399;
  static constexpr int kSearchSlots = 16;
  static constexpr int kNpcSlot = 10;
  static constexpr int32_t kNpcValue = 10000;
  // The world map window's title strip above the picture.
  static constexpr int kTitleStrip = 17;

  CWorldViewData();
  void Reset();

  // Fills the tables from the five scripts: false when a script does not load (nothing read).
  bool Load(CLuaBridge& bridge, const std::function<bool(const std::string&)>& isKnownMapName);

  // The screen class of a display width: 641-800 gives 1, 801-1024 gives 2, wider 3; 640 or less
  // keeps the class.
  int32_t UpdateScreenClass(int32_t displayWidth);
  // Every rectangle from its image pixels to the screen of that size; each world's picture size
  // must be known. Done again for another size, always from the image pixels.
  void ScaleToScreen(int32_t screenWidth, int32_t screenHeight);
  // The screen class, every world's picture from the texture cache, and the rectangles scaled to
  // the display when they were not scaled to a display of this size yet.
  void PrepareImages(int32_t displayWidth, int32_t displayHeight);
  // The current world's picture over the rectangle, with the current world held within the worlds
  // (stored); the index drawn, or -1 without a world.
  int32_t DrawWorldImage(int x, int y, int width, int height);
  // The index of the fonts and sizes that come in fours: the screen class.
  int32_t FontIndex() const { return m_screenClass; }

  int32_t FindWorldOfMap(const std::string& mapName) const;
  int32_t SelectCurrentWorld(const std::string& currentMapName);
  const WorldViewFields* GetCurrentFields() const;
  // The current world held within the worlds (stored), or -1 without a world.
  int32_t ClampCurrentWorld();

  void ClearSelection() { m_selection = CWorldViewMark(); }
  bool SelectMap(const std::string& mapName);
  bool AddRouteMark(const std::string& mapName);
  bool AddResultMark(const std::string& mapName, int32_t value);
  void ClearRouteMarks() { m_routeMarks.clear(); }
  void ClearResultMarks() { m_resultMarks.clear(); }
  const CWorldViewMark* FindRouteMark(const std::string& mapName) const;
  const CWorldViewMark* FindResultMark(const std::string& mapName) const;
  const CWorldViewMark* GetRouteMark(int32_t index, bool currentWorldOnly) const;
  const CWorldViewMark* GetResultMark(int32_t index, bool currentWorldOnly) const;
  int32_t GetRouteMarkCount() const { return static_cast<int32_t>(m_routeMarks.size()); }
  int32_t GetResultMarkCount() const { return static_cast<int32_t>(m_resultMarks.size()); }
  // The result mark's rectangle and its icon slot (10 for NPCs, else the slot passed in, plus the
  // amount's bucket); null under GetRouteMark's rules.
  const WorldViewRect* GetResultMarkIcon(int32_t index, int32_t& slot, bool currentWorldOnly) const;
  // The bucket of a monster amount: 5 for 100 or more, 4 from 50, 3 from 20, 2 from 5, 1 from 1.
  static int32_t AmountBucket(int32_t amount);

  std::vector<std::unique_ptr<CWorldViewWorld>> m_worlds;
  int32_t m_currentWorld = 0;
  int32_t m_screenClass = 0;
  CWorldViewMark m_selection;
  std::vector<CWorldViewMark> m_routeMarks;
  std::vector<CWorldViewMark> m_resultMarks;
  WorldViewSettings m_settings;
  std::array<uint32_t, kSearchSlots> m_searchColours{};
  std::array<std::string, kSearchSlots> m_searchIconNames;
  int32_t m_scaledWidth = 0;  // the display the rectangles were scaled to last (0: none yet)
  int32_t m_scaledHeight = 0;

 private:
  bool MakeMark(const std::string& mapName, int32_t value, CWorldViewMark& mark) const;
  void LoadWorlds(CLuaBridge& bridge, const std::function<bool(const std::string&)>& isKnownMapName);
  void LoadSettings(CLuaBridge& bridge);
};

// The process's one world view.
CWorldViewData& InstanceCWorldViewData();

// The map whose rectangle holds the point, in the first field (list order) whose test rectangle
// holds it; fieldIndex (when given) gets that field's index. Null when none holds it.
CWorldViewMap* FindWorldViewMapAt(const WorldViewFields& fields, int32_t x, int32_t y, int32_t* fieldIndex);
CWorldViewField* FindWorldViewFieldAt(const WorldViewFields& fields, int32_t x, int32_t y, int32_t* fieldIndex);
// As FindWorldViewMapAt over the places only (fields with ids below 100).
CWorldViewMap* FindWorldViewDungeonAt(const WorldViewFields& fields, int32_t x, int32_t y);

// Loads the world view of the process from the scripts; maps the predicate rejects are left out.
void LoadWorldViewData(CLuaBridge* bridge, const std::function<bool(const std::string&)>& isKnownMapName);
