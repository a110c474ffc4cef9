// Context menu, non-player-character dialog and administrator requests. Each request of the family has its entry here;
// one whose work has not been built yet answers 0 and sends nothing.
#include "modes/game/gamemode.h"
#include "modes/game/requests/gamerequests.h"

namespace {

using A = intptr_t;

A ReqTalkToNpc(CGameMode&, A, A, A, A) { return 0; }
A ReqNameRequest(CGameMode&, A, A, A, A) { return 0; }
A ReqUserListRequest(CGameMode&, A, A, A, A) { return 0; }
A ReqNpcNext(CGameMode&, A, A, A, A) { return 0; }
A ReqNpcMenuChoice(CGameMode&, A, A, A, A) { return 0; }
A ReqPlayerMenuCommand(CGameMode&, A, A, A, A) { return 0; }
A ReqNpcClose(CGameMode&, A, A, A, A) { return 0; }
A ReqItemCommand(CGameMode&, A, A, A, A) { return 0; }
A ReqMapMove(CGameMode&, A, A, A, A) { return 0; }
A ReqNpcNumber(CGameMode&, A, A, A, A) { return 0; }
A ReqOpenNameMenu(CGameMode&, A, A, A, A) { return 0; }
A ReqChatBan(CGameMode&, A, A, A, A) { return 0; }
A ReqByteRequest197(CGameMode&, A, A, A, A) { return 0; }
A ReqSetCellType(CGameMode&, A, A, A, A) { return 0; }
A ReqHideAccount(CGameMode&, A, A, A, A) { return 0; }
A ReqChatBanDecrease(CGameMode&, A, A, A, A) { return 0; }
A ReqChatBanIncrease(CGameMode&, A, A, A, A) { return 0; }
A ReqRemoveById(CGameMode&, A, A, A, A) { return 0; }
A ReqShiftByName(CGameMode&, A, A, A, A) { return 0; }
A ReqRecallById(CGameMode&, A, A, A, A) { return 0; }
A ReqRecallByName(CGameMode&, A, A, A, A) { return 0; }
A ReqNpcTextInput(CGameMode&, A, A, A, A) { return 0; }
A ReqRequestByName213(CGameMode&, A, A, A, A) { return 0; }
A ReqRequestByName212(CGameMode&, A, A, A, A) { return 0; }
A ReqNameLookup(CGameMode&, A, A, A, A) { return 0; }
A ReqRequestB34(CGameMode&, A, A, A, A) { return 0; }

}  // namespace

REGISTER_GAME_REQUESTS(Menurequests,
                       {
                           {10, &ReqTalkToNpc},        {14, &ReqNameRequest},       {15, &ReqUserListRequest},
                           {22, &ReqNpcNext},          {23, &ReqNpcMenuChoice},     {24, &ReqPlayerMenuCommand},
                           {89, &ReqNpcClose},         {91, &ReqItemCommand},       {92, &ReqMapMove},
                           {99, &ReqNpcNumber},        {101, &ReqOpenNameMenu},     {117, &ReqChatBan},
                           {142, &ReqByteRequest197},  {143, &ReqSetCellType},      {144, &ReqHideAccount},
                           {151, &ReqChatBanDecrease}, {152, &ReqChatBanIncrease},  {155, &ReqRemoveById},
                           {156, &ReqShiftByName},     {157, &ReqRecallById},       {158, &ReqRecallByName},
                           {164, &ReqNpcTextInput},    {177, &ReqRequestByName213}, {178, &ReqRequestByName212},
                           {266, &ReqNameLookup},      {315, &ReqRequestB34},
                       });
