// The macro checks an administrator asks for ("/macro_register", "/macro_detector", 0x0A68): the
// demo server lets every player register captchas and report suspects, and opens the window asked
// for with the open-window packet (0x0A38).
#include <cstdint>
#include <string>

#include "demoserver/handlers.h"
#include "demoserver/world.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"

namespace demoserver {

namespace {

constexpr size_t kMacroRequestKindAt = 2;
constexpr uint8_t kMacroRegisterKind = 2;
constexpr uint8_t kMacroReporterKind = 3;

void HandleMacroRequest(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player) return;
  world.LogRequestBytes(packet);
  const uint8_t kind = packet.U8(kMacroRequestKindAt);
  if (kind != kMacroRegisterKind && kind != kMacroReporterKind) return;
  serverpackets::Bytes open;
  serverpackets::Put16(open, kPacket0A38);
  serverpackets::Put8(open, kind);
  client.Send(open);
  world.LogLine(player->character->info.name + " opens macro window " + std::to_string(kind));
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacket0A68, HandleMacroRequest);

}  // namespace demoserver
