#pragma once
// The packets of the skill requests, one builder per layout; each answers the whole packet. The
// id-and-short, id-and-long and id-only layouts are the item and menu families' builders.
#include <array>
#include <cstdint>
#include <string_view>

namespace requests {

inline constexpr uint16_t kQuickSpellSkillId = 2036;
inline constexpr size_t kGroundSkillTextBytes = 21;
inline constexpr size_t kWarpMapNameBytes = 16;

// An id, two 16-bit values and a 32-bit target (0x0438 level, skill and target; 0x0B10 the skill,
// the level and the target).
std::array<uint8_t, 10> BuildSkillOnTarget(uint16_t id, uint16_t first, uint16_t second, uint32_t target);
// 0x0AF4: level, skill, cell and the byte sent with it.
std::array<uint8_t, 11> BuildGroundSkill(uint16_t level, uint16_t skillId, uint16_t x, uint16_t y, uint8_t extra);
// 0x0367: level, skill, cell and the text cut to 20 bytes and a zero.
std::array<uint8_t, 31> BuildGroundSkillText(uint16_t level, uint16_t skillId, uint16_t x, uint16_t y,
                                             std::string_view text);
// 0x011B: the skill and the map name cut to 15 bytes and a zero.
std::array<uint8_t, 20> BuildWarpChoice(uint16_t skillId, std::string_view mapName);
// 0x0443: the 32-bit value, then the 16-bit one.
std::array<uint8_t, 8> BuildSpellChoice(uint32_t value, uint16_t skillId);

}  // namespace requests
