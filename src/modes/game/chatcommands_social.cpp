// The chat commands of parties, guilds, trade and chat rooms: most post one request with the name
// typed; a few send a small packet of their own or tell a window.
#include <array>
#include <cstdint>
#include <string>

#include "context/clientcontext.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/chatcommands.h"
#include "modes/game/gamemode.h"
#include "modes/game/requests/requestservices.h"
#include "network/packetids.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

constexpr int kReqUserCount = 32;
constexpr int kReqLeaveChatRoom = 48;
constexpr int kReqTrade = 49;
constexpr int kReqOpenVending = 82;
constexpr int kReqEquipOpen = 253;
constexpr int kReqRankList = 285;
constexpr int kMsgShopAndChatRoom = 587;
constexpr uint8_t kInviteAccept = 0;
constexpr uint8_t kInviteRefuse = 1;

intptr_t TextArg(const std::string& text) { return reinterpret_cast<intptr_t>(text.c_str()); }

template <int Request>
void RunRequest(CGameMode& mode, const ChatCommandArgs&) {
  mode.HandleMessage(Request, 0, 0, 0, 0);
}

template <int Request>
void RunRequestWithName(CGameMode& mode, const ChatCommandArgs& args) {
  mode.HandleMessage(Request, TextArg(args.arg1), 0, 0, 0);
}

template <int Request, int Value>
void RunRequestWithValue(CGameMode& mode, const ChatCommandArgs&) {
  mode.HandleMessage(Request, Value, 0, 0, 0);
}

// A chat room and a vending shop cannot be open at once.
void RunChatRoom(CGameMode& mode, const ChatCommandArgs&) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return;
  const bool setUp = windows->FindWindowById(kWindowIdMerchantShopMake) != nullptr;
  const bool ownShop = windows->FindWindowById(kWindowIdMerchantItemMyShop) != nullptr;
  if (ownShop) requests::MessageBox(GetMsgString(kMsgShopAndChatRoom));
  else if (setUp) mode.HandleMessage(kReqOpenVending, 0, 0, 0, 0);
  else windows->CreateWindowById(kWindowIdChatRoomMake);
}

// Only a player whose name card is here can be asked to trade.
void RunTrade(CGameMode& mode, const ChatCommandArgs& args) {
  const uint32_t id = mode.m_nameCards.FindIdByName(args.arg1);
  if (id != 0) mode.HandleMessage(kReqTrade, static_cast<intptr_t>(id), 0, 0, 0);
}

template <uint8_t Answer>
void RunInviteAnswer(CGameMode&, const ChatCommandArgs&) {
  std::array<uint8_t, 3> packet{};
  StoreLE16(packet.data(), kPacket02C8);
  packet[2] = Answer;
  requests::SendFixed(packet);
}

void RunEquipOpen(CGameMode& mode, const ChatCommandArgs&) {
  const CClientContext* context = InstanceCClientContext();
  if (!context) return;
  mode.HandleMessage(kReqEquipOpen, context->m_chatSwitches.m_isEquipOpen == 0 ? 1 : 0, 0, 0, 0);
}

void RunCall(CGameMode&, const ChatCommandArgs&) {
  const CClientContext* context = InstanceCClientContext();
  std::array<uint8_t, 10> packet{};
  StoreLE16(packet.data(), kPacketConfigChange);
  StoreLE32(packet.data() + 2, 1);
  StoreLE32(packet.data() + 6, context && context->m_chatSwitches.m_isCallRefused == 0 ? 1 : 0);
  requests::SendFixed(packet);
}

template <int Message>
void RunManagerMessage(CGameMode&, const ChatCommandArgs&) {
  if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->OnManagerMessage(Message, 0, 0, 0, 0);
}

}  // namespace

REGISTER_CHAT_COMMANDS(Social, {
                                   {6, &RunRequest<kReqUserCount>},
                                   {23, &RunChatRoom},
                                   {24, &RunRequest<kReqLeaveChatRoom>},
                                   {25, &RunTrade},
                                   {26, &RunRequestWithName<58>},
                                   {27, &RunRequest<61>},
                                   {28, &RunRequestWithName<62>},
                                   {55, &RunRequestWithName<112>},
                                   {56, &RunRequestWithName<106>},
                                   {182, &RunRequestWithName<59>},
                                   {209, &RunRequestWithName<284>},
                                   {180, &RunInviteAnswer<kInviteAccept>},
                                   {181, &RunInviteAnswer<kInviteRefuse>},
                                   {183, &RunEquipOpen},
                                   {229, &RunCall},
                                   {43, &RunRequest<75>},
                                   {51, &RunManagerMessage<kMgrMsgSaveChatLog>},
                                   {52, &RunManagerMessage<kMgrMsgChatRoomUpdate>},
                                   {144, &RunRequestWithValue<kReqRankList, 0>},
                                   {145, &RunRequestWithValue<kReqRankList, 1>},
                                   {150, &RunRequestWithValue<kReqRankList, 2>},
                                   {159, &RunRequestWithValue<kReqRankList, 3>},
                               });
