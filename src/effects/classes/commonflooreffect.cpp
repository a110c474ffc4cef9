#include "effects/classes/commonflooreffect.h"

#include "effects/classes/effectkinds.h"
#include "effects/classes/pooledparticles.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"

REGISTER_EFFECT_CLASS(CCommonFloorEffect);

namespace {

constexpr const char* kFloorCircleTexture = "effect\\ra_unlimit.tga";
constexpr float kFloorCircleStarts[CCommonFloorEffect::kCircles] = {0.0f, 180.0f};
constexpr int32_t kFloorCircleAlpha = 90;
constexpr float kFloorCircleTurn = 6.0f;
constexpr float kFloorCircleScale = 5.0f;
constexpr float kFloorCircleFlat = 90.0f;
constexpr int32_t kFloorCircleFullTurn = 360;
constexpr int kFloorCircleKindTag = 0;
constexpr int kFloorCircleMarkTag = 1;
constexpr int kFloorCircleIndexTag = 2;

}  // namespace

CCommonFloorEffect::~CCommonFloorEffect() { CCommonFloorEffect::Release(); }

void CCommonFloorEffect::OnCreate() {
  CTexture* texture = EffectTexture(kFloorCircleTexture);
  for (int i = 0; i < kCircles; ++i) {
    CParticle* circle = NewPooledParticle(m_position, CParticle::kEffectRenderFlags);
    if (!circle) continue;
    circle->m_texture = texture;
    circle->m_tags[kFloorCircleKindTag] = m_kind;
    circle->m_tags[kFloorCircleMarkTag] = 1;
    circle->m_tags[kFloorCircleIndexTag] = i;
    circle->m_alpha = kFloorCircleAlpha;
    circle->m_angle = kFloorCircleStarts[i];
    circle->m_speedScale = kFloorCircleTurn;
    circle->m_scale = kFloorCircleScale;
    CParticle::GetUnitQuad(circle->m_corners);
    m_circles.push_back(circle);
  }
}

void CCommonFloorEffect::Update() {
  for (CParticle* circle : m_circles) {
    circle->m_position = m_position;
    int32_t n = TruncToInt32(circle->m_speedScale + circle->m_angle);
    if (n >= kFloorCircleFullTurn) {
      n -= kFloorCircleFullTurn;
    } else if (n < 0) {
      n += kFloorCircleFullTurn;
    }
    circle->m_angle = static_cast<float>(n);
    CMatrix turn, scale;
    turn.MakeZRotation(DegreesToRadians(static_cast<float>(n)));
    turn.RotateX(DegreesToRadians(kFloorCircleFlat));
    scale.MakeScale(circle->m_scale, circle->m_scale, 1.0f);
    circle->m_localMatrix.Multiply(scale, turn);
    ++circle->m_age;
  }
}

void CCommonFloorEffect::Render() {
  for (CParticle* circle : m_circles) circle->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CCommonFloorEffect::Release() { FreePooledParticles(m_circles); }
