// Packets that hold their id alone.
#include <cstdint>

#include "core/lebytes.h"
#include "modes/game/gamemode.h"
#include "network/connection.h"

void CGameMode::SendBareId(uint16_t id) {
  CKesConnection* connection = InstanceCKesConnection();
  if (!connection) return;
  uint8_t packet[2];
  StoreLE16(packet, id);
  connection->SendPacket(sizeof(packet), packet);
}
