// The animation scripts that are rules rather than rows of the cue table: random cues, the looped
// and anchored animations, and the animations followed by a builder.
#include <cstdint>

#include "context/itempaths.h"
#include "core/syslib/random.h"
#include "effects/scripted/builderargs.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {

constexpr int32_t kFireHitKind = 3;
constexpr int32_t kQuagmireChance = 12;
constexpr const char* kQuagmireWave = "effect\\wizard_quagmire.wav";
constexpr float kQuagmireHeight = -100.0f;
constexpr float kLowStrLift = -20.0f;
constexpr const char* kWideBleedWave = "effect\\wideb.wav";
constexpr float kWideBleedLift = -80.0f;
constexpr int32_t kWideBleedArgs[] = {1, 255, 0, 0};

bool PlayStr(CKesEffect& effect) { return effect.PlayStrAnimation(0.0f, CKesEffect::kStrLift, 0.0f); }

bool FireHit(CKesEffect& effect) {
  if (effect.m_frame == 0) effect.SoundCue(ItemPaths::GetRandomEnemyHitSound(kFireHitKind), 0.0f);
  return PlayStr(effect);
}

bool Quagmire(CKesEffect& effect) {
  if (effect.m_frame == 0 && Rand() % kQuagmireChance == 0) effect.SoundCue(kQuagmireWave, kQuagmireHeight);
  return PlayStr(effect);
}

bool LowStr(CKesEffect& effect) { return effect.PlayStrAnimation(0.0f, kLowStrLift, 0.0f); }

bool StrForItsDuration(CKesEffect& effect) {
  PlayStr(effect);
  return true;
}

// The animation stands at m_offset: the master is moved there for the step and put back exactly.
bool AnchoredStr(CKesEffect& effect) {
  CRenderObject* master = effect.GetMaster();
  if (!master) return false;
  effect.m_offset2 = master->m_pos;
  master->m_pos = effect.m_offset;
  const bool playing = PlayStr(effect);
  master->m_pos = effect.m_offset2;
  return playing;
}

bool StrThenBuilder(CKesEffect& effect) {
  PlayStr(effect);
  CallBuilder(effect, "ScriptForId244", {});
  return true;
}

// The wide bleed: its cue at frame 1, its animation under the master (its end ends nothing) and
// its builder on every update, in red.
bool WideBleed(CKesEffect& effect) {
  if (effect.m_frame == 1) effect.SoundCueAtMaster(kWideBleedWave);
  effect.PlayStrAnimation(0.0f, kWideBleedLift, 0.0f);
  BuilderArgs args;
  args.count = 4;
  for (int32_t i = 0; i < args.count; ++i) args.arg[i].number = kWideBleedArgs[i];
  CallBuilder(effect, "ScriptForId669", args);
  return true;
}

REGISTER_FRAME_SCRIPT(49, FireHit);
REGISTER_FRAME_SCRIPT(669, WideBleed);
REGISTER_FRAME_SCRIPT(95, Quagmire);
REGISTER_FRAME_SCRIPT(133, PlayStr);
REGISTER_FRAME_SCRIPT(134, PlayStr);
REGISTER_FRAME_SCRIPT(251, LowStr);
REGISTER_FRAME_SCRIPT(136, StrForItsDuration);
REGISTER_FRAME_SCRIPT(391, StrForItsDuration);
REGISTER_FRAME_SCRIPT(406, StrForItsDuration);
REGISTER_FRAME_SCRIPT(407, StrForItsDuration);
REGISTER_FRAME_SCRIPT(145, &CKesEffect::ScriptPlayStrLooped);
REGISTER_FRAME_SCRIPT(185, AnchoredStr);
REGISTER_FRAME_SCRIPT(244, StrThenBuilder);
// Two level-up lights of the mid ids: their dispatcher returns the animation's result.
REGISTER_FRAME_SCRIPT(371, &CKesEffect::ScriptPlayStr);
REGISTER_FRAME_SCRIPT(372, &CKesEffect::ScriptPlayStr);

}  // namespace
