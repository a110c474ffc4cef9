#pragma once
// The achievement table: per achievement id its texts, points, rewards, objectives and display
// type, and the index that files ids under groups and tabs for the achievement windows. Filled once
// from "system\Achievement_list.lub" in a private Lua state; the player's own progress is kept by
// the client context, which the windows hand in when they count completed achievements.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/loadedsingleton.h"
#include "data/tableinsertresult.h"

struct lua_State;

struct AchievementResource {
  std::string text;
  int32_t targetCount = 0;
  int32_t linkValue = 0;
};

struct AchievementInfo {
  std::string name;
  std::string description;
  std::string extraText;
  int32_t points = 0;  // an id listed in a tab without a row of its own shows 0
  int32_t rewardItemId = -1;
  int32_t rewardTitleId = -1;
  int32_t rewardBuffId = -1;
  std::vector<AchievementResource> resources;
  int32_t uiType = 0;  // 0: plain objective lines until a row says otherwise
  std::string iconName;
};

class CAchievementMgr : public CLoadedSingleton<CAchievementMgr> {
 public:
  static constexpr const char* kScriptName = "system\\Achievement_list.lub";
  static constexpr int32_t kTabsPerGroup = 10;

  CAchievementMgr();
  virtual ~CAchievementMgr();

  bool LoadFile();

  TableInsertResult InsertInfo(int32_t id, const std::string& name, const std::string& description,
                               const std::string& extraText, int32_t points);
  TableInsertResult InsertResource(int32_t id, const std::string& text, int32_t targetCount, int32_t linkValue);
  TableInsertResult SetRewardItem(int32_t id, int32_t itemId);
  TableInsertResult SetRewardTitle(int32_t id, int32_t titleId);
  TableInsertResult SetRewardBuff(int32_t id, int32_t buffId);
  TableInsertResult SetUIType(int32_t id, int32_t uiType, const std::string& iconName);
  TableInsertResult AddIdToTab(int32_t id, int32_t group, int32_t tab);

  bool GetAchievementInfo(AchievementInfo& out, int32_t id) const;
  std::string GetName(int32_t id) const;
  std::string GetDescription(int32_t id) const;
  std::string GetExtraText(int32_t id) const;
  std::string GetIconName(int32_t id) const;
  int32_t GetPoints(int32_t id) const;
  int32_t GetRewardTitle(int32_t id) const;
  bool HasReward(int32_t id) const;

  // The records of a tab (tab -1: the group's ten tabs), keyed by id. An id listed without a row
  // gets a default record in the table. False when an id is listed twice among the tabs walked.
  bool CollectByTab(std::map<int32_t, AchievementInfo>& out, int32_t group, int32_t tab);
  // Group 0 counts the whole table; tab -1 the group's ten tabs.
  int32_t CountByTab(int32_t group, int32_t tab) const;
  // The same walk, counting the ids the player completed (the client context's answer).
  int32_t CountCompletedByTab(int32_t group, int32_t tab, const std::function<bool(int32_t)>& completed) const;
  bool FindTabOfAchievement(int32_t id, int32_t& group, int32_t& tab) const;

  static int32_t MakeTabKey(int32_t group, int32_t tab) { return group * kTabsPerGroup + tab; }
  static void SplitTabKey(int32_t key, int32_t& group, int32_t& tab) {
    group = key / kTabsPerGroup;
    tab = key % kTabsPerGroup;
  }

  const std::map<int32_t, AchievementInfo>& GetTable() const { return m_infos; }

 private:
  const AchievementInfo* Find(int32_t id) const;
  // The ids under the tab, or under the group's ten tabs, in walking order.
  std::vector<int32_t> IdsOfTab(int32_t group, int32_t tab) const;

  static int InsertAchieveInfo(lua_State* state);
  static int InsertAchieveResource(lua_State* state);
  static int InsertAchieveRewardItem(lua_State* state);
  static int InsertAchieveRewardTitle(lua_State* state);
  static int InsertAchieveRewardBuff(lua_State* state);
  static int InsertAchieveUIType(lua_State* state);
  static int SetAchieveIDByTab(lua_State* state);

  uint8_t m_created = 0;
  std::map<int32_t, AchievementInfo> m_infos;
  std::map<int32_t, std::vector<int32_t>> m_tabs;
};

inline CAchievementMgr* InstanceCAchievementMgr() { return CAchievementMgr::GetInstance(); }
