#pragma once
// The player's side of the achievements (CClientContext::m_achievements): the state of each
// achievement as the server reports it, the achievements pinned to the tracker with their lines,
// and the titles earned, with the operations on them.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

struct AchievementState {
  uint8_t stored = 0;  // 1 for a state received or made; 0 in an empty answer
  uint8_t completed = 0;
  int32_t counts[10] = {};
  int32_t completedAt = 0;  // seconds since 1970-01-01 UTC
  uint8_t rewardTaken = 0;
  int16_t completedYear = 0;  // the local date of completedAt
  int16_t completedMonth = 0;
  int16_t completedDay = 0;
};

// One entry of the achievement packets, 50 bytes little-endian.
struct AchievementStateEntry {
  static constexpr size_t kSize = 50;
  uint32_t id = 0;
  uint8_t completed = 0;
  uint32_t counts[10] = {};
  uint32_t completedAt = 0;
  uint8_t rewardTaken = 0;

  // False, leaving the entry alone, when fewer than 50 bytes are given.
  bool Read(std::span<const uint8_t> bytes);
};

struct TrackerLine {
  std::string text;
  uint8_t done = 0;
};

struct TrackedAchievement {
  uint8_t flag = 0;
  uint8_t completed = 0;
  int32_t id = 0;
  std::string name;
  std::vector<TrackerLine> lines;
};

struct AchievementProgress {
  static constexpr size_t kMaxTracked = 3;
  static constexpr size_t kTrackerTextLimit = 40;  // bytes of objective text and progress on a line

  std::map<int32_t, AchievementState> m_achievementStates;
  std::vector<int32_t> m_titleIds;     // sorted by title text
  std::vector<int32_t> m_newTitleIds;  // earned since the client started
  std::vector<TrackedAchievement> m_trackedAchievements;
  int32_t m_titleId = 0;              // the player's own title, as the server last changed it
  int32_t m_lastReceivedTitleId = 0;  // the title of the last name card the server sent

  // The operations on them (clientcontext_achievements.cpp).
  void UpdateAchievementState(const AchievementStateEntry& entry);
  AchievementState GetAchievementState(int32_t id) const;  // all 0 for an id without a state
  AchievementState* GetOrCreateAchievementState(int32_t id);
  // The ids of the two latest completions; outputs the walk never sets keep their values.
  void GetTwoLatestAchievements(int32_t& second, int32_t& latest) const;
  // Pins or unpins; false (with message 2680) for a fourth pin, and false when none is left
  // pinned (the tracker window then closes).
  bool ToggleTrackedAchievement(int32_t id);
  void RefreshTrackedAchievement(int32_t id);
  bool IsAchievementTracked(int32_t id) const;
  bool HasTrackedAchievements() const { return !m_trackedAchievements.empty(); }
  void AddNewTitle(int32_t titleId);

  void Reset() { *this = AchievementProgress(); }
};

// The tracker line of an objective with its text, target and the player's count, for the
// achievement's display type (0: plain, 1: with progress; any other: an empty line, not done).
TrackerLine MakeTrackerLine(int32_t uiType, const std::string& text, int32_t target, int32_t count);

// The context's m_achievements, null before the context is made (contextaccess.cpp).
AchievementProgress* ContextAchievements();
