// Equipping, taking off and using items. While a trade is open none of them runs; equipping and
// taking off wait 2,000 ms after the last ask, a use waits for the server's answer to the last.
#include "actors/actorstates.h"
#include "actors/player.h"
#include "context/equipslotstate.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/playerstate.h"
#include "core/shell/gamerequestids.h"
#include "data/itemrecord.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/itempackets.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/usewaitstate.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace {

using A = intptr_t;

constexpr uint32_t kEquipRed = 0xFF;
constexpr uint32_t kEquipWaitMs = 2000;
constexpr int kConfirmEquipMessage = 91;
constexpr uint32_t kOptionNoItemUse = 2;
constexpr int32_t kUsableInAnyBodyState = 12725;
constexpr int32_t kSeatedRefusedItems[] = {601, 602, 611, 605, 606, 22547};

bool EquipWaitOver(uint32_t since) { return timeGetTime() - since >= kEquipWaitMs; }

// A trade in progress refuses every item action with the same line.
bool RefusedWhileTrading() {
  UIWindows* windows = InstanceUIWindows();
  if (!windows || !windows->FindWindowById(kWindowIdExchange)) return false;
  requests::ChatMessage(1699, kEquipRed);
  return true;
}

CPlayer* EquipPlayer(CGameMode& mode) {
  CWorld* world = GameModeWorld(mode);
  return world ? world->m_player : nullptr;
}

A ReqEquipItem(CGameMode& mode, A a1, A a2, A, A) {
  if (RefusedWhileTrading()) return 0;
  if (!EquipWaitOver(GameModeItemGates(mode).m_lastEquipRequestTime) || GameModeRequestGates(mode).m_isDead) return 0;
  ItemListState* context = ContextItemLists();
  if (!context) return 0;
  const auto mask = static_cast<uint32_t>(a2);
  int32_t slots[3] = {-1, -1, -1};
  EquipSlotState::GetEquipSlotIndices(mask, slots);
  if (slots[0] >= 0) {
    CItemRecord worn;
    ContextGetEquipSlotOrAmmoItem(worn, slots[0]);
    if (worn.m_isDamaged) {
      requests::ChatMessage(699, kEquipRed);
      return 0;
    }
  }
  CItemRecord item;
  context->GetInventoryItem(item, static_cast<int32_t>(a1));
  // An item bound on equipping asks first; its OK comes back as the plain equip, whose wait this
  // question must not have started.
  if (item.m_flagA == 1) {
    UIWindows* windows = InstanceUIWindows();
    if (UIWindow* confirm = windows ? windows->CreateWindowById(kWindowIdYourItem) : nullptr) {
      confirm->HandleMessage(nullptr, kConfirmEquipMessage, a1, a2, 0, 0);
    }
    return 0;
  }
  GameModeItemGates(mode).m_lastEquipRequestTime = timeGetTime();
  requests::SendBuilt(requests::BuildIdShortLong(kPacket0998, static_cast<uint16_t>(a1), mask));
  return 0;
}

A ReqUnequipItem(CGameMode& mode, A a1, A a2, A, A) {
  if (RefusedWhileTrading()) return 0;
  if (!EquipWaitOver(GameModeItemGates(mode).m_lastUnequipRequestTime) || GameModeRequestGates(mode).m_isDead) return 0;
  const EquipSlotState* context = ContextEquipSlots();
  if (!context) return 0;
  CItemRecord item;
  const auto slot = static_cast<int32_t>(a1);
  // A slot outside the equipment arrays holds nothing.
  if (slot < 0 || (slot >= EquipSlotState::kSlotCount && slot != EquipSlotState::kAmmoSlot)) return 0;
  if (a2 != 0) {
    if (slot >= EquipSlotState::kSlotCount) return 0;
    context->GetEquipSlotItem(item, slot);
  } else {
    ContextGetEquipSlotOrAmmoItem(item, slot);
  }
  if (item.m_index == 0 || item.m_count <= 0) return 0;
  GameModeItemGates(mode).m_lastUnequipRequestTime = timeGetTime();
  requests::SendBuilt(requests::BuildIdShort(kPacket00AB, static_cast<uint16_t>(item.m_index)));
  return 1;
}

bool IsRefusedWhileSeated(int32_t itemNumber) {
  for (int32_t number : kSeatedRefusedItems) {
    if (number == itemNumber) return true;
  }
  return false;
}

A ReqUseItem(CGameMode& mode, A a1, A, A, A) {
  if (RefusedWhileTrading()) return 0;
  if (GameModeUseWait(mode).m_isItemUsePending || GameModeItemGates(mode).m_isItemDropPending || a1 == 0 ||
      GameModeRequestGates(mode).m_isDead)
    return 0;
  const ItemListState* itemLists = ContextItemLists();
  const PlayerState* playerState = ContextPlayer();
  CPlayer* player = EquipPlayer(mode);
  if (!itemLists) return 0;
  CItemRecord item;
  itemLists->GetInventoryItem(item, static_cast<int32_t>(a1));
  const int32_t number = item.GetItemNumber();
  if (player) {
    if (player->m_option & kOptionNoItemUse) return 0;
    if ((player->m_bodyState == 1 || player->m_bodyState == 4) && number != kUsableInAnyBodyState) return 0;
    if (player->m_state == kActorStateSit && IsRefusedWhileSeated(number)) {
      requests::ChatMessage(663, kEquipRed);
      return 0;
    }
  }
  GameModeUseWait(mode).m_isItemUsePending = 1;
  requests::SendBuilt(
      requests::BuildIdShortLong(kPacketUseItemRequest, static_cast<uint16_t>(a1), playerState->m_accountId));
  return 0;
}

A ReqEquipPlain(CGameMode& mode, A a1, A a2, A, A) {
  if (!EquipWaitOver(GameModeItemGates(mode).m_lastEquipRequestTime) || GameModeRequestGates(mode).m_isDead) return 0;
  GameModeItemGates(mode).m_lastEquipRequestTime = timeGetTime();
  requests::SendBuilt(requests::BuildIdShortLong(kPacket0998, static_cast<uint16_t>(a1), static_cast<uint32_t>(a2)));
  return 0;
}

}  // namespace

REGISTER_GAME_REQUESTS(ItemEquipRequests, {
                                              {kReqEquipItem, &ReqEquipItem},
                                              {kReqUnequipItem, &ReqUnequipItem},
                                              {kReqUseItem, &ReqUseItem},
                                              {kReqEquipPlain, &ReqEquipPlain},
                                          });
