#pragma once
// The clan the player's character belongs to: its name, master, map, member counts, id and the
// related clans. The clan packet handlers fill it, the clan windows show it, and the game mode and
// the window manager ask whether the player has a clan.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/syslib/singleton.h"

struct ClanRelation {
  int32_t kind = 0;  // 0: a name of the clan packet's first list, 1: of its second
  std::string name;
  bool operator==(const ClanRelation&) const = default;
};

class CClanInfoMgr : public CSingleton<CClanInfoMgr> {
 public:
  // Empties the texts and the relations, sets the counts and the id to 0 and hasClan to 0.
  void Reset() {
    clanName.clear();
    masterName.clear();
    displayValue = onlineCount = memberCount = clanId = 0;
    mapName.clear();
    hasClan = 0;
    relations.clear();
  }
  // Appends one relation of the kind per name, in the order given.
  void AddRelations(int32_t kind, std::span<const std::string> names) {
    for (const std::string& name : names) relations.push_back({kind, name});
  }

  std::string clanName;
  std::string masterName;
  int32_t displayValue = 0;  // the number the clan window shows after message 2356
  int32_t onlineCount = 0;
  int32_t memberCount = 0;
  std::string mapName;
  int32_t clanId = 0;  // picks the clan window's illustration
  uint8_t hasClan = 0;
  std::vector<ClanRelation> relations;  // in packet order
};

inline CClanInfoMgr* InstanceCClanInfoMgr() { return CClanInfoMgr::GetInstance(); }
