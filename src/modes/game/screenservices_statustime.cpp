// The time a status icon has left, as the tip over the icons shows it, and small look-ups on the
// player's status icons, item numbers and quest objectives. End times are milliseconds of the
// system timer, or of the replay clock while a replay plays; an end that has passed shows nothing.
#include <cstdint>
#include <cstdio>
#include <string>

#include "data/msgstringtable.h"
#include "data/renewquestmgr.h"
#include "modes/game/cooltimermgr.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/screenservices.h"
#include "modes/game/statusicons.h"
#include "platform/clock.h"

namespace {

constexpr int kMsgTimeHours = 1697;      // "시간"
constexpr int kMsgTimeMinutes = 1807;    // "분"
constexpr int kMsgTimeSeconds = 1808;    // "초"
constexpr int kMsgObjectiveDone = 2030;  // "완료"
// An icon of status 42 also answers for 12, which it stands in for.
constexpr int32_t kStandInStatus = 42;
constexpr int32_t kStoodForStatus = 12;
// End times that mean no time limit.
constexpr int32_t kNoLimitEnd = 999999;

bool StatusIconAnswers(int32_t iconStatus, int32_t asked) {
  return (iconStatus == kStandInStatus ? kStoodForStatus : iconStatus) == asked;
}

// Whole seconds from now until the end; 0 once the end has passed.
int64_t SecondsLeft(uint32_t end) {
  const uint32_t now = CCooltimerMgr::Now();
  const int64_t left = static_cast<int64_t>(end) - static_cast<int64_t>(now);
  if (GameModeIsReplayPlaying()) return left >= 1000 ? left / 1000 : 0;
  const int64_t seconds = static_cast<int64_t>(end / 1000) - static_cast<int64_t>(now / 1000);
  return seconds > 0 ? seconds : 0;
}

void AppendPart(std::string& text, const char* format, int64_t value, int message) {
  char part[64];
  std::snprintf(part, sizeof(part), format, static_cast<long long>(value), GetMsgString(message));
  text += part;
}

}  // namespace

bool IsRepeatableStatusId(int32_t statusId) { return statusId == 40 || statusId == 42; }

bool HasSingleStatusIcon(const CGameMode& mode, int32_t statusId) {
  if (IsRepeatableStatusId(statusId)) return false;
  for (const StatusIconEntry& entry : GameModeStatusIcons(mode).m_statusIconList) {
    if (entry.values[0] == statusId) return true;
  }
  return false;
}

std::string FormatStatusTimeLeft(const CGameMode& mode, int32_t statusId, int32_t& found) {
  found = statusId;
  const StatusIconEntry* match = nullptr;
  for (const StatusIconEntry& entry : GameModeStatusIcons(mode).m_statusIconList) {
    if (StatusIconAnswers(entry.values[0], statusId)) {
      match = &entry;
      break;
    }
  }
  if (!match) return {};
  found = match->values[0];
  const int32_t end = match->values[1];
  if (end == kNoLimitEnd || end == 0) return {};
  int64_t t = SecondsLeft(static_cast<uint32_t>(end));
  std::string text;
  const int64_t hours = t / 3600;
  if (hours != 0) AppendPart(text, "%lld %s", hours, kMsgTimeHours);
  t -= hours * 3600;
  if (t / 60 != 0) AppendPart(text, " %lld %s", t / 60, kMsgTimeMinutes);
  if (t % 60 != 0) AppendPart(text, " %lld %s", t % 60, kMsgTimeSeconds);
  return text;
}

bool IsItemNumberInRangeA(int32_t number) { return number >= 990 && number <= 993; }
bool IsItemNumberInRangeB(int32_t number) { return number >= 994 && number <= 997; }

std::string BuildQuestObjectiveText(const QuestInfoRecord& record, int32_t index) {
  if (index < 0 || index >= QuestInfoRecord::kMaxObjectives) return {};
  const QuestObjective& objective = record.objectives[index];
  const std::string text =
      objective.name.empty()
          ? CRenewQuestMgr::BuildQuestText(objective.conditionFlags, objective.lowestLevel, objective.highestLevel)
          : objective.name;
  if (objective.currentCount == objective.targetCount) return text + " [ " + GetMsgString(kMsgObjectiveDone) + " ]";
  return text + " [ " + std::to_string(objective.currentCount) + " / " + std::to_string(objective.targetCount) + " ]";
}
