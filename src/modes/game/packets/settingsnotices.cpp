// The settings the server confirms (equipment shown, calls, the companions' feeding), its notices
// and rate information, and the answers that feed small feature windows: styling shop, attendance,
// spell list, airship and navigation requests, warp list, castle information, collection, the
// dialog's signal, the partner's name and the echo the server asks for.
#include "modes/game/packets/settingsnotices.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "context/chatstate.h"
#include "context/chatswitchstate.h"
#include "context/companionstate.h"
#include "context/contextlua.h"
#include "context/loginvalues.h"
#include "context/snapshotstate.h"
#include "context/windownotices.h"
#include "core/lebytes.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/gamemodeparts.h"
#include "modes/game/noticeballoons.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/dispatcher.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "network/packetview.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/controls/balloontext.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

SettingsNoticeState SettingsNotices;

namespace {

constexpr uint32_t kSettingsNoticeColour = 0x64FFFF;
constexpr uint32_t kSettingsRedColour = 0xFF;
constexpr const char* kSettingsBoxCaption = UIMessageBox::kKoreanCaption;
constexpr int kSettingsBoxWidth = 280;
constexpr int kSettingsBoxHeight = 120;

void SettingsNotice(int message, uint32_t colour) { ChatNoticeLine(GetMsgString(message), colour); }
void SettingsBox(const std::string& text, int width = kSettingsBoxWidth, int height = kSettingsBoxHeight) {
  ContextWindowNotices().ShowMessageBox(text.c_str(), kSettingsBoxCaption, width, height);
}
void SendSettingsPacket(uint8_t* bytes, int size) {
  if (CKesConnection* connection = InstanceCKesConnection()) connection->SendPacket(size, bytes);
}

// ---- 0x0A95, 0x0AA8, 0x0ADC: the player's settings ----

constexpr int kMsgEquipHidden = 1358;   // + 1: shown to others
constexpr int kMsgCallsAllowed = 2978;  // + 1: refused

void ApplyConfigFlags(const PacketView& packet) {
  const uint8_t equipOpen = packet.U8(2) != 0 ? 1 : 0;
  const uint8_t call = packet.U8(3) != 0 ? 1 : 0;
  ChatState* context = ContextChat();
  if (!context) return;
  context->m_chatSwitches.m_isEquipOpen = equipOpen;
  SettingsNotice(kMsgEquipHidden + equipOpen, kSettingsNoticeColour);
  IContextWindowNotices& windows = ContextWindowNotices();
  if (windows.IsWindowOpen(kWindowIdEquip)) windows.Tell(kWindowIdEquip, kWndMsgRefresh, 0);
  context->m_chatSwitches.m_isCallRefused = call;
  SettingsNotice(kMsgCallsAllowed + call, kSettingsNoticeColour);
}

void HandleConfigFlags(CGameMode&, const PacketView& packet) { ApplyConfigFlags(packet); }

void HandleConfigFlagsPet(CGameMode&, const PacketView& packet) {
  ApplyConfigFlags(packet);
  if (CompanionState* companions = ContextCompanions()) companions->SetPetAutoFeeding(packet.U8(4));
}

void HandleConfigFlagsHomun(CGameMode& mode, const PacketView& packet) {
  HandleConfigFlagsPet(mode, packet);
  if (CompanionState* companions = ContextCompanions()) companions->SetHomunSelfFeeding(packet.U8(5));
}

// ---- 0x08CB, 0x097B: the rates ----

constexpr size_t kRateExpAt = 4;
constexpr size_t kRateDeathAt = 8;
constexpr size_t kRateDropAt = 12;
constexpr size_t kRateEntriesAt = 16;
constexpr size_t kRateEntryBytes = 13;
constexpr size_t kRateEntryExpAt = 1;
constexpr size_t kRateEntryDeathAt = 5;
constexpr size_t kRateEntryDropAt = 9;
constexpr uint8_t kRateSourceBase = 0;
constexpr uint8_t kRateSourceServer = 2;
constexpr uint8_t kRateSourcePremium = 3;
constexpr int kMsgRateExp = 1933;
constexpr int kMsgRateDrop = 1934;
constexpr int kMsgRateDeath = 1935;
constexpr int kMsgRateParts = 3032;
constexpr uint32_t kRateBalloonColour = 0xFFFF;
constexpr uint32_t kRateChatColour = 0x62B0FF;
constexpr int kRateBalloonTop = 51;
constexpr const char* kRateSeparator = "==================================================================";

// One source's entry: its three values at the entry's offsets.
struct RateSource {
  int32_t exp = 0;
  int32_t death = 0;
  int32_t drop = 0;
};

double Thousandths(int32_t value) { return static_cast<double>(value) / 1000.0; }

std::string RateLine(int message, int32_t rate, int32_t base, int32_t premium, int32_t server) {
  const SnapshotValues* snapshot = ContextSnapshot();
  const std::string serverName = snapshot ? snapshot->m_serverName : std::string();
  return std::string(GetMsgString(message)) +
         FormatMessageText(GetMsgString(kMsgRateParts), {Thousandths(rate), Thousandths(base), Thousandths(premium),
                                                         serverName, Thousandths(server)});
}

void HandleRateInfo(CGameMode& mode, const PacketView& packet) {
  if (packet.Length() < kRateEntriesAt + kRateEntryBytes) return;
  RateSource base, server, premium;
  const size_t count = (packet.Length() - kRateEntriesAt) / kRateEntryBytes;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kRateEntriesAt + i * kRateEntryBytes;
    const RateSource values{packet.I32(at + kRateEntryExpAt), packet.I32(at + kRateEntryDeathAt),
                            packet.I32(at + kRateEntryDropAt)};
    const uint8_t source = packet.U8(at);
    if (source == kRateSourceBase) base = values;
    if (source == kRateSourceServer) server = values;
    if (source == kRateSourcePremium) premium = values;
  }
  const int32_t exp = packet.I32(kRateExpAt), drop = packet.I32(kRateDropAt), death = packet.I32(kRateDeathAt);
  const std::string lines[] = {
      RateLine(kMsgRateExp, exp, base.exp, premium.exp, server.exp),
      RateLine(kMsgRateDrop, drop, base.drop, premium.drop, server.drop),
      RateLine(kMsgRateDeath, death, base.death, premium.death, server.death),
  };
  DateGeneralNoticeBalloon(mode, timeGetTime());
  if (UITransBalloonText* balloon = GeneralNoticeBalloon(mode)) {
    balloon->SetLines(lines[0], kRateBalloonColour);
    balloon->AddColoredLine(lines[1], kRateBalloonColour);
    balloon->AddColoredLine(lines[2], kRateBalloonColour);
    CentreNoticeBalloon(*balloon, kRateBalloonTop);
  }
  ChatNoticeLine(kRateSeparator, kRateChatColour);
  for (const std::string& line : lines) ChatNoticeLine(line, kRateChatColour);
  ChatNoticeLine(kRateSeparator, kRateChatColour);
  plat::LogTrace("game: rates %.1f %.1f %.1f", Thousandths(exp), Thousandths(drop), Thousandths(death));
}

// ---- 0x0A6F, 0x08CE: notices ----

constexpr size_t kFormattedTextAt = 10;
constexpr int kMsgFormattedNoticeOwnKind = 2962;
constexpr intptr_t kFormattedNoticeOwnKind = 21;
constexpr int kMsgNpcItemNotReceived = 1950;

void HandleFormattedNotice(CGameMode&, const PacketView& packet) {
  const int message = packet.U16(4);
  // The server picks the message: its conversions meet the packet's one text, never a number.
  const std::string text = FormatMessageText(
      GetMsgString(message), {std::string(packet.FixedText(kFormattedTextAt, packet.Length() - kFormattedTextAt))});
  if (text.empty()) return;
  ChatNoticeLine(text, packet.U32(6), message == kMsgFormattedNoticeOwnKind ? kFormattedNoticeOwnKind : 0);
}

void HandleNpcItemNotReceived(CGameMode&, const PacketView&) {
  SettingsNotice(kMsgNpcItemNotReceived, kSettingsRedColour);
}

// ---- 0x0B2D, 0x0B2E: castles ----

constexpr int kMsgCastleInfo = 3632;
constexpr int kCastleBoxWidth = 250;
constexpr int kCastleBoxHeight = 130;
constexpr int kCastleShareWhole = 100;

void HandleCastleInfo(CGameMode&, const PacketView& packet) {
  if (!ContextWindowNotices().IsWindowOpen(kWindowIdGuildFirst)) return;
  const char* name = nullptr;
  CallLuaFunction(ContextLuaBridge(), "get_agit_name", "d>s", static_cast<int32_t>(packet.U8(2)), &name);
  const std::string text =
      FormatMessageText(GetMsgString(kMsgCastleInfo),
                        {name ? name : "", packet.U32(7), kCastleShareWhole, packet.U32(3), kCastleShareWhole});
  SettingsBox(text, kCastleBoxWidth, kCastleBoxHeight);
}

constexpr int kMsgCastleResultOne = 1090;
constexpr int kMsgCastleResultTwo = 3633;

void HandleCastleResult(CGameMode&, const PacketView& packet) {
  const uint16_t result = packet.U16(2);
  if (result == 1) SettingsNotice(kMsgCastleResultOne, kSettingsRedColour);
  if (result == 2) SettingsNotice(kMsgCastleResultTwo, kSettingsRedColour);
}

// ---- 0x0A47, 0x0AF0, 0x0AFB: styling shop, attendance, spell list ----

constexpr int kMsgStylingDone = 2836;
constexpr int kMsgStylingRefused = 1575;
constexpr int kMsgAttendanceRefused = 3472;
constexpr intptr_t kAttendanceDayStep = 10;

void HandleStylingShopResult(CGameMode&, const PacketView& packet) {
  const uint8_t result = packet.U8(2);
  if (result == 0) {
    uint8_t request[2] = {};
    StoreLE16(request, kPacket0A48);
    SendSettingsPacket(request, sizeof request);
    SettingsBox(GetMsgString(kMsgStylingDone));
    ContextWindowNotices().CloseWindow(kWindowIdStylingShop);
  } else if (result == 1 || result == 2) {
    SettingsBox(GetMsgString(kMsgStylingRefused));
  }
}

void HandleAttendanceResult(CGameMode&, const PacketView& packet) {
  IContextWindowNotices& windows = ContextWindowNotices();
  const uint32_t result = packet.U32(2);
  if (result == 0) {
    if (windows.IsWindowOpen(kWindowIdAttendance)) {
      windows.Tell(kWindowIdAttendance, kWndMsgSetUp, static_cast<intptr_t>(packet.U32(6)) * kAttendanceDayStep + 1);
    }
  } else if (result == 1) {
    SettingsNotice(kMsgAttendanceRefused, kSettingsRedColour);
    windows.CloseWindow(kWindowIdAttendance);
  }
}

void HandleSpellValues(CGameMode&, const PacketView& packet) {
  // The values that arrived, whatever the length field says.
  const size_t count = packet.Length() > 4 ? (packet.Length() - 4) / 4 : 0;
  bool opened = false;
  IContextWindowNotices& windows = ContextWindowNotices();
  for (size_t i = 0; i < count; ++i) {
    const int32_t value = packet.I32(4 + i * 4);
    if (value <= 0) continue;
    if (!opened) windows.OpenWindow(kWindowIdSpellList);
    opened = true;
    windows.Tell(kWindowIdSpellList, kWndMsgAddEntry, value);
  }
}

// ---- 0x0A4A, 0x096B: the navigation window's requests ----

constexpr int kAirshipFailures[] = {2825, 3333, 3332, 3331, 3352};

void HandleAirshipRequestResult(CGameMode&, const PacketView& packet) {
  const uint32_t result = packet.U32(2);
  UIWindows* windows = InstanceUIWindows();
  // Only the airplane window hears its answer; a late one finds its slot empty.
  UIWindow* requester = windows ? windows->GetKeptWindow(kWindowIdPrivateAirplane) : nullptr;
  if (!requester) return;
  if (result == 0) {
    windows->m_modalResult = UIWindows::kModalResultNo;
    return;
  }
  if (result > std::size(kAirshipFailures)) {
    plat::LogTrace("game: private airplane answer %u is none the client knows", result);
    return;
  }
  requester->HandleMessage(nullptr, kWndMsgBroadcast,
                           reinterpret_cast<intptr_t>(GetMsgString(kAirshipFailures[result - 1])), 0, 0, 0);
}

void HandleNavigationRequestResult(CGameMode&, const PacketView& packet) {
  const uint8_t result = packet.U8(2);
  if (result != 1 && result != 2) SettingsNotices.navigationRequested = false;
}

// ---- 0x0ABF: the warp list ----

constexpr size_t kWarpNameBytes = 16;

void HandleWarpList(CGameMode&, const PacketView& packet) {
  IContextWindowNotices& windows = ContextWindowNotices();
  windows.CloseWindow(kWindowIdShowWarp);
  windows.OpenWindow(kWindowIdShowWarp);
  const size_t count = packet.Length() > 4 ? (packet.Length() - 4) / kWarpNameBytes : 0;
  for (size_t i = 0; i < count; ++i) {
    // The 16th byte ends the name, as the window keeps 15 and a NUL.
    char name[kWarpNameBytes] = {};
    packet.CopyFixedText(4 + i * kWarpNameBytes, kWarpNameBytes, name, sizeof name);
    if (name[0] != '\0') windows.Tell(kWindowIdShowWarp, kWndMsgSetUp, reinterpret_cast<intptr_t>(name));
  }
}

// ---- 0x08B6, 0x0ADE, 0x08D6: window signals and the level threshold ----

constexpr intptr_t kCollectionAnswered = 1;
constexpr intptr_t kCollectionWinPicture = 7;
constexpr intptr_t kCollectionLosePicture = 3;

void HandleCollectionWindowFlag(CGameMode&, const PacketView& packet) {
  UIWindows* windows = InstanceUIWindows();
  UIWindow* collection = windows ? windows->FindWindowById(kWindowIdCollection) : nullptr;
  if (!collection) return;
  collection->HandleMessage(nullptr, kWndMsgTakeTargetId, kCollectionAnswered,
                            packet.U8(2) != 0 ? kCollectionWinPicture : kCollectionLosePicture, 0, 0);
}

void HandleLevelThreshold(CGameMode&, const PacketView& packet) {
  const int32_t value = packet.I32(2);
  LoginContextValues* login = ContextLogin();
  if (value > 0 && login) login->overweightPercent = value;
}

void HandleSayDialogSignal(CGameMode&, const PacketView&) {
  IContextWindowNotices& windows = ContextWindowNotices();
  if (windows.IsWindowOpen(kWindowIdSayDialog)) windows.Tell(kWindowIdSayDialog, kWndMsgRemoveAll, 0);
}

// ---- 0x01E6, 0x0A29, 0x0AC3 ----

constexpr size_t kPartnerNameBytes = 24;

void HandlePartnerName(CGameMode& mode, const PacketView& packet) {
  // A name that fills the field without a NUL keeps its 24 bytes.
  GameModePart<PartnerNamePart>(mode).name = std::string(packet.FixedText(2, kPartnerNameBytes));
}

void HandleEchoRequest(CGameMode&, const PacketView& packet) {
  uint8_t answer[6] = {};
  StoreLE16(answer, kPacket0A2A);
  StoreLE32(answer + 2, packet.U32(2));
  SendSettingsPacket(answer, sizeof answer);
}

void HandleIgnoredSetting(CGameMode&, const PacketView&) {}

}  // namespace

REGISTER_PACKET_HANDLER(kPacket0A95, HandleConfigFlags);
REGISTER_PACKET_HANDLER(kPacket0AA8, HandleConfigFlagsPet);
REGISTER_PACKET_HANDLER(kPacket0ADC, HandleConfigFlagsHomun);
REGISTER_PACKET_HANDLER(kPacketRateInfo08CB, HandleRateInfo);
REGISTER_PACKET_HANDLER(kPacketRateInfo097B, HandleRateInfo);
REGISTER_PACKET_HANDLER(kPacketFormattedNotice, HandleFormattedNotice);
REGISTER_PACKET_HANDLER(kPacketNpcItemNotReceived, HandleNpcItemNotReceived);
REGISTER_PACKET_HANDLER(kPacketCastleInfo, HandleCastleInfo);
REGISTER_PACKET_HANDLER(kPacketCastleResult, HandleCastleResult);
REGISTER_PACKET_HANDLER(kPacketStylingShopResult, HandleStylingShopResult);
REGISTER_PACKET_HANDLER(kPacketAttendanceResult, HandleAttendanceResult);
REGISTER_PACKET_HANDLER(kPacketSpellValues, HandleSpellValues);
REGISTER_PACKET_HANDLER(kPacketAirshipRequestResult, HandleAirshipRequestResult);
REGISTER_PACKET_HANDLER(kPacketNavigationRequestResult, HandleNavigationRequestResult);
REGISTER_PACKET_HANDLER(kPacketWarpList, HandleWarpList);
REGISTER_PACKET_HANDLER(kPacket08B6, HandleCollectionWindowFlag);
REGISTER_PACKET_HANDLER(kPacketOverweightPercent, HandleLevelThreshold);
REGISTER_PACKET_HANDLER(kPacketSayDialogSignal, HandleSayDialogSignal);
REGISTER_PACKET_HANDLER(kPacketPartnerName, HandlePartnerName);
REGISTER_PACKET_HANDLER(kPacketEchoRequest, HandleEchoRequest);
REGISTER_PACKET_HANDLER(kPacket0AC3, HandleIgnoredSetting);
