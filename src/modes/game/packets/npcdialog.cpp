// A non-player character's dialog (pages, the next and close buttons, the choice menu), its shops
// (the buy-or-sell choice, three kinds of stock and the deal's result), the one-shot windows it
// opens (warp destinations, refining) and the requests of other players that wait for an answer
// (party invitation, couple and adoption proposals, the star place), with the results of a party's
// creation and a warp point's memo. Server texts are cut at a character boundary to the windows'
// buffers and end at their first NUL; they are handed on as text, never as a format.
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "context/itemliststate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/messagenumbers.h"
#include "data/bartermarketitemmgr.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "modes/game/chatroomstate.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/npcdialogstate.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/windowtrace.h"
#include "network/packetids.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/language.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/character/choosewarpwnd.h"
#include "windows/character/choosewnd.h"
#include "windows/character/saydialogwnd.h"

// Named apart: the unity build compiles the folder's files together.
namespace npcdialog {

using A = intptr_t;

// The windows' buffers, their NUL included.
constexpr size_t kPageBufferBytes = 2050;
constexpr size_t kMenuBufferBytes = 2047;
constexpr size_t kTextAt = 8;
constexpr size_t kPartnerAt = 4;
constexpr size_t kButtonPartnerAt = 2;
constexpr uint32_t kPageFontFlags = 0x1F;
constexpr char kMenuSeparator = ':';

// Window messages of the windows this file opens (their classes name them too).
constexpr int kWndMsgShopStock = 36;
constexpr int kWndMsgPartyInvite = 56;
constexpr int kWndMsgCoupleProposal = 90;
constexpr int kWndMsgAdoptionProposal = 91;
constexpr int kWndMsgStarPlace = 91;

constexpr uint32_t kColourDone = 0xFFFF00;
constexpr uint32_t kColourFailed = 0xFF;

UIWindows* Windows() { return InstanceUIWindows(); }

void Tell(UIWindow* window, int message, A a1 = 0, A a2 = 0) {
  if (window) window->HandleMessage(nullptr, message, a1, a2, 0, 0);
}

UIWindow* Find(int id) {
  UIWindows* windows = Windows();
  return windows ? windows->FindWindowById(id) : nullptr;
}

void Close(int id) {
  if (UIWindows* windows = Windows()) windows->CloseWindowById(id);
}

void ChatLine(int messageId, uint32_t colour) {
  UIWindows* windows = Windows();
  if (!windows) return;
  windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<A>(GetMsgString(messageId)), colour, 0, 0);
}

// The text from the offset to its first NUL, cut at a character boundary to fit the buffer with
// its NUL; a cut is noted once.
std::string ServerText(const PacketView& packet, size_t offset, size_t bufferBytes, const char* what) {
  const std::span<const uint8_t> tail = packet.Tail(offset);
  std::string_view text(reinterpret_cast<const char*>(tail.data()), tail.size());
  text = text.substr(0, text.find('\0'));
  const size_t kept = plat::ProcessCodePage().FitBytes(text.data(), text.size(), bufferBytes - 1);
  if (kept < text.size()) {
    plat::LogWarning("game: npc %s of %zu bytes cut to %zu", what, text.size(), kept);
  }
  return std::string(text.substr(0, kept));
}

void Talking(CGameMode& mode, uint32_t partner) {
  GameModeNpcDialog(mode).m_isNpcTalking = 1;
  GameModeNpcDialog(mode).m_npcTalkPartnerId = partner;
}

// ---- Dialog ----

void HandleDialogText(CGameMode& mode, const PacketView& packet) {
  const uint32_t partner = packet.U32(kPartnerAt);
  Talking(mode, partner);
  std::string prefix;
  if (ClientInfo.ServiceType == kServiceGermany) {
    char charset[8];
    std::snprintf(charset, sizeof(charset), "|%02x", GetCharsetFromFontFlags(kPageFontFlags) & 0xFF);
    prefix = charset;
  }
  const std::string page = prefix + ServerText(packet, kTextAt, kPageBufferBytes - prefix.size(), "page");
  plat::LogTrace("game: npc %u page %s", partner, page.c_str());
  Tell(OpenGameWindow(kWindowIdSayDialog), kWndMsgDialogText, reinterpret_cast<A>(page.c_str()),
       static_cast<int32_t>(partner));
}

void HandleNextButton(CGameMode& mode, const PacketView& packet) {
  const uint32_t partner = packet.U32(kButtonPartnerAt);
  Talking(mode, partner);
  plat::LogTrace("game: npc %u page next", partner);
  Tell(OpenGameWindow(kWindowIdSayDialog), UISayDialogWnd::kMsgOfferNext);
}

void HandleCloseButton(CGameMode& mode, const PacketView& packet) {
  const uint32_t partner = packet.U32(kButtonPartnerAt);
  plat::LogTrace("game: npc %u close", partner);
  if (UIWindow* say = Find(kWindowIdSayDialog)) {
    Tell(say, UISayDialogWnd::kMsgWithdrawButton);
    Tell(say, UISayDialogWnd::kMsgOfferClose);
    return;
  }
  GameModeNpcDialog(mode).m_isNpcTalking = 0;
  GameModeNpcDialog(mode).m_npcTalkPartnerId = partner;
  Close(kWindowIdSayDialog);
  Close(kWindowIdChoose);
  Close(kWindowIdDialogExtra);
}

void HandleChoiceMenu(CGameMode& mode, const PacketView& packet) {
  GameModeNpcDialog(mode).m_isNpcTalking = 1;
  const uint32_t partner = packet.U32(kPartnerAt);
  const std::string menu = ServerText(packet, kTextAt, kMenuBufferBytes, "menu");
  Close(kWindowIdChoose);
  UIWindow* choose = OpenGameWindow(kWindowIdChoose);
  // The pieces between separators in order; an empty one is no option. A separator byte inside a
  // double-byte character does not cut.
  const plat::CodePage& codePage = plat::ProcessCodePage();
  const char* const end = menu.data() + menu.size();
  int option = 0;
  for (const char* at = menu.data(); at < end;) {
    const char* stop = codePage.Find(at, end, kMenuSeparator);
    if (stop > at) {
      const std::string piece(at, stop);
      plat::LogTrace("game: npc %u menu %d %s", partner, ++option, piece.c_str());
      Tell(choose, UIChooseWnd::kMsgAddOption, reinterpret_cast<A>(piece.c_str()));
    }
    at = stop + (stop < end ? 1 : 0);
  }
  Tell(choose, UIChooseWnd::kMsgNpcId, static_cast<int32_t>(partner));
  Tell(Find(kWindowIdSayDialog), UISayDialogWnd::kMsgWithdrawButton);
}

// ---- Shops ----

constexpr size_t kStockAt = 4;
constexpr size_t kStock13Bytes = 13;
constexpr size_t kStock15Bytes = 15;
constexpr int32_t kStockIdentified = 1;
constexpr int32_t kSecondValueScale = 10;

void HandleBuySellChoice(CGameMode& mode, const PacketView& packet) {
  GameModeNpcDialog(mode).m_isNpcTalking = 1;
  Tell(OpenGameWindow(kWindowIdChooseSellBuy), kWndMsgOwnerActor, static_cast<int32_t>(packet.U32(kButtonPartnerAt)));
  Close(kWindowIdItemShop);
  Close(kWindowIdItemPurchase);
  Close(kWindowIdItemSell);
}

// The whole records after the header: the count comes from the length that arrived.
size_t StockRecords(const PacketView& packet, size_t recordBytes) {
  return packet.Length() < kStockAt ? 0 : (packet.Length() - kStockAt) / recordBytes;
}

void OpenShopPair(int shop, int purchase) {
  for (int id : {shop, purchase}) {
    UIWindow* window = OpenGameWindow(id);
    Tell(window, kWndMsgShopStock);
    Tell(window, kWndMsgRefreshData);
  }
}

ItemCartEntry StockEntry(int32_t price, int32_t discounted, int32_t type, const std::string& number) {
  ItemCartEntry entry;
  entry.index = -1;
  entry.price = price;
  entry.price2 = discounted;
  entry.type = type;
  entry.isIdentified = kStockIdentified;
  entry.itemNumber = number.c_str();
  return entry;
}

void HandleShopStock(CGameMode&, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  context->ClearShopLists();
  const size_t count = StockRecords(packet, kStock13Bytes);
  for (size_t n = 0; n < count; ++n) {
    const size_t at = kStockAt + n * kStock13Bytes;
    const std::string number = std::to_string(packet.U32(at + 9));
    context->AddShopStockFromEntry(StockEntry(packet.I32(at), packet.I32(at + 4), packet.U8(at + 8), number), false);
  }
  OpenShopPair(kWindowIdItemShop, kWindowIdItemPurchase);
}

void HandleSecondShopStock(CGameMode&, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  context->ClearShopLists();
  const size_t count = StockRecords(packet, kStock15Bytes);
  for (size_t n = 0; n < count; ++n) {
    const size_t at = kStockAt + n * kStock15Bytes;
    const std::string number = std::to_string(packet.U32(at));
    const int32_t price = static_cast<int32_t>(packet.U32(at + 5));
    context->AddItemFromPacket(StockEntry(price, price, packet.U8(at + 4), number),
                               static_cast<int32_t>(packet.U32(at + 9)),
                               static_cast<uint16_t>(packet.U16(at + 13) / kSecondValueScale));
  }
  OpenShopPair(kWindowIdParaItemShop, kWindowIdParaItemPurchase);
}

void HandleBarterStock(CGameMode&, const PacketView& packet) {
  CBarterMarketItemMgr* barter = InstanceCBarterMarketItemMgr();
  if (!barter) return;
  barter->Clear();
  const size_t count = StockRecords(packet, CBarterMarketItemMgr::kPacketEntrySize);
  for (size_t n = 0; n < count; ++n) {
    BarterItemEntry entry;
    if (CBarterMarketItemMgr::ReadPacketEntry(packet.Tail(kStockAt + n * CBarterMarketItemMgr::kPacketEntrySize),
                                              entry)) {
      barter->AddItemsFromPacket(entry);
    }
  }
  for (int id : {kWindowIdBartermarket, kWindowIdBarterItemPurchase}) {
    Tell(OpenGameWindow(id), kWndMsgRefreshData);
  }
}

constexpr int kMsgDealDone = 54;
constexpr int kMsgDealFailed = 57;
enum DealResult : uint8_t { kDealDone = 0, kDealFailed = 1 };

void HandleDealResult(CGameMode&, const PacketView& packet) {
  const uint8_t result = packet.U8(2);
  if (result == kDealDone) ChatLine(kMsgDealDone, kColourDone);
  else if (result == kDealFailed) ChatLine(kMsgDealFailed, kColourFailed);
  if (ItemListState* context = ContextItemLists()) context->ClearShopLists();
  Close(kWindowIdItemShop);
  Close(kWindowIdItemSell);
}

// ---- One-shot windows ----

constexpr size_t kWarpSkillAt = 2;
constexpr size_t kWarpNamesAt = 4;
constexpr size_t kWarpNameBytes = 16;
constexpr size_t kWarpNameCount = 4;

void HandleWarpDestinations(CGameMode&, const PacketView& packet) {
  Close(kWindowIdChooseWarp);
  UIWindow* warp = OpenGameWindow(kWindowIdChooseWarp);
  Tell(warp, UIChooseWarpWnd::kMsgSkillId, packet.U16(kWarpSkillAt));
  for (size_t n = 0; n < kWarpNameCount; ++n) {
    const std::string name(packet.FixedText(kWarpNamesAt + n * kWarpNameBytes, kWarpNameBytes));
    if (!name.empty()) Tell(warp, UIChooseWarpWnd::kMsgAddDestination, reinterpret_cast<A>(name.c_str()));
  }
  Tell(warp, UIChooseWarpWnd::kMsgAddDestination, reinterpret_cast<A>(UIChooseWarpWnd::kCancel));
}

void HandleRefiningOpen(CGameMode&, const PacketView&) { OpenGameWindow(kWindowIdRefining); }

// ---- Requests ----

constexpr size_t kPartyIdAt = 2;
constexpr size_t kPartyNameAt = 6;
constexpr size_t kNameBytes = 24;
constexpr size_t kProposalFirstAt = 2;
constexpr size_t kProposalSecondAt = 6;
constexpr size_t kProposalNameAt = 10;

void HandlePartyInvitation(CGameMode& mode, const PacketView& packet) {
  std::string name(packet.FixedText(kPartyNameAt, kNameBytes));
  if (const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
      filter && filter->HasForbiddenWord(name.c_str())) {
    filter->Filter(name);
  }
  GameModeChatRooms(mode).m_lastPartyInviteName = name;
  Tell(OpenUnaskedWindow(kWindowIdJoinPartyAccept), kWndMsgPartyInvite, static_cast<int32_t>(packet.U32(kPartyIdAt)),
       reinterpret_cast<A>(GameModeChatRooms(mode).m_lastPartyInviteName.c_str()));
}

void Proposal(CGameMode& mode, const PacketView& packet, int window, int message) {
  const std::string name(packet.FixedText(kProposalNameAt, kNameBytes));
  GameModeChatRooms(mode).m_adoptRequesterIds[0] = packet.U32(kProposalFirstAt);
  GameModeChatRooms(mode).m_adoptRequesterIds[1] = packet.U32(kProposalSecondAt);
  Tell(OpenUnaskedWindow(window), message, static_cast<int32_t>(GameModeChatRooms(mode).m_adoptRequesterIds[1]),
       reinterpret_cast<A>(name.c_str()));
}

void HandleCoupleProposal(CGameMode& mode, const PacketView& packet) {
  Proposal(mode, packet, kWindowIdCoupleAccept, kWndMsgCoupleProposal);
}

void HandleAdoptionProposal(CGameMode& mode, const PacketView& packet) {
  Proposal(mode, packet, kWindowIdBabyAccept, kWndMsgAdoptionProposal);
}

void HandleStarPlace(CGameMode&, const PacketView& packet) {
  Tell(OpenUnaskedWindow(kWindowIdStarPlaceAccept), kWndMsgStarPlace, static_cast<int8_t>(packet.U8(2)));
}

// ---- Results ----

struct ResultLine {
  int messageId;
  uint32_t colour;
};
constexpr ResultLine kPartyCreatedLines[] = {
    {77, kColourDone}, {78, kColourFailed}, {79, kColourFailed}, {1387, kColourFailed}};
constexpr ResultLine kWarpPointLines[] = {
    {217, kColourDone}, {214, kColourFailed}, {216, kColourFailed}, {2535, kColourFailed}};

void HandlePartyCreated(CGameMode&, const PacketView& packet) {
  const uint8_t result = packet.U8(2);
  if (result >= std::size(kPartyCreatedLines)) return;
  ChatLine(kPartyCreatedLines[result].messageId, kPartyCreatedLines[result].colour);
  if (result == 0) OpenGameWindow(kWindowIdMessenger);
}

void HandleWarpPointSaved(CGameMode&, const PacketView& packet) {
  const uint8_t result = packet.U8(2);
  UIWindows* windows = Windows();
  if (!windows || result >= std::size(kWarpPointLines)) return;
  const A text = reinterpret_cast<A>(GetMsgString(kWarpPointLines[result].messageId));
  windows->OnManagerMessage(kMgrMsgChatLine, text, kWarpPointLines[result].colour, 0, 0);
  windows->OnManagerMessage(kMgrMsgChatLine2, text, kWarpPointLines[result].colour, 0, 0);
}

}  // namespace npcdialog

REGISTER_PACKET_HANDLER(kPacketDialogText, npcdialog::HandleDialogText);
REGISTER_PACKET_HANDLER(kPacketNextButton, npcdialog::HandleNextButton);
REGISTER_PACKET_HANDLER(kPacketCloseButton, npcdialog::HandleCloseButton);
REGISTER_PACKET_HANDLER(kPacketChoiceMenu, npcdialog::HandleChoiceMenu);
REGISTER_PACKET_HANDLER(kPacketBuySellChoice, npcdialog::HandleBuySellChoice);
REGISTER_PACKET_HANDLER(kPacketShopStock, npcdialog::HandleShopStock);
REGISTER_PACKET_HANDLER(kPacketSecondShopStock, npcdialog::HandleSecondShopStock);
REGISTER_PACKET_HANDLER(kPacketBarterStock, npcdialog::HandleBarterStock);
REGISTER_PACKET_HANDLER(kPacketDealResult, npcdialog::HandleDealResult);
REGISTER_PACKET_HANDLER(kPacketWarpDestinations, npcdialog::HandleWarpDestinations);
REGISTER_PACKET_HANDLER(kPacketRefiningOpen, npcdialog::HandleRefiningOpen);
REGISTER_PACKET_HANDLER(kPacketPartyInvitation00FE, npcdialog::HandlePartyInvitation);
REGISTER_PACKET_HANDLER(kPacketPartyInvitation02C6, npcdialog::HandlePartyInvitation);
REGISTER_PACKET_HANDLER(kPacketCoupleProposal, npcdialog::HandleCoupleProposal);
REGISTER_PACKET_HANDLER(kPacketAdoptionProposal, npcdialog::HandleAdoptionProposal);
REGISTER_PACKET_HANDLER(kPacketStarPlace, npcdialog::HandleStarPlace);
REGISTER_PACKET_HANDLER(kPacketPartyCreated, npcdialog::HandlePartyCreated);
REGISTER_PACKET_HANDLER(kPacketWarpPointSaved, npcdialog::HandleWarpPointSaved);
