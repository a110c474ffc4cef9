#pragma once
// What the actor packets keep of the player beside the actors themselves: the own pet's accessory,
// whether the own homunculus and mercenary were seen on the map, the speakers whose chat and
// emotions the player blocked, the player's status values and the two bytes others are compared
// with (group, font), the timed gauge's pending answer and whether the player has a cart. One
// process-wide block beside the client context, living as long as it does.
#include <algorithm>
#include <cstdint>
#include <vector>

struct ActorPacketValues {
  int32_t ownPetAccessory = 0;
  uint8_t homunculusSeen = 0;
  uint8_t mercenarySeen = 0;
  // Ids whose chat and emotions are dropped (the actor menu adds, unblocking removes).
  std::vector<int32_t> blockedSpeakers;
  // The player's three status values of the state packet (0x0119).
  int32_t statusValues[3] = {};
  uint8_t groupByte = 0;
  uint8_t fontNumber = 0;
  // The server waits for word that the player's timed gauge ended.
  uint8_t gaugeAnswerPending = 0;
  // Positive while the player has a cart.
  int32_t cartValue = 0;

  bool IsBlockedSpeaker(int32_t id) const {
    return std::find(blockedSpeakers.begin(), blockedSpeakers.end(), id) != blockedSpeakers.end();
  }
  void Reset() { *this = ActorPacketValues(); }
};
extern ActorPacketValues ActorPackets;
