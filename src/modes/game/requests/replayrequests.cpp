// Replay recording and playback requests. Each request of the family has its entry here; one whose work has not
// been built yet answers 0 and sends nothing.
#include "modes/game/gamemode.h"
#include "modes/game/requests/gamerequests.h"

namespace {

using A = intptr_t;

A ReqReplayRecordStart(CGameMode&, A, A, A, A) { return 0; }
A ReqReplayRecordStop(CGameMode&, A, A, A, A) { return 0; }
A ReqReplayPlay(CGameMode&, A, A, A, A) { return 0; }
A ReqReplayPause(CGameMode&, A, A, A, A) { return 0; }
A ReqReplayExit(CGameMode&, A, A, A, A) { return 0; }
A ReqReplayFaster(CGameMode&, A, A, A, A) { return 0; }
A ReqReplaySlower(CGameMode&, A, A, A, A) { return 0; }
A ReqReplayStop(CGameMode&, A, A, A, A) { return 0; }

}  // namespace

REGISTER_GAME_REQUESTS(Replayrequests, {
                                           {272, &ReqReplayRecordStart},
                                           {273, &ReqReplayRecordStop},
                                           {274, &ReqReplayPlay},
                                           {275, &ReqReplayPause},
                                           {276, &ReqReplayExit},
                                           {277, &ReqReplayFaster},
                                           {278, &ReqReplaySlower},
                                           {279, &ReqReplayStop},
                                       });
