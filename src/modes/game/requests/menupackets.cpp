#include "modes/game/requests/menupackets.h"

#include <algorithm>

#include "core/lebytes.h"
#include "modes/game/requests/socialpackets.h"
#include "network/packetids.h"

namespace requests {

namespace {

// Copies the text into the field at the offset, cut to the field's bytes; the rest stays zero.
template <size_t N>
void PutMenuPacketText(std::array<uint8_t, N>& packet, size_t offset, size_t bytes, std::string_view text) {
  const size_t n = std::min(text.size(), bytes);
  std::copy_n(text.begin(), n, packet.begin() + static_cast<std::ptrdiff_t>(offset));
}

}  // namespace

std::array<uint8_t, 7> BuildNpcClick(uint32_t npcId, uint8_t kind) {
  return BuildIdValueByte(kPacketNpcClick, npcId, kind);
}

std::array<uint8_t, 9> BuildChatBan(uint32_t accountId, uint8_t kind, uint16_t minutes) {
  std::array<uint8_t, 9> packet{};
  StoreLE16(packet.data(), kPacket0149);
  StoreLE32(packet.data() + 2, accountId);
  packet[6] = kind;
  StoreLE16(packet.data() + 7, minutes);
  return packet;
}

std::array<uint8_t, 6> BuildIdValue(uint16_t id, uint32_t value) {
  std::array<uint8_t, 6> packet{};
  StoreLE16(packet.data(), id);
  StoreLE32(packet.data() + 2, value);
  return packet;
}

std::array<uint8_t, 2> BuildIdOnly(uint16_t id) {
  std::array<uint8_t, 2> packet{};
  StoreLE16(packet.data(), id);
  return packet;
}

std::array<uint8_t, 26> BuildIdName(uint16_t id, std::string_view name) {
  std::array<uint8_t, 26> packet{};
  StoreLE16(packet.data(), id);
  PutMenuPacketText(packet, 2, kPacketNameBytes, name);
  return packet;
}

std::array<uint8_t, 7> BuildNpcMenuChoice(uint32_t npcId, uint8_t choice) {
  return BuildIdValueByte(kPacketNpcChoiceRequest, npcId, choice);
}

std::array<uint8_t, 102> BuildItemCommand(std::string_view text) {
  std::array<uint8_t, 102> packet{};
  StoreLE16(packet.data(), kPacket09CE);
  PutMenuPacketText(packet, 2, kItemCommandBytes, text);
  return packet;
}

std::array<uint8_t, 22> BuildMapMove(std::string_view mapName, uint16_t x, uint16_t y) {
  std::array<uint8_t, 22> packet{};
  StoreLE16(packet.data(), kPacket0140);
  PutMenuPacketText(packet, 2, kMapMoveNameBytes, mapName);
  StoreLE16(packet.data() + 18, x);
  StoreLE16(packet.data() + 20, y);
  return packet;
}

std::array<uint8_t, 10> BuildNpcNumber(uint32_t npcId, uint32_t value) {
  return BuildIdTwoValues(kPacket0143, npcId, value);
}

std::array<uint8_t, 4> BuildFlag197(bool on) {
  std::array<uint8_t, 4> packet{};
  StoreLE16(packet.data(), kPacket0197);
  StoreLE16(packet.data() + 2, on ? 1 : 0);
  return packet;
}

std::array<uint8_t, 8> BuildCellType(uint16_t a, uint16_t b, bool flag) {
  std::array<uint8_t, 8> packet{};
  StoreLE16(packet.data(), kPacket0198);
  StoreLE16(packet.data() + 2, a);
  StoreLE16(packet.data() + 4, b);
  StoreLE16(packet.data() + 6, flag ? 1 : 0);
  return packet;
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
  std::array<uint8_t, 50> packet{};
  StoreLE16(packet.data(), kPacket0B34);
  PutMenuPacketText(packet, 2, kPacketNameBytes, ownName);
  PutMenuPacketText(packet, 26, kPacketNameBytes, name);
  return packet;
}

}  // namespace requests
