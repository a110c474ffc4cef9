#include "data/privateairplanemgr.h"

#include <lua.hpp>

#include <iterator>

#include "data/tablescript.h"

CPrivateAirplaneMgr::CPrivateAirplaneMgr() { m_created = 1; }

CPrivateAirplaneMgr::~CPrivateAirplaneMgr() = default;

bool CPrivateAirplaneMgr::Load() {
  return RunTableScript("CPrivateAirplaneMgr", kScriptName,
                        {{"InsertStartableMap", InsertStartableMap},
                         {"InsertEndableMap", InsertEndableMap},
                         {"InsertNeedItem", InsertNeedItem}},
                        this, CTableScript::kErrorColon);
}

int32_t CPrivateAirplaneMgr::GetNeedItemAt(int32_t index) const {
  if (index < 0 || index >= GetNeedItemCount()) return 0;
  return *std::next(m_needItems.begin(), index);
}

int CPrivateAirplaneMgr::InsertStartableMap(lua_State* state) {
  const int name = ArgumentFromTop(state, 1, 1);
  if (!IsStringArgument(state, name))
    return ReturnRowResult(state, false, "[InsertStartableMap] argument 1st is must string");
  ScriptOwner<CPrivateAirplaneMgr>(state)->m_startableMaps.insert(std::string(StringArgument(state, name)) + ".gat");
  return ReturnRowResult(state, true, nullptr);
}

int CPrivateAirplaneMgr::InsertEndableMap(lua_State* state) {
  const int name = ArgumentFromTop(state, 1, 1);
  if (!IsStringArgument(state, name))
    return ReturnRowResult(state, false, "[InsertEndableMap] argument 1st is must string");
  ScriptOwner<CPrivateAirplaneMgr>(state)->m_endableMaps.insert(std::string(StringArgument(state, name)) + ".gat");
  return ReturnRowResult(state, true, nullptr);
}

int CPrivateAirplaneMgr::InsertNeedItem(lua_State* state) {
  // The name is tested and not kept; the id below it is read as it is. The name must be a text
  // proper: a call with the id alone has a number on top and is refused.
  const int id = ArgumentFromTop(state, 1, 2), name = ArgumentFromTop(state, 2, 2);
  if (name == 0 || lua_type(state, name) != LUA_TSTRING)
    return ReturnRowResult(state, false, "[InsertNeedItem] argument 1st is must string");
  ScriptOwner<CPrivateAirplaneMgr>(state)->m_needItems.insert(IntegerArgument(state, id));
  return ReturnRowResult(state, true, nullptr);
}
