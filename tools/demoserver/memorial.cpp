#include "demoserver/memorial.h"

#include <string>

#include "demoserver/world.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr const char* kDemoMemorialName = "Sunken Crypt";
constexpr size_t kDemoMemorialNameBytes = 61;
constexpr uint32_t kDemoMemorialFirstPlace = 1;
constexpr uint32_t kDemoMemorialCancelled = 0xFFFF;  // -1: the reservation is gone

}  // namespace

void ReserveMemorialDungeon(DemoWorld& world, Connection& client) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->character) return;
  Bytes p;
  Put16(p, kPacketMemorialReserved);
  PutText(p, kDemoMemorialName, kDemoMemorialNameBytes);
  Put16(p, kDemoMemorialFirstPlace);
  client.Send(p);
  world.LogLine(player->mover.look.name + " reserves the memorial dungeon " + kDemoMemorialName);
}

void CancelMemorialDungeon(DemoWorld& world, Connection& client) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->character) return;
  Bytes p;
  Put16(p, kPacketMemorialWaitRank);
  Put16(p, kDemoMemorialCancelled);
  client.Send(p);
  world.LogLine(player->mover.look.name + " leaves the memorial dungeon's queue");
}

}  // namespace demoserver
