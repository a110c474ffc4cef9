#pragma once
// Up to five coins circling their actor, each turning its face by its direction to the camera, and
// a glow for every coin above five. The creator writes the count and builds them with OnCreate.
#include <array>
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CParticle;
class CTexture;

class CRichsCoinEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1135;
  static constexpr int32_t kMostCoins = 5;
  // The count comes from a packet: no more than this many coins and glows together.
  static constexpr int32_t kMostCount = 100;
  static constexpr int kPictures = 5;
  static constexpr int kOrbitValue = 0;  // radians

  CRichsCoinEffect() : CEffect(kKind) {}
  ~CRichsCoinEffect() override;

  // Builds the coins and glows of the count afresh (what an earlier call built goes back first).
  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  // The creator's count, kept within 0 to 100 (below 1: no coins).
  void SetCount(int32_t count);
  int32_t GetCount() const { return m_count; }
  // The coin's picture, 1 to 5, for its orbit angle (radians) under a camera heading (degrees).
  static int32_t PictureFor(float orbitRadians, float cameraHeading);

  const std::vector<CParticle*>& Coins() const { return m_coins; }
  const std::vector<CParticle*>& Glows() const { return m_glows; }

 private:
  std::vector<CParticle*> m_coins;
  std::vector<CParticle*> m_glows;
  int32_t m_count = 0;
  // The five faces, found in the texture cache once.
  std::array<CTexture*, kPictures> m_faces{};
};
