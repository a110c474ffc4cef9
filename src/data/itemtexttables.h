#pragma once
// The item text tables: what the client shows about an item number (names, resource names,
// descriptions, slot counts, card name parts, the book and metal-process lists, move
// restrictions). Built once at start-up from "item.txt" and "eventItem.txt", or from the older
// split tables plus the item-information script; read-only afterwards.
//
// Texts point into the tables' own buffer store or into the item-information manager's strings.
#include <cstdint>
#include <map>
#include <vector>

#include "core/text/texttable.h"

struct ItemTextEntry {
  const char* identifiedName = nullptr;
  const char* identifiedResource = nullptr;
  std::vector<const char*> identifiedDesc;
  const char* unidentifiedName = nullptr;
  const char* unidentifiedResource = nullptr;
  std::vector<const char*> unidentifiedDesc;
  int32_t slotTableCount = 0;
  int32_t slotCount = 0;  // the card slots shown; only the item-information merge sets it
  std::vector<int32_t> params;
  int32_t classNum = 0;
};

struct CardNameEntry {
  const char* illustration = nullptr;
  const char* prefix = nullptr;
  const char* postfix = nullptr;
};

struct ItemMoveInfo {
  static constexpr int kFlagCount = 8;
  int32_t itemNumber = 0;
  uint8_t flags[kFlagCount] = {};
};

using ItemTextTable = std::map<int32_t, ItemTextEntry>;
using BookItemTable = std::map<int32_t, std::vector<const char*>>;

class CardNameTable : public std::map<int32_t, CardNameEntry> {
 public:
  // The entry of the number, made of three nulls when missing.
  static CardNameEntry& FindOrAdd(int32_t number, CardNameTable& table) { return table[number]; }
};

class MetalProcessTable : public std::map<int32_t, std::vector<const char*>> {
 public:
  // The list under the number in a number-to-texts table, or the shared empty list.
  static const std::vector<const char*>& Find(int32_t number, const std::map<int32_t, std::vector<const char*>>& table);
};

class ItemMoveInfoTable : public std::map<int32_t, ItemMoveInfo> {
 public:
  // The entry of the number, or the shared one of zeros.
  static const ItemMoveInfo& Find(int32_t number, const ItemMoveInfoTable& table);
};

// Every table of the item texts with its buffers and its fallback entries.
struct ItemTextTables {
  ItemTextTable items;
  CardNameTable cards;
  BookItemTable books;
  MetalProcessTable metalProcess;
  ItemMoveInfoTable moveInfo;
  TextTableBuffers buffers;  // the bytes every text of the tables points into

  // What a look-up answers for a number the table lacks.
  ItemTextEntry fallbackItem;
  CardNameEntry fallbackCard;
  std::vector<const char*> fallbackList;
  ItemMoveInfo fallbackMoveInfo;

  // Empties everything, as a fresh process starts.
  void Reset();
};

ItemTextTables& ItemTables();

// Builds every table; a record of "item.txt" that runs out of tokens shows one box and ends that
// file.
void LoadItemTextTables();

const ItemTextEntry& GetItemTextEntry(int32_t number);
const CardNameEntry& GetCardNameEntry(int32_t number);
const ItemMoveInfo& GetItemMoveInfo(int32_t number);
const std::vector<const char*>& GetMetalProcessList(int32_t number);
bool IsBookItem(int32_t number);
bool IsCardItem(int32_t number);
// True when every byte is '0' to '9' (an empty text too).
bool IsAllDigits(const char* text);

// Appends the numbers whose identified name (or card prefix or postfix) is the search text, or
// holds it when allowPart is set; cardsOnly skips numbers that are not cards.
std::vector<int32_t>& FindItemsByName(std::vector<int32_t>& result, const char* search, bool cardsOnly, bool allowPart);
