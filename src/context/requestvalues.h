#pragma once
// Values beside the client context that the game mode's requests read and a few of them write, for
// the whole process: the party-leader and no-party flags the party and map packets
// set, the guild's log-in notice and camera-shake options, the vending title of the last shop
// opened, the last value a mail item request carried and the name of the party to found.
#include <cstdint>
#include <string>

struct RequestValuesData {
  uint8_t m_isPartyLeader = 0;
  uint8_t m_isNoPartyMap = 0;
  int32_t m_guildNoticeOption = 1;
  int32_t m_isCameraShakeOn = 1;
  std::string m_vendingTitle;
  // The slots the server allows the next vending shop (3 to 13).
  int32_t m_shopSlotCount = 0;
  // The slots the server allows the next buying store (2 to 5).
  int32_t m_buyingStoreSlotCount = 0;
  uint16_t m_lastMailValue = 0;
  // The name the party settings window will found the party with.
  std::string m_partyNameToCreate;

  void Reset() { *this = RequestValuesData(); }
};
extern RequestValuesData RequestValues;
