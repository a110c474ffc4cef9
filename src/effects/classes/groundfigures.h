#pragma once
// Figures on and around a spot of the ground: camera-facing markers on every cell of a ground
// skill unit's area, one flat square, the map's magic floor of six spinning discs under eight
// turning cloud bands, and the map's chain decoration of five vertical rings of turning links.
// Every quad comes from the plain particle pool.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"
#include "effects/classes/ringstrip.h"

class CParticle;
class CTexture;

// A marker on every cell of its ground skill unit's range, 1.2 above the ground under it.
class CCellRangeEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1007;
  // A unit's range is the server's: past this many cells it reads this many (61 x 61 markers).
  static constexpr int32_t kMostRange = 30;
  CCellRangeEffect() : CEffect(kKind) {}
  ~CCellRangeEffect() override;
  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  const std::vector<CParticle*>& Markers() const { return m_particles; }

 private:
  float m_cellSize = 5.0f;
  std::vector<CParticle*> m_particles;
  CTexture* m_texture = nullptr;
};

// One flat grey square on the ground for 300 steps.
class CSquareRangeEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 991;
  static constexpr int32_t kDuration = 300;
  CSquareRangeEffect() : CEffect(kKind) {}
  ~CSquareRangeEffect() override;
  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return m_frameCounter < m_duration; }
  const std::vector<CParticle*>& Squares() const { return m_particles; }

 private:
  float m_range = 1.0f;
  std::vector<CParticle*> m_particles;
};

// Six discs spinning flat on the ground under eight cloud bands that open, turn and fade in a cycle
// of 300 steps. The effect tool sets the discs' size, angle and alpha (ReinitParticles).
class CMagicFloorEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1025;
  static constexpr int kDiscs = 6;
  static constexpr int kCloudRings = 4;
  CMagicFloorEffect() : CEffect(kKind) {}
  ~CMagicFloorEffect() override;
  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  void ReinitParticles() override;
  const std::vector<CParticle*>& Discs() const { return m_discs; }
  const std::vector<CParticle*>& Clouds() const { return m_clouds; }
  // The tool values the discs take, by the tool's value ids 42 (size, float), 17 (angle, int32) and
  // 19 (alpha, int32).
  void SetDiscToolValues(float size, int32_t angle, int32_t alpha);

 private:
  void BuildClouds(float lowestHeight, float radius);

  RingStripCursor m_cursor;
  std::vector<CParticle*> m_discs;
  std::vector<CParticle*> m_clouds;
};

// Five vertical rings of chain links, each of six strips turning a degree a step, with a second
// copy of every strip that pulses over 600 steps.
class CMapChainEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1024;
  static constexpr int kRings = 5;
  static constexpr int kStripsPerRing = 12;
  CMapChainEffect() : CEffect(kKind) {}
  ~CMapChainEffect() override;
  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  const std::vector<CParticle*>& Links() const { return m_particles; }

 private:
  RingStripCursor m_cursor;
  std::vector<CParticle*> m_particles;
};
