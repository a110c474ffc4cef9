#include "effects/classes/meteoreffect.h"

#include "actors/effectsceneview.h"
#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/spriteparticle.h"

REGISTER_EFFECT_CLASS(CMeteorEffect);

namespace {

#define KES_METEOR_FOLDER "\xC0\xCC\xC6\xD1\xC6\xAE\\"  // "이팩트\"
constexpr const char* kMeteorSpr = KES_METEOR_FOLDER "su_cn_meteor\\su_cn_meteor.spr";
constexpr const char* kMeteorAct = KES_METEOR_FOLDER "su_cn_meteor\\su_cn_meteor.act";
constexpr const char* kRainSpr = KES_METEOR_FOLDER "su_lunaticcarrotbeat\\su_lunaticcarrotbeat.spr";
constexpr const char* kRainAct = KES_METEOR_FOLDER "su_lunaticcarrotbeat\\su_lunaticcarrotbeat.act";
#undef KES_METEOR_FOLDER
constexpr int32_t kMeteorRenderFlags = 1;
constexpr float kMeteorFrameDelay = 4.0f;
constexpr float kMeteorDepthBias = 0.00015f;
constexpr int32_t kMeteorFaintAlpha = 100;
constexpr int32_t kMeteorFullAlpha = 255;
constexpr float kMeteorFramesPerSecond = 60.0f;
// The drops of a rain start one after another within this many steps.
constexpr int32_t kRainSpread = -105;
constexpr int32_t kRainSquarePerSize = 5;
struct MeteorRainSize {
  int32_t firstParameter, lastParameter, size;
};
constexpr MeteorRainSize kMeteorRainSizes[] = {{1, 2, 3}, {3, 4, 5}, {5, 5, 7}};

}  // namespace

CMeteorEffect::~CMeteorEffect() { CMeteorEffect::Release(); }

int32_t CMeteorEffect::RainSizeForParameter(int32_t parameter) {
  for (const MeteorRainSize& row : kMeteorRainSizes) {
    if (parameter >= row.firstParameter && parameter <= row.lastParameter) return row.size;
  }
  return 1;
}

CSpriteParticle* CMeteorEffect::NewDrop(int32_t index, const char* spr, const char* act, bool faint) {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  auto* drop =
      pools ? static_cast<CSpriteParticle*>(pools->NewSpriteParticle(m_position, kMeteorRenderFlags)) : nullptr;
  if (!drop) return nullptr;
  drop->Tag(m_kind, index);
  drop->SetSprName(spr);
  drop->SetActName(act);
  drop->m_flags |= CParticle::kFlagOwnLayerColour;
  drop->m_frameDelay = kMeteorFrameDelay;
  drop->m_depthBias = kMeteorDepthBias;
  drop->m_playMode = CSpriteParticle::kEndAfterLast;
  drop->m_alpha = faint ? kMeteorFaintAlpha : kMeteorFullAlpha;
  m_sprites.push_back(drop);
  return drop;
}

void CMeteorEffect::OnCreate() {
  if (m_kind == kBigMeteorKind || m_kind == kBigMeteorKind2) {
    NewDrop(0, kMeteorSpr, kMeteorAct, m_kind == kBigMeteorKind);
    m_shakeFrame = kShakeAge;
  } else if (m_kind == kRainKind || m_kind == kRainKind2) {
    BuildRain();
  }
  m_duration = kDuration;
}

void CMeteorEffect::BuildRain() {
  m_rainSize = RainSizeForParameter(m_parameter);
  const int32_t w = kRainSquarePerSize * m_rainSize;
  const int32_t gap = kRainSpread / (2 * m_rainSize);
  for (int32_t i = 0; i < 2 * m_rainSize; ++i) {
    CSpriteParticle* drop = NewDrop(i, kRainSpr, kRainAct, m_kind == kRainKind);
    if (!drop) continue;
    const auto x = static_cast<float>(Rand() % w - w / 2);
    const auto z = static_cast<float>(Rand() % w - w / 2);
    drop->m_spriteValues[0] = x;
    drop->m_spriteValues[1] = 0.0f;
    drop->m_spriteValues[2] = z;
    drop->m_age = gap * i;
  }
  m_shakeFrame = kShakeAge;
}

void CMeteorEffect::Update() {
  for (CSpriteParticle* drop : m_sprites) {
    if (drop->m_age >= 0) {
      drop->m_position = m_position + CVec3{drop->m_spriteValues[0], drop->m_spriteValues[1], drop->m_spriteValues[2]};
      if (drop->m_age == m_shakeFrame) AskGameMode(kReqCameraShake);
    }
    ++drop->m_age;
  }
}

bool CMeteorEffect::IsAlive() {
  for (const CSpriteParticle* drop : m_sprites) {
    // A drop without its pictures is never drawn, so its motion would never run out.
    if (!drop->m_sprRes || !drop->m_actRes) continue;
    if (drop->m_life == 0.0f || drop->m_life * kMeteorFramesPerSecond > static_cast<float>(drop->m_age)) return true;
  }
  return false;
}

void CMeteorEffect::Render() {
  for (CSpriteParticle* drop : m_sprites) {
    if (drop->m_age >= 0) drop->Render();
  }
}

void CMeteorEffect::Release() {
  for (CSpriteParticle* drop : m_sprites) CEffectMemoryMgr::FreeParticle(drop);
  m_sprites.clear();
}
