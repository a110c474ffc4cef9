#pragma once
// The rules the three storage windows share: which of the eight categories a record belongs to,
// the window of each category, and the list helpers that name, sort and search the shown records
// by their display names.
#include <cstdint>
#include <list>
#include <string>

#include "data/itemrecord.h"
#include "ui/windowids.h"

namespace storelists {

inline constexpr int kCategoryCount = 8;
inline constexpr int kCostumeCategory = 4;

// Does a record of the type (a costume or not) belong to the category 0 .. 7? A costume belongs
// to category 4 alone, whatever its type; a category outside 0 .. 7 holds nothing.
bool IsInCategory(int32_t type, bool isCostume, int category);
// The record's costume flag from the item tables (false while there are none).
bool IsCostumeRecord(const CItemRecord& record);
// The category window's id (146 .. 152, 309) and back (-1 for another id).
int CategoryWindowId(int category);
int CategoryOfWindow(int windowId);
// The category's message text (its tooltip and its window's title).
int CategoryTextId(int category);

// Sets every record's name to its display name as drawn; false for an empty list.
bool PrepareNames(std::list<CItemRecord>& items);
// Names prepared, a stable sort by name bytes compared unsigned (a prefix first); the descending
// order is that sort reversed, so equal names come in reverse list order.
bool SortByNameAscending(std::list<CItemRecord>& items);
bool SortByNameDescending(std::list<CItemRecord>& items);
// Does the text contain the word, matched by characters of the process code page: a match starts
// only where a character starts, so no double-byte character is split?
bool ContainsByCharacters(const std::string& text, const std::string& word);
// Names prepared, removes every record whose name does not contain the word; false only for an
// empty list.
bool FilterByName(std::list<CItemRecord>& items, const std::string& word);

}  // namespace storelists
