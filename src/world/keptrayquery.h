#pragma once
// A ray query kept from frame to frame: the ray from a camera that stands still toward a player who
// stands still is the same ray every frame, and over a tree whose shape and bounds did not change it
// meets the same leaves, so those are given again without a walk of the tree.
#include <cstdint>
#include <vector>

#include "core/math3d.h"
#include "world/scenequadnode.h"

class CKeptSceneRayQuery {
 public:
  // The leaves CSceneRayQuery::Collect gives for the ray over the tree.
  const std::vector<CSceneQuadNode*>& Collect(const CRay& ray, CSceneQuadNode* root);

 private:
  CSceneRayQuery m_query;
  const CSceneQuadNode* m_root = nullptr;
  uint64_t m_shape = 0;
};
