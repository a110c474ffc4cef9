// The trade's request and end, and the chat rooms: a request opens the window that asks the player
// (or is refused at once), the trade's end gives back what was offered, a room's sign shows over
// its owner, and the chat-room window follows the room's members.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "context/chatstate.h"
#include "context/contextaccess.h"
#include "context/itemoperations.h"
#include "context/playerstate.h"
#include "context/tradestate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/chatroomrequeststate.h"
#include "modes/game/chatroomstate.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/packets/actorgone.h"
#include "modes/game/packets/actorlookup.h"
#include "modes/game/packets/chatroomsigns.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "ui/chatroomvalues.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/character/chatroomrecord.h"
#include "windows/character/uichatroomwnd.h"

namespace tradechat {

constexpr uint32_t kRed = 0xFF;
constexpr uint32_t kCyan = 0xFFFF00;
constexpr uint32_t kEnteredColour = 0x808000;
constexpr uint32_t kLeftColour = 0x80;

// What the trade windows are told.
constexpr int kWndMsgTradeOffered = 50;   // to window 32: a1 the name, a2 the character id, a3 the level
constexpr int kWndMsgTradeAccepted = 51;  // to window 31
constexpr int kWndMsgTradeRefused = 52;
// The refusal the game mode sends in answer to a trade request.
constexpr intptr_t kTradeRefusalAnswer = 4;

constexpr size_t kNameBytes = 24;

UIWindows* Windows() { return InstanceUIWindows(); }

void Tell(UIWindow* window, int message, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0) {
  if (window) window->HandleMessage(nullptr, message, a1, a2, a3, 0);
}

void CloseWindow(int id) {
  if (UIWindows* windows = Windows()) windows->CloseWindowById(id);
}

UIWindow* OpenWindow(int id) {
  UIWindows* windows = Windows();
  return windows ? windows->CreateWindowById(id) : nullptr;
}

void ShowChatWindow() {
  if (UIWindows* windows = Windows()) windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
}

void TradeLine(int message, uint32_t colour) {
  if (UIWindows* windows = Windows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(message)), colour, 0, 0);
  }
}

// The chat window comes up and takes the message's text.
void SayTradeLine(int message, uint32_t colour) {
  ShowChatWindow();
  TradeLine(message, colour);
}

// ---- The trade ----

constexpr size_t kRequesterNameAt = 2;
constexpr size_t kRequesterIdAt = 26;
constexpr size_t kRequesterLevelAt = 30;
constexpr size_t kResultAt = 2;

constexpr int kMsgTradeCancelled = 74;
constexpr int kMsgTradeDone = 75;
constexpr int kMsgTradeFailed = 76;

void OfferTrade(CGameMode& mode, const PacketView& packet, bool withDetails) {
  const ChatState* context = ContextChat();
  if (context && context->m_chatSwitches.m_isTradeRefused) {
    SendGameModeMsg(mode, kReqTradeAnswer, kTradeRefusalAnswer, 0, 0, 0);
    return;
  }
  const std::string name(packet.FixedText(kRequesterNameAt, kNameBytes));
  const intptr_t id = withDetails ? static_cast<intptr_t>(packet.U32(kRequesterIdAt)) : 0;
  const intptr_t level = withDetails ? packet.I16(kRequesterLevelAt) : 0;
  Tell(OpenWindow(kWindowIdExchangeAccept), kWndMsgTradeOffered, reinterpret_cast<intptr_t>(name.c_str()), id, level);
  TradeState.m_partnerName = name;
}

void HandleTradeRequest(CGameMode& mode, const PacketView& packet) { OfferTrade(mode, packet, false); }
void HandleTradeRequestWithDetails(CGameMode& mode, const PacketView& packet) { OfferTrade(mode, packet, true); }

// 0x00EC: the partner's answer reaches an open trade window only.
void HandleTradeAnswer(CGameMode&, const PacketView& packet) {
  UIWindows* windows = Windows();
  UIWindow* trade = windows ? windows->FindWindowById(kWindowIdExchange) : nullptr;
  switch (packet.U8(kResultAt)) {
    case 0: Tell(trade, kWndMsgTradeAccepted); break;
    case 1: Tell(trade, kWndMsgTradeRefused); break;
    default: break;
  }
}

void ReturnOffer(CGameMode& mode) {
  GameModeItemGates(mode).m_isReturnPending = 0;
  if (HasClientContext()) ContextReturnTradeSlotsToInventory();
}

// 0x00EE.
void HandleTradeCancelled(CGameMode& mode, const PacketView&) {
  TradeState.m_isTradePending = 0;
  TradeState.m_isExchanging = 0;
  SendGameModeMsg(mode, kReqEndDrag, 0, 0, 0, 0);
  CloseWindow(kWindowIdExchange);
  CloseWindow(kWindowIdExchangeAccept);
  ReturnOffer(mode);
  SayTradeLine(kMsgTradeCancelled, kRed);
}

enum TradeEnd : uint8_t { kTradeDone = 0, kTradeFailed = 1 };

// 0x00F0.
void HandleTradeFinished(CGameMode& mode, const PacketView& packet) {
  TradeState.m_isExchanging = 0;
  SendGameModeMsg(mode, kReqEndDrag, 0, 0, 0, 0);
  CloseWindow(kWindowIdExchange);
  ShowChatWindow();
  switch (packet.U8(kResultAt)) {
    case kTradeDone: TradeLine(kMsgTradeDone, kCyan); break;
    case kTradeFailed:
      ReturnOffer(mode);
      TradeLine(kMsgTradeFailed, kRed);
      break;
    default: break;
  }
}

// 0x00F1.
void HandleTradeItemsReturned(CGameMode& mode, const PacketView&) {
  GameModeItemGates(mode).m_isReturnPending = 0;
  if (HasClientContext()) ContextMergeTradeSlotsIntoInventory();
}

// ---- Chat rooms ----

constexpr size_t kSignOwnerAt = 4;
constexpr size_t kSignRoomAt = 8;
constexpr size_t kSignLimitAt = 12;
constexpr size_t kSignCountAt = 14;
constexpr size_t kSignTypeAt = 16;
constexpr size_t kSignTitleAt = 17;
constexpr size_t kRemovedRoomAt = 2;
constexpr size_t kMemberCountAt = 2;
constexpr size_t kMemberNameAt = 4;
constexpr size_t kMemberLeftKindAt = 28;
constexpr size_t kRoleAt = 2;
constexpr size_t kRoleNameAt = 6;

constexpr int kMsgRoomMade = 64;
constexpr int kMsgTooManyRooms = 65;
constexpr int kMsgTitleTaken = 66;
constexpr int kMsgMemberEntered = 179;
constexpr int kMsgMemberLeft = 180;
constexpr int kMsgMemberExpelled = 181;

enum RoomResult : uint8_t { kRoomMade = 0, kTooManyRooms = 1, kTitleTaken = 2 };
enum MemberLeftKind : uint8_t { kMemberLeft = 0, kMemberExpelled = 1 };
// The role a joining member takes in the member list (0 is the owner's).
constexpr intptr_t kMemberRole = 1;
constexpr intptr_t kOwnerRole = 0;

UIChatRoomWnd* AsChatRoom(UIWindow* window) { return dynamic_cast<UIChatRoomWnd*>(window); }

// The room's window, opened when missing, with its record's member count made the packet's.
UIWindow* ChatRoomWithCount(int32_t count) {
  UIWindow* window = OpenWindow(kWindowIdChatRoom);
  if (UIChatRoomWnd* room = AsChatRoom(window)) {
    ChatRoomValues copy = room->m_room;
    copy.memberCount = count;
    Tell(room, UIChatRoomWnd::kMsgRoomValues, reinterpret_cast<intptr_t>(&copy));
  }
  return window;
}

// A room line that names a member; the name is an argument, so a '%' in it stays as it is.
void SayRoomLine(int message, const std::string& name, uint32_t colour) {
  const std::string line = FormatMessageText(GetMsgString(message), {name});
  if (UIWindows* windows = Windows()) {
    windows->OnManagerMessage(kMgrMsgChatRoomLine, reinterpret_cast<intptr_t>(line.c_str()), colour, 0, 0);
  }
}

void CloseChatRoomWindows() {
  CloseWindow(kWindowIdChatRoom);
  CloseWindow(kWindowIdChatRoomChange);
}

// 0x00D6.
void HandleRoomCreationResult(CGameMode& mode, const PacketView& packet) {
  GameModeChatRoomRequest(mode).m_isChatRoomRequestPending = 0;
  switch (packet.U8(kResultAt)) {
    case kRoomMade: {
      SayTradeLine(kMsgRoomMade, kCyan);
      UIWindow* room = OpenWindow(kWindowIdChatRoom);
      GameChatRoom.m_chatRoom = GameModeChatRooms(mode).m_chatRoomSettings;
      GameChatRoom.m_chatRoomJoined = 1;
      Tell(room, UIChatRoomWnd::kMsgRoomValues, reinterpret_cast<intptr_t>(&GameChatRoom.m_chatRoom));
      Tell(room, UIChatRoomWnd::kMsgClearMembers);
      const PlayerState* context = ContextPlayer();
      const std::string own = context ? context->GetCharacterName() : std::string();
      Tell(room, UIChatRoomWnd::kMsgAddMember, reinterpret_cast<intptr_t>(own.c_str()), kOwnerRole);
      break;
    }
    case kTooManyRooms: SayTradeLine(kMsgTooManyRooms, kRed); break;
    case kTitleTaken: SayTradeLine(kMsgTitleTaken, kRed); break;
    default: break;
  }
}

// 0x00D7: the sign over its owner, as a replay's record puts it back.
void HandleRoomSign(CGameMode& mode, const PacketView& packet) { RestoreChatRoomSign(mode, packet); }

// 0x00DF: the room's new values for the player's room window.
void HandleRoomChanged(CGameMode& mode, const PacketView& packet) {
  ChatRoomSign sign;
  if (!ReadChatRoomSign(packet, sign)) return;
  KeepChatRoomOwner(mode, sign.room.roomId, sign.owner);
  ChatRoomValues values;
  values.title = sign.room.title;
  values.publicFlag = sign.room.type;
  values.memberCount = sign.room.users;
  values.memberLimit = sign.room.limit;
  values.roomId = sign.room.roomId;
  Tell(OpenWindow(kWindowIdChatRoom), UIChatRoomWnd::kMsgRoomValues, reinterpret_cast<intptr_t>(&values));
}

// 0x00D8: the sign goes and the room is forgotten; the player's own room closes with it.
void HandleRoomRemoved(CGameMode& mode, const PacketView& packet) {
  const int32_t roomId = packet.I32(kRemovedRoomAt);
  uint32_t owner = 0;
  if (auto it = GameModeChatRooms(mode).m_chatRoomOwners.find(static_cast<uint32_t>(roomId));
      it != GameModeChatRooms(mode).m_chatRoomOwners.end()) {
    owner = it->second;
    GameModeChatRooms(mode).m_chatRoomOwners.erase(it);
  }
  // Owner 0 is a room the map never knew: no actor has its sign.
  if (owner != 0) packetactors::Send(packetactors::FindActorOf(mode, owner), kActorMsgChatRoomTitleOff);
  UIWindows* windows = Windows();
  const UIChatRoomWnd* shown = windows ? AsChatRoom(windows->FindWindowById(kWindowIdChatRoom)) : nullptr;
  if (shown && shown->m_room.roomId == roomId) CloseChatRoomWindows();
}

// 0x00DC.
void HandleMemberEntered(CGameMode&, const PacketView& packet) {
  const std::string name(packet.FixedText(kMemberNameAt, kNameBytes));
  UIWindow* room = ChatRoomWithCount(packet.I16(kMemberCountAt));
  Tell(room, UIChatRoomWnd::kMsgAddMember, reinterpret_cast<intptr_t>(name.c_str()), kMemberRole);
  SayRoomLine(kMsgMemberEntered, name, kEnteredColour);
}

// 0x00DD: the player leaving closes the room's windows, whether or not a room was shown.
void HandleMemberLeft(CGameMode&, const PacketView& packet) {
  const std::string name(packet.FixedText(kMemberNameAt, kNameBytes));
  const PlayerState* context = ContextPlayer();
  if (context && name == context->GetCharacterName()) {
    CloseChatRoomWindows();
    return;
  }
  UIWindow* room = ChatRoomWithCount(packet.I16(kMemberCountAt));
  Tell(room, UIChatRoomWnd::kMsgRemoveMember, reinterpret_cast<intptr_t>(name.c_str()));
  switch (packet.U8(kMemberLeftKindAt)) {
    case kMemberLeft: SayRoomLine(kMsgMemberLeft, name, kLeftColour); break;
    case kMemberExpelled: SayRoomLine(kMsgMemberExpelled, name, kLeftColour); break;
    default: break;
  }
}

// 0x00E1.
void HandleMemberRole(CGameMode&, const PacketView& packet) {
  const std::string name(packet.FixedText(kRoleNameAt, kNameBytes));
  Tell(OpenWindow(kWindowIdChatRoom), UIChatRoomWnd::kMsgChangeRole, reinterpret_cast<intptr_t>(name.c_str()),
       static_cast<intptr_t>(packet.U32(kRoleAt)));
}

}  // namespace tradechat

bool ReadChatRoomSign(const PacketView& packet, ChatRoomSign& out) {
  using namespace tradechat;
  // The title runs to the packet's own length, which may not claim more than arrived.
  const size_t total = packet.U16(2);
  if (packet.Length() < kSignTitleAt || total < kSignTitleAt || total > packet.Length()) return false;
  out.owner = packet.U32(kSignOwnerAt);
  out.room.roomId = packet.I32(kSignRoomAt);
  out.room.limit = packet.I16(kSignLimitAt);
  out.room.users = packet.I16(kSignCountAt);
  out.room.type = packet.U8(kSignTypeAt);
  out.room.text.clear();
  const std::string_view title = packet.FixedText(kSignTitleAt, total - kSignTitleAt);
  // Cut before a character that would not fit whole, so no half of one is shown.
  const size_t kept = title.size() <= kChatRoomTitleBytes
                          ? title.size()
                          : plat::ProcessCodePage().FitBytes(title.data(), title.size(), kChatRoomTitleBytes);
  out.room.title.assign(title.data(), kept);
  return true;
}

void KeepChatRoomOwner(CGameMode& mode, int32_t roomId, uint32_t owner) {
  const auto room = static_cast<uint32_t>(roomId);
  auto it = GameModeChatRooms(mode).m_chatRoomOwners.find(room);
  if (it != GameModeChatRooms(mode).m_chatRoomOwners.end()) {
    it->second = owner;
    return;
  }
  if (GameModeChatRooms(mode).m_chatRoomOwners.size() >= ChatRoomState::kMaxChatRoomOwners) {
    plat::LogWarning("game: chat room %u not kept, %zu rooms known", room,
                     GameModeChatRooms(mode).m_chatRoomOwners.size());
    return;
  }
  GameModeChatRooms(mode).m_chatRoomOwners.emplace(room, owner);
}

REGISTER_PACKET_HANDLER(kPacketTradeRequest00E5, tradechat::HandleTradeRequest);
REGISTER_PACKET_HANDLER(kPacketTradeRequest01F4, tradechat::HandleTradeRequestWithDetails);
REGISTER_PACKET_HANDLER(kPacketTradeAnswer, tradechat::HandleTradeAnswer);
REGISTER_PACKET_HANDLER(kPacketTradeCancelled, tradechat::HandleTradeCancelled);
REGISTER_PACKET_HANDLER(kPacketTradeFinished, tradechat::HandleTradeFinished);
REGISTER_PACKET_HANDLER(kPacketTradeItemsReturned, tradechat::HandleTradeItemsReturned);
REGISTER_PACKET_HANDLER(kPacketRoomCreationResult, tradechat::HandleRoomCreationResult);
REGISTER_PACKET_HANDLER(kPacketRoomSign, tradechat::HandleRoomSign);
REGISTER_PACKET_HANDLER(kPacketRoomChanged, tradechat::HandleRoomChanged);
REGISTER_PACKET_HANDLER(kPacketRoomRemoved, tradechat::HandleRoomRemoved);
REGISTER_PACKET_HANDLER(kPacketMemberEntered, tradechat::HandleMemberEntered);
REGISTER_PACKET_HANDLER(kPacketMemberLeft, tradechat::HandleMemberLeft);
REGISTER_PACKET_HANDLER(kPacketMemberRole, tradechat::HandleMemberRole);
