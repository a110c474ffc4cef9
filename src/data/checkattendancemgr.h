#pragma once
// The attendance event's period (two YYYYMMDD dates) and the reward of every attendance day, read
// once from "System/CheckAttendance.lub" in a private Lua state.
#include <cstdint>
#include <map>
#include <utility>

#include "data/loadedsingleton.h"

struct lua_State;

class CCheckAttendanceMgr : public CLoadedSingleton<CCheckAttendanceMgr> {
 public:
  static constexpr const char* kScriptName = "System/CheckAttendance.lub";

  class lcReward {
   public:
    lcReward(int32_t itemId, int32_t itemCount) : m_itemId(itemId), m_itemCount(itemCount) {}
    virtual ~lcReward() = default;
    int32_t m_itemId;
    int32_t m_itemCount;
  };

  CCheckAttendanceMgr();
  virtual ~CCheckAttendanceMgr();

  bool LoadFile();
  // Runs the script again over the tables: days already present keep their first reward.
  bool Reload() { return LoadFile(); }

  // (item id, count) of the day; (0, 0) for a day without a reward.
  std::pair<int32_t, int32_t> GetReward(int32_t day) const;
  bool IsInPeriod(int32_t date) const { return m_startDate <= date && date <= m_endDate; }
  void SetStartDate(int32_t date) { m_startDate = date; }
  void SetEndDate(int32_t date) { m_endDate = date; }
  int32_t GetStartDate() const { return m_startDate; }
  int32_t GetEndDate() const { return m_endDate; }
  // False, leaving the table alone, when the day has a reward already.
  bool AddReward(int32_t day, int32_t itemId, int32_t itemCount);
  int32_t GetRewardDayCount() const { return static_cast<int32_t>(m_rewards.size()); }

 private:
  static int InsertCheckAttendanceConfig(lua_State* state);
  static int InsertCheckAttendanceReward(lua_State* state);

  uint8_t m_created = 0;
  int32_t m_startDate = 0;
  int32_t m_endDate = 0;
  std::map<int32_t, lcReward> m_rewards;
};

inline CCheckAttendanceMgr* InstanceCCheckAttendanceMgr() { return CCheckAttendanceMgr::GetInstance(); }
