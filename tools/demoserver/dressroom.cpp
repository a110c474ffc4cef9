// The dress room an actor's talk opens: 0x0A02 has the client open its preview window, which lists
// the looks of its own data scripts and sends nothing back.
#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

void OpenDressRoomOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor) {
  serverpackets::Bytes p;
  serverpackets::Put16(p, kPacketOpenSecondCostume);
  serverpackets::Put16(p, 0);  // the packet's last two bytes carry nothing the client reads
  client.Send(p);
  world.LogLine(player.mover.look.name + " is shown the dress room of " + actor.name);
}

}  // namespace demoserver
