#pragma once
// The packets of the chat-room, party, guild, friend and family requests, one builder per layout;
// each answers the whole packet. Texts are cut to their fields; a field whose text must end in a
// zero keeps its last byte zero. The layouts the other request families share (an id with one byte,
// with a 32-bit value and a byte, with two or three 32-bit values, with a 32-bit value and a name)
// are built here too.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ChatRoomValues;

namespace requests {

inline constexpr size_t kChatRoomPasswordBytes = 8;
inline constexpr size_t kGuildTextBytes = 40;  // the guild name of 0x015D, the reasons of 0x0159 and 0x015B
inline constexpr size_t kGuildSubjectBytes = 60;
inline constexpr size_t kGuildNoticeBytes = 120;
inline constexpr size_t kPositionNameBytes = 24;

// One pending edit of a guild position (0x0161).
struct GuildPositionEdit {
  uint32_t position = 0;
  bool invite = false;
  bool expel = false;
  bool storage = false;
  uint32_t value1 = 0;
  uint32_t value2 = 0;
  std::string name;
};

// An id and a byte (0x0254, 0x0B28, 0x0B2C, 0x00E6, 0x00B2, 0x00BF, 0x0B35, 0x01A1, 0x029F).
std::array<uint8_t, 3> BuildIdByte(uint16_t id, uint8_t value);
// An id, a 32-bit value and a byte (0x02C7, 0x00C5, 0x0437).
std::array<uint8_t, 7> BuildIdValueByte(uint16_t id, uint32_t value, uint8_t byte);
// An id and two 32-bit values (0x016B, 0x0172, 0x0183, 0x0203).
std::array<uint8_t, 10> BuildIdTwoValues(uint16_t id, uint32_t first, uint32_t second);
// An id and three 32-bit values (0x0168, 0x0170, 0x01E3, 0x01F7, 0x0208).
std::array<uint8_t, 14> BuildIdThreeValues(uint16_t id, uint32_t first, uint32_t second, uint32_t third);
// An id, a 32-bit value and a name of 24 bytes (0x00E0, 0x0103, 0x0165, 0x0273).
std::array<uint8_t, 30> BuildIdValueName(uint16_t id, uint32_t value, std::string_view name);
// 0x00D5 and 0x00DE: the member limit, the public flag, the password in 8 bytes and the title
// without its zero.
std::vector<uint8_t> BuildChatRoom(uint16_t id, const ChatRoomValues& room);
// 0x00D9: the room and its password (zeros for none).
std::array<uint8_t, 14> BuildJoinChatRoom(uint32_t roomId, const char* password);
// 0x0153: the emblem's bytes.
std::vector<uint8_t> BuildGuildEmblem(std::span<const uint8_t> bytes);
// 0x0155: the members' pending positions, three values each.
std::vector<uint8_t> BuildGuildMemberPositions(std::span<const std::array<int32_t, 3>> records);
// 0x0161: the pending position edits; the rights are 1 invite, 16 expel, 256 storage.
std::vector<uint8_t> BuildGuildPositions(std::span<const GuildPositionEdit> records);
// 0x015D: the guild name in 40 bytes, the last one zero.
std::array<uint8_t, 42> BuildGuildBreak(std::string_view guildName);
// 0x0159 and 0x015B: three values and the reason in 40 bytes, the last one zero.
std::array<uint8_t, 54> BuildGuildReason(uint16_t id, uint32_t first, uint32_t second, uint32_t third,
                                         std::string_view reason);
// 0x016E: the guild, the subject in 60 bytes and the text in 120 bytes, each ending in a zero.
std::array<uint8_t, 186> BuildGuildNotice(uint32_t guildId, std::string_view subject, std::string_view text);
// 0x01E8: the party name in 24 bytes and the two option bytes.
std::array<uint8_t, 28> BuildPartyCreate(std::string_view partyName, uint8_t first, uint8_t second);
// 0x07D7: a 32-bit value and two bytes.
std::array<uint8_t, 8> BuildPartyOptions(uint32_t value, uint8_t first, uint8_t second);

// The text of a field that ends in a zero: with the font prefix (when the option gives one) the
// prefix and field - 4 bytes of the text, else field - 1 bytes, ended on a character boundary.
std::string PrefixedFieldText(std::string_view text, size_t field);

}  // namespace requests
