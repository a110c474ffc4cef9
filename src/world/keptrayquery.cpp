#include "world/keptrayquery.h"

const std::vector<CSceneQuadNode*>& CKeptSceneRayQuery::Collect(const CRay& ray, CSceneQuadNode* root) {
  // The walk reads the ray's origin and direction, not its length. A root without children gives
  // no leaf, and children come only from a subdivision, which moves the shape stamp on: a tree
  // freed and another made at the same address never meets leaves of the first.
  const bool same = root && root == m_root && !root->IsLeaf() && m_shape == CSceneQuadNode::ShapeStamp() &&
                    SameBits(ray.origin, m_query.m_origin) && SameBits(ray.direction, m_query.m_direction);
  if (same) return m_query.m_leaves;
  m_query.m_leaves.clear();
  m_query.Collect(ray, root);
  m_root = root;
  m_shape = CSceneQuadNode::ShapeStamp();
  return m_query.m_leaves;
}
