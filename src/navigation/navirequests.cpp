// The requests that start navigation (links, packets, chat commands, map picks and replays), the
// name search's grouped results and the selection of a target with its preview.
#include <cstdio>
#include <cstring>
#include <utility>

#include "context/appearancequeries.h"
#include "context/contextaccess.h"
#include "core/lebytes.h"
#include "core/text/numbertext.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "navigation/navimgr.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "ui/uireplayrecords.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/mapchat/worldviewsync.h"

namespace {

constexpr int32_t kMaxRequestKind = 4;
constexpr int32_t kMaxKindFilter = 4;
constexpr uint32_t kCellLimit = 500;
constexpr int32_t kPreviewImageSize = 126;
constexpr int32_t kRoutePage = 1;
constexpr int32_t kPreviewMap = 1;
constexpr int32_t kPreviewLook = 2;
constexpr int32_t kMapPickedMessage = 6;
constexpr int32_t kMapPickedValue = 183;
// Replay events 910 and 912: the head, the map name, then the request's values.
constexpr size_t kEventMapField = kUIRecordNaviMapField;
constexpr size_t kEventLinkBody = kUIRecordNaviLinkSize - kUIRecordHeadSize;
constexpr size_t kEventMapBody = kUIRecordNaviMapSize - kUIRecordHeadSize;
// Wrapped names: 11 wide characters a line, lines 14 pixels apart, at most 100 wide characters.
constexpr size_t kWrapWidth = 11;
constexpr int32_t kWrapLineHeight = 14;
constexpr size_t kWrapMaxChars = 100;
constexpr size_t kLabelMaxBytes = 40;
constexpr uint32_t kLabelColour = 0xDCDCDC;
constexpr uint32_t kLabelSecondColour = 0xCB6B54;
constexpr int kCodePage = 949;
constexpr int32_t kNpcAmount = 10000;
constexpr int32_t kResultNoTarget = -92;
constexpr int32_t kResultBadTarget = -97;
constexpr int kMsgElementFirst = 2263;
constexpr int kMsgElementNeutral = 2272;
constexpr int kMsgSizeMedium = 2273;
constexpr int kMsgSizeLarge = 2274;
constexpr int kMsgSizeSmall = 2275;
constexpr int kMsgRaceFirst = 2276;
constexpr int kMsgRaceFormless = 2285;
constexpr int kMsgBoss = 2230;
constexpr uint32_t kBossColour = 0xC8C8C8;
constexpr uint32_t kBossSecondColour = 0xFF;

constexpr int32_t kOwnSex = -1;
constexpr const char* kNpcLookFolder = "npc\\";
constexpr const char* kMonsterLookFolder = "\xB8\xF3\xBD\xBA\xC5\xCD\\";  // "몬스터\"

#define KES_UI_DIR "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\"
constexpr const char* kMapImage = KES_UI_DIR "map\\%s.bmp";
constexpr const char* kScrollImage = KES_UI_DIR "collection\\\xBA\xD2\xC0\xC7\xC1\xD6\xB9\xAE\xBC\xAD.bmp";
constexpr const char* kInteriorImage = KES_UI_DIR "navigation_interface\\Interior.bmp";
constexpr const char* kNoImage = KES_UI_DIR "navigation_interface\\NoImage.bmp";
#undef KES_UI_DIR
constexpr int32_t kOrdinaryMap = 5001;
constexpr int32_t kImagedMap = 5005;
constexpr int32_t kScrollMapKind = 5004;

void PutEventName(std::vector<uint8_t>& body, const std::string& name) {
  body.insert(body.end(), name.begin(), name.end());
  body.resize(kEventMapField, 0);
}

void PutEventInt(std::vector<uint8_t>& body, int32_t value) {
  uint8_t bytes[4];
  StoreLE32(bytes, static_cast<uint32_t>(value));
  body.insert(body.end(), bytes, bytes + 4);
}

std::string FormatRequestText(const char* format, const std::string& name, int32_t x, int32_t y) {
  char text[256];
  std::snprintf(text, sizeof text, format, name.c_str(), x, y);
  return text;
}

UIWindow* NavigationWindowOf(UIWindows* windows) {
  return windows ? windows->FindWindowById(kWindowIdNavigationV4) : nullptr;
}

void ShowOnWorldMap(bool highlights) {
  UIWindows* windows = InstanceUIWindows();
  UIWindow* map = windows ? windows->GetOpenWindow(kWindowIdKsMap) : nullptr;
  if (!map) return;
  ShowTargetMap(map);
  if (highlights) ShowSearchHighlights(map);
  else ShowRouteMarks(map);
  RefreshRoute(map);
}

}  // namespace

void CNaviMgr::RecordLinkRequest(const NaviLinkRequest& request) const {
  if (!uirecord::IsRecording()) return;
  // A name the event's field cannot hold whole is not recorded: playback would go elsewhere.
  if (request.mapName.size() >= kEventMapField) {
    plat::LogWarning("navigation: map name too long to record (%zu bytes)", request.mapName.size());
    return;
  }
  std::vector<uint8_t> body;
  PutEventName(body, request.mapName);
  PutEventInt(body, request.kind);
  body.push_back(request.options);
  body.push_back(request.docked);
  PutEventInt(body, request.x);
  PutEventInt(body, request.y);
  PutEventInt(body, request.monsterId);
  if (body.size() == kEventLinkBody) uirecord::RecordText(kUIRecordNaviLink, body);
}

void CNaviMgr::RecordMapRequest(const std::string& mapName, int32_t x, int32_t y) const {
  if (!uirecord::IsRecording()) return;
  if (mapName.size() >= kEventMapField) {
    plat::LogWarning("navigation: map name too long to record (%zu bytes)", mapName.size());
    return;
  }
  std::vector<uint8_t> body;
  PutEventName(body, mapName);
  PutEventInt(body, x);
  PutEventInt(body, y);
  if (body.size() == kEventMapBody) uirecord::RecordText(kUIRecordNaviMap, body);
}

bool CNaviMgr::StartNaviByLink(const NaviLinkRequest& request) {
  if (request.kind < 0 || request.kind > kMaxRequestKind || request.mapName.empty()) return false;
  CNaviMapInfo* map = FindMap(request.mapName);
  if (!map) map = FindMapOrAlias(request.mapName);
  if (!map) return false;
  CNaviTargetRecord target;
  target.kind = request.kind;
  target.text = request.mapName;
  switch (request.kind) {
    case navikind::kMapCell:
    case navikind::kWholeMap: target.object = static_cast<const CNaviMapInfo*>(map); break;
    case navikind::kNpc:
    case navikind::kMonster: {
      const CNavi_Object* object =
          request.kind == navikind::kNpc ? map->FindNpcAt(request.x, request.y) : map->FindMobByJob(request.monsterId);
      if (!object) {
        ShowResult(kResultUnknownTarget, kShowChat);
        return false;
      }
      target.object = object;
      target.text += " " + object->GetName();
      break;
    }
    default: return false;
  }
  m_route.requestTarget = target;
  m_route.activeTarget = target;
  m_route.searchText = target.text;
  m_route.docked = request.docked;
  for (int bit = 0; bit < 3; ++bit) m_route.options[bit] = (request.options >> bit) & 1;
  UIWindows* windows = InstanceUIWindows();
  const int32_t code = FindRoute(request.x, request.y);
  const std::vector<CellStep>& steps = m_cellPath.m_steps;
  plat::LogTrace("game: navigation result %d, %zu path points from %d %d", code, steps.size(),
                 steps.empty() ? -1 : static_cast<int>(steps.front().x),
                 steps.empty() ? -1 : static_cast<int>(steps.front().y));
  ShowResult(code, kShowChat);
  if (code < 0) return false;
  if (m_route.guidanceState == NaviRouteState::kGuiding) {
    plat::LogTrace("game: navigation guides to %s, leg %d of %d", m_destMap ? m_destMap->GetName().c_str() : "",
                   m_route.legIndex, GetRouteLegCount());
  }
  ShowOnWorldMap(false);
  m_route.page = kRoutePage;
  if (UIWindow* window = NavigationWindowOf(windows)) {
    m_route.docked = 0;
    window->Invalidate();
  } else if (windows && !m_route.docked) {
    windows->CreateWindowById(kWindowIdNavigationV4);
  }
  RecordLinkRequest(request);
  return true;
}

bool CNaviMgr::SetTargetFromMap(const std::string& text, int32_t kindFilter, uint8_t docked) {
  if (kindFilter > kMaxKindFilter) return false;
  m_route.searchText = text;
  m_route.docked = docked;
  m_route.kindFilter = kindFilter;
  m_route.page = 0;
  if (SearchTargets(m_route.searchText, 0) && !m_route.targets.empty()) {
    SortTargets();
    BuildGroups();
  }
  if (docked) return true;
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return true;
  if (UIWindow* window = NavigationWindowOf(windows)) {
    window->HandleMessage(nullptr, kMapPickedMessage, kMapPickedValue, 0, 0, 0);
    ShowOnWorldMap(true);
  } else {
    windows->CreateWindowById(kWindowIdNavigationV4);
  }
  windows->BringToFront(NavigationWindowOf(windows));
  return true;
}

bool CNaviMgr::StartNaviToMap(const std::string& mapName, int32_t x, int32_t y) {
  CNaviMapInfo* map = FindMap(mapName);
  if (!map) return false;
  RecordMapRequest(mapName, x, y);
  CNaviTargetRecord target;
  target.object = static_cast<const CNaviMapInfo*>(map);
  if (x == kWholeMapX) {
    target.kind = navikind::kWholeMap;
    target.text = mapName;
  } else {
    target.kind = navikind::kMapCell;
    target.x = x;
    target.y = y;
    target.text = FormatRequestText("%s %d,%d", mapName, x, y);
  }
  m_route.activeTarget = target;
  m_route.page = 0;
  m_route.simpleMode = 0;
  m_route.docked = 0;
  if (m_route.guidanceState != NaviRouteState::kGuiding) m_route.guidanceState = NaviRouteState::kPreview;
  PreparePreview();
  if (UIWindows* windows = InstanceUIWindows()) {
    if (UIWindow* window = windows->CreateWindowById(kWindowIdNavigationV4)) window->Invalidate();
  }
  ShowOnWorldMap(false);
  return true;
}

bool CNaviMgr::SearchByName() {
  m_route.page = 0;
  if (!SearchTargets(m_route.searchText, 0) || m_route.targets.empty()) return false;
  SortTargets();
  BuildGroups();
  return true;
}

int32_t CNaviMgr::FindGroupOf(int32_t index) const {
  if (index < 0 || index >= GetTargetCount()) return -1;
  const CNaviTargetRecord& entry = m_route.targets[static_cast<size_t>(index)];
  if (entry.kind == navikind::kMapCell || entry.kind == navikind::kWholeMap) return -1;
  const CNavi_Object* object = entry.Target();
  const bool perMapMonster = entry.kind == navikind::kMonster && entry.x == -1000 && entry.y == -1000;
  for (size_t g = 0; g < m_groups.size(); ++g) {
    if (m_groups[g].empty()) return -1;
    const int32_t first = m_groups[g].front();
    if (first < 0 || first >= GetTargetCount()) return -1;
    const CNaviTargetRecord& head = m_route.targets[static_cast<size_t>(first)];
    if (perMapMonster && object && head.Map() && object->GetMap() &&
        head.Map()->GetName() == object->GetMap()->GetName()) {
      return static_cast<int32_t>(g);
    }
    if (head.kind == entry.kind && head.Target() && object && head.Target()->GetName() == object->GetName()) {
      return static_cast<int32_t>(g);
    }
  }
  return -1;
}

void CNaviMgr::BuildGroups() {
  m_groups.clear();
  const int32_t filter = m_route.kindFilter;
  if (filter == 0 || filter == navikind::kWholeMap) {
    for (int32_t i = 0; i < GetTargetCount(); ++i) {
      if (m_route.targets[static_cast<size_t>(i)].kind == navikind::kWholeMap) m_groups.push_back({i});
    }
  }
  for (int32_t i = 0; i < GetTargetCount(); ++i) {
    const int32_t kind = m_route.targets[static_cast<size_t>(i)].kind;
    if (kind == navikind::kMapCell || kind == navikind::kWholeMap) continue;
    if (filter != 0 && kind != filter) continue;
    const int32_t group = FindGroupOf(i);
    if (group >= 0) {
      m_groups[static_cast<size_t>(group)].push_back(i);
    } else {
      m_groups.push_back({i});
    }
  }
}

void CNaviMgr::BuildSingleGroups() {
  m_groups.clear();
  for (int32_t i = 0; i < GetTargetCount(); ++i) m_groups.push_back({i});
}

std::string CNaviMgr::GetTargetMapNameAt(int32_t index, int32_t& amount) const {
  if (index < 0 || index >= GetTargetCount()) return {};
  const CNaviTargetRecord& entry = m_route.targets[static_cast<size_t>(index)];
  const CNavi_Object* object = entry.Target();
  const CNaviMapInfo* map = entry.Map() ? entry.Map() : object ? object->GetMap() : nullptr;
  amount = 0;
  if (entry.kind == navikind::kMonster && object) amount = object->GetAmount();
  if (entry.kind == navikind::kNpc) amount = kNpcAmount;
  return map ? map->GetName() : std::string();
}

void CNaviMgr::ClearActiveTarget() {
  m_route.activeTarget = CNaviTargetRecord();
  PreparePreview();
  ClearPreviewLabels();
}

int32_t CNaviMgr::PrepareRequest() {
  const CNaviTargetRecord& active = m_route.activeTarget;
  const bool hasObject = active.Map() || active.Target();
  if (hasObject && active.kind >= navikind::kMapCell && active.kind <= navikind::kMonster) {
    m_route.requestTarget = active;
    return 0;
  }
  return active.kind == navikind::kRouteLeg ? kResultNoTarget : kResultBadTarget;
}

bool CNaviMgr::IsActiveTargetOnMap(const std::string& mapName) const {
  if (mapName.empty()) return false;
  const std::string name = GetTargetMapName();
  if (name.empty()) return false;
  if (name == mapName) return true;
  CResourceCache* cache = InstanceCResourceCache();
  return cache && cache->MakeAttrFileName(mapName.c_str()) == name;
}

void CNaviMgr::SelectGroupMember(int32_t group, int32_t member) {
  m_selectedGroup = group;
  m_selectedMember = member;
}

bool CNaviMgr::SelectEntry() {
  const bool validGroup = m_selectedGroup >= 0 && static_cast<size_t>(m_selectedGroup) < m_groups.size();
  const std::vector<int32_t>* group = validGroup ? &m_groups[static_cast<size_t>(m_selectedGroup)] : nullptr;
  const bool validMember = group && m_selectedMember >= 0 && static_cast<size_t>(m_selectedMember) < group->size();
  const int32_t index = validMember ? (*group)[static_cast<size_t>(m_selectedMember)] : -1;
  if (index < 0 || index >= GetTargetCount()) {
    m_route.activeTarget = CNaviTargetRecord();
    PreparePreview();
    ClearPreviewLabels();
    return false;
  }
  const CNaviTargetRecord& entry = m_route.targets[static_cast<size_t>(index)];
  if (!entry.Map() && !entry.Target()) return false;
  m_route.activeTarget = entry;
  return PreparePreview();
}

bool CNaviMgr::SelectTarget(int32_t index) {
  if (index < 0 || index >= GetTargetCount()) return false;
  const CNaviTargetRecord& entry = m_route.targets[static_cast<size_t>(index)];
  if (!entry.Map() && !entry.Target()) return false;
  m_route.activeTarget = entry;
  return PreparePreview();
}

// The look of an NPC or monster: the job's sprite from the NPC folder or the monster folder, an NPC
// trying its own folder first; the first place holding both files is taken.
void CNaviMgr::FindPreviewLook(const CNavi_Object& object, bool npcFirst) {
  if (object.GetValue() < 0 || !HasClientContext()) return;
  CResourceCache* cache = InstanceCResourceCache();
  const char* job = ContextGetJobName(object.GetJob(), kOwnSex);
  if (!cache || !job || !*job) return;
  const char* folders[2] = {kNpcLookFolder, kMonsterLookFolder};
  if (!npcFirst) std::swap(folders[0], folders[1]);
  for (const char* folder : folders) {
    const std::string base = std::string(folder) + job;
    if (!cache->IsResExist(base + ".spr") || !cache->IsResExist(base + ".act")) continue;
    if (!dynamic_cast<CSprRes*>(cache->GetResByString(base + ".spr")) ||
        !dynamic_cast<CActRes*>(cache->GetResByString(base + ".act"))) {
      continue;
    }
    m_previewLook = base;
    plat::LogTrace("game: navigation preview look %s", base.c_str());
    return;
  }
}

CSprRes* CNaviMgr::GetPreviewSprite() const {
  CResourceCache* cache = InstanceCResourceCache();
  if (m_previewLook.empty() || !cache) return nullptr;
  return dynamic_cast<CSprRes*>(cache->GetResByString(m_previewLook + ".spr"));
}

CActRes* CNaviMgr::GetPreviewAction() const {
  CResourceCache* cache = InstanceCResourceCache();
  if (m_previewLook.empty() || !cache) return nullptr;
  return dynamic_cast<CActRes*>(cache->GetResByString(m_previewLook + ".act"));
}

bool CNaviMgr::PreparePreview() {
  m_markerPixel = {-1, -1};
  m_previewImage.clear();
  m_previewLook.clear();
  m_route.previewKind = kPreviewMap;
  const CNaviTargetRecord& active = m_route.activeTarget;
  const CNaviMapInfo* map = active.Map();
  const CNavi_Object* object = active.Target();
  if (!map && !object) return false;
  int32_t mapKind = 0;
  std::string mapName;
  if (map) {
    mapKind = map->GetKind();
    mapName = map->GetName();
  } else if (active.kind == navikind::kRouteLeg && object->GetType() == navitype::kScroll) {
    mapKind = kScrollMapKind;
    mapName = object->GetName();
  } else {
    if (const CNaviMapInfo* own = object->GetMap()) {
      mapKind = own->GetKind();
      mapName = own->GetName();
    }
    if (active.kind != navikind::kRouteLeg) {
      m_route.previewKind = kPreviewLook;
      FindPreviewLook(*object, active.kind == navikind::kNpc);
    }
  }
  if (mapKind == kOrdinaryMap || mapKind == kImagedMap) {
    char name[256];
    std::snprintf(name, sizeof name, kMapImage, mapName.c_str());
    m_previewImage = name;
    if (active.kind == navikind::kMapCell && active.x < 0) {
      m_markerPixel = CellToImage(m_destMap, m_destX, m_destY, kPreviewImageSize);
    } else if (active.kind == navikind::kMapCell) {
      m_markerPixel = CellToImage(map, active.x, active.y, kPreviewImageSize);
    } else if (object && (active.kind == navikind::kNpc || active.kind == navikind::kRouteLeg)) {
      m_markerPixel = CellToImage(object->GetMap(), object->GetX(), object->GetY(), kPreviewImageSize);
    }
  } else if (mapKind == kScrollMapKind) {
    m_previewImage = kScrollImage;
  } else {
    m_previewImage = kInteriorImage;
  }
  if (m_previewImage.empty()) m_previewImage = kNoImage;
  return BuildPreviewLabels();
}

int32_t CNaviMgr::AddWrappedName(int32_t fontKind, int32_t x, int32_t y, const std::string& name) {
  std::u16string wide = plat::CodePageToUtf16("[" + name, kCodePage);
  if (wide.size() > kWrapMaxChars) wide.resize(kWrapMaxChars);
  int32_t lines = 0;
  for (size_t at = 0; at < wide.size() || lines == 0; at += kWrapWidth) {
    std::string line = plat::Utf16ToCodePage(wide.substr(at, kWrapWidth), kCodePage);
    if (line.size() > kLabelMaxBytes) line.resize(kLabelMaxBytes);
    if (at + kWrapWidth >= wide.size()) line += "]";
    m_labels.push_back({fontKind, x, y + kWrapLineHeight * lines, line, kLabelColour, kLabelSecondColour});
    ++lines;
  }
  return lines;
}

// A monster keeps its level in its x and its properties in its y: race in bits 0-7, size in 8-15,
// the element's value in 16-23 (the kind in its last digit, the level in twentieths).
void CNaviMgr::AddMonsterLabels(const CNavi_Object& monster) {
  char text[64];
  std::snprintf(text, sizeof text, "Lv. %d", monster.GetX());
  m_labels.push_back({2, 142, 77, text, kLabelColour, kLabelSecondColour});
  const uint32_t properties = static_cast<uint32_t>(monster.GetY());
  const int32_t race = static_cast<int32_t>(properties & 0xFFu);
  const int32_t size = static_cast<int32_t>((properties >> 8) & 0xFFu);
  const int32_t element = static_cast<int32_t>((properties >> 16) & 0xFFu);
  const int32_t kind = element % 10;
  const int elementMsg = kind >= 1 ? kMsgElementFirst + kind - 1 : kMsgElementNeutral;
  m_labels.push_back(
      {2, 142, 93, FormatMessageText(GetMsgString(elementMsg), {element / 20}), kLabelColour, kLabelSecondColour});
  const int raceMsg = race >= 1 && race <= 9 ? kMsgRaceFirst + race - 1 : kMsgRaceFormless;
  m_labels.push_back({2, 142, 109, GetMsgString(raceMsg), kLabelColour, kLabelSecondColour});
  const int sizeMsg = size == 1 ? kMsgSizeMedium : size == 2 ? kMsgSizeLarge : kMsgSizeSmall;
  m_labels.push_back({2, 142, 125, GetMsgString(sizeMsg), kLabelColour, kLabelSecondColour});
  if (monster.GetType() == navitype::kBossMonster) {
    m_labels.push_back({2, 142, 149, GetMsgString(kMsgBoss), kBossColour, kBossSecondColour});
  }
}

bool CNaviMgr::BuildPreviewLabels() {
  m_labels.clear();
  const CNaviTargetRecord& active = m_route.activeTarget;
  const CNaviMapInfo* map = active.Map();
  const CNavi_Object* object = active.Target();
  if (!map && !object) return false;
  char cell[64];
  switch (active.kind) {
    case navikind::kWholeMap: AddWrappedName(1, 141, 46, map ? map->GetDisplayName() : std::string()); break;
    case navikind::kMapCell:
      AddWrappedName(1, 141, 46, map ? map->GetName() : std::string());
      std::snprintf(cell, sizeof cell, "( %d %d )", active.x, active.y);
      m_labels.push_back({1, 142, 149, cell, kLabelColour, kLabelSecondColour});
      break;
    case navikind::kNpc:
      AddWrappedName(2, 141, 46, object ? object->GetName() : std::string());
      if (object) {
        std::snprintf(cell, sizeof cell, "( %d %d )", object->GetX(), object->GetY());
        m_labels.push_back({2, 142, 149, cell, kLabelColour, kLabelSecondColour});
      }
      break;
    case navikind::kMonster:
      AddWrappedName(2, 141, 46, object ? object->GetName() : std::string());
      if (object) AddMonsterLabels(*object);
      break;
    default: break;
  }
  return true;
}

bool CNaviMgr::AddTargetFromLine(const std::vector<std::string>& tokens) {
  if (tokens.size() < 2) return false;
  const CNaviMapInfo* map = FindMap(tokens[0]);
  int32_t x = -1, y = -1;
  if (!map || !ParseCell(tokens[1], x, y)) return false;
  CNaviTargetRecord target;
  target.kind = navikind::kMapCell;
  target.object = map;
  target.x = x;
  target.y = y;
  for (size_t i = 2; i < tokens.size(); ++i) target.text += " " + tokens[i];
  m_route.targets.push_back(std::move(target));
  return true;
}

// Both parts present, each 0 to 500 read as the client reads numbers (a negative value counts as
// too large).
bool CNaviMgr::ParseCell(const std::string& text, int32_t& x, int32_t& y) {
  const size_t slash = text.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) return false;
  const int32_t cellX = TextToInt32(text.substr(0, slash));
  const int32_t cellY = TextToInt32(text.substr(slash + 1));
  if (static_cast<uint32_t>(cellX) > kCellLimit || static_cast<uint32_t>(cellY) > kCellLimit) return false;
  x = cellX;
  y = cellY;
  return true;
}

bool CNaviMgr::ParseOptionFlags(const std::string& text, uint8_t& options) {
  int32_t flags[3] = {};
  size_t from = 0;
  for (int i = 0; i < 3; ++i) {
    const size_t slash = i < 2 ? text.find('/', from) : text.size();
    if (slash == std::string::npos || slash == from) return false;
    const std::string part = text.substr(from, slash - from);
    if (part != "0" && part != "1") return false;
    flags[i] = part == "1" ? 1 : 0;
    from = slash + 1;
  }
  options = static_cast<uint8_t>(flags[1] | flags[0] << 1 | flags[2] << 2);
  return true;
}

std::string CNaviMgr::GetTargetMapName() const {
  const CNaviTargetRecord& active = m_route.activeTarget;
  if (const CNaviMapInfo* map = active.Map()) return map->GetName();
  const CNavi_Object* object = active.Target();
  const CNaviMapInfo* map = object ? object->GetMap() : nullptr;
  return map ? map->GetName() : std::string();
}

std::vector<std::string> CNaviMgr::GetResultMapNames() const {
  std::vector<std::string> names;
  for (const CNaviTargetRecord& target : m_route.targets) {
    const CNaviMapInfo* map = target.Map();
    if (!map && target.Target()) map = target.Target()->GetMap();
    if (map) names.push_back(map->GetName());
  }
  return names;
}
