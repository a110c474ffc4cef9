#include "modes/game/requests/itempackets.h"

#include <cstring>

#include "core/lebytes.h"
#include "network/packetids.h"

namespace requests {

std::array<uint8_t, 4> BuildIdShort(uint16_t id, uint16_t value) {
  std::array<uint8_t, 4> packet{};
  StoreLE16(packet.data(), id);
  StoreLE16(packet.data() + 2, value);
  return packet;
}

std::array<uint8_t, 6> BuildIdShortPair(uint16_t id, uint16_t first, uint16_t second) {
  std::array<uint8_t, 6> packet{};
  StoreLE16(packet.data(), id);
  StoreLE16(packet.data() + 2, first);
  StoreLE16(packet.data() + 4, second);
  return packet;
}

std::array<uint8_t, 8> BuildIdShortLong(uint16_t id, uint16_t first, uint32_t second) {
  std::array<uint8_t, 8> packet{};
  StoreLE16(packet.data(), id);
  StoreLE16(packet.data() + 2, first);
  StoreLE32(packet.data() + 4, second);
  return packet;
}

std::array<uint8_t, 18> BuildMakeItem(uint32_t itemNumber, std::span<const int32_t, kMakeMaterialCount> materials) {
  std::array<uint8_t, 18> packet{};
  StoreLE16(packet.data(), kPacket018E);
  StoreLE32(packet.data() + 2, itemNumber);
  for (size_t i = 0; i < kMakeMaterialCount; ++i) {
    StoreLE32(packet.data() + 6 + 4 * i, static_cast<uint32_t>(materials[i]));
  }
  return packet;
}

std::array<uint8_t, 7> BuildChangeCart(uint32_t value, uint8_t kind) {
  std::array<uint8_t, 7> packet{};
  StoreLE16(packet.data(), kPacket0980);
  StoreLE32(packet.data() + 2, value);
  packet[6] = kind;
  return packet;
}

std::array<uint8_t, 25> BuildRepairItem(const uint8_t* record) {
  std::array<uint8_t, 25> packet{};
  StoreLE16(packet.data(), kPacket01FD);
  if (record) {
    std::memcpy(packet.data() + 2, record, kRepairRecordBytes);
  } else {
    StoreLE16(packet.data() + 2, 0xFFFF);
  }
  return packet;
}

}  // namespace requests
