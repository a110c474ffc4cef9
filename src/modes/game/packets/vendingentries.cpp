// The item entries of the vending shops: another player's (with the locations it may be worn on and
// its third extra value) and the player's own.
#include "modes/game/packets/itemrecords.h"

namespace {

constexpr size_t kVendingPriceAt = 0;
constexpr size_t kVendingCountAt = 4;
constexpr size_t kVendingIndexAt = 6;
constexpr size_t kVendingTypeAt = 8;
constexpr size_t kVendingNumberAt = 9;
constexpr size_t kVendingIdentifiedAt = 13;
constexpr size_t kVendingDamagedAt = 14;
constexpr size_t kVendingRefineAt = 15;
constexpr size_t kVendingCardsAt = 16;
constexpr size_t kVendingOptionsAt = 32;
constexpr size_t kVendingLocationsAt = 57;
constexpr size_t kVendingExtra3At = 61;

}  // namespace

void ReadMyShopEntry57(const PacketView& packet, size_t at, CItemRecord& out) {
  out.Clear();
  out.m_price = packet.I32(at + kVendingPriceAt);
  out.m_price2 = out.m_price;
  out.m_count = packet.I16(at + kVendingCountAt);
  out.m_index = packet.I16(at + kVendingIndexAt);
  out.m_type = packet.U8(at + kVendingTypeAt);
  out.SetItemNumber(packet.I32(at + kVendingNumberAt));
  out.m_isIdentified = packet.U8(at + kVendingIdentifiedAt);
  out.m_isDamaged = packet.U8(at + kVendingDamagedAt);
  out.m_refine = packet.U8(at + kVendingRefineAt);
  ReadItemCards(packet, at + kVendingCardsAt, out);
  ReadItemOptions(packet, at + kVendingOptionsAt, out);
}

void ReadVendorEntry63(const PacketView& packet, size_t at, CItemRecord& out) {
  ReadMyShopEntry57(packet, at, out);
  out.m_wearLocation = packet.U32(at + kVendingLocationsAt);
  out.m_equipWordB = packet.U16(at + kVendingExtra3At);
}
