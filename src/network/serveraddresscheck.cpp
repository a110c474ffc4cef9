#include "network/serveraddresscheck.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

bool IsPlainHostText(std::string_view host) {
  return std::all_of(host.begin(), host.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == ':';
  });
}

bool IsUnicastIPv4(std::string_view dotted) {
  constexpr uint32_t kFirstMulticastByte = 224;
  uint32_t bytes[4] = {};
  const char* at = dotted.data();
  const char* end = dotted.data() + dotted.size();
  for (int n = 0; n < 4; ++n) {
    if (n > 0) {
      if (at == end || *at != '.') return false;
      ++at;
    }
    const auto [stop, error] = std::from_chars(at, end, bytes[n]);
    if (error != std::errc() || stop == at || stop - at > 3 || bytes[n] > 0xFF) return false;
    at = stop;
  }
  return at == end && bytes[0] != 0 && bytes[0] < kFirstMulticastByte;
}
