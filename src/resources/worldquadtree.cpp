#include "resources/worldquadtree.h"

#include "core/lebytes.h"

void CWorldQuadTree::Build(int depth) {
  m_nodes.clear();
  m_nodes.reserve(kNodeCount);
  BuildNode(depth);
}

int32_t CWorldQuadTree::BuildNode(int depth) {
  const int32_t index = static_cast<int32_t>(m_nodes.size());
  m_nodes.emplace_back();
  if (depth < kMaxDepth) {
    for (int i = 0; i < 4; ++i) {
      const int32_t child = BuildNode(depth + 1);
      m_nodes[index].children[i] = child;
    }
  }
  return index;
}

bool CWorldQuadTree::Read(LEReader& in, int depth) {
  if (m_nodes.empty()) Build(depth);
  return ReadNode(in, 0);
}

bool CWorldQuadTree::ReadNode(LEReader& in, int32_t index) {
  Node& node = m_nodes[index];
  float v[12];
  if (!in.Words32(v, 12)) return false;
  node.maxCorner = {v[0], v[1], v[2]};
  node.minCorner = {v[3], v[4], v[5]};
  node.halfSize = {v[6], v[7], v[8]};
  node.center = {v[9], v[10], v[11]};
  for (int32_t child : node.children) {
    if (child >= 0 && !ReadNode(in, child)) return false;
  }
  return true;
}
