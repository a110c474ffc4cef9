// The player's achievements: the map entry sends the list (0x0A23) with the demo table's states and
// the totals of the header strip; a reward request (0x0A25) for a completed achievement whose
// reward waits is granted once (0x0A26, then the state with the reward taken, 0x0A24); any other
// is refused (result 1).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

// One state of the demo's achievements (demo/loose/System/Achievement_list.lub).
struct DemoAchievementState {
  uint32_t id;
  uint8_t completed;
  uint32_t counts[2];
  uint32_t completedAt;  // seconds since 1970
  bool rewardWaits;
};

constexpr DemoAchievementState kDemoAchievementStates[] = {
    {1001, 0, {37, 0}, 0, false},
    {1002, 1, {3, 0}, 1797724800, true},   // 2026-12-20: its title still to be taken
    {1003, 1, {1, 1}, 1797638400, false},  // 2026-12-19, no reward
    {1004, 0, {1, 0}, 0, false},
};
constexpr uint32_t kDemoAchievementScore = 30;
constexpr uint16_t kDemoAchievementGrade = 2;
constexpr uint32_t kDemoAchievementGradeValue = 30;
constexpr uint32_t kDemoAchievementGradeMax = 100;
constexpr uint8_t kAchievementRewardGranted = 0, kAchievementRewardRefused = 1;

bool DemoRewardTaken(const Player& player, uint32_t id) {
  const std::vector<uint32_t>& taken = player.achievementRewardsTaken;
  return std::find(taken.begin(), taken.end(), id) != taken.end();
}

void PutAchievementTotals(Bytes& p) {
  Put32(p, kDemoAchievementScore);
  Put16(p, kDemoAchievementGrade);
  Put32(p, kDemoAchievementGradeValue);
  Put32(p, kDemoAchievementGradeMax);
}

// The 50-byte entry of a state.
void PutAchievementEntry(Bytes& p, const DemoAchievementState& state, bool rewardTaken) {
  Put32(p, state.id);
  Put8(p, state.completed);
  for (int i = 0; i < 10; ++i) Put32(p, i < 2 ? state.counts[i] : 0);
  Put32(p, state.completedAt);
  Put8(p, rewardTaken || (state.completed == 1 && !state.rewardWaits) ? 1 : 0);
}

Bytes AchievementListPacket(const Player& player) {
  Bytes p;
  Put16(p, kPacketAchievementList);
  Put16(p, 0);  // the length, below
  Put32(p, static_cast<uint32_t>(std::size(kDemoAchievementStates)));
  PutAchievementTotals(p);
  for (const DemoAchievementState& state : kDemoAchievementStates)
    PutAchievementEntry(p, state, DemoRewardTaken(player, state.id));
  p[2] = static_cast<uint8_t>(p.size() & 0xFF);
  p[3] = static_cast<uint8_t>(p.size() >> 8);
  return p;
}

Bytes AchievementUpdatePacket(const DemoAchievementState& state) {
  Bytes p;
  Put16(p, kPacketAchievementUpdate);
  PutAchievementTotals(p);
  PutAchievementEntry(p, state, true);
  return p;
}

Bytes AchievementRewardPacket(uint8_t result, uint32_t id) {
  Bytes p;
  Put16(p, kPacketAchievementReward);
  Put8(p, result);
  Put32(p, id);
  return p;
}

void HandleAchievementReward(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  world.LogRequestBytes(packet);
  const uint32_t id = packet.U32(2);
  for (const DemoAchievementState& state : kDemoAchievementStates) {
    if (state.id != id || state.completed != 1 || !state.rewardWaits || DemoRewardTaken(*player, id)) continue;
    player->achievementRewardsTaken.push_back(id);
    client.Send(AchievementRewardPacket(kAchievementRewardGranted, id));
    client.Send(AchievementUpdatePacket(state));
    world.LogLine(player->mover.look.name + " takes the reward of achievement " + std::to_string(id));
    return;
  }
  client.Send(AchievementRewardPacket(kAchievementRewardRefused, id));
  world.LogLine(player->mover.look.name + " is refused the reward of achievement " + std::to_string(id));
}

}  // namespace

void SendDemoAchievements(Connection& client, const Player& player) { client.Send(AchievementListPacket(player)); }

REGISTER_DEMO_HANDLER(Role::kMap, kPacketAchievementRewardRequest, HandleAchievementReward);

}  // namespace demoserver
