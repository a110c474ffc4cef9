#pragma once
// The poison cloud of a ground skill unit: sprite puffs rising from the centre every 5 steps and a
// 6 x 6 field of puffs rising every 9 steps, made while the unit exists; 50 steps after the unit
// is gone the last puffs have died and the effect ends.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CSpriteParticle;

class CCloudKillEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1080;
  static constexpr int32_t kStartDuration = 9999;
  static constexpr int32_t kRisingEvery = 5;
  static constexpr int32_t kGridEvery = 9;
  static constexpr int32_t kEndAfterUnit = 50;
  static constexpr int kGridSide = 6;
  // Where a puff keeps its alpha step and its fade frame.
  static constexpr int kAlphaStepValue = 0;
  static constexpr int kFadeFrameValue = 1;

  CCloudKillEffect() : CEffect(kKind) { m_duration = kStartDuration; }
  ~CCloudKillEffect() override;

  void OnCreate() override {}
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsExpired(); }

  const std::vector<CSpriteParticle*>& RisingPuffs() const { return m_rising; }
  const std::vector<CSpriteParticle*>& GridPuffs() const { return m_grid; }
  bool IsSpawning() const { return m_spawning; }

 private:
  void SpawnRisingPuff();
  void SpawnPuffGrid();
  void StepPuff(CSpriteParticle& puff, int32_t lifeFrames, bool inGrid);
  // Steps the puffs of the list that still live and gives back the others.
  void StepPuffs(std::vector<CSpriteParticle*>& puffs, int32_t lifeFrames, bool inGrid);

  std::vector<CSpriteParticle*> m_rising;
  std::vector<CSpriteParticle*> m_grid;
  int32_t m_risingLife = 10;
  int32_t m_gridLife = 40;
  bool m_spawning = true;
};
