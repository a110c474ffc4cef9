#pragma once
// What the game mode's screen overlays keep for the whole run rather than for one map: the moment
// the player took rank 1 (the ranking packet's handler writes it), the time-attack banner's drawing
// counter (never reset, so the banner plays once a run), the digits of the last aimed skill level,
// and the last player and boss cells told to the separate minimap window (so a new map reports
// again only when its first cell differs from the last map's last one).
#include <array>
#include <cstdint>

struct ScreenOverlayStateData {
  uint32_t timeAttackStart = 0;  // 0: the player does not hold rank 1
  int32_t bannerCounter = 0;
  struct SkillLevelDigits {
    int32_t level = -1;
    int32_t count = 1;
    std::array<int32_t, 4> digits{9, 9, 9, 9};  // units first
  } skillLevel;
  // -1: nothing told yet (a drawn cell is never negative).
  int32_t reportedPlayerX = -1;
  int32_t reportedPlayerY = -1;
  int32_t reportedBossX = -1;
  int32_t reportedBossY = -1;

  void Reset() { *this = ScreenOverlayStateData(); }
};
extern ScreenOverlayStateData ScreenOverlayState;
