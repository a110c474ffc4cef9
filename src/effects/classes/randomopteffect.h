#pragma once
// Three slowly turning pillars of light over a dropped item, coloured by the item's random-option
// grade (kinds 1186 to 1191); they end when the item leaves the world.
#include <cstdint>
#include <string>
#include <vector>

#include "effects/classes/effect.h"
#include "effects/classes/ringstrip.h"

class CParticle;

class CRandomOptEffect : public CEffect {
 public:
  static constexpr int32_t kFirstKind = 1186;
  static constexpr int32_t kLastKind = 1191;
  static constexpr int kRings = 3;
  static constexpr int kColumnsPerRing = 22;

  CRandomOptEffect() : CEffect(-1) {}
  ~CRandomOptEffect() override;

  void OnCreate() override { BuildPillars(); }
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;
  void SetTint(int r, int g, int b) override;
  void SetTextureName(std::string name) override;

  const std::vector<CParticle*>& Pillars() const { return m_pillars; }

 private:
  void BuildPillars();

  RingStripCursor m_cursor;
  std::vector<CParticle*> m_pillars;
};
