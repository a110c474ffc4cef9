// The scripts of the mid and high tables that the cue table cannot say as rows: the heart of 343,
// calls counted by the effect's level or the minimal-effects option, spins that wait for the
// master's state, a glow whose level follows only its own request, a mode bounded by the
// effect's duration, and a texture name longer than the table's names.
#include <cstdint>

#include "effects/scripted/buildersteps.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace midhigh {

using Field = CKesEffect::MasterModeField;

BuilderArg TextureArg(const char* name) { return {BuilderArgKind::kTexture, 0, 0.0f, name}; }
BuilderArg IntArg(int32_t value) { return {BuilderArgKind::kInt, value, static_cast<float>(value), nullptr}; }
BuilderArg FloatArg(float value) { return {BuilderArgKind::kFloat, static_cast<int32_t>(value), value, nullptr}; }

BuilderArgs Args(BuilderArg a) {
  BuilderArgs args;
  args.count = 1;
  args.arg[0] = a;
  return args;
}
BuilderArgs Args(BuilderArg a, BuilderArg b) {
  BuilderArgs args = Args(a);
  args.count = 2;
  args.arg[1] = b;
  return args;
}
BuilderArgs Args(BuilderArg a, BuilderArg b, BuilderArg c) {
  BuilderArgs args = Args(a, b);
  args.count = 3;
  args.arg[2] = c;
  return args;
}

constexpr const char* kBeginSpell = "effect\\EF_BeginSpell.wav";
// CP949: "effect\풍인.wav", "effect\270바람.tga", "effect\mon_맹룡과강.wav", "effect\mon_침투경.wav".
constexpr const char* kWindWave = "effect\\\xc7\xb3\xc0\xce.wav";
constexpr const char* kWindTexture = "effect\\270\xb9\xd9\xb6\xf7.tga";
constexpr const char* kDragonWave = "effect\\mon_\xb8\xcd\xb7\xe6\xb0\xfa\xb0\xad.wav";
constexpr const char* kPiercingWave = "effect\\mon_\xc4\xa7\xc5\xf5\xb0\xe6.wav";

// The heart of 343: twenty rings on its outline, all on the first frame.
struct HeartPoint {
  float first, second;
};
constexpr HeartPoint kHeart[] = {
    {0.0f, 9.99f},    {-3.51f, 11.88f},  {-7.83f, 12.96f}, {-12.42f, 11.34f}, {-15.12f, 7.02f},
    {-15.39f, 1.62f}, {-13.77f, -3.24f}, {-10.8f, -7.02f}, {-6.75f, -10.26f}, {-2.7f, -12.69f},
    {0.0f, -16.2f},   {2.97f, -12.69f},  {7.02f, -10.26f}, {11.07f, -7.02f},  {14.04f, -3.24f},
    {15.66f, 1.62f},  {15.39f, 7.02f},   {12.69f, 11.34f}, {8.1f, 12.96f},    {3.78f, 11.88f},
};

bool Heart(CKesEffect& effect) {
  if (effect.m_frame != 0) return true;
  effect.SoundCueAtMaster(kBeginSpell);
  for (const HeartPoint& point : kHeart) {
    CallBuilder(effect, "ScriptForId343",
                Args(TextureArg("effect\\ring_red.tga"), FloatArg(point.first), FloatArg(point.second)));
  }
  return true;
}

// 621: one wind per level, alternating its two kinds. A level from the server is held to 0..50,
// so a wild one cannot stall the update.
constexpr int32_t kMostLevelCalls = 50;

bool WindByLevel(CKesEffect& effect) {
  if (effect.m_frame == 0) effect.SoundCueAtMaster(kWindWave);
  const int32_t level = effect.m_level < kMostLevelCalls ? effect.m_level : kMostLevelCalls;
  for (int32_t i = 0; i < level; ++i) {
    CallBuilder(effect, "ScriptForId621", Args(TextureArg(kWindTexture), FloatArg(static_cast<float>(i % 2))));
  }
  return true;
}

// 889: fewer sparks when the minimal-effects option is 1.
constexpr int32_t kDragonSparks = 20, kDragonSparksMinimal = 6;

bool DragonSparks(CKesEffect& effect) {
  if (effect.m_frame == 5) effect.SoundCueAtMaster(kDragonWave);
  const int32_t n = kessteps::MinimalEffectsOne() ? kDragonSparksMinimal : kDragonSparks;
  effect.CallBuilderTimes(n, "ScriptForId262", Args(TextureArg("effect\\alpha_center.tga"), IntArg(2)));
  return true;
}

// The whirl of 501, 775 and 1195: faster and faster, while the master stands.
float WhirlStep(int32_t frame) {
  if (frame <= 15) return 12.0f;
  if (frame <= 30) return 18.0f;
  if (frame <= 40) return 24.0f;
  return 48.0f;
}

bool Whirl(CKesEffect& effect, bool masterMayTurn) {
  if (effect.m_frame == 0) effect.SoundCueAtMaster(kBeginSpell);
  if (masterMayTurn) effect.SpinMaster(WhirlStep(effect.m_frame));
  return true;
}

constexpr int32_t kStateStand = 0, kStateWalk = 2;

bool WhirlStanding(CKesEffect& effect) {
  const CRenderObject* master = effect.GetMaster();
  return Whirl(effect, master && master->m_state == kStateStand);
}
bool WhirlStandingOrWalking(CKesEffect& effect) {
  const CRenderObject* master = effect.GetMaster();
  return Whirl(effect, master && (master->m_state == kStateStand || master->m_state == kStateWalk));
}
bool WhirlShownStanding(CKesEffect& effect) {
  const CRenderObject* master = effect.GetMaster();
  return Whirl(effect, master && master->m_isVisible != 0 && master->m_state == kStateStand);
}

// 543: the glow rises, holds and falls, its level written only by its own request.
constexpr uint32_t kGlowBit = 0x4000;

bool WarmGlow(CKesEffect& effect) {
  const int32_t f = effect.m_frame;
  CRenderObject* master = effect.GetMaster();
  if (master && effect.InFrames(0, 199) && (master->m_renderFlags & kGlowBit) == 0) {
    if (f <= 25) {
      effect.RequestMasterMode(kGlowBit, Field::kGlowLevel, f);
    } else if (f >= 151 && f <= 175) {
      effect.RequestMasterMode(kGlowBit, Field::kGlowLevel, 175 - f);
    } else {
      effect.RequestMasterMode(kGlowBit);
    }
  }
  CallBuilder(effect, "ScriptForId543", Args(TextureArg("effect\\white02.bmp"), IntArg(1)));
  return true;
}

// 805: a flickering glow in random colours around two white rings.
constexpr uint32_t kFlickerGlow = 0x1;
constexpr int32_t kColourRange = 256;

bool RandomFlicker(CKesEffect& effect) {
  if (effect.m_frame == 0) effect.SoundCueAtListener(kBeginSpell);
  if (effect.m_frame % 5 <= 1) effect.RequestMasterMode(kFlickerGlow);
  const int32_t blue = kessteps::R(kColourRange), green = kessteps::R(kColourRange);
  const int32_t red = kessteps::R(kColourRange);
  effect.TintMaster(red, green, blue);
  CallBuilder(effect, "ScriptForId805", Args(IntArg(25), TextureArg("effect\\ring_white.tga"), IntArg(0)));
  CallBuilder(effect, "ScriptForId805", Args(IntArg(45), TextureArg("effect\\ring_white.tga"), IntArg(0)));
  return true;
}

// 1224: the master's step from frame 14 for as long as the effect lasts.
constexpr uint32_t kStepBit = 0x40;
constexpr int32_t kStepStart = 14;

bool PiercingStep(CKesEffect& effect) {
  if (effect.m_frame == 5) effect.SoundCueAtMaster(kPiercingWave);
  if (effect.m_frame >= kStepStart && effect.m_frame < effect.GetDuration()) {
    effect.RequestMasterMode(kStepBit, Field::kEffectStep, effect.m_frame - kStepStart);
  }
  return true;
}

// 1584: the metallic sound's line and its three notes.
bool MetallicSound(CKesEffect& effect) {
  CallBuilder(effect, "ScriptForId858",
              Args(IntArg(2), TextureArg("effect\\new_metalicsound\\new_metalicsound_line\\met_damege_line_1.tga")));
  for (const char* note : {"effect\\new_metalicsound\\new_metalicsound_icon\\met_musical_1.bmp",
                           "effect\\new_metalicsound\\new_metalicsound_icon\\met_musical_2.bmp",
                           "effect\\new_metalicsound\\new_metalicsound_icon\\met_musical_3.bmp"}) {
    CallBuilder(effect, "ScriptForId858B", Args(TextureArg(note), IntArg(2)));
  }
  return true;
}

}  // namespace midhigh
}  // namespace

REGISTER_FRAME_SCRIPT(343, midhigh::Heart);
REGISTER_FRAME_SCRIPT(621, midhigh::WindByLevel);
REGISTER_FRAME_SCRIPT(889, midhigh::DragonSparks);
REGISTER_FRAME_SCRIPT(501, midhigh::WhirlStanding);
REGISTER_FRAME_SCRIPT(775, midhigh::WhirlStandingOrWalking);
REGISTER_FRAME_SCRIPT(1195, midhigh::WhirlShownStanding);
REGISTER_FRAME_SCRIPT(543, midhigh::WarmGlow);
REGISTER_FRAME_SCRIPT(805, midhigh::RandomFlicker);
REGISTER_FRAME_SCRIPT(1224, midhigh::PiercingStep);
REGISTER_FRAME_SCRIPT(1584, midhigh::MetallicSound);
