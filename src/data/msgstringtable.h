#pragma once
// The message table: every text the client shows the user, by message number 0 to 3684. Service
// type 0 has its texts built in; every other service reads "msgStringTable.txt" (its language
// folder's copy first), with the built-in texts for the ids that file lacks. With the charset-prefix option on, texts
// are handed out with the marker of the interface language's charset in front (data/datahooks.h).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/text/texttable.h"

inline constexpr int kMsgStringCount = 3685;

// The process's message table, made by the singleton table before anything reads a text.
class CMsgStringTable {
 public:
  CMsgStringTable();
  CMsgStringTable(const CMsgStringTable&) = delete;
  CMsgStringTable& operator=(const CMsgStringTable&) = delete;

  // Every entry points at "NO MSG" until loading, then into the built-in texts or m_buffers.
  const char* MsgStringTable[kMsgStringCount];
  TextTableBuffers m_buffers;  // the loaded file, alive as long as the table
  // The prefixed texts, made on first use, with the marker each was made with.
  std::vector<std::string> m_prefixed;
  std::vector<std::string> m_prefixMarkers;
  std::map<int, std::string> m_replaced;  // tests
};

CMsgStringTable* InstanceCMsgStringTable();

// Fills the table once the service type is known. An id the service's file lacks (or says "NO MSG"
// for) takes the built-in text; an id neither has reads "NO MSG".
void LoadMsgStringTable();
// The text of a message, never null: "NO MSG : <id>" outside the table, "NO MSG" without one. The pointer stays valid
// until the next out-of-range call (for such ids) or the next call for the same id after the
// charset marker changed.
const char* GetMsgString(int id);
// The entry itself, without marker; index must be 0 to 3684.
const char* GetMsgStringRaw(int index);
// Replaces the text of an id (tests); null restores the loaded text.
void SetMsgStringForTest(int id, const char* text);

// Applies the Korean service's letter substitution in place (ScrambleLetters) for service type 0;
// other services keep the name. Returns name.
char* ScrambleName(char* name);

// The accounts that use the second operator sprite set (service type 0 only).
bool IsSecondOperatorAccount(int32_t accountId);
