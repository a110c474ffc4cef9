// The player's achievement progress as the server reports it, the tracker's pinned achievements
// with one line per objective, and the earned titles in the order of their texts.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "context/achievementtitles.h"
#include "context/clientcontext.h"
#include "context/windownotices.h"
#include "core/lebytes.h"
#include "data/achievementmgr.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "ui/windowids.h"

namespace {

constexpr int kAchieveChatLine = 1;
constexpr intptr_t kAchieveNoticeColor = 0x64FFFF;

// The state's fields from an entry; the dates from its completion time.
void CopyAchievementEntry(AchievementState& state, const AchievementStateEntry& entry) {
  state.completed = entry.completed;
  for (int i = 0; i < 10; ++i) state.counts[i] = static_cast<int32_t>(entry.counts[i]);
  state.completedAt = static_cast<int32_t>(entry.completedAt);
  state.rewardTaken = entry.rewardTaken;
  CClientContext::TimeToLocalDate(state.completedAt, state.completedYear, state.completedMonth, state.completedDay);
}

// The objectives' lines of an achievement for the player's state.
std::vector<TrackerLine> TrackerLinesOf(const AchievementInfo& info, const AchievementState& state) {
  std::vector<TrackerLine> lines;
  for (size_t i = 0; i < info.resources.size(); ++i) {
    const AchievementResource& objective = info.resources[i];
    const int32_t count = i < 10 ? state.counts[i] : 0;
    lines.push_back(MakeTrackerLine(info.uiType, objective.text, objective.targetCount, count));
  }
  return lines;
}

AchievementInfo AchievementRecordOf(int32_t id) {
  AchievementInfo info;
  if (CAchievementMgr* table = InstanceCAchievementMgr()) table->GetAchievementInfo(info, id);
  return info;
}

}  // namespace

bool AchievementStateEntry::Read(std::span<const uint8_t> bytes) {
  if (bytes.size() < kSize) return false;
  LEReader in(bytes.data(), kSize);
  AchievementStateEntry read;
  bool ok = in.U32(read.id) && in.U8(read.completed);
  for (uint32_t& count : read.counts) ok = ok && in.U32(count);
  ok = ok && in.U32(read.completedAt) && in.U8(read.rewardTaken);
  if (ok) *this = read;
  return ok;
}

TrackerLine MakeTrackerLine(int32_t uiType, const std::string& text, int32_t target, int32_t count) {
  constexpr size_t kLimit = AchievementProgress::kTrackerTextLimit;
  TrackerLine line;
  if (uiType == 0) {
    line.text = text.size() <= kLimit ? "- " + text : "- " + text.substr(0, kLimit) + "...";
    line.done = count > 0 ? 1 : 0;
  } else if (uiType == 1) {
    char progress[32];
    std::snprintf(progress, sizeof progress, "(%d/%d)", count, target);
    const std::string shown(progress);
    if (text.size() + shown.size() <= kLimit) {
      line.text = "- " + text + " " + shown;
    } else {
      const size_t keep = shown.size() < kLimit ? kLimit - shown.size() : 0;
      line.text = "- " + text.substr(0, keep) + "..." + shown;
    }
    line.done = count == target ? 1 : 0;
  }
  return line;
}

void RuntimeRules::TimeToLocalDate(int32_t time, int16_t& year, int16_t& month, int16_t& day) {
  const std::time_t seconds = time < 0 ? 0 : time;
  std::tm local{};
  localtime_r(&seconds, &local);
  year = static_cast<int16_t>(local.tm_year + 1900);
  month = static_cast<int16_t>(local.tm_mon + 1);
  day = static_cast<int16_t>(local.tm_mday);
}

void AchievementProgress::UpdateAchievementState(const AchievementStateEntry& entry) {
  auto [it, inserted] = m_achievementStates.try_emplace(static_cast<int32_t>(entry.id));
  if (inserted) it->second.stored = 1;
  CopyAchievementEntry(it->second, entry);
}

AchievementState AchievementProgress::GetAchievementState(int32_t id) const {
  auto it = m_achievementStates.find(id);
  return it == m_achievementStates.end() ? AchievementState{} : it->second;
}

AchievementState* AchievementProgress::GetOrCreateAchievementState(int32_t id) {
  auto [it, inserted] = m_achievementStates.try_emplace(id);
  if (inserted) it->second.stored = 1;
  return &it->second;
}

void AchievementProgress::GetTwoLatestAchievements(int32_t& second, int32_t& latest) const {
  int32_t latestTime = -1, secondTime = -1;
  for (const auto& [id, state] : m_achievementStates) {
    if (!state.completed) continue;
    if (state.completedAt > latestTime) {
      second = latest;
      secondTime = latestTime;
      latest = id;
      latestTime = state.completedAt;
    } else if (state.completedAt > secondTime) {
      second = id;
      secondTime = state.completedAt;
    }
  }
}

bool AchievementProgress::IsAchievementTracked(int32_t id) const {
  const auto& tracked = m_trackedAchievements;
  return std::any_of(tracked.begin(), tracked.end(), [id](const TrackedAchievement& t) { return t.id == id; });
}

bool AchievementProgress::ToggleTrackedAchievement(int32_t id) {
  auto& tracked = m_trackedAchievements;
  auto pinned = std::find_if(tracked.begin(), tracked.end(), [id](const TrackedAchievement& t) { return t.id == id; });
  const AchievementState state = *GetOrCreateAchievementState(id);
  if (pinned != tracked.end()) {
    tracked.erase(pinned);
  } else {
    if (tracked.size() >= AchievementProgress::kMaxTracked) {
      ContextWindowNotices().ManagerMessage(kAchieveChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgTrackerFull)),
                                            kAchieveNoticeColor, 0);
      return false;
    }
    const AchievementInfo info = AchievementRecordOf(id);
    TrackedAchievement record;
    record.completed = state.completed;
    record.id = id;
    record.name = info.name;
    record.lines = TrackerLinesOf(info, state);
    tracked.push_back(std::move(record));
  }
  if (!tracked.empty()) return true;
  ContextWindowNotices().CloseWindow(kWindowIdAchTracing);
  return false;
}

void AchievementProgress::RefreshTrackedAchievement(int32_t id) {
  auto& tracked = m_trackedAchievements;
  auto pinned = std::find_if(tracked.begin(), tracked.end(), [id](const TrackedAchievement& t) { return t.id == id; });
  if (pinned == tracked.end()) return;
  const AchievementState state = GetAchievementState(id);
  const std::vector<TrackerLine> lines = TrackerLinesOf(AchievementRecordOf(id), state);
  pinned->completed = state.completed;
  // The lines the record has are rebuilt in order; it keeps their number.
  for (size_t i = 0; i < pinned->lines.size(); ++i) pinned->lines[i] = i < lines.size() ? lines[i] : TrackerLine{};
}

bool CompareTitlesByText(const CClientContext& context, int32_t a, int32_t b) {
  const std::string textA = context.GetTitleString(a), textB = context.GetTitleString(b);
  return std::lexicographical_compare(textA.begin(), textA.end(), textB.begin(), textB.end(),
                                      [](char x, char y) { return static_cast<uint8_t>(x) < static_cast<uint8_t>(y); });
}

int32_t AddTitleFromAchievement(CClientContext& context, int32_t id) {
  CAchievementMgr* table = InstanceCAchievementMgr();
  const int32_t title = table ? table->GetRewardTitle(id) : -1;
  std::vector<int32_t>& titles = context.m_achievements.m_titleIds;
  if (title == -1 || std::find(titles.begin(), titles.end(), title) != titles.end()) return -1;
  titles.push_back(title);
  std::stable_sort(titles.begin(), titles.end(),
                   [&context](int32_t a, int32_t b) { return CompareTitlesByText(context, a, b); });
  ContextWindowNotices().Tell(kWindowIdEquip, contextwnd::kStatusChangedMessage, 0);
  return title;
}

void AchievementProgress::AddNewTitle(int32_t titleId) {
  std::vector<int32_t>& titles = m_newTitleIds;
  if (std::find(titles.begin(), titles.end(), titleId) == titles.end()) titles.push_back(titleId);
}
