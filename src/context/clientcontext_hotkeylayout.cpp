// The hot-key layout script's keys, the visible positions around the reserved indexes of group 2,
// and the skill-tree view the skill-tree script builds for the jobs the player inherits from.
#include <algorithm>
#include <array>

#include "context/clientcontext.h"
#include "context/hotkeyoperations.h"

namespace {

constexpr int32_t kReservedGroup = 2;
constexpr int32_t kFirstReserved = 30;
constexpr std::array<int32_t, 8> kReservedIndexes = {30, 33, 34, 36, 43, 45, 53, 56};

// The script's size of a group (counted from 1 there); false when it does not answer.
bool ScriptGroupSize(CLuaBridge* bridge, int32_t group, int32_t& size) {
  size = 0;
  return CallLuaFunction(bridge, "GetOriginalHotKeyListSize", "d>d", group + 1, &size);
}

constexpr int32_t kMostInheritedJobs = 64;

// Jobs whose inherited page is drawn as the first kind whatever they are.
bool IsPlainInheritJob(int32_t job) { return job == 4218 || job == 4220; }

}  // namespace

bool ShortcutState::IsReservedHotKey(int32_t group, int32_t index) {
  return group == kReservedGroup &&
         std::find(kReservedIndexes.begin(), kReservedIndexes.end(), index) != kReservedIndexes.end();
}

int32_t ShortcutState::CountHotKeyGaps(int32_t group, int32_t n) {
  if (group != kReservedGroup) return 0;
  // Every reserved index met stretches the range by one, so n visible positions stay covered; the
  // reserved indexes end at 56, so the walk stops there whatever n a caller passes.
  int32_t count = 0;
  int64_t end = n;
  for (int32_t i = kFirstReserved; i < end && i <= kReservedIndexes.back(); ++i) {
    if (IsReservedHotKey(group, i)) {
      ++count;
      ++end;
    }
  }
  return count;
}

bool GetHotKey(const CClientContext& context, ShortcutState::HotKeyDef& out, int32_t group, int32_t index) {
  out = ShortcutState::HotKeyDef();
  int32_t key = 0;
  int32_t modifier = 0;
  const char* first = nullptr;
  const char* second = nullptr;
  if (!CallLuaFunction(context.m_luaBridge.get(), "GetHotKey", "dd>ddss", group + 1, index, &key, &modifier, &first,
                       &second)) {
    return false;
  }
  out.keyCode = key;
  out.modifierKey = modifier;
  out.firstText = first ? first : "";
  out.secondText = second ? second : "";
  return true;
}

int32_t GetOriginalHotKeyListSize(const CClientContext& context, int32_t group) {
  int32_t size = 0;
  if (!ScriptGroupSize(context.m_luaBridge.get(), group, size)) return 0;
  return size - CClientContext::CountHotKeyGaps(group, size);
}

int32_t GetHotKeyIndex(const CClientContext& context, int32_t group, int32_t position) {
  // Wide: a position near the top of the range must not overflow past the gaps.
  int64_t index = int64_t{position} + CClientContext::CountHotKeyGaps(group, position);
  while (index <= kReservedIndexes.back() && CClientContext::IsReservedHotKey(group, static_cast<int32_t>(index)))
    ++index;
  int32_t size = 0;
  if (!ScriptGroupSize(context.m_luaBridge.get(), group, size)) size = 0;
  return index < size ? static_cast<int32_t>(index) : -1;
}

void CClientContext::ResetTheHotKey() {
  CallLuaFunction(m_luaBridge.get(), "ResetTheHotKey", "dddd", 2, 132, 192, 18);
  CallLuaFunction(m_luaBridge.get(), "ResetTheHotKey", "dddd", 2, 135, 36, 18);
}

int32_t GetJobInheritEntry(const CClientContext& context, int32_t n) {
  CLuaBridge* bridge = context.m_luaBridge.get();
  if (!bridge) return -1;
  const int32_t base = bridge->GetTableField("JobInheritTable", n);
  const int32_t replaced = bridge->GetTableField("JOB_INHERIT_LIST2", base);
  return replaced != -1 ? replaced : base;
}

void InitSkillTreeView(CClientContext& context) {
  int32_t count = -1;
  if (!CallLuaFunction(context.m_luaBridge.get(), "GetInheritJob", "d>d", context.m_job, &count) || count == -1) return;
  // A job inherits from a handful of jobs; a wild answer must not spin the walk for ages.
  count = std::min(count, kMostInheritedJobs);
  for (auto& page : context.m_skills.m_skillTreeLists) page.clear();
  context.m_skills.m_extraSkillList.clear();
  for (int32_t n = count; n >= 1; --n) {
    const int32_t job = GetJobInheritEntry(context, n);
    int32_t kind = 1;
    if (job == 0 || GetJobInheritEntry(context, n + 1) == 0 || IsPlainInheritJob(job)) kind = 0;
    else if (CClientContext::IsJobInGroupA(job) || (job >= 4239 && job <= 4242)) kind = 2;
    CallLuaFunction(context.m_luaBridge.get(), "InitSkillTreeView", "dd", job, kind);
  }
}
