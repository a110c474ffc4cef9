#pragma once
// The auras that surround an actor while a state of it lasts: the level aura's four-armed spiral of
// bubble bands over two breathing rings, its companion of eight growing shock rings, and the cherry
// petals that rise and drift round the actor. Each follows its master and ends when the master is
// gone or the actor deletes it by kind.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"
#include "effects/classes/ringstrip.h"

class CParticle;
class CTexture;

// The tint and destination blend the actor gives an aura of a colour parameter, on every particle.
void TintAuraParticles(std::vector<CParticle*>& particles, int red, int green, int blue);
void BlendAuraParticles(std::vector<CParticle*>& particles, int destBlend);

class CLevel150Effect : public CEffect {
 public:
  static constexpr int kArms = 4;
  static constexpr int kBandColumns = 22;
  static constexpr int kBubbleFrames = 27;
  CLevel150Effect() : CEffect(978) {}
  ~CLevel150Effect() override;
  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  void SetTint(int red, int green, int blue) override;
  void SetDestBlend(int destBlend) override;
  const std::vector<CParticle*>& Bands() const { return m_bands; }
  const std::vector<CParticle*>& Rings() const { return m_rings; }

 private:
  void BuildBands(int32_t alphaBase);
  void BuildRings(int32_t style);
  CTexture* BubbleTexture(int32_t age);

  RingStripCursor m_cursor;
  std::vector<CParticle*> m_bands;
  std::vector<CParticle*> m_rings;
  CTexture* m_bubbles[kBubbleFrames] = {};
};

class CLevel150SubEffect : public CEffect {
 public:
  static constexpr int kLayers = 4;
  CLevel150SubEffect() : CEffect(979) {}
  ~CLevel150SubEffect() override;
  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  void SetTint(int red, int green, int blue) override;
  void SetDestBlend(int destBlend) override;
  const std::vector<CParticle*>& Rings() const { return m_rings; }

 private:
  std::vector<CParticle*> m_rings;
};

class CCherryBlossomEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1013;
  static constexpr int kPetals = 16;
  CCherryBlossomEffect() : CEffect(kKind) {}
  ~CCherryBlossomEffect() override;
  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  const std::vector<CParticle*>& Petals() const { return m_petals; }
  const CVec3& PetalOffset(int petal) const { return m_offsets[petal]; }

 private:
  CVec3& OffsetOf(const CParticle& petal);
  void StepPetal(CParticle& petal);
  void RestartPetal(CParticle& petal);

  CVec3 m_offsets[kPetals] = {};
  std::vector<CParticle*> m_petals;
};
