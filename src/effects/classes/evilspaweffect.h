#pragma once
// A map decoration: one camera-facing quad 40 units above its spot playing a loop of 20 pictures,
// each for frame period + 1 steps. The effect tool sets its size, period and offset.
#include <cstdint>
#include <string>
#include <vector>

#include "core/math3d.h"
#include "effects/classes/effect.h"

class CParticle;
class CTexture;

class CEvilsPawEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1039;
  static constexpr int kPictures = 20;

  CEvilsPawEffect() : CEffect(kKind) {}
  ~CEvilsPawEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return true; }
  void ReinitParticles() override;

  const std::vector<CParticle*>& Quads() const { return m_quads; }
  const std::vector<std::string>& PictureNames() const { return m_names; }
  int32_t GetPictureIndex() const { return m_pictureIndex; }

  int32_t m_framePeriod = 5;
  int32_t m_size = 50;
  CVec3 m_offset{0.0f, -40.0f, 0.0f};

 private:
  void ApplySettings(CParticle& particle) const;

  std::vector<CParticle*> m_quads;
  int32_t m_countdown = 5;
  std::vector<std::string> m_names;
  std::vector<CTexture*> m_textures;
  int32_t m_pictureIndex = 0;
};
