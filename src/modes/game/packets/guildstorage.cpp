// The guild storage's answers: the result of opening it, its closing (with a box when the use
// time ran out) and its log of items put in and taken out, which comes in parts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "context/bankstate.h"
#include "context/guildstoragelog.h"
#include "context/itemliststate.h"
#include "context/windownotices.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/packets/shopwindows.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/windowids.h"

namespace {

constexpr uint32_t kGuildStorageRed = 0xFF;
constexpr size_t kGuildStorageFailureBytes = 250;

void GuildStorageFailure(int message) {
  char text[kGuildStorageFailureBytes];
  std::snprintf(text, sizeof(text), "%s", GetMsgString(message));
  ContextWindowNotices().ManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text), kGuildStorageRed, 0);
}

// ---- 0x09BB: opening ----

constexpr int16_t kOpenRefused = 0;
constexpr int16_t kOpenDone = 1;
constexpr int16_t kOpenNoGuild = 2;
constexpr int16_t kOpenInUse = 3;
constexpr int kMsgStorageRefused = 2496;
constexpr int kMsgNoGuild = 2497;
constexpr int kMsgInUse = 2498;
constexpr int kMsgNoPermission = 2501;

void HandleGuildStorageOpenResult(CGameMode&, const PacketView& packet) {
  BankState* state = ContextBank();
  switch (packet.I16(2)) {
    case kOpenRefused: GuildStorageFailure(kMsgStorageRefused); return;
    case kOpenDone:
      if (!state) return;
      state->m_guildStorageOpen = 1;
      state->m_guildStoragePermission = packet.I16(4);
      if (state->m_guildStoragePermission == 0) GuildStorageFailure(kMsgNoPermission);
      return;
    case kOpenNoGuild: GuildStorageFailure(kMsgNoGuild); return;
    case kOpenInUse:
      if (state) state->m_guildStorageInUse = 1;
      GuildStorageFailure(kMsgInUse);
      return;
    default: return;
  }
}

// ---- 0x09BF: closed ----

constexpr int16_t kClosedTimeUp = 2;
constexpr int kMsgTimeUp = 2549;

void HandleGuildStorageClosed(CGameMode&, const PacketView& packet) {
  IContextWindowNotices& windows = ContextWindowNotices();
  if (packet.I16(2) == kClosedTimeUp) {
    windows.ShowMessageBox(GetMsgString(kMsgTimeUp), shopwindows::kBoxCaption, shopwindows::kBoxWidth,
                           shopwindows::kBoxHeight);
  }
  if (windows.IsWindowOpen(kWindowIdStore)) {
    windows.Tell(kWindowIdStore, kWndMsgCommand, kBtnClose);
    windows.CloseWindow(kWindowIdStore);
    if (ItemListState* lists = ContextItemLists()) lists->ClearStorageList();
  }
  if (BankState* state = ContextBank()) {
    state->m_guildStorageOpen = 0;
    state->m_guildStorageInUse = 0;
    state->m_guildStoragePermission = 0;
  }
}

// ---- 0x09DA: the log ----

constexpr int16_t kLogPart = 0;
constexpr int16_t kLogLastPart = 1;
constexpr int16_t kLogNone = 2;
constexpr int kMsgNoLog = 2543;
constexpr int kMsgLogFailed = 1816;
constexpr size_t kLogCountAt = 6;
constexpr size_t kLogRecordsAt = 8;
constexpr size_t kLogRecordBytes = 93;
constexpr size_t kLogNumberAt = 4;
constexpr size_t kLogAmountAt = 8;
constexpr size_t kLogActionAt = 12;
constexpr size_t kLogRefineAt = 13;
constexpr size_t kLogIdentifiedAt = 25;
constexpr size_t kLogTypeAt = 26;
constexpr size_t kLogCardsAt = 28;
constexpr size_t kLogNameAt = 44;
constexpr size_t kLogTimeAt = 68;
constexpr size_t kLogTextBytes = 24;
constexpr size_t kLogLastByteAt = 92;

GuildStorageLogEntry ReadLogEntry(const PacketView& packet, size_t at) {
  GuildStorageLogEntry entry;
  entry.firstValue = packet.U32(at);
  entry.itemNumber = static_cast<int32_t>(packet.U32(at + kLogNumberAt));
  entry.amount = packet.I32(at + kLogAmountAt);
  entry.action = packet.U8(at + kLogActionAt);
  entry.refine = packet.I32(at + kLogRefineAt);
  entry.identified = packet.U8(at + kLogIdentifiedAt);
  entry.itemType = packet.I16(at + kLogTypeAt);
  for (int i = 0; i < GuildStorageLogEntry::kCardSlots; ++i) entry.cards[i] = packet.U32(at + kLogCardsAt + 4 * i);
  entry.characterName = std::string(packet.FixedText(at + kLogNameAt, kLogTextBytes));
  entry.timeText = std::string(packet.FixedText(at + kLogTimeAt, kLogTextBytes));
  entry.lastByte = packet.U8(at + kLogLastByteAt);
  CItemRecord item;
  item.SetItemNumber(entry.itemNumber);
  item.m_type = entry.itemType;
  item.m_isIdentified = entry.identified;
  item.m_refine = entry.refine;
  for (int i = 0; i < GuildStorageLogEntry::kCardSlots; ++i) item.m_cards[i] = static_cast<int32_t>(entry.cards[i]);
  entry.itemName = item.GetDisplayName();
  return entry;
}

void HandleGuildStorageLog(CGameMode&, const PacketView& packet) {
  const int16_t result = packet.I16(4);
  if (result != kLogPart && result != kLogLastPart) {
    GuildStorageFailure(result == kLogNone ? kMsgNoLog : kMsgLogFailed);
    GuildStorageLog.Reset();
    return;
  }
  // The records that arrived whole, no more than the count field claims.
  const int16_t claimed = packet.I16(kLogCountAt);
  const size_t arrived = ListRecordCount(packet, kLogRecordsAt, kLogRecordBytes);
  const size_t count = claimed <= 0 ? 0 : std::min(static_cast<size_t>(claimed), arrived);
  std::vector<GuildStorageLogEntry> entries;
  entries.reserve(count);
  for (size_t i = 0; i < count; ++i) entries.push_back(ReadLogEntry(packet, kLogRecordsAt + i * kLogRecordBytes));
  GuildStorageLog.AddPart(std::move(entries));
  if (result != kLogLastPart) return;
  GuildStorageLog.Finish();
  plat::LogTrace("game: guild storage log %zu entries, %zu put in", GuildStorageLog.all.size(),
                 GuildStorageLog.putIn.size());
  ContextWindowNotices().OpenWindow(kWindowIdGuildStorageLog);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketGuildStorageOpenResult, HandleGuildStorageOpenResult);
REGISTER_PACKET_HANDLER(kPacketGuildStorageClosed, HandleGuildStorageClosed);
REGISTER_PACKET_HANDLER(kPacketGuildStorageLog, HandleGuildStorageLog);
