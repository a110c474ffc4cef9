#pragma once
// A trap mark lying flat on the ground under its unit, in one of three sizes by kind, that does not
// turn with the camera; it lasts as long as the unit.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CParticle;

class CBindTrapEffect : public CEffect {
 public:
  static constexpr int32_t kSmallKind = 1069;
  static constexpr int32_t kMiddleKind = 1070;
  static constexpr int32_t kLargeKind = 1071;
  static constexpr int32_t kStartDuration = 8000;

  CBindTrapEffect() : CEffect(-1) { m_duration = kStartDuration; }
  ~CBindTrapEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  const std::vector<CParticle*>& Marks() const { return m_marks; }

 private:
  void AddMark(int32_t size);

  std::vector<CParticle*> m_marks;
};
