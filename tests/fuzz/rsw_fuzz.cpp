// Map descriptions: every field, object and quadtree node must come from inside the input. The
// scene tree is then built from the saved bounds, the placed models go into it as the load puts
// them, and the camera culls it and queues a recorded frame. The map's effect points start their
// makers, which step 100 times beside the player.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/player.h"
#include "effects/classes/effectmaker.h"
#include "fuzz/fuzz_frame.h"
#include "fuzz/fuzz_quiet.h"
#include "resources/worldquadtree.h"
#include "resources/worldres.h"
#include "world/modelinstance.h"
#include "world/scenequadnode.h"
#include "world/view.h"
#include "world/world.h"

namespace {

constexpr size_t kRswFuzzMakers = 64;
constexpr int kRswFuzzMakerSteps = 100;

// The map's effect makers as the world makes them, stepped beside the player.
void StepRswMakers(const C3dWorldRes& map) {
  auto scene = std::make_unique<CWorld>();
  ActorHooks.world = [&scene] { return scene.get(); };
  auto* player = new CPlayer();
  scene->m_objectList.push_back(player);
  scene->m_player = player;
  std::vector<CEffectMaker*> makers;
  for (const RswEffect& source : map.GetEffects()) {
    if (makers.size() >= kRswFuzzMakers) break;
    auto* maker = new CEffectMaker();
    maker->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&source), 0, 0, 0);
    scene->m_objectList.push_back(maker);
    makers.push_back(maker);
  }
  for (int step = 0; step < kRswFuzzMakerSteps; ++step) {
    for (CEffectMaker* maker : makers) {
      player->m_pos = maker->m_pos;
      maker->Update();
    }
  }
  scene.reset();
  ActorHooks.Reset();
}

}  // namespace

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
  StepRswMakers(world);
  return 0;
}
