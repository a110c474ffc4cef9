#include "demoserver/demomap.h"

#include "core/file/memmapfile.h"
#include "core/pack/hpak.h"

namespace demoserver {

namespace {

constexpr int32_t kMiddleOfCell = 8;  // sixteenths

}  // namespace

bool DemoMap::LoadFromPack(const std::string& packPath, const std::string& mapName, std::string& error) {
  CMemMapFile file;
  CHPak pak;
  CHPakEntry entry;
  const std::string name = "data\\" + mapName + ".gat";
  if (!file.OpenDiskPath(packPath) || !pak.ReadHeader(&file)) {
    error = packPath + " is no readable pack (build the demo data first)";
    return false;
  }
  if (!pak.FindEntry(CResName(name), &entry) || entry.m_realSize <= 0) {
    error = packPath + " holds no " + name;
    return false;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(entry.m_realSize));
  if (!pak.ReadEntry(entry, bytes.data()) || !LoadFromBytes(bytes)) {
    error = name + " in " + packPath + " cannot be read";
    return false;
  }
  return true;
}

bool DemoMap::LoadFromBytes(const std::vector<uint8_t>& gat) {
  if (!m_attr.Parse(gat.data(), gat.size()) || m_attr.GetGridWidth() == 0) return false;
  m_search.SetAttr(&m_attr);
  return true;
}

bool DemoMap::FindPath(uint32_t startTime, int startX, int startY, int goalX, int goalY, int msPerCell,
                       CCellPath& path) {
  if (!IsWalkable(startX, startY) || !IsWalkable(goalX, goalY)) return false;
  return m_search.FindPath(startTime, startX, startY, kMiddleOfCell, kMiddleOfCell, goalX, goalY, msPerCell, path,
                           CGridPathSearch::kModeDefault) &&
         path.m_steps.size() >= 2;
}

void CellAt(const CCellPath& path, uint32_t time, int& x, int& y, int& dir) {
  for (const CellStep& step : path.m_steps) {
    // Times compare as a wrapping clock.
    if (step.time != path.m_steps.front().time && static_cast<int32_t>(time - step.time) < 0) break;
    x = step.x;
    y = step.y;
    dir = step.direction;
  }
}

bool WalkEnded(const CCellPath& path, uint32_t time) {
  return path.m_steps.empty() || static_cast<int32_t>(time - path.m_steps.back().time) >= 0;
}

}  // namespace demoserver
