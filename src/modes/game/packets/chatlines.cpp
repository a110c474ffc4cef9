// Lines of text from the server: what characters say near the player and in the party (a chat line
// and a balloon over the speaker), the player's own line as the server repeats it, and the
// notices: message-table texts with or without values, the remaining play time, experience, the
// hunting list, untradable items and a divorce.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/chatstate.h"
#include "context/mapservicestate.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/actorlookup.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

// Named apart: the unity build compiles the folder's files together.
namespace chatlines {

using packetactors::IsOwnId;
using packetactors::Send;

enum LineKind : int { kLineNotice = 0, kLinePublic = 1, kLineParty = 3, kLineExperience = 17 };

constexpr uint32_t kColourWhite = 0xFFFFFF;
constexpr uint32_t kColourYellowListed = 0x00FFFF;
constexpr uint32_t kColourYellowListedService5 = 0xFFFF00;
constexpr uint32_t kColourYellowListedService10 = 0x1D8DFF;
constexpr uint32_t kColourChatRoom = 0x222222;
constexpr uint32_t kColourOwnChatRoom = 0x7800;
constexpr uint32_t kColourOwnChat = 0xFF00;
constexpr uint32_t kColourOwnParty = 0x00C8FF;
constexpr uint32_t kColourParty = 0xC8C8FF;
constexpr uint32_t kColourFailure = 0x0000FF;
constexpr uint32_t kColourValueNotice = 0x00FFFF;
constexpr uint32_t kColourQuestExperience = 0xBE58BE;
constexpr uint32_t kColourExperience = 0x00FFFF;
constexpr uint32_t kColourHuntingRule = 0x9BCD9B;
constexpr uint32_t kColourHuntingText = 0xCDFFCD;
constexpr uint32_t kColourDivorce = 0xFFFF00;
constexpr int32_t kServiceYellow5 = 5;
constexpr int32_t kServiceYellow10 = 10;

void Manager(int message, const char* text = nullptr, uint32_t colour = 0, int kind = kLineNotice) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(message, reinterpret_cast<intptr_t>(text), colour, kind, 0);
  }
}
void Line(const std::string& text, uint32_t colour, int kind) { Manager(kMgrMsgChatLine, text.c_str(), colour, kind); }

bool IsChatRoomOpen() {
  UIWindows* windows = InstanceUIWindows();
  return windows && windows->FindWindowById(kWindowIdChatRoom);
}

void AutoSave(CGameMode& mode, const std::string& text) {
  const MapServiceState* context = ContextMapServices();
  if (context && context->m_isChatAutoSaveOn) GameModeAppendChatLogLine(mode, text.c_str());
}

void FilterWords(std::string& text) {
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(text.c_str())) filter->Filter(text);
}

CGameActor* PlayerActor(CGameMode& mode) {
  CWorld* world = GameModeWorld(mode);
  return world ? world->m_player : nullptr;
}
CGameActor* FindInWorld(CGameMode& mode, uint32_t id) {
  CWorld* world = GameModeWorld(mode);
  return world ? world->FindActor(static_cast<int32_t>(id)) : nullptr;
}

// ---- spoken lines ----
constexpr size_t kMaxSpokenBytes = 361;

// The spoken text from `at` to the packet's length, ended at its first NUL; false when the length
// gives no text or more than a line holds. A length field claiming more than arrived counts only
// what arrived.
bool SpokenText(const PacketView& packet, size_t at, std::string& out) {
  const size_t total = std::min<size_t>(packet.U16(2), packet.Length());
  if (total <= at || total - at > kMaxSpokenBytes) return false;
  out = std::string(packet.FixedText(at, total - at));
  return true;
}

uint32_t YellowListedColour() {
  if (ClientInfo.ServiceType == kServiceYellow5) return kColourYellowListedService5;
  if (ClientInfo.ServiceType == kServiceYellow10) return kColourYellowListedService10;
  return kColourYellowListed;
}

// ---- 0x008D ----
void HandleActorChat(CGameMode& mode, const PacketView& packet) {
  const uint32_t speaker = packet.U32(4);
  ChatState* context = ContextChat();
  SocialState* social = ContextSocial();
  if (context && social->IsIdInAuxIdList(static_cast<int32_t>(speaker))) return;
  std::string text;
  if (!SpokenText(packet, 8, text)) return;
  // Players' texts are filtered; a speaker out of view is taken for one, as only the actors the
  // view knows are known not to be players.
  const CGameActor* actor = FindInWorld(mode, speaker);
  if (!actor || actor->m_objectType == 0) FilterWords(text);
  plat::LogTrace("game: chat of %u: %s", speaker, text.c_str());
  if (IsChatRoomOpen()) {
    Manager(kMgrMsgChatRoomLine, text.c_str(), kColourChatRoom);
  } else {
    if (IsYellowAccountId(static_cast<int32_t>(speaker))) {
      Line(text, YellowListedColour(), kLinePublic);
    } else if (!(context && (context->m_chatSwitches.m_isTalkHidden || context->m_chatSwitches.m_isTalkHidden2))) {
      Line(text, kColourWhite, kLinePublic);
    }
    Send(FindInWorld(mode, speaker), kActorMsgShowChat, reinterpret_cast<intptr_t>(text.c_str()));
  }
  AutoSave(mode, text);
}

// ---- 0x008E ----
void HandleOwnChatLine(CGameMode& mode, const PacketView& packet) {
  std::string text;
  if (!SpokenText(packet, 4, text)) return;
  FilterWords(text);
  plat::LogTrace("game: own chat: %s", text.c_str());
  if (IsChatRoomOpen()) {
    Manager(kMgrMsgChatRoomLine, text.c_str(), kColourOwnChatRoom);
  } else {
    Line(text, kColourOwnChat, kLinePublic);
    Send(PlayerActor(mode), kActorMsgShowChat, reinterpret_cast<intptr_t>(text.c_str()));
  }
  AutoSave(mode, text);
}

// ---- 0x0109 ----
void HandlePartyChat(CGameMode& mode, const PacketView& packet) {
  std::string text;
  if (!SpokenText(packet, 8, text)) return;
  FilterWords(text);
  const uint32_t speaker = packet.U32(4);
  if (IsOwnId(speaker)) {
    Line(text, kColourOwnParty, kLineParty);
    Send(PlayerActor(mode), kActorMsgShowChat, reinterpret_cast<intptr_t>(text.c_str()));
  } else {
    Manager(kMgrMsgShowChatWindow);
    Line(text, kColourParty, kLineParty);
    Send(FindInWorld(mode, speaker), kActorMsgShowChat, reinterpret_cast<intptr_t>(text.c_str()));
  }
  AutoSave(mode, text);
}

// ---- 0x0291, 0x09CD ----
constexpr int kFailureMessages[] = {1221, 1222, 1879, 1880, 2182};

void ShowMsgNotice(int message, uint32_t colour) {
  if (std::find(std::begin(kFailureMessages), std::end(kFailureMessages), message) != std::end(kFailureMessages)) {
    colour = kColourFailure;
  }
  const char* text = GetMsgString(message);
  Manager(kMgrMsgShowChatWindow);
  Manager(kMgrMsgChatLine, text, colour, kLineNotice);
  Manager(kMgrMsgChatLine2, text, colour, kLineNotice);
}

void HandleMsgNotice(CGameMode&, const PacketView& packet) { ShowMsgNotice(packet.U16(2), kColourWhite); }
void HandleColoredMsgNotice(CGameMode&, const PacketView& packet) { ShowMsgNotice(packet.U16(2), packet.U32(4)); }

// ---- 0x07E2 ----
constexpr int kMsgItemNotMovableHere = 3278;
constexpr size_t kValueLineBytes = 500;
constexpr size_t kItemNameBytes = 260;

// Cut to what a buffer of `bytes` bytes holds with its NUL, at a character's end.
void CutTo(std::string& text, size_t bytes) {
  if (text.size() < bytes) return;
  text.resize(plat::CodePageOf(949).FitBytes(text.c_str(), text.size(), bytes - 1));
}

void HandleMsgNoticeWithValue(CGameMode&, const PacketView& packet) {
  const int message = packet.U16(2);
  const int32_t value = packet.I32(4);
  std::string line;
  if (message == kMsgItemNotMovableHere) {
    CItemRecord item;
    item.SetItemNumber(value);
    std::string name;
    item.GetTableName(name);
    CutTo(name, kItemNameBytes);
    line = FormatMessageText(GetMsgString(message), {name});
  } else {
    line = FormatMessageText(GetMsgString(message), {value});
  }
  CutTo(line, kValueLineBytes);
  if (!line.empty()) Line(line, kColourValueNotice, kLineNotice);
}

// ---- 0x02C2 ----
constexpr size_t kArgsAt = 6;
constexpr int kMaxTextArgs = 3;
constexpr size_t kFormattedLineBytes = 261;

// The "%s" placeholders of the text, stepping over double-byte characters whole.
int CountTextPlaceholders(const char* text) {
  const plat::CodePage& page = plat::CodePageOf(949);
  int count = 0;
  for (const char* p = text; *p; p = page.Next(p)) {
    if (*p == '%' && p[1] == 's') ++count;
  }
  return count;
}

// The text with every '%' that is the second byte of a double-byte character doubled, so that the
// formatter, which steps bytes, takes it for the character it is.
std::string ShieldTrailPercents(const char* text) {
  const plat::CodePage& page = plat::CodePageOf(949);
  std::string out;
  for (const char* p = text; *p;) {
    const char* next = page.Next(p);
    for (const char* q = p; q < next; ++q) {
      out += *q;
      if (q > p && *q == '%') out += '%';
    }
    p = next;
  }
  return out;
}

// The texts one after another from `at`, each read inside the packet; a missing one is empty.
std::vector<std::string> TextArgs(const PacketView& packet, size_t at, int count) {
  const size_t total = std::min<size_t>(packet.U16(2), packet.Length());
  std::vector<std::string> args;
  for (int i = 0; i < count; ++i) {
    if (at >= total) {
      args.emplace_back();
      continue;
    }
    const std::string_view text = packet.FixedText(at, total - at);
    args.emplace_back(text);
    at += text.size() + 1;
  }
  return args;
}

void HandleFormattedMsgNotice(CGameMode&, const PacketView& packet) {
  const char* text = GetMsgString(packet.U16(4));
  const int count = CountTextPlaceholders(text);
  if (count > kMaxTextArgs) return;
  const std::string shielded = ShieldTrailPercents(text);
  const char* format = shielded.c_str();
  const std::vector<std::string> a = TextArgs(packet, kArgsAt, kMaxTextArgs);
  std::string line;
  switch (count) {
    case 0: line = FormatMessageText(format, {}); break;
    case 1: line = FormatMessageText(format, {a[0]}); break;
    case 2: line = FormatMessageText(format, {a[0], a[1]}); break;
    default: line = FormatMessageText(format, {a[0], a[1], a[2]}); break;
  }
  CutTo(line, kFormattedLineBytes);
  Line(line, kColourWhite, kLineNotice);
}

// ---- 0x01C2 ----
enum TimeKind : int32_t { kPersonalFlatRate = 100, kPersonalMetered = 200, kCafeMetered = 300 };
constexpr int32_t kServiceKorea = 0;
constexpr int32_t kServiceIndonesia = 6;
// "개인 정액제 시간이 %d분 %d초 남았습니다."
constexpr const char* kFlatRateLeft =
    "\xB0\xB3\xC0\xCE \xC1\xA4\xBE\xD7\xC1\xA6 \xBD\xC3\xB0\xA3\xC0\xCC %d\xBA\xD0 %d\xC3\xCA "
    "\xB3\xB2\xBE\xD2\xBD\xC0\xB4\xCF\xB4\xD9.";
// "개인 정량제 시간이 %d분 %d초 남았습니다."
constexpr const char* kMeteredLeft =
    "\xB0\xB3\xC0\xCE \xC1\xA4\xB7\xAE\xC1\xA6 \xBD\xC3\xB0\xA3\xC0\xCC %d\xBA\xD0 %d\xC3\xCA "
    "\xB3\xB2\xBE\xD2\xBD\xC0\xB4\xCF\xB4\xD9.";
// "PC방 정량제 시간이 %d분 %d초 남았습니다."
constexpr const char* kCafeMeteredLeft =
    "PC\xB9\xE6 \xC1\xA4\xB7\xAE\xC1\xA6 \xBD\xC3\xB0\xA3\xC0\xCC %d\xBA\xD0 %d\xC3\xCA "
    "\xB3\xB2\xBE\xD2\xBD\xC0\xB4\xCF\xB4\xD9.";
constexpr const char* kVoucherLeft = "Sisa waktu voucher kamu adalah %d menit.";
constexpr int32_t kSecondsPerMinute = 60;

const char* KoreanTimeText(int32_t kind) {
  switch (kind) {
    case kPersonalFlatRate: return kFlatRateLeft;
    case kPersonalMetered: return kMeteredLeft;
    case kCafeMetered: return kCafeMeteredLeft;
    default: return nullptr;
  }
}

void HandleRemainingTimeNotice(CGameMode&, const PacketView& packet) {
  const int32_t kind = packet.I32(2);
  const int32_t seconds = packet.I32(6);
  std::string line;
  if (ClientInfo.ServiceType == kServiceKorea) {
    const char* text = KoreanTimeText(kind);
    if (!text) return;
    line = FormatMessageText(text, {seconds / kSecondsPerMinute, seconds % kSecondsPerMinute});
  } else if (ClientInfo.ServiceType == kServiceIndonesia) {
    line = FormatMessageText(kVoucherLeft, {seconds / kSecondsPerMinute});
  } else {
    return;
  }
  Line(line, kColourWhite, kLineNotice);
}

// ---- 0x07F6 ----
enum ExpKind : uint16_t { kBaseExp = 1, kJobExp = 2 };
constexpr uint16_t kQuestSource = 1;
constexpr int kMsgBaseExp = 1613;
constexpr int kMsgJobExp = 1614;
constexpr int kMsgGained = 1615;
constexpr int kMsgLost = 1616;

void HandleExpGainNotice(CGameMode&, const PacketView& packet) {
  const int32_t amount = packet.I32(6);
  if (!IsOwnId(packet.U32(2)) || amount == 0) return;
  std::string line;
  const uint16_t kind = packet.U16(10);
  if (kind == kBaseExp) line += FormatMessageText(GetMsgString(kMsgBaseExp), {amount});
  if (kind == kJobExp) line += FormatMessageText(GetMsgString(kMsgJobExp), {amount});
  line += GetMsgString(amount >= 0 ? kMsgGained : kMsgLost);
  Line(line, packet.U16(12) == kQuestSource ? kColourQuestExperience : kColourExperience, kLineExperience);
}

// ---- 0x027A ----
constexpr size_t kHuntingTextAt = 4;
constexpr int32_t kMaxHuntingBytes = 5000;
constexpr const char* kHuntingHead = "=========== HUNTING LIST =============";
constexpr const char* kHuntingFoot = "========================================";

void HandleHuntingListText(CGameMode&, const PacketView& packet) {
  // The length field is signed: a negative text length is no text, and the text never runs past
  // what arrived.
  const int32_t claimed =
      std::clamp(int32_t{packet.I16(2)} - static_cast<int32_t>(kHuntingTextAt), 0, kMaxHuntingBytes);
  const size_t arrived = packet.Length() > kHuntingTextAt ? packet.Length() - kHuntingTextAt : 0;
  const std::string text(packet.FixedText(kHuntingTextAt, std::min<size_t>(static_cast<size_t>(claimed), arrived)));
  Line(kHuntingHead, kColourHuntingRule, kLineNotice);
  Line(text, kColourHuntingText, kLineNotice);
  Line(kHuntingFoot, kColourHuntingRule, kLineNotice);
}

// ---- 0x08B1 ----
constexpr size_t kItemsAt = 4;
constexpr int kMsgUntradable = 2087;
constexpr size_t kUntradableLineBytes = 512;

const char* ItemTableName(int32_t number) {
  const char* name = GetItemTextEntry(number).identifiedName;
  return name ? name : "";
}

void HandleUntradableItemsNotice(CGameMode&, const PacketView& packet) {
  const size_t total = std::min<size_t>(static_cast<uint16_t>(packet.I16(2)), packet.Length());
  // Without an item there is nothing to name.
  if (total < kItemsAt + 4) return;
  std::string names;
  for (size_t at = kItemsAt; at + 4 <= total; at += 4) {
    if (at > kItemsAt) names += ", ";
    names += ItemTableName(packet.I32(at));
  }
  std::string line = FormatMessageText(GetMsgString(kMsgUntradable), {names});
  CutTo(line, kUntradableLineBytes);
  Manager(kMgrMsgShowChatWindow);
  Line(line, kColourFailure, kLineNotice);
}

// ---- 0x0205 ----
constexpr int kMsgDivorced = 836;
constexpr size_t kPartnerAt = 2;
constexpr size_t kPartnerBytes = 24;
constexpr size_t kDivorceLineBytes = 68;

void HandleDivorceNotice(CGameMode&, const PacketView& packet) {
  const PlayerState* context = ContextPlayer();
  const std::string own = context ? context->GetCharacterName() : std::string();
  const std::string partner(packet.FixedText(kPartnerAt, kPartnerBytes));
  std::string line = FormatMessageText(GetMsgString(kMsgDivorced), {own, partner});
  CutTo(line, kDivorceLineBytes);
  Manager(kMgrMsgShowChatWindow);
  Line(line, kColourDivorce, kLineNotice);
}

}  // namespace chatlines

REGISTER_PACKET_HANDLER(kPacketActorChat, chatlines::HandleActorChat, 8);
REGISTER_PACKET_HANDLER(kPacketOwnChatLine, chatlines::HandleOwnChatLine, 4);
REGISTER_PACKET_HANDLER(kPacketPartyChat, chatlines::HandlePartyChat, 8);
REGISTER_PACKET_HANDLER(kPacketMsgNotice, chatlines::HandleMsgNotice, 4);
REGISTER_PACKET_HANDLER(kPacketColoredMsgNotice, chatlines::HandleColoredMsgNotice, 8);
REGISTER_PACKET_HANDLER(kPacketMsgNoticeWithValue, chatlines::HandleMsgNoticeWithValue, 8);
REGISTER_PACKET_HANDLER(kPacketFormattedMsgNotice, chatlines::HandleFormattedMsgNotice, 6);
REGISTER_PACKET_HANDLER(kPacketRemainingTimeNotice, chatlines::HandleRemainingTimeNotice, 10);
REGISTER_PACKET_HANDLER(kPacketExpGainNotice, chatlines::HandleExpGainNotice, 14);
REGISTER_PACKET_HANDLER(kPacketHuntingListText, chatlines::HandleHuntingListText, 4);
REGISTER_PACKET_HANDLER(kPacketUntradableItemsNotice, chatlines::HandleUntradableItemsNotice, 4);
REGISTER_PACKET_HANDLER(kPacketDivorceNotice, chatlines::HandleDivorceNotice, 26);
