// 0x01C8: an actor used an item. For the player the inventory entry keeps what is left and the
// next use may be asked for; whoever used it, a success shows the item's look on the actor.
#include <cstdint>

#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/playerstate.h"
#include "core/saturating.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/inventorysteps.h"
#include "modes/game/usewaitstate.h"
#include "network/packetids.h"

namespace {

constexpr size_t kItemUsedIndexAt = 2;
constexpr size_t kItemUsedNumberAt = 4;
constexpr size_t kItemUsedActorAt = 8;
constexpr size_t kItemUsedLeftAt = 12;
constexpr size_t kItemUsedResultAt = 14;
constexpr int32_t kItemMarkedNumber = 607;

void HandleItemUsed(CGameMode& mode, const PacketView& packet) {
  const uint32_t actorId = packet.U32(kItemUsedActorAt);
  const bool used = packet.U8(kItemUsedResultAt) != 0;
  PlayerState* playerState = ContextPlayer();
  ItemListState* itemLists = ContextItemLists();
  if (playerState && actorId == playerState->m_accountId) {
    GameModeUseWait(mode).m_isItemUsePending = 0;
    if (!used) return;
    const int32_t index = packet.U16(kItemUsedIndexAt);
    if (const CItemRecord* entry = itemLists->m_inventoryList.FindIndex(index)) {
      // The number is read before the count goes down: an entry used up is erased with it.
      const bool marked = entry->GetItemNumber() == kItemMarkedNumber;
      // More left than held (a count that would grow the stack) removes nothing.
      const int32_t spent = SubtractSaturated(entry->m_count, packet.I16(kItemUsedLeftAt));
      if (spent > 0) ContextItemLists()->RemoveInventoryItem(index, spent);
      if (marked) GameModeUseWait(mode).m_item607Mark = 0;
    }
    if (HasClientContext()) TraceCarriedItems();
  }
  if (used) GameModePlayItemUseEffect(mode, packet.I32(kItemUsedNumberAt), actorId);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketItemUsed, HandleItemUsed);
