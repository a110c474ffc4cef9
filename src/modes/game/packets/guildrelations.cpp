// The guild's allied and hostile guilds, the alliance question and the answers to the player's
// alliance and hostility requests, the notice, the emblems the server sends and the guild chat.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "actors/player.h"
#include "context/chatstate.h"
#include "context/contextaccess.h"
#include "context/guildinfo.h"
#include "context/mapservicestate.h"
#include "context/partyqueries.h"
#include "context/requestvalues.h"
#include "context/windownotices.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/packets/resultnotices.h"
#include "modes/game/windowtrace.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "windows/character/acceptwnds.h"
#include "windows/social/guildmgr.h"
#include "world/world.h"

namespace guildrelations {

constexpr size_t kGuildNameBytes = 24;
constexpr int kPageInformation = 0;
constexpr int kGuildKind = 4;
constexpr uint32_t kYellow = 0xFFFF00;
constexpr uint32_t kCyan = 0x00FFFF;
constexpr uint32_t kRed = 0x0000FF;

void FilterRelationText(std::string& text) {
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(text.c_str())) filter->Filter(text);
}

std::string ReadGuildName(const PacketView& packet, size_t at) {
  std::string name(packet.FixedText(at, kGuildNameBytes));
  FilterRelationText(name);
  return name;
}

void RelationLine(const std::string& text, uint32_t colour, int kind) {
  ContextWindowNotices().ManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), colour, kind);
}

// ---- 0x014C, 0x0185, 0x0184: the relation list ----

constexpr size_t kRelationEntryBytes = 32;
constexpr size_t kEntryRelationAt = 0;
constexpr size_t kEntryGuildAt = 4;
constexpr size_t kEntryNameAt = 8;
constexpr size_t kAddedRelationAt = 2;  // the entry's fields, from here
constexpr size_t kRemovedGuildAt = 2;
constexpr size_t kRemovedRelationAt = 6;

GuildRelationInfo ReadRelation(const PacketView& packet, size_t at) {
  GuildRelationInfo relation;
  relation.relation = packet.I32(at + kEntryRelationAt);
  relation.guildId = packet.I32(at + kEntryGuildAt);
  relation.name = ReadGuildName(packet, at + kEntryNameAt);
  return relation;
}

void HandleGuildRelationList(CGameMode&, const PacketView& packet) {
  GuildInfo.relations.clear();
  const size_t count = ListRecordCount(packet, kRelationEntryBytes);
  for (size_t i = 0; i < count; ++i) {
    GuildInfo.relations.push_back(ReadRelation(packet, itemrecords::kListRecordsAt + i * kRelationEntryBytes));
  }
  GuildInfo.RefreshWindows();
}

// Both wait for the information page: the list it brings holds them.
void HandleGuildRelationAdded(CGameMode&, const PacketView& packet) {
  if (!GuildInfo.pageRequested[kPageInformation]) return;
  GuildInfo.relations.push_back(ReadRelation(packet, kAddedRelationAt));
  GuildInfo.RefreshWindows();
}

void HandleGuildRelationRemoved(CGameMode&, const PacketView& packet) {
  if (!GuildInfo.pageRequested[kPageInformation]) return;
  GuildInfo.RemoveRelation(packet.I32(kRemovedGuildAt), packet.I32(kRemovedRelationAt));
}

// ---- 0x0171, 0x0173, 0x0181: alliances and hostility ----

constexpr size_t kRequesterAt = 2;
constexpr size_t kRequesterNameAt = 6;
constexpr size_t kResultAt = 2;

void HandleGuildAllianceRequest(CGameMode&, const PacketView& packet) {
  const std::string name = ReadGuildName(packet, kRequesterNameAt);
  if (UIWindow* window = OpenUnaskedWindow(UIAllyGuildAcceptWnd::kWindowId)) {
    window->HandleMessage(nullptr, UIAllyGuildAcceptWnd::kMsgAsk, packet.I32(kRequesterAt),
                          reinterpret_cast<intptr_t>(name.c_str()), 0, 0);
  }
}

constexpr ResultNotice kAllianceLines[] = {
    {0, 394, kCyan}, {1, 395, kCyan}, {2, 396, kYellow}, {3, 397, kCyan}, {4, 398, kCyan}, {5, 1717, kCyan},
};
constexpr ResultNotice kHostilityLines[] = {
    {0, 495, kYellow},
    {1, 496, kRed},
    {2, 497, kRed},
    {3, 1718, kRed},
};

void SayResult(std::span<const ResultNotice> lines, uint8_t result) {
  if (const ResultNotice* line = FindResultNotice(lines, result)) {
    const char* text = GetMsgString(line->message);
    RelationLine(text ? text : "", line->colour, kGuildKind);
  }
}

void HandleGuildAllianceResult(CGameMode&, const PacketView& packet) {
  SayResult(kAllianceLines, packet.U8(kResultAt));
}
void HandleGuildHostilityResult(CGameMode&, const PacketView& packet) {
  SayResult(kHostilityLines, packet.U8(kResultAt));
}

// ---- 0x016F: the notice ----

constexpr size_t kNoticeTitleAt = 2;
constexpr size_t kNoticeTitleChars = 59;
constexpr size_t kNoticeTextAt = 62;
constexpr size_t kNoticeTextChars = 119;
constexpr uint32_t kNoticeColour = 0x80FFFF;
constexpr int kNoticeKind = 0;
constexpr int32_t kGuildMessagesOn = 1;

void HandleGuildNotice(CGameMode&, const PacketView& packet) {
  GuildInfo.noticeSubject = std::string(packet.FixedText(kNoticeTitleAt, kNoticeTitleChars));
  GuildInfo.noticeText = std::string(packet.FixedText(kNoticeTextAt, kNoticeTextChars));
  if (RequestValues.m_guildNoticeOption != kGuildMessagesOn) return;
  for (std::string* text : {&GuildInfo.noticeSubject, &GuildInfo.noticeText}) {
    FilterRelationText(*text);
    if (!text->empty()) RelationLine("[ " + *text + " ]", kNoticeColour, kNoticeKind);
  }
}

// ---- 0x0152: an emblem ----

constexpr size_t kEmblemGuildAt = 4;
constexpr size_t kEmblemVersionAt = 8;
constexpr size_t kEmblemDataAt = 12;
constexpr int kWndMsgRefreshGuildInfo = 60;

void HandleGuildEmblem(CGameMode& mode, const PacketView& packet) {
  const int32_t guildId = packet.I32(kEmblemGuildAt);
  const int32_t version = packet.I32(kEmblemVersionAt);
  const std::span<const uint8_t> data = packet.Tail(kEmblemDataAt);
  const CGuildMgr* guilds = InstanceCGuildMgr();
  const size_t limit = guilds ? static_cast<size_t>(std::max(guilds->m_emblemSizeLimit, 0))
                              : static_cast<size_t>(CGuildMgr::kDefaultEmblemSizeLimit);
  if (data.size() > limit) {
    plat::LogWarning("emblem %d version %d of %zu bytes is above the limit of %zu: not kept", guildId, version,
                     data.size(), limit);
    return;
  }
  const bool hasContext = HasClientContext();
  if (!hasContext || !ContextSaveGuildEmblem(data, guildId, version)) return;
  if (guildId == 0 || guildId != GuildInfo.guildId) return;
  if (CWorld* world = GameModeWorld(mode); world && world->m_player) world->m_player->SetGuildInfo(guildId, version);
  ContextWindowNotices().Tell(kWindowIdGuildFirst, kWndMsgRefreshGuildInfo, 0);
}

// ---- 0x017F: guild chat ----

constexpr size_t kChatTextAt = 4;
constexpr size_t kChatShortest = 5;
constexpr size_t kChatLongest = 365;
constexpr uint32_t kGuildChatColour = 0xB4FFB4;

void HandleGuildChat(CGameMode& mode, const PacketView& packet) {
  const size_t length = packet.Length();
  if (length < kChatShortest || length > kChatLongest) return;
  std::string text(packet.FixedText(kChatTextAt, length - kChatTextAt));
  FilterRelationText(text);
  const ChatState* context = ContextChat();
  if (context && context->m_chatSwitches.m_isTalkHidden2) return;
  RelationLine(text, kGuildChatColour, kGuildKind);
  const MapServiceState* services = ContextMapServices();
  if (services && services->m_isChatAutoSaveOn) GameModeAppendChatLogLine(mode, text.c_str());
}

}  // namespace guildrelations

REGISTER_PACKET_HANDLER(kPacketGuildRelationList, guildrelations::HandleGuildRelationList);
REGISTER_PACKET_HANDLER(kPacketGuildRelationAdded, guildrelations::HandleGuildRelationAdded);
REGISTER_PACKET_HANDLER(kPacketGuildRelationRemoved, guildrelations::HandleGuildRelationRemoved);
REGISTER_PACKET_HANDLER(kPacketGuildAllianceRequest, guildrelations::HandleGuildAllianceRequest);
REGISTER_PACKET_HANDLER(kPacketGuildAllianceResult, guildrelations::HandleGuildAllianceResult);
REGISTER_PACKET_HANDLER(kPacketGuildHostilityResult, guildrelations::HandleGuildHostilityResult);
REGISTER_PACKET_HANDLER(kPacketGuildNotice, guildrelations::HandleGuildNotice);
REGISTER_PACKET_HANDLER(kPacketGuildEmblem, guildrelations::HandleGuildEmblem);
REGISTER_PACKET_HANDLER(kPacketGuildChat, guildrelations::HandleGuildChat);
