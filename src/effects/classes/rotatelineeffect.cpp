#include "effects/classes/rotatelineeffect.h"

#include <algorithm>

#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/effectmath.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"

REGISTER_EFFECT_CLASS(CRotateLineEffect);

namespace {

constexpr int32_t kLineSweep = 5;
constexpr int32_t kLineArcOpening = 3;
constexpr int32_t kLineFadeInAge = 12;
constexpr int32_t kLineFadeOutAge = 50;
constexpr float kLineGrowth = 0.1f;

}  // namespace

CRotateLineEffect::~CRotateLineEffect() { Release(); }

void CRotateLineEffect::OnCreate() {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return;
  const bool blue = m_kind == kBlueBands;
  for (int band = 0; band < kBandCount; ++band) {
    const int32_t tilt = Rand() % 21 + 80;
    for (int column = 0; column < kColumnCount; ++column) {
      CParticle* particle = pools->NewParticle(m_position, CParticle::kEffectRenderFlags);
      if (!particle) continue;
      particle->Tag(m_kind, column);
      particle->m_tags[3] = band;
      particle->SetTexture("effect\\cloud11.tga");
      particle->m_values[kArc].i = 30;
      particle->m_angle = static_cast<float>(90 * band);
      particle->m_alpha = 50;
      particle->m_values[kTilt].i = tilt;
      particle->m_scale = static_cast<float>(7 - band) + (blue ? 3.0f : 0.0f);
      particle->m_values[kHeight].f = static_cast<float>(28 - 5 * band);
      particle->m_values[kDrop].f = 3.0f;
      if (blue) {
        particle->SetRgb(100, 100, 255);
      } else {
        particle->SetRgb(50, 50, 50);
        particle->m_destBlend = CParticle::kInverseSrcAlpha;
      }
      m_columns.push_back(particle);
    }
  }
}

void CRotateLineEffect::Update() {
  StepAtPlace(m_columns, [this](CParticle& column) { UpdateStrip(column); });
}

void CRotateLineEffect::UpdateStrip(CParticle& p) {
  const int column = p.m_tags[kColumnTag];
  if (column == 0) {
    m_stateAngle = TruncToInt32(p.m_angle);
    m_stateArc = p.m_values[kArc].i;
    m_stateAlpha = p.m_alpha;
    m_stateSize = p.m_scale;
    m_started = true;
  } else if (!m_started) {
    return;
  }
  m_stateAngle += kLineSweep;
  p.m_angle = static_cast<float>(EffectDegree(m_stateAngle));
  m_stateArc = std::min(kMaxArc, m_stateArc + kLineArcOpening);
  p.m_values[kArc].i = m_stateArc;
  if (p.m_age <= kLineFadeInAge) {
    p.m_alpha = ++m_stateAlpha;
  } else {
    m_stateSize += kLineGrowth;
    p.m_scale = m_stateSize;
    if (p.m_age > kLineFadeOutAge) {
      m_stateAlpha = std::max(0, m_stateAlpha - 1);
      p.m_alpha = m_stateAlpha;
    }
  }
  const int32_t step = TruncToInt32(static_cast<float>(p.m_values[kArc].i) / 21.0f);
  const int32_t theta = EffectDegree(static_cast<int64_t>(step) * column + TruncToInt32(p.m_angle));
  const float radius = p.m_scale;
  const float height = p.m_values[kHeight].f;
  const int32_t tilt = p.m_values[kTilt].i;
  const CVec3 bottom{EffectCos(theta) * radius, -height, EffectSin(theta) * radius};
  const CVec3 top{bottom.x + EffectCos(tilt) * EffectCos(theta), p.m_values[kDrop].f - EffectSin(tilt) - height,
                  bottom.z + EffectCos(tilt) * EffectSin(theta)};
  PlaceBandColumn(p, m_cursor, column, bottom, top);
}

void CRotateLineEffect::Render() { DrawBandColumns(m_columns, kColumnTag); }

void CRotateLineEffect::Release() {
  for (CParticle* column : m_columns) CEffectMemoryMgr::FreeParticle(column);
  m_columns.clear();
}
