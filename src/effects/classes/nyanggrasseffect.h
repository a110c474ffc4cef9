#pragma once
// A square field of looping grass animations 5 units apart around its unit, 5, 7 or 9 a side by the
// unit's parameter, fixed where they grew; it lasts as long as the unit.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CEZ2STRParticle;

class CNyanggrassEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1125;
  static constexpr float kSpacing = 5.0f;

  CNyanggrassEffect() : CEffect(-1) {}
  ~CNyanggrassEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  // The side of the field for the unit's parameter; 0 (no grass) for any other parameter.
  static int32_t SideForParameter(int32_t parameter);
  const std::vector<CEZ2STRParticle*>& Grass() const { return m_grass; }

 private:
  std::vector<CEZ2STRParticle*> m_grass;
  int32_t m_side = 0;
};
