#pragma once
// An item flying from the effect position to a target: bottles, potions, stones, knives, shuriken,
// kunai, coins and elemental orbs, each its item image on a quad tilted to the camera that spins
// about the vertical while it travels along an arc, three fainter copies running ahead of it, and
// fading once it has arrived. Some kinds throw several groups at once.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CParticle;

class CThrowItemEffect : public CEffect {
 public:
  static constexpr int32_t kEmptyBottle = 298;
  static constexpr int32_t kPotion = 299;
  static constexpr int32_t kStone = 308;
  static constexpr int32_t kFireBottle = 539;
  static constexpr int32_t kBerserkPotion = 541;
  static constexpr int32_t kVenomKnife = 600;
  static constexpr int32_t kShuriken = 613;
  static constexpr int32_t kKunai = 614;
  static constexpr int32_t kFumaShuriken = 615;
  static constexpr int32_t kCoin = 616;
  static constexpr int32_t kSporeBomb = 914;
  static constexpr int32_t kAcidBottle = 980;
  static constexpr int32_t kKunaiStorm = 981;
  static constexpr int32_t kCoinShower = 982;
  static constexpr int32_t kFireKunai = 983;
  static constexpr int32_t kSphereThrow = 989;
  // A master's sphere count is a server value: no more groups than this are thrown.
  static constexpr int32_t kMaxSphereGroups = 20;
  static constexpr int32_t kMaxFlightFrames = 99;
  // Where a particle keeps its own values.
  enum ThrowValue { kDirection = 0, kDistance = 1 };

  CThrowItemEffect() : CEffect(kPotion) {}
  ~CThrowItemEffect() override;

  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsExpired(); }

  const std::vector<CParticle*>& Particles() const { return m_particles; }
  int32_t GetFlightFrames() const { return m_flightFrames; }
  int32_t GetStartDelay() const { return m_startDelay; }
  // Drawn only once an update has placed the items (never during the start delay).
  bool IsShown() const { return m_frameCounter > m_startDelay; }

 private:
  void SetUpParticle(CParticle& particle);
  // A potion's colour and blend by the effect's colour variant.
  void ColourPotion(CParticle& particle) const;
  void Aim(CParticle& particle);
  void StepParticle(CParticle& particle);
  // Where the throw starts: the effect position raised by the lift.
  CVec3 Start(float lift) const { return CVec3{m_position.x, m_position.y - lift, m_position.z}; }

  int32_t m_flightFrames = 0;
  int32_t m_startDelay = 0;
  int32_t m_groupCount = 1;
  int32_t m_groupSize = 4;
  float m_heightDifference = 0.0f;
  float m_arcHeight = 0.0f;
  int32_t m_trailAlpha = 0;
  float m_previousRoll = 0.0f;
  CVec3 m_previousPosition{};
  int32_t m_sphereKind = 0;
  std::vector<CParticle*> m_particles;
};
