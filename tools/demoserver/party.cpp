// The player answers a party invitation (0x02C7): yes to the party it was asked to join brings the
// whole party (its leader and the player) and the leader's name card with the party's name; no,
// or an answer for another party, brings nothing.
#include <string>

#include "demoserver/handlers.h"
#include "demoserver/world.h"
#include "serverpackets/mappackets.h"

namespace demoserver {

namespace {

constexpr size_t kAnswerPartyAt = 2;
constexpr size_t kAnswerAt = 6;
constexpr uint8_t kLeaderRole = 0;
constexpr uint8_t kMemberRole = 1;

const ActorData* PartyLeader(const DemoWorld& world, uint32_t partyId) {
  for (const ActorData& actor : world.Data().actors) {
    if (actor.partyId == partyId) return &actor;
  }
  return nullptr;
}

void HandlePartyAnswer(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || player->invitedParty == 0 || player->joinedParty != 0) return;
  const uint32_t partyId = packet.U32(kAnswerPartyAt);
  world.LogLine(player->mover.look.name + " answers party " + std::to_string(partyId) + ": " +
                std::to_string(packet.U8(kAnswerAt)));
  if (partyId != player->invitedParty || packet.U8(kAnswerAt) == 0) return;
  const ActorData* leader = PartyLeader(world, partyId);
  if (!leader || !player->character) return;
  player->joinedParty = partyId;
  const std::string map = world.Data().mapName + ".gat";
  serverpackets::PartyMemberInfo lead;
  lead.accountId = leader->id;
  lead.characterId = leader->id;
  lead.name = leader->name;
  lead.mapName = map;
  lead.role = kLeaderRole;
  lead.job = static_cast<uint16_t>(leader->job);
  lead.level = static_cast<uint16_t>(leader->level);
  const serverpackets::CharacterInfo& own = player->character->info;
  serverpackets::PartyMemberInfo self;
  self.accountId = player->mover.id;
  self.characterId = own.charId;
  self.name = own.name;
  self.mapName = map;
  self.role = kMemberRole;
  self.job = static_cast<uint16_t>(own.job);
  self.level = static_cast<uint16_t>(own.baseLevel);
  client.Send(serverpackets::PartyListPacket(leader->partyName, {lead, self}));
  client.Send(serverpackets::PartyNameCardPacket(leader->id, leader->name, leader->partyName));
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacketPartyInvitationAnswer, HandlePartyAnswer);

}  // namespace demoserver
