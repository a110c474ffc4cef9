// The one frame script of every id of the cue table: the id's actions of this frame, then its
// animation.
#include "effects/scripted/cuescripts.h"

#include <algorithm>
#include <set>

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

void RunCueRow(CKesEffect& effect, const CueRow& row) {
  if (row.place == CuePlace::kFollow) effect.FollowMaster();
  switch (row.action) {
    case CueAction::kCue: PlayCueRow(effect, row); break;
    case CueAction::kShake: CKesEffect::ShakeCamera(); break;
    case CueAction::kPillar: LaunchPillar(effect, row); break;
    case CueAction::kNone:
    case CueAction::kStrOffset:
    case CueAction::kLoop: break;
  }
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

std::span<const CueRow> FindCueRows(int32_t id) {
  const std::span<const CueRow> rows = AllCueRows();
  const auto [first, last] = std::equal_range(rows.begin(), rows.end(),
                                              CueRow{id, 0, CueAction::kCue, nullptr, 0, CuePlace::kHere, false, 0, 0},
                                              [](const CueRow& a, const CueRow& b) { return a.id < b.id; });
  return {first, last};
}

bool RunCueScript(CKesEffect& effect) {
  const std::span<const CueRow> rows = FindCueRows(effect.GetEffectId());
  if (rows.empty()) return true;
  if (std::any_of(rows.begin(), rows.end(), FollowsAlways)) effect.FollowMaster();
  for (const CueRow& row : rows) {
    if (row.frame == effect.m_frame) RunCueRow(effect, row);
  }
  const bool playing = effect.PlayStrAnimation(0.0f, StrHeight(effect, rows), 0.0f);
  const bool loops =
      std::any_of(rows.begin(), rows.end(), [](const CueRow& r) { return r.action == CueAction::kLoop; });
  if (!playing && loops) effect.ResetStrAnimation();
  return rows.front().livesDuration || playing;
}
