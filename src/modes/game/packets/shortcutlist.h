#pragma once
// A shortcut list the server keeps for the player (0x0B20): kind 0 fills the first block and the
// two extra slots, kind 1 the second block; the shortcut bar then turns to the page sent.
#include <cstddef>
#include <cstdint>
#include <span>

// The 38 records of the list, 7 bytes each: the slot kind, the id and the count.
inline constexpr size_t kShortcutListRecordBytes = 7;
inline constexpr size_t kShortcutListRecords = 38;

// Stores the records of the kind and sends the bar (window 36) the steps from the block's page to
// the page sent; a kind other than 0 and 1 stores nothing and counts from page 0. Records past the
// bytes given stay empty.
void ApplyShortcutList(int32_t page, std::span<const uint8_t> records, int16_t kind);
