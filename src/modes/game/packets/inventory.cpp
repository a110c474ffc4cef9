// The inventory in two halves: the equipment lists, in six record shapes, replace the
// equipment entries and the worn slots; the normal list replaces the other entries. Either may come
// first. Also the record readers every item packet shares (itemrecords.h).
#include <cstdint>
#include <string>

#include "context/companionstate.h"
#include "context/equipslotstate.h"
#include "context/idrules.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/petoperations.h"
#include "data/petevolutionmgr.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/inventorysteps.h"
#include "modes/game/packets/itemrecords.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/uiwindows.h"

namespace {

using namespace itemrecords;

// The flag byte of the packed shapes.
constexpr uint8_t kFlagIdentified = 0x01;
constexpr uint8_t kFlagDamaged = 0x02;
constexpr uint8_t kEquipFlagFavourite = 0x04;
constexpr uint8_t kNormalFlagFavourite = 0x02;

// The fields every shape opens with: index, item number, type.
void ReadHead(const PacketView& p, size_t at, CItemRecord& out) {
  out.Clear();
  out.m_index = p.I16(at);
  out.SetItemNumber(p.I32(at + 2));
  out.m_type = p.U8(at + 6);
}

void ReadPackedEquipFlags(uint8_t flags, CItemRecord& out) {
  out.m_isIdentified = (flags & kFlagIdentified) ? 1 : 0;
  out.m_isDamaged = (flags & kFlagDamaged) ? 1 : 0;
  out.m_flagA = (flags & kEquipFlagFavourite) ? 1 : 0;
}

// The locations, refine, cards and extra values of the 37, 41 and 67 shapes; `wide` for 32-bit
// locations.
void ReadPackedEquipBody(const PacketView& p, size_t at, bool wide, CItemRecord& out) {
  ReadHead(p, at, out);
  size_t field = at + 7;
  if (wide) {
    out.m_wearLocation = p.U32(field);
    out.m_wearState = p.U32(field + 4);
    field += 8;
  } else {
    out.m_wearLocation = p.U16(field);
    out.m_wearState = p.U16(field + 2);
    field += 4;
  }
  out.m_refine = p.U8(field);
  ReadItemCards(p, field + 1, out);
  out.m_expireTime = p.U32(field + 17);
  out.m_equipWordA = p.U16(field + 21);
  out.m_equipWordB = p.U16(field + 23);
  out.m_count = 1;
}

constexpr uint8_t kAutoFeedingOn = 1;

// The egg's pet is out while its damaged flag is set.
bool IsEggWithPetOut(const CItemRecord& record) {
  return record.m_isDamaged && IdRules::IsPetEggItem(record.GetItemNumber());
}

void SwitchOffUnfitAutoFeeding(const CompanionState& context) {
  CItemRecord egg;
  ContextItemLists()->GetInventoryItem(egg, context.m_pet.eggIndex);
  const CPetEvolutionMgr* evolution = InstanceCPetEvolutionMgr();
  const bool evolvable = evolution && evolution->IsAutoFeedingPet(egg.GetItemNumber());
  if (!evolvable && context.m_petAutoFeeding == kAutoFeedingOn) ContextSendConfigPacket(0);
}

}  // namespace

void PlaceEquipListRecord(const CItemRecord& record, EquipRecordPlacement placement) {
  ItemListState& context = *ContextItemLists();
  CompanionState& companions = *ContextCompanions();
  const bool eggWithPetOut = IsEggWithPetOut(record);
  if (eggWithPetOut) companions.m_pet.eggIndex = record.m_index;
  if (record.m_wearState != 0) {
    if (placement.secondSet && IdRules::IsListedFlagValue(static_cast<int32_t>(record.m_wearState))) {
      ContextSetEquipSlotItem(record);
    } else {
      ContextEquipSlots()->EquipItem(record);
    }
  } else {
    // Added, then the entry of its index replaced by it: an appended record is that entry already.
    if (!context.AddInventoryItem(record, false)) context.UpdateInventoryItem(record, false);
  }
  if (placement.checkAutoFeeding && eggWithPetOut) SwitchOffUnfitAutoFeeding(companions);
}

void TraceCarriedItems() {
  if (!plat::TraceEnabled()) return;
  const ItemListState& context = *ContextItemLists();
  std::string worn, carried;
  for (int slot = 0; slot < EquipSlotState::kSlotCount; ++slot) {
    const int32_t number = ContextEquipSlots()->m_equipSlots[slot].GetItemNumber();
    if (number != 0) worn += " " + std::to_string(slot) + ":" + std::to_string(number);
  }
  CItemRecord entry;
  for (int n = 0; n < context.GetInventoryCount(); ++n) {
    context.GetInventoryItemAt(entry, n);
    carried += " " + std::to_string(entry.m_index) + ":" + std::to_string(entry.GetItemNumber()) + "x" +
               std::to_string(entry.m_count);
  }
  plat::LogTrace("game: carried, worn%s; inventory%s", worn.c_str(), carried.c_str());
}

size_t ListRecordCount(const PacketView& packet, size_t recordSize) {
  if (recordSize == 0 || packet.Length() < kListRecordsAt) return 0;
  return (packet.Length() - kListRecordsAt) / recordSize;
}

size_t ListRecordCount(const PacketView& packet, size_t firstAt, size_t recordSize) {
  if (recordSize == 0 || packet.Length() < firstAt) return 0;
  return (packet.Length() - firstAt) / recordSize;
}

void ReadItemCards(const PacketView& packet, size_t at, CItemRecord& out) {
  for (int i = 0; i < CItemRecord::kCardSlots; ++i) {
    out.m_cards[i] = packet.I32(at + 4 * static_cast<size_t>(i));
  }
}

void ReadItemOptions(const PacketView& packet, size_t at, CItemRecord& out) {
  int used = 0;
  for (int i = 0; i < CItemRecord::kOptionCount; ++i) {
    const size_t entry = at + static_cast<size_t>(i) * CItemRecord::kOptionBytes;
    const uint16_t id = packet.U16(entry);
    if (id == 0) continue;
    const uint32_t packed = id | (static_cast<uint32_t>(packet.U16(entry + 2)) << 16);
    out.SetRandomOption(packed, packet.U8(entry + 4), used);
    ++used;
  }
  // The entries behind the used ones are empty.
  for (int i = used; i < CItemRecord::kOptionCount; ++i) out.SetRandomOption(0, 0, i);
  out.m_optionCount = used;
}

void ReadEquipItem30(const PacketView& p, size_t at, CItemRecord& out) {
  ReadHead(p, at, out);
  out.m_isIdentified = p.U8(at + 7);
  out.m_wearLocation = p.U16(at + 8);
  out.m_wearState = p.U16(at + 10);
  out.m_isDamaged = p.U8(at + 12);
  out.m_refine = p.U8(at + 13);
  ReadItemCards(p, at + 14, out);
  out.m_count = 1;
}

void ReadEquipItem34(const PacketView& p, size_t at, CItemRecord& out) {
  ReadEquipItem30(p, at, out);
  out.m_expireTime = p.U32(at + 30);
}

void ReadEquipItem38(const PacketView& p, size_t at, CItemRecord& out) {
  ReadEquipItem34(p, at, out);
  out.m_equipWordA = p.U16(at + 34);
  out.m_equipWordB = p.U16(at + 36);
}

void ReadEquipItem37(const PacketView& p, size_t at, CItemRecord& out) {
  ReadPackedEquipBody(p, at, false, out);
  ReadPackedEquipFlags(p.U8(at + 36), out);
}

void ReadEquipItem41(const PacketView& p, size_t at, CItemRecord& out) {
  ReadPackedEquipBody(p, at, true, out);
  ReadPackedEquipFlags(p.U8(at + 40), out);
}

void ReadEquipItem67(const PacketView& p, size_t at, CItemRecord& out) {
  ReadPackedEquipBody(p, at, true, out);
  // Byte 40 is not read.
  ReadItemOptions(p, at + 41, out);
  ReadPackedEquipFlags(p.U8(at + 66), out);
}

void ReadNormalItem12(const PacketView& p, size_t at, CItemRecord& out) {
  ReadHead(p, at, out);
  out.m_isIdentified = p.U8(at + 7);
  out.m_count = p.I16(at + 8);
  out.m_wearState = p.U16(at + 10);
}

void ReadNormalItem28(const PacketView& p, size_t at, CItemRecord& out) {
  ReadNormalItem12(p, at, out);
  ReadItemCards(p, at + 12, out);
}

void ReadNormalItem32(const PacketView& p, size_t at, CItemRecord& out) {
  ReadNormalItem28(p, at, out);
  out.m_expireTime = p.U32(at + 28);
}

void ReadNormalItem32F(const PacketView& p, size_t at, CItemRecord& out) {
  ReadHead(p, at, out);
  out.m_count = p.I16(at + 7);
  out.m_wearState = p.U16(at + 9);
  ReadItemCards(p, at + 11, out);
  out.m_expireTime = p.U32(at + 27);
  const uint8_t flags = p.U8(at + 31);
  out.m_isIdentified = (flags & kFlagIdentified) ? 1 : 0;
  out.m_flagA = (flags & kNormalFlagFavourite) ? 1 : 0;
}

void ReadNormalItem34(const PacketView& p, size_t at, CItemRecord& out) {
  ReadHead(p, at, out);
  out.m_count = p.I16(at + 7);
  out.m_wearState = p.U32(at + 9);
  ReadItemCards(p, at + 13, out);
  out.m_expireTime = p.U32(at + 29);
  const uint8_t flags = p.U8(at + 33);
  out.m_isIdentified = (flags & kFlagIdentified) ? 1 : 0;
  out.m_flagA = (flags & kNormalFlagFavourite) ? 1 : 0;
}

bool ReadRemovedItem(const PacketView& packet, CItemRecord& out) {
  out.Clear();
  out.m_index = packet.I16(2);
  out.m_count = packet.I32(4);
  return out.m_count > 0;
}

namespace {

using EquipRecordReader = void (*)(const PacketView&, size_t, CItemRecord&);

// What tells the six equipment lists apart; a list with a second slot set empties it first.
struct EquipListShape {
  size_t recordSize;
  EquipRecordReader read;
  EquipRecordPlacement placement;
};

constexpr EquipListShape kEquipList30{kEquip30, ReadEquipItem30, {false, false}};
constexpr EquipListShape kEquipList34{kEquip34, ReadEquipItem34, {false, false}};
constexpr EquipListShape kEquipList38{kEquip38, ReadEquipItem38, {true, false}};
constexpr EquipListShape kEquipList37{kEquip37, ReadEquipItem37, {true, false}};
constexpr EquipListShape kEquipList41{kEquip41, ReadEquipItem41, {true, true}};
constexpr EquipListShape kEquipList67{kEquip67, ReadEquipItem67, {true, true}};

void RefreshInventoryWindows() {
  if (UIWindows* windows = InstanceUIWindows()) windows->RefreshItemWindows();
}

void ApplyEquipList(const PacketView& packet, const EquipListShape& shape) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  context->RemoveEquipItems();
  ContextEquipSlots()->ResetEquipSlots();
  if (shape.placement.secondSet) ContextEquipSlots()->ClearEquipSlots();
  const size_t count = ListRecordCount(packet, shape.recordSize);
  CItemRecord record;
  for (size_t i = 0; i < count; ++i) {
    shape.read(packet, kListRecordsAt + i * shape.recordSize, record);
    PlaceEquipListRecord(record, shape.placement);
  }
  RefreshInventoryWindows();
  TraceCarriedItems();
}

void HandleEquipItemList(CGameMode&, const PacketView& p) { ApplyEquipList(p, kEquipList30); }
void HandleEquipItemList2(CGameMode&, const PacketView& p) { ApplyEquipList(p, kEquipList34); }
void HandleEquipItemList3(CGameMode&, const PacketView& p) { ApplyEquipList(p, kEquipList38); }
void HandleEquipItemList4(CGameMode&, const PacketView& p) { ApplyEquipList(p, kEquipList37); }
void HandleEquipItemList5(CGameMode&, const PacketView& p) { ApplyEquipList(p, kEquipList41); }
void HandleEquipItemList6(CGameMode&, const PacketView& p) { ApplyEquipList(p, kEquipList67); }

void HandleNormalItemList(CGameMode&, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  context->RemoveNonEquipItems();
  const size_t count = ListRecordCount(packet, kNormal34);
  CItemRecord record;
  for (size_t i = 0; i < count; ++i) {
    ReadNormalItem34(packet, kListRecordsAt + i * kNormal34, record);
    context->UpdateInventoryItem(record, false);
  }
  RefreshInventoryWindows();
  TraceCarriedItems();
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketEquipItemList, HandleEquipItemList);
REGISTER_PACKET_HANDLER(kPacketEquipItemList2, HandleEquipItemList2);
REGISTER_PACKET_HANDLER(kPacketEquipItemList3, HandleEquipItemList3);
REGISTER_PACKET_HANDLER(kPacketEquipItemList4, HandleEquipItemList4);
REGISTER_PACKET_HANDLER(kPacketEquipItemList5, HandleEquipItemList5);
REGISTER_PACKET_HANDLER(kPacketEquipItemList6, HandleEquipItemList6);
REGISTER_PACKET_HANDLER(kPacketNormalItemList, HandleNormalItemList);
