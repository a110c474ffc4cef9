#pragma once
// What the effects ask of the scene they play in, beside their own master (ActorEffectView): the
// game mode's world and camera and its few services an effect calls (the actors' hooks,
// actorhooks.h), the local player, and any actor by server id or by the scene object it is. The
// effects reach the actor classes through here (an effect's include of another actors header says
// why), so what they ask of an actor is listed in one place and a change inside an actor class
// does not rebuild them.
#include <cstdint>

#include "core/math3d.h"

class CActRes;
class CActorPickNode;
class CGameActor;
class CGameObject;
class CKesEffect;
class CRenderObject;
class CSprRes;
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
// The root of this frame's picking tree, which drawn objects that can be picked join (null outside
// a drawing of the world).
CActorPickNode* ScenePickRoot();
// A dropped item of the world by id, as a scene object (null when none).
CGameObject* SceneItem(int32_t id);
// Holds the actors' frame values (an ActorFrameScope, actors/actorframe.h) while it lives, so that
// a drawing of many marks reads the frame once; scopes inside scopes keep the outer one's.
class SceneFrameScope {
 public:
  SceneFrameScope();
  ~SceneFrameScope();
  SceneFrameScope(const SceneFrameScope&) = delete;
  SceneFrameScope& operator=(const SceneFrameScope&) = delete;

 private:
  bool m_outer = false;
};
// The renderer's screen as the actors' frame reads it (0 without a renderer).
float SceneScreenWidth();
float SceneScreenHeight();

// A drawn scene object (CRenderObject: an actor or any other) as an effect sees it: the scene
// object when it is a drawn one (else null), its place and facing.
CRenderObject* DrawnObjectOf(CGameObject* object);
const CVec3& ObjectPos(const CRenderObject& object);
float ObjectDirection(const CRenderObject& object);
// Puts the object at that height where it stands (an effect that lifts its master).
void SetObjectHeight(CRenderObject& object, float y);
// The size multiplied by the factor of the object's size class while it is shrunk.
float ScaleBySizeClass(const CRenderObject& object, float size);
// The files its sprite frame is drawn from (null while it has none), the turn it adds to each
// layer's angle, and whether it draws the frame bare: the body alone (no shadow), no render
// effect, champion size, screen-fixed depth or offset of its own.
CActRes* ObjectActRes(const CRenderObject& object);
CSprRes* ObjectSprRes(const CRenderObject& object);
int32_t ObjectLayerTurn(const CRenderObject& object);
bool DrawsBareFrame(const CRenderObject& object);
// The state is one an actor rests in: standing, sitting, its idle animation, a one-shot action or
// casting.
bool IsRestingState(int32_t state);

// The sprites an actor is drawn with, for an effect that draws its likeness (head, head palette
// and costume are a player character's; 0 for any other actor).
struct EffectActorLook {
  int32_t job = 0;
  int32_t sex = 0;
  int32_t head = 0;
  int32_t headPalette = 0;
  int32_t bodyPalette = 0;
  int32_t costume = 0;
};

// An actor as an effect sees it: a handle that is empty when there is no such actor. Its reads
// need a non-empty handle.
class EffectActor {
 public:
  EffectActor() = default;
  // Implicit: a function that takes the handle takes an actor as well.
  EffectActor(CGameActor* actor) : m_actor(actor) {}  // NOLINT(google-explicit-constructor)
  // The scene object when it is an actor; the world's actor or local player of a server id; the
  // local player.
  static EffectActor Of(const CGameObject* object);
  static EffectActor WithId(int32_t gid);
  static EffectActor LocalPlayer();
  // The world's actor list's actor of a server id, never the local player.
  static EffectActor Listed(int32_t gid);

  explicit operator bool() const { return m_actor != nullptr; }
  // The actor as each of its bases (null for an empty handle).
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
  // The size class its shadow is drawn with (CGameActor::GetShadowScale).
  int32_t ShadowScale() const;
  int32_t SpriteJob() const;
  // Drawn as a 3D model (C3dGrannyGameActor) rather than from sprites.
  bool DrawnAsModel() const;
  EffectActorLook Look() const;
  // The tint of message 127 while it holds (its saved colour is set): its red, green and blue;
  // false (nothing written) when none holds.
  bool HeldTint(int32_t& red, int32_t& green, int32_t& blue) const;
  // The motion a frame script puts the actor in, and the short movement it asks of it
  // (CGameActor::SetPendingMove).
  int32_t MotionState() const;
  void SetMotionState(int32_t motion) const;
  void SetPendingMove(int32_t v0, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t flag, int32_t delayMs,
                      int32_t extra) const;
  int32_t SphereCount() const;
  int32_t SphereKind() const;
  // Launches a scripted effect with the actor as its master (CAbleToMakeEffect::LaunchEffect).
  CKesEffect* LaunchEffect(int32_t effectId, const CVec3& offset, float angle) const;
  // Drops the class effects attached to the actor (CGameActor::ResetAttachedEffects).
  void ResetAttachedEffects() const;

 private:
  CGameActor* m_actor = nullptr;
};

// The copies an effect leaves of its master to draw an afterimage: a blurred player character
// (CBlurPC), a fading one (CHalluPC), its second fading kind (CHalluPC2), and by job (a player
// character's fading copy, any other actor's fading NPC copy).
enum class ActorCopyKind : uint8_t { kBlur, kHallu, kHallu2, kHalluByJob };
// A new copy of the object of the kind, or null when the object cannot be copied so (no player
// character where one is needed, no actor) or there is no room. The caller hands it to the world's
// object list, which updates, draws and deletes it.
CRenderObject* MakeActorCopy(ActorCopyKind kind, const CRenderObject& master);
// The object is a player character (CPc), which every copy kind can copy.
bool IsPlayerCharacter(const CRenderObject& object);

// The local player's position and facing; false (nothing written) and 0 without a player.
bool LocalPlayerPos(CVec3& out);
float LocalPlayerDirection();
// The local player's server id (0 without a player).
int32_t LocalPlayerGid();
