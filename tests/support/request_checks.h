#pragma once
// Checks shared by the tests of the game's requests: the packets a step sends and the chat line it
// leaves.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class UIWindowMgr;

namespace kestest {

// Runs the steps against a scripted server that must see exactly these packets, then the marker
// packet that sendMarker makes the client send, and nothing after it: a packet sent that was not
// expected shows up before the marker, and one missing makes the marker arrive early.
void ExpectSentBeforeMarker(const std::vector<std::vector<uint8_t>>& packets, const std::vector<uint8_t>& marker,
                            const std::function<void()>& steps, const std::function<void()>& sendMarker);

// The account the requests' tests log in with.
inline constexpr uint32_t kOwnAccount = 2000001;

// Little-endian values appended to a packet being built.
inline void PutLE(std::vector<uint8_t>& b, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// An id followed by values of the given widths.
inline std::vector<uint8_t> Packet(uint16_t id, std::initializer_list<std::pair<uint64_t, int>> fields) {
  std::vector<uint8_t> b;
  PutLE(b, id, 2);
  for (const auto& [value, width] : fields) PutLE(b, value, width);
  return b;
}
// The text in a zeroed field of that size, appended.
inline std::vector<uint8_t>& Field(std::vector<uint8_t>& b, const std::string& text, size_t size) {
  for (size_t i = 0; i < size; ++i) b.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
  return b;
}
// A text as a request's argument.
inline intptr_t TextArg(const std::string& text) { return reinterpret_cast<intptr_t>(text.c_str()); }
inline intptr_t TextArg(const char* text) { return reinterpret_cast<intptr_t>(text); }

// The last line of the chat window once it has one, else of the manager's own record ("<none>", 0
// when neither holds a line).
std::pair<std::string, uint32_t> LastChatLine(UIWindowMgr& manager);
// How many lines the same place holds: the chat window's once it has one, else the manager's record.
size_t ChatLineCount(UIWindowMgr& manager);

}  // namespace kestest
