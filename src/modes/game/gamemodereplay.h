#pragma once
// The framing of the game mode's replay chunks.
#include <cstddef>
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

// The content records of the chunks, by tag.
inline constexpr uint16_t kRecordChatRoomSign = 201;
inline constexpr uint16_t kRecordVendingSign = 202;
inline constexpr uint16_t kRecordTimedBar = 203;
inline constexpr uint16_t kRecordBuyingSign = 204;
inline constexpr uint16_t kRecordSkillObject = 205;
inline constexpr uint16_t kRecordGroundItem = 207;
inline constexpr uint16_t kRecordMovingActor = 214;
inline constexpr uint16_t kRecordStandingActor = 217;
inline constexpr uint16_t kRecordEmblemFile = 13002;
inline constexpr uint16_t kRecordNameCards = 13003;
inline constexpr uint16_t kRecordOwnGuildId = 13004;
inline constexpr uint16_t kRecordOwnEmblemVersion = 13005;
inline constexpr uint16_t kRecordNpcTalk = 14011;
inline constexpr uint16_t kRecordStatusTimer = 19011;
// A status that lasts until the server ends it: stored as it is, restored without a timer.
inline constexpr uint32_t kStatusWithoutEnd = 999999;
// The longest emblem file name a recording may carry.
inline constexpr size_t kEmblemNameMax = 128;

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
// folder unless a file or link of that name is there; true when it was written. A name that is no
// plain file name, longer than kEmblemNameMax or than the record, and bytes beyond the guild
// manager's emblem size limit write nothing (a note goes to the log).
bool KeepEmblemFile(std::span<const uint8_t> payload);
// The same, answering how many records were handed.
int ForEachRecordInChunk(std::span<const uint8_t> chunk, uint16_t openTag,
                         const std::function<void(uint16_t tag, std::span<const uint8_t> payload)>& visit);

}  // namespace gamereplay
