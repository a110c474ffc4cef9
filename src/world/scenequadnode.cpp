// The scene quadtree: its shape, the models of its leaves, the cells each node covers and the
// vertical bounds that culling tests.
#include "world/scenequadnode.h"

#include <algorithm>
#include <cmath>

#include "resources/attrres.h"
#include "resources/worldquadtree.h"
#include "world/modelinstance.h"

namespace {

constexpr float kWide = 999999.0f;

int32_t FloorToCell(float v) {
  const float f = std::floor(v);
  if (!(f > -1.0e9f && f < 1.0e9f)) return f > 0 ? 1000000000 : -1000000000;
  return static_cast<int32_t>(f);
}

}  // namespace

void CSceneQuadNode::DeleteChildren() {
  ++s_shapeStamp;
  for (auto& child : m_children) child.reset();
}

void CSceneQuadNode::MarkDirtyUp() {
  for (CSceneQuadNode* node = this; node; node = node->m_parent) node->m_dirty = 1;
}

void CSceneQuadNode::Subdivide(int depth) {
  ++s_shapeStamp;
  m_min.y = -kWide;
  m_max.y = kWide;
  m_centre = {(m_min.x + m_max.x) / 2, 0, (m_min.z + m_max.z) / 2};
  if (depth >= kLeafDepth) return;
  for (int i = 0; i < 4; ++i) {
    auto child = std::make_unique<CSceneQuadNode>();
    child->m_parent = this;
    child->m_min.x = i & 1 ? m_centre.x : m_min.x;
    child->m_max.x = i & 1 ? m_max.x : m_centre.x;
    child->m_min.z = i & 2 ? m_centre.z : m_min.z;
    child->m_max.z = i & 2 ? m_max.z : m_centre.z;
    child->Subdivide(depth + 1);
    m_children[i] = std::move(child);
  }
}

void CSceneQuadNode::InsertModel(CSceneQuadNode* node, C3dModelInstance* model, int depth) {
  if (depth >= kLeafDepth || node->IsLeaf()) {
    node->m_models.push_back(model);
    node->MarkDirtyUp();
    return;
  }
  for (auto& child : node->m_children) {
    if (TestBoxOverlap(model->m_box, *child)) InsertModel(child.get(), model, depth + 1);
  }
}

void CSceneQuadNode::RemoveModel(CSceneQuadNode* node, C3dModelInstance* model, int depth) {
  if (depth < kLeafDepth && !node->IsLeaf()) {
    for (auto& child : node->m_children) {
      if (child) RemoveModel(child.get(), model, depth + 1);
    }
    return;
  }
  const size_t before = node->m_models.size();
  std::erase(node->m_models, model);
  if (node->m_models.size() != before) node->MarkDirtyUp();
}

void CSceneQuadNode::SetGroundRects(CSceneQuadNode* node, const C3dGround15* ground, int depth) {
  node->m_dirty = 1;
  node->m_ground = ground;
  if (ground) {
    CellRect& r = node->m_groundRect;
    ground->WorldToCell(node->m_min.x, node->m_min.z, r.left, r.top);
    ground->WorldToCell(node->m_max.x, node->m_max.z, r.right, r.bottom);
  }
  if (depth >= kLeafDepth) return;
  for (auto& child : node->m_children) {
    if (child) SetGroundRects(child.get(), ground, depth + 1);
  }
}

void CSceneQuadNode::SetAttrRects(CSceneQuadNode* node, const C3dAttr* attr, int depth) {
  node->m_dirty = 1;
  node->m_attr = attr;
  if (attr) {
    const float s = static_cast<float>(C3dAttr::kCellSize);
    const int32_t w = attr->GetGridWidth() / 2, h = attr->GetGridHeight() / 2;
    CellRect& r = node->m_attrRect;
    r.left = FloorToCell(node->m_min.x / s) + w;
    r.top = FloorToCell(node->m_min.z / s) + h;
    r.right = FloorToCell(node->m_max.x / s) + w;
    r.bottom = FloorToCell(node->m_max.z / s) + h;
  }
  if (depth >= kLeafDepth) return;
  for (auto& child : node->m_children) {
    if (child) SetAttrRects(child.get(), attr, depth + 1);
  }
}

void CSceneQuadNode::UpdateBounds(CSceneQuadNode* node, int depth) {
  ++s_shapeStamp;
  node->m_dirty = 0;
  if (depth < kLeafDepth && !node->IsLeaf()) {
    for (auto& child : node->m_children) {
      if (child && child->m_dirty) UpdateBounds(child.get(), depth + 1);
    }
    return;
  }
  float groundLow = 0, groundHigh = 0, attrLow = C3dAttr::kNoHit, attrHigh = -C3dAttr::kNoHit;
  if (node->m_ground) node->m_ground->GetRectHeightRange(node->m_groundRect, groundLow, groundHigh);
  if (node->m_attr) {
    const CellRect& r = node->m_attrRect;
    const int32_t rect[4] = {r.left, r.top, r.right, r.bottom};
    node->m_attr->GetHeightRange(rect, attrLow, attrHigh);
  }
  node->m_max.y = std::max(groundHigh, attrHigh);
  node->m_min.y = std::min(groundLow, attrLow);
  for (const C3dModelInstance* model : node->m_models) {
    node->m_min.y = std::min(node->m_min.y, model->m_worldMin.y);
    node->m_max.y = std::max(node->m_max.y, model->m_worldMax.y);
  }
  const float low = node->m_min.y, high = node->m_max.y;
  for (CSceneQuadNode* up = node; up; up = up->m_parent) {
    if (up->m_min.y > low) up->m_min.y = low;
    if (up->m_max.y < high) up->m_max.y = high;
    up->m_centre.y = (up->m_min.y + up->m_max.y) * 0.5f;
    up->m_half = {up->m_max.x - up->m_centre.x, up->m_max.y - up->m_centre.y, up->m_max.z - up->m_centre.z};
  }
}

void CSceneQuadNode::CopyBounds(CSceneQuadNode* node, int depth, const CWorldQuadTree& saved, int32_t index) {
  ++s_shapeStamp;
  const auto& nodes = saved.GetNodes();
  if (index < 0 || static_cast<size_t>(index) >= nodes.size()) return;
  const CWorldQuadTree::Node& from = nodes[static_cast<size_t>(index)];
  node->m_dirty = 0;
  node->m_min = from.minCorner;
  node->m_max = from.maxCorner;
  node->m_centre = from.center;
  node->m_half = from.halfSize;
  if (depth >= kLeafDepth) return;
  for (int i = 0; i < 4; ++i) {
    if (node->m_children[i]) CopyBounds(node->m_children[i].get(), depth + 1, saved, from.children[i]);
  }
}

bool TestBoxOverlap(const COrientedBox& box, const CSceneQuadNode& node) {
  const CVec3 centre = (node.m_min + node.m_max) * 0.5f;
  const float half[3] = {(node.m_max.x - node.m_min.x) * 0.5f, (node.m_max.y - node.m_min.y) * 0.5f,
                         (node.m_max.z - node.m_min.z) * 0.5f};
  const CVec3 unit[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const CVec3 t = box.center - centre;
  const auto separates = [&](const CVec3& axis) {
    float rBox = 0, rNode = 0;
    for (int i = 0; i < 3; ++i) {
      rBox += std::fabs(Dot(box.axes[i], axis)) * box.halfExtents[i];
      rNode += std::fabs(Dot(unit[i], axis)) * half[i];
    }
    return std::fabs(Dot(t, axis)) - (rBox + rNode) > 1e-6f;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(unit[i]) || separates(box.axes[i])) return false;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (separates(Cross(unit[i], box.axes[j]))) return false;
    }
  }
  return true;
}

void CSceneRayQuery::Collect(const CRay& ray, CSceneQuadNode* root) {
  m_origin = ray.origin;
  m_direction = ray.direction;
  m_maxDistance = kFar;
  if (!root) return;
  for (auto& child : root->m_children) {
    if (child && HitsNode(*child)) CollectBelow(child.get(), 1);
  }
}

void CSceneRayQuery::CollectBelow(CSceneQuadNode* node, int depth) {
  if (depth >= CSceneQuadNode::kLeafDepth || node->IsLeaf()) {
    m_leaves.push_back(node);
    return;
  }
  for (auto& child : node->m_children) {
    if (child && HitsNode(*child)) CollectBelow(child.get(), depth + 1);
  }
}

bool CSceneRayQuery::HitsNode(const CSceneQuadNode& node) const {
  const float centre[3] = {(node.m_min.x + node.m_max.x) / 2, (node.m_min.y + node.m_max.y) / 2,
                           (node.m_min.z + node.m_max.z) / 2};
  const float half[3] = {(node.m_max.x - node.m_min.x) / 2, (node.m_max.y - node.m_min.y) / 2,
                         (node.m_max.z - node.m_min.z) / 2};
  const float origin[3] = {m_origin.x, m_origin.y, m_origin.z};
  const float direction[3] = {m_direction.x, m_direction.y, m_direction.z};
  float tmin = -kFar, tmax = kFar;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = centre[axis] - origin[axis], h = half[axis], d = direction[axis];
    if (std::fabs(d) > 1e-5f) {
      const float t1 = (o + h) / d, t2 = (o - h) / d;
      tmax = std::min(tmax, std::max(t1, t2));
      tmin = std::max(tmin, std::min(t1, t2));
      if (tmax < tmin || tmax < 0) return false;
    } else if (o < -0.7f * h || o > 0.7f * h) {
      return false;
    }
  }
  return (tmin > 0 ? tmin : tmax) <= m_maxDistance;
}
