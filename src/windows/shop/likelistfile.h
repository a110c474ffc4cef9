#pragma once
// The saved styles file ("savedata\LikeListInfoFile.lua", plain text): records of "key:value" lines
// ended by a line "*", three slots a character for every character of the installation. Only the own
// character's records are read into slots, by the exact bytes of its name; the other characters'
// records are kept byte for byte when the file is written again. A record with a line over 1,024
// bytes, a number that does not read, or a slotNum outside 0 to 2 is left out; so is one without a
// slotNum line.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "windows/shop/stylecost.h"

namespace likelist {

inline constexpr const char* kFileName = "savedata\\LikeListInfoFile.lua";
inline constexpr int kSlots = 3;
inline constexpr size_t kMostNameBytes = 23;
inline constexpr size_t kMostLineBytes = 1024;

using Slots = std::array<std::optional<StyleLook>, kSlots>;

// The own character's slots in the text; the last record of a slot wins.
Slots ReadSlots(std::string_view text, const std::string& character);
// One record as the file keeps it, CRLF line ends.
std::string FormatRecord(const std::string& character, int slot, const StyleLook& look);
// The text to write: every record that is not the character's, as it stood, then the character's
// slots in slot order.
std::string WriteText(std::string_view oldText, const std::string& character, const Slots& slots);

// The file at the path (in the client's folder): its slots, and the write that replaces it whole
// only when a slot changed. False when the new file could not be written: the old one stays.
Slots LoadSlots(const std::string& path, const std::string& character);
bool SaveSlots(const std::string& path, const std::string& character, const Slots& slots);

}  // namespace likelist
