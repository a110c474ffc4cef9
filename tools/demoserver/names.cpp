// The client asks for the name of an actor under the pointer (0x0368): a player in the world or one
// of the demo's actors answers with its name card (a party's leader with the party to those who
// joined it); any other id gets nothing.
#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

void HandleNameRequest(DemoWorld& world, Connection& client, const PacketView& packet) {
  if (!world.PlayerOf(client)) return;
  const uint32_t id = packet.U32(2);
  const Player* player = world.FindPlayer(id);
  const LiveActor* actor = world.FindActor(id);
  const std::string* name = player ? &player->mover.look.name : actor ? &actor->data->name : nullptr;
  // A party's leader shows its party to the players who joined it.
  const Player* asker = world.PlayerOf(client);
  if (actor && actor->data->partyId != 0 && asker->joinedParty == actor->data->partyId) {
    client.Send(serverpackets::PartyNameCardPacket(id, *name, actor->data->partyName));
  } else if (name) {
    client.Send(serverpackets::NameCardPacket(id, *name));
  }
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacketNameRequest, HandleNameRequest);

}  // namespace demoserver
