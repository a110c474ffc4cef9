#pragma once
// The player's standing in its guild as the guild information packet gives it, for the whole
// process: the guild (0 none), the rights to invite and to expel, and whether the player is the
// guild's master. The guild requests read it.
#include <cstdint>

struct PlayerGuildStatusData {
  uint32_t guildId = 0;
  uint8_t inviteRight = 0;
  uint8_t expelRight = 0;
  uint8_t isMaster = 0;

  void Reset() { *this = PlayerGuildStatusData(); }
};
extern PlayerGuildStatusData PlayerGuildStatus;
