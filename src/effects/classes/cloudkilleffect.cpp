#include "effects/classes/cloudkilleffect.h"

#include <algorithm>

#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particleview.h"
#include "effects/particles/spriteparticle.h"

REGISTER_EFFECT_CLASS(CCloudKillEffect);

namespace {

#define KES_CLOUD_KILL_FOLDER "\xC0\xCC\xC6\xD1\xC6\xAE\\"  // "이팩트\"
constexpr const char* kCloudKillSpr = KES_CLOUD_KILL_FOLDER "particle3.spr";
constexpr const char* kCloudKillAct = KES_CLOUD_KILL_FOLDER "particle3.act";
#undef KES_CLOUD_KILL_FOLDER
constexpr int32_t kCloudKillRenderFlags = 1;
constexpr float kCloudKillUpright = 90.0f;
constexpr float kCloudKillSpin = 3.0f;
constexpr float kCloudKillAlphaStep = 25.4f;
constexpr float kCloudKillMostAlpha = 254.0f;
constexpr float kCloudKillFramesPerSecond = 60.0f;
constexpr float kCloudKillBrake = -0.5f;
// The rising puffs.
constexpr float kRisingScale = 0.8f;
constexpr int32_t kRisingAlpha = 70;
constexpr float kRisingFadeFrame = 8.0f;
constexpr float kRisingBrakeShare = 10.0f;
// The grid puffs: 4 units apart from -10 to 10, each thrown 2 to 7 units off its place.
constexpr int32_t kGridFirst = -10;
constexpr int32_t kGridSpacing = 4;
constexpr float kGridFadeFrame = 32.0f;
constexpr float kGridBrakeShare = 40.0f;

CSpriteParticle* NewCloudPuff(const CVec3& at) {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  return pools ? static_cast<CSpriteParticle*>(pools->NewSpriteParticle(at, kCloudKillRenderFlags)) : nullptr;
}

// A puff's looks; its sprite is that of `like` (a puff of the same batch) when there is one, so
// that a grid of puffs looks the sprite's names up once.
void SetCloudPuffLooks(CSpriteParticle& puff, float fadeFrame, int32_t lifeFrames,
                       const CSpriteParticle* like = nullptr) {
  puff.m_spriteValue = kCloudKillSpin;
  puff.m_values[CCloudKillEffect::kAlphaStepValue].f = kCloudKillAlphaStep;
  puff.m_values[CCloudKillEffect::kFadeFrameValue].f = fadeFrame;
  if (like) {
    puff.HoldResourcesOf(*like);
  } else {
    puff.SetSprName(kCloudKillSpr);
    puff.SetActName(kCloudKillAct);
  }
  puff.m_actionIndex = 0;
  puff.m_playMode = CSpriteParticle::kLoop;
  puff.m_life = static_cast<float>(lifeFrames) / kCloudKillFramesPerSecond;
}

}  // namespace

CCloudKillEffect::~CCloudKillEffect() { CCloudKillEffect::Release(); }

void CCloudKillEffect::Update() {
  const int32_t f = m_frameCounter;
  if (m_spawning && f % kRisingEvery == 0) SpawnRisingPuff();
  StepPuffs(m_rising, m_risingLife, false);
  if (m_spawning && f % kGridEvery == 0) SpawnPuffGrid();
  StepPuffs(m_grid, m_gridLife, true);
  if (m_spawning && !IsMasterAlive()) {
    m_spawning = false;
    m_duration = f + kEndAfterUnit;
  }
}

void CCloudKillEffect::StepPuffs(std::vector<CSpriteParticle*>& puffs, int32_t lifeFrames, bool inGrid) {
  auto kept = puffs.begin();
  for (CSpriteParticle* puff : puffs) {
    if (puff->m_life == 0.0f || puff->m_life * kCloudKillFramesPerSecond > static_cast<float>(puff->m_age)) {
      StepPuff(*puff, lifeFrames, inGrid);
      ++puff->m_age;
      *kept++ = puff;
    } else {
      CEffectMemoryMgr::FreeParticle(puff);
    }
  }
  puffs.erase(kept, puffs.end());
}

void CCloudKillEffect::SpawnRisingPuff() {
  CSpriteParticle* puff = NewCloudPuff(m_position);
  if (!puff) return;
  puff->m_secondMatrix.MakeXRotation(DegreesToRadians(kCloudKillUpright));
  puff->m_frameDelay = static_cast<float>(Rand() % 20 + 20) / 80.0f;
  puff->m_spareSpriteValue = puff->m_frameDelay / kRisingBrakeShare * kCloudKillBrake;
  puff->m_scale = kRisingScale;
  puff->m_alpha = kRisingAlpha;
  SetCloudPuffLooks(*puff, kRisingFadeFrame, m_risingLife);
  m_rising.push_back(puff);
}

void CCloudKillEffect::SpawnPuffGrid() {
  const CSpriteParticle* first = nullptr;
  for (int gzi = 0; gzi < kGridSide; ++gzi) {
    for (int gxi = 0; gxi < kGridSide; ++gxi) {
      CSpriteParticle* puff = NewCloudPuff(m_position);
      if (!puff) continue;
      const float gx = static_cast<float>(kGridFirst + kGridSpacing * gxi);
      const float gz = static_cast<float>(kGridFirst + kGridSpacing * gzi);
      CMatrix& motion = puff->m_secondMatrix;
      motion.MakeYRotation(DegreesToRadians(static_cast<float>(Rand() % 360)));
      const auto throwOff = static_cast<float>(Rand() % 6 + 2);
      puff->m_secondVector = CVec3{motion.m20 * throwOff + motion.tx + gx, motion.m21 * throwOff + motion.ty,
                                   motion.m22 * throwOff + motion.tz + gz};
      motion.MakeXRotation(DegreesToRadians(kCloudKillUpright));
      puff->m_frameDelay = static_cast<float>(Rand() % 30 + 30) / 100.0f;
      puff->m_scale = static_cast<float>(Rand() % 50 + 40) / 170.0f;
      puff->m_spareSpriteValue = puff->m_frameDelay / kGridBrakeShare * kCloudKillBrake;
      puff->m_alpha = 0;
      SetCloudPuffLooks(*puff, kGridFadeFrame, m_gridLife, first);
      if (!first) first = puff;
      m_grid.push_back(puff);
    }
  }
}

void CCloudKillEffect::StepPuff(CSpriteParticle& puff, int32_t lifeFrames, bool inGrid) {
  puff.m_frameDelay += puff.m_spareSpriteValue;
  const CMatrix& motion = puff.m_secondMatrix;
  const float speed = puff.m_frameDelay;
  puff.m_spriteValues[0] += motion.m20 * speed + motion.tx;
  puff.m_spriteValues[1] += motion.m21 * speed + motion.ty;
  puff.m_spriteValues[2] += motion.m22 * speed + motion.tz;
  puff.m_position = m_position + CVec3{puff.m_spriteValues[0], puff.m_spriteValues[1], puff.m_spriteValues[2]};
  if (inGrid) puff.m_position = puff.m_position + puff.m_secondVector;
  puff.m_angle += puff.m_spriteValue;
  const auto a = static_cast<float>(puff.m_alpha);
  float step = puff.m_values[kAlphaStepValue].f;
  if (puff.m_age == TruncToInt32(puff.m_values[kFadeFrameValue].f)) {
    // The fade takes what is left over the frames left; a life that ends here takes it at once.
    const auto left = static_cast<float>(lifeFrames - puff.m_age);
    step = left > 0.0f ? -(a / left) : -a;
    puff.m_values[kAlphaStepValue].f = step;
  }
  puff.m_alpha = TruncToInt32(std::min(kCloudKillMostAlpha, std::max(0.0f, a + step)));
}

void CCloudKillEffect::Render() {
  for (CSpriteParticle* puff : m_rising) puff->Render();
  for (CSpriteParticle* puff : m_grid) puff->Render();
}

void CCloudKillEffect::Release() {
  for (CSpriteParticle* puff : m_rising) CEffectMemoryMgr::FreeParticle(puff);
  for (CSpriteParticle* puff : m_grid) CEffectMemoryMgr::FreeParticle(puff);
  m_rising.clear();
  m_grid.clear();
}
