#pragma once
// A particle emitter of the maps whose particles play a five-picture animation, a shock wave or a
// plasma chosen at random per particle, each picture shown for 8 ticks. The effect tool tunes it
// as any emitter.
#include <cstdint>
#include <string>
#include <vector>

#include "effects/classes/emittereffect.h"

class CTexture;

class CAnimatedEmitterEffect : public CEmitterEffect {
 public:
  static constexpr int32_t kAnimatedKind = 1073;
  static constexpr int kLists = 2;
  static constexpr int kPictures = 5;
  static constexpr int32_t kTicksPerPicture = 8;
  // The effect value that keeps a particle's list (0 or 1, as a float).
  static constexpr int kListValue = 20;

  CAnimatedEmitterEffect();

  void OnCreate() override;
  void InitParticle(CParticle& particle) override;
  void UpdateParticle(CParticle& particle) override;

  // The picture a particle of that age shows: 0 to 4.
  static int PictureForAge(int32_t age);
  const std::vector<std::string>& PictureNames(int list) const { return m_names[list]; }

 private:
  std::vector<std::string> m_names[kLists];
  // Found once per effect, by list and picture (null until first shown).
  CTexture* m_textures[kLists][kPictures] = {};
};
