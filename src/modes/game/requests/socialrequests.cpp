// Chat-room, party, guild, friend and family requests. Each request of the family has its entry here; one whose work
// has not been built yet answers 0 and sends nothing.
#include "modes/game/gamemode.h"
#include "modes/game/requests/gamerequests.h"

namespace {

using A = intptr_t;

A ReqMakeChatRoom(CGameMode&, A, A, A, A) { return 0; }
A ReqChangeChatRoom(CGameMode&, A, A, A, A) { return 0; }
A ReqJoinChatRoom(CGameMode&, A, A, A, A) { return 0; }
A ReqChatRoomRole(CGameMode&, A, A, A, A) { return 0; }
A ReqChatRoomKick(CGameMode&, A, A, A, A) { return 0; }
A ReqLeaveChatRoom(CGameMode&, A, A, A, A) { return 0; }
A ReqPartyCreateDialog(CGameMode&, A, A, A, A) { return 0; }
A ReqPartyInvite(CGameMode&, A, A, A, A) { return 0; }
A ReqPartyInviteAnswer(CGameMode&, A, A, A, A) { return 0; }
A ReqPartyLeave(CGameMode&, A, A, A, A) { return 0; }
A ReqPartyExpel(CGameMode&, A, A, A, A) { return 0; }
A ReqSetPartyMark(CGameMode&, A, A, A, A) { return 0; }
A ReqClearPartyMark(CGameMode&, A, A, A, A) { return 0; }
A ReqClearPartyMarks(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildEmblemUpload(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildMemberPositions(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildPositionInfo(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildCheckMaster(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildBreak(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildPage(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildMemberInfo(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildLeave(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildExpel(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildCreate(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildInviteAnswer(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildInvite(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildNotice(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildAllyRequest(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildAllyAnswer(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildOpposition(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildAllyDelete(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildMemberOnline(CGameMode&, A, A, A, A) { return 0; }
A ReqCoupleAnswer(CGameMode&, A, A, A, A) { return 0; }
A ReqPartyCreate(CGameMode&, A, A, A, A) { return 0; }
A ReqRequest1E7(CGameMode&, A, A, A, A) { return 0; }
A ReqSetGuildMark(CGameMode&, A, A, A, A) { return 0; }
A ReqClearGuildMark(CGameMode&, A, A, A, A) { return 0; }
A ReqClearGuildMarks(CGameMode&, A, A, A, A) { return 0; }
A ReqBabyAnswer(CGameMode&, A, A, A, A) { return 0; }
A ReqFriendAnswer(CGameMode&, A, A, A, A) { return 0; }
A ReqFriendRemove(CGameMode&, A, A, A, A) { return 0; }
A ReqRequest1F9(CGameMode&, A, A, A, A) { return 0; }
A ReqStarPlaceAnswer(CGameMode&, A, A, A, A) { return 0; }
A ReqPartyOptions(CGameMode&, A, A, A, A) { return 0; }
A ReqPartyLeader(CGameMode&, A, A, A, A) { return 0; }
A ReqOpenSeekPartyBox(CGameMode&, A, A, A, A) { return 0; }
A ReqOpenSeekPartyList(CGameMode&, A, A, A, A) { return 0; }
A ReqPartyNameDialog(CGameMode&, A, A, A, A) { return 0; }
A ReqGuildInviteByName(CGameMode&, A, A, A, A) { return 0; }
A ReqRequestB28(CGameMode&, A, A, A, A) { return 0; }
A ReqRequestB2C(CGameMode&, A, A, A, A) { return 0; }

}  // namespace

REGISTER_GAME_REQUESTS(Socialrequests, {
                                           {43, &ReqMakeChatRoom},       {44, &ReqChangeChatRoom},
                                           {45, &ReqJoinChatRoom},       {46, &ReqChatRoomRole},
                                           {47, &ReqChatRoomKick},       {48, &ReqLeaveChatRoom},
                                           {58, &ReqPartyCreateDialog},  {59, &ReqPartyInvite},
                                           {60, &ReqPartyInviteAnswer},  {61, &ReqPartyLeave},
                                           {62, &ReqPartyExpel},         {63, &ReqSetPartyMark},
                                           {64, &ReqClearPartyMark},     {65, &ReqClearPartyMarks},
                                           {102, &ReqGuildEmblemUpload}, {103, &ReqGuildMemberPositions},
                                           {104, &ReqGuildPositionInfo}, {105, &ReqGuildCheckMaster},
                                           {106, &ReqGuildBreak},        {107, &ReqGuildPage},
                                           {109, &ReqGuildMemberInfo},   {110, &ReqGuildLeave},
                                           {111, &ReqGuildExpel},        {112, &ReqGuildCreate},
                                           {114, &ReqGuildInviteAnswer}, {115, &ReqGuildInvite},
                                           {118, &ReqGuildNotice},       {119, &ReqGuildAllyRequest},
                                           {120, &ReqGuildAllyAnswer},   {125, &ReqGuildOpposition},
                                           {127, &ReqGuildAllyDelete},   {140, &ReqGuildMemberOnline},
                                           {167, &ReqCoupleAnswer},      {168, &ReqPartyCreate},
                                           {169, &ReqRequest1E7},        {170, &ReqSetGuildMark},
                                           {171, &ReqClearGuildMark},    {172, &ReqClearGuildMarks},
                                           {173, &ReqBabyAnswer},        {175, &ReqFriendAnswer},
                                           {176, &ReqFriendRemove},      {179, &ReqRequest1F9},
                                           {190, &ReqStarPlaceAnswer},   {259, &ReqPartyOptions},
                                           {260, &ReqPartyLeader},       {261, &ReqOpenSeekPartyBox},
                                           {267, &ReqOpenSeekPartyList}, {283, &ReqPartyNameDialog},
                                           {284, &ReqGuildInviteByName}, {313, &ReqRequestB28},
                                           {314, &ReqRequestB2C},
                                       });
