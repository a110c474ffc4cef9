// Map descriptions: every field, object and quadtree node must come from inside the input. The
// scene tree is then built from the saved bounds, the placed models go into it as the load puts
// them, and the camera culls it and queues a recorded frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/fuzz_frame.h"
#include "fuzz/fuzz_quiet.h"
#include "resources/worldquadtree.h"
#include "resources/worldres.h"
#include "world/modelinstance.h"
#include "world/scenequadnode.h"
#include "world/view.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  C3dWorldRes world;
  if (!world.Parse(data, size)) return 0;
  volatile size_t sum = world.GetGroundFileName().size() + world.GetAttrFileName().size();
  for (const RswModel& m : world.GetModels()) sum = sum + m.modelName.size() + m.nodeName.size();
  for (const RswSound& s : world.GetSounds()) sum = sum + s.waveName.size();
  if (const CWorldQuadTree* tree = world.GetQuadTree()) {
    if (tree->GetNodes().size() != CWorldQuadTree::kNodeCount) __builtin_trap();
  }
  CFrameRenderer* renderer = FuzzFrameRenderer();
  const int32_t* extent = world.GetGroundExtent();
  CSceneQuadNode root;
  root.m_min = {static_cast<float>(extent[0]), 0, static_cast<float>(extent[2])};
  root.m_max = {static_cast<float>(extent[1]), 0, static_cast<float>(extent[3])};
  root.Subdivide(0);
  std::vector<std::unique_ptr<C3dModelInstance>> models;
  for (const RswModel& m : world.GetModels()) {
    if (models.size() >= 64) break;
    auto instance = std::make_unique<C3dModelInstance>();
    instance->SetName(m.instanceName.c_str());
    instance->SetPosition(m.position.x, m.position.y, m.position.z);
    instance->SetRotation(m.rotation.x, m.rotation.y, m.rotation.z);
    instance->SetScale(m.scale.x, m.scale.y, m.scale.z);
    instance->m_animSpeed = m.animSpeed / 3;
    instance->BuildBounds();
    CSceneQuadNode::InsertModel(&root, instance.get(), 0);
    models.push_back(std::move(instance));
  }
  if (const CWorldQuadTree* tree = world.GetQuadTree()) {
    CSceneQuadNode::CopyBounds(&root, 0, *tree, 0);
  } else {
    CSceneQuadNode::UpdateBounds(&root, 0);
  }
  CViewFrustum frustum;
  frustum.Build(renderer->GetFrustumScaleX(), renderer->GetFrustumScaleY(), FuzzCameraView(), &root);
  const CMatrix view = FuzzCameraView();
  for (CSceneQuadNode* leaf : frustum.m_partial) {
    for (C3dModelInstance* model : leaf->m_models) {
      if (frustum.ClassifyBox(model->m_box) != CViewFrustum::kOutside) model->Render(view, true);
    }
  }
  CSceneRayQuery query;
  query.Collect({{0, -100, 0}, {0.05f, 1, 0.1f}, 0}, &root);
  sum = sum + query.m_leaves.size();
  for (const auto& model : models) CSceneQuadNode::RemoveModel(&root, model.get(), 0);
  FuzzDrawFrame(renderer);
  return 0;
}
