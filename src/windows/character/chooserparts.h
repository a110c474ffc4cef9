#pragma once
// What the two list windows that answer with one entry (the NPC menu and the warp destinations)
// share: the list with OK and cancel, and their rows as window-state records.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "ui/uistaterecords.h"

class UIFrameWnd;
class UIListBox;

namespace chooserparts {

// The row a warp destination shows: "Random" and "cancel" (exactly) as their texts, any other name
// as its map's display name.
std::string WarpDestinationRow(const std::string& destination);

// The longest row a state record gives back.
inline constexpr size_t kRestoreRowBytes = 259;

// The list, OK and cancel of a chooser of the size; a double click on a row reaches the window as OK.
UIListBox* AddListAndButtons(UIFrameWnd& window, int width, int height);
// Reads the rows of a run of state records: the start tag first, then rows until the end tag;
// false when the start or the end tag is missing.
bool ReadRows(std::span<const uint8_t> records, uint16_t start, uint16_t end, uint16_t rowTag,
              const std::function<void(const char*)>& onRow);
// The rows as a run of state records between the start and end tags.
UIStateRecords RowRecords(uint16_t start, uint16_t end, uint16_t rowTag, const std::vector<std::string>& rows);

}  // namespace chooserparts
