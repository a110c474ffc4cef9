#include "effects/classes/staremperoreffect.h"

#include <algorithm>
#include <cstdlib>

#include "effects/classes/effectkinds.h"
#include "effects/classes/effectmath.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"

REGISTER_EFFECT_CLASS(CStarEmperorEffect);

namespace {

constexpr int32_t kStarSphereFlags = 1;
constexpr int32_t kStarRingFlags = 513;
constexpr int32_t kStarBurstDuration = 60;
constexpr int32_t kStarGrowDuration = 30;
constexpr float kStarSphereGrowth = 1.15f;
constexpr float kStarRingGrowth = 1.75f;
constexpr float kStarRingWidth = 12.0f;
constexpr float kStarRingTextureShare = 0.25f;
constexpr const char* kStarSphereTexture = "effect\\star_emperor\\boom.tga";
constexpr const char* kStarRingTexture = "effect\\star_emperor\\ring_white.tga";
constexpr const char* kStarFirstWave = "effect\\wizard_fire_pillar_a.wav";
constexpr const char* kStarSecondWave = "effect\\wizard_fire_pillar_b.wav";
constexpr int32_t kStarFirstCue = 1;
constexpr int32_t kStarSecondCue = 31;

CVec3 SpherePoint(float latitude, float longitude) {
  CMatrix turn;
  turn.MakeXRotation(latitude);
  turn.RotateY(longitude);
  return turn.Transform(CVec3{0.0f, 0.0f, -1.0f});
}

// The growth curve the sphere and the ring share: fast at first, slower towards the end.
float StarGrowth(int32_t a, int32_t duration, float rate) {
  return rate / static_cast<float>(duration) * -0.5f * static_cast<float>(a * (a + 1) / 2) +
         rate * static_cast<float>(a);
}

}  // namespace

CStarEmperorEffect::~CStarEmperorEffect() { CStarEmperorEffect::Release(); }

void CStarEmperorEffect::OnCreate() {
  m_duration = m_kind == kBurstKind ? kStarBurstDuration : kStarGrowDuration;
  BuildSphere();
  BuildRing();
}

void CStarEmperorEffect::OnStart() {
  if (m_kind != kBurstKind) return;
  AddCue(kCueWave, kStarFirstWave, kStarFirstCue, 0.0f);
  AddCue(kCueWave, kStarSecondWave, kStarSecondCue, 0.0f);
}

void CStarEmperorEffect::BuildSphere() {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return;
  for (int b = 0; b < kBands; ++b) {
    for (int i = 0; i < kSegments; ++i) {
      CParticle* quad = pools->NewParticle(m_position, kStarSphereFlags);
      if (!quad) continue;
      quad->SetTexture(kStarSphereTexture);
      quad->SetVertexColorAndUV(quad->m_corners, static_cast<float>(b) / kBands, static_cast<float>(b + 1) / kBands,
                                static_cast<float>(i) / kSegments, static_cast<float>(i + 1) / kSegments);
      const float theta0 = DegreesToRadians(static_cast<float>(b * 30 - 90));
      const float theta1 = DegreesToRadians(static_cast<float>((b + 1) * 30 - 90));
      const float phi0 = DegreesToRadians(static_cast<float>(-30 * i));
      const float phi1 = DegreesToRadians(static_cast<float>(-30 * (i + 1)));
      CParticle::SetCornerPoint(quad->m_corners[0], SpherePoint(theta0, phi0));
      CParticle::SetCornerPoint(quad->m_corners[1], SpherePoint(theta0, phi1));
      CParticle::SetCornerPoint(quad->m_corners[2], SpherePoint(theta1, phi0));
      CParticle::SetCornerPoint(quad->m_corners[3], SpherePoint(theta1, phi1));
      m_sphere.push_back(quad);
    }
  }
}

void CStarEmperorEffect::BuildRing() {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return;
  for (int j = 0; j < kRingQuads; ++j) {
    CParticle* quad = pools->NewParticle(m_position, kStarRingFlags);
    if (!quad) continue;
    quad->Tag(m_kind, j);
    quad->SetTexture(kStarRingTexture);
    quad->m_values[kArcValue].i = kRingArc;
    m_ring.push_back(quad);
  }
}

int32_t CStarEmperorEffect::StepFor(int32_t age) const {
  return m_kind == kBurstKind ? std::abs(age - m_duration / 2) : age + 1;
}

int32_t CStarEmperorEffect::FadeFor(int32_t age) const {
  const int32_t d = m_duration;
  const int32_t a = StepFor(age);
  int32_t alpha = 0;
  if (m_kind == kBurstKind) {
    const int32_t q = d / 4;
    alpha = (255 / q) * (a < q ? a : d - a);
  } else {
    const int32_t h = d / 2;
    alpha = (255 / h) * (age < h ? a : d - a);
  }
  // Past 255 the colour would keep only the low byte: a flash of near-transparent quads.
  return std::clamp(alpha, 0, 255);
}

void CStarEmperorEffect::Update() {
  for (CParticle* quad : m_sphere) {
    const int32_t a = StepFor(quad->m_age);
    const float s = StarGrowth(a, m_duration, kStarSphereGrowth);
    CMatrix grow, turn;
    grow.MakeScale(s, s, s);
    turn.MakeYRotation(DegreesToRadians(static_cast<float>(3 * a)));
    quad->m_localMatrix.Multiply(grow, turn);
    quad->m_alpha = FadeFor(quad->m_age);
    quad->m_position = m_position;
    ++quad->m_age;
  }
  for (CParticle* quad : m_ring) {
    UpdateRing(*quad);
    ++quad->m_age;
  }
}

void CStarEmperorEffect::UpdateRing(CParticle& quad) {
  const int32_t a = StepFor(quad.m_age);
  const float r = StarGrowth(a, m_duration, kStarRingGrowth);
  const float e = r > kStarRingWidth ? r - kStarRingWidth : 0.0f;
  const int32_t arc = quad.m_values[kArcValue].i;
  const int32_t a0 = arc * quad.m_tags[2];
  const int32_t a1 = arc * (quad.m_tags[2] + 1);
  CParticle::SetCornerPoint(quad.m_corners[0], CVec3{EffectCos(a0) * r, EffectSin(a0) * r, 0.0f});
  CParticle::SetCornerPoint(quad.m_corners[1], CVec3{EffectCos(a1) * r, EffectSin(a1) * r, 0.0f});
  CParticle::SetCornerPoint(quad.m_corners[2], CVec3{EffectCos(a0) * e, EffectSin(a0) * e, 0.0f});
  CParticle::SetCornerPoint(quad.m_corners[3], CVec3{EffectCos(a1) * e, EffectSin(a1) * e, 0.0f});
  quad.m_localMatrix.MakeXRotation(kEffectQuarterTurn);
  quad.m_alpha = FadeFor(quad.m_age);
  quad.m_position = m_position;
}

void CStarEmperorEffect::Render() {
  for (CParticle* quad : m_sphere) {
    const ScreenVertex& first = quad->m_corners[0];
    const ScreenVertex& last = quad->m_corners[3];
    quad->Render(false, first.v, last.v, first.u, last.u, 0, true);
  }
  for (CParticle* quad : m_ring) quad->Render(false, 0.0f, 1.0f, 0.0f, kStarRingTextureShare, 0, true);
}

void CStarEmperorEffect::Release() {
  for (CParticle* quad : m_sphere) CEffectMemoryMgr::FreeParticle(quad);
  m_sphere.clear();
  for (CParticle* quad : m_ring) CEffectMemoryMgr::FreeParticle(quad);
  m_ring.clear();
}
