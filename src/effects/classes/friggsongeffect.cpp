#include "effects/classes/friggsongeffect.h"

#include <algorithm>

#include "effects/classes/effectkinds.h"
#include "effects/classes/effectmath.h"
#include "effects/classes/pooledparticles.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"
#include "effects/scripted/effectidtable.h"

REGISTER_EFFECT_CLASS(CFriggSongEffect);

namespace {

constexpr const char* kSongRingTexture = "effect\\ring_blue.tga";
constexpr int32_t kSongRingAlpha = 50;
constexpr int16_t kSongRingRed = 50, kSongRingGreen = 200, kSongRingBlue = 50;
constexpr float kSongRingRadius = 2.5f;
constexpr float kSongRingHeight = 120.0f;
// The column that closes the ring stands exactly on the start angle.
constexpr int32_t kSongRingClosingColumn = 20;
constexpr float kSongRingSlices = 21.0f;
constexpr int32_t kSongRingFlatUntil = 20;
constexpr int32_t kSongRingSwellUntil = 140;
constexpr float kSongRingFlatHeight = 1.0f;
constexpr float kSongRingSink = 0.5f;
constexpr float kSongRingDecay = 0.01f;
constexpr float kSongRingStretch = 1.1f / 100.0f;
constexpr int kSongRingKindTag = 0;
constexpr int kSongRingMarkTag = 1;

}  // namespace

CFriggSongEffect::CFriggSongEffect() : CEffect(kKind) { m_duration = GetEffectDuration(kKind); }

CFriggSongEffect::~CFriggSongEffect() { CFriggSongEffect::Release(); }

void CFriggSongEffect::OnCreate() {
  CTexture* texture = EffectTexture(kSongRingTexture);
  for (int c = 0; c < kColumns; ++c) {
    CParticle* column = NewPooledParticle(m_position, CParticle::kEffectRenderFlags);
    if (!column) continue;
    column->m_texture = texture;
    column->m_tags[kSongRingKindTag] = m_kind;
    column->m_tags[kSongRingMarkTag] = 1;
    column->m_tags[kRingStripColumnTag] = c;
    column->m_tags[kRingStripRingTag] = 0;
    PlaceColumn(*column);
    m_columns.push_back(column);
  }
}

void CFriggSongEffect::PlaceColumn(CParticle& p) {
  p.m_alpha = kSongRingAlpha;
  p.SetRgb(kSongRingRed, kSongRingGreen, kSongRingBlue);
  RingStripColumn values;
  values.column = p.m_tags[kRingStripColumnTag];
  values.radius = kSongRingRadius;
  values.height = kSongRingHeight;
  SetRingStripColumn(p, values);
  p.m_values[kShownHeightValue].f = 0.0f;
  p.m_age = values.ring;
  const int32_t c = values.column;
  const int32_t step = TruncToInt32(static_cast<float>(values.arc) / 20.0f);
  const int32_t theta = c == kSongRingClosingColumn
                            ? TruncToInt32(p.m_angle)
                            : EffectDegree(TruncToInt32(static_cast<float>(step * c) + p.m_angle));
  const float r = p.m_scale, h = p.m_speedScale;
  const int32_t t = values.tilt;
  const CVec3 bottom{r * EffectCos(theta), 0.0f, r * EffectSin(theta)};
  const CVec3 top{bottom.x + h * EffectCos(t) * EffectCos(theta), -h * EffectSin(t),
                  bottom.z + h * EffectCos(t) * EffectSin(theta)};
  // The first and the last column keep the unit square; only the twenty between join the cursor.
  CParticle::GetUnitQuad(p.m_corners);
  if (c >= 1 && c <= kSongRingClosingColumn) {
    PlaceRingStripPoints(m_cursor, p, bottom, top);
  } else {
    m_cursor = {bottom, top};
  }
}

float CFriggSongEffect::ShownHeight(int32_t age, float& height) {
  if (age < kSongRingFlatUntil) return kSongRingFlatHeight;
  if (age <= kSongRingSwellUntil) return std::max(0.0f, EffectSin(age - kSongRingFlatUntil) * height);
  height = std::max(0.0f, height - kSongRingSink - height * kSongRingDecay);
  return height;
}

void CFriggSongEffect::Update() {
  for (CParticle* column : m_columns) {
    column->m_position = m_position;
    const float v = ShownHeight(column->m_age, column->m_speedScale);
    column->m_values[kShownHeightValue].f = v;
    CMatrix turn, stretch;
    turn.MakeYRotation(
        DegreesToRadians(static_cast<float>(TruncToInt32(column->m_angle - static_cast<float>(column->m_age)))));
    stretch.MakeScale(1.0f, v * kSongRingStretch, 1.0f);
    column->m_localMatrix.Multiply(turn, stretch);
    ++column->m_age;
  }
}

void CFriggSongEffect::Render() {
  for (CParticle* column : m_columns) {
    const int32_t c = column->m_tags[kRingStripColumnTag];
    ParticleRenderParams params;
    params.uA = static_cast<float>(c - 1) / kSongRingSlices;
    params.uB = static_cast<float>(c) / kSongRingSlices;
    params.useDepth = true;
    column->RenderWith(params);
  }
}

void CFriggSongEffect::Release() { FreePooledParticles(m_columns); }
