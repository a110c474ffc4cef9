#pragma once
// The marked places of each town that the mini map shows (shops, services, warps, quests), each with
// a name, a cell and one of ten icons, read from "System/Towninfo.lub". Created in the start-up
// sequence and loaded there; a failed load keeps what the script stored before failing.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/syslib/singleton.h"

struct lua_State;

struct TownInfo {
  int32_t type = -1;
  std::string name;
  int32_t x = -1;
  int32_t y = -1;
  std::string iconPath;
};

class CTownInfoMgr : public CSingleton<CTownInfoMgr> {
 public:
  static constexpr const char* kScriptName = "System/Towninfo.lub";
  static constexpr int32_t kIconCount = 10;

  CTownInfoMgr();
  virtual ~CTownInfoMgr();

  bool Load();
  void AddEntry(const std::string& mapName, const std::string& name, int32_t x, int32_t y, int32_t type);
  // The entry at the index of the map's list (the name is cut at its first '.'); the empty entry
  // for a map without entries or an index outside the list.
  TownInfo GetTownInfo(const std::string& mapName, int32_t index) const;
  // The map's entries in their order (the name cut as above); none for a map without entries. The
  // mini map walks them at every drawn frame: no copies.
  const std::vector<TownInfo>& GetTownList(std::string_view mapName) const;
  // The icon of a type; empty for a type outside the ten.
  static std::string IconPathOf(int32_t type);

 private:
  static int AddTownInfo(lua_State* state);

  uint8_t m_created = 0;
  std::map<std::string, std::vector<TownInfo>, std::less<>> m_towns;
};

inline CTownInfoMgr* InstanceCTownInfoMgr() { return CTownInfoMgr::GetInstance(); }
