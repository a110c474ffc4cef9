#include "modes/game/requests/itempackets.h"

#include <cstring>

#include "core/lebytes.h"
#include "modes/game/requests/requestbytes.h"
#include "network/packetids.h"

namespace requests {

std::array<uint8_t, 4> BuildIdShort(uint16_t id, uint16_t value) { return RequestBytes<4>(id).U16(value).Bytes(); }

std::array<uint8_t, 6> BuildIdShortPair(uint16_t id, uint16_t first, uint16_t second) {
  return RequestBytes<6>(id).U16(first).U16(second).Bytes();
}

std::array<uint8_t, 8> BuildIdShortLong(uint16_t id, uint16_t first, uint32_t second) {
  return RequestBytes<8>(id).U16(first).U32(second).Bytes();
}

std::array<uint8_t, 18> BuildMakeItem(uint32_t itemNumber, std::span<const int32_t, kMakeMaterialCount> materials) {
  RequestBytes<18> packet(kPacket018E);
  packet.U32(itemNumber);
  for (int32_t material : materials) packet.U32(static_cast<uint32_t>(material));
  return packet.Bytes();
}

std::array<uint8_t, 7> BuildChangeCart(uint32_t value, uint8_t kind) {
  return RequestBytes<7>(kPacket0980).U32(value).U8(kind).Bytes();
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
