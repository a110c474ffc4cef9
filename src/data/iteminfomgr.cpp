#include "data/iteminfomgr.h"

#include <lua.hpp>

#include "core/syslib/formattostatic.h"
#include "core/syslib/singleton.h"
#include "data/tablescript.h"

namespace {

// The script functions: arguments are checked from the last to the first, each addressed from the
// top of the stack, and the first failure answers.
int AddItem(lua_State* L) {
  auto arg = [L](int position) { return ArgumentFromTop(L, position, 7); };
  const int32_t id = IntegerArgument(L, arg(1));
  if (!IsNumberArgument(L, arg(7))) return ReturnRowResult(L, false, "7th argment is must number");
  if (!IsNumberArgument(L, arg(6))) return ReturnRowResult(L, false, FormatToStatic("6th argment is must number [itemID:%d]", id));
  if (!IsStringArgument(L, arg(5))) return ReturnRowResult(L, false, FormatToStatic("5th argment is must string [itemID:%d]", id));
  if (!IsStringArgument(L, arg(4))) return ReturnRowResult(L, false, FormatToStatic("4th argment is must string [itemID:%d]", id));
  if (!IsStringArgument(L, arg(3))) return ReturnRowResult(L, false, FormatToStatic("3th argment is must string [itemID:%d]", id));
  if (!IsStringArgument(L, arg(2))) return ReturnRowResult(L, false, FormatToStatic("2nd argment is must string [itemID:%d]", id));
  if (!IsNumberArgument(L, arg(1))) return ReturnRowResult(L, false, FormatToStatic("1st argment is must number [itemID:%d]", id));
  CItemInfoMgr* owner = ScriptOwner<CItemInfoMgr>(L);
  owner->SetSlotCountAndClassNum(id, IntegerArgument(L, arg(6)), IntegerArgument(L, arg(7)));
  owner->SetUnidentifiedNames(id, StringArgument(L, arg(2)), StringArgument(L, arg(3)));
  owner->SetIdentifiedNames(id, StringArgument(L, arg(4)), StringArgument(L, arg(5)));
  return ReturnRowResult(L, true, nullptr);
}

template <void (CItemInfoMgr::*Add)(int32_t, const std::string&)>
int AddDescriptionLine(lua_State* L) {
  auto arg = [L](int position) { return ArgumentFromTop(L, position, 2); };
  if (!IsStringArgument(L, arg(2))) return ReturnRowResult(L, false, "2nd argment is must string");
  if (!IsNumberArgument(L, arg(1))) return ReturnRowResult(L, false, "1st argment is must number");
  (ScriptOwner<CItemInfoMgr>(L)->*Add)(IntegerArgument(L, arg(1)), StringArgument(L, arg(2)));
  return ReturnRowResult(L, true, nullptr);
}

int AddItemEffectInfo(lua_State* L) {
  auto arg = [L](int position) { return ArgumentFromTop(L, position, 2); };
  if (!IsNumberArgument(L, arg(2))) return ReturnRowResult(L, false, "2nd argment is must number");
  if (!IsNumberArgument(L, arg(1))) return ReturnRowResult(L, false, "1st argment is must number");
  ScriptOwner<CItemInfoMgr>(L)->SetEffectInfo(IntegerArgument(L, arg(1)), IntegerArgument(L, arg(2)));
  return ReturnRowResult(L, true, nullptr);
}

int AddItemIsCostume(lua_State* L) {
  auto arg = [L](int position) { return ArgumentFromTop(L, position, 2); };
  if (!IsBooleanArgument(L, arg(2))) return ReturnRowResult(L, false, "2nd argment is must boolean");
  if (!IsNumberArgument(L, arg(1))) return ReturnRowResult(L, false, "1st argment is must number");
  ScriptOwner<CItemInfoMgr>(L)->SetIsCostume(IntegerArgument(L, arg(1)), lua_toboolean(L, arg(2)) != 0);
  return ReturnRowResult(L, true, nullptr);
}

}  // namespace

// The instance lives in the process's singleton slot; the client context ends it, the table of app
// at the latest.
bool CItemInfoMgr::CreateInstance() {
  if (!CSingleton<CItemInfoMgr>::CreateInstance()) return false;
  if (!InstanceCItemInfoMgr()->m_created) DestroyInstance();
  return InstanceCItemInfoMgr() != nullptr;
}

void CItemInfoMgr::DestroyInstance() { CSingleton<CItemInfoMgr>::DestroyInstance(); }

CItemInfoMgr* InstanceCItemInfoMgr() { return CSingleton<CItemInfoMgr>::GetInstance(); }

bool CItemInfoMgr::Load() {
  return RunTableScript("CItemInfoMgr", kScriptName,
                        {{"AddItem", AddItem},
                         {"AddItemUnidentifiedDesc", AddDescriptionLine<&CItemInfoMgr::AddUnidentifiedDesc>},
                         {"AddItemIdentifiedDesc", AddDescriptionLine<&CItemInfoMgr::AddIdentifiedDesc>},
                         {"AddItemEffectInfo", AddItemEffectInfo},
                         {"AddItemIsCostume", AddItemIsCostume}},
                        this);
}

int32_t CItemInfoMgr::GetIsCostume(int32_t number) const {
  // A lookup of a number the tables lack adds no entry for it.
  auto it = m_items.find(number);
  return it == m_items.end() ? 0 : it->second.isCostume;
}

int32_t CItemInfoMgr::GetEffectInfo(int32_t number) const {
  auto it = m_items.find(number);
  return it == m_items.end() ? -1 : it->second.effectInfo;
}

void CItemInfoMgr::MergeInto(ItemTextTable& table) const {
  for (const auto& [number, data] : m_items) {
    ItemTextEntry& entry = table[number];
    entry.identifiedName = data.identifiedDisplayName.c_str();
    entry.identifiedResource = data.identifiedResourceName.c_str();
    for (const std::string& line : data.identifiedDescription) entry.identifiedDesc.push_back(line.c_str());
    entry.unidentifiedName = data.unidentifiedDisplayName.c_str();
    entry.unidentifiedResource = data.unidentifiedResourceName.c_str();
    for (const std::string& line : data.unidentifiedDescription) entry.unidentifiedDesc.push_back(line.c_str());
    entry.slotCount = data.slotCount;
    entry.classNum = data.ClassNum;
  }
}

void CItemInfoMgr::SetSlotCountAndClassNum(int32_t number, int32_t slotCount, int32_t classNum) {
  lcData& data = m_items[number];
  data.slotCount = slotCount;
  data.ClassNum = classNum;
}

void CItemInfoMgr::SetUnidentifiedNames(int32_t number, const std::string& displayName, const std::string& resourceName) {
  lcData& data = m_items[number];
  data.unidentifiedDisplayName = displayName;
  data.unidentifiedResourceName = resourceName;
}

void CItemInfoMgr::SetIdentifiedNames(int32_t number, const std::string& displayName, const std::string& resourceName) {
  lcData& data = m_items[number];
  data.identifiedDisplayName = displayName;
  data.identifiedResourceName = resourceName;
}

void CItemInfoMgr::AddUnidentifiedDesc(int32_t number, const std::string& line) {
  m_items[number].unidentifiedDescription.push_back(line);
}

void CItemInfoMgr::AddIdentifiedDesc(int32_t number, const std::string& line) {
  m_items[number].identifiedDescription.push_back(line);
}

void CItemInfoMgr::SetIsCostume(int32_t number, bool flag) { m_items[number].isCostume = flag ? 1 : 0; }

void CItemInfoMgr::SetEffectInfo(int32_t number, int32_t effect) { m_items[number].effectInfo = effect; }
