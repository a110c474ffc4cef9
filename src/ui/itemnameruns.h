#pragma once
// An item's display name as runs of text that windows draw side by side in their own colours:
// refine level, pet prefix, creator, producer's words, card words, the table name and the slot
// count, in the order the service type and the item's kind give. One run may be the creator's,
// which is drawn in the creator colour. The framed windows draw the runs (uiframewnd_items.cpp);
// the drawing is laid out first as a list of texts at places, which tests read back.
#include <cstdint>
#include <string>
#include <vector>

class CItemRecord;
class UIWindow;

struct ItemNameRuns {
  static constexpr uint32_t kCreatorColor = 0xE04040;  // 0x00BBGGRR

  // The runs in order; a run may be empty.
  std::vector<std::string> runs;
  int creatorRun = -1;  // the creator's run, or -1
  uint32_t creatorColor = 0;

  // The runs joined.
  std::string Text() const;
};

// Composes the runs of an item's name (the slot count run only when asked for); answers 1.
int ComposeItemNameRuns(const CItemRecord& item, ItemNameRuns& out, bool withSlotCount);

// The colour of an item's name: its card-count colour in the drawing order, 0xADFF2F shown darker
// as 0x669900 (given as 0xRRGGBB).
uint32_t ItemNameColor(const CItemRecord& item);

// One text of a drawing: written at (x, y) in the colour, font 0, at the height.
struct ItemTextDraw {
  int x = 0;
  int y = 0;
  std::string text;
  uint32_t colour = 0;
  int height = 12;
  bool operator==(const ItemTextDraw&) const = default;
};

// The texts of an item's name on one line from (x, y), each run with its one-pixel shadow first:
// the creator run in the creator colour over 0xE0E0E0, the others of a damaged item in the
// caller's colour over 0x5050FA, of any other item in the name colour over 0xFFFFFF. width gets
// the line's width in pixels.
std::vector<ItemTextDraw> LayoutItemNameLine(UIWindow& window, int x, int y, const CItemRecord& item, uint32_t colour,
                                             bool withSlotCount, int& width);

// The texts of an item's count beside its icon at (x, y): nothing for a count of 0, nor for -1
// unless minusOneShown. A small count is black at (x + 16, y + 20); any other is outlined in
// white around (tx, y + 15), tx = x + 14 below 1,000, else x.
std::vector<ItemTextDraw> LayoutItemCount(int x, int y, int32_t count, bool smallCount, bool minusOneShown);
