#pragma once
// The values of the map services that map entry reads: the camera-information switch (a chat
// command sets it; its window opens on every map while it is on, and the local player keeps that
// window fresh), the mileage the server last sent (its icon window opens on every map once there
// is one), the quest window's switch, whether the player's status visuals were restored, and the
// chat-log and vending-view switches.
#include <cstdint>

struct MapServiceState {
  uint8_t m_isCameraInfoOn = 0;
  uint8_t m_hasMileage = 0;
  int32_t m_mileage[4] = {};
  // Only a value other than 1 outlives a map change.
  int32_t m_questWindowSwitch = 0;
  // The status visuals were put back on the local player (CPlayer::RestoreStatusEffects), or a
  // replay read its status timers back, since the login or the end of the last map entry: no new
  // local player restores them then.
  uint8_t m_isStatusRestored = 0;
  // The chat is written to a log as it comes (a chat command switches it).
  uint8_t m_isChatAutoSaveOn = 0;
  // Other players' vending signs are shown (a chat command switches it).
  uint8_t m_isVendingViewOn = 1;

  void Reset() { *this = MapServiceState(); }
};

// The context's m_mapServices, null before the context is made (contextaccess.cpp).
MapServiceState* ContextMapServices();
