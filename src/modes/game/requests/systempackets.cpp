#include "modes/game/requests/systempackets.h"

#include <algorithm>
#include <cstring>

#include "core/lebytes.h"
#include "modes/game/packets/packedmoves.h"
#include "modes/game/requests/requestbytes.h"
#include "network/packetids.h"
#include "ui/mailsendvalues.h"

namespace requests {

namespace {

constexpr size_t kMailNameBytes = 24;
constexpr size_t kMailHeaderBytes = 68;

}  // namespace

std::array<uint8_t, 5> BuildIdShortByte(uint16_t id, uint16_t value, uint8_t byte) {
  return RequestBytes<5>(id).U16(value).U8(byte).Bytes();
}

std::array<uint8_t, 5> BuildWalk(int32_t x, int32_t y) {
  const std::array<uint8_t, 3> cell = EncodePackedCell(x, y);
  return RequestBytes<5>(kPacketWalkRequest).Raw(cell.data(), cell.size()).Bytes();
}

std::array<uint8_t, 11> BuildMailBox(uint16_t id, uint8_t box, int64_t mailId) {
  const auto id64 = static_cast<uint64_t>(mailId);
  return RequestBytes<11>(id).U8(box).U32(static_cast<uint32_t>(id64)).U32(static_cast<uint32_t>(id64 >> 32)).Bytes();
}

std::vector<uint8_t> BuildSendMail(const MailSendValues& mail, std::string_view sender) {
  const size_t title = mail.title.size() + 1;
  const size_t text = mail.text.size() + 1;
  std::vector<uint8_t> packet(kMailHeaderBytes + title + text, 0);
  StoreLE16(packet.data(), kPacket0A6E);
  StoreLE16(packet.data() + 2, static_cast<uint16_t>(packet.size()));
  std::copy_n(mail.receiver.begin(), std::min(mail.receiver.size(), kMailNameBytes), packet.begin() + 4);
  std::copy_n(sender.begin(), std::min(sender.size(), kMailNameBytes), packet.begin() + 28);
  const auto raru = static_cast<uint64_t>(static_cast<int64_t>(mail.raru));
  StoreLE32(packet.data() + 52, static_cast<uint32_t>(raru));
  StoreLE32(packet.data() + 56, static_cast<uint32_t>(raru >> 32));
  StoreLE16(packet.data() + 60, static_cast<uint16_t>(title));
  StoreLE16(packet.data() + 62, static_cast<uint16_t>(text));
  StoreLE32(packet.data() + 64, static_cast<uint32_t>(mail.firstValue));
  std::copy(mail.title.begin(), mail.title.end(), packet.begin() + static_cast<std::ptrdiff_t>(kMailHeaderBytes));
  std::copy(mail.text.begin(), mail.text.end(), packet.begin() + static_cast<std::ptrdiff_t>(kMailHeaderBytes + title));
  return packet;
}

std::array<uint8_t, 13> BuildShortcutSlot(uint16_t table, uint16_t slot, const ShortcutSlot& entry) {
  return RequestBytes<13>(kPacket0B21).U16(table).U16(slot).Raw(&entry, sizeof(ShortcutSlot)).Bytes();
}

}  // namespace requests
