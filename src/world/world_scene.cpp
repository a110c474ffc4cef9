// The scene quadtree of the loaded map: built over the ground with the near models, its bounds from
// the ground, cells and models or, for a map that saved them, from the map description.
#include "world/ground.h"
#include "world/modelinstance.h"
#include "world/world.h"

void CWorld::BuildSceneTree() {
  m_root.DeleteChildren();
  if (!m_ground) return;
  const float w = static_cast<float>(m_ground->GetWidth()), h = static_cast<float>(m_ground->GetHeight());
  const float c = m_ground->GetCellSize();
  // The root ends one unit short of the ground's positive edges.
  m_root.m_min = {w * c * -0.5f, 0, h * c * -0.5f};
  m_root.m_max = {w * c * 0.5f - 1, 0, h * c * 0.5f - 1};
  m_root.m_centre = {0, 0, 0};
  m_root.Subdivide(0);
  for (size_t i = 0; i < m_models.Size(); ++i) {
    C3dModelInstance* model = m_models.At(i);
    for (auto& child : m_root.m_children) {
      if (TestBoxOverlap(model->m_box, *child)) CSceneQuadNode::InsertModel(child.get(), model, 1);
    }
  }
  CSceneQuadNode::SetGroundRects(&m_root, m_ground.get(), 0);
  CSceneQuadNode::SetAttrRects(&m_root, m_attr, 0);
  if (m_savedTree) {
    CSceneQuadNode::CopyBounds(&m_root, 0, *m_savedTree, 0);
    return;
  }
  m_root.m_dirty = 0;
  for (auto& child : m_root.m_children) {
    if (child->m_dirty) CSceneQuadNode::UpdateBounds(child.get(), 1);
  }
}
