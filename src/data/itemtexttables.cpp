#include "data/itemtexttables.h"

#include <cstdlib>
#include <cstring>

#include "core/file/file.h"
#include "core/shell/errorbox.h"
#include "core/text/textutil.h"
#include "data/iteminfomgr.h"
#include "data/msgstringtable.h"

namespace {

constexpr size_t kTokenReserve = 20000;
constexpr const char* kSameAsIdentifiedMarker = "idenitfied equal unidentified";
constexpr const char* kBrokenRecordText =
    "item.txt \xBD\xBA\xC5\xA9\xB8\xB3\xC6\xAE\xB8\xA6 \xC8\xAE\xC0\xCE\xC7\xD8\xC1\xD6\xBC\xBC\xBF\xE4.";
constexpr const char* kUnknownItem = "Unknown Item";
constexpr const char* kUnknownResource = "\xBB\xE7\xB0\xFA";  // "apple", the icon of unknown items
constexpr const char* kUnknownCardIllustration = "sorry";

int32_t Number(const char* token) { return token ? std::atoi(token) : 0; }

// Walks the tokens of a combined table with its record marks; every read past the last token
// fails, so a broken record never reads beyond the list.
class RecordCursor {
 public:
  explicit RecordCursor(const std::vector<char*>& tokens) : m_tokens(tokens) {}
  bool AtEnd() const { return m_next >= m_tokens.size(); }
  bool Take(char*& token) {
    if (AtEnd()) return false;
    token = m_tokens[m_next++];
    return true;
  }
  bool Skip() {
    char* ignored;
    return Take(ignored);
  }
  // The lines up to the next mark, and the mark.
  bool TakeDescription(std::vector<const char*>& lines) {
    while (!AtEnd()) {
      char* token = m_tokens[m_next++];
      if (!token) return true;
      lines.push_back(token);
    }
    return false;
  }

 private:
  const std::vector<char*>& m_tokens;
  size_t m_next = 0;
};

bool ReadRecord(RecordCursor& cursor, ItemTextTable& items) {
  char* token = nullptr;
  if (!cursor.Take(token) || !cursor.Skip()) return false;
  ItemTextEntry& entry = items[Number(token)];

  char* name = nullptr;
  if (!cursor.Take(name) || !cursor.Skip()) return false;
  UnderscoreToBlank(name);
  entry.identifiedName = name;
  if (!cursor.TakeDescription(entry.identifiedDesc)) return false;

  char* next = nullptr;
  if (!cursor.Take(next)) return false;
  if (next && std::strstr(next, kSameAsIdentifiedMarker)) {
    entry.unidentifiedName = entry.identifiedName;
    entry.unidentifiedDesc = entry.identifiedDesc;
    return cursor.Skip();
  }
  if (!cursor.Skip()) return false;
  UnderscoreToBlank(next);
  entry.unidentifiedName = next;
  return cursor.TakeDescription(entry.unidentifiedDesc);
}

// One combined table: records until the tokens end. A record that runs out of tokens is reported
// once and ends the file; what it stored so far stays. True when the file exists.
bool LoadCombinedTable(const char* fileName, ItemTextTables& tables, std::vector<char*>& tokens) {
  if (!CFile::IsExist(fileName)) return false;
  if (!tables.buffers.LoadTextTable(tokens, fileName, WithRecordMarks)) return true;
  RecordCursor cursor(tokens);
  while (!cursor.AtEnd()) {
    if (!ReadRecord(cursor, tables.items)) {
      ShowErrorBox(kBrokenRecordText, MB_OK);
      break;
    }
  }
  return true;
}

// Calls row(tokens) for every whole row of width tokens; a last partial row is ignored.
template <class Row>
void ForEachRow(const std::vector<char*>& tokens, size_t width, Row row) {
  for (size_t i = 0; i + width <= tokens.size(); i += width) row(&tokens[i]);
}

bool LoadOptionalTable(const char* fileName, TextTableMode mode, ItemTextTables& tables, std::vector<char*>& tokens) {
  return CFile::IsExist(fileName) && tables.buffers.LoadTextTable(tokens, fileName, mode);
}

// The split name tables: pairs of {number, name}, underscores made blanks.
void LoadSplitNames(const char* fileName, const char* ItemTextEntry::*field, ItemTextTables& tables,
                    std::vector<char*>& tokens) {
  if (!LoadOptionalTable(fileName, TokensOnly, tables, tokens)) return;
  ForEachRow(tokens, 2, [&](char* const* row) {
    UnderscoreToBlank(row[1]);
    tables.items[Number(row[0])].*field = row[1];
  });
}

// The split description tables: a line of digits names the item the lines after it describe.
void LoadSplitDescriptions(const char* fileName, std::vector<const char*> ItemTextEntry::*field,
                           ItemTextTables& tables, std::vector<char*>& tokens) {
  if (!LoadOptionalTable(fileName, WithLineTokens, tables, tokens)) return;
  int32_t current = 0;
  for (char* token : tokens) {
    if (!token || !*token) continue;
    if (IsAllDigits(token)) {
      current = std::atoi(token);
      continue;
    }
    ScrambleName(token);
    (tables.items[current].*field).push_back(token);
  }
}

void LoadResourceNames(const char* fileName, const char* ItemTextEntry::*field, ItemTextTables& tables,
                       std::vector<char*>& tokens) {
  if (!LoadOptionalTable(fileName, TokensOnly, tables, tokens)) return;
  ForEachRow(tokens, 2, [&](char* const* row) { tables.items[Number(row[0])].*field = row[1]; });
}

void MergeItemInformation(ItemTextTables& tables) {
  if (CItemInfoMgr* info = InstanceCItemInfoMgr()) info->MergeInto(tables.items);
}

void LoadCardTables(ItemTextTables& tables, std::vector<char*>& tokens) {
  if (tables.buffers.LoadTextTable(tokens, "CardItemNameTable.txt", TokensOnly)) {
    for (char* token : tokens) CardNameTable::FindOrAdd(Number(token), tables.cards);
  }
  if (tables.buffers.LoadTextTable(tokens, "Num2CardIllustNameTable.txt", TokensOnly)) {
    ForEachRow(tokens, 2, [&](char* const* row) {
      CardNameTable::FindOrAdd(Number(row[0]), tables.cards).illustration = row[1];
    });
  }
  if (tables.buffers.LoadTextTable(tokens, "CardPrefixNameTable.txt", TokensOnly)) {
    ForEachRow(tokens, 2, [&](char* const* row) {
      CardNameTable::FindOrAdd(Number(row[0]), tables.cards).prefix = row[1];
    });
  }
  // These cards are named after the item instead of before it.
  if (tables.buffers.LoadTextTable(tokens, "CardPostfixNameTable.txt", TokensOnly)) {
    for (char* token : tokens) {
      CardNameEntry& card = CardNameTable::FindOrAdd(Number(token), tables.cards);
      card.postfix = card.prefix;
      card.prefix = "";
    }
  }
}

void LoadItemLists(ItemTextTables& tables, std::vector<char*>& tokens) {
  if (tables.buffers.LoadTextTable(tokens, "BookItemNameTable.txt", TokensOnly)) {
    for (char* token : tokens) tables.books[Number(token)].push_back(token);
  }
  if (tables.buffers.LoadTextTable(tokens, "MetalProcessItemList.txt", WithLineTokens)) {
    int32_t current = 0;
    for (char* token : tokens) {
      if (!token || !*token) continue;
      if (IsAllDigits(token)) current = std::atoi(token);
      else tables.metalProcess[current].push_back(token);
    }
  }
}

// Every number missing from the tables reads "Unknown Item" with the resource "apple"; every
// missing card has the illustration "sorry" and no name parts.
void FillFallbacks(ItemTextTables& tables) {
  auto itemLookup = [&](int32_t number) -> ItemTextEntry& {
    auto it = tables.items.find(number);
    return it == tables.items.end() ? tables.fallbackItem : it->second;
  };
  ItemTextEntry& unknown = itemLookup(0);
  unknown.identifiedName = kUnknownItem;
  unknown.unidentifiedName = kUnknownItem;
  unknown.identifiedResource = kUnknownResource;
  unknown.unidentifiedResource = kUnknownResource;
  unknown.identifiedDesc.push_back(kUnknownItem);
  unknown.unidentifiedDesc.push_back(kUnknownItem);
  ItemTextEntry& minusOne = itemLookup(-1);
  if (&minusOne != &unknown) minusOne = unknown;

  auto cardLookup = [&](int32_t number) -> CardNameEntry& {
    auto it = tables.cards.find(number);
    return it == tables.cards.end() ? tables.fallbackCard : it->second;
  };
  CardNameEntry& unknownCard = cardLookup(0);
  unknownCard = {kUnknownCardIllustration, "", ""};
  CardNameEntry& minusOneCard = cardLookup(-1);
  if (&minusOneCard != &unknownCard) minusOneCard = unknownCard;
}

void LoadMoveInfo(ItemTextTables& tables) {
  std::vector<int32_t> values;
  if (!LoadIntegerList(values, "ItemMoveInfoV5.txt")) return;
  constexpr size_t kRow = 1 + ItemMoveInfo::kFlagCount;
  for (size_t i = 0; i + kRow <= values.size(); i += kRow) {
    ItemMoveInfo info;
    info.itemNumber = values[i];
    for (int f = 0; f < ItemMoveInfo::kFlagCount; ++f) info.flags[f] = values[i + 1 + f] != 0 ? 1 : 0;
    tables.moveInfo.emplace(info.itemNumber, info);  // the first row of a number wins
  }
}

bool Contains(const char* text, const char* search, bool allowPart) {
  if (!text) return false;
  return allowPart ? std::strstr(text, search) != nullptr : std::strcmp(text, search) == 0;
}

}  // namespace

void ItemTextTables::Reset() {
  items.clear();
  cards.clear();
  books.clear();
  metalProcess.clear();
  moveInfo.clear();
  FreeStringVector(buffers);
  fallbackItem = ItemTextEntry();
  fallbackCard = CardNameEntry();
  fallbackList.clear();
  fallbackMoveInfo = ItemMoveInfo();
}

ItemTextTables& ItemTables() {
  static ItemTextTables tables;
  return tables;
}

const std::vector<const char*>& MetalProcessTable::Find(int32_t number,
                                                        const std::map<int32_t, std::vector<const char*>>& table) {
  auto it = table.find(number);
  return it == table.end() ? ItemTables().fallbackList : it->second;
}

const ItemMoveInfo& ItemMoveInfoTable::Find(int32_t number, const ItemMoveInfoTable& table) {
  auto it = table.find(number);
  return it == table.end() ? ItemTables().fallbackMoveInfo : it->second;
}

bool IsAllDigits(const char* text) {
  if (!text) return true;
  for (; *text; ++text) {
    if (*text < '0' || *text > '9') return false;
  }
  return true;
}

void LoadItemTextTables() {
  ItemTextTables& tables = ItemTables();
  tables.items.clear();
  tables.cards.clear();
  tables.metalProcess.clear();
  FreeStringVector(tables.buffers);
  tables.books.clear();
  // The fallbacks are filled anew below; a reload must not add a second "Unknown Item" line.
  tables.fallbackItem = ItemTextEntry();
  tables.fallbackCard = CardNameEntry();
  std::vector<char*> tokens;
  tokens.reserve(kTokenReserve);

  bool combined = false;
  for (const char* fileName : {"item.txt", "eventItem.txt"}) {
    if (LoadCombinedTable(fileName, tables, tokens)) combined = true;
  }
  if (!combined) {
    LoadSplitNames("EventNum2ItemDisplayNameTable.txt", &ItemTextEntry::unidentifiedName, tables, tokens);
    LoadSplitDescriptions("EventNum2itemDescTable.txt", &ItemTextEntry::unidentifiedDesc, tables, tokens);
    LoadSplitNames("EventIdNum2ItemDisplayNameTable.txt", &ItemTextEntry::identifiedName, tables, tokens);
    LoadSplitDescriptions("EventIdNum2itemDescTable.txt", &ItemTextEntry::identifiedDesc, tables, tokens);
    MergeItemInformation(tables);
  }
  LoadResourceNames("EventNum2ItemResNameTable.txt", &ItemTextEntry::unidentifiedResource, tables, tokens);
  LoadResourceNames("EventIdNum2ItemResNameTable.txt", &ItemTextEntry::identifiedResource, tables, tokens);
  if (tables.buffers.LoadTextTable(tokens, "itemSlotTable.txt", TokensOnly)) {
    ForEachRow(tokens, 2, [&](char* const* row) { tables.items[Number(row[0])].slotTableCount = Number(row[1]); });
  }
  if (tables.buffers.LoadTextTable(tokens, "itemParamTable.txt", TokensOnly)) {
    ForEachRow(tokens, 3, [&](char* const* row) {
      std::vector<int32_t>& params = tables.items[Number(row[0])].params;
      params.push_back(Number(row[1]));
      params.push_back(Number(row[2]));
    });
  }
  LoadCardTables(tables, tokens);
  LoadItemLists(tables, tokens);
  FillFallbacks(tables);
  LoadMoveInfo(tables);
}

const ItemTextEntry& GetItemTextEntry(int32_t number) {
  const ItemTextTables& tables = ItemTables();
  auto it = tables.items.find(number);
  return it == tables.items.end() ? tables.fallbackItem : it->second;
}

const CardNameEntry& GetCardNameEntry(int32_t number) {
  const ItemTextTables& tables = ItemTables();
  auto it = tables.cards.find(number);
  return it == tables.cards.end() ? tables.fallbackCard : it->second;
}

const ItemMoveInfo& GetItemMoveInfo(int32_t number) { return ItemMoveInfoTable::Find(number, ItemTables().moveInfo); }

const std::vector<const char*>& GetMetalProcessList(int32_t number) {
  return MetalProcessTable::Find(number, ItemTables().metalProcess);
}

bool IsBookItem(int32_t number) { return ItemTables().books.count(number) != 0; }

bool IsCardItem(int32_t number) { return ItemTables().cards.count(number) != 0; }

std::vector<int32_t>& FindItemsByName(std::vector<int32_t>& result, const char* search, bool cardsOnly, bool allowPart) {
  const char* text = search ? search : "";
  const ItemTextTables& tables = ItemTables();
  for (const auto& [number, entry] : tables.items) {
    auto card = tables.cards.find(number);
    if (cardsOnly && card == tables.cards.end()) continue;
    if (!entry.identifiedName || !*entry.identifiedName) continue;
    if (Contains(entry.identifiedName, text, allowPart)) {
      result.push_back(number);
      continue;
    }
    if (card == tables.cards.end()) continue;
    if (Contains(card->second.prefix, text, allowPart)) {
      result.push_back(number);
      continue;
    }
    if (Contains(card->second.postfix, text, allowPart)) result.push_back(number);
  }
  return result;
}
