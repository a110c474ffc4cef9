// Expanding rings and discs: a ground ring pair with a flat blast wave between them, two turning
// ring bands with a pulse every 14 frames, and a tilted lens ring facing away from the master.
#include <cstdint>

#include "effects/primitives/effectprim.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace ringblasts {

constexpr int32_t kGroundRingType = 12;
constexpr int32_t kBandType = 13;
constexpr int32_t kBlastType = 14;
constexpr int32_t kGroundRenderFlags = 0x200;
constexpr float kUpright = 90.0f;
constexpr float kHalfBrake = -0.5f;

// The ground ring pair and its blast: the lives (0: the effect's), fade-outs and textures per id.
struct BlastRow {
  const char* wave;
  bool atListener;
  int32_t ringLife, blastLife, lastRingLife;  // 0: the effect's duration
  int32_t fadeOut;                            // a fixed frame, or below 0: the life less 15
  const char* ringTexture;
  const char* blastTexture;
};
constexpr float kBlastRingSpeed = 1.75f;
constexpr float kBlastRingMaxSize = 12.0f;
constexpr float kBlastFadeIn = 15.0f;
constexpr int32_t kBlastFadeFrames = 15;
constexpr float kBlastSpeed = 1.15f;
constexpr float kBlastSpin = 3.0f;
constexpr int32_t kFixedRingLife = 30;
// "effect\대폭발.tga".
constexpr BlastRow kMagnumBlast{
    "effect\\EF_MagnumBreak.wav",          false, 0, 0, kFixedRingLife, -1, "effect\\ring_yellow.tga",
    "effect\\\xb4\xeb\xc6\xf8\xb9\xdf.tga"};
constexpr BlastRow kWaterBlast{
    "effect\\wizard_waterball_chulung.wav", true, 30, 30, 20, 10, "effect\\ring_blue.tga", "effect\\ice.tga"};

int32_t FadeOut(const BlastRow& row, int32_t life) { return row.fadeOut >= 0 ? row.fadeOut : life - kBlastFadeFrames; }

void LaunchBlastRing(CKesEffect& effect, const BlastRow& row, int32_t life) {
  CEffectPrim* prim = kessteps::Launch(effect, kGroundRingType);
  if (!prim) return;
  prim->m_duration = life > 0 ? life : effect.GetDuration();
  prim->m_renderFlags |= kGroundRenderFlags;
  prim->m_angle2 = kUpright;
  prim->m_radiusSpeed = kBlastRingSpeed;
  prim->m_radiusAccel = prim->m_radiusSpeed / kessteps::Life(prim->m_duration) * kHalfBrake;
  prim->m_maxSize = kBlastRingMaxSize;
  kessteps::FadeIn(*prim, kBlastFadeIn);
  prim->m_fadeOutFrame = FadeOut(row, prim->m_duration);
  kessteps::Segments(*prim);
  kessteps::Texture(*prim, row.ringTexture);
}

void LaunchBlastWave(CKesEffect& effect, const BlastRow& row) {
  CEffectPrim* prim = kessteps::Launch(effect, kBlastType);
  if (!prim) return;
  prim->m_duration = row.blastLife > 0 ? row.blastLife : effect.GetDuration();
  prim->m_radiusSpeed = kBlastSpeed;
  prim->m_radiusAccel = prim->m_radiusSpeed / kessteps::Life(prim->m_duration) * kHalfBrake;
  prim->m_angleSpeed = kBlastSpin;
  kessteps::FadeIn(*prim, kBlastFadeIn);
  prim->m_fadeOutFrame = FadeOut(row, prim->m_duration);
  kessteps::Texture(*prim, row.blastTexture);
}

template <const BlastRow& kRow>
bool Blast(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame != 0) return true;
  if (kRow.atListener) {
    effect.SoundCueAtListener(kRow.wave);
  } else {
    effect.SoundCue(kRow.wave, 0.0f);
  }
  LaunchBlastRing(effect, kRow, kRow.ringLife);
  LaunchBlastWave(effect, kRow);
  LaunchBlastRing(effect, kRow, kRow.lastRingLife);
  return true;
}

// The ring bands: two blue bands turning over the master and a ground pulse every 14 frames.
struct BandValues {
  float size, spin, height;
};
constexpr BandValues kBands[] = {{3.5f, 4.0f, 40.0f}, {4.0f, 5.0f, 50.0f}};
constexpr float kBandArc = 36.0f;
constexpr float kBandMaxAlpha = 128.0f;
constexpr float kBandFadeIn = 6.0f;
constexpr int32_t kBandFadeFrames = 6;
constexpr int32_t kPulsePeriod = 14;
constexpr int32_t kPulseLife = 30;
constexpr float kPulseLift = -1.0f;
constexpr float kPulseMaxSize = 8.0f;
constexpr float kPulseSpeed = 1.0f;
constexpr int32_t kPulseFadeShare = 2;
constexpr const char* kBandTexture = "effect\\ring_blue.tga";

bool ScriptForId36(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == 0) {
    for (const BandValues& band : kBands) {
      CEffectPrim* prim = kessteps::Launch(effect, kBandType);
      if (!prim) continue;
      prim->m_duration = effect.GetDuration();
      prim->m_arcAngle = kBandArc;
      prim->m_size2 = prim->m_maxSize = band.size;
      prim->m_angleSpeed = band.spin;
      prim->m_height = band.height;
      kessteps::FadeInOut(*prim, kBandMaxAlpha, kBandFadeIn, kBandFadeFrames);
      kessteps::Texture(*prim, kBandTexture);
    }
  }
  if (!effect.EveryNth(kPulsePeriod)) return true;
  CEffectPrim* pulse = kessteps::Launch(effect, kGroundRingType);
  if (!pulse) return true;
  pulse->m_duration = kPulseLife;
  pulse->m_relPos.y = kPulseLift;
  pulse->m_maxSize = kPulseMaxSize;
  pulse->m_angle2 = kUpright;
  kessteps::TiltThenYaw(*pulse, pulse->m_angle2, 0.0f);
  pulse->m_radiusSpeed = kPulseSpeed;
  pulse->m_radiusAccel = pulse->m_radiusSpeed / kessteps::Life(pulse->m_duration) * kHalfBrake;
  pulse->m_fadeOutFrame = pulse->m_duration - pulse->m_duration / kPulseFadeShare;
  kessteps::Segments(*pulse);
  kessteps::Texture(*pulse, kBandTexture);
  return true;
}

// The lens ring facing away from the master, flat to its facing.
constexpr float kLensTilt = -90.0f;
constexpr int32_t kLensFadeShare = 2;

CEffectPrim* LaunchLens(CKesEffect& effect, int32_t life, float speed, float size2, float maxSize, float height,
                        const char* texture, const CVec3* place) {
  const CRenderObject* master = effect.GetMaster();
  if (!master) return nullptr;
  const int32_t facing = kessteps::FacingAngle(*master);
  CEffectPrim* prim = kessteps::Launch(effect, kBandType);
  if (!prim) return nullptr;
  prim->m_duration = life;
  prim->m_angle = static_cast<float>(facing);
  prim->m_angle2 = kLensTilt;
  kessteps::TiltThenYaw(*prim, kLensTilt, prim->m_angle);
  if (place) prim->m_relPos = *place;
  prim->m_speed = speed;
  prim->m_speedAccel = prim->m_speed / kessteps::Life(prim->m_duration) * kHalfBrake;
  prim->m_size2 = size2;
  prim->m_maxSize = maxSize;
  prim->m_height = height;
  prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / kLensFadeShare;
  kessteps::Texture(*prim, texture);
  return prim;
}

// The yellow lens: on frame 0 (once for each of the effect's repeats, 20 frames apart).
constexpr int32_t kYellowLensPeriod = 20;
constexpr int32_t kYellowLensLife = 15;
constexpr float kYellowLensSpeed = 0.7f;
constexpr float kYellowLensSize2 = 11.0f, kYellowLensMaxSize = 6.0f;
constexpr float kYellowLensGrowth = 0.1f;
constexpr float kYellowLensHeight = 2.5f;
constexpr CVec3 kYellowLensPlace{0.0f, -10.0f, 0.0f};
constexpr const char* kYellowLensTexture = "effect\\ring_yellow.tga";

bool ScriptForId81(CKesEffect& effect, const BuilderArgs&) {
  if (!effect.EveryNth(kYellowLensPeriod) ||
      int64_t{effect.m_frame} >= int64_t{kYellowLensPeriod} * effect.m_repeatCount) {
    return true;
  }
  const float grown = kYellowLensGrowth * static_cast<float>(effect.m_frame);
  LaunchLens(effect, kYellowLensLife, kYellowLensSpeed, kYellowLensSize2 + grown, kYellowLensMaxSize + grown,
             kYellowLensHeight, kYellowLensTexture, &kYellowLensPlace);
  return true;
}

// The sonic blow: a red lens at a random point near the blow.
constexpr const char* kSonicWave = "effect\\assasin_sonicblow.wav";
constexpr int32_t kSonicXRange = 10, kSonicXShare = 4;
constexpr int32_t kSonicYRange = 20, kSonicYShare = 2, kSonicYBase = 11;
constexpr int32_t kSonicSpareRange = 10;
constexpr int32_t kSonicLife = 12;
constexpr float kSonicSpeed = 0.4f;
constexpr float kSonicSize2 = 7.0f, kSonicMaxSize = 4.0f, kSonicHeight = 3.5f;
constexpr float kSonicDrop = -2.0f;
constexpr const char* kSonicTexture = "effect\\magic_red.tga";

bool ScriptForId122(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame != 0) return true;
  effect.SoundCue(kSonicWave, 0.0f);
  const int32_t b = kessteps::R(kSonicXRange);
  const int32_t c = kessteps::R(kSonicYRange);
  kessteps::R(kSonicSpareRange);  // drawn and not used: later draws keep their order
  const CVec3 place{static_cast<float>((b + 1) / kSonicXShare),
                    static_cast<float>((c + 1) / kSonicYShare - kSonicYBase), 0.0f};
  if (CEffectPrim* prim = LaunchLens(effect, kSonicLife, kSonicSpeed, kSonicSize2, kSonicMaxSize, kSonicHeight,
                                     kSonicTexture, &place)) {
    prim->m_velocity = kessteps::Point(*prim, 0.0f, kSonicDrop, 0.0f);
    prim->m_offset = prim->m_offset + prim->m_velocity;
  }
  return true;
}

}  // namespace ringblasts
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId17, ringblasts::Blast<ringblasts::kMagnumBlast>);
REGISTER_SCRIPT_BUILDER(ScriptForId942, ringblasts::Blast<ringblasts::kWaterBlast>);
REGISTER_SCRIPT_BUILDER(ScriptForId36, ringblasts::ScriptForId36);
REGISTER_SCRIPT_BUILDER(ScriptForId81, ringblasts::ScriptForId81);
REGISTER_SCRIPT_BUILDER(ScriptForId122, ringblasts::ScriptForId122);
