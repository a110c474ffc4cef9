// Moves between the inventory, storage and the cart, and the item crafts that only pass their
// values on (identify, arrows, cards, making, repair, refining). The open storage's kind picks the
// requests of its moves.
#include "context/itemliststate.h"
#include "core/shell/gamerequestids.h"
#include "data/itemrecord.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/itempackets.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestsends.h"
#include "modes/game/requests/requestservices.h"
#include "network/packetids.h"

namespace {

using A = intptr_t;

enum class MarkList { kInventory, kStorage, kCart };

bool SecondStorageOpen() {
  const ItemListState* lists = ContextItemLists();
  return lists && lists->m_isSecondStorageOpen;
}

// The amount to move: nothing below 1; no more than the entry that the list knows holds.
bool ClampMoveAmount(const ItemListState& context, MarkList list, int32_t index, A& amount) {
  if (amount < 1) return false;
  CItemRecord entry;
  switch (list) {
    case MarkList::kInventory: context.GetInventoryItem(entry, index); break;
    case MarkList::kStorage: context.FindStorageItem(entry, index); break;
    case MarkList::kCart: context.FindMerchantItem(entry, index); break;
  }
  if (entry.m_index != 0 && amount > entry.m_count) amount = entry.m_count;
  return amount >= 1;
}

// Marks the moved entry as new in the list it leaves, then asks the server to move the amount.
A MoveItem(MarkList list, uint16_t packetId, A a1, A a2) {
  ItemListState* context = ContextItemLists();
  const auto index = static_cast<int32_t>(a1);
  if (context) {
    if (!ClampMoveAmount(*context, list, index, a2)) return 0;
    switch (list) {
      case MarkList::kInventory: context->MarkInventoryItemNew(index); break;
      case MarkList::kStorage: context->MarkStorageItemNew(index); break;
      case MarkList::kCart: context->MarkMerchantItemNew(index); break;
    }
  }
  requests::SendBuilt(requests::BuildIdShortLong(packetId, static_cast<uint16_t>(a1), static_cast<uint32_t>(a2)));
  return 0;
}

A ReqStoragePut(CGameMode&, A a1, A a2, A, A) {
  return MoveItem(MarkList::kInventory, SecondStorageOpen() ? kPacket09E1 : kPacketMoveToStorageRequest, a1, a2);
}
A ReqStorageTake(CGameMode&, A a1, A a2, A, A) {
  return MoveItem(MarkList::kStorage, SecondStorageOpen() ? kPacket09E2 : kPacket0365, a1, a2);
}
A ReqStorageClose(CGameMode&, A, A, A, A) {
  requests::SendBuilt(requests::BuildIdOnly(SecondStorageOpen() ? kPacket09BE : kPacketStorageCloseRequest));
  return 0;
}
A ReqCartPut(CGameMode&, A a1, A a2, A, A) { return MoveItem(MarkList::kInventory, kPacket0126, a1, a2); }
A ReqCartTake(CGameMode&, A a1, A a2, A, A) { return MoveItem(MarkList::kCart, kPacket0127, a1, a2); }
A ReqStorageToCart(CGameMode&, A a1, A a2, A, A) {
  return MoveItem(MarkList::kStorage, SecondStorageOpen() ? kPacket09E4 : kPacket0128, a1, a2);
}
A ReqCartToStorage(CGameMode&, A a1, A a2, A, A) {
  return MoveItem(MarkList::kCart, SecondStorageOpen() ? kPacket09E3 : kPacket0129, a1, a2);
}

A ReqIdentifyItem(CGameMode&, A a1, A, A, A) {
  requests::SendBuilt(requests::BuildIdShort(kPacket0178, static_cast<uint16_t>(a1)));
  return 0;
}

A ReqSelectArrowItem(CGameMode& mode, A a1, A, A, A) {
  GameModeItemGates(mode).m_selectedArrowItem = static_cast<int32_t>(a1);
  requests::SendBuilt(requests::BuildIdShort(kPacket017A, static_cast<uint16_t>(a1)));
  return 0;
}

A ReqInsertCard(CGameMode&, A a1, A a2, A, A) {
  requests::SendBuilt(requests::BuildIdShortPair(kPacket017C, static_cast<uint16_t>(a2), static_cast<uint16_t>(a1)));
  return 0;
}

// a2 points at the three material records; item 0 sends every number 0, an item without its
// materials sends nothing.
A ReqMakeItem(CGameMode&, A a1, A a2, A, A) {
  int32_t materials[requests::kMakeMaterialCount] = {};
  const auto* records = reinterpret_cast<const CItemRecord*>(a2);
  if (a1 != 0 && !records) return 0;
  const bool making = a1 != 0;
  if (making) {
    for (size_t i = 0; i < requests::kMakeMaterialCount; ++i) materials[i] = records[i].GetItemNumber();
  }
  requests::SendBuilt(requests::BuildMakeItem(making ? static_cast<uint32_t>(a1) : 0, materials));
  return 0;
}

A ReqPickUpItem(CGameMode&, A a1, A, A, A) { return requests::SendIdValue(kPacketPickUpRequest, a1); }

A ReqMakeArrow(CGameMode&, A a1, A, A, A) { return requests::SendIdValue(kPacket01AE, a1); }

A ReqChangeCart(CGameMode&, A a1, A a2, A, A) {
  if (a2 != 0) {
    requests::SendBuilt(requests::BuildChangeCart(static_cast<uint32_t>(a2), static_cast<uint8_t>(a1)));
  } else {
    requests::SendBuilt(requests::BuildIdShort(kPacket01AF, static_cast<uint16_t>(a1)));
  }
  return 0;
}

// a1 points at the item's 23-byte description, or is -1; a missing description sends nothing.
A ReqRepairItem(CGameMode&, A a1, A, A, A) {
  if (a1 == 0) return 0;
  requests::SendBuilt(requests::BuildRepairItem(a1 == -1 ? nullptr : reinterpret_cast<const uint8_t*>(a1)));
  return 0;
}

A ReqRefineWeapon(CGameMode&, A a1, A, A, A) { return requests::SendIdValue(kPacket0222, a1); }

A ReqMakeItemB(CGameMode&, A a1, A a2, A, A) {
  requests::SendBuilt(requests::BuildIdShortLong(kPacket025B, static_cast<uint16_t>(a2), static_cast<uint32_t>(a1)));
  return 0;
}

A ReqRequestB14(CGameMode&, A, A, A, A) { return requests::SendIdOnly(kPacket0B14); }

}  // namespace

REGISTER_GAME_REQUESTS(ItemStorageRequests, {
                                                {kReqStoragePut, &ReqStoragePut},
                                                {kReqStorageTake, &ReqStorageTake},
                                                {kReqStorageClose, &ReqStorageClose},
                                                {kReqCartPut, &ReqCartPut},
                                                {kReqCartTake, &ReqCartTake},
                                                {kReqStorageToCart, &ReqStorageToCart},
                                                {kReqCartToStorage, &ReqCartToStorage},
                                                {kReqIdentifyItem, &ReqIdentifyItem},
                                                {kReqSelectArrowItem, &ReqSelectArrowItem},
                                                {kReqInsertCard, &ReqInsertCard},
                                                {kReqMakeItem, &ReqMakeItem},
                                                {kReqPickUpItem, &ReqPickUpItem},
                                                {kReqMakeArrow, &ReqMakeArrow},
                                                {kReqChangeCart, &ReqChangeCart},
                                                {kReqRepairItem, &ReqRepairItem},
                                                {kReqRefineWeapon, &ReqRefineWeapon},
                                                {kReqMakeItemB, &ReqMakeItemB},
                                                {kReqRequestB14, &ReqRequestB14},
                                            });
