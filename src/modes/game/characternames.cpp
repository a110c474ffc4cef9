// A character's name from the server goes to everything that waits for names: the name
// dictionary, a guild member's online notice held back for it, the guild data, the pending name
// requests and the friend list.
#include <string>

#include "context/chatstate.h"
#include "context/contextaccess.h"
#include "context/guildinfo.h"
#include "context/partyqueries.h"
#include "data/playernamedictionary.h"
#include "modes/game/gamemode.h"
#include "modes/game/screenservices.h"

void CGameMode::ApplyCharacterName(uint32_t characterId, const std::string& name) {
  if (CPlayerNameDictionary* names = InstanceCPlayerNameDictionary()) names->SetName(characterId, name);
  ShowPendingGuildOnlineNotice(*this, static_cast<int32_t>(characterId), name);
  GuildInfo.FillCharacterName(static_cast<int32_t>(characterId), name);
  if (HasClientContext()) {
    ContextChat()->ResolvePendingName(characterId, name.c_str());
    ContextUpdateFriendEntry(characterId, name);
  }
}
