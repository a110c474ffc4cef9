#pragma once
// Checks shared by the tests of the game's requests: the packets a step sends and the chat line it
// leaves.
#include <cstdint>
#include <functional>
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

// The last line of the chat window once it has one, else of the manager's own record ("<none>", 0
// when neither holds a line).
std::pair<std::string, uint32_t> LastChatLine(UIWindowMgr& manager);

}  // namespace kestest
