#include "effects/classes/animatedemittereffect.h"

#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/pooledparticles.h"
#include "effects/particles/particle.h"

REGISTER_EFFECT_CLASS(CAnimatedEmitterEffect);

namespace {

constexpr const char* kShockwavePictures[CAnimatedEmitterEffect::kPictures] = {
    "EFFECT\\shockwave_a.bmp", "EFFECT\\shockwave_b.bmp", "EFFECT\\shockwave_c.bmp", "EFFECT\\shockwave_d.bmp",
    "EFFECT\\shockwave_e.bmp"};
constexpr const char* kPlasmaPictures[CAnimatedEmitterEffect::kPictures] = {
    "EFFECT\\plazma_a.bmp", "EFFECT\\plazma_b.bmp", "EFFECT\\plazma_c.bmp", "EFFECT\\plazma_a.bmp",
    "EFFECT\\plazma_b.bmp"};
constexpr int32_t kAnimatedParticleCount = 4;

}  // namespace

CAnimatedEmitterEffect::CAnimatedEmitterEffect() {
  m_speedMin = {-3.0f, -1.0f, -3.0f};
  m_speedMax = {3.0f, 1.0f, 3.0f};
  m_acceleration = {};
  m_spread = {};
  m_sizeMin = 10.0f;
  m_sizeMax = 20.0f;
  m_lifeMin = 3.0f;
  m_lifeMax = 4.0f;
  m_rateMin = 1.0f;
  m_rateMax = 3.0f;
  m_particleCount = kAnimatedParticleCount;
}

void CAnimatedEmitterEffect::OnCreate() {
  // A new particle count builds the fountain again: the lists are filled the first time only.
  if (m_names[0].empty()) {
    m_names[0].assign(std::begin(kShockwavePictures), std::end(kShockwavePictures));
    m_names[1].assign(std::begin(kPlasmaPictures), std::end(kPlasmaPictures));
  }
  CEmitterEffect::OnCreate();
}

void CAnimatedEmitterEffect::InitParticle(CParticle& particle) {
  particle.m_values[kListValue].f = static_cast<float>(Rand() % kLists);
  CEmitterEffect::InitParticle(particle);
}

int CAnimatedEmitterEffect::PictureForAge(int32_t age) {
  const int32_t picture = (age / kTicksPerPicture) % kPictures;
  return picture < 0 ? picture + kPictures : picture;
}

void CAnimatedEmitterEffect::UpdateParticle(CParticle& particle) {
  const int list = particle.m_values[kListValue].f == 1.0f ? 1 : 0;
  const int picture = PictureForAge(particle.m_age);
  CTexture*& texture = m_textures[list][picture];
  if (!texture) texture = EffectTexture(m_names[list][static_cast<size_t>(picture)].c_str());
  particle.m_texture = texture;
  CEmitterEffect::UpdateParticle(particle);
}
