#pragma once
// A textured sphere that grows out of a point (1202), or shrinks into it and bursts out again
// (1203), with a flat ring of light spreading on the ground around it.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CParticle;

class CStarEmperorEffect : public CEffect {
 public:
  static constexpr int32_t kGrowKind = 1202;
  static constexpr int32_t kBurstKind = 1203;
  static constexpr int kBands = 6;
  static constexpr int kSegments = 12;
  static constexpr int kRingQuads = 10;
  static constexpr int32_t kRingArc = 36;
  static constexpr int kArcValue = 1;

  CStarEmperorEffect() : CEffect(-1) {}
  ~CStarEmperorEffect() override;

  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsExpired(); }

  // The fade of a quad of age g (its step a), kept within 0 to 255.
  int32_t FadeFor(int32_t age) const;
  // A quad's step: its age + 1, or for the burst its distance from the middle of the effect.
  int32_t StepFor(int32_t age) const;
  const std::vector<CParticle*>& Sphere() const { return m_sphere; }
  const std::vector<CParticle*>& Ring() const { return m_ring; }

 private:
  void BuildSphere();
  void BuildRing();
  void UpdateRing(CParticle& quad);

  std::vector<CParticle*> m_sphere;
  std::vector<CParticle*> m_ring;
};
