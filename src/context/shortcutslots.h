#pragma once
// The shortcut bars' slots as the context keeps them (two sets of four rows of nine, and two quick
// slots), and the cooldown entries whose overlays sit on those slots.
#include <cstdint>
#include <list>
#include <vector>

// One slot: a skill (isSkill 1) with the level to use, or an item with the count shown; id 0 for an
// empty slot. Seven bytes, packed, as the shortcut records carry it.
#pragma pack(push, 1)
struct ShortcutSlot {
  uint8_t isSkill = 0;
  int32_t id = 0;
  int16_t count = 0;
};
#pragma pack(pop)
static_assert(sizeof(ShortcutSlot) == 7, "a shortcut slot is seven packed bytes");

// A pie that a shortcut window draws over one of its slots: the slot shown, the icon's place inside
// the window, and the cooldown's length and start.
struct ShortcutPieEntry {
  int32_t slot = 0;
  int32_t x = 0;
  int32_t y = 0;
  uint32_t duration = 0;
  uint32_t start = 0;
};

// A skill's cooldown: its end on the system tick and the overlays drawn on the slots that hold it.
struct CooldownEntry {
  int32_t skillId = 0;
  uint32_t endTime = 0;
  std::list<int32_t> overlayPositions;  // the slot position each overlay is tied to
  uint32_t total = 0;                   // the whole cooldown in ms; 0 for a bare delay
  std::vector<ShortcutPieEntry> barOverlays = {};    // the shortcut bar's pies
  std::vector<ShortcutPieEntry> quickOverlays = {};  // the quick slot window's pies
};
