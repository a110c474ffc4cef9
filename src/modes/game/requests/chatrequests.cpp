// Chat, whisper and broadcast requests. Each request of the family has its entry here; one whose work has not
// been built yet answers 0 and sends nothing.
#include "modes/game/gamemode.h"
#include "modes/game/requests/gamerequests.h"

namespace {

using A = intptr_t;

A ReqPublicChat(CGameMode&, A, A, A, A) { return 0; }
A ReqBroadcast(CGameMode&, A, A, A, A) { return 0; }
A ReqWhisper(CGameMode&, A, A, A, A) { return 0; }
A ReqChatCommand(CGameMode&, A, A, A, A) { return 0; }
A ReqPartyChat(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildChat(CGameMode&, A, A, A, A) { return 0; }
A ReqRandomPhrase(CGameMode&, A, A, A, A) { return 0; }
A ReqBattleChat(CGameMode&, A, A, A, A) { return 0; }
A ReqClanChat(CGameMode&, A, A, A, A) { return 0; }

}  // namespace

REGISTER_GAME_REQUESTS(Chatrequests, {
                                         {6, &ReqPublicChat},
                                         {7, &ReqBroadcast},
                                         {11, &ReqWhisper},
                                         {42, &ReqChatCommand},
                                         {66, &ReqPartyChat},
                                         {129, &ReqGuildChat},
                                         {165, &ReqRandomPhrase},
                                         {254, &ReqBattleChat},
                                         {287, &ReqClanChat},
                                     });
