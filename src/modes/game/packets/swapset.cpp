// The equipment swap set: an item put in or taken out (a line either way), the whole set, the set
// cleared, and the result of swapping it with the worn equipment. The set lives in the context's
// second (wear locations) and third (costume and shadow locations) slot arrays.
#include <cstddef>
#include <cstdint>
#include <string>

#include "actors/player.h"
#include "context/equipslotstate.h"
#include "context/idrules.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/windownotices.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/itemrecords.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "world/world.h"

namespace {

constexpr uint32_t kSwapFailureColour = 0xFF;
constexpr uint32_t kSwapDoneColour = 0xC8FF00;
constexpr intptr_t kSwapDoneKind = 6;
constexpr int kMsgNothingToSwap = 3009;
constexpr int kMsgCannotRegister = 3033;
constexpr int kMsgCannotSwapNow = 3040;
constexpr int kMsgPutIn = 3143;
constexpr int kMsgTakenOut = 3144;

void SwapFailure(int message) { ChatNoticeLine(GetMsgString(message), kSwapFailureColour); }

void SwapDone(const CItemRecord& item, int message) {
  ChatNoticeLine(item.GetDisplayName() + GetMsgString(message), kSwapDoneColour, kSwapDoneKind);
}

void StoreSwapItem(EquipSlotState& context, const CItemRecord& record) {
  if (IdRules::IsListedFlagValue(static_cast<int32_t>(record.m_wearState))) {
    context.EquipThirdSetItem(record);
  } else {
    ContextEquipSecondSetItem(record);
  }
}

void RemoveSwapItem(EquipSlotState& context, const CItemRecord& record) {
  if (IdRules::IsListedFlagValue(static_cast<int32_t>(record.m_wearState))) {
    context.UnequipThirdSetItem(record);
  } else {
    ContextUnequipSecondSetItem(record);
  }
}

// The record of the index as the swap set keeps it: worn at the packet's location.
CItemRecord SwapRecord(int32_t index, uint32_t location) {
  CItemRecord record;
  ContextGetItemForSlot(record, index, static_cast<int32_t>(location));
  record.m_wearState = location;
  return record;
}

constexpr size_t kSwapIndexAt = 2;
constexpr size_t kSwapLocationAt = 4;
constexpr size_t kSwapResultAt = 8;
constexpr uint16_t kSwapOk = 0;
constexpr uint16_t kSwapNothing = 3;
constexpr uint16_t kSwapTakenAnyway = 1;

void HandleSwapSetEquipResult(CGameMode&, const PacketView& packet) {
  const uint16_t result = packet.U16(kSwapResultAt);
  if (result != kSwapOk) return SwapFailure(result == kSwapNothing ? kMsgNothingToSwap : kMsgCannotRegister);
  EquipSlotState* context = ContextEquipSlots();
  if (!context) return;
  CItemRecord record = SwapRecord(packet.U16(kSwapIndexAt), packet.U32(kSwapLocationAt));
  // What the equipment window's preview draws for the item.
  record.m_equipWordB = GetItemTextEntry(record.GetItemNumber()).classNum;
  StoreSwapItem(*context, record);
  SwapDone(record, kMsgPutIn);
}

void HandleSwapSetUnequipResult(CGameMode&, const PacketView& packet) {
  EquipSlotState* context = ContextEquipSlots();
  if (!context) return;
  CItemRecord record;
  ContextItemLists()->GetInventoryItem(record, packet.U16(kSwapIndexAt));
  record.m_wearState = packet.U32(kSwapLocationAt);
  const uint16_t result = packet.U16(kSwapResultAt);
  if (result == kSwapOk) {
    RemoveSwapItem(*context, record);
    SwapDone(record, kMsgTakenOut);
  } else if (result == kSwapTakenAnyway) {
    SwapFailure(kMsgNothingToSwap);
    RemoveSwapItem(*context, record);
  }
}

constexpr size_t kSwapListAt = 4;
constexpr size_t kSwapEntryBytes = 6;
constexpr size_t kSwapEntryLocationAt = 2;

void HandleSwapSetClear(CGameMode&, const PacketView&) {
  if (EquipSlotState* context = ContextEquipSlots()) {
    context->ClearSecondEquipSlots();
    context->ClearThirdEquipSlots();
  }
}

void HandleSwapSetList(CGameMode& mode, const PacketView& packet) {
  HandleSwapSetClear(mode, packet);
  EquipSlotState* context = ContextEquipSlots();
  if (!context) return;
  const size_t count = ListRecordCount(packet, kSwapListAt, kSwapEntryBytes);
  size_t stored = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kSwapListAt + i * kSwapEntryBytes;
    const CItemRecord record = SwapRecord(packet.U16(at), packet.U32(at + kSwapEntryLocationAt));
    // An entry naming no item is passed over; the entries after it still count.
    if (record.m_index == 0) continue;
    StoreSwapItem(*context, record);
    ++stored;
  }
  plat::LogTrace("game: swap set %zu of %zu items", stored, count);
}

constexpr uint16_t kSwapped = 0;
constexpr uint16_t kNoSwapSet = 1;
constexpr int32_t kPlayerIdle = 0;
constexpr intptr_t kRepeatActionKind = 3;

void HandleEquipSwapResult(CGameMode& mode, const PacketView& packet) {
  const uint16_t result = packet.U16(2);
  plat::LogTrace("game: equipment swap result %u", static_cast<unsigned>(result));
  if (result != kSwapped) return SwapFailure(result == kNoSwapSet ? kMsgNothingToSwap : kMsgCannotSwapNow);
  CWorld* world = GameModeWorld(mode);
  const CPlayer* player = world ? world->m_player : nullptr;
  // A swap in the middle of an action goes on with that action toward its target.
  if (player && player->m_state != kPlayerIdle)
    SendGameModeMsg(mode, kReqAction, kRepeatActionKind, player->m_targetGid);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketSwapSetEquipResult, HandleSwapSetEquipResult);
REGISTER_PACKET_HANDLER(kPacketSwapSetUnequipResult, HandleSwapSetUnequipResult);
REGISTER_PACKET_HANDLER(kPacketSwapSetList, HandleSwapSetList);
REGISTER_PACKET_HANDLER(kPacketEquipSwapResult, HandleEquipSwapResult);
REGISTER_PACKET_HANDLER(kPacketSwapSetClear, HandleSwapSetClear);
