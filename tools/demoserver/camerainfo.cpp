#include "demoserver/camerainfo.h"

#include "demoserver/world.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"

namespace demoserver {

namespace {

using namespace serverpackets;

// Mode 1 flips the client's information switch; the camera's aim after it is not read then.
constexpr uint8_t kCameraInfoSwitchMode = 1;
constexpr size_t kCameraAimBytes = 12;

}  // namespace

bool SwitchCameraInfoOnLine(DemoWorld& world, Connection& client, const std::string& line) {
  Player* player = world.PlayerOf(client);
  if (line != kCameraInfoLine || !player || !player->character) return false;
  Bytes p;
  Put16(p, kPacketCameraInfo);
  p.push_back(kCameraInfoSwitchMode);
  p.resize(p.size() + kCameraAimBytes, 0);
  client.Send(p);
  world.LogLine(player->mover.look.name + " switches the camera values");
  return true;
}

}  // namespace demoserver
