#pragma once
// The framing of the game mode's replay chunks.
#include <cstdint>
#include <functional>
#include <span>

namespace gamereplay {

inline constexpr uint16_t kChunk22Open = 14000;
inline constexpr uint16_t kChunk15Open = 15000;
inline constexpr uint16_t kChunk16Open = 17000;

// Hands each record of the chunk to visit, in order, and answers how many it handed. With an
// opening tag the chunk must start with that record (else nothing is handed) and ends at the record
// whose tag is one higher. A record that runs past the chunk ends it.
int ForEachRecordInChunk(std::span<const uint8_t> chunk, uint16_t openTag,
                         const std::function<void(uint16_t tag, std::span<const uint8_t> payload)>& visit);

}  // namespace gamereplay
