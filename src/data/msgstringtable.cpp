#include "data/msgstringtable.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "3dlib/charsetescape.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/syslib/singleton.h"
#include "core/text/texttable.h"
#include "core/text/textutil.h"
#include "data/builtinmessages.h"
#include "data/datahooks.h"

namespace {

constexpr const char* kNoMessage = "NO MSG";

const char* Entry(int id) {
  const CMsgStringTable* table = InstanceCMsgStringTable();
  if (!table) return kNoMessage;
  if (!table->m_replaced.empty()) {
    auto it = table->m_replaced.find(id);
    if (it != table->m_replaced.end()) return it->second.c_str();
  }
  return table->MsgStringTable[id];
}

}  // namespace

CMsgStringTable::CMsgStringTable() {
  for (const char*& entry : MsgStringTable) entry = kNoMessage;
}

CMsgStringTable* InstanceCMsgStringTable() { return CSingleton<CMsgStringTable>::GetInstance(); }

void LoadMsgStringTable() {
  CMsgStringTable* table = InstanceCMsgStringTable();
  if (!table) return;
  // A service's own table may lack texts the program shows (an older or a shorter file): those ids
  // read the built-in text, and "NO MSG" is left only for an id neither table has.
  std::vector<char*> builtin;
  table->m_buffers.ParseTextTable(builtin, kBuiltinMessageFile, kBuiltinMessageFileSize, TokensOnly);
  std::vector<char*> own;
  if (ClientInfo.ServiceType != kServiceKorea) table->m_buffers.LoadTextTable(own, "msgStringTable.txt", TokensOnly);
  const auto text = [](const std::vector<char*>& tokens, int n) -> const char* {
    const auto at = static_cast<size_t>(n);
    return at < tokens.size() && std::strcmp(tokens[at], kNoMessage) != 0 ? tokens[at] : nullptr;
  };
  for (int n = 0; n < kMsgStringCount; ++n) {
    const char* found = text(own, n);
    if (!found) found = text(builtin, n);
    table->MsgStringTable[n] = found ? found : kNoMessage;
  }
}

const char* GetMsgStringRaw(int index) { return Entry(index); }

const char* GetMsgString(int id) {
  if (id < 0 || id >= kMsgStringCount) {
    // Room for any number: "NO MSG : -2147483648" is 20 characters.
    static char outOfRange[sizeof("NO MSG : -2147483648")];
    std::snprintf(outOfRange, sizeof(outOfRange), "NO MSG : %d", id);
    return outOfRange;
  }
  const char* text = Entry(id);
  if (!ClientInfo.CharsetPrefixOption) return text;
  if (text[0] == '/' || std::strcmp(text, kNoMessage) == 0) return text;
  CMsgStringTable& table = *InstanceCMsgStringTable();
  if (table.m_prefixed.empty()) {
    table.m_prefixed.resize(kMsgStringCount);
    table.m_prefixMarkers.resize(kMsgStringCount);
  }
  const auto n = static_cast<size_t>(id);
  // Made again only when the marker changed, so that a text a caller holds stays valid; the whole
  // text is kept, however long.
  const char* marker = GetDataHooks().charsetMarker();
  if (table.m_prefixed[n].empty() || table.m_prefixMarkers[n] != marker) {
    table.m_prefixMarkers[n] = marker;
    table.m_prefixed[n] = std::string(marker) + text;
  }
  return table.m_prefixed[n].c_str();
}

void SetMsgStringForTest(int id, const char* text) {
  CMsgStringTable* table = InstanceCMsgStringTable();
  if (!table) return;
  if (text) table->m_replaced[id] = text;
  else table->m_replaced.erase(id);
  if (id >= 0 && static_cast<size_t>(id) < table->m_prefixed.size()) table->m_prefixed[static_cast<size_t>(id)].clear();
}

char* ScrambleName(char* name) {
  if (ClientInfo.ServiceType == kServiceKorea) ScrambleLetters(name);
  return name;
}

bool IsSecondOperatorAccount(int32_t accountId) {
  if (ClientInfo.ServiceType != kServiceKorea) return false;
  return (accountId >= 2919549 && accountId <= 2919552) || accountId == 2919554;
}
