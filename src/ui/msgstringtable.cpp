#include "ui/msgstringtable.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "3dlib/charsetescape.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/moderunner.h"
#include "core/text/texttable.h"
#include "core/text/textutil.h"
#include "resources/resourcecache.h"
#include "ui/builtinmessages.h"
#include "ui/language.h"
#include "ui/skinmgr.h"

namespace {

constexpr const char* kNoMessage = "NO MSG";

struct MessageTable {
  const char* entries[kMsgStringCount];
  TextTableBuffers buffers;  // the loaded file, alive to the end of the process
  // The prefixed texts, made on first use, with the marker each was made with.
  std::vector<std::string> prefixed;
  std::vector<std::string> prefixMarkers;
  std::map<int, std::string> replaced;  // tests

  MessageTable() {
    for (const char*& entry : entries) entry = kNoMessage;
  }
};

MessageTable& Table() {
  static MessageTable* table = new MessageTable();  // lives to the end of the process
  return *table;
}

const char* Entry(int id) {
  MessageTable& table = Table();
  if (!table.replaced.empty()) {
    auto it = table.replaced.find(id);
    if (it != table.replaced.end()) return it->second.c_str();
  }
  return table.entries[id];
}

}  // namespace

void LoadMsgStringTable() {
  MessageTable& table = Table();
  std::vector<char*> tokens;
  if (ServiceType == kServiceKorea) {
    table.buffers.ParseTextTable(tokens, kBuiltinMessageFile, kBuiltinMessageFileSize, TokensOnly);
  } else if (!table.buffers.LoadTextTable(tokens, "msgStringTable.txt", TokensOnly)) {
    return;
  }
  for (int n = 0; n < kMsgStringCount; ++n) {
    table.entries[n] = static_cast<size_t>(n) < tokens.size() ? tokens[static_cast<size_t>(n)] : kNoMessage;
  }
}

const char* GetMsgStringRaw(int index) { return Entry(index); }

const char* GetMsgString(int id) {
  if (id < 0 || id >= kMsgStringCount) {
    static char outOfRange[20];
    std::snprintf(outOfRange, sizeof(outOfRange), "NO MSG : %d", id);
    return outOfRange;
  }
  const char* text = Entry(id);
  if (!CharsetPrefixOption) return text;
  if (text[0] == '/' || std::strcmp(text, kNoMessage) == 0) return text;
  MessageTable& table = Table();
  if (table.prefixed.empty()) {
    table.prefixed.resize(kMsgStringCount);
    table.prefixMarkers.resize(kMsgStringCount);
  }
  const auto n = static_cast<size_t>(id);
  // Made again only when the marker changed, so that a text a caller holds stays valid; the whole
  // text is kept, however long.
  const char* marker = CurrentLanguage->GetFontPrefix(true);
  if (table.prefixed[n].empty() || table.prefixMarkers[n] != marker) {
    table.prefixMarkers[n] = marker;
    table.prefixed[n] = std::string(marker) + text;
  }
  return table.prefixed[n].c_str();
}

void SetMsgStringForTest(int id, const char* text) {
  MessageTable& table = Table();
  if (text) table.replaced[id] = text;
  else table.replaced.erase(id);
  if (id >= 0 && static_cast<size_t>(id) < table.prefixed.size()) table.prefixed[static_cast<size_t>(id)].clear();
}

void ResetMsgStringTableForTest() {
  MessageTable& table = Table();
  for (const char*& entry : table.entries) entry = kNoMessage;
  table.prefixed.clear();
  table.prefixMarkers.clear();
}

const char* GetUIPath(const char* path) {
  if (!path || !*path) return path;
  const size_t length = std::strlen(path);
  const char* rest = path + (length < kUIFolderLength ? length : kUIFolderLength);
  CResourceCache* cache = InstanceCResourceCache();
  CSkinMgr* skins = InstanceCSkinMgr();
  if (skins->GetSkinCount() > 0 && skins->GetCurrent() >= 0 && CModeRunner::CurrentType() == kModeGame &&
      CModeRunner::CurrentMode()) {
    static std::string skinPath;
    std::string candidate = std::string(skins->GetCurrentSkinPath()) + rest;
    skins->UnpackSelected();
    if (cache->IsResExist(candidate.c_str())) {
      skinPath = candidate;
      return skinPath.c_str();
    }
  }
  if (ServiceType != kServiceKorea) {
    static std::string servicePath;
    const char* localized = CurrentLanguage->LocalizePath(path);
    if (cache->IsResExist(localized)) {
      servicePath = localized;
      return servicePath.c_str();
    }
    std::string shared = std::string("UI\\") + rest;
    if (cache->IsResExist(shared.c_str())) {
      servicePath = shared;
      return servicePath.c_str();
    }
  }
  return path;
}

char* ScrambleName(char* name) {
  if (ServiceType == kServiceKorea) ScrambleLetters(name);
  return name;
}

bool IsSecondOperatorAccount(int32_t accountId) {
  if (ServiceType != kServiceKorea) return false;
  return (accountId >= 2919549 && accountId <= 2919552) || accountId == 2919554;
}
