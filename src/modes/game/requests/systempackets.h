#pragma once
// The packets of the character, companion, mail and system requests that no other family builds,
// one builder per layout; each answers the whole packet.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "context/shortcutslots.h"

struct MailSendValues;

namespace requests {

// An id, a 16-bit value and a byte (0x00BB, 0x0361, 0x022D).
std::array<uint8_t, 5> BuildIdShortByte(uint16_t id, uint16_t value, uint8_t byte);
// 0x035F: the cell packed as the position field.
std::array<uint8_t, 5> BuildWalk(int32_t x, int32_t y);
// 0x09EA and 0x09F5: the box and the 64-bit mail id.
std::array<uint8_t, 11> BuildMailBox(uint16_t id, uint8_t box, int64_t mailId);
// 0x0A6E: receiver and sender in 24 bytes each, the raru, the title and the text each with its
// zero. The lengths are cut to 16 bits: the sender refuses a packet longer than its length field
// can say.
std::vector<uint8_t> BuildSendMail(const MailSendValues& mail, std::string_view sender);
// 0x0B21: the table, the slot and the slot's seven bytes as the context keeps them.
std::array<uint8_t, 13> BuildShortcutSlot(uint16_t table, uint16_t slot, const ShortcutSlot& entry);

}  // namespace requests
