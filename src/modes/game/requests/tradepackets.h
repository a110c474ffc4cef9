#pragma once
// The list packets of the shop, vending, buying-store and barter requests, one builder per layout;
// each answers the whole packet with its length at offset 2. The caller holds the result to the
// list limit before anything else happens (requestservices.h).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace requests {

inline constexpr size_t kShopTitleBytes = 80;

// One entry of a list as the packets take it: the inventory (or vendor-list) index, the count, the
// item number, the price and one further value (the barter packet's).
struct ShopListEntry {
  uint16_t index = 0;
  uint32_t count = 0;
  uint32_t itemNumber = 0;
  uint32_t price = 0;
  uint32_t extra = 0;
};

// The item number a record keeps as decimal text, as a signed 32-bit number (out of range clamps);
// 0 for text that holds none.
uint32_t ItemNumberOfText(std::string_view text);

// 0x00C8: count and item number.
std::vector<uint8_t> BuildNpcBuy(std::span<const ShopListEntry> entries);
// 0x0288: the points, the entry count, then count and item number.
std::vector<uint8_t> BuildPointShopBuy(uint32_t points, std::span<const ShopListEntry> entries);
// 0x00C9: inventory index and count.
std::vector<uint8_t> BuildNpcSell(std::span<const ShopListEntry> entries);
// 0x07E4: the buyer, 1 with items (0 for the empty form), then inventory index and count.
std::vector<uint8_t> BuildBuyerSell(uint32_t buyerId, bool withItems, std::span<const ShopListEntry> entries);
// 0x0801: the vendor and the shop, then count and vendor-list index.
std::vector<uint8_t> BuildVendingBuy(uint32_t vendorId, uint32_t shopId, std::span<const ShopListEntry> entries);
// 0x01B2: the title (79 bytes and a zero), the open flag, then index, count and price. Every
// entry counts in the length; only those with an index are written, back to back.
std::vector<uint8_t> BuildVendingOpen(std::string_view title, bool open, std::span<const ShopListEntry> entries);
// 0x0A7F: the title, the shop's place, then the entries as 0x01B2.
std::vector<uint8_t> BuildVendingOpenAt(std::string_view title, uint16_t x, uint16_t y,
                                        std::span<const ShopListEntry> entries);
// 0x0811: the limit, the open flag, the title, then item number, count and price (as 0x01B2, only
// the entries with an index are written).
std::vector<uint8_t> BuildBuyingStoreOpen(uint32_t limit, bool open, std::string_view title,
                                          std::span<const ShopListEntry> entries);
// 0x0A92: the limit, 0, the title, the place, then the entries as 0x0811.
std::vector<uint8_t> BuildBuyingStoreOpenAt(uint32_t limit, std::string_view title, uint16_t x, uint16_t y,
                                            std::span<const ShopListEntry> entries);
// 0x0819: the buyer and the store, then inventory index, item number and count.
std::vector<uint8_t> BuildBuyingStoreSell(uint32_t buyerId, uint32_t storeId, std::span<const ShopListEntry> entries);
// 0x09D6: item number and count.
std::vector<uint8_t> BuildCurrencyShopBuy(std::span<const ShopListEntry> entries);
// 0x0AAA: item number, count and inventory index.
std::vector<uint8_t> BuildCurrencyShopBuyB(std::span<const ShopListEntry> entries);
// 0x0B0F: item number, count, the paying item's inventory index and the further value.
std::vector<uint8_t> BuildBarterBuy(std::span<const ShopListEntry> entries);

}  // namespace requests
