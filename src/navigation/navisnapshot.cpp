// The navigation's chunk of a recording: the route's settings, progress and targets as tagged
// records between an opening record (8000) and an end record (8001). The chunk comes from a replay
// file of anyone: every record is read with its bounds, and a value record shorter than its value
// is left alone.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/lebytes.h"
#include "core/taggedrecord.h"
#include "navigation/navimgr.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

constexpr uint16_t kTagOpen = 8000;
constexpr uint16_t kTagEnd = 8001;
constexpr uint16_t kTagOptionFirst = 8002;  // 8002 to 8004, one byte each
constexpr uint16_t kTagWarpSelector = 8005;
constexpr uint16_t kTagTargetListEntry = 8006;
constexpr uint16_t kTagActiveTarget = 8007;
constexpr uint16_t kTagRequestTarget = 8008;
constexpr uint16_t kTagReservedA = 8009;
constexpr uint16_t kTagReservedB = 8010;
constexpr uint16_t kTagSimpleMode = 8011;
constexpr uint16_t kTagGuidanceState = 8012;
constexpr uint16_t kTagPage = 8013;
constexpr uint16_t kTagKindFilter = 8014;
constexpr uint16_t kTagSearchText = 8015;
constexpr uint16_t kTagPreviewKind = 8016;
constexpr uint16_t kTagShowPath = 8017;
constexpr uint16_t kTagTotalDistance = 8018;
constexpr uint16_t kTagRouteActive = 8019;
constexpr uint16_t kTagLegIndex = 8020;
constexpr uint16_t kTagPathEnds = 8021;
constexpr uint16_t kTagRouteLeg = 8022;
constexpr uint16_t kTagDocked = 8023;
// The path's first and last cells, four i32.
constexpr size_t kPathEndsSize = 16;

void AppendNaviByte(std::vector<uint8_t>& out, uint16_t tag, uint8_t value) { AppendTaggedRecord(out, tag, &value, 1); }

void AppendNaviInt(std::vector<uint8_t>& out, uint16_t tag, int32_t value) {
  AppendTaggedU32(out, tag, static_cast<uint32_t>(value));
}

bool NamesAMap(int32_t kind) { return kind == navikind::kMapCell || kind == navikind::kWholeMap; }
bool NamesAnObject(int32_t kind) { return kind == navikind::kNpc || kind == navikind::kMonster; }

// A target is written only when it names something: its kind, then a map's name or an object's
// record; a route leg's target keeps its kind alone.
void AppendNaviTarget(std::vector<uint8_t>& out, uint16_t tag, const CNaviTargetRecord& target) {
  const CNaviMapInfo* map = target.Map();
  const CNavi_Object* object = target.Target();
  if (!map && !object) return;
  std::vector<uint8_t> bytes(4);
  StoreLE32(bytes.data(), static_cast<uint32_t>(target.kind));
  if (map && NamesAMap(target.kind)) {
    const std::string& name = map->GetName();
    bytes.resize(4 + name.size());
    std::copy(name.begin(), name.end(), bytes.begin() + 4);
  } else if (object && NamesAnObject(target.kind)) {
    CNaviMgr::WriteObjectRecord(bytes, *object);
  }
  AppendTaggedRecord(out, tag, bytes.data(), static_cast<uint32_t>(bytes.size()));
}

void AppendNaviPathEnds(std::vector<uint8_t>& out, const CCellPath& path) {
  if (path.m_steps.size() < 2) return;
  const CellStep& first = path.m_steps.front();
  const CellStep& last = path.m_steps.back();
  uint8_t bytes[kPathEndsSize];
  const int32_t cells[] = {first.x, first.y, last.x, last.y};
  for (size_t i = 0; i < 4; ++i) StoreLE32(bytes + 4 * i, static_cast<uint32_t>(cells[i]));
  AppendTaggedRecord(out, kTagPathEnds, bytes, sizeof bytes);
}

bool ReadNaviByte(std::span<const uint8_t> payload, uint8_t& value) {
  if (payload.empty()) return false;
  value = payload[0];
  return true;
}

bool ReadNaviInt(std::span<const uint8_t> payload, int32_t& value) {
  if (payload.size() < 4) return false;
  value = static_cast<int32_t>(LoadLE32(payload.data()));
  return true;
}

int32_t* IntFieldOfTag(NaviRouteState& route, uint16_t tag) {
  switch (tag) {
    case kTagWarpSelector: return &route.warpSelector;
    case kTagPage: return &route.page;
    case kTagKindFilter: return &route.kindFilter;
    case kTagPreviewKind: return &route.previewKind;
    case kTagTotalDistance: return &route.totalDistance;
    case kTagLegIndex: return &route.legIndex;
    case kTagGuidanceState: return &route.guidanceState;
    default: return nullptr;
  }
}

uint8_t* ByteFieldOfTag(NaviRouteState& route, uint16_t tag) {
  switch (tag) {
    case kTagOptionFirst:
    case kTagOptionFirst + 1:
    case kTagOptionFirst + 2: return &route.options[tag - kTagOptionFirst];
    case kTagSimpleMode: return &route.simpleMode;
    case kTagShowPath: return &route.showPath;
    case kTagRouteActive: return &route.routeActive;
    case kTagDocked: return &route.docked;
    default: return nullptr;
  }
}

}  // namespace

std::vector<uint8_t> CNaviMgr::BuildSnapshot() const {
  std::vector<uint8_t> out;
  const NaviRouteState& r = m_route;
  AppendTaggedRecord(out, kTagOpen, nullptr, 0);
  for (uint16_t i = 0; i < 3; ++i) AppendNaviByte(out, static_cast<uint16_t>(kTagOptionFirst + i), r.options[i] & 1);
  AppendNaviInt(out, kTagWarpSelector, r.warpSelector);
  for (const CNavi_Link* leg : m_legs) {
    std::vector<uint8_t> link;
    WriteLinkRecord(link, *leg);
    AppendTaggedRecord(out, kTagRouteLeg, link.data(), static_cast<uint32_t>(link.size()));
  }
  AppendNaviInt(out, kTagReservedA, -1);
  AppendNaviInt(out, kTagReservedB, -1);
  AppendNaviByte(out, kTagSimpleMode, r.simpleMode);
  AppendNaviInt(out, kTagPage, r.page);
  AppendNaviInt(out, kTagKindFilter, r.kindFilter);
  AppendNaviInt(out, kTagPreviewKind, r.previewKind);
  AppendNaviByte(out, kTagShowPath, r.showPath);
  AppendNaviInt(out, kTagTotalDistance, r.totalDistance);
  AppendNaviByte(out, kTagRouteActive, r.routeActive);
  AppendNaviInt(out, kTagLegIndex, r.legIndex);
  AppendNaviByte(out, kTagDocked, r.docked);
  AppendNaviInt(out, kTagGuidanceState, r.guidanceState);
  if (!r.searchText.empty()) {
    AppendTaggedRecord(out, kTagSearchText, r.searchText.data(), static_cast<uint32_t>(r.searchText.size()));
  }
  for (const CNaviTargetRecord& target : r.targets) AppendNaviTarget(out, kTagTargetListEntry, target);
  AppendNaviTarget(out, kTagActiveTarget, r.activeTarget);
  AppendNaviTarget(out, kTagRequestTarget, r.requestTarget);
  AppendNaviPathEnds(out, m_cellPath);
  AppendTaggedRecord(out, kTagEnd, nullptr, 0);
  return out;
}

CNaviTargetRecord CNaviMgr::RestoreTarget(std::span<const uint8_t> payload) const {
  CNaviTargetRecord target;
  if (!ReadNaviInt(payload, target.kind)) return target;
  const std::span<const uint8_t> rest = payload.subspan(4);
  if (NamesAnObject(target.kind)) {
    if (const CNavi_Object* object = RestoreObject(rest)) target.object = object;
  } else if (NamesAMap(target.kind)) {
    const std::span<const uint8_t> name = rest;
    // The name is read as text: it ends at a zero byte, as the record's copy would.
    const size_t length = std::find(name.begin(), name.end(), uint8_t{0}) - name.begin();
    const CNaviMapInfo* map = FindMap(std::string(reinterpret_cast<const char*>(name.data()), length));
    if (map) target.object = map;
    if (!map) target.kind = 0;
  }
  // A route leg's target has no restorable form: it comes back empty, with its kind.
  return target;
}

void CNaviMgr::RestoreRecord(uint16_t tag, std::span<const uint8_t> payload) {
  if (int32_t* field = IntFieldOfTag(m_route, tag)) {
    ReadNaviInt(payload, *field);
  } else if (uint8_t* flag = ByteFieldOfTag(m_route, tag)) {
    ReadNaviByte(payload, *flag);
  } else if (tag == kTagSearchText) {
    const size_t length = std::find(payload.begin(), payload.end(), uint8_t{0}) - payload.begin();
    m_route.searchText.assign(reinterpret_cast<const char*>(payload.data()), length);
  } else if (tag == kTagTargetListEntry) {
    const CNaviTargetRecord target = RestoreTarget(payload);
    if (target.Map() || target.Target()) m_route.targets.push_back(target);
  } else if (tag == kTagActiveTarget) {
    m_route.activeTarget = RestoreTarget(payload);
  } else if (tag == kTagRequestTarget) {
    m_route.requestTarget = RestoreTarget(payload);
  } else if (tag == kTagRouteLeg) {
    if (CNavi_Link* leg = RestoreLink(payload)) m_legs.push_back(leg);
  } else if (tag == kTagPathEnds) {
    RestoreDestination(payload);
  }
}

// The destination again from the request target and the path's last cell; the path search is bound
// to the world the playback runs in.
void CNaviMgr::RestoreDestination(std::span<const uint8_t> payload) {
  if (payload.size() != kPathEndsSize) return;
  const CNaviTargetRecord& request = m_route.requestTarget;
  const CNaviMapInfo* map = request.Map();
  const CNavi_Object* object = request.Target();
  if (!map && !object) return;
  const int32_t lastX = static_cast<int32_t>(LoadLE32(payload.data() + 8));
  const int32_t lastY = static_cast<int32_t>(LoadLE32(payload.data() + 12));
  switch (request.kind) {
    case navikind::kMapCell: SetDestination(const_cast<CNaviMapInfo*>(map), lastX, lastY); break;
    case navikind::kWholeMap: SetDestination(const_cast<CNaviMapInfo*>(map), -1, -1); break;
    case navikind::kNpc:
      if (object) SetDestination(object->GetMap(), object->GetX(), object->GetY());
      break;
    case navikind::kMonster:
      if (object) SetDestination(object->GetMap(), -1, -1);
      break;
    default: break;
  }
  BindWorld();
}

void CNaviMgr::ShowRestoredRoute() {
  const int32_t state = m_route.guidanceState;
  const bool docked = m_route.docked != 0;
  if (state == NaviRouteState::kPreview) PreparePreview();
  // The guidance starts again from the player's cell in the playback's world.
  if (state == NaviRouteState::kGuiding) ShowResult(StartLeg(), kShowChat);
  UIWindows* windows = InstanceUIWindows();
  if (windows && (state == NaviRouteState::kPreview || (state == NaviRouteState::kGuiding && !docked))) {
    windows->CreateWindowById(kWindowIdNavigationV4);
  }
}

int32_t CNaviMgr::RestoreSnapshot(std::span<const uint8_t> bytes) {
  if (UIWindows* windows = InstanceUIWindows()) windows->CloseWindowById(kWindowIdNavigationV4);
  ResetRoute(true);
  m_route = NaviRouteState();
  size_t offset = 0;
  uint16_t tag = 0;
  std::span<const uint8_t> payload;
  if (!NextTaggedRecord(bytes, offset, tag, payload) || tag != kTagOpen) return -1;
  bool ended = false;
  while (!ended && NextTaggedRecord(bytes, offset, tag, payload)) {
    ended = tag == kTagEnd;
    if (!ended) RestoreRecord(tag, payload);
  }
  // A chunk cut before its end record is shown as far as it was read, as a whole one would be: the
  // state it leaves writes a chunk that reads back to that same state.
  ShowRestoredRoute();
  return static_cast<int32_t>(offset);
}
