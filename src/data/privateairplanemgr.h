#pragma once
// The private airplane service: the maps a flight may start from and end on (kept as "name.gat")
// and the items it asks for, read from "System\PrivateAirplane_True.lub".
#include <cstdint>
#include <set>
#include <string>

#include "core/syslib/singleton.h"

struct lua_State;

class CPrivateAirplaneMgr : public CSingleton<CPrivateAirplaneMgr> {
 public:
  static constexpr const char* kScriptName = "System\\PrivateAirplane_True.lub";

  // Made empty, then loaded; kept only when the load succeeds.
  static bool CreateInstance() {
    if (!CSingleton::CreateInstance()) return false;
    if (GetInstance()->Load()) return true;
    DestroyInstance();
    return false;
  }

  CPrivateAirplaneMgr();
  virtual ~CPrivateAirplaneMgr();

  bool Load();
  // Adds to the sets as they are.
  bool Reload() { return Load(); }

  bool IsStartableMap(const std::string& name) const { return m_startableMaps.count(name) != 0; }
  bool IsEndableMap(const std::string& name) const { return m_endableMaps.count(name) != 0; }
  bool IsNeedItem(int32_t itemId) const { return m_needItems.count(itemId) != 0; }
  int32_t GetNeedItemCount() const { return static_cast<int32_t>(m_needItems.size()); }
  // The item at the position in ascending order; 0 outside the list.
  int32_t GetNeedItemAt(int32_t index) const;

 private:
  static int InsertStartableMap(lua_State* state);
  static int InsertEndableMap(lua_State* state);
  static int InsertNeedItem(lua_State* state);

  uint8_t m_created = 0;
  std::set<std::string> m_startableMaps;
  std::set<std::string> m_endableMaps;
  std::set<int32_t> m_needItems;
};

inline CPrivateAirplaneMgr* InstanceCPrivateAirplaneMgr() { return CPrivateAirplaneMgr::GetInstance(); }
