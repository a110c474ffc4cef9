#pragma once
// The slot model of the character selection: slots in pages of 15 (three rows of five), as many
// pages as the usable slots or the highest slot with a character need, the page shown and the index
// selected in it, and the keyboard moves across pages. The slot counts come from the server, so they
// are bounded: negative counts are none, and slot numbers stay single bytes (the selected slot that
// the login mode reads is one byte).
#include <cstdint>

struct SelectCharPaging {
  static constexpr int32_t kSlotsPerPage = 15;
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kMaxSlots = 256;

  // What a keyboard move asks of the window.
  enum class Move {
    kNone,       // nothing changes
    kSamePage,   // the index moved on the page
    kPageLeft,   // the previous page, then the index given
    kPageRight,  // the next page, then the index given
  };

  // The model of the slot counts of the slot information reply and the highest slot that holds a
  // character (-1 none); page 0, index 0.
  static SelectCharPaging Make(int32_t normal, int32_t premium, int32_t billing, int32_t highestUsed);

  // The remembered absolute slot: its page, or page 0 when that page does not exist (the index is
  // kept).
  void Restore(uint32_t remembered);
  int32_t Selected() const { return page * kSlotsPerPage + index; }
  bool HasPageLeft() const { return page > 0; }
  bool HasPageRight() const { return page < pages - 1; }
  // The keyboard move of a window message (18 up, 19 down, 20 previous, 21 next): the index to take
  // (in newIndex) and whether the page changes first. Moves past the usable slots or before the
  // first one change nothing.
  Move KeyMove(int message, int32_t& newIndex) const;

  int32_t pages = 1;
  int32_t slotCount = kSlotsPerPage;  // the slots of every page, at most kMaxSlots
  int32_t usableCount = 0;
  int32_t page = 0;
  int32_t index = 0;
};
