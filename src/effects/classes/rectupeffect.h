#pragma once
// Nine square walls of yellow light in a 3 x 3 grid, each wall rippling in height and shifting in
// colour; they rise over the first 90 updates and fade after 1880. The effect lives while its
// master does.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"
#include "effects/classes/ringstrip.h"

class CParticle;

class CRectUpEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1088;
  static constexpr int kColumnsPerWall = 5;
  static constexpr int kWalls = 9;
  static constexpr int32_t kFadeFrame = 1880;
  static constexpr float kBaseHeight = 16.0f;
  // The column particle's own values.
  static constexpr int kWaveValue = 0;
  static constexpr int kBlueValue = 1;
  static constexpr int kColourValue = 2;
  static constexpr int kHeightValue = 3;

  CRectUpEffect() : CEffect(kKind) {}
  ~CRectUpEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }
  void OnStart() override;

  // The two slots this class adds after the base's, for the classes that share its walls.
  virtual void UpdateParticleColour(CParticle& particle);
  virtual void InitParticleTexture(CParticle& particle);

  const std::vector<CParticle*>& Walls() const { return m_walls; }

 private:
  RingStripCursor m_cursor;
  int32_t m_fadeFrame = 0;
  std::vector<CParticle*> m_walls;
};
