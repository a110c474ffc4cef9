#pragma once
// What every request family shares: sending a built packet (fixed length from the length table, or
// the length the packet carries at offset 2), a line in the chat window, the requests' modal box
// and message-table texts. A packet goes nowhere without a connection; the senders say so.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class CClientContext;
class UIWindows;

namespace requests {

// The client context and the window manager, which exist while any request runs.
CClientContext& Context();
UIWindows& Windows();

inline constexpr int kBoxWidth = 280;
inline constexpr int kBoxHeight = 120;
// The box of a party, guild or character name longer than its field.
inline constexpr int kMsgNameTooLong = 531;
// The colour of the party's and guild's notices in the chat window.
inline constexpr uint32_t kColourNotice = 0x6E96FF;

// A fixed-length packet: as many bytes as the length table gives its id (the id at offset 0). False
// when the buffer is shorter or nothing could be sent.
bool SendFixed(std::span<uint8_t> packet);
// A variable-length packet: the total length at offset 2, no more than the buffer holds. A buffer
// longer than a 16-bit length can say is refused (FitsPacketLimit's line).
bool SendVariable(std::span<uint8_t> packet);
// Sends a built fixed packet; the sender XORs the id in place, so it works on a copy.
template <size_t N>
bool SendBuilt(std::array<uint8_t, N> packet) {
  return SendFixed(packet);
}
// The largest list packet the server takes, and the largest any variable packet can say it is.
inline constexpr size_t kListPacketLimit = 2048;
inline constexpr size_t kVariablePacketLimit = 65535;
// True when the built packet is no longer than the limit; otherwise notes on standard error that
// it goes unsent, and the request changes nothing.
bool FitsPacketLimit(std::span<const uint8_t> packet, size_t limit);
// Sends a built variable packet that fits the limit; false when it does not or was not sent.
bool SendVariableWithin(std::vector<uint8_t> packet, size_t limit);
// A chat-window line in the colour (0 the default).
void ChatLine(const char* text, uint32_t colour);
void ChatMessage(int messageId, uint32_t colour);
// The requests' modal box, captioned "메시지", 280 x 120; answers the pressed button's id.
int MessageBox(const char* text);
// The same box with yes and no buttons; answers 170 for yes.
int AskYesNo(const char* text);

}  // namespace requests
