// The row functions that "system\Achievement_list.lub" calls. Each reads its arguments from the
// top of the stack, so a call with more values uses the last ones.
#include <string>

#include "data/achievementmgr.h"
#include "data/tablescript.h"

namespace {

struct AchieveArg {
  bool number;  // else a text
  const char* message;
};

// Checks the arguments in order; the message of the first that fails, or null.
template <size_t N>
const char* CheckAchieveArgs(lua_State* state, const AchieveArg (&args)[N], int (&index)[N]) {
  for (size_t i = 0; i < N; ++i) {
    index[i] = ArgumentFromTop(state, static_cast<int>(i) + 1, static_cast<int>(N));
    const bool ok = args[i].number ? IsNumberArgument(state, index[i]) : IsStringArgument(state, index[i]);
    if (!ok) return args[i].message;
  }
  return nullptr;
}

int AnswerAchieveRow(lua_State* state, const TableInsertResult& result, const char* wrapper) {
  if (result.ok) return ReturnRowResult(state, true, nullptr);
  return ReturnRowResult(state, false, FormatRowMessage(wrapper, result.message.c_str()).c_str());
}

constexpr AchieveArg kRewardArgs[] = {{true, "argment 1th is must number"}, {true, "argment 2th is must number"}};

template <TableInsertResult (CAchievementMgr::*Setter)(int32_t, int32_t)>
int SetAchieveReward(lua_State* state, const char* wrapper) {
  int at[2];
  if (const char* bad = CheckAchieveArgs(state, kRewardArgs, at)) return ReturnRowResult(state, false, bad);
  CAchievementMgr* manager = ScriptOwner<CAchievementMgr>(state);
  return AnswerAchieveRow(state, (manager->*Setter)(IntegerArgument(state, at[0]), IntegerArgument(state, at[1])),
                          wrapper);
}

}  // namespace

int CAchievementMgr::InsertAchieveInfo(lua_State* state) {
  static constexpr AchieveArg kArgs[] = {{true, "argment 1nd is must number"},
                                         {false, "argment 2th is must string"},
                                         {false, "argment 3th is must string"},
                                         {false, "argment 4th is must string"},
                                         {true, "argment 5th is must number"}};
  int at[5];
  if (const char* bad = CheckAchieveArgs(state, kArgs, at)) return ReturnRowResult(state, false, bad);
  const TableInsertResult result = ScriptOwner<CAchievementMgr>(state)->InsertInfo(
      IntegerArgument(state, at[0]), StringArgument(state, at[1]), StringArgument(state, at[2]),
      StringArgument(state, at[3]), IntegerArgument(state, at[4]));
  return AnswerAchieveRow(state, result, "InsertAchieveInfo : %s");
}

int CAchievementMgr::InsertAchieveResource(lua_State* state) {
  static constexpr AchieveArg kArgs[] = {{true, "argment 1th is must number"},
                                         {false, "argment 2th is must string"},
                                         {true, "argment 3th is must number"},
                                         {true, "argment 4th is must number"}};
  int at[4];
  if (const char* bad = CheckAchieveArgs(state, kArgs, at)) return ReturnRowResult(state, false, bad);
  const TableInsertResult result =
      ScriptOwner<CAchievementMgr>(state)->InsertResource(IntegerArgument(state, at[0]), StringArgument(state, at[1]),
                                                          IntegerArgument(state, at[2]), IntegerArgument(state, at[3]));
  return AnswerAchieveRow(state, result, "InsertAchieveResource : %s");
}

int CAchievementMgr::InsertAchieveRewardItem(lua_State* state) {
  return SetAchieveReward<&CAchievementMgr::SetRewardItem>(state, "InsertAchieveRewardItem : %s");
}

int CAchievementMgr::InsertAchieveRewardTitle(lua_State* state) {
  return SetAchieveReward<&CAchievementMgr::SetRewardTitle>(state, "InsertAchieveRewardTitle : %s");
}

int CAchievementMgr::InsertAchieveRewardBuff(lua_State* state) {
  return SetAchieveReward<&CAchievementMgr::SetRewardBuff>(state, "InsertAchieveRewardBuff : %s");
}

int CAchievementMgr::InsertAchieveUIType(lua_State* state) {
  static constexpr AchieveArg kArgs[] = {{true, "argment 1th is must number"},
                                         {true, "argment 2th is must number"},
                                         {false, "argment 3th is must string"}};
  int at[3];
  if (const char* bad = CheckAchieveArgs(state, kArgs, at)) return ReturnRowResult(state, false, bad);
  const TableInsertResult result = ScriptOwner<CAchievementMgr>(state)->SetUIType(
      IntegerArgument(state, at[0]), IntegerArgument(state, at[1]), StringArgument(state, at[2]));
  return AnswerAchieveRow(state, result, "InsertAchieveUIType : %s");
}

int CAchievementMgr::SetAchieveIDByTab(lua_State* state) {
  static constexpr AchieveArg kArgs[] = {
      {true, "argment 1nd is must number"}, {true, "argment 2th is must number"}, {true, "argment 3th is must number"}};
  int at[3];
  if (const char* bad = CheckAchieveArgs(state, kArgs, at)) return ReturnRowResult(state, false, bad);
  const TableInsertResult result = ScriptOwner<CAchievementMgr>(state)->AddIdToTab(
      IntegerArgument(state, at[0]), IntegerArgument(state, at[1]), IntegerArgument(state, at[2]));
  return AnswerAchieveRow(state, result, "SetAchieveTab : %s");
}
