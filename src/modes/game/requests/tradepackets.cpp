#include "modes/game/requests/tradepackets.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/lebytes.h"
#include "network/packetids.h"

namespace requests {

namespace {

// A zeroed packet of the header and the entries with its id and length (cut to 16 bits: the
// sender refuses what the field cannot say).
std::vector<uint8_t> ListPacket(uint16_t id, size_t header, size_t entryBytes, size_t count) {
  std::vector<uint8_t> packet(header + entryBytes * count, 0);
  StoreLE16(packet.data(), id);
  StoreLE16(packet.data() + 2, static_cast<uint16_t>(packet.size()));
  return packet;
}

void PutTitle(uint8_t* at, std::string_view title) {
  std::copy_n(title.begin(), std::min(title.size(), kShopTitleBytes - 1), at);
}

// Count (16 bits) and item number.
void PutCountNumber(uint8_t* at, std::span<const ShopListEntry> entries) {
  for (const ShopListEntry& entry : entries) {
    StoreLE16(at, static_cast<uint16_t>(entry.count));
    StoreLE32(at + 2, entry.itemNumber);
    at += 6;
  }
}

// Inventory index and count (16 bits each).
void PutIndexCount(uint8_t* at, std::span<const ShopListEntry> entries) {
  for (const ShopListEntry& entry : entries) {
    StoreLE16(at, entry.index);
    StoreLE16(at + 2, static_cast<uint16_t>(entry.count));
    at += 4;
  }
}

// Index, count and price of the entries with an index.
void PutVendingEntries(uint8_t* at, std::span<const ShopListEntry> entries) {
  for (const ShopListEntry& entry : entries) {
    if (entry.index == 0) continue;
    StoreLE16(at, entry.index);
    StoreLE16(at + 2, static_cast<uint16_t>(entry.count));
    StoreLE32(at + 4, entry.price);
    at += 8;
  }
}

// Item number, count and price of the entries with an index.
void PutBuyingEntries(uint8_t* at, std::span<const ShopListEntry> entries) {
  for (const ShopListEntry& entry : entries) {
    if (entry.index == 0) continue;
    StoreLE32(at, entry.itemNumber);
    StoreLE16(at + 4, static_cast<uint16_t>(entry.count));
    StoreLE32(at + 6, entry.price);
    at += 10;
  }
}

}  // namespace

uint32_t ItemNumberOfText(std::string_view text) {
  const std::string copy(text);
  char* end = nullptr;
  // Out of range strtoll answers its own limits, which the clamp then takes to 32 bits.
  const long long value = std::strtoll(copy.c_str(), &end, 10);
  if (end == copy.c_str()) return 0;
  return static_cast<uint32_t>(static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX)));
}

std::vector<uint8_t> BuildNpcBuy(std::span<const ShopListEntry> entries) {
  std::vector<uint8_t> packet = ListPacket(kPacketNpcBuyRequest, 4, 6, entries.size());
  PutCountNumber(packet.data() + 4, entries);
  return packet;
}

std::vector<uint8_t> BuildPointShopBuy(uint32_t points, std::span<const ShopListEntry> entries) {
  std::vector<uint8_t> packet = ListPacket(kPacket0288, 10, 6, entries.size());
  StoreLE32(packet.data() + 4, points);
  StoreLE16(packet.data() + 8, static_cast<uint16_t>(entries.size()));
  PutCountNumber(packet.data() + 10, entries);
  return packet;
}

std::vector<uint8_t> BuildNpcSell(std::span<const ShopListEntry> entries) {
  std::vector<uint8_t> packet = ListPacket(kPacket00C9, 4, 4, entries.size());
  PutIndexCount(packet.data() + 4, entries);
  return packet;
}

std::vector<uint8_t> BuildBuyerSell(uint32_t buyerId, bool withItems, std::span<const ShopListEntry> entries) {
  std::vector<uint8_t> packet = ListPacket(kPacket07E4, 12, 4, entries.size());
  StoreLE32(packet.data() + 4, buyerId);
  StoreLE32(packet.data() + 8, withItems ? 1 : 0);
  PutIndexCount(packet.data() + 12, entries);
  return packet;
}

std::vector<uint8_t> BuildVendingBuy(uint32_t vendorId, uint32_t shopId, std::span<const ShopListEntry> entries) {
  std::vector<uint8_t> packet = ListPacket(kPacket0801, 12, 4, entries.size());
  StoreLE32(packet.data() + 4, vendorId);
  StoreLE32(packet.data() + 8, shopId);
  uint8_t* at = packet.data() + 12;
  for (const ShopListEntry& entry : entries) {
    StoreLE16(at, static_cast<uint16_t>(entry.count));
    StoreLE16(at + 2, entry.index);
    at += 4;
  }
  return packet;
}

std::vector<uint8_t> BuildVendingOpen(std::string_view title, bool open, std::span<const ShopListEntry> entries) {
  std::vector<uint8_t> packet = ListPacket(kPacket01B2, 85, 8, entries.size());
  PutTitle(packet.data() + 4, title);
  packet[84] = open ? 1 : 0;
  PutVendingEntries(packet.data() + 85, entries);
  return packet;
}

std::vector<uint8_t> BuildVendingOpenAt(std::string_view title, uint16_t x, uint16_t y,
                                        std::span<const ShopListEntry> entries) {
  std::vector<uint8_t> packet = ListPacket(kPacket0A7F, 88, 8, entries.size());
  PutTitle(packet.data() + 4, title);
  StoreLE16(packet.data() + 84, x);
  StoreLE16(packet.data() + 86, y);
  PutVendingEntries(packet.data() + 88, entries);
  return packet;
}

std::vector<uint8_t> BuildBuyingStoreOpen(uint32_t limit, bool open, std::string_view title,
                                          std::span<const ShopListEntry> entries) {
  std::vector<uint8_t> packet = ListPacket(kPacketBuyingStoreOpenRequest, 89, 10, entries.size());
  StoreLE32(packet.data() + 4, limit);
  packet[8] = open ? 1 : 0;
  PutTitle(packet.data() + 9, title);
  PutBuyingEntries(packet.data() + 89, entries);
  return packet;
}

std::vector<uint8_t> BuildBuyingStoreOpenAt(uint32_t limit, std::string_view title, uint16_t x, uint16_t y,
                                            std::span<const ShopListEntry> entries) {
  std::vector<uint8_t> packet = ListPacket(kPacket0A92, 96, 10, entries.size());
  StoreLE32(packet.data() + 4, limit);
  PutTitle(packet.data() + 12, title);
  StoreLE16(packet.data() + 92, x);
  StoreLE16(packet.data() + 94, y);
  PutBuyingEntries(packet.data() + 96, entries);
  return packet;
}

std::vector<uint8_t> BuildBuyingStoreSell(uint32_t buyerId, uint32_t storeId, std::span<const ShopListEntry> entries) {
  std::vector<uint8_t> packet = ListPacket(kPacket0819, 12, 8, entries.size());
  StoreLE32(packet.data() + 4, buyerId);
  StoreLE32(packet.data() + 8, storeId);
  uint8_t* at = packet.data() + 12;
  for (const ShopListEntry& entry : entries) {
    StoreLE16(at, entry.index);
    StoreLE32(at + 2, entry.itemNumber);
    StoreLE16(at + 6, static_cast<uint16_t>(entry.count));
    at += 8;
  }
  return packet;
}

std::vector<uint8_t> BuildCurrencyShopBuy(std::span<const ShopListEntry> entries) {
  std::vector<uint8_t> packet = ListPacket(kPacket09D6, 4, 8, entries.size());
  uint8_t* at = packet.data() + 4;
  for (const ShopListEntry& entry : entries) {
    StoreLE32(at, entry.itemNumber);
    StoreLE32(at + 4, entry.count);
    at += 8;
  }
  return packet;
}

std::vector<uint8_t> BuildCurrencyShopBuyB(std::span<const ShopListEntry> entries) {
  std::vector<uint8_t> packet = ListPacket(kPacket0AAA, 4, 10, entries.size());
  uint8_t* at = packet.data() + 4;
  for (const ShopListEntry& entry : entries) {
    StoreLE32(at, entry.itemNumber);
    StoreLE32(at + 4, entry.count);
    StoreLE16(at + 8, entry.index);
    at += 10;
  }
  return packet;
}

std::vector<uint8_t> BuildBarterBuy(std::span<const ShopListEntry> entries) {
  std::vector<uint8_t> packet = ListPacket(kPacket0B0F, 4, 14, entries.size());
  uint8_t* at = packet.data() + 4;
  for (const ShopListEntry& entry : entries) {
    StoreLE32(at, entry.itemNumber);
    StoreLE32(at + 4, entry.count);
    StoreLE16(at + 8, entry.index);
    StoreLE32(at + 10, entry.extra);
    at += 14;
  }
  return packet;
}

}  // namespace requests
