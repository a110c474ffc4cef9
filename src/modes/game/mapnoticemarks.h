#pragma once
// What the map notices leave on one map visit (packets/mapentry.cpp, packets/mapchange.cpp,
// packets/dispatcher.cpp).
#include <cstdint>

#include "modes/game/gamemodeparts.h"

class UITransBalloonText;

struct MapNoticeMarks {
  // The boss the mini map shows (-1, -1: none); the premium balloon (the window manager owns it)
  // and the time of its fill.
  int32_t m_bossX = -1;
  int32_t m_bossY = -1;
  UITransBalloonText* m_premiumBalloon = nullptr;
  uint32_t m_premiumBalloonTime = 0;
  // Set by map kinds 5 and 6 (0x01D6) for the map shown.
  uint8_t m_mapKindMark = 0;
  // Whether this mode showed the missing-encryption box.
  uint8_t m_encryptionBoxShown = 0;
  void Reset() { *this = MapNoticeMarks(); }
};

inline MapNoticeMarks& GameModeMapNotices(const CGameMode& mode) { return GameModePart<MapNoticeMarks>(mode); }
