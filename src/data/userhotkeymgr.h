#pragma once
// The native side of the user's key bindings: the data scripts keep the bindings in a Lua table of
// the client context's state and save it to "SaveData\UserKeys.lua"; this manager calls their
// functions for the account-linked user data, snapshots the bindings for an upload and counts the
// changes not yet uploaded.
#include <cstdint>
#include <string>
#include <vector>

#include "core/syslib/singleton.h"

struct UserHotKeyEntry {
  int32_t group = 0;     // 0, 1: the skill bars; 2: the interface keys; 3: the emotion keys
  int32_t keyIndex = 0;  // in the hot-key layout
  int32_t key1 = 0;
  int32_t key2 = 0;
  std::string description;
  std::string keyText;  // the script's readable key
};

class CUserHotkeyMgr : public CSingleton<CUserHotkeyMgr> {
 public:
  static constexpr const char* kUserKeyFile = "SaveData\\UserKeys.lua";
  // The saved script's name as the bridge loads it, and the registry key under which the Lua state
  // keeps the names the key script defined (the only names the user key file may read).
  static constexpr const char* kUserKeyScript = "SaveData\\UserKeys";
  static constexpr const char* kKeyScriptNamesKey = "kes.keyscript.names";
  static constexpr int32_t kGroupCount = 4;

  CUserHotkeyMgr();
  virtual ~CUserHotkeyMgr();

  void ClearUserHotKeys();
  void SaveUserHotKeys();
  // The scripts number the groups from 1. False when the call failed.
  bool ChangeUserHotKey(int32_t group, int32_t keyIndex, int32_t key1, int32_t key2, const std::string& description);
  // One binding of the user table ("GetUserHotKeyInfo") or of the defaults ("GetOriginalHotKeyInfo");
  // false when the call fails or the binding has no description.
  static bool ReadUserHotKeyInfo(int32_t group, int32_t keyIndex, UserHotKeyEntry& out);
  static bool ReadOriginalHotKeyInfo(int32_t group, int32_t keyIndex, UserHotKeyEntry& out);
  // The script's text of a key with its modifier ("GetKeyDes"); false when the call fails.
  static bool DescribeKey(int32_t key, int32_t modifier, std::string& out);
  // The user table's bindings with a description, in layout order.
  void CollectUserHotKeys();
  // Whether the user table binds a key the default layout also describes (key codes not compared).
  bool HasCustomHotKeys() const;
  // Whether an upload should carry the bindings: the player rebound a key, or (bindings not from the
  // account's document) the user table differs from the defaults.
  bool IsChanged() const { return m_changeCount > 0 || (m_loadedFromAccount == 0 && HasCustomHotKeys()); }
  void Reset();

  const std::vector<UserHotKeyEntry>& GetEntries() const { return m_entries; }
  int32_t m_changeCount = 0;
  uint8_t m_loadedFromAccount = 0;  // the web-keys mark: the bindings came from the account's document

 private:
  // Calls visit(group, keyIndex) over the layout; stops when it answers true. True when stopped.
  template <class Visit>
  bool WalkLayout(Visit visit) const;

  uint8_t m_created = 0;
  std::vector<UserHotKeyEntry> m_entries;
};

inline CUserHotkeyMgr* InstanceCUserHotkeyMgr() { return CUserHotkeyMgr::GetInstance(); }
