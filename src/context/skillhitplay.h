#pragma once
// What a hit row plays with: the two actors, the skill level, the minimal-effects switch and the
// stage; and the steps every row is made of. The generated rows run through RunHitRow; the rows
// written as code (skillhitcode.cpp) use the same steps.
#include <cstdint>
#include <span>

#include "context/skilleffectstage.h"
#include "context/skilltablerows.h"

// A wave without a place: far 250, near 40, factor 1.
void PlaySkillWave(const char* name);

struct HitPlay {
  SkillEffectActor& a;
  SkillEffectActor& b;
  int32_t level = 0;
  bool minEffect = false;
  SkillEffectStage* stage = nullptr;  // null: only launches and sounds play

  SkillEffectActor* Who(SkillHitWho who) const;
  LaunchedEffect Launch(SkillEffectActor& on, int32_t effectId) const { return on.Launch(effectId); }
  void Aim(LaunchedEffect effect, const SkillEffectActor& at) const;
  void AimById(LaunchedEffect effect, const SkillEffectActor& at) const;
  void SetValue(LaunchedEffect effect, int32_t value) const;
  // Game-mode message 122: the camera shakes.
  void Quake() const;
  // A class effect with the actor as master at its place; null without a stage or class.
  ClassEffect Create(const SkillEffectActor& master, int32_t kind, int32_t positionSource, int32_t parameter) const;
  bool HasClass(const SkillEffectActor& master, int32_t kind) const;
  // The sector angle of the camera-relative choices: A's facing plus the camera's turn, in 0-360.
  float SectorAngle() const;
};

// Runs generated actions left to right with the launch check.
void RunHitActions(const HitPlay& play, std::span<const SkillHitAction> actions, bool goesOn);

// The rows written as code: the one of a skill, or null; and every skill id that has one.
using ToldHitRow = void (*)(const HitPlay& play, int32_t skillId);
ToldHitRow FindToldHitRow(int32_t skillId);
std::span<const int32_t> ToldHitRowIds();
