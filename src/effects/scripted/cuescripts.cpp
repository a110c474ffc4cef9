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

void RunCueRow(CKesEffect& effect, const CueRow& row) {
  if (row.place == CuePlace::kFollow) effect.FollowMaster();
  switch (row.action) {
    case CueAction::kCue:
      if (row.place == CuePlace::kListener || row.place == CuePlace::kFollowAlways) {
        effect.SoundCueAtListener(row.wave);
      } else {
        effect.SoundCue(row.wave, row.height);
      }
      break;
    case CueAction::kShake: CKesEffect::ShakeCamera(); break;
    case CueAction::kPillar: LaunchPillar(effect, row); break;
  }
}

bool CueTableScript(CKesEffect& effect) {
  const std::span<const CueRow> rows = FindCueRows(effect.GetEffectId());
  if (rows.empty()) return true;
  if (rows.front().place == CuePlace::kFollowAlways) effect.FollowMaster();
  for (const CueRow& row : rows) {
    if (row.frame == effect.m_frame) RunCueRow(effect, row);
  }
  const bool playing = effect.PlayStrAnimation(0.0f, CKesEffect::kStrLift, 0.0f);
  return rows.front().livesDuration || playing;
}

[[maybe_unused]] const bool kCueScriptsRegistered = [] {
  bool all = true;
  std::set<int32_t> ids;
  for (const CueRow& row : AllCueRows()) ids.insert(row.id);
  for (const int32_t id : ids) all = RegisteredFrameScripts().Register(id, &CueTableScript, __FILE__, __LINE__) && all;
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
