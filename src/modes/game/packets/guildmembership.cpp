// How the guild's membership changes: founding, an invitation and the answer to the player's own,
// a member leaving or expelled (the player, or somebody else), the expelled lists. The player who
// goes loses the guild from the record, its window and the character; others leave the list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "actors/player.h"
#include "context/guildinfo.h"
#include "context/playerstate.h"
#include "context/shortcutstate.h"
#include "context/windownotices.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/guildmembers.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/packets/resultnotices.h"
#include "modes/game/playerguildstatus.h"
#include "network/packetids.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace guildmembership {

constexpr uint32_t kYellow = 0xFFFF00;
constexpr uint32_t kCyan = 0x00FFFF;
constexpr uint32_t kRed = 0x0000FF;
constexpr int kGuildKind = 4;
constexpr size_t kNameBytes = 24;
constexpr size_t kReasonBytes = 40;
constexpr int kPageMembers = 1;

constexpr int kMsgLeft = 364;
constexpr int kMsgLeftReason = 365;
constexpr int kMsgExpelled = 370;
constexpr int kMsgExpelledReason = 371;
constexpr int kMsgOwnLeft = 489;
constexpr int kMsgOwnExpelled = 490;

void GuildLine(const std::string& text, uint32_t colour) {
  ContextWindowNotices().ManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), colour, kGuildKind);
}

void GuildMessageLine(int message, uint32_t colour) {
  const char* text = GetMsgString(message);
  GuildLine(text ? text : "", colour);
}

// The message's "%s" takes the text; a conversion that wants a number is left as text.
std::string FormatGuildLine(int message, const std::string& text) {
  return FormatMessageText(GetMsgString(message), {text});
}

// The reason goes through the word filter within its whole line.
void ReasonLine(int message, const std::string& reason) {
  std::string line = FormatGuildLine(message, reason);
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(line.c_str())) filter->Filter(line);
  GuildLine(line, kCyan);
}

// ---- 0x0167: founding ----

constexpr ResultNotice kCreateOutcomes[] = {
    {0, 374, kYellow}, {1, 375, kCyan}, {2, 376, kCyan}, {3, 405, kCyan}, {4, 2687, kCyan},
};
constexpr int kCreatedClosesWindows[] = {214, 213, 212};
constexpr size_t kCreateResultAt = 2;

void HandleGuildCreateResult(CGameMode&, const PacketView& packet) {
  const uint8_t result = packet.U8(kCreateResultAt);
  const ResultNotice* outcome = FindResultNotice(kCreateOutcomes, result);
  if (!outcome) return;
  if (result == 0) {
    for (int id : kCreatedClosesWindows) ContextWindowNotices().CloseWindow(id);
  }
  GuildMessageLine(outcome->message, outcome->colour);
}

// ---- 0x016A and 0x0169: invitations ----

constexpr int kWndMsgJoinGuildAsk = 73;
constexpr size_t kInviteGuildAt = 2;
constexpr size_t kInviteNameAt = 6;

void HandleGuildInvitation(CGameMode&, const PacketView& packet) {
  std::string name(packet.FixedText(kInviteNameAt, kNameBytes));
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(name.c_str())) filter->Filter(name);
  UIWindows* windows = InstanceUIWindows();
  UIWindow* window = windows ? windows->CreateWindowById(kWindowIdJoinGuildAccept) : nullptr;
  if (window) {
    window->HandleMessage(nullptr, kWndMsgJoinGuildAsk, packet.I32(kInviteGuildAt),
                          reinterpret_cast<intptr_t>(name.c_str()), 0, 0);
  }
}

constexpr ResultNotice kJoinOutcomes[] = {
    {0, 378, kRed}, {1, 379, kRed}, {2, 380, kYellow}, {3, 381, kRed}, {4, 2090, kRed},
};
constexpr size_t kJoinResultAt = 2;

void HandleGuildJoinAnswer(CGameMode&, const PacketView& packet) {
  ContextWindowNotices().ManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0);
  const uint8_t result = packet.U8(kJoinResultAt);
  if (const ResultNotice* outcome = FindResultNotice(kJoinOutcomes, result)) {
    GuildMessageLine(outcome->message, outcome->colour);
  }
}

// ---- The player's own leave ----

struct OwnLeave {
  bool clearShortcuts;
  bool resetRecord;  // else only the guild id goes
  int message;
  bool clearCharacterGuild;
  bool clearMarkedIds;
};
constexpr OwnLeave kLeftByName{false, true, kMsgOwnLeft, true, false};
constexpr OwnLeave kLeftById{true, true, kMsgOwnLeft, true, false};
constexpr OwnLeave kExpelledByName{false, false, kMsgOwnExpelled, false, false};
constexpr OwnLeave kExpelledById{true, false, kMsgOwnExpelled, true, true};

// The character shows no guild: its guild id goes to 0 (a guild of 0 would be ignored as no news).
void ClearActorGuild(CGameActor* actor) {
  if (actor) actor->SetGuildId(0);
}

void LeaveOwnGuild(CGameMode& mode, const OwnLeave& steps) {
  if (steps.clearShortcuts) {
    if (ShortcutState* shortcuts = ContextShortcuts()) shortcuts->ClearGuildSkillShortcuts();
  }
  if (steps.resetRecord) {
    GuildInfo.Reset();
  } else {
    GuildInfo.guildId = 0;
  }
  PlayerGuildStatus.Reset();
  ContextWindowNotices().CloseWindow(kWindowIdGuildOfTab);
  GuildMessageLine(steps.message, kRed);
  SendGameModeMsg(mode, kReqClearGuildMarks);
  if (steps.clearCharacterGuild) {
    CWorld* world = GameModeWorld(mode);
    ClearActorGuild(world ? world->m_player : nullptr);
  }
  if (steps.clearMarkedIds) GuildInfo.ClearMarkedIds();
}

bool IsOwnName(const std::string& name) {
  const PlayerState* context = ContextPlayer();
  return context && name == context->GetCharacterName();
}

// ---- 0x015A, 0x0A83: a member left ----

constexpr size_t kByNameNameAt = 2;
constexpr size_t kByNameReasonAt = 26;
constexpr size_t kLeftIdAt = 2;
constexpr size_t kLeftIdReasonAt = 6;

void HandleGuildMemberLeft(CGameMode& mode, const PacketView& packet) {
  const std::string name(packet.FixedText(kByNameNameAt, kNameBytes));
  if (IsOwnName(name)) {
    LeaveOwnGuild(mode, kLeftByName);
    return;
  }
  if (GuildInfo.pageRequested[kPageMembers]) GuildInfo.RemoveMemberByName(name);
  GuildLine(FormatGuildLine(kMsgLeft, name), kCyan);
  ReasonLine(kMsgLeftReason, std::string(packet.FixedText(kByNameReasonAt, kReasonBytes)));
}

void HandleGuildMemberLeft2(CGameMode& mode, const PacketView& packet) {
  const int32_t charId = packet.I32(kLeftIdAt);
  if (IsOwnGuildCharacter(charId)) {
    LeaveOwnGuild(mode, kLeftById);
    return;
  }
  if (GuildInfo.pageRequested[kPageMembers]) GuildInfo.RemoveMemberById(charId);
  GuildLine(FormatGuildLine(kMsgLeft, GuildMemberName(charId)), kCyan);
  ReasonLine(kMsgLeftReason, std::string(packet.FixedText(kLeftIdReasonAt, kReasonBytes)));
  if (CWorld* world = GameModeWorld(mode)) ClearActorGuild(world->FindActor(charId));
}

// ---- 0x0839, 0x0A82: a member expelled ----

constexpr size_t kExpelledIdReasonAt = 2;
constexpr size_t kExpelledIdAt = 42;

void ExpelOther(const std::string& name, const std::string& reason) {
  GuildLine(FormatGuildLine(kMsgExpelled, name), kCyan);
  ReasonLine(kMsgExpelledReason, reason);
  GuildLeftMemberInfo record;
  record.name = name;
  record.reason = reason;
  GuildInfo.AddExpelledMember(record);
}

void HandleGuildMemberExpelled(CGameMode& mode, const PacketView& packet) {
  const std::string name(packet.FixedText(kByNameNameAt, kNameBytes));
  if (IsOwnName(name)) {
    LeaveOwnGuild(mode, kExpelledByName);
    return;
  }
  if (GuildInfo.pageRequested[kPageMembers]) GuildInfo.RemoveMemberByName(name);
  ExpelOther(name, std::string(packet.FixedText(kByNameReasonAt, kReasonBytes)));
}

void HandleGuildMemberExpelled2(CGameMode& mode, const PacketView& packet) {
  const int32_t charId = packet.I32(kExpelledIdAt);
  if (IsOwnGuildCharacter(charId)) {
    LeaveOwnGuild(mode, kExpelledById);
    return;
  }
  if (GuildInfo.pageRequested[kPageMembers]) GuildInfo.RemoveMemberById(charId);
  ExpelOther(GuildMemberName(charId), std::string(packet.FixedText(kExpelledIdReasonAt, kReasonBytes)));
}

// ---- 0x0163, 0x0A87: the expelled lists ----

constexpr size_t kExpelledEntryBytes = 64;
constexpr size_t kExpelledEntryReasonAt = 24;
constexpr size_t kExpelledEntry2Bytes = 44;
constexpr size_t kExpelledEntry2ReasonAt = 4;

void HandleGuildExpelledList(CGameMode&, const PacketView& packet) {
  GuildInfo.leftMembers.clear();
  const size_t count = ListRecordCount(packet, kExpelledEntryBytes);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = itemrecords::kListRecordsAt + i * kExpelledEntryBytes;
    GuildLeftMemberInfo record;
    record.name = std::string(packet.FixedText(at, kNameBytes));
    record.reason = std::string(packet.FixedText(at + kExpelledEntryReasonAt, kReasonBytes));
    GuildInfo.leftMembers.push_back(record);
  }
  GuildInfo.RefreshWindows();
}

void HandleGuildExpelledList2(CGameMode&, const PacketView& packet) {
  GuildInfo.leftMembers.clear();
  const size_t count = ListRecordCount(packet, kExpelledEntry2Bytes);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = itemrecords::kListRecordsAt + i * kExpelledEntry2Bytes;
    GuildLeftMemberInfo record;
    record.charId = packet.I32(at);
    if (record.charId == 0) continue;
    record.name = GuildMemberName(record.charId);
    record.reason = std::string(packet.FixedText(at + kExpelledEntry2ReasonAt, kReasonBytes));
    GuildInfo.leftMembers.push_back(record);
  }
  GuildInfo.RefreshWindows();
}

}  // namespace guildmembership

REGISTER_PACKET_HANDLER(kPacketGuildCreateResult, guildmembership::HandleGuildCreateResult);
REGISTER_PACKET_HANDLER(kPacketGuildInvitation, guildmembership::HandleGuildInvitation);
REGISTER_PACKET_HANDLER(kPacketGuildJoinAnswer, guildmembership::HandleGuildJoinAnswer);
REGISTER_PACKET_HANDLER(kPacketGuildMemberLeft, guildmembership::HandleGuildMemberLeft);
REGISTER_PACKET_HANDLER(kPacketGuildMemberLeft2, guildmembership::HandleGuildMemberLeft2);
REGISTER_PACKET_HANDLER(kPacketGuildMemberExpelled, guildmembership::HandleGuildMemberExpelled);
REGISTER_PACKET_HANDLER(kPacketGuildMemberExpelled2, guildmembership::HandleGuildMemberExpelled2);
REGISTER_PACKET_HANDLER(kPacketGuildExpelledList, guildmembership::HandleGuildExpelledList);
REGISTER_PACKET_HANDLER(kPacketGuildExpelledList2, guildmembership::HandleGuildExpelledList2);
