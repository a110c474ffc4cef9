// The route legs and the NPC or monster targets of the navigation's chunk of a recording. Each is
// written with the names of its maps and found again by them in the tables of the playback: what
// the tables no longer hold, and what no table can hold (scroll legs), is dropped. The records come
// from replay files of anyone: every length is checked against the bytes left before it is taken.
#include <algorithm>
#include <memory>
#include <string>

#include "core/lebytes.h"
#include "navigation/navimgr.h"

namespace {

// The object types a record may name: NPCs (of which 100 to 104 stand at a cell), links, monsters.
constexpr int32_t kSnapNpcFirst = 100;
constexpr int32_t kSnapNpcAtCellLast = 104;
constexpr int32_t kSnapNpcLast = 198;
constexpr int32_t kSnapLinkFirst = 199;
constexpr int32_t kSnapLinkLast = 299;
constexpr int32_t kSnapMobFirst = 300;
constexpr int32_t kSnapMobLast = 398;

void AppendSnapI32(std::vector<uint8_t>& out, int32_t value) {
  uint8_t bytes[4];
  StoreLE32(bytes, static_cast<uint32_t>(value));
  out.insert(out.end(), bytes, bytes + 4);
}

// A name longer than a 16-bit length can tell is cut at the largest length.
void AppendSnapName(std::vector<uint8_t>& out, const std::string& name) {
  const size_t length = std::min<size_t>(name.size(), UINT16_MAX);
  uint8_t bytes[2];
  StoreLE16(bytes, static_cast<uint16_t>(length));
  out.insert(out.end(), bytes, bytes + 2);
  out.insert(out.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(length));
}

std::string SnapMapName(const CNaviMapInfo* map) { return map ? map->GetName() : std::string(); }

bool ReadSnapName(LEReader& reader, std::string& name) {
  uint16_t length = 0;
  if (!reader.U16(length)) return false;
  const uint8_t* bytes = reader.Take(length);
  if (!bytes) return false;
  name.assign(reinterpret_cast<const char*>(bytes), length);
  return true;
}

// The fields both records begin with.
struct SnapObjectHead {
  int32_t type = 0;
  int32_t value = 0;
  int32_t x = 0;
  int32_t y = 0;
  std::string name;
  std::string secondName;
  std::string mapName;
};

bool ReadSnapObjectHead(LEReader& reader, SnapObjectHead& head) {
  return reader.I32(head.type) && reader.I32(head.value) && reader.I32(head.x) && reader.I32(head.y) &&
         ReadSnapName(reader, head.name) && ReadSnapName(reader, head.secondName) && ReadSnapName(reader, head.mapName);
}

void AppendSnapObjectHead(std::vector<uint8_t>& out, const CNavi_Object& object) {
  AppendSnapI32(out, object.GetType());
  AppendSnapI32(out, object.GetValue());
  AppendSnapI32(out, object.GetX());
  AppendSnapI32(out, object.GetY());
  AppendSnapName(out, object.GetName());
  AppendSnapName(out, object.GetSecondName());
  AppendSnapName(out, SnapMapName(object.GetMap()));
}

}  // namespace

void CNaviMgr::WriteObjectRecord(std::vector<uint8_t>& out, const CNavi_Object& object) {
  AppendSnapObjectHead(out, object);
}

void CNaviMgr::WriteLinkRecord(std::vector<uint8_t>& out, const CNavi_Link& link) {
  AppendSnapObjectHead(out, link);
  AppendSnapI32(out, link.GetDestX());
  AppendSnapI32(out, link.GetDestY());
  AppendSnapName(out, link.GetDestMapName());
}

CNavi_Link* CNaviMgr::RestoreLink(std::span<const uint8_t> bytes) const {
  LEReader reader(bytes.data(), bytes.size());
  SnapObjectHead head;
  int32_t destX = 0, destY = 0;
  std::string destName;
  if (!ReadSnapObjectHead(reader, head) || !reader.I32(destX) || !reader.I32(destY) ||
      !ReadSnapName(reader, destName) || reader.Remaining() != 0) {
    return nullptr;
  }
  if (head.type < kSnapLinkFirst || head.type > kSnapLinkLast) return nullptr;
  const CNaviMapInfo* map = FindMap(head.mapName);
  if (!map || !FindMap(destName)) return nullptr;
  for (const std::unique_ptr<CNavi_Link>& link : map->GetLinks()) {
    if (link->GetX() == head.x && link->GetY() == head.y && link->GetDestX() == destX && link->GetDestY() == destY &&
        link->GetDestMapName() == destName) {
      return link.get();
    }
  }
  return nullptr;
}

const CNavi_Object* CNaviMgr::RestoreObject(std::span<const uint8_t> bytes) const {
  LEReader reader(bytes.data(), bytes.size());
  SnapObjectHead head;
  if (!ReadSnapObjectHead(reader, head) || reader.Remaining() != 0) return nullptr;
  const bool npc = head.type >= kSnapNpcFirst && head.type <= kSnapNpcLast;
  if (!npc && (head.type < kSnapMobFirst || head.type > kSnapMobLast)) return nullptr;
  const CNaviMapInfo* map = FindMap(head.mapName);
  if (!map) return nullptr;
  if (head.type <= kSnapNpcAtCellLast) {
    for (const std::unique_ptr<CNavi_Object>& standing : map->GetNpcs()) {
      if (standing->GetX() == head.x && standing->GetY() == head.y && standing->GetName() == head.name) {
        return standing.get();
      }
    }
    return nullptr;
  }
  for (const std::unique_ptr<CNavi_Object>& mob : map->GetMobs()) {
    if (mob->GetName() == head.name) return mob.get();
  }
  return nullptr;
}
