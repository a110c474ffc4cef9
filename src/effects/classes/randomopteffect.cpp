#include "effects/classes/randomopteffect.h"

#include "actors/effectsceneview.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/effectmath.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"
#include "world/world.h"

REGISTER_EFFECT_CLASS(CRandomOptEffect);

namespace {

constexpr int32_t kPillarRenderFlags = 5;
constexpr int32_t kPillarStrip = 3;  // the second tag of a pillar column
constexpr const char* kPillarTexture = "effect\\alpha_down.tga";
constexpr int32_t kPillarRingAlpha[CRandomOptEffect::kRings] = {50, 40, 30};
constexpr float kPillarRingStart[CRandomOptEffect::kRings] = {0.0f, 120.0f, 240.0f};
constexpr int32_t kPillarRiseStep = 9;  // degrees of the height's sine per column
constexpr float kPillarTurn = 3.0f;

struct PillarLook {
  int16_t r, g, b;
};

constexpr PillarLook kPillarLooks[CRandomOptEffect::kLastKind - CRandomOptEffect::kFirstKind + 1] = {
    {255, 200, 255}, {192, 192, 192}, {0, 100, 150}, {255, 255, 128}, {128, 0, 255}, {255, 128, 0}};

}  // namespace

CRandomOptEffect::~CRandomOptEffect() { CRandomOptEffect::Release(); }

void CRandomOptEffect::BuildPillars() {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools || m_kind < kFirstKind || m_kind > kLastKind) return;
  const PillarLook look = kPillarLooks[m_kind - kFirstKind];
  for (int r = 0; r < kRings; ++r) {
    const auto ring = static_cast<float>(r);
    // The first grade's pillars stand taller and wider.
    const bool tall = m_kind == kFirstKind;
    RingStripColumn strip;
    strip.ring = r;
    strip.height = tall ? 120.0f - 12.0f * ring : 100.0f - 10.0f * ring;
    strip.radius = tall ? 0.24f * ring + 0.6f : 0.2f * ring + 0.5f;
    strip.startAngle = kPillarRingStart[r];
    strip.tilt = TruncToInt32(0.5f * ring + 90.0f);
    strip.arc = kRingStripFullArc;
    for (int c = 0; c < kColumnsPerRing; ++c) {
      CParticle* column = pools->NewParticle(m_position, kPillarRenderFlags);
      if (!column) continue;
      column->SetTexture(kPillarTexture);
      column->m_tags[0] = m_kind;
      column->m_tags[1] = kPillarStrip;
      strip.column = c;
      SetRingStripColumn(*column, strip);
      column->m_srcBlend = CParticle::kDefaultSrcBlend;
      column->m_destBlend = CParticle::kInverseSrcAlpha;
      column->m_alpha = kPillarRingAlpha[r];
      column->SetRgb(look.r, look.g, look.b);
      CParticle::GetUnitQuad(column->m_corners);
      m_pillars.push_back(column);
      PlaceRingStripColumn(m_cursor, *column, strip.height * EffectSin(kPillarRiseStep * c), false);
    }
  }
}

void CRandomOptEffect::Update() {
  for (CParticle* column : m_pillars) {
    column->m_position = m_position;
    const float ring = static_cast<float>(column->m_tags[kRingStripRingTag]);
    column->m_angle = static_cast<float>(TruncToInt32(ring + column->m_angle + kPillarTurn));
    // The angle is in degrees: ring 0 turns 3 a step, ring 1 four, ring 2 five.
    column->m_localMatrix.MakeYRotation(DegreesToRadians(column->m_angle));
    ++column->m_age;
  }
}

void CRandomOptEffect::Render() { DrawRingStrip(m_pillars); }

void CRandomOptEffect::Release() {
  for (CParticle* column : m_pillars) CEffectMemoryMgr::FreeParticle(column);
  m_pillars.clear();
}

bool CRandomOptEffect::IsAlive() {
  if (m_masterId == 0) return false;
  const CWorld* world = SceneWorld();
  return world && world->FindItem(m_masterId);
}

void CRandomOptEffect::SetTint(int r, int g, int b) {
  for (CParticle* column : m_pillars) {
    column->SetRgb(static_cast<int16_t>(r), static_cast<int16_t>(g), static_cast<int16_t>(b));
  }
}

void CRandomOptEffect::SetTextureName(std::string name) {
  for (CParticle* column : m_pillars) column->SetTexture(name);
}
