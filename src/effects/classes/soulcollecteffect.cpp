#include "effects/classes/soulcollecteffect.h"

#include <algorithm>
#include <cmath>

#include "3dlib/graphicsdevice.h"
#include "3dlib/texture.h"
#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"

REGISTER_EFFECT_CLASS(CSoulCollectEffect);

namespace {

constexpr int32_t kSoulRenderFlags = 5;
constexpr const char* kSoulTexture = "effect\\soul_collect\\soul_collect.bmp";
constexpr float kSoulDepthBias[2] = {0.00001f, 0.00002f};
constexpr float kSoulOrbitStep = 0.5f;
constexpr float kSoulRadius = 10.0f;
constexpr float kSoulDrop = 10.0f;
constexpr int32_t kSoulFadeIn = 2;

struct SoulTier {
  float scale;
  int16_t r, g, b;
  int32_t highest;
};

constexpr SoulTier kSoulTiers[] = {
    {2.0f, 0, 255, 0, 150}, {3.5f, 0, 255, 0, 150}, {3.5f, 255, 0, 0, 255}, {5.5f, 255, 0, 0, 255}};

}  // namespace

CSoulCollectEffect::CSoulCollectEffect() : CEffect(kKind) { SetOrbitAngle(0.0f); }

CSoulCollectEffect::~CSoulCollectEffect() { CSoulCollectEffect::Release(); }

void CSoulCollectEffect::OnCreate() {
  if (m_parameter < 0) return;
  const int32_t wanted = std::min(m_parameter, kMostSouls);
  const auto souls = static_cast<int32_t>(m_particles.size() / 2);
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  for (int32_t s = souls; s < wanted && pools; ++s) {
    for (int32_t layer = 0; layer < 2; ++layer) {
      CParticle* particle = pools->NewParticle(m_position, kSoulRenderFlags);
      if (!particle) continue;
      particle->Tag(m_kind, static_cast<int32_t>(m_particles.size() / 2));
      particle->m_tags[kLayerTag] = layer;
      particle->SetTexture(kSoulTexture);
      particle->m_alpha = 0;
      particle->m_depthBias = kSoulDepthBias[layer];
      CParticle::GetUnitQuad(particle->m_corners);
      m_particles.push_back(particle);
    }
  }
  for (int32_t s = wanted; s < souls && !m_particles.empty(); ++s) {
    for (int i = 0; i < 2 && !m_particles.empty(); ++i) {
      CEffectMemoryMgr::FreeParticle(m_particles.back());
      m_particles.pop_back();
    }
  }
}

void CSoulCollectEffect::Update() {
  for (CParticle* particle : m_particles) UpdateSoul(*particle);
  float angle = OrbitAngle() + kSoulOrbitStep;
  if (angle > 360.0f) angle -= 360.0f;
  SetOrbitAngle(angle);
}

void CSoulCollectEffect::UpdateSoul(CParticle& particle) {
  const int32_t a = particle.m_tags[kSoulTag];
  // A first soul that lost a layer to the pool still counts as one.
  const auto b = std::max<int32_t>(1, static_cast<int32_t>(m_particles.size() / 2));
  if (a < b - kShownSouls) {
    particle.m_alpha = 0;
    return;
  }
  int32_t highest = 255;
  if (const int32_t tier = a / kShownSouls; tier < static_cast<int32_t>(std::size(kSoulTiers))) {
    const SoulTier& look = kSoulTiers[tier];
    particle.m_scale = look.scale;
    particle.SetRgb(look.r, look.g, look.b);
    highest = look.highest;
  }
  float scale = particle.m_scale;
  if (particle.m_tags[kLayerTag] == 1) {
    scale *= 0.5f;
    particle.SetRgb(255, 255, 255);
    highest = 255;
  }
  CMatrix grow, turn;
  grow.MakeScale(scale, scale, 1.0f);
  turn.MakeZRotation(kEffectHalfTurn);
  turn.RotateX(DegreesToRadians(CurrentParticleCamera().latitude));
  particle.m_localMatrix.Multiply(grow, turn);
  particle.m_alpha = std::min(highest, particle.m_alpha + kSoulFadeIn);
  const int32_t spread = 360 / std::min(b, kShownSouls);
  const float l = DegreesToRadians(static_cast<float>(spread * (a % kShownSouls)) + OrbitAngle());
  particle.m_position = CVec3{m_position.x + std::sin(l) * kSoulRadius, m_position.y - kSoulDrop,
                              m_position.z + std::cos(l) * kSoulRadius};
}

void CSoulCollectEffect::Render() {
  const float ox = GraphicsDeviceState.TexelOffsetU, oy = GraphicsDeviceState.TexelOffsetV;
  for (CParticle* particle : m_particles) {
    if (particle->m_alpha <= 0) continue;
    ParticleRenderParams params;
    if (const CTexture* texture = particle->m_texture) {
      const auto W = static_cast<float>(std::max<uint32_t>(1, texture->GetWidth()));
      const auto H = static_cast<float>(std::max<uint32_t>(1, texture->GetHeight()));
      params.vA = oy / H;
      params.vB = (static_cast<float>(texture->GetUsedHeight()) + oy) / H;
      params.uA = ox / W;
      params.uB = (static_cast<float>(texture->GetUsedWidth()) + ox) / W;
    }
    params.useDepth = true;
    particle->RenderWith(params);
  }
}

void CSoulCollectEffect::Release() {
  for (CParticle* particle : m_particles) CEffectMemoryMgr::FreeParticle(particle);
  m_particles.clear();
}
