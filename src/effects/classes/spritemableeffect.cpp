#include "effects/classes/spritemableeffect.h"

#include <cmath>

#include "context/chatstate.h"
#include "effects/classes/companionsprites.h"
#include "effects/classes/effectkinds.h"
#include "effects/particles/particleview.h"
#include "effects/particles/spriteparticle.h"

REGISTER_EFFECT_CLASS(CSpriteMableEffect);

namespace {

constexpr int32_t kMableRenderFlags = 1;
constexpr float kMableScale = 0.3f;
constexpr int32_t kMableAlpha = 200;
constexpr float kMableThird = 2.0943947f;
constexpr float kMableOrbitStep = 0.02f;
constexpr float kMableBobStep = 0.05f;
constexpr float kMableRadius = 6.0f;
constexpr float kMableBob = 3.0f;
constexpr float kMableDrop = 6.0f;
constexpr int32_t kMableFacing = 75;
constexpr int32_t kMableSector = 30;
constexpr int32_t kMableDirections = 12;

struct MableFiles {
  const char* sprite;
  const char* action;
};

// "이팩트\su_spritemable\su_spritemable_<colour>"
constexpr MableFiles kMableFiles[CSpriteMableEffect::kMarbleCount] = {
    {"\xC0\xCC\xC6\xD1\xC6\xAE\\su_spritemable\\su_spritemable_green.spr",
     "\xC0\xCC\xC6\xD1\xC6\xAE\\su_spritemable\\su_spritemable_green.act"},
    {"\xC0\xCC\xC6\xD1\xC6\xAE\\su_spritemable\\su_spritemable_red.spr",
     "\xC0\xCC\xC6\xD1\xC6\xAE\\su_spritemable\\su_spritemable_red.act"},
    {"\xC0\xCC\xC6\xD1\xC6\xAE\\su_spritemable\\su_spritemable_blue.spr",
     "\xC0\xCC\xC6\xD1\xC6\xAE\\su_spritemable\\su_spritemable_blue.act"}};

bool SoulOrbsShown() {
  const ChatState* chat = ContextChat();
  return chat && chat->m_chatSwitches.m_isSoulOrbShown != 0;
}

}  // namespace

int32_t CSpriteMableEffect::MotionFor(float orbitRadians, float cameraHeading) {
  const int32_t d = static_cast<int32_t>(RadiansToDegrees(orbitRadians)) % 360;
  int32_t e = static_cast<int32_t>(static_cast<float>(d) - cameraHeading);
  if (e < 0) e += 360;
  int32_t f = (e - kMableFacing) / kMableSector;
  if (f < 0) f += kMableDirections;
  return f;
}

void CSpriteMableEffect::OnCreate() {
  for (int i = 0; i < kMarbleCount; ++i) {
    CSpriteParticle* marble =
        TakeCompanionSprite(m_kind, i, m_position, kMableRenderFlags, kMableFiles[i].sprite, kMableFiles[i].action);
    if (!marble) continue;
    marble->m_scale = kMableScale;
    marble->m_alpha = kMableAlpha;
    marble->m_values[kOrbitValue].f = static_cast<float>(i) * kMableThird;
    marble->m_values[kBobValue].f = 0.0f;
    marble->m_playMode = CSpriteParticle::kFrozen;
    m_sprites.push_back(marble);
  }
}

void CSpriteMableEffect::Update() {
  const float heading = CompanionCameraHeading();
  for (CSpriteParticle* marble : m_sprites) {
    float& a = marble->m_values[kOrbitValue].f;
    float& b = marble->m_values[kBobValue].f;
    a += kMableOrbitStep;
    b += kMableBobStep;
    marble->m_position =
        CVec3{m_position.x + std::sin(a) * kMableRadius, m_position.y + std::sin(b) * kMableBob - kMableDrop,
              m_position.z + std::cos(a) * kMableRadius};
    marble->m_motionIndex = MotionFor(a, heading);
    ++marble->m_age;
  }
}

void CSpriteMableEffect::Render() {
  if (SoulOrbsShown()) RenderCompanionSprites(m_sprites);
}
