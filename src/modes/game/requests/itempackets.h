#pragma once
// The packets of the item, equipment, storage and drag requests, one builder per layout; each
// answers the whole packet.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace requests {

inline constexpr size_t kRepairRecordBytes = 23;
inline constexpr size_t kMakeMaterialCount = 3;

// An id and a 16-bit value (0x00AB, 0x0178, 0x017A, 0x01AF, 0x0A99, 0x0ACE).
std::array<uint8_t, 4> BuildIdShort(uint16_t id, uint16_t value);
// An id and two 16-bit values (0x0363 index and amount; 0x017C).
std::array<uint8_t, 6> BuildIdShortPair(uint16_t id, uint16_t first, uint16_t second);
// An id, a 16-bit and a 32-bit value (0x0998, 0x0439, 0x0A97, 0x025B and the storage and cart
// moves).
std::array<uint8_t, 8> BuildIdShortLong(uint16_t id, uint16_t first, uint32_t second);
// 0x018E: the item to make and the three materials' item numbers.
std::array<uint8_t, 18> BuildMakeItem(uint32_t itemNumber, std::span<const int32_t, kMakeMaterialCount> materials);
// 0x0980: the 32-bit value, then the cart kind's byte.
std::array<uint8_t, 7> BuildChangeCart(uint32_t value, uint8_t kind);
// 0x01FD: the item description's 23 bytes as they are; none gives 0xFFFF and zeros.
std::array<uint8_t, 25> BuildRepairItem(const uint8_t* record);

}  // namespace requests
