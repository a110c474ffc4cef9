// A ground skill unit on the screen: its place, its pick entry while revealed, and its trap model
// in the world's model tree.
#include <algorithm>

#include "3dlib/renderer.h"
#include "actors/effectsceneview.h"
#include "effects/classes/groundunitkinds.h"
#include "effects/classes/skill.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "resources/modelres.h"
#include "resources/resourcecache.h"
#include "world/actorpicknode.h"
#include "world/modelinstance.h"
#include "world/scenequadnode.h"
#include "world/world.h"

namespace {

constexpr float kTrapAnimSpeed = 1.0f / 3.0f;
constexpr int32_t kTrapFrame = 3;
constexpr float kPickDepthLift = 350.0f;
constexpr float kPickLeastPerRatio = 34.0f;
constexpr int32_t kPickObjectClass = 2;

}  // namespace

const char* CSkill::GetTrapModelName() const { return FindGroundUnitModel(m_job); }

void CSkill::Render(const CMatrix& view) {
  if (!m_isRevealed) {
    ProjectToScreen(view);
    return;
  }
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  float x = 0, y = 0, w = 0;
  renderer->ProjectPoint(m_pos, view, x, y, w);
  const float width = static_cast<float>(renderer->GetWidth());
  const float height = static_cast<float>(renderer->GetHeight());
  const float s = renderer->ScaleByScreen(w) / (height * 1.34f / 768.0f);
  m_screenZoom = s;
  const float hw = 2.0f * (width / 640.0f) * s;
  const float hh = 2.0f * (height / 480.0f) * s;
  AddToPickTree(ObjectBounds{x - hw, y - hh, x + hw, y, w}, x, y);
}

void CSkill::AddToPickTree(const ObjectBounds& bounds, float screenX, float screenY) {
  CActorPickNode* root = ScenePickRoot();
  if (m_isPickable && root) {
    PickEntry entry{.left = std::min(bounds.left, bounds.right),
                    .top = bounds.top,
                    .keyA = bounds.extra + kPickDepthLift,
                    .right = std::max(bounds.left, bounds.right),
                    .bottom = bounds.bottom,
                    .keyB = bounds.extra + kPickDepthLift,
                    .objectId = static_cast<int32_t>(m_key),
                    .kind = m_job,
                    .type = kPickObjectClass,
                    .value = 0};
    // The least size follows the screen, which may change between frames.
    const CFrameRenderer* renderer = InstanceCFrameRenderer();
    const int32_t least = static_cast<int32_t>((renderer ? renderer->GetScreenRatio() : 1.0f) * kPickLeastPerRatio);
    if (const auto w = static_cast<int32_t>(entry.right - entry.left); w < least) {
      const auto grow = static_cast<float>((least - w) / 2);
      entry.left -= grow;
      entry.right += grow;
    }
    if (const auto h = static_cast<int32_t>(entry.bottom - entry.top); h < least) {
      const auto grow = static_cast<float>((least - h) / 2);
      entry.top -= grow;
      entry.bottom += grow;
    }
    root->AddObject(entry);
  }
  SetOffset2d(screenX, screenY);
}

void CSkill::CreateTrapModel(const char* name) {
  if (!name || !m_isRevealed) return;
  CWorld* world = SceneWorld();
  CResourceCache* cache = InstanceCResourceCache();
  if (!world || !cache) return;
  auto* model = dynamic_cast<C3dModelRes*>(cache->GetResByString(name));
  if (!model || !RootNodeOf(*model)) return;
  ReleaseVisuals();
  auto instance = std::make_unique<C3dModelInstance>();
  instance->SetName(name);
  instance->CopyCollisionBoxes(model->GetVolumeBoxes());
  instance->m_animType = 0;
  instance->m_animSpeed = kTrapAnimSpeed;
  instance->SetPosition(m_pos.x, m_pos.y, m_pos.z);
  instance->SetGround(world->GetGround());
  instance->Build(*model);
  instance->SetFrame(kTrapFrame);
  instance->m_collision = 0;
  instance->m_seeThroughEnable = 0;
  constexpr float kDiffuse[3] = {1, 1, 1};
  constexpr float kAmbient[3] = {0.5f, 0.5f, 0.5f};
  instance->ApplyLights(CVec3{0.5f, 0.7f, 0.5f}, kDiffuse, kAmbient);
  CSceneQuadNode::InsertModel(&world->m_root, instance.get(), 0);
  m_trapModel = std::move(instance);
  m_modelWorld = world;
}

void CSkill::ReleaseVisuals() {
  if (!m_trapModel) return;
  if (m_modelWorld) CSceneQuadNode::RemoveModel(&m_modelWorld->m_root, m_trapModel.get(), 0);
  m_modelWorld = nullptr;
  m_trapModel->Release();
  m_trapModel.reset();
  if (CKesEffect* held = m_heldEffect) {
    m_heldEffect = nullptr;
    // Off the list first: the owner's end must not tell it a second time.
    if (IsEffectAttached(held)) {
      m_effectList.remove(held);
      held->HandleMessage(this, kEffectMsgMasterGone, 0, 0, 0, 0);
    }
  }
  if (m_classEffectMade) {
    // Queued for the manager's own deletion at the next frame, never deleted here.
    if (CEffectMgr* effects = InstanceCEffectMgr()) {
      if (CEffect* effect = effects->FindEffect(m_gid, m_effectId)) effects->RequestDelete(effect, true);
    }
    m_classEffectMade = false;
  }
}
