#pragma once
// What stays with a master of the highest level and the light sphere: two breathing sparkles flat on
// the ground under three slowly turning blue rings (also the lightning, which gives it its own
// texture and tint), sixteen rising light orbs or frost circles, and a sphere of four pulsing cores
// and 640 rays that lives on until it has faded.
#include <cstdint>
#include <string>
#include <vector>

#include "effects/classes/effect.h"
#include "effects/classes/ringstrip.h"

class CParticle;

class CLevel99Effect : public CEffect {
 public:
  static constexpr int32_t kKind = 200;
  static constexpr int kRings = 3;
  static constexpr int kRingColumns = 22;
  CLevel99Effect() : CEffect(kKind) {}
  ~CLevel99Effect() override;
  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  void SetTint(int red, int green, int blue) override;
  void SetTextureName(std::string name) override;
  const std::vector<CParticle*>& Sparkles() const { return m_sparkles; }
  const std::vector<CParticle*>& Rings() const { return m_rings; }

 private:
  RingStripCursor m_cursor;
  std::vector<CParticle*> m_sparkles;
  std::vector<CParticle*> m_rings;
};

// The sixteen orbs of both orb kinds; the kinds differ in look and in the turn of the quad.
class CLevel99OrbEffect : public CEffect {
 public:
  static constexpr int kOrbs = 16;
  ~CLevel99OrbEffect() override;
  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  const std::vector<CParticle*>& Orbs() const { return m_orbs; }
  const CVec3& OrbOffset(int orb) const { return m_offsets[orb]; }

 protected:
  explicit CLevel99OrbEffect(int32_t kind) : CEffect(kind) {}
  struct OrbLook {
    int32_t renderFlags;
    const char* texture;
    bool tinted;
    float scale;
    bool upsideDown;
  };
  virtual OrbLook Look() const = 0;

 private:
  CVec3 m_offsets[kOrbs] = {};
  std::vector<CParticle*> m_orbs;
};

class CLevel99Orb1Effect : public CLevel99OrbEffect {
 public:
  CLevel99Orb1Effect() : CLevel99OrbEffect(976) {}

 protected:
  OrbLook Look() const override;
};

class CLevel99Orb2Effect : public CLevel99OrbEffect {
 public:
  CLevel99Orb2Effect() : CLevel99OrbEffect(977) {}

 protected:
  OrbLook Look() const override;
};

class CLightSphereEffect : public CEffect {
 public:
  static constexpr int kCores = 4;
  static constexpr int kRayGroups = 4;
  static constexpr int kRaysPerGroup = 80;
  CLightSphereEffect() : CEffect(1197) {}
  ~CLightSphereEffect() override;
  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  // Lives on after its master until every core and ray has faded.
  bool IsAlive() override;
  const std::vector<CParticle*>& Cores() const { return m_cores; }
  const std::vector<CParticle*>& Rays() const { return m_rays; }

 private:
  void BuildCores();
  void BuildRays(float baseOrientation);
  void UpdateCore(CParticle& core);
  void UpdateRay(CParticle& ray);

  std::vector<CParticle*> m_cores;
  std::vector<CParticle*> m_rays;
};
