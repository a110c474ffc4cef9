#include "data/worldviewdata.h"

#include <algorithm>
#include <cmath>

#include "3dlib/screenquads.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "core/lua/luabridge.h"
#include "platform/log.h"

namespace {

constexpr const char* kWorldViewScripts[] = {
    "Lua Files\\worldviewdata\\worldviewdata_Language", "Lua Files\\worldviewdata\\worldviewdata_list",
    "Lua Files\\worldviewdata\\worldviewdata_table",    "Lua Files\\worldviewdata\\worldviewdata_f",
    "Lua Files\\worldviewdata\\worldviewdata_Info",
};
// "유저인터페이스\": the folder of the world pictures.
constexpr const char* kWorldViewPictureFolder = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\";
// "유저인터페이스\worldview_interface\wv_Sreach": the search icons' common start.
constexpr const char* kSearchIconPrefix =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\worldview_interface\\wv_Sreach";
constexpr const char* kSearchIconFiles[CWorldViewData::kSearchSlots] = {
    "Map.bmp",      "Mob1.bmp",     "Mob2.bmp",     "Mob3.bmp",     "Mob4.bmp", "Mob5.bmp",
    "NoImage.bmp",  "NoImage.bmp",  "NoImage.bmp",  "NoImage.bmp",  "Npc.bmp",  "Npc_Mob1.bmp",
    "Npc_Mob2.bmp", "Npc_Mob3.bmp", "Npc_Mob4.bmp", "Npc_Mob5.bmp",
};
constexpr uint32_t kSearchColourStart = 0xEEFFFFFF;
// The slots whose alphas the scripts give, in the order of their answers.
constexpr int kAlphaSlots[] = {0, 1, 2, 3, 4, 5, CWorldViewData::kNpcSlot};
constexpr int kCopiedSlotsFrom = 1;
constexpr int kCopiedSlotsTo = 11;
constexpr int kCopiedSlotCount = 5;
constexpr const char* kScriptErrorCaption = "Error";

uint32_t WorldViewArgb(int32_t a, int32_t r, int32_t g, int32_t b) {
  return (static_cast<uint32_t>(a & 0xFF) << 24) | (static_cast<uint32_t>(r & 0xFF) << 16) |
         (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
}
uint32_t WorldViewColourRef(int32_t r, int32_t g, int32_t b) {
  return static_cast<uint32_t>(r & 0xFF) | (static_cast<uint32_t>(g & 0xFF) << 8) |
         (static_cast<uint32_t>(b & 0xFF) << 16);
}
std::string WorldViewText(const char* text) { return text ? text : ""; }

int32_t ScaleWorldViewCoordinate(int32_t value, double scale, int32_t margin) {
  return static_cast<int32_t>(std::trunc(value * scale + 0.5)) + margin;
}
WorldViewRect ScaledWorldViewRect(const WorldViewRect& r, double sx, double sy) {
  return {ScaleWorldViewCoordinate(r.left, sx, 0), ScaleWorldViewCoordinate(r.top, sy, CWorldViewData::kTitleStrip),
          ScaleWorldViewCoordinate(r.right, sx, 0),
          ScaleWorldViewCoordinate(r.bottom, sy, CWorldViewData::kTitleStrip)};
}

// Two colour references from six script numbers.
bool ReadWorldViewColours(CLuaBridge& bridge, const char* function, uint32_t (&out)[2]) {
  int32_t v[6] = {};
  if (!CallLuaFunction(&bridge, function, ">dddddd", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5])) return false;
  out[0] = WorldViewColourRef(v[0], v[1], v[2]);
  out[1] = WorldViewColourRef(v[3], v[4], v[5]);
  return true;
}
bool ReadWorldViewFour(CLuaBridge& bridge, const char* function, int32_t (&out)[4]) {
  int32_t v[4] = {};
  if (!CallLuaFunction(&bridge, function, ">dddd", &v[0], &v[1], &v[2], &v[3])) return false;
  std::copy(std::begin(v), std::end(v), std::begin(out));
  return true;
}
bool ReadWorldViewArgb(CLuaBridge& bridge, const char* function, uint32_t& out) {
  int32_t r = 0, g = 0, b = 0, a = 0;
  if (!CallLuaFunction(&bridge, function, ">dddd", &r, &g, &b, &a)) return false;
  out = WorldViewArgb(a, r, g, b);
  return true;
}

}  // namespace

// ---- Fields and worlds ----

const WorldViewRect& CWorldViewField::TestRect() const {
  return !IsRegion() && !m_maps.empty() ? m_maps.front()->m_rect : m_rect;
}

CWorldViewMap* CWorldViewField::FindMapAt(int32_t x, int32_t y) const {
  for (const auto& map : m_maps) {
    if (map->Contains(x, y)) return map.get();
  }
  return nullptr;
}

CWorldViewMap* CWorldViewField::FindMapByName(const std::string& name) const {
  for (const auto& map : m_maps) {
    if (map->m_mapName == name) return map.get();
  }
  return nullptr;
}

CWorldViewField* CWorldViewWorld::FindField(int32_t id) const {
  for (const auto& field : m_fields) {
    if (field->m_id == id) return field.get();
  }
  return nullptr;
}

CWorldViewMap* CWorldViewWorld::FindMap(const std::string& name, int32_t* fieldIndex) const {
  for (size_t f = 0; f < m_fields.size(); ++f) {
    if (CWorldViewMap* map = m_fields[f]->FindMapByName(name)) {
      if (fieldIndex) *fieldIndex = static_cast<int32_t>(f);
      return map;
    }
  }
  if (fieldIndex) *fieldIndex = -1;
  return nullptr;
}

void CWorldViewWorld::AddMap(int32_t fieldId, const std::string& mapName, std::unique_ptr<CWorldViewMap> map) {
  if (!map) return;
  CWorldViewField* field = FindField(fieldId);
  if (!field) {
    m_fields.push_back(std::make_unique<CWorldViewField>(fieldId, map->m_rect, mapName, mapName));
    field = m_fields.back().get();
  }
  WorldViewRect& r = field->m_rect;
  r.left = std::min(r.left, map->m_rect.left);
  r.top = std::min(r.top, map->m_rect.top);
  r.right = std::max(r.right, map->m_rect.right);
  r.bottom = std::max(r.bottom, map->m_rect.bottom);
  field->m_imageRect = r;
  map->m_imageRect = map->m_rect;
  field->m_maps.push_back(std::move(map));
}

// ---- Hit tests ----

namespace {

CWorldViewMap* FindMapAtIn(const WorldViewFields& fields, int32_t x, int32_t y, int32_t* fieldIndex, bool placesOnly,
                           CWorldViewField** fieldOut) {
  if (fieldIndex) *fieldIndex = -1;
  for (size_t f = 0; f < fields.size(); ++f) {
    const CWorldViewField& field = *fields[f];
    if (placesOnly && field.IsRegion()) continue;
    if (!field.TestRect().Contains(x, y)) continue;
    if (fieldIndex) *fieldIndex = static_cast<int32_t>(f);
    if (fieldOut) *fieldOut = fields[f].get();
    return field.FindMapAt(x, y);
  }
  return nullptr;
}

}  // namespace

CWorldViewMap* FindWorldViewMapAt(const WorldViewFields& fields, int32_t x, int32_t y, int32_t* fieldIndex) {
  return FindMapAtIn(fields, x, y, fieldIndex, false, nullptr);
}

CWorldViewField* FindWorldViewFieldAt(const WorldViewFields& fields, int32_t x, int32_t y, int32_t* fieldIndex) {
  CWorldViewField* field = nullptr;
  FindMapAtIn(fields, x, y, fieldIndex, false, &field);
  return field;
}

CWorldViewMap* FindWorldViewDungeonAt(const WorldViewFields& fields, int32_t x, int32_t y) {
  return FindMapAtIn(fields, x, y, nullptr, true, nullptr);
}

// ---- The world view ----

CWorldViewData::CWorldViewData() { Reset(); }

void CWorldViewData::Reset() {
  m_worlds.clear();
  m_currentWorld = 0;
  m_screenClass = 0;
  m_scaledWidth = 0;
  m_scaledHeight = 0;
  m_selection = CWorldViewMark();
  m_routeMarks.clear();
  m_resultMarks.clear();
  m_settings = WorldViewSettings();
  m_searchColours.fill(kSearchColourStart);
  for (int slot = 0; slot < kSearchSlots; ++slot)
    m_searchIconNames[slot] = std::string(kSearchIconPrefix) + kSearchIconFiles[slot];
}

CWorldViewData& InstanceCWorldViewData() {
  static CWorldViewData data;
  return data;
}

bool CWorldViewData::Load(CLuaBridge& bridge, const std::function<bool(const std::string&)>& isKnownMapName) {
  // The data scripts run again on a new start of the data: the worlds are read anew, not added.
  Reset();
  for (const char* script : kWorldViewScripts) {
    if (!bridge.LoadScript(script, true, false)) return false;
  }
  LoadWorlds(bridge, isKnownMapName);
  LoadSettings(bridge);
  return true;
}

void CWorldViewData::LoadWorlds(CLuaBridge& bridge, const std::function<bool(const std::string&)>& isKnownMapName) {
  for (int i = 1; i <= kMaxScriptRows; ++i) {
    const char* worldName = nullptr;
    const char* mapTable = nullptr;
    const char* fieldTable = nullptr;
    const char* imageName = nullptr;
    if (!CallLuaFunction(&bridge, "queryWorld_List", "d>ssss", i, &worldName, &mapTable, &fieldTable, &imageName)) {
      ShowMessageBoxF(kScriptErrorCaption, "queryWorld_List // Line %d \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0", i);
      return;
    }
    if (!worldName || !*worldName) return;
    // The texts live in the Lua state only until the next call.
    m_worlds.push_back(std::make_unique<CWorldViewWorld>(worldName, WorldViewText(imageName)));
    CWorldViewWorld& world = *m_worlds.back();
    const std::string maps = WorldViewText(mapTable);
    const std::string fields = WorldViewText(fieldTable);
    for (int j = 1; !maps.empty() && j <= kMaxScriptRows; ++j) {
      int32_t fieldId = -1;
      WorldViewRect r{-1, -1, -1, -1};
      const char* mapName = nullptr;
      const char* text2 = nullptr;
      const char* text3 = nullptr;
      if (!CallLuaFunction(&bridge, "querymaptable_load", "sd>dsddddss", maps.c_str(), j, &fieldId, &mapName, &r.left,
                           &r.top, &r.right, &r.bottom, &text2, &text3)) {
        ShowMessageBoxF(kScriptErrorCaption, "querymaptable_load // %s Line %d \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0",
                        maps.c_str(), j);
        break;
      }
      if (!mapName || !*mapName) break;
      const std::string name = mapName;
      auto map = std::make_unique<CWorldViewMap>(r, name, WorldViewText(text2), WorldViewText(text3));
      if (isKnownMapName && !isKnownMapName(name)) continue;
      world.AddMap(fieldId, name, std::move(map));
    }
    for (int j = 1; !fields.empty() && j <= kMaxScriptRows; ++j) {
      int32_t fieldId = -1;
      WorldViewRect r{-1, -1, -1, -1};
      const char* name = nullptr;
      const char* secondName = nullptr;
      if (!CallLuaFunction(&bridge, "queryfieldtable_load", "sd>dddddss", fields.c_str(), j, &fieldId, &r.left, &r.top,
                           &r.right, &r.bottom, &name, &secondName)) {
        ShowMessageBoxF(kScriptErrorCaption, "queryfieldtable_load // %s Line %d \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0",
                        fields.c_str(), j);
        break;
      }
      if (!name || !*name) break;
      if (CWorldViewField* field = world.FindField(fieldId)) {
        field->m_name = name;
        field->m_secondName = WorldViewText(secondName);
        field->m_rect = r;
        field->m_imageRect = r;
      }
    }
  }
}

void CWorldViewData::LoadSettings(CLuaBridge& bridge) {
  WorldViewSettings& s = m_settings;
  int32_t r = 0, g = 0, b = 0, a = 0;
  if (CallLuaFunction(&bridge, "Get_Worldview_info_Dungeon", ">dddd", &r, &g, &b, &a)) {
    s.dungeonColour = WorldViewArgb(a, r, g, b);
    s.dungeonWhite = WorldViewArgb(a, 255, 255, 255);
  }
  ReadWorldViewColours(bridge, "Get_Worldview_info_Dungeon_FontColor", s.dungeonFontColours);
  ReadWorldViewFour(bridge, "Get_Worldview_info_Dungeon_FontSize", s.dungeonFont);
  if (CallLuaFunction(&bridge, "Get_Worldview_info_Dungeon_SelectColor", ">ddd", &r, &g, &b)) {
    s.dungeonSelectColour = WorldViewArgb(0, r, g, b);
    s.dungeonSelectColourRef = WorldViewColourRef(r, g, b);
  }
  ReadWorldViewColours(bridge, "Get_Worldview_info_Mob_Color", s.mobColours);
  ReadWorldViewFour(bridge, "Get_Worldview_info_Mob_font", s.mobFont);
  ReadWorldViewColours(bridge, "Get_Worldview_info_MobLv_Color", s.mobLevelColours);
  ReadWorldViewFour(bridge, "Get_Worldview_info_MobLv_font", s.mobLevelFont);
  if (CallLuaFunction(&bridge, "Get_Worldview_info_BoxLine_Color", ">ddd", &r, &g, &b))
    s.boxLineColour = WorldViewArgb(0, r, g, b);
  int32_t alphas[7] = {};
  if (CallLuaFunction(&bridge, "Get_Worldview_info_Sreach_Alpha", ">ddddddd", &alphas[0], &alphas[1], &alphas[2],
                      &alphas[3], &alphas[4], &alphas[5], &alphas[6])) {
    int32_t rgb[kSearchSlots][3] = {};
    for (int slot = 0; slot < kSearchSlots; ++slot) {
      if (!CallLuaFunction(&bridge, "Get_Worldview_info_Sreach_Color", "d>ddd", slot, &rgb[slot][0], &rgb[slot][1],
                           &rgb[slot][2])) {
        rgb[slot][0] = rgb[slot][1] = rgb[slot][2] = 0;
      }
    }
    for (size_t n = 0; n < std::size(kAlphaSlots); ++n) {
      const int slot = kAlphaSlots[n];
      m_searchColours[slot] = WorldViewArgb(alphas[n], rgb[slot][0], rgb[slot][1], rgb[slot][2]);
    }
    for (int n = 0; n < kCopiedSlotCount; ++n)
      m_searchColours[kCopiedSlotsTo + n] = m_searchColours[kCopiedSlotsFrom + n];
  }
  ReadWorldViewArgb(bridge, "Get_Worldview_info_Run", s.runColour);
  ReadWorldViewColours(bridge, "Get_Worldview_info_Run_fontColor", s.runFontColours);
  ReadWorldViewFour(bridge, "Get_Worldview_info_Run_font", s.runFont);
  ReadWorldViewArgb(bridge, "Get_Worldview_info_SelectBox_Color", s.selectBoxColour);
}

int32_t CWorldViewData::UpdateScreenClass(int32_t displayWidth) {
  if (displayWidth > 1024) m_screenClass = 3;
  else if (displayWidth > 800) m_screenClass = 2;
  else if (displayWidth > 640) m_screenClass = 1;
  return displayWidth;
}

void CWorldViewData::ScaleToScreen(int32_t screenWidth, int32_t screenHeight) {
  for (const auto& world : m_worlds) {
    // A missing picture is the cache's one-pixel stand-in: its world keeps the script's pixels.
    if (world->m_imageWidth <= 1 || world->m_imageHeight <= 1) continue;
    const double sx = static_cast<double>(screenWidth) / world->m_imageWidth;
    const double sy = static_cast<double>(screenHeight - kTitleStrip) / world->m_imageHeight;
    for (const auto& field : world->m_fields) {
      field->m_rect = ScaledWorldViewRect(field->m_imageRect, sx, sy);
      for (const auto& map : field->m_maps) map->m_rect = ScaledWorldViewRect(map->m_imageRect, sx, sy);
    }
  }
}

namespace {

CTexture* WorldPicture(const CWorldViewWorld& world) {
  CTextureCache* cache = InstanceCTextureCache();
  const std::string name = kWorldViewPictureFolder + world.m_imageName;
  return cache ? cache->GetTexture(name.c_str(), 0, 1) : nullptr;
}

}  // namespace

void CWorldViewData::PrepareImages(int32_t displayWidth, int32_t displayHeight) {
  UpdateScreenClass(displayWidth);
  for (const auto& world : m_worlds) {
    world->m_image = WorldPicture(*world);
    world->m_imageWidth = world->m_image ? static_cast<int32_t>(world->m_image->GetUsedWidth()) : 0;
    world->m_imageHeight = world->m_image ? static_cast<int32_t>(world->m_image->GetUsedHeight()) : 0;
  }
  // Scaled once for a display: another display size scales the kept image pixels again, never the
  // rectangles already scaled.
  if (displayWidth == m_scaledWidth && displayHeight == m_scaledHeight) return;
  ScaleToScreen(displayWidth, displayHeight);
  m_scaledWidth = displayWidth;
  m_scaledHeight = displayHeight;
}

int32_t CWorldViewData::DrawWorldImage(int x, int y, int width, int height) {
  const int32_t world = ClampCurrentWorld();
  if (world < 0) return -1;
  // The picture's own area of its texture, which may be larger (a power of two).
  DrawTexturedRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height),
                   0xFFFFFFFF, WorldPicture(*m_worlds[static_cast<size_t>(world)]));
  return world;
}

int32_t CWorldViewData::FindWorldOfMap(const std::string& mapName) const {
  for (size_t i = 0; i < m_worlds.size(); ++i) {
    if (m_worlds[i]->FindMapByName(mapName)) return static_cast<int32_t>(i);
  }
  return 0;
}

int32_t CWorldViewData::SelectCurrentWorld(const std::string& currentMapName) {
  m_currentWorld = currentMapName.empty() ? 0 : FindWorldOfMap(currentMapName);
  return m_currentWorld;
}

int32_t CWorldViewData::ClampCurrentWorld() {
  if (m_worlds.empty()) return -1;
  m_currentWorld = std::clamp(m_currentWorld, 0, static_cast<int32_t>(m_worlds.size()) - 1);
  return m_currentWorld;
}

const WorldViewFields* CWorldViewData::GetCurrentFields() const {
  if (m_currentWorld < 0 || static_cast<size_t>(m_currentWorld) >= m_worlds.size()) return nullptr;
  return &m_worlds[static_cast<size_t>(m_currentWorld)]->m_fields;
}

bool CWorldViewData::MakeMark(const std::string& mapName, int32_t value, CWorldViewMark& mark) const {
  for (size_t i = 0; i < m_worlds.size(); ++i) {
    int32_t field = -1;
    const CWorldViewMap* map = m_worlds[i]->FindMap(mapName, &field);
    if (!map || !m_worlds[i]->m_fields[static_cast<size_t>(field)]->IsRegion()) continue;
    mark = CWorldViewMark{static_cast<int32_t>(i), field, value, map->m_mapName, map->m_rect, {}};
    return true;
  }
  return false;
}

bool CWorldViewData::SelectMap(const std::string& mapName) {
  ClearSelection();
  if (mapName.empty()) return false;
  return MakeMark(mapName, 0, m_selection);
}

bool CWorldViewData::AddRouteMark(const std::string& mapName) {
  if (mapName.empty()) return false;
  if (FindRouteMark(mapName)) return true;
  CWorldViewMark mark;
  if (!MakeMark(mapName, 0, mark)) return false;
  m_routeMarks.push_back(std::move(mark));
  return true;
}

bool CWorldViewData::AddResultMark(const std::string& mapName, int32_t value) {
  if (mapName.empty()) return false;
  for (CWorldViewMark& mark : m_resultMarks) {
    if (mark.mapName != mapName) continue;
    int32_t& c = mark.value;
    if (value == kNpcValue) {
      if (c < kNpcValue) c += kNpcValue;
    } else if (value != 0) {
      if (c < kNpcValue) c = std::max(c, value);
      else if (c - kNpcValue < value) c = value + kNpcValue;
    }
    return true;
  }
  CWorldViewMark mark;
  if (!MakeMark(mapName, value, mark)) return false;
  m_resultMarks.push_back(std::move(mark));
  return true;
}

namespace {

const CWorldViewMark* FindWorldViewMark(const std::vector<CWorldViewMark>& marks, const std::string& name) {
  for (const CWorldViewMark& mark : marks) {
    if (mark.mapName == name) return &mark;
  }
  return nullptr;
}

const CWorldViewMark* WorldViewMarkAt(const std::vector<CWorldViewMark>& marks, int32_t index, bool currentOnly,
                                      int32_t currentWorld) {
  if (index < 0 || static_cast<size_t>(index) >= marks.size()) return nullptr;
  const CWorldViewMark& mark = marks[static_cast<size_t>(index)];
  return currentOnly && mark.world != currentWorld ? nullptr : &mark;
}

}  // namespace

const CWorldViewMark* CWorldViewData::FindRouteMark(const std::string& mapName) const {
  return FindWorldViewMark(m_routeMarks, mapName);
}
const CWorldViewMark* CWorldViewData::FindResultMark(const std::string& mapName) const {
  return FindWorldViewMark(m_resultMarks, mapName);
}
const CWorldViewMark* CWorldViewData::GetRouteMark(int32_t index, bool currentWorldOnly) const {
  return WorldViewMarkAt(m_routeMarks, index, currentWorldOnly, m_currentWorld);
}
const CWorldViewMark* CWorldViewData::GetResultMark(int32_t index, bool currentWorldOnly) const {
  return WorldViewMarkAt(m_resultMarks, index, currentWorldOnly, m_currentWorld);
}

int32_t CWorldViewData::AmountBucket(int32_t amount) {
  if (amount >= 100) return 5;
  if (amount >= 50) return 4;
  if (amount >= 20) return 3;
  if (amount >= 5) return 2;
  if (amount >= 1) return 1;
  return 0;
}

const WorldViewRect* CWorldViewData::GetResultMarkIcon(int32_t index, int32_t& slot, bool currentWorldOnly) const {
  const CWorldViewMark* mark = GetResultMark(index, currentWorldOnly);
  if (!mark) return nullptr;
  slot = (mark->value >= kNpcValue ? kNpcSlot : slot) + AmountBucket(mark->value % kNpcValue);
  return &mark->rect;
}

void LoadWorldViewData(CLuaBridge* bridge, const std::function<bool(const std::string&)>& isKnownMapName) {
  CWorldViewData& view = InstanceCWorldViewData();
  if (!bridge || !view.Load(*bridge, isKnownMapName)) return;
  size_t fields = 0, maps = 0;
  for (const auto& world : view.m_worlds) {
    fields += world->m_fields.size();
    for (const auto& field : world->m_fields) maps += field->m_maps.size();
  }
  plat::LogInfo("world view: %zu worlds, %zu fields, %zu maps", view.m_worlds.size(), fields, maps);
}
