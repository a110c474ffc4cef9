#include "effects/classes/evilspaweffect.h"

#include <cstdio>

#include "effects/classes/effectkinds.h"
#include "effects/classes/pooledparticles.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"

REGISTER_EFFECT_CLASS(CEvilsPawEffect);

namespace {

constexpr int kPawSeries = 2;
constexpr int kPawPerSeries = 10;
constexpr float kPawHalfTurn = 3.1415925f;

}  // namespace

CEvilsPawEffect::~CEvilsPawEffect() { CEvilsPawEffect::Release(); }

void CEvilsPawEffect::OnCreate() {
  if (CParticle* quad = NewPooledParticle(m_position, CParticle::kEffectRenderFlags)) {
    ApplySettings(*quad);
    quad->m_srcBlend = CParticle::kDefaultSrcBlend;
    quad->m_destBlend = CParticle::kInverseSrcAlpha;
    CParticle::GetUnitQuad(quad->m_corners);
    m_quads.push_back(quad);
  }
  m_names.clear();
  for (int a = 1; a <= kPawSeries; ++a) {
    for (int b = 1; b <= kPawPerSeries; ++b) {
      char name[32];
      std::snprintf(name, sizeof(name), "effect\\%d-%d.tga", a, b);
      m_names.emplace_back(name);
    }
  }
  m_textures.assign(m_names.size(), nullptr);
}

void CEvilsPawEffect::ApplySettings(CParticle& particle) const {
  particle.SetRgb(255, 255, 255);
  particle.m_alpha = 255;
  particle.m_scale = static_cast<float>(m_size);
  particle.m_offset = m_offset;
}

void CEvilsPawEffect::Update() {
  const float latitude = CurrentParticleCamera().latitude;
  for (CParticle* quad : m_quads) {
    if (!m_names.empty()) {
      const auto index = static_cast<size_t>(m_pictureIndex);
      if (!m_textures[index]) m_textures[index] = EffectTexture(m_names[index].c_str());
      quad->m_texture = m_textures[index];
    }
    CMatrix turn, scale;
    turn.MakeZRotation(kPawHalfTurn);
    turn.RotateX(DegreesToRadians(latitude));
    scale.MakeScale(quad->m_scale, quad->m_scale, 1.0f);
    quad->m_localMatrix.Multiply(scale, turn);
    quad->m_position = m_position + m_offset;
    ++quad->m_age;
  }
  if (--m_countdown < 0) {
    if (++m_pictureIndex >= static_cast<int32_t>(m_names.size())) m_pictureIndex = 0;
    m_countdown = m_framePeriod;
  }
}

void CEvilsPawEffect::ReinitParticles() {
  m_countdown = m_framePeriod;
  m_pictureIndex = 0;
  for (CParticle* quad : m_quads) ApplySettings(*quad);
}

void CEvilsPawEffect::Render() {
  for (CParticle* quad : m_quads) quad->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CEvilsPawEffect::Release() { FreePooledParticles(m_quads); }
