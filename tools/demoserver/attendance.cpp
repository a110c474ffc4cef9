// The attendance event an actor's talk shows: 0x0AE2 of kind 7 opens the client's window with the
// days the player has checked and today still open; the check (0x0AEF) counts today, once a day of
// the server's run, and answers 0x0AF0 with the new count. A check with no event shown, or a
// second one, is refused (result 1).
#include <cstdint>
#include <string>

#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr uint8_t kOpenAttendanceKind = 7;
constexpr uint32_t kAttendanceStep = 10;  // the status: days checked x 10, + 1 once today is done
constexpr uint32_t kAttendanceChecked = 0, kAttendanceRefused = 1;

Bytes OpenAttendancePacket(uint32_t status) {
  Bytes p;
  Put16(p, kPacketOpenWindowByKind);
  Put8(p, kOpenAttendanceKind);
  Put32(p, status);
  return p;
}

Bytes AttendanceResultPacket(uint32_t result, uint32_t days) {
  Bytes p;
  Put16(p, kPacketAttendanceResult);
  Put32(p, result);
  Put32(p, days);
  return p;
}

void HandleAttendanceCheck(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  world.LogRequestBytes(packet);
  if (!player->attendanceShown || player->attendanceToday) {
    client.Send(AttendanceResultPacket(kAttendanceRefused, player->attendanceDays));
    world.LogLine(player->mover.look.name + " is refused an attendance check");
    return;
  }
  player->attendanceToday = true;
  ++player->attendanceDays;
  client.Send(AttendanceResultPacket(kAttendanceChecked, player->attendanceDays));
  world.LogLine(player->mover.look.name + " checks attendance day " + std::to_string(player->attendanceDays));
}

}  // namespace

void OpenAttendanceOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor) {
  if (!player.attendanceShown) player.attendanceDays = actor.attendanceDays;
  player.attendanceShown = true;
  const uint32_t status = player.attendanceDays * kAttendanceStep + (player.attendanceToday ? 1 : 0);
  client.Send(OpenAttendancePacket(status));
  world.LogLine(player.mover.look.name + " is shown the attendance of " + actor.name + " at " + std::to_string(status));
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacketAttendanceCheck, HandleAttendanceCheck);

}  // namespace demoserver
