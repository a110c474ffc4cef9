#pragma once
// The framing of the game mode's replay chunks.
#include <cstdint>
#include <functional>
#include <span>

namespace gamereplay {

// The opening tag of each chunk of the game mode; the chunk ends at the tag one higher.
inline constexpr uint16_t kChunk14Open = 10000;
inline constexpr uint16_t kChunk21Open = 13000;
inline constexpr uint16_t kChunk22Open = 14000;
inline constexpr uint16_t kChunk15Open = 15000;
inline constexpr uint16_t kChunk16Open = 17000;
inline constexpr uint16_t kChunk17Open = 19000;

// Hands each record of the chunk to visit, in order, and answers the read position after the last
// record read, or -1 when the chunk does not start with its opening record. With an opening tag
// the chunk must start with that record and ends at the record whose tag is one higher; without
// one (0) every record is handed. A record that runs past the chunk ends it.
int32_t WalkChunk(std::span<const uint8_t> chunk, uint16_t openTag,
                  const std::function<void(uint16_t tag, std::span<const uint8_t> payload)>& visit);
// The packet whose image a record of the actor, item or skill-object chunks holds by its tag; 0
// for a tag that holds none.
uint16_t StoredPacketIdOfTag(uint16_t tag);
// Keeps an emblem of a record 13002 (u32 name length, the name, the emblem's bytes) in the emblem
// folder unless a file of that name is there; true when it was written. A name the confinement
// rule refuses, or one longer than the record, writes nothing.
bool KeepEmblemFile(std::span<const uint8_t> payload);
// The same, answering how many records were handed.
int ForEachRecordInChunk(std::span<const uint8_t> chunk, uint16_t openTag,
                         const std::function<void(uint16_t tag, std::span<const uint8_t> payload)>& visit);

}  // namespace gamereplay
