#pragma once
// A storm of falling rain animations scattered around a point: a new drop every third step for 241
// steps, each drop removed a step after its animation ended.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CEZ2STRParticle;

class CSevereRainStorm : public CEffect {
 public:
  static constexpr int32_t kKind = 1276;
  static constexpr int32_t kLastStep = 240;
  static constexpr int32_t kDropEvery = 3;

  CSevereRainStorm() : CEffect(-1) {}
  ~CSevereRainStorm() override;

  void OnCreate() override { m_stepCounter = 0; }
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return m_stepCounter <= kLastStep; }

  const std::vector<CEZ2STRParticle*>& Drops() const { return m_drops; }
  int32_t DropsMade() const { return m_dropsMade; }

 private:
  void SpawnDrop();

  std::vector<CEZ2STRParticle*> m_drops;
  int32_t m_stepCounter = 0;
  int32_t m_dropsMade = 0;
};
