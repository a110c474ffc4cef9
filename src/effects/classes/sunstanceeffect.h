#pragma once
// Three camera-facing quads (sun, moon and star by kind) circling the master 120 degrees apart.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CParticle;

class CSunStanceEffect : public CEffect {
 public:
  static constexpr int32_t kSunKind = 1214;
  static constexpr int32_t kMoonKind = 1215;
  static constexpr int32_t kStarKind = 1216;
  static constexpr int32_t kAllKind = 1217;
  static constexpr int kQuads = 3;
  static constexpr int kPhaseValue = 3;

  CSunStanceEffect() : CEffect(kSunKind) {}
  ~CSunStanceEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  // The texture of quad i for a kind.
  static const char* TextureFor(int32_t kind, int quad);
  const std::vector<CParticle*>& Quads() const { return m_quads; }

 private:
  std::vector<CParticle*> m_quads;
};
