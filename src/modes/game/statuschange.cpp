// A status change of an actor: its look, the player's status list with the timers of the status
// icons and the cooldowns three statuses start, and the notice and actions of the change table for
// the player and the present party members.
#include <cstdint>
#include <limits>
#include <string>

#include "actors/actormessages.h"
#include "actors/player.h"
#include "context/partyqueries.h"
#include "context/playerstate.h"
#include "context/shortcutstate.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/cooltimermgr.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/statuschangerows.h"
#include "modes/game/screenservices.h"
#include "modes/game/statusapply.h"
#include "modes/game/statuschange.h"
#include "modes/game/statusicons.h"
#include "platform/log.h"
#include "windows/content/ksdexsystemmgr.h"
#include "world/world.h"

namespace {

// Status 64 stands for one of the ten statuses from 897 on, by value 1.
constexpr int32_t kStatusIndirect = 64;
constexpr int64_t kIndirectStatusBase = 897;
// A remaining time that means no end.
constexpr int32_t kRemainingUnlimited = 9999;
// Statuses with work before the list: the clan, the cooldowns, the mail inbox's number.
constexpr int32_t kStatusClan = 696;
constexpr int32_t kStatusAllSkills = 46;
constexpr int32_t kStatusCooldown9999 = 684;
constexpr int32_t kStatusGuildSkills = 175;
constexpr int32_t kStatusInboxNumber = 824;
// Statuses whose entries keep value 1, and the five that keep value 1 & 3.
constexpr int32_t kStatusOrbs = 339;
constexpr int32_t kStatusRepeatable = 895;
constexpr int32_t kFirstMaskedStatus = 363;
constexpr int32_t kLastMaskedStatus = 367;
constexpr int32_t kStatusValueMask = 3;
// The cooldown list grows by one record per change of 46 and 684.
constexpr size_t kStatusCooldownLimit = 4096;

// The status id the change stands for; false for an id that 32 bits cannot hold.
bool ResolveStatusId(int32_t statusId, int32_t value1, int32_t& resolved) {
  if (statusId != kStatusIndirect) {
    resolved = statusId;
    return true;
  }
  const int64_t wide = kIndirectStatusBase + value1;
  if (wide > std::numeric_limits<int32_t>::max()) return false;
  resolved = static_cast<int32_t>(wide);
  return true;
}

int32_t StatusEntryValue(int32_t statusId, int32_t value1) {
  if (statusId == kStatusOrbs || statusId == kStatusRepeatable) return value1;
  if (statusId >= kFirstMaskedStatus && statusId <= kLastMaskedStatus) return value1 & kStatusValueMask;
  return 0;
}

// The cooldowns of 46, 684 and 175; the records of 46 and 684 stop at the list's limit.
void StartStatusCooldowns(int32_t statusId, uint32_t now, int32_t remaining, int32_t total) {
  ShortcutState* context = ContextShortcuts();
  if (!context) return;
  const bool grows = statusId == kStatusAllSkills || statusId == kStatusCooldown9999;
  if (grows && context->m_cooldownList.size() >= kStatusCooldownLimit) {
    plat::LogWarning("game: status %d on: the cooldown list is full, no record", statusId);
    return;
  }
  context->StartStatusCooldown(statusId, now, static_cast<uint32_t>(remaining), static_cast<uint32_t>(total));
}

// The player's list for a status turning on: the entries of the id (of 895 only those of the
// value) and their timer go, a timed status starts its timer, and the new entry is appended.
void PutStatusOn(CGameMode& mode, int32_t statusId, int32_t remaining, int32_t value1, int32_t total) {
  const uint32_t now = CCooltimerMgr::Now();
  int32_t end = kStatusUnlimitedEnd;
  if (remaining != kRemainingUnlimited) {
    end = static_cast<int32_t>(now + static_cast<uint32_t>(remaining));
    // A real end that reads as unlimited (the clock near its start) keeps its timer.
    if (end == kStatusUnlimitedEnd) ++end;
  }
  const int32_t value = StatusEntryValue(statusId, value1);
  const size_t removed = RemoveStatusEntries(mode, statusId, statusId == kStatusRepeatable ? &value : nullptr);
  CCooltimerMgr* timers = InstanceCCooltimerMgr();
  if (timers && removed > 0) timers->RemoveTimer(static_cast<uint32_t>(statusId));
  const bool timed = end != kStatusUnlimitedEnd;
  if (timers && timed) {
    timers->AddTimer(static_cast<uint32_t>(statusId), static_cast<uint32_t>(total), now,
                     static_cast<uint32_t>(total - remaining));
  }
  AppendStatusEntry(mode, StatusIconEntry{{statusId, end, value, total, remaining}});
  plat::LogTrace("game: status %d on %u, %d ms, %s", statusId, ContextPlayer() ? ContextPlayer()->m_accountId : 0u,
                 remaining, timed ? "timer" : "no timer");
}

// Steps before the tables for the player's own change.
void ApplyOwnStatusList(CGameMode& mode, const StatusChangeValues& c, int32_t total) {
  if (!c.on) {
    RemoveStatusEntries(mode, c.statusId, c.statusId == kStatusRepeatable ? &c.value1 : nullptr);
    return;
  }
  CWorld* world = GameModeWorld(mode);
  if (c.statusId == kStatusClan && world && world->m_player) {
    world->m_player->SetClanMembership(1, c.value2);
  }
  if (c.statusId == kStatusAllSkills || c.statusId == kStatusCooldown9999 || c.statusId == kStatusGuildSkills) {
    StartStatusCooldowns(c.statusId, CCooltimerMgr::Now(), c.remaining, total);
  }
  if (c.statusId == kStatusInboxNumber) {
    if (CKsdexSystemMgr* mail = InstanceCKsdexSystemMgr()) mail->SetInboxNumber(c.value2);
    return;
  }
  PutStatusOn(mode, c.statusId, c.remaining, c.value1, total);
}

// The notice of a numbered row: the remaining time in whole minutes with value 1, or the rate.
constexpr uint32_t kMsPerMinute = 60000;
constexpr uint32_t kMinutesPerHour = 60;
constexpr double kRateScale = 100.0;

std::string NumberedNotice(const StatusChangeRow& row, const StatusChangeValues& c) {
  if (row.numbered == StatusNumbered::kRate) {
    return FormatMessageText(GetMsgString(row.notice), {c.value2, c.value1 / kRateScale + 1.0});
  }
  const uint32_t minutes = static_cast<uint32_t>(c.remaining) / kMsPerMinute;
  if (minutes == 0) return {};
  if (row.numbered == StatusNumbered::kHours && minutes >= kMinutesPerHour) {
    return FormatMessageText(GetMsgString(row.notice2),
                             {minutes / kMinutesPerHour, minutes % kMinutesPerHour, c.value1});
  }
  return FormatMessageText(GetMsgString(row.notice), {minutes, c.value1});
}

std::string RowNotice(const StatusChangeRow& row, const StatusChangeValues& c) {
  if (row.notice == 0) return {};
  if (row.numbered == StatusNumbered::kPlain) return GetMsgString(row.notice);
  return NumberedNotice(row, c);
}

void SendStatusVisual(CGameActor& actor, const StatusChangeValues& c, int32_t value2) {
  actor.HandleMessage(nullptr, kActorMsgStatusVisual, c.statusId, c.on ? 1 : 0, c.value1, value2);
}

}  // namespace

void ApplyStatusChange(CGameMode& mode, uint32_t actorId, uint8_t on, int32_t statusId, int32_t remaining,
                       int32_t value1, int32_t value2, int32_t, int32_t, int32_t total) {
  StatusChangeValues c{actorId, on != 0, statusId, remaining, value1, value2};
  if (!ResolveStatusId(statusId, value1, c.statusId)) {
    plat::LogWarning("game: status 64 with value %d stands for no status, dropped", value1);
    return;
  }
  const PlayerState* context = ContextPlayer();
  const bool isPlayer = context && actorId == context->m_accountId;
  CWorld* world = GameModeWorld(mode);
  if (!isPlayer && world) {
    if (CGameActor* actor = world->FindActor(static_cast<int32_t>(actorId))) SendStatusVisual(*actor, c, value2);
  }
  CPartyMemberRecord member;
  if (!isPlayer && context) ContextFindPartyMemberById(member, actorId);
  if (!isPlayer && (!member.m_isValid || member.m_isOffline)) return;
  const std::string prefix = StatusNoticePrefix(isPlayer, member.m_name);
  if (isPlayer) ApplyOwnStatusList(mode, c, total);

  const StatusChangeRow* row = c.statusId < 0 ? nullptr : FindStatusChangeRow(StatusTable::kChange, c.on, c.statusId);
  CGameActor* player = world ? world->m_player : nullptr;
  if (!row) {
    NotifyPlayerEffect(mode, actorId);
    return;
  }
  if (row->action == StatusAction::kOwnOnly) {
    if (isPlayer && player) SendStatusVisual(*player, c, 0);
    if (isPlayer) NotifyPlayerEffect(mode, actorId);
    return;
  }
  if (row->action == StatusAction::kOwnFirst && isPlayer) {
    if (player) SendStatusVisual(*player, c, 0);
    NotifyPlayerEffect(mode, actorId);
  }
  RunStatusAction(mode, *row, c, isPlayer);
  NotifyPlayerEffect(mode, actorId);
  ShowStatusNotice(prefix, RowNotice(*row, c), row->colour);
  if (isPlayer && player) SendStatusVisual(*player, c, 0);
}
