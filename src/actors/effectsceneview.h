#pragma once
// What the effects ask of the scene they play in, beside their own master (ActorEffectView): the
// game mode's world and camera and its few services an effect calls (the actors' hooks,
// actorhooks.h), the local player, and any actor by server id or by the scene object it is. An
// effect reaches the actor classes through here, so that a change inside an actor class does not
// rebuild the effects and an effect cannot reach what it has no business with.
#include <cstdint>

#include "3dlib/math3d.h"

class CGameActor;
class CGameObject;
class CRenderObject;
class CView;
class CWorld;

// The game mode's world and camera (null without a game mode or a map).
CWorld* SceneWorld();
CView* SceneCamera();
// The game mode's numbered request (core/shell/gamerequestids.h); 0 without a game mode.
intptr_t AskGameMode(int request, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0, intptr_t a4 = 0);
// The world x, z of a cell's middle, and the cell with its sixteenths of a world x, z; false
// (nothing written) without a map.
bool SceneCellToWorld(float cellX, float cellY, float& x, float& z);
bool SceneWorldToCell(float x, float z, int32_t& cellX, int32_t& cellY, int32_t& subX, int32_t& subY);
// The game camera's distance from its look-at point less the nearest it may come (0 without a
// game mode).
float SceneCameraZoomOut();
// The option window's frame-rate factor on animation times (0 while that window does not exist).
float SceneFrameRateFactor();
// The end of the game mode's first timer of a status, and its pie drawn at a screen point.
bool SceneStatusTimerEnd(int32_t statusId, uint32_t& end);
void SceneDrawStatusPie(int32_t statusId, int32_t x, int32_t y);
// The game mode's timed effect launcher at a point (lifetime in frames of 24 ms).
void SceneLaunchTimedEffect(const CVec3& position, int32_t effectId, int32_t duration, int32_t value);
// A dropped item of the world by id, as a scene object (null when none).
CGameObject* SceneItem(int32_t id);

// An actor as an effect sees it: a handle that is empty when there is no such actor. Its reads
// need a non-empty handle.
class EffectActor {
 public:
  EffectActor() = default;
  explicit EffectActor(CGameActor* actor) : m_actor(actor) {}
  // The scene object when it is an actor; the world's actor or local player of a server id; the
  // local player.
  static EffectActor Of(const CGameObject* object);
  static EffectActor WithId(int32_t gid);
  static EffectActor LocalPlayer();

  explicit operator bool() const { return m_actor != nullptr; }
  CGameActor* Actor() const { return m_actor; }
  CRenderObject* Object() const;
  CGameObject* SceneObject() const;

  int32_t Gid() const;
  const CVec3& Pos() const;
  float Direction() const;
  void SetDirection(float degrees) const;
  // Drawn at all: visible, shown, and not hidden by its option.
  bool Shown() const;
  uint32_t Option() const;
  int32_t BodyStyle() const;
  int32_t SphereCount() const;
  int32_t SphereKind() const;

 private:
  CGameActor* m_actor = nullptr;
};

// The local player's position and facing; false (nothing written) and 0 without a player.
bool LocalPlayerPos(CVec3& out);
float LocalPlayerDirection();
// The local player's server id (0 without a player).
int32_t LocalPlayerGid();
