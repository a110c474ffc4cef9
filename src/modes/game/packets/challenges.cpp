// The server's challenges: 2-byte packets that the client answers at once, before the next packet
// is read, with the 2-byte packet of the challenge's answer id (the answer column of codedids.tsv).
#include "modes/game/gamemode.h"
#include "modes/game/packets/codedids.h"
#include "modes/game/packets/dispatcher.h"

namespace {

void HandleChallenge(CGameMode&, const PacketView& packet) {
  if (const uint16_t answer = ChallengeAnswerId(packet.Id())) CGameMode::SendBareId(answer);
}

// Every row with an answer is a challenge; the rows are the one list of them.
bool RegisterChallenges() {
  bool sound = true;
  for (size_t i = 0; i < kCodedPacketIdCount; ++i) {
    const CodedPacketId& row = kCodedPacketIds[i];
    if (!row.answer) continue;
    sound = GamePacketTable::Register(row.id, HandleChallenge, -1, packetlist::SourcePath(__FILE__), __LINE__) && sound;
  }
  return sound;
}

[[maybe_unused]] const bool kChallengesRegistered = RegisterChallenges();

}  // namespace
