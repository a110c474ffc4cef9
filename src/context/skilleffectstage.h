#pragma once
// What the client context's skill-effect playback needs of the world it plays into. The context
// sits below the actors, the effects and the game mode, so it declares these two interfaces and
// the game side implements them: an actor that takes part in a skill, and the stage (effect
// manager, game mode, ground, scripted-effect durations). The running stage is the context hook
// skillEffectStage; without one, only the launches on the actors and the sounds play.
#include <cstdint>

struct EffectPlace {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// A launched scripted effect as the playback holds it: only handed back to the stage.
using LaunchedEffect = void*;
// A class effect the stage made.
using ClassEffect = void*;

class SkillEffectActor {
 public:
  virtual ~SkillEffectActor() = default;
  virtual int32_t ObjectId() const = 0;
  virtual EffectPlace Position() const = 0;
  // The facing angle in degrees and the drawing scale (1 for an actor of plain size).
  virtual float Facing() const = 0;
  virtual float Scale() const = 0;
  // Launches the scripted effect with the actor as master (zero offset, no flags); null when none
  // was made.
  virtual LaunchedEffect Launch(int32_t effectId) = 0;
  // The actor already carries a scripted effect of that id.
  virtual bool Carries(int32_t effectId) const = 0;
};

class SkillEffectStage {
 public:
  virtual ~SkillEffectStage() = default;
  // Message 14 with the place, or message 44 with the value, to a launched effect.
  virtual void Aim(LaunchedEffect effect, const EffectPlace& place) = 0;
  virtual void SetValue(LaunchedEffect effect, int32_t value) = 0;
  // Class effects of the effect manager: whether a class serves the kind, a new one (master and
  // position source 0 for none; null when no class serves the kind), its integer parameter after
  // creation, and whether the master carries one of the kind.
  virtual bool IsClassKind(int32_t kind) const = 0;
  virtual ClassEffect CreateClassEffect(int32_t master, int32_t kind, const EffectPlace& at, int32_t positionSource,
                                        int32_t parameter) = 0;
  virtual void SetClassParameter(ClassEffect effect, int32_t value) = 0;
  virtual bool HasClassEffect(int32_t master, int32_t kind) const = 0;
  // The player's own actor; null without a map.
  virtual SkillEffectActor* Player() = 0;
  // The game mode's services; each does nothing without a running game mode.
  virtual void LaunchOnObject(int32_t effectId, SkillEffectActor& owner, SkillEffectActor& target) = 0;
  virtual void StartLauncher(const EffectPlace& at, int32_t effectId, int32_t frames) = 0;
  virtual void ShootArrow(SkillEffectActor& from, SkillEffectActor& to, float speed) = 0;
  virtual void ShootArrowAt(SkillEffectActor& from, const EffectPlace& to, float speed) = 0;
  // The ground point of the cell that lies the cell offsets away from the place's cell, with the
  // ground's height; false without a ground.
  virtual bool GroundPointNear(const EffectPlace& place, int32_t cellDx, int32_t cellDy, EffectPlace& out) = 0;
  // The camera's turn in degrees that sector choices add to an actor's facing.
  virtual float CameraAngle() const = 0;
  // Frames a scripted effect runs, for ids 0 to 1599 (the callers never ask past them).
  virtual int32_t EffectDuration(int32_t effectId) const = 0;
};
