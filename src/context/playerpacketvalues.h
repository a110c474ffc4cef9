#pragma once
// What the actor packets keep of the player beside the actors themselves
// (CClientContext::m_playerPackets): whether the own homunculus and mercenary were seen on the map,
// the player's three status values, the two bytes others are compared with (group, font) and the
// timed gauge's pending answer. The own pet's accessory is the pet block's, the blocked speakers are
// the context's blocked-id list and the cart value is its notice value.
#include <cstdint>

struct PlayerPacketValues {
  uint8_t homunculusSeen = 0;
  uint8_t mercenarySeen = 0;
  // The player's three status values of the state packet (0x0119).
  int32_t statusValues[3] = {};
  uint8_t groupByte = 0;
  uint8_t fontNumber = 0;
  // The server waits for word that the player's timed gauge ended.
  uint8_t gaugeAnswerPending = 0;

  void Reset() { *this = PlayerPacketValues(); }
};

// The context's m_playerPackets, null before the context is made (contextaccess.cpp).
PlayerPacketValues* ContextPlayerPackets();
