#include "actors/effectsceneview.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "actors/actorframe.h"
#include "actors/actorhooks.h"
#include "actors/actorstates.h"
#include "actors/blurpc.h"
#include "actors/grannygameactor.h"
#include "actors/hallunpc.h"
#include "actors/hallupc.h"
#include "actors/item.h"
#include "actors/pc.h"
#include "actors/player.h"
#include "actors/renderobject.h"
#include "context/jobrulesset.h"
#include "context/optionbits.h"
#include "world/world.h"

CWorld* SceneWorld() { return ActorHooks.world ? ActorHooks.world() : nullptr; }
CView* SceneCamera() { return ActorHooks.view ? ActorHooks.view() : nullptr; }

intptr_t AskGameMode(int request, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  return ActorHooks.gameMessage(request, a1, a2, a3, a4);
}

bool SceneCellToWorld(float cellX, float cellY, float& x, float& z) {
  return ActorHooks.cellToWorld(cellX, cellY, x, z);
}

bool SceneWorldToCell(float x, float z, int32_t& cellX, int32_t& cellY, int32_t& subX, int32_t& subY) {
  return ActorHooks.worldToCellWithOffset(x, z, cellX, cellY, subX, subY);
}

float SceneCameraZoomOut() {
  const CameraZoom zoom = ActorHooks.cameraZoom();
  return zoom.distance - zoom.nearest;
}

float SceneFrameRateFactor() { return ActorHooks.frameRateFactor(); }

bool SceneStatusTimerEnd(int32_t statusId, uint32_t& end) { return ActorHooks.statusTimerEnd(statusId, end); }

void SceneDrawStatusPie(int32_t statusId, int32_t x, int32_t y) { ActorHooks.drawStatusPie(statusId, x, y); }

void SceneLaunchTimedEffect(const CVec3& position, int32_t effectId, int32_t duration, int32_t value) {
  ActorHooks.createEffectLauncher(position, effectId, duration, value);
}

CActorPickNode* ScenePickRoot() { return ActorFrame().pickRoot; }

CGameObject* SceneItem(int32_t id) {
  const CWorld* world = SceneWorld();
  return world ? world->FindItem(id) : nullptr;
}

SceneFrameScope::SceneFrameScope() : m_outer(BeginActorFrameHold()) {}
SceneFrameScope::~SceneFrameScope() {
  if (m_outer) EndActorFrameHold();
}
float SceneScreenWidth() { return ActorFrame().width; }
float SceneScreenHeight() { return ActorFrame().height; }

CRenderObject* DrawnObjectOf(CGameObject* object) { return dynamic_cast<CRenderObject*>(object); }
const CVec3& ObjectPos(const CRenderObject& object) { return object.m_pos; }
float ObjectDirection(const CRenderObject& object) { return object.m_direction; }
void SetObjectHeight(CRenderObject& object, float y) { object.m_pos.y = y; }
float ScaleBySizeClass(const CRenderObject& object, float size) {
  return object.m_renderFlags & kRenderFxShrink ? size * ShrinkFactor(object.m_sizeClass) : size;
}
CActRes* ObjectActRes(const CRenderObject& object) { return object.GetActRes(); }
CSprRes* ObjectSprRes(const CRenderObject& object) { return object.GetSprRes(); }
int32_t ObjectLayerTurn(const CRenderObject& object) { return object.m_rotation; }
bool DrawsBareFrame(const CRenderObject& object) {
  return !object.m_hasShadow && object.m_renderFlags == 0 && !object.m_isScreenFixedDepth && object.m_renderJob == 0 &&
         object.m_offsetY == 0;
}

bool IsRestingState(int32_t state) {
  constexpr int32_t kResting[] = {kActorStateStand, kActorStateSit, kActorStateIdleAnimation, kActorStateOneShot,
                                  kActorStateCast};
  return std::find(std::begin(kResting), std::end(kResting), state) != std::end(kResting);
}

EffectActor EffectActor::Of(const CGameObject* object) {
  return EffectActor(const_cast<CGameActor*>(dynamic_cast<const CGameActor*>(object)));
}

EffectActor EffectActor::WithId(int32_t gid) {
  const CWorld* world = SceneWorld();
  return EffectActor(world ? world->FindActorOrPlayer(gid) : nullptr);
}

EffectActor EffectActor::Listed(int32_t gid) {
  const CWorld* world = SceneWorld();
  return EffectActor(world ? world->FindActor(gid) : nullptr);
}

EffectActor EffectActor::LocalPlayer() {
  const CWorld* world = SceneWorld();
  return EffectActor(world ? world->m_player : nullptr);
}

CRenderObject* EffectActor::Object() const { return m_actor; }
CGameObject* EffectActor::SceneObject() const { return m_actor; }
int32_t EffectActor::Gid() const { return m_actor->m_gid; }
const CVec3& EffectActor::Pos() const { return m_actor->m_pos; }
float EffectActor::Direction() const { return m_actor->m_direction; }
void EffectActor::SetDirection(float degrees) const { m_actor->m_direction = degrees; }
bool EffectActor::Shown() const {
  return m_actor->m_isVisible && m_actor->m_isShown && !IsOptionBit2(m_actor->m_option);
}
uint32_t EffectActor::Option() const { return m_actor->m_option; }
int32_t EffectActor::BodyStyle() const { return m_actor->m_bodyStyle; }
int32_t EffectActor::ShadowScale() const { return m_actor->GetShadowScale(); }
int32_t EffectActor::SpriteJob() const { return m_actor->GetSpriteJob(); }
EffectActorLook EffectActor::Look() const {
  EffectActorLook look;
  look.job = m_actor->GetSpriteJob();
  look.sex = m_actor->m_sex;
  look.bodyPalette = m_actor->m_bodyPalette;
  if (const auto* pc = dynamic_cast<const CPc*>(m_actor)) {
    look.head = pc->m_head;
    look.headPalette = pc->m_headPalette;
    look.costume = pc->m_costume;
  }
  return look;
}

bool EffectActor::HeldTint(int32_t& red, int32_t& green, int32_t& blue) const {
  if (m_actor->m_savedColor[0] == 0) return false;
  red = m_actor->m_tintColor[1];
  green = m_actor->m_tintColor[2];
  blue = m_actor->m_tintColor[3];
  return true;
}

int32_t EffectActor::MotionState() const { return m_actor->m_motionState; }
void EffectActor::SetMotionState(int32_t motion) const { m_actor->m_motionState = motion; }
void EffectActor::SetPendingMove(int32_t v0, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t flag,
                                 int32_t delayMs, int32_t extra) const {
  m_actor->SetPendingMove(v0, v1, v2, v3, v4, flag, delayMs, extra);
}

bool EffectActor::DrawnAsModel() const { return dynamic_cast<const C3dGrannyGameActor*>(m_actor) != nullptr; }
int32_t EffectActor::SphereCount() const { return m_actor->m_sphereCount; }
int32_t EffectActor::SphereKind() const { return m_actor->m_sphereKind; }
void EffectActor::ResetAttachedEffects() const { m_actor->ResetAttachedEffects(); }
CKesEffect* EffectActor::LaunchEffect(int32_t effectId, const CVec3& offset, float angle) const {
  return m_actor->LaunchEffect(effectId, offset, angle);
}

bool IsPlayerCharacter(const CRenderObject& object) { return dynamic_cast<const CPc*>(&object) != nullptr; }

CRenderObject* MakeActorCopy(ActorCopyKind kind, const CRenderObject& master) {
  const auto* pc = dynamic_cast<const CPc*>(&master);
  switch (kind) {
    case ActorCopyKind::kBlur: return pc ? new (std::nothrow) CBlurPC(*pc) : nullptr;
    case ActorCopyKind::kHallu: return pc ? new (std::nothrow) CHalluPC(*pc) : nullptr;
    case ActorCopyKind::kHallu2: return pc ? new (std::nothrow) CHalluPC2(*pc) : nullptr;
    case ActorCopyKind::kHalluByJob: {
      const auto* actor = dynamic_cast<const CGameActor*>(&master);
      if (!actor) return nullptr;
      if (JobRules::IsPlayerJobRange(actor->GetSpriteJob())) return pc ? new (std::nothrow) CHalluPC(*pc) : nullptr;
      return new (std::nothrow) CHalluNPC(*actor);
    }
  }
  return nullptr;
}

bool LocalPlayerPos(CVec3& out) {
  const EffectActor player = EffectActor::LocalPlayer();
  if (player) out = player.Pos();
  return static_cast<bool>(player);
}

float LocalPlayerDirection() {
  const EffectActor player = EffectActor::LocalPlayer();
  return player ? player.Direction() : 0.0f;
}

int32_t LocalPlayerGid() {
  const EffectActor player = EffectActor::LocalPlayer();
  return player ? player.Gid() : 0;
}
