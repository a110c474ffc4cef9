#include "data/userhotkeymgr.h"

#include "core/lua/luabridge.h"
#include "data/datahooks.h"

namespace {

CLuaBridge* HotKeyScripts() { return GetDataHooks().dataScripts(); }

// A binding of the user table ("GetUserHotKeyInfo") or of the defaults ("GetOriginalHotKeyInfo");
// false when the call fails or the description is empty.
bool ReadHotKeyInfo(const char* function, int32_t group, int32_t keyIndex, UserHotKeyEntry& out) {
  int32_t key1 = 0, key2 = 0;
  const char* keyText = nullptr;
  const char* description = nullptr;
  if (!CallLuaFunction(HotKeyScripts(), function, "dd>ddss", group + 1, keyIndex, &key1, &key2, &keyText,
                       &description) ||
      !description || !*description) {
    return false;
  }
  out = {group, keyIndex, key1, key2, description, keyText ? keyText : ""};
  return true;
}

}  // namespace

CUserHotkeyMgr::CUserHotkeyMgr() { m_created = 1; }

CUserHotkeyMgr::~CUserHotkeyMgr() = default;

template <class Visit>
bool CUserHotkeyMgr::WalkLayout(Visit visit) const {
  const DataHooks& hooks = GetDataHooks();
  for (int32_t group = 0; group < kGroupCount; ++group) {
    const int32_t positions = hooks.hotKeyListSize(group);
    for (int32_t position = 0; position < positions; ++position) {
      const int32_t keyIndex = hooks.hotKeyIndex(group, position);
      if (keyIndex != -1 && visit(group, keyIndex)) return true;
    }
  }
  return false;
}

void CUserHotkeyMgr::ClearUserHotKeys() { CallLuaFunction(HotKeyScripts(), "ClearUserHotKeys", "s", kUserKeyFile); }

void CUserHotkeyMgr::SaveUserHotKeys() { CallLuaFunction(HotKeyScripts(), "SaveUserHotKeys", "s", kUserKeyFile); }

bool CUserHotkeyMgr::ChangeUserHotKey(int32_t group, int32_t keyIndex, int32_t key1, int32_t key2,
                                      const std::string& description) {
  return CallLuaFunction(HotKeyScripts(), "ChangeUserHotKey", "ddsdd", group + 1, keyIndex, description.c_str(), key1,
                         key2);
}

bool CUserHotkeyMgr::ReadUserHotKeyInfo(int32_t group, int32_t keyIndex, UserHotKeyEntry& out) {
  return ReadHotKeyInfo("GetUserHotKeyInfo", group, keyIndex, out);
}

bool CUserHotkeyMgr::ReadOriginalHotKeyInfo(int32_t group, int32_t keyIndex, UserHotKeyEntry& out) {
  return ReadHotKeyInfo("GetOriginalHotKeyInfo", group, keyIndex, out);
}

bool CUserHotkeyMgr::DescribeKey(int32_t key, int32_t modifier, std::string& out) {
  const char* text = nullptr;
  if (!CallLuaFunction(HotKeyScripts(), "GetKeyDes", "dd>s", key, modifier, &text) || !text) return false;
  out = text;
  return true;
}

void CUserHotkeyMgr::CollectUserHotKeys() {
  m_entries.clear();
  WalkLayout([this](int32_t group, int32_t keyIndex) {
    UserHotKeyEntry entry;
    if (ReadHotKeyInfo("GetUserHotKeyInfo", group, keyIndex, entry)) m_entries.push_back(std::move(entry));
    return false;
  });
}

bool CUserHotkeyMgr::HasCustomHotKeys() const {
  return WalkLayout([](int32_t group, int32_t keyIndex) {
    UserHotKeyEntry entry;
    return ReadHotKeyInfo("GetUserHotKeyInfo", group, keyIndex, entry) &&
           ReadHotKeyInfo("GetOriginalHotKeyInfo", group, keyIndex, entry);
  });
}

void CUserHotkeyMgr::Reset() {
  m_entries.clear();
  m_changeCount = 0;
  m_loadedFromAccount = 0;
}
