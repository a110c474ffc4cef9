#pragma once
// The heal family: around its position rings of upright light walls, rings of outward-leaning walls
// and small sparks that climb and twinkle, all pooled particles. Which of them a kind builds, when,
// and in which texture and colour is fixed per kind; the effect lives 100 updates and its walls
// rise from the ground, wave round their rim and fade.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"
#include "effects/classes/ringstrip.h"

class CParticle;
class CTexture;

class CHealEffect : public CEffect {
 public:
  static constexpr int32_t kDuration = 100;
  static constexpr int32_t kSparksPerBuild = 4;
  // The map whose sparks never shine brighter than kDimMapAlpha.
  static constexpr const char* kDimMap = "ecl_fild01.rsw";
  static constexpr int32_t kDimMapAlpha = 100;

  CHealEffect() : CEffect(0) {}
  ~CHealEffect() override;

  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsExpired(); }

  const std::vector<CParticle*>& WallRings() const { return m_wallRings; }
  const std::vector<CParticle*>& ConeRings() const { return m_coneRings; }
  const std::vector<CParticle*>& Sparks() const { return m_sparks; }
  int32_t GetSpawnCounter() const { return m_spawnCounter; }

 private:
  void RunSchedule();
  void BuildWallRings(int32_t variant);
  void BuildConeRings(int32_t variant);
  void BuildSparks(int32_t variant);
  void UpdateWallRing(CParticle& particle);
  void UpdateConeRing(CParticle& particle);
  void UpdateSpark(CParticle& particle);
  void PlaceSpark(CParticle& particle);
  // A particle of this effect at its position, or null when the pool has none.
  CParticle* NewHealParticle();
  // The sparks' two star textures, found once for the effect.
  CTexture* SparkTexture(bool twinkling);

  RingStripCursor m_wallCursor;
  RingStripCursor m_coneCursor;
  int32_t m_wallFadeFrame = 0;
  int32_t m_coneFadeFrame = 0;
  int32_t m_spawnCounter = 0;
  std::vector<CParticle*> m_wallRings;
  std::vector<CParticle*> m_coneRings;
  std::vector<CParticle*> m_sparks;
  CTexture* m_sparkTexture = nullptr;
  CTexture* m_twinkleTexture = nullptr;
  bool m_dimMap = false;
};
