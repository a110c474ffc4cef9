#include "data/checkattendancemgr.h"

#include "data/tableinsertresult.h"
#include "data/tablescript.h"

CCheckAttendanceMgr::CCheckAttendanceMgr() { m_created = 1; }

CCheckAttendanceMgr::~CCheckAttendanceMgr() = default;

bool CCheckAttendanceMgr::LoadFile() {
  return RunTableScript("CCheckAttendanceMgr", kScriptName,
                        {{"InsertCheckAttendanceConfig", InsertCheckAttendanceConfig},
                         {"InsertCheckAttendanceReward", InsertCheckAttendanceReward}},
                        this, CTableScript::kErrorColon);
}

std::pair<int32_t, int32_t> CCheckAttendanceMgr::GetReward(int32_t day) const {
  auto it = m_rewards.find(day);
  if (it == m_rewards.end()) return {0, 0};
  return {it->second.m_itemId, it->second.m_itemCount};
}

bool CCheckAttendanceMgr::AddReward(int32_t day, int32_t itemId, int32_t itemCount) {
  return m_rewards.try_emplace(day, itemId, itemCount).second;
}

int CCheckAttendanceMgr::InsertCheckAttendanceConfig(lua_State* state) {
  const int start = ArgumentFromTop(state, 1, 2), end = ArgumentFromTop(state, 2, 2);
  if (!IsNumberArgument(state, start)) {
    return ReturnRowResult(state, false, "[InsertCheckAttendanceConfig] argument 1st is must number");
  }
  if (!IsNumberArgument(state, end)) {
    return ReturnRowResult(state, false, "[InsertCheckAttendanceConfig] argument 2nd is must number");
  }
  CCheckAttendanceMgr* manager = ScriptOwner<CCheckAttendanceMgr>(state);
  manager->SetStartDate(IntegerArgument(state, start));
  manager->SetEndDate(IntegerArgument(state, end));
  return ReturnRowResult(state, true, nullptr);
}

int CCheckAttendanceMgr::InsertCheckAttendanceReward(lua_State* state) {
  const int day = ArgumentFromTop(state, 1, 3), item = ArgumentFromTop(state, 2, 3),
            count = ArgumentFromTop(state, 3, 3);
  if (!IsNumberArgument(state, day)) {
    return ReturnRowResult(state, false, "[InsertCheckAttendanceReward] argument 1st is must number");
  }
  if (!IsStringArgument(state, item)) {
    return ReturnRowResult(state, false, "[InsertCheckAttendanceReward] argument 2nd is must string");
  }
  if (!IsNumberArgument(state, count)) {
    return ReturnRowResult(state, false, "[InsertCheckAttendanceReward] argument 3rd is must number");
  }
  // A text that is no number names no item.
  const int32_t dayNumber = IntegerArgument(state, day), itemId = IntegerArgument(state, item),
                itemCount = IntegerArgument(state, count);
  if (itemId == 0) {
    return ReturnRowResult(state, false,
                           FormatRowMessage("[InsertCheckAttendanceReward] Check ItemID : %d", itemId).c_str());
  }
  if (itemCount <= 0) {
    return ReturnRowResult(
        state, false,
        FormatRowMessage("[InsertCheckAttendanceReward] Check ItemCnt : [%d] %d", itemId, itemCount).c_str());
  }
  if (!ScriptOwner<CCheckAttendanceMgr>(state)->AddReward(dayNumber, itemId, itemCount)) {
    return ReturnRowResult(
        state, false,
        FormatRowMessage("[InsertCheckAttendanceReward] duplicate day [%d] %d %d", dayNumber, itemId, itemCount)
            .c_str());
  }
  return ReturnRowResult(state, true, nullptr);
}
