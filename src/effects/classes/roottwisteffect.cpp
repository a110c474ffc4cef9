#include "effects/classes/roottwisteffect.h"

#include "effects/classes/companionsprites.h"
#include "effects/classes/effectkinds.h"
#include "effects/particles/particle.h"
#include "effects/particles/spriteparticle.h"

REGISTER_EFFECT_CLASS(CRootTwistEffect);

namespace {

constexpr int32_t kRootTwistRenderFlags = 257;
constexpr float kRootTwistFrameDelay = 8.0f;
constexpr float kRootTwistDepthBias = 0.00015f;
constexpr float kRootTwistLift = 3.0f;
// "이팩트\su_sv_roottwist\su_sv_roottwist"
constexpr const char* kRootTwistSprite = "\xC0\xCC\xC6\xD1\xC6\xAE\\su_sv_roottwist\\su_sv_roottwist.spr";
constexpr const char* kRootTwistAction = "\xC0\xCC\xC6\xD1\xC6\xAE\\su_sv_roottwist\\su_sv_roottwist.act";
constexpr const char* kRootTwistWave = "effect\\su_roottwist.wav";

}  // namespace

void CRootTwistEffect::OnCreate() {
  CSpriteParticle* root =
      TakeCompanionSprite(m_kind, 0, m_position, kRootTwistRenderFlags, kRootTwistSprite, kRootTwistAction);
  if (!root) return;
  root->m_flags |= CParticle::kFlagOwnLayerColour;
  root->m_frameDelay = kRootTwistFrameDelay;
  root->m_playMode = CSpriteParticle::kLoop;
  root->m_depthBias = kRootTwistDepthBias;
  m_sprites.push_back(root);
}

void CRootTwistEffect::OnStart() { AddCue(kCueWave, kRootTwistWave, 0, 0.0f); }

void CRootTwistEffect::Update() {
  for (CSpriteParticle* root : m_sprites) {
    root->m_position = m_position + CVec3{0.0f, kRootTwistLift, 0.0f};
    ++root->m_age;
  }
}
