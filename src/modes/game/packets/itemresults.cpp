// Item lists and item results: the normal inventory lists, the storage and cart
// lists in four record shapes each, and the server's answers to using, equipping, taking off and
// dropping items, with the storage's counts, removals and closing.
#include <cstdint>
#include <string>

#include "actors/actormessages.h"
#include "actors/player.h"
#include "context/contextaccess.h"
#include "context/costumeunequip.h"
#include "context/idrules.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/storagewindowstate.h"
#include "core/saturating.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/equipresults.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/packets/storagelist.h"
#include "modes/game/usewaitstate.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"
#include "world/world.h"

namespace {

using namespace itemrecords;
using ItemListReader = void (*)(const PacketView&, size_t, CItemRecord&);

// Equipping and taking off may be asked again at once after an answer.
constexpr uint32_t kRequestPause = 2000;

constexpr uint32_t kItemRefusalRed = 0xFF;
constexpr uint32_t kCyan = 0xFFFF00;
constexpr uint32_t kBoundColour = 0x6EFFFF;
constexpr intptr_t kEquipLineKind = 6;
constexpr intptr_t kDropLineKind = 5;

// The newer equip and take-off results.
constexpr uint8_t kWearDone = 0;
constexpr uint8_t kWearForbidden = 1;
constexpr uint8_t kWearImpossible = 2;

constexpr int kMsgCannotEquip = 372;
constexpr int kMsgEquipForbidden = 1953;
constexpr int kMsgDropped = 1609;  // "%s %d 개 드롭"
constexpr int kMsgBound = 1328;    // "%s 아이템이 귀속되었습니다."
constexpr int kMsgRewardBefore = 143;
constexpr int kMsgRewardAfter = 144;

// The healing look of a potion: item numbers between 500 and 600, both bounds excluded.
constexpr int32_t kFirstHealingItem = 501;
constexpr int32_t kLastHealingItem = 599;

void ItemResultLine(const std::string& text, uint32_t colour, intptr_t kind) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), colour, kind, 0);
  }
}

void TellOpenWindow(int windowId, int message, intptr_t a1 = 0, intptr_t a2 = 0) {
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* window = windows ? windows->FindWindowById(windowId) : nullptr) {
    window->HandleMessage(nullptr, message, a1, a2, 0, 0);
  }
}

// The inventory entry of the index, or null.
const CItemRecord* InventoryEntry(const ItemListState& context, int32_t index) {
  return context.m_inventoryList.FindIndex(index);
}

// ---- Lists ----

void ApplyInventoryList(const PacketView& packet, size_t recordSize, ItemListReader read) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  context->RemoveNonEquipItems();
  const size_t count = ListRecordCount(packet, recordSize);
  CItemRecord record;
  for (size_t i = 0; i < count; ++i) {
    read(packet, kListRecordsAt + i * recordSize, record);
    context->UpdateInventoryItem(record, false);
  }
  if (UIWindows* windows = InstanceUIWindows()) windows->RefreshItemWindows();
}

// Storage lists add to what the storage holds; only 0x00F8 empties it.
void ApplyStorageList(const PacketView& packet, size_t recordSize, ItemListReader read) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  UIWindows* windows = InstanceUIWindows();
  UIWindow* store = windows ? windows->CreateWindowById(kWindowIdStore) : nullptr;
  const size_t count = ListRecordCount(packet, recordSize);
  CItemRecord record;
  for (size_t i = 0; i < count; ++i) {
    read(packet, kListRecordsAt + i * recordSize, record);
    context->AddStorageItem(record, false);
  }
  // These lists have no end message: each is the whole list, so the window shows it at once.
  ContextStorageWindow()->m_isListComplete = 1;
  TellOpenWindow(kWindowIdStore, kWndMsgRefreshData);
  if (auto* view = dynamic_cast<IStorageView*>(store)) view->SetItemsReceived();
}

void HandleInventoryList12(CGameMode&, const PacketView& p) { ApplyInventoryList(p, kNormal12, ReadNormalItem12); }
void HandleInventoryList28(CGameMode&, const PacketView& p) { ApplyInventoryList(p, kNormal28, ReadNormalItem28); }
void HandleInventoryList32(CGameMode&, const PacketView& p) { ApplyInventoryList(p, kNormal32, ReadNormalItem32); }
void HandleInventoryList32F(CGameMode&, const PacketView& p) { ApplyInventoryList(p, kNormal32, ReadNormalItem32F); }
void HandleStorageList12(CGameMode&, const PacketView& p) { ApplyStorageList(p, kNormal12, ReadNormalItem12); }
void HandleStorageList28(CGameMode&, const PacketView& p) { ApplyStorageList(p, kNormal28, ReadNormalItem28); }
void HandleStorageList32(CGameMode&, const PacketView& p) { ApplyStorageList(p, kNormal32, ReadNormalItem32); }
void HandleStorageList32F(CGameMode&, const PacketView& p) { ApplyStorageList(p, kNormal32, ReadNormalItem32F); }
void HandleStorageEquipList(CGameMode&, const PacketView& p) { ApplyStorageList(p, kEquip30, ReadEquipItem30); }
void HandleCartList12(CGameMode&, const PacketView& p) { ApplyCartList(p, kNormal12, ReadNormalItem12); }
void HandleCartList28(CGameMode&, const PacketView& p) { ApplyCartList(p, kNormal28, ReadNormalItem28); }
void HandleCartList32F(CGameMode&, const PacketView& p) { ApplyCartList(p, kNormal32, ReadNormalItem32F); }
void HandleCartEquipList(CGameMode&, const PacketView& p) { ApplyCartList(p, kEquip37, ReadEquipItem37); }

// ---- Results ----

// 0x00A8: index, count left, result.
void HandleUseItemResult(CGameMode& mode, const PacketView& packet) {
  GameModeUseWait(mode).m_isItemUsePending = 0;
  ItemListState* context = ContextItemLists();
  if (!context || packet.U8(6) == 0) return;
  const int32_t index = packet.U16(2);
  const CItemRecord* entry = InventoryEntry(*context, index);
  if (!entry) return;
  const int32_t itemNumber = entry->GetItemNumber();
  // More left than held (a count that would grow the stack) removes nothing.
  const int32_t used = SubtractSaturated(entry->m_count, packet.I16(4));
  if (used > 0) context->RemoveInventoryItem(index, used);
  if (itemNumber >= kFirstHealingItem && itemNumber <= kLastHealingItem) {
    if (CGameActor* player = GameModeWorld(mode) ? GameModeWorld(mode)->m_player : nullptr) {
      player->HandleMessage(nullptr, kActorMsgPlayEffect7, 0, 0, 0, 0);
    }
  }
}

// Equips the inventory entry of the index on the packet's locations with its extra value 3.
void EquipFromInventory(const ItemListState& context, int32_t index, uint32_t locations, uint16_t extra3) {
  const CItemRecord* entry = InventoryEntry(context, index);
  if (!entry) return;
  CItemRecord record(*entry);
  record.m_wearState = locations;
  record.m_equipWordB = extra3;
  ContextEquipItemWithNotice(record);
}

// 0x00AA and 0x08D0: index, locations, extra value 3, result.
void ApplyEquipResult(CGameMode& mode, const PacketView& packet, bool newCodes) {
  GameModeItemGates(mode).m_lastEquipRequestTime = timeGetTime() - kRequestPause;
  ItemListState* context = ContextItemLists();
  if (!context) return;
  const uint8_t result = packet.U8(8);
  const bool done = newCodes ? result == 0 : result == 1;
  if (done) {
    EquipFromInventory(*context, packet.U16(2), packet.U16(4), packet.U16(6));
  } else if (newCodes && result == 1) {
    ItemResultLine(GetMsgString(kMsgEquipForbidden), kItemRefusalRed, kEquipLineKind);
  } else if (!newCodes && (result == 0 || result == 2)) {
    ItemResultLine(GetMsgString(kMsgCannotEquip), kItemRefusalRed, kEquipLineKind);
  }
}

void HandleEquipResult(CGameMode& mode, const PacketView& p) { ApplyEquipResult(mode, p, false); }
void HandleEquipResult2(CGameMode& mode, const PacketView& p) { ApplyEquipResult(mode, p, true); }

// The success path of the unequip results: an item of a costume or shadow location leaves the
// costume slots, any other the worn slots; either way it is named and goes back into the inventory.
void TakeOff(CClientContext& context, uint32_t locations, int32_t index = 0) {
  if (locations == 0) return;
  if (IdRules::IsListedFlagValue(static_cast<int32_t>(locations))) {
    UnequipCostumeItem(context, locations);
  } else {
    ContextUnequipItemWithNotice(locations, index);
  }
}

// 0x00AC and 0x08D1: index (not read), locations, result.
void ApplyUnequipResult(CGameMode& mode, const PacketView& packet, bool newCodes) {
  GameModeItemGates(mode).m_lastUnequipRequestTime = timeGetTime() - kRequestPause;
  ItemListState* context = ContextItemLists();
  if (!context) return;
  const uint8_t result = packet.U8(6);
  const bool done = newCodes ? result == 0 : result != 0;
  if (done) {
    TakeOff(*InstanceCClientContext(), packet.U16(4));
  } else if (newCodes && result == 1) {
    ItemResultLine(GetMsgString(kMsgEquipForbidden), kItemRefusalRed, kEquipLineKind);
  }
}

void HandleUnequipResult(CGameMode& mode, const PacketView& p) { ApplyUnequipResult(mode, p, false); }
void HandleUnequipResult2(CGameMode& mode, const PacketView& p) { ApplyUnequipResult(mode, p, true); }

// 0x00AF: index, count removed.
void HandleItemRemoved(CGameMode& mode, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  if (GameModeItemGates(mode).m_isReturnPending) {
    GameModeItemGates(mode).m_isReturnPending = 0;
    ContextMergeTradeSlotsIntoInventory();
  }
  const int32_t index = packet.U16(2);
  const int32_t count = packet.I16(4);
  GameModeItemGates(mode).m_isItemDropPending = 0;
  // A count of 0 or less removes nothing (a negative one would grow the stack).
  if (count <= 0) return;
  const CItemRecord* entry = InventoryEntry(*context, index);
  if (!entry) return;
  ItemResultLine(FormatMessageText(GetMsgString(kMsgDropped), {entry->GetDisplayName(), count}), kCyan, kDropLineKind);
  context->RemoveInventoryItem(index, count);
}

// 0x02D3: index.
void HandleItemBound(CGameMode&, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  const CItemRecord* entry = InventoryEntry(*context, packet.U16(2));
  if (!entry) return;
  ItemResultLine(FormatMessageText(GetMsgString(kMsgBound), {entry->GetDisplayName()}), kBoundColour, 0);
}

// 0x010A: the item number of a special reward.
void HandleSpecialRewardItem(CGameMode&, const PacketView& packet) {
  CItemRecord record;
  record.SetItemNumber(packet.I32(2));
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  const std::string line =
      std::string(GetMsgString(kMsgRewardBefore)) + record.GetDisplayName() + GetMsgString(kMsgRewardAfter);
  ItemResultLine(line, kCyan, 0);
}

// 0x00F2: items stored, storage capacity.
void HandleStorageCounts(CGameMode&, const PacketView& packet) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  if (UIWindow* storage = windows->CreateWindowById(kWindowIdStore)) {
    storage->HandleMessage(nullptr, kWndMsgStorageCounts, packet.I16(2), packet.I16(4), 0, 0);
  }
}

// 0x00F6: index, count removed.
void HandleStorageItemRemoved(CGameMode& mode, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  if (CItemRecord record; ReadRemovedItem(packet, record)) context->RemoveStorageItem(record);
  GameModeItemGates(mode).m_isStorageChanged = 1;
}

// 0x00F8.
void HandleStorageClosed(CGameMode&, const PacketView&) {
  if (UIWindows* windows = InstanceUIWindows()) windows->CloseWindowById(kWindowIdStore);
  if (ItemListState* context = ContextItemLists()) context->ClearStorageList();
}

}  // namespace

void ApplyWearResult(CGameMode& mode, uint8_t result, uint16_t index, uint16_t extra3, uint32_t locations) {
  GameModeItemGates(mode).m_lastEquipRequestTime = timeGetTime() - kRequestPause;
  ItemListState* context = ContextItemLists();
  if (!context) return;
  if (result == kWearDone) EquipFromInventory(*context, index, locations, extra3);
  else if (result == kWearForbidden) ItemResultLine(GetMsgString(kMsgEquipForbidden), kItemRefusalRed, kEquipLineKind);
  else if (result == kWearImpossible) ItemResultLine(GetMsgString(kMsgCannotEquip), kItemRefusalRed, kEquipLineKind);
}

void ApplyTakeOffResult(CGameMode& mode, uint8_t result, uint32_t locations, uint16_t index) {
  GameModeItemGates(mode).m_lastUnequipRequestTime = timeGetTime() - kRequestPause;
  ItemListState* context = ContextItemLists();
  if (!context) return;
  if (result == kWearDone) TakeOff(*InstanceCClientContext(), locations, index);
  else if (result == kWearForbidden) ItemResultLine(GetMsgString(kMsgEquipForbidden), kItemRefusalRed, kEquipLineKind);
}

REGISTER_PACKET_HANDLER(kPacketInventoryList12, HandleInventoryList12);
REGISTER_PACKET_HANDLER(kPacketInventoryList28, HandleInventoryList28);
REGISTER_PACKET_HANDLER(kPacketInventoryList32, HandleInventoryList32);
REGISTER_PACKET_HANDLER(kPacketInventoryList32F, HandleInventoryList32F);
REGISTER_PACKET_HANDLER(kPacketStorageList12, HandleStorageList12);
REGISTER_PACKET_HANDLER(kPacketStorageList28, HandleStorageList28);
REGISTER_PACKET_HANDLER(kPacketStorageList32, HandleStorageList32);
REGISTER_PACKET_HANDLER(kPacketStorageList32F, HandleStorageList32F);
REGISTER_PACKET_HANDLER(kPacketStorageEquipList30, HandleStorageEquipList);
REGISTER_PACKET_HANDLER(kPacketCartList12, HandleCartList12);
REGISTER_PACKET_HANDLER(kPacketCartList28, HandleCartList28);
REGISTER_PACKET_HANDLER(kPacketCartList32F, HandleCartList32F);
REGISTER_PACKET_HANDLER(kPacketCartEquipList37, HandleCartEquipList);
REGISTER_PACKET_HANDLER(kPacketUseItemResult, HandleUseItemResult);
REGISTER_PACKET_HANDLER(kPacketEquipResult00AA, HandleEquipResult);
REGISTER_PACKET_HANDLER(kPacketEquipResult08D0, HandleEquipResult2);
REGISTER_PACKET_HANDLER(kPacketUnequipResult00AC, HandleUnequipResult);
REGISTER_PACKET_HANDLER(kPacketUnequipResult08D1, HandleUnequipResult2);
REGISTER_PACKET_HANDLER(kPacketItemRemoved00AF, HandleItemRemoved);
REGISTER_PACKET_HANDLER(kPacketItemBound, HandleItemBound);
REGISTER_PACKET_HANDLER(kPacketSpecialRewardItem, HandleSpecialRewardItem);
REGISTER_PACKET_HANDLER(kPacketStorageCounts, HandleStorageCounts);
REGISTER_PACKET_HANDLER(kPacketStorageItemRemoved, HandleStorageItemRemoved);
REGISTER_PACKET_HANDLER(kPacketStorageClosed, HandleStorageClosed);
