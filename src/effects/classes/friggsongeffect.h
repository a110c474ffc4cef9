#pragma once
// The song ring: a narrow green ring wall of 22 columns around a spot that stays almost flat for 20
// steps, swells over a half sine, then sinks as its height decays, turning a degree a step against
// its start angle, for 350 steps.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"
#include "effects/classes/ringstrip.h"

class CParticle;

class CFriggSongEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1059;
  static constexpr int kColumns = 22;
  // The effect value that keeps a column's shown height.
  static constexpr int kShownHeightValue = 2;

  CFriggSongEffect();
  ~CFriggSongEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsExpired(); }

  // The shown height of a column of that age and height; past age 140 the height itself decays
  // (written back).
  static float ShownHeight(int32_t age, float& height);
  const std::vector<CParticle*>& Columns() const { return m_columns; }

 private:
  void PlaceColumn(CParticle& particle);

  RingStripCursor m_cursor;
  std::vector<CParticle*> m_columns;
};
