#include "effects/classes/rotateitemeffect.h"

#include <string>

#include "effects/classes/effectkinds.h"
#include "effects/classes/effectmath.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"
#include "ui/uipath.h"

REGISTER_EFFECT_CLASS(CRotateItemEffect);

namespace {

constexpr int32_t kIconColumnTag = 2;
constexpr float kIconOrbit = 13.0f;
constexpr float kIconLift = -8.0f;
constexpr float kIconTurnRate = 0.4f;
constexpr float kIconTurnUnit = 45.0f;
constexpr int32_t kIconTrail = 5;  // degrees from one image to the next
constexpr int32_t kIconFirstCopyFade = 150;
constexpr int32_t kIconLaterCopyFade = 25;

}  // namespace

CRotateItemEffect::~CRotateItemEffect() { Release(); }

void CRotateItemEffect::OnCreate() {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return;
  const std::string texture = std::string(kUIFolder) + "item\\\xC4\xED\xB3\xAA\xC0\xCC_\xB5\xB6.bmp";  // "쿠나이_독"
  for (int i = 0; i < kIconCount; ++i) {
    CParticle* icon = pools->NewParticle(m_position, CParticle::kEffectRenderFlags);
    if (!icon) continue;
    icon->m_tags[0] = m_kind;
    icon->m_tags[1] = 1;
    icon->m_tags[kIconColumnTag] = i;
    icon->SetTexture(texture);
    icon->SetRgb(255, 200, 255);
    icon->m_scale = 2.5f;
    icon->m_angle = 360.0f;
    icon->m_speedScale = kIconTurnRate;
    icon->m_alpha = 255;
    icon->m_destBlend = CParticle::kInverseSrcAlpha;
    m_icons.push_back(icon);
  }
}

void CRotateItemEffect::Update() {
  StepAtPlace(m_icons, [this](CParticle& icon) { UpdateIcon(icon); });
}

void CRotateItemEffect::UpdateIcon(CParticle& icon) {
  if (m_frameCounter < kStartFrame) return;
  const int32_t column = icon.m_tags[kIconColumnTag];
  if (column == 0) {
    icon.m_angle = static_cast<float>(EffectDegree(TruncToInt32(icon.m_speedScale * kIconTurnUnit + icon.m_angle)));
  } else {
    m_carriedAlpha -= column == 1 ? kIconFirstCopyFade : kIconLaterCopyFade;
    icon.m_alpha = m_carriedAlpha;
    icon.m_angle = m_carriedAngle;
  }
  const int32_t angle = TruncToInt32(icon.m_angle);
  icon.m_offset = CVec3{EffectCos(angle) * kIconOrbit, kIconLift, EffectSin(angle) * kIconOrbit};
  m_carriedAngle = static_cast<float>(EffectDegree(TruncToInt32(icon.m_angle - static_cast<float>(kIconTrail))));
  m_carriedAlpha = icon.m_alpha;
  if (icon.m_alpha < 1) return;
  CMatrix scale, turn, place, scaled;
  scale.MakeScale(icon.m_scale, icon.m_scale, 1.0f);
  turn.MakeXRotation(DegreesToRadians(CurrentParticleCamera().latitude));
  turn.RotateY(DegreesToRadians(static_cast<float>(EffectDegree(TruncToInt32(icon.m_angle + kIconTurnUnit)))));
  place.MakeTranslation(icon.m_offset.x, icon.m_offset.y, icon.m_offset.z);
  scaled.Multiply(scale, turn);
  icon.m_localMatrix.Multiply(scaled, place);
}

void CRotateItemEffect::Render() {
  for (CParticle* icon : m_icons) icon->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CRotateItemEffect::Release() {
  for (CParticle* icon : m_icons) CEffectMemoryMgr::FreeParticle(icon);
  m_icons.clear();
}
