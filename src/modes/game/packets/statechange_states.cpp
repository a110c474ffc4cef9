// The player's state statuses after a state change (0x0229), the actors' state changes, the
// mini-map marks of actors and quest NPCs, and the windows the server opens (0x0A38).
#include <cstdint>
#include <iterator>

#include "actors/actormessages.h"
#include "actors/player.h"
#include "context/itemliststate.h"
#include "context/playerstate.h"
#include "context/snapshotstate.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/minimapmarks.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/openui.h"
#include "modes/game/packets/ownstaterefresh.h"
#include "modes/game/statusapply.h"
#include "modes/game/statuschange.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace {

// The status of each body state 0 to 8; states 0 and 5 have none.
constexpr int32_t kBodyStateStatuses[] = {0, 875, 876, 877, 878, 0, 880, 881, 882};
// The status of each health-state bit, lowest bit first; 887 to 889 are never switched.
struct HealthBitStatus {
  int32_t bit;
  int32_t status;
};
constexpr HealthBitStatus kHealthBitStatuses[] = {{0x1, 883},  {0x2, 884},  {0x4, 885},  {0x8, 886},  {0x10, 887},
                                                  {0x20, 888}, {0x40, 889}, {0x80, 890}, {0x100, 891}};
constexpr int32_t kFirstSkippedHealthStatus = 887;
constexpr int32_t kLastSkippedHealthStatus = 889;
// The state statuses have no end.
constexpr int32_t kStateStatusTime = 9999;
// 0x0229: actor, body state, health state, effect state, flag.
constexpr size_t kStateActorAt = 2;
constexpr size_t kStateBodyAt = 6;
constexpr size_t kStateHealthAt = 8;
constexpr size_t kStateEffectAt = 10;
constexpr size_t kStateFlagAt = 14;
// 0x0A38: the interface kind; the windows it opens, and the bank's, which no class registers.
constexpr size_t kOpenUiKindAt = 2;
constexpr uint8_t kOpenUiBank = 0;
constexpr uint8_t kOpenUiStylingShop = 1;
constexpr uint8_t kOpenUiCaptcha = 2;
constexpr uint8_t kOpenUiMacroReporter = 3;

int32_t BodyStateStatus(int32_t state) {
  constexpr int32_t kStates = static_cast<int32_t>(std::size(kBodyStateStatuses));
  return state >= 0 && state < kStates ? kBodyStateStatuses[state] : 0;
}

void HandleStateChange(CGameMode& mode, const PacketView& p) {
  const uint32_t actorId = p.U32(kStateActorAt);
  BodyStateRecord record{p.I16(kStateBodyAt), p.I16(kStateHealthAt), p.I32(kStateEffectAt), p.U8(kStateFlagAt)};
  PlayerState* context = ContextPlayer();
  CWorld* world = GameModeWorld(mode);
  if (!context || actorId != context->m_accountId) {
    CGameActor* actor = world ? world->FindActor(static_cast<int32_t>(actorId)) : nullptr;
    if (actor) actor->HandleMessage(nullptr, kActorMsgChangeBodyState, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
    return;
  }
  ApplyOwnStateStatuses(mode, record.bodyState, record.option);
  StatusChangeState.lastBodyState = record.bodyState;
  StatusChangeState.lastHealthState = record.option;
  StatusChangeState.lastEffectState = record.healthState;
  RefreshAfterOwnStateChange(*ContextSnapshot(), *ContextItemLists());
  if (world && world->m_player) {
    world->m_player->HandleMessage(nullptr, kActorMsgChangeBodyState, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  }
}

void HandleOpenUiPacket(CGameMode&, const PacketView& p) { HandleOpenUi(p.U8(kOpenUiKindAt)); }

}  // namespace

void RefreshAfterOwnStateChange(const SnapshotValues& snapshot, ItemListState& lists) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  if (UIWindow* equip = windows->FindWindowById(kWindowIdEquip))
    equip->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  if (snapshot.m_noticeValue <= 0) {
    lists.ClearMerchantItemList();
    windows->CloseWindowById(kWindowIdMerchantItem);
  }
}

void ApplyOwnStateStatuses(CGameMode& mode, int32_t bodyState, int32_t healthState) {
  const PlayerState* context = ContextPlayer();
  if (!context) return;
  const uint32_t own = context->m_accountId;
  for (const HealthBitStatus& h : kHealthBitStatuses) {
    if (h.status >= kFirstSkippedHealthStatus && h.status <= kLastSkippedHealthStatus) continue;
    ApplyStatusChange(mode, own, (healthState & h.bit) != 0 ? 1 : 0, h.status, kStateStatusTime, 0, 0, 0, 0,
                      kStateStatusTime);
  }
  // Body states without a status (0 and 5) switch nothing: status 0 is another status.
  if (const int32_t last = BodyStateStatus(StatusChangeState.lastBodyState); last != 0) {
    ApplyStatusChange(mode, own, 0, last, kStateStatusTime, 0, 0, 0, 0, kStateStatusTime);
  }
  if (const int32_t next = BodyStateStatus(bodyState); next != 0) {
    ApplyStatusChange(mode, own, 1, next, kStateStatusTime, 0, 0, 0, 0, kStateStatusTime);
  }
}

void SetActorMarked(CGameMode& mode, uint32_t actorId, int32_t marked) {
  CWorld* world = GameModeWorld(mode);
  if (CGameActor* actor = world ? world->FindActor(static_cast<int32_t>(actorId)) : nullptr) actor->SetMarked(marked);
}

void HandleOpenUi(uint8_t kind) {
  UIWindows* windows = InstanceUIWindows();
  switch (kind) {
    case kOpenUiBank: {
      if (windows && windows->FindWindowById(kWindowIdCloseExempt)) return;
      const PlayerState* context = ContextPlayer();
      uint8_t request[6] = {};

      StoreLE16(request, kPacketBankOpen);
      StoreLE32(request + 2, context ? context->m_accountId : 0);
      InstanceCKesConnection()->SendPacket(static_cast<int>(sizeof request), request);
      return;
    }
    case kOpenUiStylingShop:
      if (windows && !windows->FindWindowById(kWindowIdStylingShop)) windows->CreateWindowById(kWindowIdStylingShop);
      return;
    case kOpenUiCaptcha:
      if (windows) windows->CreateWindowById(kWindowIdCaptchaRegister);
      return;
    case kOpenUiMacroReporter:
      if (windows) windows->CreateWindowById(kWindowIdMacroReporter);
      return;
    default: return;
  }
}

REGISTER_PACKET_HANDLER(kPacket0229, HandleStateChange);
REGISTER_PACKET_HANDLER(kPacket0A38, HandleOpenUiPacket);
