#pragma once
// The item record shapes of the list packets and their readers, shared by
// every handler that reads an item from a packet: the inventory and equipment lists, the storage
// and cart lists, and the later item packets (single items, storage views, equipment views...).
//
// A reader clears the record, fills it from the shape's fields at `at` and stores the item number
// through CItemRecord::SetItemNumber; members a shape lacks stay 0. The count of an equipment shape
// is 1. A record that runs past the packet reads 0 for what is missing (PacketView), so callers
// count their records first (ListRecordCount).
#include <cstddef>
#include <cstdint>

#include "data/itemrecord.h"
#include "network/packetview.h"

namespace itemrecords {

inline constexpr size_t kEquip30 = 30;
inline constexpr size_t kEquip34 = 34;
inline constexpr size_t kEquip37 = 37;
inline constexpr size_t kEquip38 = 38;
inline constexpr size_t kEquip41 = 41;
inline constexpr size_t kEquip67 = 67;
inline constexpr size_t kNormal12 = 12;
inline constexpr size_t kNormal28 = 28;
inline constexpr size_t kNormal32 = 32;
inline constexpr size_t kNormal34 = 34;
// The list packets: id, total length, then records from here.
inline constexpr size_t kListRecordsAt = 4;
// The five random options of a record: {uint16 id, uint16 value, uint8 parameter} each.
inline constexpr size_t kOptionBlockBytes = 25;

}  // namespace itemrecords

// The whole records of a list packet, counted from the length that arrived (never from the length
// field, which a packet above 32,767 bytes would turn negative): trailing bytes that make no whole
// record are ignored.
size_t ListRecordCount(const PacketView& packet, size_t recordSize);
// The same for a list whose records begin at `firstAt`.
size_t ListRecordCount(const PacketView& packet, size_t firstAt, size_t recordSize);

void ReadEquipItem30(const PacketView& packet, size_t at, CItemRecord& out);
void ReadEquipItem34(const PacketView& packet, size_t at, CItemRecord& out);
void ReadEquipItem37(const PacketView& packet, size_t at, CItemRecord& out);
void ReadEquipItem38(const PacketView& packet, size_t at, CItemRecord& out);
void ReadEquipItem41(const PacketView& packet, size_t at, CItemRecord& out);
void ReadEquipItem67(const PacketView& packet, size_t at, CItemRecord& out);
void ReadNormalItem12(const PacketView& packet, size_t at, CItemRecord& out);
void ReadNormalItem28(const PacketView& packet, size_t at, CItemRecord& out);
void ReadNormalItem32(const PacketView& packet, size_t at, CItemRecord& out);
void ReadNormalItem32F(const PacketView& packet, size_t at, CItemRecord& out);
void ReadNormalItem34(const PacketView& packet, size_t at, CItemRecord& out);

// The item a cart or storage removal names: its index (int16 at 2) and count (int32 at 4). False
// for a count of 0 or less, which removes nothing.
bool ReadRemovedItem(const PacketView& packet, CItemRecord& out);

// The five-option block at `at` into the record: the entries whose id is not 0, in their order,
// from the record's first option on; the option count is their number. (A gap before a used entry
// does not push the last used one out.)
void ReadItemOptions(const PacketView& packet, size_t at, CItemRecord& out);

// The four card slots at `at`.
void ReadItemCards(const PacketView& packet, size_t at, CItemRecord& out);

// A vending shop's entries (vendingentries.cpp): an item of another player's shop, 63 bytes, and
// one of the player's own shop, its first 57 bytes. The price goes into both price members.
inline constexpr size_t kVendorEntry63 = 63;
inline constexpr size_t kMyShopEntry57 = 57;
void ReadVendorEntry63(const PacketView& packet, size_t at, CItemRecord& out);
void ReadMyShopEntry57(const PacketView& packet, size_t at, CItemRecord& out);
