// The route's texts the navigation windows print, each cut to 50 bytes, and the private airship's
// flight request.
#include <cstdio>
#include <cstring>

#include "core/lebytes.h"
#include "data/msgstringtable.h"
#include "navigation/navimgr.h"
#include "network/packetids.h"
#include "windows/character/dialogparts.h"

namespace {

constexpr size_t kTextBytes = 50;
constexpr int kMsgDestination = 3585;
constexpr size_t kAirplaneMapAt = 2;
constexpr size_t kAirplaneMapBytes = 16;
constexpr size_t kAirplaneItemAt = 18;
constexpr size_t kAirplanePacketBytes = 22;

std::string CutText(const char* text) {
  std::string out = text;
  if (out.size() >= kTextBytes) out.resize(kTextBytes - 1);
  return out;
}

std::string MapCellText(const CNaviMapInfo* map, int32_t x, int32_t y, bool ellipsis) {
  char text[256];
  std::snprintf(text, sizeof text, ellipsis ? "%s %d %d..." : "%s %d %d", map ? map->GetName().c_str() : "", x, y);
  return CutText(text);
}

}  // namespace

const std::string& CNaviMgr::GetLegCellTextEllipsis() {
  std::string& text = m_routeTexts[0];
  text.clear();
  if (!m_legs.empty() && m_route.legIndex >= 0) {
    if (const CNavi_Link* leg = GetRouteLeg(m_route.legIndex))
      text = MapCellText(leg->GetMap(), leg->GetX(), leg->GetY(), true);
  } else if (m_route.guidanceState == NaviRouteState::kGuiding && m_destMap) {
    text = MapCellText(m_destMap, m_destX, m_destY, true);
  }
  return text;
}

const std::string& CNaviMgr::GetLegCellText() {
  std::string& text = m_routeTexts[1];
  text.clear();
  if (!m_legs.empty() && m_route.legIndex >= 0) {
    if (const CNavi_Link* leg = GetRouteLeg(m_route.legIndex))
      text = MapCellText(leg->GetMap(), leg->GetX(), leg->GetY(), false);
  } else if (m_route.guidanceState == NaviRouteState::kGuiding && m_destMap) {
    text = MapCellText(m_destMap, m_destX, m_destY, false);
  }
  return text;
}

const std::string& CNaviMgr::GetLegMapTitle() {
  std::string& text = m_routeTexts[2];
  text.clear();
  const CNavi_Link* leg = GetRouteLeg(m_route.legIndex);
  if (leg && leg->GetMap()) {
    text = CutText(leg->GetMap()->GetDisplayName().c_str());
  } else if (!leg && m_route.guidanceState == NaviRouteState::kGuiding && m_destMap) {
    text = CutText(m_destMap->GetDisplayName().c_str());
  }
  return text;
}

const std::string& CNaviMgr::GetDestinationArrowText() {
  std::string& text = m_routeTexts[3];
  text.clear();
  if (!m_destMap) return text;
  char line[256];
  if (m_destX <= 0) {
    std::snprintf(line, sizeof line, ">.%s", m_destMap->GetName().c_str());
  } else {
    std::snprintf(line, sizeof line, ">.%s %d %d", m_destMap->GetName().c_str(), m_destX, m_destY);
  }
  text = CutText(line);
  return text;
}

const std::string& CNaviMgr::GetDestinationTitle() {
  std::string& text = m_routeTexts[4];
  text.clear();
  if (!m_destMap) return text;
  char line[256];
  const char* word = GetMsgString(kMsgDestination);
  if (m_destX < 1) {
    std::snprintf(line, sizeof line, "[%s] %s", word, m_destMap->GetName().c_str());
  } else {
    std::snprintf(line, sizeof line, "[%s] -> %s %d %d", word, m_destMap->GetName().c_str(), m_destX, m_destY);
  }
  text = CutText(line);
  return text;
}

bool CNaviMgr::GetRequestText(char* buffer, size_t size) const {
  const CNaviTargetRecord& request = m_route.requestTarget;
  if (!buffer || size == 0) return false;
  const CNaviMapInfo* map = request.Map();
  const CNavi_Object* object = request.Target();
  if (!map && object) map = object->GetMap();
  if (!map || request.kind < navikind::kMapCell || request.kind > navikind::kMonster) return false;
  char text[256];
  if (request.kind == navikind::kNpc && object) {
    std::snprintf(text, sizeof text, "%s %d %d", map->GetName().c_str(), object->GetX(), object->GetY());
  } else if (request.kind == navikind::kMapCell) {
    std::snprintf(text, sizeof text, "%s %d %d", map->GetName().c_str(), m_destX, m_destY);
  } else {
    std::snprintf(text, sizeof text, "%s", map->GetName().c_str());
  }
  const size_t length = std::strlen(text);
  if (length < size) {
    std::memcpy(buffer, text, length + 1);
  } else if (size > 4) {
    std::snprintf(buffer, size, "%.*s...", static_cast<int>(size - 4), text);
  } else {
    buffer[0] = '\0';
  }
  return true;
}

bool CNaviMgr::SendAirplaneMove(uint32_t itemNumber) const {
  const std::string name = GetTargetMapName();
  // The grid's name and its end must fit the field: a longer one would name another map.
  const std::string file = name + ".gat";
  if (name.empty() || file.size() >= kAirplaneMapBytes) return false;
  std::vector<uint8_t> packet(kAirplanePacketBytes, 0);
  StoreLE16(packet.data(), kPacketPrivateAirplaneRequest);
  std::memcpy(packet.data() + kAirplaneMapAt, file.data(), file.size());
  StoreLE32(packet.data() + kAirplaneItemAt, itemNumber);
  dialogparts::SendPacket(std::move(packet));
  return true;
}
