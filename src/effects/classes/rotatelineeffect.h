#pragma once
// Four cloud bands at different heights sweeping around the effect's position while their arcs
// open: grey and alpha-blended for kind 986, blue, additive and wider for kind 1000.
#include <cstdint>
#include <vector>

#include "effects/classes/bandcolumns.h"
#include "effects/classes/effect.h"

class CParticle;

class CRotateLineEffect : public CEffect {
 public:
  static constexpr int32_t kGreyBands = 986;
  static constexpr int32_t kBlueBands = 1000;
  static constexpr int kBandCount = 4;
  static constexpr int kColumnCount = 21;
  static constexpr int32_t kMaxArc = 180;
  // Where a column keeps its own values.
  enum ColumnValue { kTilt = 0, kArc = 1, kHeight = 2, kDrop = 3 };
  static constexpr int kColumnTag = 2;

  CRotateLineEffect() : CEffect(kGreyBands) {}
  ~CRotateLineEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsExpired(); }

  const std::vector<CParticle*>& Columns() const { return m_columns; }

 private:
  void UpdateStrip(CParticle& column);

  // The band being placed: carried from column to column in list order.
  float m_stateSize = 0.0f;
  int32_t m_stateAngle = 0;
  int32_t m_stateArc = 0;
  int32_t m_stateAlpha = 0;
  bool m_started = false;
  BandCursor m_cursor;
  std::vector<CParticle*> m_columns;
};
