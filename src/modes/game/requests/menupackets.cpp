#include "modes/game/requests/menupackets.h"

#include <algorithm>

#include "core/lebytes.h"
#include "modes/game/requests/requestbytes.h"
#include "modes/game/requests/socialpackets.h"
#include "network/packetids.h"

namespace requests {

std::array<uint8_t, 7> BuildNpcClick(uint32_t npcId, uint8_t kind) {
  return BuildIdValueByte(kPacketNpcClick, npcId, kind);
}

std::array<uint8_t, 9> BuildChatBan(uint32_t accountId, uint8_t kind, uint16_t minutes) {
  return RequestBytes<9>(kPacket0149).U32(accountId).U8(kind).U16(minutes).Bytes();
}

std::array<uint8_t, 6> BuildIdValue(uint16_t id, uint32_t value) { return RequestBytes<6>(id).U32(value).Bytes(); }

std::array<uint8_t, 2> BuildIdOnly(uint16_t id) { return RequestBytes<2>(id).Bytes(); }

std::array<uint8_t, 26> BuildIdName(uint16_t id, std::string_view name) {
  return RequestBytes<26>(id).Text(name, kPacketNameBytes).Bytes();
}

std::array<uint8_t, 7> BuildNpcMenuChoice(uint32_t npcId, uint8_t choice) {
  return BuildIdValueByte(kPacketNpcChoiceRequest, npcId, choice);
}

std::array<uint8_t, 102> BuildItemCommand(std::string_view text) {
  return RequestBytes<102>(kPacket09CE).Text(text, kItemCommandBytes).Bytes();
}

std::array<uint8_t, 22> BuildMapMove(std::string_view mapName, uint16_t x, uint16_t y) {
  return RequestBytes<22>(kPacket0140).Text(mapName, kMapMoveNameBytes).U16(x).U16(y).Bytes();
}

std::array<uint8_t, 10> BuildNpcNumber(uint32_t npcId, uint32_t value) {
  return BuildIdTwoValues(kPacket0143, npcId, value);
}

std::array<uint8_t, 4> BuildFlag197(bool on) { return RequestBytes<4>(kPacket0197).U16(on ? 1 : 0).Bytes(); }

std::array<uint8_t, 8> BuildCellType(uint16_t a, uint16_t b, bool flag) {
  return RequestBytes<8>(kPacket0198).U16(a).U16(b).U16(flag ? 1 : 0).Bytes();
}

std::vector<uint8_t> BuildNpcText(uint32_t npcId, std::string_view text) {
  const size_t n = std::min(text.size(), kNpcTextBytes);
  std::vector<uint8_t> packet(8 + n, 0);
  StoreLE16(packet.data(), kPacketNpcTextRequest);
  StoreLE16(packet.data() + 2, static_cast<uint16_t>(packet.size()));
  StoreLE32(packet.data() + 4, npcId);
  std::copy_n(text.begin(), n, packet.begin() + 8);
  return packet;
}

std::array<uint8_t, 50> BuildNamePair(std::string_view ownName, std::string_view name) {
  return RequestBytes<50>(kPacket0B34).Text(ownName, kPacketNameBytes).Text(name, kPacketNameBytes).Bytes();
}

}  // namespace requests
