// The chat commands of parties, guilds, trade and chat rooms: most post one request with the name
// typed; a few send a small packet of their own or tell a window.
#include <cstdint>
#include <string>

#include "actors/actornamecardholder.h"
#include "context/chatstate.h"
#include "context/configpacket.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/chatcommandrequests.h"
#include "modes/game/chatcommands.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/requests/socialpackets.h"
#include "network/packetids.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

using chatcommands::RunRequest;
using chatcommands::RunRequestWithText;
using chatcommands::RunRequestWithValue;

constexpr int kMsgShopAndChatRoom = 587;
constexpr uint8_t kInviteAccept = 0;
constexpr uint8_t kInviteRefuse = 1;
constexpr uint32_t kConfigKindCallsRefused = 1;

// A chat room and a vending shop cannot be open at once.
void RunChatRoom(CGameMode& mode, const ChatCommandArgs&) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  const bool setUp = windows->FindWindowById(kWindowIdMerchantShopMake) != nullptr;
  const bool ownShop = windows->FindWindowById(kWindowIdMerchantItemMyShop) != nullptr;
  if (ownShop) requests::MessageBox(GetMsgString(kMsgShopAndChatRoom));
  else if (setUp) SendGameModeMsg(mode, kReqOpenVending, 0, 0, 0, 0);
  else windows->CreateWindowById(kWindowIdChatRoomMake);
}

// Only a player whose name card is here can be asked to trade.
void RunTrade(CGameMode& mode, const ChatCommandArgs& args) {
  const uint32_t id = GameModeNameCards(mode).FindIdByName(args.arg1);
  if (id != 0) SendGameModeMsg(mode, kReqTradeRequest, static_cast<intptr_t>(id), 0, 0, 0);
}

template <uint8_t Answer>
void RunInviteAnswer(CGameMode&, const ChatCommandArgs&) {
  requests::SendBuilt(requests::BuildIdByte(kPacket02C8, Answer));
}

void RunEquipOpen(CGameMode& mode, const ChatCommandArgs&) {
  const ChatState* context = ContextChat();
  if (!context) return;
  SendGameModeMsg(mode, kReqShowEquipOption, context->m_chatSwitches.m_isEquipOpen == 0 ? 1 : 0, 0, 0, 0);
}

// Flips the call refusal: the server is asked to refuse calls while they are taken, and to take
// them again while they are refused.
void RunCall(CGameMode&, const ChatCommandArgs&) {
  const ChatState* context = ContextChat();
  const uint32_t refuse = context && context->m_chatSwitches.m_isCallRefused == 0 ? 1 : 0;
  requests::SendBuilt(BuildConfigChange(kConfigKindCallsRefused, refuse));
}

template <int Message>
void RunManagerMessage(CGameMode&, const ChatCommandArgs&) {
  if (UIWindows* windows = InstanceUIWindows()) windows->OnManagerMessage(Message, 0, 0, 0, 0);
}

}  // namespace

REGISTER_CHAT_COMMANDS(Social, {
                                   {6, &RunRequest<kReqUserCount>},
                                   {23, &RunChatRoom},
                                   {24, &RunRequest<kReqLeaveChatRoom>},
                                   {25, &RunTrade},
                                   {26, &RunRequestWithText<58>},
                                   {27, &RunRequest<61>},
                                   {28, &RunRequestWithText<62>},
                                   {55, &RunRequestWithText<112>},
                                   {56, &RunRequestWithText<106>},
                                   {182, &RunRequestWithText<59>},
                                   {209, &RunRequestWithText<284>},
                                   {180, &RunInviteAnswer<kInviteAccept>},
                                   {181, &RunInviteAnswer<kInviteRefuse>},
                                   {183, &RunEquipOpen},
                                   {229, &RunCall},
                                   {43, &RunRequest<75>},
                                   {51, &RunManagerMessage<kMgrMsgSaveChatLog>},
                                   {52, &RunManagerMessage<kMgrMsgChatRoomUpdate>},
                                   {144, &RunRequestWithValue<kReqRequest97C, 0>},
                                   {145, &RunRequestWithValue<kReqRequest97C, 1>},
                                   {150, &RunRequestWithValue<kReqRequest97C, 2>},
                                   {159, &RunRequestWithValue<kReqRequest97C, 3>},
                               });
