#include "effects/classes/newcloudkilleffect.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/effectmath.h"
#include "effects/classes/pooledparticles.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"
#include "platform/clock.h"

REGISTER_EFFECT_CLASS(CNewCloudKillEffect);

namespace {

constexpr const char* kPoisonCircleTexture = "effect\\new_cloud_kill\\ef_cloud_circle.tga";
constexpr const char* kPoisonPuffTexture = "effect\\new_cloud_kill\\ef_cloud_kill.tga";
constexpr const char* kPoisonLightningTexture = "effect\\new_cloud_kill\\ef_comm_lightning_cloud.tga";
constexpr int32_t kPoisonCircleAge = 60;
constexpr float kPoisonCircleScale = 20.0f;
constexpr float kPoisonCircleFade = 4.25f;
constexpr float kPoisonRingRadius = 18.0f;
constexpr int32_t kPoisonRingFade = 3;
constexpr int32_t kPoisonFlashSteps = 10;
constexpr int32_t kPoisonFlashAlpha = 25;
constexpr int32_t kPoisonFirstFlash = 50;
constexpr float kPoisonLightningBias = 0.035f;
constexpr float kPoisonFlat = 90.0f;
constexpr int32_t kPoisonTurn = 360;
constexpr float kPoisonAtlasCell = 0.25f;
constexpr float kPoisonLightningCell = 0.5f;

int32_t& PoisonValue(CParticle& p, int value) { return p.m_values[value].i; }

CVec3 PoisonCircleOffset(int32_t degree, float radius) {
  return {EffectCos(degree) * radius, 0.0f, EffectSin(degree) * radius};
}

// Scale, then a turn about z, then a tilt about x, leftmost first. The tilt is the same for every
// puff of an update (flat, or the camera's latitude): it is made once an update, not once a puff.
// The scale (s, s, 1) times the turn about z, bit for bit for a finite scale and angle, without
// the two matrices and their product: every element of that product ends in a zero term, so a zero
// comes out as +0, which adding 0 keeps (and no other value changes).
CMatrix PoisonScaledTurn(float s, float radians) {
  const float c = std::cos(radians), n = std::sin(radians);
  CMatrix m;
  m.m00 = s * c + 0.0f;
  m.m01 = s * n + 0.0f;
  m.m10 = s * -n + 0.0f;
  m.m11 = s * c + 0.0f;
  return m;
}

void PoisonLocal(CParticle& p, float turnDegrees, const CMatrix& tilt) {
  p.m_localMatrix.Multiply(PoisonScaledTurn(p.m_scale, DegreesToRadians(turnDegrees)), tilt);
}

void PoisonBillboard(CParticle& p, const CMatrix& pitch) {
  CMatrix scale;
  scale.MakeScale(p.m_scale, p.m_scale, 1.0f);
  p.m_localMatrix.Multiply(scale, pitch);
}

CMatrix PoisonTilt(float degrees) {
  CMatrix tilt;
  tilt.MakeXRotation(DegreesToRadians(degrees));
  return tilt;
}

float NextPoisonAngle(float angle) { return static_cast<float>(TruncToInt32(angle + 1.0f) % kPoisonTurn); }

void DrawPoisonPart(CParticle& p, float vA, float vB, float uA, float uB) {
  ParticleRenderParams params;
  params.vA = vA;
  params.vB = vB;
  params.uA = uA;
  params.uB = uB;
  params.useDepth = true;
  p.RenderWith(params);
}

}  // namespace

CNewCloudKillEffect::~CNewCloudKillEffect() { CNewCloudKillEffect::Release(); }

CParticle* CNewCloudKillEffect::NewPuff(const char* texture, int index) {
  CParticle* p = NewPooledParticle(m_position, CParticle::kEffectRenderFlags);
  if (!p) return nullptr;
  p->SetTexture(texture);
  p->Tag(m_kind, index);
  return p;
}

void CNewCloudKillEffect::OnCreate() {
  m_circleTimer = m_ringTimer = timeGetTime();
  if (CParticle* circle = NewPuff(kPoisonCircleTexture, 1)) {
    circle->m_scale = kPoisonCircleScale;
    ResetCircle(*circle);
    m_circle.push_back(circle);
  }
  for (int i = 0; i < kRingPuffs; ++i) {
    if (CParticle* p = NewPuff(kPoisonPuffTexture, i)) {
      InitRingCloud(*p);
      m_ring.push_back(p);
    }
  }
  for (int i = 0; i < kRisingPuffs; ++i) {
    if (CParticle* p = NewPuff(kPoisonPuffTexture, i)) {
      InitRisingCloud(*p);
      p->m_age = -(Rand() % 71);
      m_rising.push_back(p);
    }
  }
  if (CParticle* flash = NewPuff(kPoisonLightningTexture, 1)) {
    flash->m_alpha = 255;
    flash->m_depthBias = kPoisonLightningBias;
    InitLightning(*flash);
    PoisonValue(*flash, kLifetimeValue) = kPoisonFirstFlash;
    m_lightning.push_back(flash);
  }
  for (int i = 0; i < kGroundPuffs; ++i) {
    if (CParticle* p = NewPuff(kPoisonPuffTexture, i)) {
      InitGroundCloud(*p);
      p->m_age = -(Rand() % 80);
      m_ground.push_back(p);
    }
  }
}

void CNewCloudKillEffect::ResetCircle(CParticle& p) {
  p.m_alpha = 255;
  p.m_angle = 0.0f;
  p.m_age = kPoisonCircleAge;
  PoisonValue(p, kStateValue) = 0;
  CParticle::GetUnitQuad(p.m_corners);
}

void CNewCloudKillEffect::InitRingCloud(CParticle& p) {
  PoisonValue(p, kCellValue) = Rand() % 2;
  p.m_offset = PoisonCircleOffset(Rand() % 360, kPoisonRingRadius);
  p.m_alpha = 255;
  p.m_scale = static_cast<float>(Rand() % 31) * 0.1f + 2.0f;
  PoisonValue(p, kStateValue) = 0;
  p.m_speedScale = static_cast<float>(Rand() % 31) * 0.01f + 0.05f;
  CParticle::GetUnitQuad(p.m_corners);
}

void CNewCloudKillEffect::InitRisingCloud(CParticle& p) {
  p.m_alpha = 0;
  PoisonValue(p, kStateValue) = 0;
  p.m_age = 0;
  CParticle::GetUnitQuad(p.m_corners);
  p.m_scale = static_cast<float>(Rand() % 51) * 0.1f + 7.0f;
  const int32_t r = Rand() % 13;
  const int32_t a = Rand() % 360;
  p.m_offset = PoisonCircleOffset(a, static_cast<float>(r + 2));
  p.m_offset.y = -0.5f * p.m_scale;
  PoisonValue(p, kCellValue) = Rand() % 4;
  PoisonValue(p, kTopAlphaValue) = Rand() % 151 + 50;
  p.m_speedScale = static_cast<float>(Rand() % 10) * 0.01f + 0.05f;
}

void CNewCloudKillEffect::InitLightning(CParticle& p) {
  p.m_scale = static_cast<float>(Rand() % 5 + 10);
  PoisonValue(p, kStateValue) = kPoisonFlashSteps;
  PoisonValue(p, kCellValue) = Rand() % 4;
  PoisonValue(p, kLifetimeValue) = Rand() % 50 + 10;
  p.m_angle = static_cast<float>(Rand() % 360);
  const int32_t q0 = Rand() % 10;
  const int32_t q1 = Rand() % 10;
  p.m_offset = {static_cast<float>(q1 - 5), -10.0f, static_cast<float>(q0 - 5)};
  p.m_age = 0;
  CParticle::GetUnitQuad(p.m_corners);
}

void CNewCloudKillEffect::InitGroundCloud(CParticle& p) {
  p.m_alpha = 0;
  PoisonValue(p, kTopAlphaValue) = Rand() % 50 + 150;
  PoisonValue(p, kStateValue) = 0;
  p.m_age = 0;
  CParticle::GetUnitQuad(p.m_corners);
  const int32_t r = Rand() % 15;
  const int32_t a = Rand() % 360;
  p.m_offset = PoisonCircleOffset(a, static_cast<float>(r + 2));
  p.m_scale = static_cast<float>(Rand() % 10) * 0.1f + 0.5f;
  p.m_speedScale = static_cast<float>(Rand() % 30) * 0.01f + 0.05f;
}

void CNewCloudKillEffect::Update() {
  // Differences of unsigned clock values: the clock's wrap does no harm.
  const uint32_t now = timeGetTime();
  const bool circleDue = now - m_circleTimer > kPulseMs;
  const ParticleCamera camera = CurrentParticleCamera();
  const CMatrix flat = PoisonTilt(kPoisonFlat), tilt = PoisonTilt(camera.latitude);
  for (CParticle* p : m_circle) {
    if (circleDue) ResetCircle(*p);
    UpdateCircle(*p, flat);
    --p->m_age;
  }
  if (circleDue) m_circleTimer = timeGetTime();
  const bool ringDue = now - m_ringTimer > kPulseMs;
  for (CParticle* p : m_ring) {
    if (ringDue) InitRingCloud(*p);
    UpdateRingCloud(*p, tilt);
  }
  if (ringDue) m_ringTimer = timeGetTime();
  for (CParticle* p : m_rising) UpdateRisingCloud(*p, tilt);
  for (CParticle* p : m_lightning) UpdateLightning(*p, camera, tilt);
  for (CParticle* p : m_ground) UpdateGroundCloud(*p, tilt);
}

void CNewCloudKillEffect::UpdateCircle(CParticle& p, const CMatrix& flat) const {
  if (p.m_age == 0) {
    PoisonValue(p, kStateValue) = 1;
    return;
  }
  p.m_angle = NextPoisonAngle(p.m_angle);
  p.m_alpha = TruncToInt32(static_cast<float>(p.m_age) * kPoisonCircleFade);
  PoisonLocal(p, p.m_angle, flat);
  p.m_position = m_position;
}

void CNewCloudKillEffect::UpdateRingCloud(CParticle& p, const CMatrix& tilt) const {
  const int32_t a = std::max(0, p.m_alpha - kPoisonRingFade);
  p.m_alpha = a;
  if (a == 0) {
    PoisonValue(p, kStateValue) = 1;
    return;
  }
  p.m_scale -= p.m_scale / static_cast<float>(a);
  p.m_offset.y -= p.m_speedScale;
  p.m_position = m_position + p.m_offset;
  p.m_angle = NextPoisonAngle(p.m_angle);
  PoisonLocal(p, p.m_angle, tilt);
}

void CNewCloudKillEffect::UpdateRisingCloud(CParticle& p, const CMatrix& tilt) const {
  if (++p.m_age <= 0) return;
  if (PoisonValue(p, kStateValue) == 0) {
    p.m_alpha = std::min(p.m_alpha + 2, PoisonValue(p, kTopAlphaValue));
    if (p.m_alpha == PoisonValue(p, kTopAlphaValue)) PoisonValue(p, kStateValue) = 1;
  } else {
    const int32_t a = std::max(p.m_alpha - 1, 0);
    p.m_alpha = a;
    if (a == 0) {
      InitRisingCloud(p);
      return;
    }
    p.m_scale -= p.m_scale / static_cast<float>(a);
  }
  p.m_offset.y -= p.m_speedScale;
  p.m_position = m_position + p.m_offset;
  PoisonBillboard(p, tilt);
}

void CNewCloudKillEffect::UpdateLightning(CParticle& p, const ParticleCamera& camera, const CMatrix& tilt) const {
  if (p.m_age >= PoisonValue(p, kLifetimeValue)) {
    InitLightning(p);
  } else {
    int32_t& state = PoisonValue(p, kStateValue);
    state = std::max(state - 1, 0);
    p.m_alpha = state * kPoisonFlashAlpha;
    PoisonLocal(p, p.m_angle, tilt);
    CMatrix heading;
    heading.MakeYRotation(DegreesToRadians(camera.heading));
    p.m_position = m_position + heading.Rotate(p.m_offset);
  }
  ++p.m_age;
}

void CNewCloudKillEffect::UpdateGroundCloud(CParticle& p, const CMatrix& tilt) const {
  if (++p.m_age <= 0) return;
  const int32_t top = PoisonValue(p, kTopAlphaValue);
  if (PoisonValue(p, kStateValue) == 0) {
    p.m_alpha = std::min(p.m_alpha + 5, top);
    if (p.m_alpha == top) PoisonValue(p, kStateValue) = 1;
  } else {
    const int32_t a = std::max(p.m_alpha - 2, 0);
    p.m_alpha = a;
    if (a == 0) {
      InitGroundCloud(p);
      return;
    }
    p.m_scale = p.m_scale / static_cast<float>(top) * static_cast<float>(a);
  }
  p.m_offset.y -= p.m_speedScale;
  p.m_position = m_position + p.m_offset;
  PoisonBillboard(p, tilt);
}

void CNewCloudKillEffect::Render() {
  for (CParticle* p : m_circle) {
    if (PoisonValue(*p, kStateValue) == 0) DrawPoisonPart(*p, 0.0f, 1.0f, 0.0f, 1.0f);
  }
  const float ringTop = 2 * kPoisonAtlasCell, ringBottom = 3 * kPoisonAtlasCell;
  for (CParticle* p : m_ring) {
    if (PoisonValue(*p, kStateValue) != 0) continue;
    const auto cell = static_cast<float>(PoisonValue(*p, kCellValue));
    DrawPoisonPart(*p, ringTop, ringBottom, (cell + 1) * kPoisonAtlasCell, (cell + 2) * kPoisonAtlasCell);
  }
  for (CParticle* p : m_rising) {
    if (p->m_age <= 0) continue;
    const auto cell = static_cast<float>(PoisonValue(*p, kCellValue));
    DrawPoisonPart(*p, 0.0f, kPoisonAtlasCell, cell * kPoisonAtlasCell, (cell + 1) * kPoisonAtlasCell);
  }
  for (CParticle* p : m_lightning) {
    if (PoisonValue(*p, kStateValue) <= 0) continue;
    const int32_t cell = PoisonValue(*p, kCellValue);
    const auto row = static_cast<float>(cell / 2), column = static_cast<float>(cell % 2);
    DrawPoisonPart(*p, row * kPoisonLightningCell, (row + 1) * kPoisonLightningCell, column * kPoisonLightningCell,
                   (column + 1) * kPoisonLightningCell);
  }
  for (CParticle* p : m_ground) {
    if (p->m_age > 0) DrawPoisonPart(*p, ringTop, ringBottom, 0.0f, kPoisonAtlasCell);
  }
}

void CNewCloudKillEffect::Release() {
  for (std::vector<CParticle*>* list : {&m_circle, &m_ring, &m_rising, &m_lightning, &m_ground}) {
    FreePooledParticles(*list);
  }
}
