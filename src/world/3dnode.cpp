#include "world/3dnode.h"

#include "resources/modelres.h"

C3dNode::C3dNode(const CModelNode* node) : m_node(node) {
  for (const CModelNode* child : node->children) m_children.push_back(std::make_unique<C3dNode>(child));
}

void C3dNode::Update() {
  CMatrix position, rotation, scale;
  m_node->positionKeys.GetMatrix(m_time, position);
  m_node->rotationKeys.GetMatrix(m_time, rotation);
  m_node->scaleKeys.GetMatrix(m_time, scale);
  CMatrix scaled;
  scaled.Multiply(scale, rotation);
  m_transform.Multiply(scaled, position);
  for (auto& child : m_children) child->Update();
}
