// The cart's lists in their newer shapes, the single items moved into the cart or the storage, the
// cart's refusal, the newer equip and take-off results, and the list of inventory items an item's
// use asks the player to pick from.
#include <cstddef>
#include <cstdint>

#include "context/itemliststate.h"
#include "context/itemselectionstate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/equipresults.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/packets/storagelist.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

// A list adds to what the cart holds; the cart window refreshes after it.
void ApplyCartList(const PacketView& packet, size_t recordSize, StorageRecordReader read) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  const size_t count = ListRecordCount(packet, recordSize);
  CItemRecord record;
  for (size_t i = 0; i < count; ++i) {
    read(packet, itemrecords::kListRecordsAt + i * recordSize, record);
    context->AddMerchantItem(record);
  }
  context->RefreshCartWindow();
}

namespace {

using namespace itemrecords;

// ---- Cart lists ----

void HandleCartEquipListBasic(CGameMode&, const PacketView& p) { ApplyCartList(p, kEquip30, ReadEquipItem30); }
void HandleCartEquipList(CGameMode&, const PacketView& p) { ApplyCartList(p, kEquip34, ReadEquipItem34); }
void HandleCartEquipListV3(CGameMode&, const PacketView& p) { ApplyCartList(p, kEquip38, ReadEquipItem38); }
void HandleCartEquipListV5(CGameMode&, const PacketView& p) { ApplyCartList(p, kEquip41, ReadEquipItem41); }
void HandleCartEquipListV6(CGameMode&, const PacketView& p) { ApplyCartList(p, kEquip67, ReadEquipItem67); }
void HandleCartItemList(CGameMode&, const PacketView& p) { ApplyCartList(p, kNormal32, ReadNormalItem32); }
void HandleCartItemListV5(CGameMode&, const PacketView& p) { ApplyCartList(p, kNormal34, ReadNormalItem34); }

// ---- Single items ----

constexpr size_t kSingleIndexAt = 2;
constexpr size_t kSingleCountAt = 4;
constexpr size_t kSingleNumberAt = 8;
// The typed single item: type, identified, damaged, refine, cards, then the options of the longer form.
constexpr size_t kTypedTypeAt = 12;
constexpr size_t kTypedFlagsAt = 13;
constexpr size_t kTypedOptionsAt = 32;
// The single item without a type.
constexpr size_t kUntypedFlagsAt = 12;

void ReadSingleHead(const PacketView& p, CItemRecord& out) {
  out.Clear();
  out.m_index = p.I16(kSingleIndexAt);
  out.m_count = p.I32(kSingleCountAt);
  out.SetItemNumber(p.I32(kSingleNumberAt));
}

// Identified, damaged, refine, then the four cards.
void ReadSingleFlags(const PacketView& p, size_t at, CItemRecord& out) {
  out.m_isIdentified = p.U8(at);
  out.m_isDamaged = p.U8(at + 1);
  out.m_refine = p.U8(at + 2);
  ReadItemCards(p, at + 3, out);
}

void ReadTypedItem(const PacketView& p, CItemRecord& out) {
  ReadSingleHead(p, out);
  out.m_type = p.U8(kTypedTypeAt);
  ReadSingleFlags(p, kTypedFlagsAt, out);
}

void ReadTypedItemWithOptions(const PacketView& p, CItemRecord& out) {
  ReadTypedItem(p, out);
  ReadItemOptions(p, kTypedOptionsAt, out);
}

void ReadUntypedItem(const PacketView& p, CItemRecord& out) {
  ReadSingleHead(p, out);
  ReadSingleFlags(p, kUntypedFlagsAt, out);
}

using SingleReader = void (*)(const PacketView&, CItemRecord&);

// A count of 0 or less adds nothing: merged into an entry it would shrink the stack or turn it
// negative.
bool ReadAddedItem(const PacketView& packet, SingleReader read, CItemRecord& record) {
  read(packet, record);
  if (record.m_count > 0) return true;
  plat::LogWarning("game: item %d added with count %d, not kept", record.GetItemNumber(), record.m_count);
  return false;
}

void AddToCart(const PacketView& packet, SingleReader read) {
  ItemListState* context = ContextItemLists();
  CItemRecord record;
  if (context && ReadAddedItem(packet, read, record)) context->AddMerchantItem(record);
}

void AddToStorage(const PacketView& packet, SingleReader read) {
  ItemListState* context = ContextItemLists();
  CItemRecord record;
  if (context && ReadAddedItem(packet, read, record)) context->AddStorageItem(record, true);
}

void HandleCartItemAdded(CGameMode&, const PacketView& p) { AddToCart(p, ReadTypedItem); }
void HandleCartItemAddedEx(CGameMode&, const PacketView& p) { AddToCart(p, ReadTypedItemWithOptions); }
void HandleCartItemAddedBasic(CGameMode&, const PacketView& p) { AddToCart(p, ReadUntypedItem); }
void HandleStorageItemAdded(CGameMode&, const PacketView& p) { AddToStorage(p, ReadTypedItem); }
void HandleStorageItemAddedEx(CGameMode&, const PacketView& p) { AddToStorage(p, ReadTypedItemWithOptions); }

// ---- The cart's refusal ----

constexpr size_t kRefusalReasonAt = 2;
constexpr int kCartRefusals[] = {56, 221};  // too heavy, too many kinds
constexpr uint32_t kRefusalRed = 0xFF;

void HandleCartAddFailed(CGameMode&, const PacketView& packet) {
  const uint8_t reason = packet.U8(kRefusalReasonAt);
  if (reason >= std::size(kCartRefusals)) return;
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kCartRefusals[reason])),
                            kRefusalRed, 0, 0);
}

// ---- Equip and take-off results ----

constexpr size_t kWearIndexAt = 2;
constexpr size_t kWearLocationsAt = 4;
constexpr size_t kWearViewAt = 8;
constexpr size_t kWearResultAt = 10;
constexpr size_t kTakeOffResultAt = 8;

void HandleWearEquipResult(CGameMode& mode, const PacketView& packet) {
  ApplyWearResult(mode, packet.U8(kWearResultAt), packet.U16(kWearIndexAt), packet.U16(kWearViewAt),
                  packet.U32(kWearLocationsAt));
}

void HandleTakeOffEquipResult(CGameMode& mode, const PacketView& packet) {
  ApplyTakeOffResult(mode, packet.U8(kTakeOffResultAt), packet.U32(kWearLocationsAt), packet.U16(kWearIndexAt));
}

// ---- The item selection list ----

constexpr size_t kSelectKindAt = 2;
constexpr int32_t kSelectFirstKind = 1;
constexpr int32_t kSelectSecondKind = 2;
constexpr int kWndMsgShopStock = 36;
constexpr int32_t kSelectPrice = 1;
constexpr int32_t kSelectPrice2 = 2;

// The items each kind offers, both bounds included; any other kind offers every item.
struct SelectRange {
  int32_t kind, first, last;
};
constexpr SelectRange kSelectRanges[] = {{kSelectFirstKind, 994, 997}, {kSelectSecondKind, 990, 993}};

bool KindKeeps(int32_t kind, int32_t itemNumber) {
  for (const SelectRange& range : kSelectRanges) {
    if (range.kind == kind) return itemNumber >= range.first && itemNumber <= range.last;
  }
  return true;
}

void HandleItemSelectListOpen(CGameMode&, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  ItemSelectionState* itemSelection = ContextItemSelection();
  if (!context) return;
  const int32_t kind = packet.I32(kSelectKindAt);
  context->ClearShopLists();
  CItemRecord entry;
  for (int n = 0; n < context->GetInventoryCount(); ++n) {
    context->GetInventoryItemAt(entry, n);
    if (entry.m_index == 0 || !KindKeeps(kind, entry.GetItemNumber())) continue;
    // The item whose use opened the list is never offered.
    if (entry.m_index == itemSelection->m_selectedItemIndex) continue;
    ItemCartEntry offer;
    offer.index = entry.m_index;
    offer.price = kSelectPrice;
    offer.price2 = kSelectPrice2;
    offer.type = entry.m_type;
    offer.isIdentified = entry.m_isIdentified;
    offer.itemNumber = entry.m_itemNumber.c_str();
    context->AddShopStockFromEntry(offer, true);
  }
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  if (UIWindow* shop = windows->CreateWindowById(kWindowIdItemShop2)) {
    shop->HandleMessage(nullptr, kWndMsgShopStock, 1, 0, 0, 0);
    shop->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  }
  if (UIWindow* sell = windows->CreateWindowById(kWindowIdItemSell2)) {
    sell->HandleMessage(nullptr, kWndMsgRefreshData, kind, 0, 0, 0);
  }
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketCartEquipListBasic, HandleCartEquipListBasic);
REGISTER_PACKET_HANDLER(kPacketCartEquipList, HandleCartEquipList);
REGISTER_PACKET_HANDLER(kPacketCartEquipListV3, HandleCartEquipListV3);
REGISTER_PACKET_HANDLER(kPacketCartEquipListV5, HandleCartEquipListV5);
REGISTER_PACKET_HANDLER(kPacketCartEquipListV6, HandleCartEquipListV6);
REGISTER_PACKET_HANDLER(kPacketCartItemList, HandleCartItemList);
REGISTER_PACKET_HANDLER(kPacketCartItemListV5, HandleCartItemListV5);
REGISTER_PACKET_HANDLER(kPacketCartItemAdded, HandleCartItemAdded);
REGISTER_PACKET_HANDLER(kPacketCartItemAddedEx, HandleCartItemAddedEx);
REGISTER_PACKET_HANDLER(kPacketCartItemAddedBasic, HandleCartItemAddedBasic);
REGISTER_PACKET_HANDLER(kPacketStorageItemAdded, HandleStorageItemAdded);
REGISTER_PACKET_HANDLER(kPacketStorageItemAddedEx, HandleStorageItemAddedEx);
REGISTER_PACKET_HANDLER(kPacketCartAddFailed, HandleCartAddFailed);
REGISTER_PACKET_HANDLER(kPacketEquipResult0999, HandleWearEquipResult);
REGISTER_PACKET_HANDLER(kPacketUnequipResult099A, HandleTakeOffEquipResult);
REGISTER_PACKET_HANDLER(kPacketItemSelectListOpen, HandleItemSelectListOpen);
