// The party booking board's answers (registration, the list and its single changes, withdrawal)
// and the social notices: the party's invitation setting and sharing rules, friend requests and
// removals, refusals to join a chat room, and the results of blocking another player's chat.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "context/chatstate.h"
#include "context/partybookedjobs.h"
#include "context/partystate.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "context/windownotices.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "data/seekpartyinfo.h"
#include "modes/game/chatroomrequeststate.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/resultnotices.h"
#include "modes/game/packets/shopwindows.h"
#include "modes/game/whisperblockstate.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/character/acceptwnds.h"
#include "windows/mapchat/seekpartywnds.h"

namespace {

void BookingBox(int message) {
  ContextWindowNotices().ShowMessageBox(GetMsgString(message), shopwindows::kBoxCaption, shopwindows::kBoxWidth,
                                        shopwindows::kBoxHeight);
}

SeekPartyInfo* BookingList() {
  PartyState* party = ContextParty();
  return party ? &party->m_seekPartyInfo : nullptr;
}

void RedrawBookingList() { ContextWindowNotices().RedrawWindow(kWindowIdSeekPartyList); }

// ---- 0x0803: registered ----

constexpr int16_t kRegistered = 0;
constexpr int16_t kRegisterTwice = 2;
constexpr int kMsgRegisterTwice = 1941;
constexpr int kMsgRegisterFailed = 1826;

void HandlePartyBookingRegistered(CGameMode&, const PacketView& packet) {
  const int16_t result = packet.I16(2);
  if (result != kRegistered) return BookingBox(result == kRegisterTwice ? kMsgRegisterTwice : kMsgRegisterFailed);
  if (SeekPartyInfo* list = BookingList()) list->m_registeredAt = timeGetTime();
  IContextWindowNotices& windows = ContextWindowNotices();
  windows.OpenWindow(kWindowIdSeekParty);
  // The registration form gives way to the registered advertisement: the jobs it asked for are
  // booked.
  if (!windows.IsWindowOpen(kWindowIdSeekPartyMB)) return;
  UIWindows* manager = InstanceUIWindows();
  if (auto* form = dynamic_cast<UISeekPartyMBWnd*>(manager ? manager->GetOpenWindow(kWindowIdSeekPartyMB) : nullptr)) {
    BookedJobs().SetBookedJobs(form->LastRequest().jobs);
  }
  windows.CloseWindow(kWindowIdSeekPartyMB);
}

// ---- 0x0805, 0x0809, 0x080A, 0x080B: the list ----

constexpr size_t kBookingMoreAt = 4;
constexpr size_t kBookingRecordsAt = 5;
constexpr int kMsgNoBookings = 1827;

void HandlePartyBookingList(CGameMode&, const PacketView& packet) {
  SeekPartyInfo* list = BookingList();
  if (!list) return;
  // Whole records of the bytes that arrived: the length field is not believed.
  const std::span<const uint8_t> page = packet.Tail(kBookingRecordsAt);
  const size_t count = page.size() / SeekPartyEntry::kSize;
  list->m_listReceived = 1;
  IContextWindowNotices& windows = ContextWindowNotices();
  if (!windows.IsWindowOpen(kWindowIdSeekPartyList)) return;
  if (count == 0) {
    BookingBox(kMsgNoBookings);
    list->m_moreAvailable = 0;
    return;
  }
  list->ReceiveList(page, static_cast<int32_t>(count), packet.U8(kBookingMoreAt));
  plat::LogTrace("game: booking list %zu rows", list->m_listedRows.size());
  RedrawBookingList();
}

void HandlePartyBookingAdded(CGameMode&, const PacketView& packet) {
  SeekPartyInfo* list = BookingList();
  SeekPartyEntry entry;
  if (!list || !SeekPartyEntry::Read(packet.Bytes(2, SeekPartyEntry::kSize), entry)) return;
  list->OnNewEntry(entry);
  RedrawBookingList();
}

void HandlePartyBookingUpdated(CGameMode&, const PacketView& packet) {
  SeekPartyInfo* list = BookingList();
  if (!list) return;
  std::array<int16_t, SeekPartyEntry::kJobCount> jobs{};
  for (size_t i = 0; i < jobs.size(); ++i) jobs[i] = packet.I16(6 + 2 * i);
  list->UpdateJobs(packet.I32(2), jobs);
  RedrawBookingList();
}

void HandlePartyBookingRemoved(CGameMode&, const PacketView& packet) {
  if (SeekPartyInfo* list = BookingList()) list->RemoveEntry(packet.I32(2));
  RedrawBookingList();
}

// ---- 0x0807: withdrawn ----

constexpr uint16_t kWithdrawNone = 2;
constexpr uint16_t kWithdrawGone = 3;
constexpr int kMsgWithdrawNone = 1828;
constexpr int kMsgWithdrawGone = 1829;

void HandlePartyBookingDeleted(CGameMode&, const PacketView& packet) {
  const uint16_t result = packet.U16(2);
  if (result == kWithdrawNone) return BookingBox(kMsgWithdrawNone);
  if (result > kWithdrawGone) return;
  if (result == kWithdrawGone) BookingBox(kMsgWithdrawGone);
  ContextWindowNotices().CloseWindow(kWindowIdSeekParty);
}

// ---- 0x02C9: the invitation setting ----

constexpr int kMsgAllRefused = 1325;
constexpr int kMsgAllAccepted = 1326;
constexpr uint32_t kInviteSettingColour = 0x64FFFF;

void HandlePartyInviteSetting(CGameMode&, const PacketView& packet) {
  const uint8_t refuse = packet.U8(2);
  if (PartyState* party = ContextParty()) party->m_refuseAllInvitations = refuse;
  plat::LogTrace("game: party invitations %s", refuse ? "refused" : "accepted");
  ChatNoticeLine(GetMsgString(refuse ? kMsgAllRefused : kMsgAllAccepted), kInviteSettingColour);
}

// ---- 0x07D8: the sharing rules ----

constexpr uint32_t kSharingColour = 0xFFFF;
constexpr intptr_t kSharingLineKind = 11;
constexpr int kMsgPartySettings = 291;
constexpr int kMsgRuleExp = 292;
constexpr int kMsgRulePickUp = 293;
constexpr int kMsgRuleSharing = 738;
constexpr int kMsgEachOwn = 287;
constexpr int kMsgShared = 288;
constexpr int kMsgInTurn = 290;
constexpr int kMsgCannotChange = 1535;
constexpr uint32_t kExpCannotChange = 2;
constexpr size_t kSharingLineBytes = 256;

void SharingLine(int rule, uint32_t value, int firstOther) {
  char text[kSharingLineBytes];
  const char* head = GetMsgString(kMsgPartySettings);
  const char* name = GetMsgString(rule);
  if (value == 0) {
    std::snprintf(text, sizeof(text), "%s - %s : %s", head, name, GetMsgString(kMsgEachOwn));
  } else if (value == 1) {
    std::snprintf(text, sizeof(text), "%s - %s : %s", head, name, GetMsgString(firstOther));
  } else if (value == kExpCannotChange && rule == kMsgRuleExp) {
    std::snprintf(text, sizeof(text), "%s - %s : %s(%s)", head, name, GetMsgString(kMsgEachOwn),
                  GetMsgString(kMsgCannotChange));
  } else {
    return;
  }
  ChatNoticeLine(text, kSharingColour, kSharingLineKind);
}

void HandlePartySharing(CGameMode&, const PacketView& packet) {
  const uint32_t exp = packet.U32(2);
  const uint8_t pickUp = packet.U8(6);
  const uint8_t sharing = packet.U8(7);
  if (PartyState* party = ContextParty()) {
    party->m_partyOption1 = static_cast<int32_t>(exp);
    party->m_partyOption2 = pickUp;
    party->m_partyOption3 = sharing;
  }
  plat::LogTrace("game: party sharing %u %u %u", exp, pickUp, sharing);
  IContextWindowNotices& windows = ContextWindowNotices();
  if (windows.IsWindowOpen(kWindowIdPartySetting)) windows.Tell(kWindowIdPartySetting, kWndMsgRefresh, 0);
  windows.ManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0);
  SharingLine(kMsgRuleExp, exp, kMsgShared);
  SharingLine(kMsgRulePickUp, pickUp, kMsgInTurn);
  SharingLine(kMsgRuleSharing, sharing, kMsgShared);
}

// ---- 0x0207, 0x020A: friends ----

constexpr size_t kFriendNameAt = 10;
constexpr size_t kFriendNameBytes = 24;
constexpr intptr_t kFriendRefused = 0;

void HandleFriendRequest(CGameMode& mode, const PacketView& packet) {
  const int32_t account = packet.I32(2);
  const int32_t character = packet.I32(6);
  const PlayerState* context = ContextPlayer();
  const bool refused = context && (IsYellowAccountId(static_cast<int32_t>(context->m_accountId)) ||
                                   ContextChat()->m_chatSwitches.m_isTradeRefused);

  if (refused) {
    SendGameModeMsg(mode, kReqFriendAnswer, account, character, kFriendRefused);
    return;
  }
  const std::string name(packet.FixedText(kFriendNameAt, kFriendNameBytes));
  UIWindow* ask = shopwindows::Open(UIJoinFriendAcceptWnd::kWindowId);
  if (ask) {
    ask->HandleMessage(nullptr, UIJoinFriendAcceptWnd::kMsgRequest, account, character,
                       reinterpret_cast<intptr_t>(name.c_str()), 0);
  }
}

void HandleFriendRemoved(CGameMode&, const PacketView& packet) {
  SocialState* social = ContextSocial();
  if (social && social->RemoveFriendById(packet.U32(6))) social->RefreshFriendWindow();
}

// ---- 0x00DA: a chat room refused the player ----

constexpr ResultNotice kChatRoomRefusals[] = {
    {0, 67}, {1, 7}, {2, 68}, {4, 55}, {5, 432}, {6, 433}, {7, 434},
};

void HandleChatRoomRefused(CGameMode& mode, const PacketView& packet) {
  GameModeChatRoomRequest(mode).m_isChatRoomRequestPending = 0;
  const uint8_t reason = packet.U8(2);
  if (const ResultNotice* row = FindResultNotice(kChatRoomRefusals, reason)) {
    ContextWindowNotices().ManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0);
    ChatNoticeLine(GetMsgString(row->message), kRefusalColour);
  }
}

// ---- 0x00D1, 0x0AE1: blocking another's chat ----

constexpr uint32_t kBlockColour = 0xFFFF;
struct BlockOutcome {
  uint8_t kind;
  uint8_t result;
  int message;
};
constexpr BlockOutcome kWhisperBlockOutcomes[] = {
    {0, 1, 194}, {0, 2, 195}, {1, 0, 196}, {1, 1, 197}, {1, 2, 198},
};
constexpr BlockOutcome kChatBlockOutcomes[] = {
    {0, 0, 3389}, {0, 1, 3390}, {0, 2, 3391}, {1, 0, 3392}, {1, 1, 3393}, {1, 2, 3394},
};

template <size_t N>
void BlockLine(const BlockOutcome (&outcomes)[N], uint8_t kind, uint8_t result, const std::string& name) {
  for (const BlockOutcome& row : outcomes) {
    if (row.kind == kind && row.result == result) ChatNoticeLine(name + GetMsgString(row.message), kBlockColour);
  }
}

void HandleWhisperBlockResult(CGameMode& mode, const PacketView& packet) {
  ContextWindowNotices().ManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0);
  WhisperBlockState& block = GameModeWhisperBlock(mode);
  block.m_isWhisperBlockPending = 0;
  BlockLine(kWhisperBlockOutcomes, packet.U8(2), packet.U8(3), block.m_whisperBlockName);
}

constexpr size_t kBlockNameBytes = 24;

void HandleChatBlockResult(CGameMode& mode, const PacketView& packet) {
  ContextWindowNotices().ManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0);
  GameModeWhisperBlock(mode).m_isWhisperBlockPending = 0;
  BlockLine(kChatBlockOutcomes, packet.U8(26), packet.U8(27), std::string(packet.FixedText(2, kBlockNameBytes)));
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketPartyBookingRegistered, HandlePartyBookingRegistered);
REGISTER_PACKET_HANDLER(kPacketPartyBookingList, HandlePartyBookingList);
REGISTER_PACKET_HANDLER(kPacketPartyBookingDeleted, HandlePartyBookingDeleted);
REGISTER_PACKET_HANDLER(kPacketPartyBookingAdded, HandlePartyBookingAdded);
REGISTER_PACKET_HANDLER(kPacketPartyBookingUpdated, HandlePartyBookingUpdated);
REGISTER_PACKET_HANDLER(kPacketPartyBookingRemoved, HandlePartyBookingRemoved);
REGISTER_PACKET_HANDLER(kPacketPartyInviteSetting, HandlePartyInviteSetting);
REGISTER_PACKET_HANDLER(kPacketPartySharing, HandlePartySharing);
REGISTER_PACKET_HANDLER(kPacketFriendRequest, HandleFriendRequest);
REGISTER_PACKET_HANDLER(kPacketFriendRemoved, HandleFriendRemoved);
REGISTER_PACKET_HANDLER(kPacketChatRoomRefused, HandleChatRoomRefused);
REGISTER_PACKET_HANDLER(kPacketWhisperBlockResult, HandleWhisperBlockResult);
REGISTER_PACKET_HANDLER(kPacketChatBlockResult, HandleChatBlockResult);
