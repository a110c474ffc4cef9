#pragma once
// What the actors ask of the game mode that runs them: its camera, its world and its conversion of
// cells to world points. The game mode is above the actors, so app sets these at start-up; unset,
// each answers as a client without a map would (no camera, no world, no conversion).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/math3d.h"

class CGameActor;
class CGameObject;
class IPlayerModeLink;
class CRenderObject;
class CView;
class CWorld;

// A status of the local player as the game mode lists it.
struct PlayerStatus {
  int32_t status = 0;
  int32_t value = 0;
};

// The game camera's zoom: its distance from the look-at point and the nearest it may come.
struct CameraZoom {
  float distance = 0.0f;
  float nearest = 0.0f;
};

struct ActorHooksData {
  std::function<CView*()> view = []() -> CView* { return nullptr; };
  std::function<CWorld*()> world = []() -> CWorld* { return nullptr; };
  // The world x, z of a cell's middle; false (nothing written) without a map.
  std::function<bool(float cellX, float cellY, float& x, float& z)> cellToWorld = [](float, float, float&, float&) {
    return false;
  };
  // The cell and sixteenths inside it of a world x, z; false (nothing written) without a map.
  std::function<bool(float x, float z, int32_t& cellX, int32_t& cellY, int32_t& subX, int32_t& subY)>
      worldToCellWithOffset = [](float, float, int32_t&, int32_t&, int32_t&, int32_t&) { return false; };
  // A revived player may use items again: the game mode forgets the use it waited for.
  std::function<void()> clearItemUsePending = [] {};
  // An actor that leaves a body state that held it (stone, frozen, stun, sleep) or comes out of
  // hiding: the game mode forgets the skill use it marked.
  std::function<void()> clearSkillUsePending = [] {};
  // The game mode's numbered request (0 without a game mode).
  std::function<intptr_t(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4)> gameMessage =
      [](int, intptr_t, intptr_t, intptr_t, intptr_t) -> intptr_t { return 0; };

  // The game mode's corpse of an actor (action file, sprite, action, frame, direction); null
  // without a game mode.
  std::function<CRenderObject*(const CVec3& position, const char* actName, const char* sprName, int32_t action,
                               int32_t frame, float direction)>
      createCorpse =
          [](const CVec3&, const char*, const char*, int32_t, int32_t, float) -> CRenderObject* { return nullptr; };
  // The game mode's body of a 3D model actor (its position, the model's yaw, the model's name).
  std::function<void(const CVec3& position, float angle, const std::string& modelName)> createGrannyCorpse =
      [](const CVec3&, float, const std::string&) {};
  // The guild manager's emblem resource of a guild's current emblem (its download is queued while
  // the file is missing); empty for a guild without an emblem version, and without a manager.
  std::function<std::string(int32_t guildId)> emblemResName = [](int32_t) { return std::string(); };
  // The game mode's missile from a point toward an actor (delay in frames, the attacker's job).
  std::function<void(const CVec3& from, int32_t targetGid, float delay, int32_t job)> createArrow =
      [](const CVec3&, int32_t, float, int32_t) {};

  // The game mode's missile-less attack shown at the target (the attacker's job picks its look).
  std::function<void(int32_t targetGid, int32_t job, float delay)> createMandraAttack = [](int32_t, int32_t, float) {};
  // The game mode's status object of a kind at a point for an actor (null without a game mode).
  std::function<CGameObject*(int32_t kind, const CVec3& position, int32_t actorId, uint8_t visible)>
      createStatusObject = [](int32_t, const CVec3&, int32_t, uint8_t) -> CGameObject* { return nullptr; };
  // The game mode's coloured message sign at a point for an actor (null without a game mode).
  std::function<CGameObject*(const CVec3& position, uint32_t color, int32_t actorId)> createMessageSign =
      [](const CVec3&, uint32_t, int32_t) -> CGameObject* { return nullptr; };
  // The game mode's timed effect launcher at a point (effect id, lifetime in frames of 24 ms, value).
  std::function<void(const CVec3& position, int32_t effectId, int32_t duration, int32_t value)> createEffectLauncher =
      [](const CVec3&, int32_t, int32_t, int32_t) {};
  // The game mode's quest or event mark of an NPC: false when it keeps none for the id.
  std::function<bool(int32_t npcId, int16_t& kind, uint16_t& value)> findNpcMark = [](int32_t, int16_t&, uint16_t&) {
    return false;
  };

  // The game mode's emblem window over an actor of a guild (nothing without a game mode).
  std::function<void(CGameActor* actor)> attachEmblemWnd = [](CGameActor*) {};
  // The option window's frame-rate factor on animation and walk times; 0 while that window does not
  // exist (times are then taken as they are).
  std::function<float()> frameRateFactor = [] { return 0.0f; };

  // The game mode's name of an actor by server id (empty when unknown).
  std::function<std::string(int32_t gid)> actorName = [](int32_t) { return std::string(); };

  // What the local player asks of the game mode beside its requests (playermodelink.h); null
  // without a game mode.
  std::function<IPlayerModeLink*()> playerMode = []() -> IPlayerModeLink* { return nullptr; };
  // The statuses on the local player, in the game mode's list order: each status id with its value
  // (the list's first and third values); none without a game mode.
  std::function<std::vector<PlayerStatus>()> playerStatuses = [] { return std::vector<PlayerStatus>(); };
  // The game mode's emotion object of an emotion number at a point for an actor (null without a
  // game mode).
  std::function<CGameObject*(const CVec3& position, int32_t emotion, int32_t actorId)> createEmotion =
      [](const CVec3&, int32_t, int32_t) -> CGameObject* { return nullptr; };

  // The game mode's camera zoom; both 0 without a game mode.
  std::function<CameraZoom()> cameraZoom = [] { return CameraZoom{}; };

  // The end (milliseconds of the system clock, or of the replay's) of the game mode's first status
  // timer of the status id; false for none.
  std::function<bool(int32_t statusId, uint32_t& end)> statusTimerEnd = [](int32_t, uint32_t&) { return false; };
  // The game mode's pie of the running status timer of the id, placed at the screen point and
  // drawn (nothing without a game mode).
  std::function<void(int32_t statusId, int32_t x, int32_t y)> drawStatusPie = [](int32_t, int32_t, int32_t) {};

  void Reset() { *this = ActorHooksData(); }
};
extern ActorHooksData ActorHooks;
