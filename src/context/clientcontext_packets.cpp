// Packets built from the context for replays.
#include "context/clientcontext.h"
#include "context/screenstate.h"
#include "core/lebytes.h"

std::vector<uint8_t> CClientContext::BuildListPacket(int id) const {
  if (id != 271 && id != 565 && id != 669) return {};
  std::vector<uint8_t> packet(4);
  StoreLE16(packet.data(), static_cast<uint16_t>(id));
  StoreLE16(packet.data() + 2, static_cast<uint16_t>(packet.size()));
  return packet;
}

std::vector<uint8_t> CClientContext::BuildStatusPacket() const {
  std::vector<uint8_t> packet(29, 0);
  uint8_t* p = packet.data();
  StoreLE16(p, 0x983);
  StoreLE16(p + 2, 673);
  StoreLE32(p + 4, m_snapValue1010);
  p[8] = 1;
  StoreLE32(p + 9, 9999);
  StoreLE32(p + 13, 9999);
  StoreLE32(p + 17, static_cast<uint32_t>(ScreenState.ClientStatusValue));
  return packet;
}
