// The target list in the byte form of a recording's result-list event: the list a route file or a
// search filled, written while recording and put back during playback.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/lebytes.h"
#include "navigation/navimgr.h"

namespace {

constexpr size_t kNaviTargetNameField = 20;
// Kind, name, cell and the text's length: what every entry holds before its text.
constexpr size_t kNaviTargetFixedBytes = 4 + kNaviTargetNameField + 4 + 4 + 4;
constexpr int32_t kNaviTargetMapCell = 0;
constexpr int32_t kNaviTargetWholeMap = 1;

void AppendNaviTargetLE32(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t bytes[4];
  StoreLE32(bytes, value);
  out.insert(out.end(), bytes, bytes + 4);
}

}  // namespace

std::vector<uint8_t> CNaviMgr::SerializeTargets() const {
  std::vector<uint8_t> out;
  uint32_t count = 0;
  for (const CNaviTargetRecord& target : m_route.targets) count += target.Map() ? 1 : 0;
  if (count == 0) return out;
  AppendNaviTargetLE32(out, count);
  for (const CNaviTargetRecord& target : m_route.targets) {
    const CNaviMapInfo* map = target.Map();
    if (!map) continue;
    AppendNaviTargetLE32(out, static_cast<uint32_t>(target.kind));
    uint8_t name[kNaviTargetNameField] = {};
    std::memcpy(name, map->GetName().data(), std::min(map->GetName().size(), sizeof name));
    out.insert(out.end(), name, name + sizeof name);
    AppendNaviTargetLE32(out, static_cast<uint32_t>(target.x));
    AppendNaviTargetLE32(out, static_cast<uint32_t>(target.y));
    AppendNaviTargetLE32(out, static_cast<uint32_t>(target.text.size()));
    out.insert(out.end(), target.text.begin(), target.text.end());
  }
  return out;
}

bool CNaviMgr::RestoreTargets(std::span<const uint8_t> bytes) {
  if (bytes.size() < 4) return false;
  const uint32_t count = LoadLE32(bytes.data());
  std::vector<CNaviTargetRecord> read;
  size_t at = 4;
  for (uint32_t i = 0; i < count; ++i) {
    if (bytes.size() - at < kNaviTargetFixedBytes) return false;
    const uint8_t* entry = bytes.data() + at;
    const uint32_t textBytes = LoadLE32(entry + kNaviTargetFixedBytes - 4);
    if (bytes.size() - at - kNaviTargetFixedBytes < textBytes) return false;
    CNaviTargetRecord target;
    target.kind = static_cast<int32_t>(LoadLE32(entry));
    const char* name = reinterpret_cast<const char*>(entry + 4);
    const CNaviMapInfo* map = FindMap(std::string(name, strnlen(name, kNaviTargetNameField)));
    target.object = map;
    target.x = static_cast<int32_t>(LoadLE32(entry + 4 + kNaviTargetNameField));
    target.y = static_cast<int32_t>(LoadLE32(entry + 8 + kNaviTargetNameField));
    target.text.assign(reinterpret_cast<const char*>(entry + kNaviTargetFixedBytes), textBytes);
    at += kNaviTargetFixedBytes + textBytes;
    // Only a map can be found by its name here: an entry of another kind would name an NPC,
    // a monster or a route leg by a map.
    const bool namesMap = target.kind == kNaviTargetMapCell || target.kind == kNaviTargetWholeMap;
    if (map && namesMap) read.push_back(std::move(target));
  }
  if (at != bytes.size()) return false;
  m_route.targets = std::move(read);
  return true;
}
