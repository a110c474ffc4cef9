// The status packets: the newer forms hand their fields to ApplyStatusChange; the old
// form (0x0196) keeps its own table, and 0x0AF5 switches status 184's entry alone.
#include <algorithm>
#include <cstdint>
#include <string>

#include "actors/actormessages.h"
#include "actors/player.h"
#include "context/partyqueries.h"
#include "context/playerstate.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/statuschangerows.h"
#include "modes/game/screenservices.h"
#include "modes/game/statusapply.h"
#include "modes/game/statuschange.h"
#include "modes/game/statusicons.h"
#include "network/packetids.h"
#include "world/world.h"

namespace {

// 0x0983: status, actor, on, total, remaining, values 1 to 3.
constexpr size_t kChangeStatusAt = 2;
constexpr size_t kChangeActorAt = 4;
constexpr size_t kChangeOnAt = 8;
constexpr size_t kChangeTotalAt = 9;
constexpr size_t kChangeRemainingAt = 13;
constexpr size_t kChangeValuesAt = 17;
// 0x0984: actor, status, total, remaining, values 1 to 3.
constexpr size_t kEnterActorAt = 2;
constexpr size_t kEnterStatusAt = 6;
constexpr size_t kEnterTotalAt = 8;
constexpr size_t kEnterRemainingAt = 12;
constexpr size_t kEnterValuesAt = 16;
// 0x043F: status, actor, on, remaining, values 1 to 3; 0x08FF: actor, status, remaining, values.
constexpr size_t kValuesRemainingAt = 9;
constexpr size_t kValuesValuesAt = 13;
constexpr size_t kStartActorAt = 2;
constexpr size_t kStartStatusAt = 6;
constexpr size_t kStartRemainingAt = 8;
constexpr size_t kStartValuesAt = 12;
// 0x0A3B: actor, on, then 16-bit values of status 895 up to the length.
constexpr size_t kRepeatActorAt = 4;
constexpr size_t kRepeatOnAt = 8;
constexpr size_t kRepeatValuesAt = 9;
constexpr int32_t kStatusRepeatable = 895;
// 0x0AF5: status 184 on (1) or off.
constexpr size_t kSwitchOnAt = 2;
constexpr int32_t kStatusSwitched = 184;
constexpr int32_t kSwitchedTime = 9999;
// 0x0196: status, actor, on. Statuses 40 and 42 may stand in the list more than once.
constexpr size_t kOldStatusAt = 2;
constexpr size_t kOldActorAt = 4;
constexpr size_t kOldOnAt = 8;
constexpr int32_t kStatusStacking40 = 40;
constexpr int32_t kStatusStacking42 = 42;
constexpr size_t kValueBytes = 4;

int32_t ValueAt(const PacketView& packet, size_t at, int n) { return packet.I32(at + kValueBytes * n); }

void HandleStatusChange(CGameMode& mode, const PacketView& p) {
  ApplyStatusChange(mode, p.U32(kChangeActorAt), p.U8(kChangeOnAt), p.I16(kChangeStatusAt), p.I32(kChangeRemainingAt),
                    ValueAt(p, kChangeValuesAt, 0), ValueAt(p, kChangeValuesAt, 1), ValueAt(p, kChangeValuesAt, 2), 0,
                    p.I32(kChangeTotalAt));
}

void HandleStatusOnEnter(CGameMode& mode, const PacketView& p) {
  ApplyStatusChange(mode, p.U32(kEnterActorAt), 1, p.I16(kEnterStatusAt), p.I32(kEnterRemainingAt),
                    ValueAt(p, kEnterValuesAt, 0), ValueAt(p, kEnterValuesAt, 1), ValueAt(p, kEnterValuesAt, 2), 1,
                    p.I32(kEnterTotalAt));
}

void HandleStatusChangeValues(CGameMode& mode, const PacketView& p) {
  ApplyStatusChange(mode, p.U32(kChangeActorAt), p.U8(kChangeOnAt), p.I16(kChangeStatusAt), p.I32(kValuesRemainingAt),
                    ValueAt(p, kValuesValuesAt, 0), ValueAt(p, kValuesValuesAt, 1), ValueAt(p, kValuesValuesAt, 2), 0,
                    0);
}

void HandleStatusStart(CGameMode& mode, const PacketView& p) {
  ApplyStatusChange(mode, p.U32(kStartActorAt), 1, p.I16(kStartStatusAt), p.I32(kStartRemainingAt),
                    ValueAt(p, kStartValuesAt, 0), ValueAt(p, kStartValuesAt, 1), ValueAt(p, kStartValuesAt, 2), 1, 0);
}

// Every whole 16-bit value behind the header; an odd last byte is not read.
void HandleStatus895Values(CGameMode& mode, const PacketView& p) {
  const uint32_t actorId = p.U32(kRepeatActorAt);
  const uint8_t on = p.U8(kRepeatOnAt);
  const size_t count = p.Length() > kRepeatValuesAt ? (p.Length() - kRepeatValuesAt) / 2 : 0;
  for (size_t n = 0; n < count; ++n) {
    ApplyStatusChange(mode, actorId, on, kStatusRepeatable, 0, p.U16(kRepeatValuesAt + 2 * n), 0, 0, 0, 0);
  }
}

void HandleStatus184Switch(CGameMode& mode, const PacketView& p) {
  if (p.U8(kSwitchOnAt) == 1) {
    AppendStatusEntry(mode, StatusIconEntry{{kStatusSwitched, kStatusUnlimitedEnd, 0, kSwitchedTime, kSwitchedTime}});
    return;
  }
  auto& list = GameModeStatusIcons(mode).m_statusIconList;
  const auto it = std::find_if(list.begin(), list.end(),
                               [](const StatusIconEntry& entry) { return entry.values[0] == kStatusSwitched; });
  if (it != list.end()) list.erase(it);
}

// The player's list for the old form: an entry without time in place of the id's (40 and 42
// stack), or none.
void ApplyOldStatusList(CGameMode& mode, int32_t statusId, bool on) {
  const bool stacks = statusId == kStatusStacking40 || statusId == kStatusStacking42;
  if (!on || !stacks) RemoveStatusEntries(mode, statusId, nullptr);
  if (on) AppendStatusEntry(mode, StatusIconEntry{{statusId, kStatusUnlimitedEnd, 0, 0, 0}});
}

void HandleStatusChangeOld(CGameMode& mode, const PacketView& p) {
  const StatusChangeValues c{p.U32(kOldActorAt), p.U8(kOldOnAt) != 0, p.I16(kOldStatusAt), 0, 0, 0};
  const PlayerState* context = ContextPlayer();
  const bool isPlayer = context && c.actorId == context->m_accountId;
  CWorld* world = GameModeWorld(mode);
  if (!isPlayer && world) {
    if (CGameActor* actor = world->FindActor(static_cast<int32_t>(c.actorId))) {
      actor->HandleMessage(nullptr, kActorMsgStatusVisual, c.statusId, c.on ? 1 : 0, 0, 0);
    }
  }
  CPartyMemberRecord member;
  if (!isPlayer && context) ContextFindPartyMemberById(member, c.actorId);
  if (!isPlayer && (!member.m_isValid || member.m_isOffline)) return;
  const std::string prefix = StatusNoticePrefix(isPlayer, member.m_name);
  if (isPlayer) ApplyOldStatusList(mode, c.statusId, c.on);
  const StatusChangeRow* row = c.statusId < 0 ? nullptr : FindStatusChangeRow(StatusTable::kOld, c.on, c.statusId);
  if (row) RunStatusAction(mode, *row, c, isPlayer);
  RefreshPlayerStatusEffect(mode, c.actorId);
  if (!row) return;
  ShowStatusNotice(prefix, row->notice ? std::string(GetMsgString(row->notice)) : std::string(), row->colour);
  if (isPlayer && world && world->m_player) {
    world->m_player->HandleMessage(nullptr, kActorMsgStatusVisual, c.statusId, c.on ? 1 : 0, 0, 0);
  }
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketStatusChange, HandleStatusChange);
REGISTER_PACKET_HANDLER(kPacketStatusOnEnter, HandleStatusOnEnter);
REGISTER_PACKET_HANDLER(kPacketStatusChangeValues, HandleStatusChangeValues);
REGISTER_PACKET_HANDLER(kPacketStatusStart, HandleStatusStart);
REGISTER_PACKET_HANDLER(kPacketStatus895Values, HandleStatus895Values);
REGISTER_PACKET_HANDLER(kPacketStatus184Switch, HandleStatus184Switch);
REGISTER_PACKET_HANDLER(kPacketStatusChangeOld, HandleStatusChangeOld);
