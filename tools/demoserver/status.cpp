// The player's status sheet: the map entry sends it whole (0x00BD) with the cost of each stat's
// next raise (0x00BE); a raise request (0x00BB) that the free points afford adds one to the stat,
// takes its cost and answers with the stat's new value (0x00BC), its next cost and the sheet.
#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr uint16_t kFirstStatStatus = 13;  // STR; AGI to LUK follow
constexpr uint16_t kFirstCostStatus = 32;  // STR's raise cost
constexpr int kStatCount = 6;
constexpr int16_t kStartPoints = 5;
constexpr uint8_t kStartStat = 5;
constexpr uint8_t kHighestStat = 99;
// Attack, refine attack, the magic attacks, defences, hit, flee, critical, attack motion, unused.
constexpr int16_t kStartDerived[14] = {24, 3, 12, 9, 10, 2, 5, 1, 20, 18, 1, 6, 1560, 0};

// Each raise costs two points and one more for every ten points the stat has.
uint8_t RaiseCost(uint8_t stat) { return static_cast<uint8_t>(2 + (stat - 1) / 10); }

void HandleRaiseStatus(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  const uint16_t statusId = packet.U16(2);
  StatusSheet& sheet = player->status;
  const int stat = statusId - kFirstStatStatus;
  if (stat < 0 || stat >= kStatCount) return;
  const size_t i = static_cast<size_t>(stat);
  const bool done = sheet.stats[i] < kHighestStat && sheet.points >= sheet.costs[i];
  if (done) {
    sheet.points = static_cast<int16_t>(sheet.points - sheet.costs[i]);
    ++sheet.stats[i];
    sheet.costs[i] = RaiseCost(sheet.stats[i]);
  }
  client.Send(StatusRaiseResultPacket(statusId, done, sheet.stats[i]));
  if (!done) return;
  client.Send(StatusPointCostPacket(static_cast<uint16_t>(kFirstCostStatus + stat), sheet.costs[i]));
  client.Send(StatusBlockPacket(sheet));
  world.LogLine(player->mover.look.name + " raises status " + std::to_string(statusId) + " to " +
                std::to_string(sheet.stats[i]));
}

}  // namespace

void SendStatusSheet(Connection& client, Player& player) {
  StatusSheet& sheet = player.status;
  sheet.points = kStartPoints;
  for (size_t i = 0; i < kStatCount; ++i) {
    sheet.stats[i] = kStartStat;
    sheet.costs[i] = RaiseCost(kStartStat);
  }
  for (size_t i = 0; i < std::size(kStartDerived); ++i) sheet.derived[i] = kStartDerived[i];
  client.Send(StatusBlockPacket(sheet));
  for (int i = 0; i < kStatCount; ++i) {
    client.Send(
        StatusPointCostPacket(static_cast<uint16_t>(kFirstCostStatus + i), sheet.costs[static_cast<size_t>(i)]));
  }
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacketStatusRaiseRequest, HandleRaiseStatus);

}  // namespace demoserver
