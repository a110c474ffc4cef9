#include "modes/game/requests/skillpackets.h"

#include <algorithm>

#include "core/lebytes.h"
#include "network/packetids.h"

namespace requests {

namespace {

// Copies the text into a field of the bytes, cut so that its last byte stays zero.
template <size_t N>
void PutSkillPacketText(std::array<uint8_t, N>& packet, size_t offset, size_t bytes, std::string_view text) {
  const size_t n = std::min(text.size(), bytes - 1);
  std::copy_n(text.begin(), n, packet.begin() + static_cast<std::ptrdiff_t>(offset));
}

}  // namespace

std::array<uint8_t, 10> BuildSkillOnTarget(uint16_t id, uint16_t first, uint16_t second, uint32_t target) {
  std::array<uint8_t, 10> packet{};
  StoreLE16(packet.data(), id);
  StoreLE16(packet.data() + 2, first);
  StoreLE16(packet.data() + 4, second);
  StoreLE32(packet.data() + 6, target);
  return packet;
}

std::array<uint8_t, 11> BuildGroundSkill(uint16_t level, uint16_t skillId, uint16_t x, uint16_t y, uint8_t extra) {
  std::array<uint8_t, 11> packet{};
  StoreLE16(packet.data(), kPacket0AF4);
  StoreLE16(packet.data() + 2, level);
  StoreLE16(packet.data() + 4, skillId);
  StoreLE16(packet.data() + 6, x);
  StoreLE16(packet.data() + 8, y);
  packet[10] = extra;
  return packet;
}

std::array<uint8_t, 31> BuildGroundSkillText(uint16_t level, uint16_t skillId, uint16_t x, uint16_t y,
                                             std::string_view text) {
  std::array<uint8_t, 31> packet{};
  StoreLE16(packet.data(), kPacket0367);
  StoreLE16(packet.data() + 2, level);
  StoreLE16(packet.data() + 4, skillId);
  StoreLE16(packet.data() + 6, x);
  StoreLE16(packet.data() + 8, y);
  PutSkillPacketText(packet, 10, kGroundSkillTextBytes, text);
  return packet;
}

std::array<uint8_t, 20> BuildWarpChoice(uint16_t skillId, std::string_view mapName) {
  std::array<uint8_t, 20> packet{};
  StoreLE16(packet.data(), kPacket011B);
  StoreLE16(packet.data() + 2, skillId);
  PutSkillPacketText(packet, 4, kWarpMapNameBytes, mapName);
  return packet;
}

std::array<uint8_t, 8> BuildSpellChoice(uint32_t value, uint16_t skillId) {
  std::array<uint8_t, 8> packet{};
  StoreLE16(packet.data(), kPacket0443);
  StoreLE32(packet.data() + 2, value);
  StoreLE16(packet.data() + 6, skillId);
  return packet;
}

}  // namespace requests
