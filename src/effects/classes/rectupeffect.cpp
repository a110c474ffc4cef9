#include "effects/classes/rectupeffect.h"

#include <algorithm>

#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/effectmath.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"

REGISTER_EFFECT_CLASS(CRectUpEffect);

namespace {

constexpr int32_t kRectUpRenderFlags = 5;
constexpr float kRectUpWallGap = 5.0f;
constexpr int32_t kRectUpStartAlpha = 120;
constexpr float kRectUpCornerDistance = 3.5f;
constexpr int32_t kRectUpFirstCorner = 45;
constexpr int32_t kRectUpCornerStep = 90;
constexpr int32_t kRectUpFade = 2;
constexpr int32_t kRectUpRiseAges = 90;
constexpr float kRectUpSteadyShare = 0.65f;
constexpr float kRectUpRippleShare = 0.35f;
constexpr const char* kRectUpTexture = "effect\\ring_yellow.tga";
constexpr const char* kRectUpWave = "effect\\EF_FireWall.wav";

}  // namespace

CRectUpEffect::~CRectUpEffect() { CRectUpEffect::Release(); }

void CRectUpEffect::OnCreate() {
  if (m_kind != kKind) return;
  m_fadeFrame = kFadeFrame;
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return;
  for (int row = -1; row <= 1; ++row) {
    for (int col = -1; col <= 1; ++col) {
      for (int c = 0; c < kColumnsPerWall; ++c) {
        CParticle* column = pools->NewParticle(m_position, kRectUpRenderFlags);
        if (!column) continue;
        column->m_offset =
            CVec3{kRectUpWallGap * static_cast<float>(col), 0.0f, kRectUpWallGap * static_cast<float>(row)};
        column->Tag(m_kind, c);
        column->m_values[kWaveValue].i = Rand() % 360;
        column->m_angle = static_cast<float>(kRectUpFirstCorner + kRectUpCornerStep * c);
        column->m_values[kHeightValue].f = 0.0f;
        column->m_speedScale = kBaseHeight;
        column->m_alpha = kRectUpStartAlpha;
        column->m_scale = kRectUpCornerDistance;
        column->m_values[kBlueValue].i = Rand() % 50 + 100;
        column->m_values[kColourValue].i = 0;
        InitParticleTexture(*column);
        CParticle::GetUnitQuad(column->m_corners);
        m_walls.push_back(column);
      }
    }
  }
}

void CRectUpEffect::OnStart() {
  if (m_kind == kKind) AddCue(kCueWave, kRectUpWave, 0, 0.0f);
}

void CRectUpEffect::UpdateParticleColour(CParticle& particle) {
  if (m_kind != kKind) return;
  int32_t& phase = particle.m_values[kColourValue].i;
  phase = (phase + 1) % 360;
  const float blue = EffectSin(phase) * 100.0f + static_cast<float>(particle.m_values[kBlueValue].i);
  particle.SetRgb(255, 255, static_cast<int16_t>(blue));
}

void CRectUpEffect::InitParticleTexture(CParticle& particle) {
  if (m_kind == kKind) particle.SetTexture(kRectUpTexture);
}

void CRectUpEffect::Update() {
  const float heading = CurrentParticleCamera().heading;
  for (CParticle* column : m_walls) {
    column->m_position = m_position + column->m_offset;
    int32_t& wave = column->m_values[kWaveValue].i;
    wave = wave + 1 >= 360 ? 0 : wave + 1;
    if (column->m_age > m_fadeFrame) column->m_alpha = std::max(0, column->m_alpha - kRectUpFade);
    const float base = column->m_speedScale;
    float height = base * kRectUpSteadyShare + EffectSin(wave) * base * kRectUpRippleShare;
    if (column->m_age < kRectUpRiseAges) height *= EffectSin(column->m_age);
    column->m_values[kHeightValue].f = height;
    UpdateParticleColour(*column);
    column->m_localMatrix.MakeIdentity();
    column->m_localMatrix.RotateY(DegreesToRadians(-heading));
    ++column->m_age;
  }
}

void CRectUpEffect::Render() {
  for (CParticle* column : m_walls) {
    const int32_t theta = EffectDegree(TruncToInt32(column->m_angle));
    const CVec3 bottom{EffectCos(theta) * column->m_scale, 0.0f, EffectSin(theta) * column->m_scale};
    const CVec3 top{bottom.x, -column->m_values[kHeightValue].f, bottom.z};
    PlaceRingStripPoints(m_cursor, *column, bottom, top);
    if (column->m_tags[kRingStripColumnTag] > 0) column->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  }
}

void CRectUpEffect::Release() {
  for (CParticle* column : m_walls) CEffectMemoryMgr::FreeParticle(column);
  m_walls.clear();
}
