#include "modes/game/requests/skillpackets.h"

#include <algorithm>

#include "modes/game/requests/requestbytes.h"
#include "network/packetids.h"

namespace requests {

namespace {

// The text cut so that a field of the bytes keeps its last byte zero.
std::string_view ZeroEnded(std::string_view text, size_t bytes) { return text.substr(0, bytes - 1); }

}  // namespace

std::array<uint8_t, 10> BuildSkillOnTarget(uint16_t id, uint16_t first, uint16_t second, uint32_t target) {
  return RequestBytes<10>(id).U16(first).U16(second).U32(target).Bytes();
}

std::array<uint8_t, 11> BuildGroundSkill(uint16_t level, uint16_t skillId, uint16_t x, uint16_t y, uint8_t extra) {
  return RequestBytes<11>(kPacket0AF4).U16(level).U16(skillId).U16(x).U16(y).U8(extra).Bytes();
}

std::array<uint8_t, 31> BuildGroundSkillText(uint16_t level, uint16_t skillId, uint16_t x, uint16_t y,
                                             std::string_view text) {
  return RequestBytes<31>(kPacket0367)
      .U16(level)
      .U16(skillId)
      .U16(x)
      .U16(y)
      .Text(ZeroEnded(text, kGroundSkillTextBytes), kGroundSkillTextBytes)
      .Bytes();
}

std::array<uint8_t, 20> BuildWarpChoice(uint16_t skillId, std::string_view mapName) {
  return RequestBytes<20>(kPacket011B)
      .U16(skillId)
      .Text(ZeroEnded(mapName, kWarpMapNameBytes), kWarpMapNameBytes)
      .Bytes();
}

std::array<uint8_t, 8> BuildSpellChoice(uint32_t value, uint16_t skillId) {
  return RequestBytes<8>(kPacket0443).U32(value).U16(skillId).Bytes();
}

}  // namespace requests
