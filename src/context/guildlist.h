#pragma once
// The guilds the guild window's last tab lists (window 66): name, level, members and ranking. No
// packet fills it today; the tab shows whatever it holds.
#include <cstdint>
#include <string>
#include <vector>

struct GuildListEntry {
  std::string name;
  int32_t level = 0;
  int32_t members = 0;
  int32_t maxMembers = 0;
  int32_t ranking = 0;
};

struct GuildListState {
  std::vector<GuildListEntry> entries;
  void Reset() { *this = GuildListState(); }
};

extern GuildListState GuildList;
