// The item lists in parts: a start packet empties the container's list, entry packets of normal and
// equipment records add to it, and an end packet refreshes the windows once the list is whole. The
// storage also comes in older single packets that carry their records, some with the storage's name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "context/contextaccess.h"
#include "context/equipslotstate.h"
#include "context/itemliststate.h"
#include "context/storagewindowstate.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/inventorysteps.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/packets/storagelist.h"
#include "network/packetids.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"

namespace {

using namespace itemrecords;

// The container a list packet names.
enum class ListContainer : uint8_t {
  kInventory = 0,
  kCart = 1,
  kStorage = 2,
  kSecondStorage = 3,
};
constexpr uint8_t kLastContainer = static_cast<uint8_t>(ListContainer::kSecondStorage);

// The parts: the container byte, then the storage name or the records.
constexpr size_t kPartContainerAt = 4;
constexpr size_t kPartBodyAt = 5;
// The end packet: container, result.
constexpr size_t kEndContainerAt = 2;
constexpr size_t kEndResultAt = 3;
constexpr uint8_t kListComplete = 0;
// The named storage lists: the name field, then the records.
constexpr size_t kStorageNameAt = 4;
constexpr size_t kNamedRecordsAt = kStorageNameAt + StorageWindowState::kTitleBytes;

bool IsStorage(uint8_t container) {
  return container == static_cast<uint8_t>(ListContainer::kStorage) ||
         container == static_cast<uint8_t>(ListContainer::kSecondStorage);
}

bool IsContainer(uint8_t container, ListContainer kind) { return container == static_cast<uint8_t>(kind); }

// The whole records behind a header, counted from the length that arrived.
size_t RecordsBehind(const PacketView& packet, size_t headerBytes, size_t recordSize) {
  return packet.Length() < headerBytes ? 0 : (packet.Length() - headerBytes) / recordSize;
}

UIWindow* OpenStorageWindow() {
  UIWindows* windows = InstanceUIWindows();
  return windows ? windows->CreateWindowById(kWindowIdStore) : nullptr;
}

IStorageView* StorageViewOf(UIWindow* window) { return dynamic_cast<IStorageView*>(window); }

// A name that is empty leaves the title as it was. The state keeps it for a window made later.
void SetStorageTitle(StorageWindowState& context, std::string_view name, UIWindow* window) {
  if (name.empty()) return;
  context.m_title.assign(name);
  if (IStorageView* view = StorageViewOf(window)) view->SetTitle(context.m_title);
}

// The list is whole: the window shows its items in place of the notice panel.
void MarkStorageReceived(StorageWindowState& context, UIWindow* window) {
  context.m_isListComplete = 1;
  if (IStorageView* view = StorageViewOf(window)) view->SetItemsReceived();
}

UIWindow* FindStorageWindow() {
  UIWindows* windows = InstanceUIWindows();
  return windows ? windows->FindWindowById(kWindowIdStore) : nullptr;
}

// 0x0B08.
void HandleItemListStart(CGameMode&, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  const size_t nameBytes = packet.Length() - kPartBodyAt;
  const uint8_t container = packet.U8(kPartContainerAt);
  if (nameBytes > StorageWindowState::kTitleBytes || container > kLastContainer) return;
  if (IsContainer(container, ListContainer::kInventory)) {
    context->ClearInventory();
    ContextEquipSlots()->ResetEquipSlots();
    ContextEquipSlots()->ClearEquipSlots();
  } else if (IsContainer(container, ListContainer::kCart)) {
    context->ClearMerchantItemList();
  } else {
    // The storage list is not emptied here; the list that follows is not whole until its end.
    ContextStorageWindow()->m_isListComplete = 0;
    SetStorageTitle(*ContextStorageWindow(), packet.FixedText(kPartBodyAt, nameBytes), OpenStorageWindow());
  }
}

// 0x0B09.
void HandleItemListNormalPart(CGameMode&, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  const uint8_t container = packet.U8(kPartContainerAt);
  const size_t count = RecordsBehind(packet, kPartBodyAt, kNormal34);
  CItemRecord record;
  for (size_t i = 0; i < count; ++i) {
    ReadNormalItem34(packet, kPartBodyAt + i * kNormal34, record);
    if (IsContainer(container, ListContainer::kInventory)) context->UpdateInventoryItem(record, false);
    else if (IsContainer(container, ListContainer::kCart)) context->AddMerchantItem(record);
    else if (IsStorage(container)) context->AddStorageItem(record, false);
  }
}

// 0x0B0A.
void HandleItemListEquipPart(CGameMode&, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  const uint8_t container = packet.U8(kPartContainerAt);
  const size_t count = RecordsBehind(packet, kPartBodyAt, kEquip67);
  CItemRecord record;
  for (size_t i = 0; i < count; ++i) {
    ReadEquipItem67(packet, kPartBodyAt + i * kEquip67, record);
    if (IsContainer(container, ListContainer::kInventory)) {
      PlaceEquipListRecord(record, {true, true});
    } else if (IsContainer(container, ListContainer::kCart)) {
      context->AddMerchantItem(record);
    } else if (IsStorage(container)) {
      context->AddStorageItem(record, false);
    }
  }
}

// 0x0B0B.
void HandleItemListEnd(CGameMode&, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  if (!context || packet.U8(kEndResultAt) != kListComplete) return;
  const uint8_t container = packet.U8(kEndContainerAt);
  if (IsContainer(container, ListContainer::kInventory)) {
    if (UIWindows* windows = InstanceUIWindows()) windows->RefreshItemWindows();
    TraceCarriedItems();
  } else if (IsContainer(container, ListContainer::kCart)) {
    context->RefreshCartWindow();
  } else if (IsStorage(container)) {
    UIWindow* store = FindStorageWindow();
    if (!store) return;
    context->RefreshStorageWindow();
    MarkStorageReceived(*ContextStorageWindow(), store);
  }
}

}  // namespace

void ApplyStorageList(const PacketView& packet, const StorageListShape& shape) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  UIWindow* store = OpenStorageWindow();
  size_t recordsAt = kListRecordsAt;
  if (shape.named) {
    SetStorageTitle(*ContextStorageWindow(), packet.FixedText(kStorageNameAt, StorageWindowState::kTitleBytes), store);
    recordsAt = kNamedRecordsAt;
  }
  const size_t count = RecordsBehind(packet, recordsAt, shape.recordSize);
  CItemRecord record;
  for (size_t i = 0; i < count; ++i) {
    shape.read(packet, recordsAt + i * shape.recordSize, record);
    context->AddStorageItem(record, shape.refreshEach);
  }
  // These lists have no end message: each is the whole list, so the window shows it at once.
  context->RefreshStorageWindow();
  MarkStorageReceived(*ContextStorageWindow(), store);
}

namespace {

void HandleStorageEquipListA(CGameMode&, const PacketView& p) {
  ApplyStorageList(p, {kEquip34, ReadEquipItem34, false, false});
}
void HandleStorageEquipListB(CGameMode&, const PacketView& p) {
  ApplyStorageList(p, {kEquip38, ReadEquipItem38, false, false});
}
void HandleStorageEquipListC(CGameMode&, const PacketView& p) {
  ApplyStorageList(p, {kEquip37, ReadEquipItem37, false, false});
}
void HandleNamedStorageItemListA(CGameMode&, const PacketView& p) {
  ApplyStorageList(p, {kNormal32, ReadNormalItem32F, true, false});
}
void HandleNamedStorageItemListB(CGameMode&, const PacketView& p) {
  ApplyStorageList(p, {kNormal34, ReadNormalItem34, true, false});
}
void HandleNamedStorageEquipListA(CGameMode&, const PacketView& p) {
  ApplyStorageList(p, {kEquip37, ReadEquipItem37, true, false});
}
void HandleNamedStorageEquipListB(CGameMode&, const PacketView& p) {
  ApplyStorageList(p, {kEquip41, ReadEquipItem41, true, false});
}
void HandleNamedStorageEquipListC(CGameMode&, const PacketView& p) {
  ApplyStorageList(p, {kEquip67, ReadEquipItem67, true, false});
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketItemListStart, HandleItemListStart);
REGISTER_PACKET_HANDLER(kPacketStackableItemList, HandleItemListNormalPart);
REGISTER_PACKET_HANDLER(kPacketEquipmentList, HandleItemListEquipPart);
REGISTER_PACKET_HANDLER(kPacketItemListEnd, HandleItemListEnd);
REGISTER_PACKET_HANDLER(kPacketStorageEquipListA, HandleStorageEquipListA);
REGISTER_PACKET_HANDLER(kPacketStorageEquipListB, HandleStorageEquipListB);
REGISTER_PACKET_HANDLER(kPacketStorageEquipListC, HandleStorageEquipListC);
REGISTER_PACKET_HANDLER(kPacketNamedStorageItemListA, HandleNamedStorageItemListA);
REGISTER_PACKET_HANDLER(kPacketNamedStorageItemListB, HandleNamedStorageItemListB);
REGISTER_PACKET_HANDLER(kPacketNamedStorageEquipListA, HandleNamedStorageEquipListA);
REGISTER_PACKET_HANDLER(kPacketNamedStorageEquipListB, HandleNamedStorageEquipListB);
REGISTER_PACKET_HANDLER(kPacketNamedStorageEquipListC, HandleNamedStorageEquipListC);
