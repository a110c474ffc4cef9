#pragma once
// The effect that shows one ".str" animation for its kind: skill animations, potions and items,
// status and costume effects, and the head-worn effects (hat effects) whose animation, place and
// draw order the data scripts give. It owns one str particle, chooses the animation by its kind
// (strkinds.tsv), adds the kind's sound cues, and keeps the animation on its master: above the
// master's projection, or on its head.
#include <cstdint>
#include <string>

#include "actors/effectsceneview.h"
#include "effects/classes/effect.h"

class CEZ2STRParticle;
struct HatEffectAnswer;

class CEZ2STREffect : public CEffect {
 public:
  static constexpr int32_t kDefaultKind = -1;
  // Kinds from here on are hat effects whose hat number is the kind less this.
  static constexpr int32_t kHatKindBase = 1600;
  // The renderer's late list of polygons with their own blends, and its early one before the
  // characters.
  static constexpr int32_t kRenderFlagsLate = 5;
  static constexpr int32_t kRenderFlagsEarly = 13;
  // Screen units above the projection where an animation off the head plays.
  static constexpr float kAnchorLift = -80.0f;
  // Logic ticks per second: an animation's life counts seconds, its particle's age ticks.
  static constexpr int32_t kTicksPerSecond = 60;

  CEZ2STREffect() : CEffect(kDefaultKind) {}

  void SetCallback(Callback callback) override;
  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;
  void OnStart() override;
  void SetScale(float fraction) override;
  void SetEndTime(float time) override;
  void SetRepeatCount(int count) override;
  void SetStartDelay(int milliseconds) override;
  void SetRotation(float degrees) override;
  // Loads the kind's animation into the particle; a kind without a file loads nothing.
  virtual void LoadStrForKind(CEZ2STRParticle* particle, int32_t kind);

  bool IsHatEffect() const { return IsHatKind(m_kind); }
  static bool IsHatKind(int32_t kind);
  // Moves the particle onto the master's head for the hat and head-attached kinds; false when it
  // stays where it was.
  bool AdjustToHead(CEZ2STRParticle& particle);
  float GetHatOffsetX(int32_t kind, const std::string& fileName);
  int32_t GetHatOffsetY(int32_t kind, EffectActor master);

  CEZ2STRParticle* GetParticle() const { return m_particle; }
  bool IsAdjustPosition() const { return m_adjustPosition; }

 private:
  // The scripts' answers for a hat kind from 1600 on (asked on first need and kept); null below.
  const HatEffectAnswer* HatAnswers(int32_t kind) const;

  CEZ2STRParticle* m_particle = nullptr;
  bool m_adjustPosition = false;
};
