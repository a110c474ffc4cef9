// Items on the ground and the answers to taking one: the dropped-item object made or told anew,
// and the six versions of the pick-up result read through one table of where their fields lie.
#include <cstddef>
#include <cstdint>
#include <string>

#include "actors/item.h"
#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/grounditems.h"
#include "modes/game/packets/inventorysteps.h"
#include "modes/game/packets/itemrecords.h"
#include "network/packetids.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace {

// ---- Ground items ----

// Where the fields of one ground-item packet lie.
struct GroundItemLayout {
  size_t typeAt;  // 0: the packet has no item type
  size_t identifiedAt, cellXAt, cellYAt, subXAt, subYAt, countAt;
  int32_t droppedNow;
};

constexpr GroundItemLayout kGroundItem = {0, 10, 11, 13, 17, 18, 15, 0};
constexpr GroundItemLayout kDroppedItem = {0, 10, 11, 13, 15, 16, 17, 1};
constexpr GroundItemLayout kDroppedItem2 = {10, 12, 13, 15, 17, 18, 19, 1};
constexpr size_t kGroundItemIdAt = 2;
constexpr size_t kGroundItemNumberAt = 6;

void ApplyGroundItem(CGameMode& mode, const PacketView& packet, const GroundItemLayout& layout) {
  ItemAppearRecord record;
  record.name = std::to_string(packet.I32(kGroundItemNumberAt));
  record.gid = packet.I32(kGroundItemIdAt);
  record.cellX = packet.I16(layout.cellXAt);
  record.cellY = packet.I16(layout.cellYAt);
  record.subX = packet.U8(layout.subXAt);
  record.subY = packet.U8(layout.subYAt);
  record.isFalling = layout.droppedNow;
  record.amount = packet.I16(layout.countAt);
  record.identified = packet.U8(layout.identifiedAt);
  record.itemType = layout.typeAt ? packet.U16(layout.typeAt) : 0;
  PlaceGroundItem(mode, record);
}

void HandleGroundItem(CGameMode& mode, const PacketView& p) { ApplyGroundItem(mode, p, kGroundItem); }
void HandleDroppedItem(CGameMode& mode, const PacketView& p) { ApplyGroundItem(mode, p, kDroppedItem); }
void HandleDroppedItem2(CGameMode& mode, const PacketView& p) { ApplyGroundItem(mode, p, kDroppedItem2); }

// ---- Pick-up results ----

// Where the fields of one result version lie (0: the version has none), and the codes above 6 it
// knows.
struct PickupLayout {
  bool wideLocations;
  size_t typeAt, resultAt;
  size_t extra1At, extra2At, optionsAt, favouriteAt, extra3At;
  bool knowsCode7, knowsCode8;
};

constexpr PickupLayout kPickup = {false, 31, 32, 0, 0, 0, 0, 0, false, false};
constexpr PickupLayout kPickup2 = {false, 31, 32, 33, 0, 0, 0, 0, false, false};
constexpr PickupLayout kPickup3 = {false, 31, 32, 33, 37, 0, 0, 0, false, false};
constexpr PickupLayout kPickup4 = {true, 33, 34, 35, 39, 0, 0, 0, true, true};
constexpr PickupLayout kPickup5 = {true, 33, 34, 35, 39, 41, 0, 0, true, false};
constexpr PickupLayout kPickup6 = {true, 33, 34, 35, 39, 41, 66, 67, true, true};

constexpr size_t kPickupIndexAt = 2;
constexpr size_t kPickupCountAt = 4;
constexpr size_t kPickupNumberAt = 6;
constexpr size_t kPickupIdentifiedAt = 10;
constexpr size_t kPickupDamagedAt = 11;
constexpr size_t kPickupRefineAt = 12;
constexpr size_t kPickupCardsAt = 13;
constexpr size_t kPickupLocationsAt = 29;

enum PickupCode : uint8_t {
  kPickedNew = 0,
  kPickedRefused = 1,
  kPickedTooHeavy = 2,
  kPickedIntoStack = 3,
  kPickedTooManyKinds = 4,
  kPickedTooMany = 5,
  kPickedRefused6 = 6,
  kPickedOverItemMaximum = 7,
  kPickedOverWeightOrCells = 8,
};

constexpr int kMsgObtained = 153;  // "%s %d 개 획득"
constexpr uint32_t kObtainedColour = 0xFFFF00;
constexpr intptr_t kObtainedLineKind = 5;
// Items of these types are always worn at the one location that stands for them.
constexpr uint32_t kSpecialWornState = 0x8000;
// A stack keeps its equippable locations only for these types.
constexpr int32_t kFirstLocatedType = 4;
constexpr int32_t kLastLocatedType = 15;

constexpr int kMsgCannotTake = 53;
constexpr int kMsgTooHeavy = 52;
constexpr int kMsgTooManyKinds = 220;
constexpr int kMsgTooManyOfOne = 279;
constexpr int kMsgOverItemMaximum = 1418;
constexpr int kMsgOverWeightOrCells = 3022;

bool IsWornAtSpecialState(int32_t type) { return type == 10 || type == 16 || type == 17 || type == 19; }

bool KeepsLocationsInStack(int32_t type) {
  return type >= kFirstLocatedType && type <= kLastLocatedType && type != 6 && type != 7 && type != 10;
}

int RefusalMessage(uint8_t code, const PickupLayout& layout) {
  switch (code) {
    case kPickedRefused:
    case kPickedRefused6: return kMsgCannotTake;
    case kPickedTooHeavy: return kMsgTooHeavy;
    case kPickedTooManyKinds: return kMsgTooManyKinds;
    case kPickedTooMany: return kMsgTooManyOfOne;
    case kPickedOverItemMaximum: return layout.knowsCode7 ? kMsgOverItemMaximum : -1;
    case kPickedOverWeightOrCells: return layout.knowsCode8 ? kMsgOverWeightOrCells : -1;
    default: return -1;
  }
}

void ReadPickedRecord(const PacketView& packet, const PickupLayout& layout, CItemRecord& out) {
  out.Clear();
  out.m_type = packet.U8(layout.typeAt);
  out.m_wearLocation = layout.wideLocations ? packet.U32(kPickupLocationsAt) : packet.U16(kPickupLocationsAt);
  out.m_index = packet.U16(kPickupIndexAt);
  out.m_count = packet.U16(kPickupCountAt);
  out.SetItemNumber(packet.I32(kPickupNumberAt));
  ReadItemCards(packet, kPickupCardsAt, out);
  out.m_isIdentified = packet.U8(kPickupIdentifiedAt);
  out.m_isDamaged = packet.U8(kPickupDamagedAt);
  out.m_refine = packet.U8(kPickupRefineAt);
  if (layout.extra1At) out.m_expireTime = packet.U32(layout.extra1At);
  if (layout.extra2At) out.m_equipWordA = packet.U16(layout.extra2At);
  if (layout.optionsAt) ReadItemOptions(packet, layout.optionsAt, out);
  if (layout.favouriteAt) out.m_flagA = packet.U8(layout.favouriteAt);
  if (layout.extra3At) out.m_equipWordB = packet.U16(layout.extra3At);
  if (IsWornAtSpecialState(out.m_type)) out.m_wearState = kSpecialWornState;
}

// The chat line of what was obtained and the item-obtained notice.
void AnnounceObtained(const CItemRecord& record, int32_t amount) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  const std::string line = FormatMessageText(GetMsgString(kMsgObtained), {record.GetDisplayName(), amount});
  windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), kObtainedColour,
                            kObtainedLineKind, 0);
  UIWindow* notice = windows->CreateWindowById(kWindowIdNotifyItemObtain);
  if (!notice) return;
  notice->HandleMessage(nullptr, kWndMsgIdentified, record.m_isIdentified, 0, 0, 0);
  notice->HandleMessage(nullptr, kWndMsgItemCount, 0, amount, reinterpret_cast<intptr_t>(record.m_itemNumber.c_str()),
                        0);
  notice->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
}

void RefusalLine(int message) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(message)), kRefusalColour, 0, 0);
}

void ApplyPickupResult(CGameMode& mode, const PacketView& packet, const PickupLayout& layout) {
  GameModePickupList(mode).clear();
  ItemListState* context = ContextItemLists();
  if (!context) return;
  const uint8_t code = packet.U8(layout.resultAt);
  CItemRecord record;
  if (code == kPickedNew) {
    ReadPickedRecord(packet, layout, record);
    context->AddInventoryItem(record, true);
    AnnounceObtained(record, record.m_count);
    TraceCarriedItems();
  } else if (code == kPickedIntoStack) {
    ReadPickedRecord(packet, layout, record);
    if (!KeepsLocationsInStack(record.m_type)) record.m_wearLocation = 0;
    const CItemRecord* held = context->m_inventoryList.FindIndex(record.m_index);
    const int32_t amount = held ? record.m_count - held->m_count : record.m_count;
    // A stack that held more than its new total took nothing to tell of.
    if (amount > 0) AnnounceObtained(record, amount);
    if (GameModeItemGates(mode).m_isReturnPending) {
      GameModeItemGates(mode).m_isReturnPending = 0;
      ContextMergeTradeSlotsIntoInventory();
    }
    context->UpdateInventoryItem(record, true);
    TraceCarriedItems();

  } else if (const int message = RefusalMessage(code, layout); message >= 0) {
    RefusalLine(message);
  }
}

void HandlePickupResult(CGameMode& mode, const PacketView& p) { ApplyPickupResult(mode, p, kPickup); }
void HandlePickupResult2(CGameMode& mode, const PacketView& p) { ApplyPickupResult(mode, p, kPickup2); }
void HandlePickupResult3(CGameMode& mode, const PacketView& p) { ApplyPickupResult(mode, p, kPickup3); }
void HandlePickupResult4(CGameMode& mode, const PacketView& p) { ApplyPickupResult(mode, p, kPickup4); }
void HandlePickupResult5(CGameMode& mode, const PacketView& p) { ApplyPickupResult(mode, p, kPickup5); }
void HandlePickupResult6(CGameMode& mode, const PacketView& p) { ApplyPickupResult(mode, p, kPickup6); }

}  // namespace

void PlaceGroundItem(CGameMode& mode, const ItemAppearRecord& record) {
  CWorld* world = GameModeWorld(mode);
  if (!world) return;
  CItem* item = world->FindItem(record.gid);
  if (!item) {
    item = new CItem();
    world->m_objectList.push_back(item);
    world->m_itemList.push_back(item);
    GameModeNoteGroundItemOnFirstDraw(mode, record.gid, record.cellX, record.cellY);
  }
  item->HandleMessage(nullptr, CItem::kMsgAppear, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
}

REGISTER_PACKET_HANDLER(kPacketGroundItem, HandleGroundItem);
REGISTER_PACKET_HANDLER(kPacketDroppedItem, HandleDroppedItem);
REGISTER_PACKET_HANDLER(kPacketDroppedItem2, HandleDroppedItem2);
REGISTER_PACKET_HANDLER(kPacketPickupResult, HandlePickupResult);
REGISTER_PACKET_HANDLER(kPacketPickupResult2, HandlePickupResult2);
REGISTER_PACKET_HANDLER(kPacketPickupResult3, HandlePickupResult3);
REGISTER_PACKET_HANDLER(kPacketPickupResult4, HandlePickupResult4);
REGISTER_PACKET_HANDLER(kPacketPickupResult5, HandlePickupResult5);
REGISTER_PACKET_HANDLER(kPacketPickupResult6, HandlePickupResult6);
