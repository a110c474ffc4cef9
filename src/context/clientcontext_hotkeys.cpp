// The shortcut notice and the configuration requests the context sends itself.
#include "context/clientcontext.h"
#include "context/configpacket.h"
#include "core/lebytes.h"
#include "network/connection.h"
#include "network/packetids.h"

namespace {

constexpr uint32_t kShortcutEntry = 2;  // the instant value that marks a pending shortcut change
constexpr uint16_t kShortcutNoticeValue = 2036;

void SendConfig(uint32_t kind, uint8_t value) {
  std::array<uint8_t, 10> packet = BuildConfigChange(kind, value);
  const int length = CConnection::GetPacketLength(kPacketConfigChange);
  if (length <= 0 || length > static_cast<int>(packet.size())) return;
  if (CKesConnection* connection = InstanceCKesConnection()) connection->SendPacket(length, packet.data());
}

}  // namespace

std::array<uint8_t, 10> BuildConfigChange(uint32_t kind, uint32_t value) {
  std::array<uint8_t, 10> packet{};
  StoreLE16(packet.data(), kPacketConfigChange);
  StoreLE32(packet.data() + 2, kind);
  StoreLE32(packet.data() + 6, value);
  return packet;
}

void SendPendingShortcutPacket(CClientContext& context) {
  if (context.m_instantVar.Get(kShortcutEntry) == 0) return;
  context.m_options.m_pendingShortcutFlag = 0;
  uint8_t packet[4];
  StoreLE16(packet, kPacketPendingShortcutNotice);
  StoreLE16(packet + 2, kShortcutNoticeValue);
  if (CKesConnection* connection = InstanceCKesConnection()) connection->SendPacket(sizeof(packet), packet);
  context.m_instantVar.Set(kShortcutEntry, 0, 0);
}

void SendConfigPacket(CClientContext&, uint8_t value) { SendConfig(2, value); }

void SendConfigPacketKind3(CClientContext&, uint8_t value) { SendConfig(3, value); }
