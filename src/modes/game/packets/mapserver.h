#pragma once
// The packets that move the player to another map server (0x0092, 0x0A4C, 0x0AC7) and the new
// server's acceptance (0x0073).
#include <cstdint>
#include <string>

#include "network/packetview.h"

// A move to another map server as the packets give it: the map file name (16 bytes at 2, up to its
// first zero byte, with its extension), the cell (16-bit signed at 18 and 20), the IPv4 address as
// it stands in the packet (network byte order, at 22), the port (16-bit signed at 26) and, for
// 0x0AC7, the host text (128 bytes at 28, up to its first zero byte). A packet cut short gives
// zeros and empty texts for what is missing.
struct MapServerMove {
  std::string mapFileName;
  int32_t x = 0, y = 0;
  uint32_t address = 0;
  int32_t port = 0;
  std::string hostText;
};
MapServerMove DecodeMapServerMove(const PacketView& packet, bool withHostText);
