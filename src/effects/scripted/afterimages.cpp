// The afterimage scripts: they colour the master and leave copies of it behind, fading trails
// (166) and standing hallucinations (824, 925, 792). The colour is the effect's m_pos, which
// message 44 sets for these ids; a master tinted by message 127 is drawn, and copied, in the mean
// of its tint and that colour. The copies are actor objects of their own on the world's object
// list, which updates, draws and deletes them.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "actors/effectsceneview.h"
#include "effects/particles/strlayers.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "world/world.h"

namespace {
namespace afterimages {

constexpr int32_t kRestartFrame = 9998;
constexpr int32_t kTop = 255;
// A copy's message 0: its colour at alpha 180 with its slower fading.
constexpr int kCopyTintMessage = 0;
constexpr float kFlickerMarker = -1.0f, kPaleMarker = -2.0f;
constexpr int32_t kFlickerChance = 14;

struct Rgb {
  int32_t r, g, b;
};

constexpr Rgb kWhite{kTop, kTop, kTop};
constexpr Rgb kFlickerRed{250, 200, 200};
constexpr Rgb kFlickerWhite{250, 250, 250};
constexpr Rgb kPale{250, 250, 200};

int32_t Channel(float value) { return std::clamp(ClampToInt32(std::trunc(value)), 0, kTop); }

// The effect's colour: m_pos once message 44 has given it, white before.
Rgb OwnColour(const CKesEffect& effect) {
  if (!effect.m_posGiven) return kWhite;
  return {Channel(effect.m_pos.x), Channel(effect.m_pos.y), Channel(effect.m_pos.z)};
}

// The mean of the tint of message 127 and the own colour, while that tint holds.
bool AveragedTint(const EffectActor& actor, const Rgb& own, Rgb& out) {
  Rgb tint{};
  if (!actor || !actor.HeldTint(tint.r, tint.g, tint.b)) return false;
  out = {(tint.r + own.r) >> 1, (tint.g + own.g) >> 1, (tint.b + own.b) >> 1};
  return true;
}

void Paint(CRenderObject& object, const Rgb& c) { object.SetArgb(-1, c.r, c.g, c.b); }

using CopyKind = ActorCopyKind;

enum class CopyColour : uint8_t { kNone, kPainted, kMessage };

// Makes the copy, colours it and hands it to the world; a copy that cannot be made is skipped.
void LeaveCopy(CKesEffect& effect, CopyKind kind, CopyColour colouring, const Rgb& colour) {
  CRenderObject* master = effect.GetMaster();
  CWorld* world = SceneWorld();
  if (!master || !world) return;
  CRenderObject* copy = MakeActorCopy(kind, *master);
  if (!copy) return;
  if (colouring == CopyColour::kPainted) Paint(*copy, colour);
  if (colouring == CopyColour::kMessage)
    copy->HandleMessage(&effect, kCopyTintMessage, colour.r, colour.g, colour.b, 0);
  world->m_objectList.push_back(copy);
}

// One script's choices, by the table of the four ids.
struct AfterimageRule {
  CopyKind kind;
  int32_t every;            // copies on frames that are multiples of it (0: at 0 and 9,998 only)
  int32_t everyUpdateLife;  // a duration at which the untinted effect copies on every update
  bool paintsUntinted;      // the master takes the own colour without a tint
  bool markers;             // -1 and -2 are the flicker and the pale markers
  bool testsState;          // no copies in the resting states without a tint
  CopyColour untintedCopy;
};

// The counter starts over at 9,998 first, so frame 9,998 copies as frame 0 does.
bool RestartAndCopyFrame(CKesEffect& effect, const AfterimageRule& rule) {
  if (effect.m_frame == kRestartFrame) effect.m_frame = 0;
  if (rule.every <= 0) return effect.m_frame == 0;
  return effect.EveryNth(rule.every);
}

// The master's flicker or pale colour of the markers; true when the colour was a marker.
bool PaintMarker(CKesEffect& effect, CRenderObject& master) {
  if (!effect.m_posGiven) return false;
  if (effect.m_pos.x == kFlickerMarker) {
    Paint(master, kessteps::R(kFlickerChance) > 0 ? kFlickerRed : kFlickerWhite);
    return true;
  }
  if (effect.m_pos.x == kPaleMarker) {
    Paint(master, kPale);
    return true;
  }
  return false;
}

bool RunAfterimage(CKesEffect& effect, const AfterimageRule& rule) {
  CRenderObject* master = effect.GetMaster();
  if (!master) return true;
  const Rgb own = OwnColour(effect);
  if (Rgb mean{}; AveragedTint(EffectActor::Of(master), own, mean)) {
    Paint(*master, mean);
    if (RestartAndCopyFrame(effect, rule)) LeaveCopy(effect, rule.kind, CopyColour::kPainted, mean);
    return true;
  }
  if (rule.paintsUntinted) Paint(*master, own);
  const bool copyFrame = RestartAndCopyFrame(effect, rule);
  if (rule.markers && PaintMarker(effect, *master)) return true;
  bool copies = effect.GetDuration() == rule.everyUpdateLife;
  if (!copies) copies = copyFrame && !(rule.testsState && IsRestingState(master->m_state));
  if (copies) LeaveCopy(effect, rule.kind, rule.untintedCopy, own);
  return true;
}

constexpr int32_t kBlurEvery = 5, kBlurEveryUpdateLife = 30;
constexpr int32_t kJobCopyEvery = 20, kJobCopyEveryUpdateLife = 41;

bool Blur(CKesEffect& effect, const BuilderArgs&) {
  return RunAfterimage(effect,
                       {CopyKind::kBlur, kBlurEvery, kBlurEveryUpdateLife, true, true, true, CopyColour::kMessage});
}

bool Hallu(CKesEffect& effect, const BuilderArgs&) {
  // 824 copies at frames 0 and 9,998 only: no life copies on every update.
  return RunAfterimage(effect, {CopyKind::kHallu, 0, -1, true, false, false, CopyColour::kMessage});
}

bool Hallu2(CKesEffect& effect, const BuilderArgs&) {
  return RunAfterimage(effect,
                       {CopyKind::kHallu2, kBlurEvery, kBlurEveryUpdateLife, false, false, false, CopyColour::kNone});
}

bool HalluByJob(CKesEffect& effect, const BuilderArgs&) {
  return RunAfterimage(effect, {CopyKind::kHalluByJob, kJobCopyEvery, kJobCopyEveryUpdateLife, true, false, false,
                                CopyColour::kMessage});
}

}  // namespace afterimages
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId166, afterimages::Blur);
REGISTER_SCRIPT_BUILDER(ScriptForId824, afterimages::Hallu);
REGISTER_SCRIPT_BUILDER(ScriptForId925, afterimages::Hallu2);
REGISTER_SCRIPT_BUILDER(ScriptForId792, afterimages::HalluByJob);
