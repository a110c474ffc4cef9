#include "actors/effectsceneview.h"

#include "actors/actorhooks.h"
#include "actors/item.h"
#include "actors/player.h"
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

CGameObject* SceneItem(int32_t id) {
  const CWorld* world = SceneWorld();
  return world ? world->FindItem(id) : nullptr;
}

EffectActor EffectActor::Of(const CGameObject* object) {
  return EffectActor(const_cast<CGameActor*>(dynamic_cast<const CGameActor*>(object)));
}

EffectActor EffectActor::WithId(int32_t gid) {
  const CWorld* world = SceneWorld();
  return EffectActor(world ? world->FindActorOrPlayer(gid) : nullptr);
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
int32_t EffectActor::SphereCount() const { return m_actor->m_sphereCount; }
int32_t EffectActor::SphereKind() const { return m_actor->m_sphereKind; }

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
