#pragma once
// The demo server's map: the cell attributes of the demo map, read from the pack the build made
// with the client's own readers (the pack archive, C3dAttr), and the client's own path search on
// them, with the same node pool as the client's walking actors: a walk the server answers is one the
// client finds as well.
#include <cstdint>
#include <string>
#include <vector>

#include "resources/attrres.h"
#include "world/cellpath.h"
#include "world/gridpathsearch.h"

namespace demoserver {

class DemoMap {
 public:
  DemoMap() = default;
  DemoMap(const DemoMap&) = delete;
  DemoMap& operator=(const DemoMap&) = delete;

  // "<mapName>.gat" of the pack archive at packPath; false with the reason in `error`.
  bool LoadFromPack(const std::string& packPath, const std::string& mapName, std::string& error);
  // A cell attribute file's bytes (the tests' maps).
  bool LoadFromBytes(const std::vector<uint8_t>& gat);

  int Width() const { return m_attr.GetGridWidth(); }
  int Height() const { return m_attr.GetGridHeight(); }
  bool IsWalkable(int x, int y) const { return m_attr.IsWalkableCell(x, y); }
  // The timed path from the start cell (its middle) to the goal, leaving at startTime with
  // msPerCell a straight step; false when the goal cannot be reached or is where the walk starts.
  bool FindPath(uint32_t startTime, int startX, int startY, int goalX, int goalY, int msPerCell, CCellPath& path);

 private:
  C3dAttr m_attr;
  CGridPathSearch m_search;
};

// Where a walk is at a time: the cell of the last step reached (the start before the first).
void CellAt(const CCellPath& path, uint32_t time, int& x, int& y, int& dir);
// True once the walk has reached its last step at the time.
bool WalkEnded(const CCellPath& path, uint32_t time);

}  // namespace demoserver
