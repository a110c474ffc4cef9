#include "effects/classes/bindtrapeffect.h"

#include "effects/classes/effectkinds.h"
#include "effects/classes/pooledparticles.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"

REGISTER_EFFECT_CLASS(CBindTrapEffect);

namespace {

constexpr const char* kBindTrapTexture = "effect\\hero_011.tga";
constexpr float kBindTrapScaleStep = 6.0f;
constexpr float kBindTrapSmallest = 9.0f;
constexpr float kBindTrapFlat = 90.0f;

}  // namespace

CBindTrapEffect::~CBindTrapEffect() { CBindTrapEffect::Release(); }

void CBindTrapEffect::OnCreate() {
  if (m_kind >= kSmallKind && m_kind <= kLargeKind) AddMark(m_kind - kSmallKind);
}

void CBindTrapEffect::AddMark(int32_t size) {
  CParticle* mark = NewPooledParticle(m_position, CParticle::kEffectRenderFlags);
  if (!mark) return;
  mark->SetTexture(kBindTrapTexture);
  mark->m_tags[0] = m_kind;
  mark->m_tags[1] = 1;
  mark->m_alpha = 255;
  mark->m_angle = 0.0f;
  mark->m_scale = static_cast<float>(size) * kBindTrapScaleStep + kBindTrapSmallest;
  CParticle::GetUnitQuad(mark->m_corners);
  m_marks.push_back(mark);
}

void CBindTrapEffect::Update() {
  // The draw turns every quad by the camera's heading: the mark turns back by as much first.
  const float heading = CurrentParticleCamera().heading;
  for (CParticle* mark : m_marks) {
    mark->m_position = m_position;
    CMatrix turn, scale;
    turn.MakeXRotation(DegreesToRadians(kBindTrapFlat));
    turn.RotateY(DegreesToRadians(-heading));
    scale.MakeScale(mark->m_scale, mark->m_scale, 1.0f);
    mark->m_localMatrix.Multiply(scale, turn);
    ++mark->m_age;
  }
}

void CBindTrapEffect::Render() {
  for (CParticle* mark : m_marks) mark->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CBindTrapEffect::Release() { FreePooledParticles(m_marks); }
