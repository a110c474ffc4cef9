// The one frame script of every id of the cue table: the id's actions of this frame, then its
// animation.
#include "effects/scripted/cuescripts.h"

#include <algorithm>
#include <limits>
#include <set>

#include "effects/scripted/buildersteps.h"
#include "effects/scripted/effectidtable.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {

constexpr const char* kPillarBuilder = "ScriptForId219";

std::span<const CueRow> AllCueRows() { return {kCueRows, kCueRowCount}; }

void LaunchPillar(CKesEffect& effect, const CueRow& row) {
  BuilderArgs args;
  args.count = 2;
  args.arg[0] = {BuilderArgKind::kFloat, static_cast<int32_t>(row.pillarSpeed), row.pillarSpeed, nullptr};
  args.arg[1] = {BuilderArgKind::kInt, row.pillarLife, static_cast<float>(row.pillarLife), nullptr};
  CallBuilder(effect, kPillarBuilder, args);
}

void PlayCueRow(CKesEffect& effect, const CueRow& row) {
  switch (row.place) {
    case CuePlace::kListener:
    case CuePlace::kFollowAlways: effect.SoundCueAtListener(row.wave); break;
    case CuePlace::kOverhead: effect.SoundCueOverhead(row.wave, row.height); break;
    default: effect.SoundCue(row.wave, row.height); break;
  }
}

// The builder, its times in a row, once per sweep value when it has a sweep; false only when a
// returning call's builder found the effect finished.
bool CallRowBuilder(CKesEffect& effect, const CueStep& step) {
  const bool sweeps = step.sweepArg >= 0 && step.sweepArg < kMostBuilderArgs && step.sweepCount > 0;
  const int32_t values = sweeps ? std::min(step.sweepCount, kMostCueSweep) : 1;
  BuilderArgs args = step.args;
  // A group's calls run once a turn: the group repeats them.
  const int32_t times = step.group > 1 ? 1 : step.times;
  bool going = true;
  for (int32_t v = 0; v < values; ++v) {
    if (sweeps) {
      BuilderArg& arg = args.arg[step.sweepArg];
      arg.number = step.sweep[v];
      arg.real = static_cast<float>(step.sweep[v]);
    }
    going = effect.CallBuilderTimes(times, step.builder, args) && going;
  }
  return going || !step.returns;
}

CKesEffect::MasterModeField ModeField(CueField field) {
  using Field = CKesEffect::MasterModeField;
  switch (field) {
    case CueField::kScaleIndex: return Field::kScaleIndex;
    case CueField::kSecondScaleIndex: return Field::kSecondScaleIndex;
    case CueField::kCopyAlpha: return Field::kCopyAlpha;
    case CueField::kEffectStep: return Field::kEffectStep;
    case CueField::kGlowLevel: return Field::kGlowLevel;
    case CueField::kModeParameter: return Field::kModeParameter;
    case CueField::kNone: break;
  }
  return Field::kNone;
}

constexpr int32_t kTintTop = 255;

// A colour byte: a value past the byte's range is held at its end (-1 would keep the old byte).
int32_t TintByte(int32_t value) { return std::clamp(value, 0, kTintTop); }

void TintRow(const CKesEffect& effect, const CueStep& step) {
  if (!effect.GetMaster()) return;
  if (step.randomTint) {
    const int32_t blue = kessteps::R(kTintTop), green = kessteps::R(kTintTop), red = kessteps::R(kTintTop);
    effect.TintMaster(red, green, blue);
    return;
  }
  const int32_t f = effect.m_frame;
  effect.TintMaster(TintByte(step.tint[0].Of(f)), TintByte(step.tint[1].Of(f)), TintByte(step.tint[2].Of(f)));
}

// One frame before the id's table duration the counter starts over, so the effect lives on.
void WrapFrame(CKesEffect& effect) {
  const EffectIdRow* idRow = FindEffectIdRow(effect.GetEffectId());
  if (idRow && effect.m_frame >= idRow->duration - 1) effect.m_frame = 0;
}

void BlinkRow(const CKesEffect& effect, const CueRow& row, const CueStep& step) {
  const int32_t f = effect.m_frame;
  effect.BlinkMaster(row.frame, row.lastFrame, TintByte(step.tint[0].Of(f)), TintByte(step.tint[1].Of(f)),
                     TintByte(step.tint[2].Of(f)), step.blinkWaves);
}

void MessageRow(const CKesEffect& effect, const CueStep& step) {
  switch (step.message) {
    case CueMessage::kStopEffect: effect.StopMasterEffect(static_cast<int32_t>(step.messageArg)); break;
    case CueMessage::kShowNumber: effect.ShowMasterNumber(step.messageArg); break;
    case CueMessage::kNone: break;
  }
}

bool RunStepRow(CKesEffect& effect, const CueRow& row) {
  if (!row.step) return true;
  const CueStep& step = *row.step;
  switch (row.action) {
    case CueAction::kCall: return CallRowBuilder(effect, step);
    case CueAction::kBlink: BlinkRow(effect, row, step); break;
    case CueAction::kMessage: MessageRow(effect, step); break;
    case CueAction::kMode:
      effect.RequestMasterMode(step.bit, ModeField(step.field), step.value.Of(effect.m_frame));
      break;
    case CueAction::kAlwaysMode:
      effect.SetMasterMode(step.bit, ModeField(step.field), step.value.Of(effect.m_frame));
      break;
    case CueAction::kTint: TintRow(effect, step); break;
    case CueAction::kSpin: effect.SpinMaster(step.spin); break;
    default: break;
  }
  return true;
}

// One row of this frame; false when it was a returning call whose builder found the effect done.
bool RunCueRow(CKesEffect& effect, const CueRow& row) {
  if (row.place == CuePlace::kFollow) effect.FollowMaster();
  switch (row.action) {
    case CueAction::kCue: PlayCueRow(effect, row); break;
    case CueAction::kShake: CKesEffect::ShakeCamera(); break;
    case CueAction::kPillar: LaunchPillar(effect, row); break;
    case CueAction::kWrap: WrapFrame(effect); break;
    case CueAction::kCall:
    case CueAction::kMode:
    case CueAction::kAlwaysMode:
    case CueAction::kTint:
    case CueAction::kSpin:
    case CueAction::kBlink:
    case CueAction::kMessage: return RunStepRow(effect, row);
    case CueAction::kNone:
    case CueAction::kStrOffset:
    case CueAction::kLoop: break;
  }
  return true;
}

// The rows of this frame in their order, a group's rows its times over; false when a returning
// call found the effect done.
bool RunRowsOfFrame(CKesEffect& effect, std::span<const CueRow> rows) {
  bool going = true;
  for (size_t i = 0; i < rows.size(); ++i) {
    const CueStep* step = rows[i].step;
    const size_t group = step && rows[i].action == CueAction::kCall && step->group > 1
                             ? std::min(static_cast<size_t>(step->group), rows.size() - i)
                             : 1;
    const int32_t turns = group > 1 ? step->times : 1;
    for (int32_t turn = 0; turn < turns; ++turn) {
      for (size_t j = i; j < i + group; ++j) {
        if (rows[j].RunsOn(effect.m_frame)) going = RunCueRow(effect, rows[j]) && going;
      }
    }
    i += group - 1;
  }
  return going;
}

bool FollowsAlways(const CueRow& row) {
  return row.place == CuePlace::kFollowAlways || row.place == CuePlace::kFollowAlwaysHere;
}

// The animation's height over the master: a stroffset row's, else 80 pixels up.
float StrHeight(const CKesEffect& effect, std::span<const CueRow> rows) {
  for (const CueRow& row : rows) {
    if (row.action != CueAction::kStrOffset) continue;
    const CRenderObject* master = effect.GetMaster();
    const bool less = row.place == CuePlace::kLessMasterOffset && master;
    return row.height - (less ? static_cast<float>(master->m_offsetY) : 0.0f);
  }
  return CKesEffect::kStrLift;
}

bool CueTableScript(CKesEffect& effect) { return RunCueScript(effect); }

// Builders whose effect-id rows name them serve these ids from the table.
bool CueBuilder(CKesEffect& effect, const BuilderArgs&) { return RunCueScript(effect); }
constexpr int32_t kCueTwoHandDuration = 9999;
bool TwoHandBuilder(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == 0) effect.SetDuration(kCueTwoHandDuration);
  return RunCueScript(effect);
}

REGISTER_SCRIPT_BUILDER(ScriptForId87, CueBuilder);
REGISTER_SCRIPT_BUILDER(ScriptForId130, TwoHandBuilder);

[[maybe_unused]] const bool kCueScriptsRegistered = [] {
  bool all = true;
  std::set<int32_t> ids;
  for (const CueRow& row : AllCueRows()) ids.insert(row.id);
  for (const int32_t id : ids) {
    // An id whose row names a builder runs the table through that builder.
    const EffectIdRow* idRow = FindEffectIdRow(id);
    if (idRow && idRow->script == EffectScript::kBuilder) continue;
    all = RegisteredFrameScripts().Register(id, &CueTableScript, __FILE__, __LINE__) && all;
  }
  return all;
}();

}  // namespace

int32_t CueValue::Of(int32_t frame) const {
  const int64_t whole = (static_cast<int64_t>(perFrame) * frame + add) / (divisor > 0 ? divisor : 1);
  const auto value = static_cast<int32_t>(
      std::clamp<int64_t>(whole, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  return mask ? static_cast<int32_t>(static_cast<uint32_t>(value) & mask) : value;
}

bool CueRow::RunsOn(int32_t f) const {
  if (f < frame || f > lastFrame) return false;
  if (period <= 0) return true;
  const int32_t remainder = f % period;
  return remainder >= low && remainder <= high;
}

std::span<const CueRow> FindCueRows(int32_t id) {
  const std::span<const CueRow> rows = AllCueRows();
  const auto [first, last] =
      std::equal_range(rows.begin(), rows.end(),
                       CueRow{id, 0, CueAction::kCue, nullptr, 0, CuePlace::kHere, false, 0, 0, 0, 0, 0, 0, nullptr},
                       [](const CueRow& a, const CueRow& b) { return a.id < b.id; });
  return {first, last};
}

bool RunCueScript(CKesEffect& effect) {
  const std::span<const CueRow> rows = FindCueRows(effect.GetEffectId());
  if (rows.empty()) return true;
  if (std::any_of(rows.begin(), rows.end(), FollowsAlways)) effect.FollowMaster();
  const bool going = RunRowsOfFrame(effect, rows);
  if (rows.front().quiet) return going;
  const bool playing = effect.PlayStrAnimation(0.0f, StrHeight(effect, rows), 0.0f);
  const bool loops =
      std::any_of(rows.begin(), rows.end(), [](const CueRow& r) { return r.action == CueAction::kLoop; });
  if (!playing && loops) effect.ResetStrAnimation();
  return going && (rows.front().livesDuration || playing);
}
