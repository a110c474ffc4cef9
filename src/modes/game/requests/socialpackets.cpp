#include "modes/game/requests/socialpackets.h"

#include <algorithm>

#include "core/lebytes.h"
#include "modes/game/requests/requestbytes.h"
#include "network/packetids.h"
#include "platform/codepage.h"
#include "ui/chatroomvalues.h"
#include "ui/language.h"

namespace requests {

namespace {

constexpr uint32_t kRightInvite = 1;
constexpr uint32_t kRightExpel = 16;
constexpr uint32_t kRightStorage = 256;
constexpr size_t kPositionRecordBytes = 40;
constexpr size_t kMemberPositionBytes = 12;
constexpr size_t kNameFieldBytes = 24;

// Copies the text into the field at the offset, cut to the field's bytes on a character boundary
// (half a double-byte character would read as another one with the zero after it); the rest stays
// zero.
std::string_view Fitted(std::string_view text, size_t bytes) {
  return text.substr(0, plat::ProcessCodePage().FitBytes(text.data(), text.size(), bytes));
}

void PutText(uint8_t* packet, size_t bytes, std::string_view text) {
  const std::string_view kept = Fitted(text, bytes);
  std::copy(kept.begin(), kept.end(), packet);
}

// A zeroed packet of the length with its id and, for a variable one, its length at offset 2.
std::vector<uint8_t> VariablePacket(uint16_t id, size_t length) {
  std::vector<uint8_t> packet(length, 0);
  StoreLE16(packet.data(), id);
  StoreLE16(packet.data() + 2, static_cast<uint16_t>(length));
  return packet;
}

}  // namespace

std::array<uint8_t, 3> BuildIdByte(uint16_t id, uint8_t value) { return RequestBytes<3>(id).U8(value).Bytes(); }

std::array<uint8_t, 7> BuildIdValueByte(uint16_t id, uint32_t value, uint8_t byte) {
  return RequestBytes<7>(id).U32(value).U8(byte).Bytes();
}

std::array<uint8_t, 10> BuildIdTwoValues(uint16_t id, uint32_t first, uint32_t second) {
  return RequestBytes<10>(id).U32(first).U32(second).Bytes();
}

std::array<uint8_t, 14> BuildIdThreeValues(uint16_t id, uint32_t first, uint32_t second, uint32_t third) {
  return RequestBytes<14>(id).U32(first).U32(second).U32(third).Bytes();
}

std::array<uint8_t, 30> BuildIdValueName(uint16_t id, uint32_t value, std::string_view name) {
  return RequestBytes<30>(id).U32(value).Text(Fitted(name, kNameFieldBytes), kNameFieldBytes).Bytes();
}

std::vector<uint8_t> BuildChatRoom(uint16_t id, const ChatRoomValues& room) {
  std::vector<uint8_t> packet = VariablePacket(id, 15 + room.title.size());
  StoreLE16(packet.data() + 4, static_cast<uint16_t>(room.memberLimit));
  packet[6] = static_cast<uint8_t>(room.publicFlag);
  PutText(packet.data() + 7, kChatRoomPasswordBytes, room.password);
  std::copy(room.title.begin(), room.title.end(), packet.begin() + 15);
  return packet;
}

std::array<uint8_t, 14> BuildJoinChatRoom(uint32_t roomId, const char* password) {
  const std::string_view kept = password ? Fitted(password, kChatRoomPasswordBytes) : std::string_view();
  return RequestBytes<14>(kPacket00D9).U32(roomId).Text(kept, kChatRoomPasswordBytes).Bytes();
}

std::vector<uint8_t> BuildGuildEmblem(std::span<const uint8_t> bytes) {
  std::vector<uint8_t> packet = VariablePacket(kPacket0153, 4 + bytes.size());
  std::copy(bytes.begin(), bytes.end(), packet.begin() + 4);
  return packet;
}

std::vector<uint8_t> BuildGuildMemberPositions(std::span<const std::array<int32_t, 3>> records) {
  std::vector<uint8_t> packet = VariablePacket(kPacket0155, 4 + kMemberPositionBytes * records.size());
  uint8_t* at = packet.data() + 4;
  for (const std::array<int32_t, 3>& record : records) {
    for (int32_t value : record) {
      StoreLE32(at, static_cast<uint32_t>(value));
      at += 4;
    }
  }
  return packet;
}

std::vector<uint8_t> BuildGuildPositions(std::span<const GuildPositionEdit> records) {
  std::vector<uint8_t> packet = VariablePacket(kPacket0161, 4 + kPositionRecordBytes * records.size());
  uint8_t* at = packet.data() + 4;
  for (const GuildPositionEdit& record : records) {
    const uint32_t rights =
        (record.invite ? kRightInvite : 0) | (record.expel ? kRightExpel : 0) | (record.storage ? kRightStorage : 0);
    StoreLE32(at, record.position);
    StoreLE32(at + 4, rights);
    StoreLE32(at + 8, record.value1);
    StoreLE32(at + 12, record.value2);
    PutText(at + 16, kPositionNameBytes - 1, record.name);
    at += kPositionRecordBytes;
  }
  return packet;
}

std::array<uint8_t, 42> BuildGuildBreak(std::string_view guildName) {
  return RequestBytes<42>(kPacket015D).Text(Fitted(guildName, kGuildTextBytes - 1), kGuildTextBytes).Bytes();
}

std::array<uint8_t, 54> BuildGuildReason(uint16_t id, uint32_t first, uint32_t second, uint32_t third,
                                         std::string_view reason) {
  RequestBytes<54> packet(id);
  packet.U32(first).U32(second).U32(third);
  return packet.Text(Fitted(reason, kGuildTextBytes - 1), kGuildTextBytes).Bytes();
}

std::array<uint8_t, 186> BuildGuildNotice(uint32_t guildId, std::string_view subject, std::string_view text) {
  RequestBytes<186> packet(kPacket016E);
  packet.U32(guildId).Text(Fitted(subject, kGuildSubjectBytes - 1), kGuildSubjectBytes);
  return packet.Text(Fitted(text, kGuildNoticeBytes - 1), kGuildNoticeBytes).Bytes();
}

std::array<uint8_t, 28> BuildPartyCreate(std::string_view partyName, uint8_t first, uint8_t second) {
  return RequestBytes<28>(kPacket01E8)
      .Text(Fitted(partyName, kNameFieldBytes), kNameFieldBytes)
      .U8(first)
      .U8(second)
      .Bytes();
}

std::array<uint8_t, 8> BuildPartyOptions(uint32_t value, uint8_t first, uint8_t second) {
  return RequestBytes<8>(kPacket07D7).U32(value).U8(first).U8(second).Bytes();
}

std::string PrefixedFieldText(std::string_view text, size_t field) {
  CLanguage* language = CurrentLanguage();
  const char* prefix = language ? language->GetFontPrefix(false) : nullptr;
  std::string out = prefix ? prefix : "";
  if (out.size() >= field) out.clear();
  const size_t room = field - 1 - out.size();
  // Cut on a character boundary: half a double-byte character would join the zero after it.
  out.append(text.substr(0, plat::ProcessCodePage().FitBytes(text.data(), text.size(), room)));
  return out;
}

}  // namespace requests
