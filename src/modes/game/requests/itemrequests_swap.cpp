// The swap-equipment set: adding and removing items, and swapping the set in. The swap and its
// extra request share one process-wide 10-second gate that only the swap restarts.
#include <cstdio>

#include "actors/player.h"
#include "context/equipslotstate.h"
#include "context/idrules.h"
#include "context/itemoperations.h"
#include "context/swapgatestate.h"
#include "core/shell/gamerequestids.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/itempackets.h"
#include "modes/game/requests/itemrequeststate.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestservices.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace {

using A = intptr_t;

constexpr uint32_t kSwapRed = 0xFF;
constexpr uint32_t kSwapGateColour = 0xC8FF00;
constexpr int32_t kAmmoTypes[] = {10, 16, 17, 19};

bool SwapWindowOpen(int id) {
  UIWindows* windows = InstanceUIWindows();
  return windows && windows->FindWindowById(id);
}

bool SwapRefused(CGameMode& mode) {
  const int message = SwapRefusalMessage(mode);
  if (message == 0) return false;
  requests::ChatMessage(message, kSwapRed);
  return true;
}

bool IsAmmoType(int32_t type) {
  for (int32_t t : kAmmoTypes) {
    if (t == type) return true;
  }
  return false;
}

// The item already sits in one of the mask's slots of the set that the location belongs to.
bool AlreadyInSet(const EquipSlotState& context, int32_t index, uint32_t mask) {
  int32_t slots[3] = {-1, -1, -1};
  EquipSlotState::GetEquipSlotIndices(mask, slots);
  const bool third = IdRules::IsListedFlagValue(static_cast<int32_t>(mask));
  for (int32_t slot : slots) {
    if (slot < 0 || slot >= EquipSlotState::kSlotCount) continue;
    CItemRecord record;
    if (third) {
      context.GetThirdEquipSlotItem(record, slot);
    } else {
      ContextGetSecondEquipSlotItem(record, slot);
    }
    if (record.m_index == index) return true;
  }
  return false;
}

A ReqSwapEquipAdd(CGameMode& mode, A a1, A a2, A, A) {
  if (SwapRefused(mode)) return 0;
  const EquipSlotState* context = ContextEquipSlots();
  if (!context) return 0;
  const auto index = static_cast<int32_t>(a1);
  const auto mask = static_cast<uint32_t>(a2);
  CItemRecord item;
  ContextGetItemForSlot(item, index, static_cast<int32_t>(mask));
  if (!item.m_isIdentified || item.m_isDamaged) return 0;
  if (item.m_index != 0 && IsAmmoType(item.m_type)) {
    if (index == context->m_equipSetBAmmoIndex) return 0;
  } else if (AlreadyInSet(*context, index, mask)) {
    return 0;
  }
  GameModeItemGates(mode).m_lastEquipRequestTime = timeGetTime();
  requests::SendBuilt(requests::BuildIdShortLong(kPacket0A97, static_cast<uint16_t>(a1), mask));
  return 0;
}

A ReqSwapEquipRemove(CGameMode& mode, A a1, A a2, A, A) {
  if (SwapRefused(mode)) return 0;
  const EquipSlotState* context = ContextEquipSlots();
  const auto slot = static_cast<int32_t>(a1);
  // The set's slots and its ammunition slot; any other holds nothing.
  if (!context || slot < 0 || (slot >= EquipSlotState::kSlotCount && slot != EquipSlotState::kAmmoSlot)) return 0;
  CItemRecord item;
  if (a2 != 0) {
    context->GetThirdEquipSlotItem(item, slot);
  } else {
    ContextGetSecondEquipSlotItem(item, slot);
  }
  if (item.m_index == 0 || item.m_count < 1) return 0;
  requests::SendBuilt(requests::BuildIdShort(kPacket0A99, static_cast<uint16_t>(item.m_index)));
  return 0;
}

// Open, or says how many whole seconds are left.
bool SwapGateOpen(uint32_t now) {
  if (SwapGate.IsOpen(now)) return true;
  const uint32_t elapsed = SwapGate.Elapsed(now);
  char line[256];
  const char* text = GetMsgString(3230);
  std::snprintf(line, sizeof(line), "%d%s", static_cast<int>(10 - elapsed / 1000), text ? text : "");
  requests::ChatLine(line, kSwapGateColour);
  return false;
}

A ReqSwapEquipNow(CGameMode&, A, A, A, A) {
  const uint32_t now = timeGetTime();
  if (!SwapGateOpen(now)) return 0;
  SwapGate.Stamp(now);
  requests::SendBuilt(requests::BuildIdOnly(kPacket0A9C));
  return 0;
}

// a1 points at the item record of a set slot (the equipment window's drop); its inventory index is
// sent. No record sends nothing.
A ReqRequestACE(CGameMode&, A a1, A, A, A) {
  const auto* record = reinterpret_cast<const CItemRecord*>(a1);
  if (!record || !SwapGateOpen(timeGetTime())) return 0;
  requests::SendBuilt(requests::BuildIdShort(kPacket0ACE, static_cast<uint16_t>(record->m_index)));
  return 0;
}

}  // namespace

// Trade, death, vending, casting and an NPC conversation keep the set as it is, each saying why.
int SwapRefusalMessage(CGameMode& mode) {
  CWorld* world = GameModeWorld(mode);
  const CPlayer* player = world ? world->m_player : nullptr;
  if (SwapWindowOpen(kWindowIdExchange)) return 3001;
  if (GameModeRequestGates(mode).m_isDead) return 2999;
  if (SwapWindowOpen(kWindowIdMerchantShopMake) || SwapWindowOpen(kWindowIdMerchantItemPurchase) ||
      SwapWindowOpen(kWindowIdMerchantItemMyShop)) {
    return 3002;
  }
  if (player && player->m_isCasting) return 3000;
  if (SwapWindowOpen(kWindowIdSayDialog) || SwapWindowOpen(kWindowIdChoose)) return 3003;
  return 0;
}

REGISTER_GAME_REQUESTS(ItemSwapRequests, {
                                             {kReqSwapEquipAdd, &ReqSwapEquipAdd},
                                             {kReqSwapEquipRemove, &ReqSwapEquipRemove},
                                             {kReqSwapEquipNow, &ReqSwapEquipNow},
                                             {kReqRequestACE, &ReqRequestACE},
                                         });
