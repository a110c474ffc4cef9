#pragma once
// The refining window's material list as the server sends it (0x0AA2), for the tests of its
// handler and of the window.
#include <cstdint>
#include <vector>

#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/item_packet_fixture.h"
#include "windows/item/refiningwnd.h"

namespace kestest {

inline serverpackets::Bytes RefineMaterialsPacket(int16_t index, uint8_t blessing,
                                                  const std::vector<RefiningMaterial>& entries) {
  serverpackets::Bytes p = Fixed(kPacketRefineMaterials);
  serverpackets::Put16(p, 0);
  serverpackets::Put16(p, static_cast<uint16_t>(index));
  serverpackets::Put8(p, blessing);
  for (const RefiningMaterial& m : entries) {
    serverpackets::Put32(p, m.itemNumber);
    serverpackets::Put8(p, m.chance);
    serverpackets::Put32(p, m.cost);
  }
  return serverpackets::SetLength(p);
}

}  // namespace kestest
