#pragma once
// A placed node of a static model: its animated transform and its child nodes.
//
// The node follows its model node's key tracks; placement, drawing and lighting are missing until
// the world is built.
#include <cstdint>
#include <memory>
#include <vector>

#include "3dlib/math3d.h"

struct CModelNode;

class C3dNode {
 public:
  // One node per model node, below it one per child.
  explicit C3dNode(const CModelNode* node);

  // Sets the transform to scale x rotation x position of the tracks at the node's time, then updates
  // the children the same way.
  void Update();

  const CModelNode* m_node;
  int32_t m_time = 0;
  CMatrix m_transform;
  std::vector<std::unique_ptr<C3dNode>> m_children;
};
