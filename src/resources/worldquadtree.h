#pragma once
// The bounding quadtree that a map description carries: a complete tree of depth 5 (1,365 nodes)
// over the map's X and Z ranges, each node with its box. Plain data: the world copies the boxes into
// its own scene tree, which it culls and walks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/math3d.h"

class LEReader;

class CWorldQuadTree {
 public:
  static constexpr int kMaxDepth = 5;
  static constexpr int kNodeCount = 1365;  // 1 + 4 + 16 + 64 + 256 + 1024
  static constexpr size_t kNodeSize = 48;

  struct Node {
    CVec3 maxCorner;
    CVec3 minCorner;
    CVec3 halfSize;
    CVec3 center;
    // Children in the order low X low Z, high X low Z, low X high Z, high X high Z; -1 for a leaf.
    int32_t children[4] = {-1, -1, -1, -1};
  };

  // Makes the empty complete tree below depth, in pre-order; call with 0.
  void Build(int depth);
  // Reads the nodes in pre-order, twelve floats each (maximum corner, minimum corner, half size,
  // centre); false when the input ends first.
  bool Read(LEReader& in, int depth);

  const std::vector<Node>& GetNodes() const { return m_nodes; }

 private:
  int32_t BuildNode(int depth);
  bool ReadNode(LEReader& in, int32_t index);

  std::vector<Node> m_nodes;
};
