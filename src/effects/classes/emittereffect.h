#pragma once
// The particle fountain: a fixed set of pooled quads emitted at a random rate around the effect's
// position, moved with a speed, a speed scale and an acceleration, faded in and out over a random
// life and drawn as billboards that face the camera. Every value is a public setting with a
// default; the maps' effect tool and the game set them after creation, then re-initialise the
// particles. It is the map's smoke (kind 974) and the base of the animated emitters.
#include <cstdint>
#include <string>
#include <vector>

#include "effects/classes/effect.h"

class CParticle;

// Which particles of an emitter are emitted, ordered by their address, and how many.
class CParticleSlotSet {
 public:
  // Entered idle when it is not in the set yet.
  void Add(CParticle* particle);
  // The first idle particle, now in use; null when every particle is in use.
  CParticle* Acquire();
  void Release(CParticle* particle);
  bool IsInUse(CParticle* particle) const;
  void Clear();
  size_t InUseCount() const { return m_inUse; }
  size_t Size() const { return m_particles.size(); }

 private:
  // Where the particle is among the sorted addresses (Size() when it is not in the set).
  size_t Find(const CParticle* particle) const;

  // Asked for every particle at every tick: sorted addresses, searched by halves, and a flag each.
  std::vector<CParticle*> m_particles;
  std::vector<uint8_t> m_inUseFlags;
  size_t m_inUse = 0;
};

class CEmitterEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 974;
  static constexpr int32_t kMaxParticleCount = 1000;
  static constexpr float kTicksPerSecond = 60.0f;

  CEmitterEffect() : CEffect(kKind) {}
  ~CEmitterEffect() override;

  void OnCreate() override;
  void UpdateCulling() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;
  void ReinitParticles() override;
  virtual void InitParticle(CParticle& particle);
  virtual void UpdateParticle(CParticle& particle);

  // A count outside 0 to kMaxParticleCount reads the default (with a note); another count than the
  // current one starts the fountain over with fresh particles.
  void SetParticleCount(int32_t count);
  void SetSpeedScale(float scale);
  bool IsNearPlayer() const;
  void AnimateParticle(CParticle& particle);
  // Settings that no fountain can run on (rates, lives and sizes that are no number, negative or
  // endless, a time step outside a second, speeds and spreads past what a map shows) read their
  // defaults, with a note. A speed scale past them is not taken.
  void CheckSettings();

  const std::vector<CParticle*>& Particles() const { return m_particles; }
  const CParticleSlotSet& Slots() const { return m_slots; }

  // The settings.
  CVec3 m_speedMin{-2.0f, 2.0f, -2.0f};
  CVec3 m_speedMax{2.0f, -1.0f, 2.0f};
  CVec3 m_acceleration{0.7f, -2.0f, 1.0f};
  CVec3 m_spread{-1.0f, 2.0f, -1.0f};
  float m_emissionCarry = 0.0f;
  float m_timeStep = 1.0f / kTicksPerSecond;
  float m_sizeMin = 3.0f, m_sizeMax = 8.0f;
  float m_lifeMin = 5.0f, m_lifeMax = 10.0f;
  float m_rateMin = 20.0f, m_rateMax = 100.0f;
  int32_t m_red = 255, m_green = 255, m_blue = 255, m_alphaSetting = 255;
  std::string m_textureName = "smoke2.bmp";
  int32_t m_srcBlendSetting = 5, m_destBlendSetting = 2;
  int32_t m_particleCount = 40;
  float m_speedScale = 1.0f;
  bool m_depthTest = true;
  int32_t m_endFrame = -1;

 protected:
  std::vector<CParticle*> m_particles;
  CParticleSlotSet m_slots;

 private:
  // The camera's tilt while a tick steps the particles: asked for once, not once per particle.
  const CMatrix* m_tickTilt = nullptr;
};
