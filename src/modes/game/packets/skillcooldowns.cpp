// The cooldowns the server starts: one skill on the bars, the whole list at a map's start, bare
// delays, and one skill with its full length. Each goes into the context's cooldown list with the
// pies of the slots that hold the skill.
#include <cstdint>

#include "context/contextaccess.h"
#include "context/shortcutstate.h"
#include "context/skilloperations.h"
#include "modes/game/cooltimermgr.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace {

// One skill on the bars: the id and the length.
constexpr size_t kBarSkillAt = 2;
constexpr size_t kBarDurationAt = 4;
// The lists: entries from here on, whole entries only.
constexpr size_t kCooldownEntriesAt = 4;
constexpr size_t kCooldownEntryBytes = 10;  // id, total, remaining
constexpr size_t kDelayEntryBytes = 6;      // id, remaining
// One skill with its remaining time and length.
constexpr size_t kSkillIdAt = 2;
constexpr size_t kSkillRemainingAt = 4;
constexpr size_t kSkillTotalAt = 8;

// The number of whole entries behind the list's header.
size_t EntryCount(const PacketView& packet, size_t entryBytes) {
  return packet.Length() < kCooldownEntriesAt ? 0 : (packet.Length() - kCooldownEntriesAt) / entryBytes;
}

void HandleSkillCooldownOnBars(CGameMode&, const PacketView& packet) {
  ShortcutState* context = ContextShortcuts();
  if (!context) return;
  const uint32_t duration = packet.U32(kBarDurationAt);
  const uint16_t skill = packet.U16(kBarSkillAt);
  ContextStartSlotCooldown(skill, CCooltimerMgr::Now() + duration, duration);
  size_t slots = 0;
  for (const CooldownEntry& entry : context->m_cooldownList) {
    if (entry.skillId == skill) slots += entry.overlayPositions.size();
  }
  plat::LogTrace("game: cooldown of skill %u, %u ms, %zu bar slot%s", unsigned{skill}, duration, slots,
                 slots == 1 ? "" : "s");
}

void HandleCooldownList(CGameMode&, const PacketView& packet) {
  ShortcutState* context = ContextShortcuts();
  if (!context) return;
  context->ClearCooldownList();
  const uint32_t now = CCooltimerMgr::Now();
  for (size_t n = 0; n < EntryCount(packet, kCooldownEntryBytes); ++n) {
    const size_t at = kCooldownEntriesAt + n * kCooldownEntryBytes;
    const uint32_t total = packet.U32(at + 2);
    const uint32_t remaining = packet.U32(at + 6);
    ContextAppendSkillCooldown(packet.U16(at), now + remaining, total);
  }
}

// Bare delays run on the system clock, without pies.
void HandleSkillDelayList(CGameMode&, const PacketView& packet) {
  ShortcutState* context = ContextShortcuts();
  if (!context) return;
  for (size_t n = 0; n < EntryCount(packet, kDelayEntryBytes); ++n) {
    const size_t at = kCooldownEntriesAt + n * kDelayEntryBytes;
    context->AddCooldownRecord(packet.U16(at), timeGetTime() + packet.U32(at + 2), 0);
  }
}

void HandleSkillCooldown(CGameMode&, const PacketView& packet) {
  const bool hasContext = HasClientContext();
  if (!hasContext) return;
  const uint32_t remaining = packet.U32(kSkillRemainingAt);
  ContextAddSkillCooldown(packet.U16(kSkillIdAt), CCooltimerMgr::Now() + remaining, packet.U32(kSkillTotalAt));
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketSkillCooldownOnBars, HandleSkillCooldownOnBars);
REGISTER_PACKET_HANDLER(kPacketCooldownList, HandleCooldownList);
REGISTER_PACKET_HANDLER(kPacketSkillDelayList, HandleSkillDelayList);
REGISTER_PACKET_HANDLER(kPacketSkillCooldown, HandleSkillCooldown);
