#pragma once
// The demon ground of a ground skill unit: an n x n patch of attribute cells around the unit, each a
// two-texture particle, showing one picture spread once over the whole patch under a translucency
// mask, the picture slowly flowing. The patch follows the unit's current cell every frame.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class C3dGround;
class CMultiTexParticle;
class CTexture;

class CEvilLandEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1555;
  // The side comes from the unit's range, a server value: past this many cells it reads this many.
  static constexpr int32_t kMostSide = 60;
  static constexpr float kScrollStep = 0.001f;

  CEvilLandEffect() : CEffect(kKind) {}
  ~CEvilLandEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  // The side of the patch the parameter asks for: 0 below 1, at most kMostSide.
  static int32_t SideForParameter(int32_t parameter);
  const std::vector<CMultiTexParticle*>& Cells() const { return m_cells; }

 protected:
  // The ground the cells are laid on (the world's); null draws nothing.
  virtual const C3dGround* Ground() const;
  // The texture cache's texture of the name (null without a cache).
  virtual CTexture* FindTexture(const char* name) const;

 private:
  std::vector<CMultiTexParticle*> m_cells;
  int32_t m_side = 0;
};
