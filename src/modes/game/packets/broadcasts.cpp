// Server broadcasts (0x009A, five forms picked by the text's first four characters), coloured
// notices, the announcements of rare items obtained, coloured chat lines and battlefield chat.
// They reach the chat window and one of the two notice balloons near the top of the screen.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "context/chatstate.h"
#include "context/mapservicestate.h"
#include "context/socialstate.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/noticeballoons.h"
#include "modes/game/packets/chattext.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/controls/balloontext.h"
#include "ui/controls/tagmgr.h"
#include "ui/itemnumberlinks.h"
#include "ui/uiwindows.h"
#include "world/world.h"

namespace {

constexpr size_t kBroadcastTextAt = 4;
constexpr size_t kBroadcastTextLimit = 1023;
constexpr size_t kBroadcastFormBytes = 4;
constexpr size_t kToolColourAt = 4;
constexpr size_t kToolTextAt = 10;
constexpr size_t kMiccNameAt = 4;
constexpr size_t kMiccNameBytes = 24;
constexpr size_t kMiccColourAt = 28;
constexpr size_t kMiccTextAt = 34;
constexpr size_t kMiccTextLimit = 391;
constexpr size_t kColourDigits = 6;
constexpr uint32_t kBroadcastYellow = 0xFFFF;
constexpr uint32_t kBroadcastBlue = 0xFFFF00;
constexpr int kBroadcastLineKind = 22;
constexpr int kMiccLineKind = 0;
constexpr int kSsssLineKind = 13;
constexpr int kBalloonPieceBytes = 72;
constexpr int kBalloonTop = 51;
constexpr int kBalloonGap = 17;
// "블루" in the client's code page: the blue form's Korean word.
constexpr std::string_view kBlueKorean = "\xBA\xED\xB7\xE7";

constexpr size_t kNoticeColourAt = 4;
constexpr size_t kNoticeFontHeightAt = 10;
constexpr size_t kNoticeTextAt = 16;
constexpr size_t kNoticeTextLimit = 255;  // its buffer holds 256 bytes with the NUL

constexpr size_t kObtainedSourceKindAt = 4;
constexpr size_t kObtainedItemAt = 5;
constexpr size_t kObtainedNameLengthAt = 9;
constexpr size_t kObtainedNameAt = 10;
constexpr uint8_t kObtainedFromItem = 0;
constexpr uint8_t kObtainedFromNamed = 1;
constexpr uint8_t kObtainedFromNothing = 2;
constexpr int kMsgObtainedFrom = 1628;
constexpr int kMsgObtained = 1868;
constexpr uint32_t kObtainedBalloonColour = 0x62B0FF;
constexpr int kObtainedLineKind = 0;

constexpr size_t kColorLineKindAt = 4;
constexpr size_t kColorLineColourAt = 5;
constexpr size_t kColorLineTextAt = 9;

constexpr size_t kBattleSpeakerAt = 4;
constexpr size_t kBattleTextAt = 32;
constexpr size_t kBattleLeastLength = 33;
constexpr size_t kBattleMostLength = 288;
constexpr uint32_t kBattleColour = 0x9B00FF;
constexpr int kBattleLineKind = 1;

struct BroadcastForm {
  std::string text;
  std::string name;
  uint32_t colour = kBroadcastYellow;
  int kind = kBroadcastLineKind;
  bool generalBalloon = false;  // balloon A, else B
  bool secondLine = true;       // also message 19
};

void BroadcastLine(int message, const std::string& text, uint32_t colour, int kind, const std::string& name) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(message, reinterpret_cast<intptr_t>(text.c_str()), colour, kind,
                              reinterpret_cast<intptr_t>(name.c_str()));
  }
}

// Six hexadecimal digits 0xRRGGBB as the colour's 0xBBGGRR; digits stop at the first other byte.
uint32_t SwappedHexColour(const std::string& text, size_t at) {
  const std::string digits = text.substr(at, kColourDigits);
  const uint32_t rgb = static_cast<uint32_t>(std::strtoul(digits.c_str(), nullptr, 16)) & 0xFFFFFF;
  return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | rgb >> 16;
}

// A name before a '#' keeps the message after the first ':', dropping the tag between.
bool CutNameTag(std::string& text) {
  const size_t hash = text.find('#');
  if (hash == std::string::npos || hash == 0) return false;
  const size_t colon = text.find(':');
  std::string cut = text.substr(0, hash);
  if (colon != std::string::npos && colon > 0) cut += text.substr(colon);
  text = std::move(cut);
  return true;
}

// The form of a broadcast; false when it shows nothing.
bool ReadBroadcastForm(const std::string& text, BroadcastForm& form) {
  std::string word = text.substr(0, kBroadcastFormBytes);
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (word == "tool") {
    if (text.size() < kToolTextAt) {
      plat::LogInfo("game packets: a coloured broadcast of %zu characters has no text; nothing shown", text.size());
      return false;
    }
    form.text = text.substr(kToolTextAt);
    form.colour = SwappedHexColour(text, kToolColourAt);
  } else if (word == "blue" || word == kBlueKorean) {
    form.text = text.substr(kBroadcastFormBytes);
    form.colour = kBroadcastBlue;
  } else if (word == "micc") {
    if (text.size() < kMiccTextAt) {
      plat::LogInfo("game packets: a speaker's broadcast of %zu characters has no text; nothing shown", text.size());
      return false;
    }
    form.text = text.substr(kMiccTextAt);
    if (form.text.size() > kMiccTextLimit) return false;
    const std::string field = text.substr(kMiccNameAt, kMiccNameBytes);
    form.name = field.substr(0, field.find('\0'));
    form.colour = SwappedHexColour(text, kMiccColourAt);
    form.kind = kMiccLineKind;
    form.generalBalloon = true;
    FilterChatWords(form.text);
  } else if (word == "ssss") {
    form.text = text.substr(kBroadcastFormBytes);
    form.kind = kSsssLineKind;
    form.generalBalloon = true;
    form.secondLine = false;
  } else {
    form.text = text;
    form.generalBalloon = CutNameTag(form.text);
  }
  return true;
}

// Balloon B stands at the top with balloon A below it; either alone stands at the top.
void PlaceNoticeBalloons(CGameMode& mode) {
  auto* general = dynamic_cast<UITransBalloonText*>(GameModeTimedBalloon(mode));
  auto* broadcast = dynamic_cast<UITransBalloonText*>(GameModeBroadcastBalloon(mode));
  if (broadcast) CentreNoticeBalloon(*broadcast, kBalloonTop);
  if (general) {
    CentreNoticeBalloon(*general, broadcast ? broadcast->GetY() + broadcast->GetHeight() + kBalloonGap : kBalloonTop);
  }
}

void FillBroadcastBalloon(CGameMode& mode, const BroadcastForm& form) {
  UITransBalloonText* balloon = form.generalBalloon ? GeneralNoticeBalloon(mode) : BroadcastBalloon(mode);
  if (!balloon) return;
  const uint32_t now = timeGetTime();
  if (form.generalBalloon) {
    DateGeneralNoticeBalloon(mode, now);
  } else {
    DateBroadcastBalloon(mode, now);
  }
  const std::string shown = CTagMgr::ExpandNaviLinks(ConvertChatTags(form.text));
  std::vector<std::string> pieces;
  SplitTextLines(shown.c_str(), pieces, kBalloonPieceBytes);
  balloon->SetLines(pieces.empty() ? std::string() : pieces.front(), form.colour);
  for (size_t i = 1; i < pieces.size(); ++i) balloon->AddColoredLine(pieces[i], form.colour);
  PlaceNoticeBalloons(mode);
}

void HandleBroadcast(CGameMode& mode, const PacketView& packet) {
  const std::string text(packet.FixedText(kBroadcastTextAt, kBroadcastTextLimit));
  BroadcastForm form;
  if (!ReadBroadcastForm(text, form)) return;
  if (UIWindows* windows = InstanceUIWindows()) windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  BroadcastLine(kMgrMsgChatLine, form.text, form.colour, form.kind, form.name);
  if (form.secondLine) BroadcastLine(kMgrMsgChatLine2, form.text, form.colour, form.kind, form.name);
  FillBroadcastBalloon(mode, form);
}

// A notice longer than its buffer is cut to the buffer, so its NUL still fits.
void HandleColorNotice(CGameMode& mode, const PacketView& packet) {
  std::string text(packet.FixedText(kNoticeTextAt, packet.Length() - kNoticeTextAt));
  if (text.size() > kNoticeTextLimit) {
    plat::LogInfo("game packets: a coloured notice of %zu bytes is cut to %zu", text.size(), kNoticeTextLimit);
    text.resize(kNoticeTextLimit);
  }
  FilterChatWords(text);
  CutNameTag(text);
  const uint32_t colour = static_cast<uint32_t>(packet.U8(kNoticeColourAt)) << 16 |
                          static_cast<uint32_t>(packet.U8(kNoticeColourAt + 1)) << 8 | packet.U8(kNoticeColourAt + 2);
  if (UITransBalloonText* balloon = GeneralNoticeBalloon(mode)) {
    DateGeneralNoticeBalloon(mode, timeGetTime());
    balloon->m_textColor = colour;
    balloon->m_shadowColor = 0;
    const std::string shown = ConvertChatTags(CTagMgr::ExpandNaviLinks(text));
    balloon->SetText(shown.c_str(), kBalloonPieceBytes);
    balloon->SetFontHeight(packet.I16(kNoticeFontHeightAt));
    CentreNoticeBalloon(*balloon, kBalloonTop);
  }
  if (UIWindows* windows = InstanceUIWindows()) windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  BroadcastLine(kMgrMsgChatLine, text, colour, kBroadcastLineKind, std::string());
  BroadcastLine(kMgrMsgChatLine2, text, colour, kBroadcastLineKind, std::string());
}

std::string ObtainedItemName(int32_t itemNumber) {
  CItemRecord item;
  item.SetItemNumber(itemNumber);
  item.m_isIdentified = 1;
  return item.GetDisplayName();
}

// The names' lengths are single bytes: one of 128 or more is no length, and a length past the
// packet's end takes nothing; either shows nothing.
void HandleItemObtainedNotice(CGameMode& mode, const PacketView& packet) {
  const auto nameLength = static_cast<int8_t>(packet.U8(kObtainedNameLengthAt));
  const uint8_t kind = packet.U8(kObtainedSourceKindAt);
  const size_t sourceAt = kObtainedNameAt + static_cast<size_t>(nameLength < 0 ? 0 : nameLength);
  const auto sourceLength = static_cast<int8_t>(kind == kObtainedFromNamed ? packet.U8(sourceAt) : 0);
  if (nameLength < 0 || sourceLength < 0 || sourceAt > packet.Length()) {
    plat::LogInfo("game packets: an item announcement with name lengths %d and %d; nothing shown", nameLength,
                  sourceLength);
    return;
  }
  const auto player = packet.Bytes(kObtainedNameAt, static_cast<size_t>(nameLength));
  const std::string playerName(player.begin(), player.end());
  const std::string itemName = ObtainedItemName(packet.I32(kObtainedItemAt));
  std::string source;
  if (kind == kObtainedFromItem) {
    source = ObtainedItemName(packet.I32(sourceAt));
  } else if (kind == kObtainedFromNamed) {
    const auto named = packet.Bytes(sourceAt + 1, static_cast<size_t>(sourceLength));
    source.assign(named.begin(), named.end());
  }
  if (packet.IsShort()) {
    plat::LogInfo("game packets: an item announcement of %zu bytes is shorter than its names", packet.Length());
    return;
  }
  const std::string text =
      kind == kObtainedFromNothing
          ? FormatMessageText(GetMsgString(kMsgObtained), {playerName.c_str(), itemName.c_str()})
          : FormatMessageText(GetMsgString(kMsgObtainedFrom), {playerName.c_str(), source.c_str(), itemName.c_str()});
  BroadcastLine(kMgrMsgChatLine, text, kBroadcastYellow, kObtainedLineKind, std::string());
  if (UITransBalloonText* balloon = GeneralNoticeBalloon(mode)) {
    balloon->SetText(text.c_str(), kBalloonPieceBytes);
    balloon->m_textColor = kObtainedBalloonColour;
    balloon->m_shadowColor = 0;
    DateGeneralNoticeBalloon(mode, timeGetTime());
    CentreNoticeBalloon(*balloon, kBalloonTop);
  }
}

void HandleColorChatLine(CGameMode&, const PacketView& packet) {
  const std::string text(packet.FixedText(kColorLineTextAt, packet.Length() - kColorLineTextAt));
  if (text.empty()) return;
  BroadcastLine(kMgrMsgChatLine, text, packet.U32(kColorLineColourAt), packet.U8(kColorLineKindAt), std::string());
}

void HandleBattlefieldChat(CGameMode& mode, const PacketView& packet) {
  const uint32_t speaker = packet.U32(kBattleSpeakerAt);
  ChatState* context = ContextChat();
  SocialState* social = ContextSocial();
  MapServiceState* mapServices = ContextMapServices();
  if (!context || social->IsIdInAuxIdList(static_cast<int32_t>(speaker)) || packet.Length() < kBattleLeastLength ||
      packet.Length() > kBattleMostLength) {
    return;
  }
  std::string text(packet.FixedText(kBattleTextAt, packet.Length() - kBattleTextAt));
  FilterChatWords(text);
  if (!context->m_chatSwitches.m_isTalkHidden && !context->m_chatSwitches.m_isTalkHidden2) {
    BroadcastLine(kMgrMsgChatLine, text, kBattleColour, kBattleLineKind, std::string());
  }
  CWorld* world = GameModeWorld(mode);
  if (CGameActor* actor = world ? world->FindActor(static_cast<int32_t>(speaker)) : nullptr) {
    actor->HandleMessage(nullptr, kActorMsgShowChat, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
  }
  if (mapServices->m_isChatAutoSaveOn) GameModeAppendChatLogLine(mode, text.c_str());
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketBroadcast, HandleBroadcast);
REGISTER_PACKET_HANDLER(kPacketColorNotice, HandleColorNotice);
REGISTER_PACKET_HANDLER(kPacketItemObtainedNotice, HandleItemObtainedNotice);
REGISTER_PACKET_HANDLER(kPacketColorChatLine, HandleColorChatLine);
REGISTER_PACKET_HANDLER(kPacketBattlefieldChat, HandleBattlefieldChat);
