// Every message the code shows by a constant or a number has a text: in the table built into the
// program (the Korean service's, the demo's), and, for the login road and the map's entry, in the
// demo's English table of the other services. A message without one shows "NO MSG" to a person.
// The messages the packet handlers choose by what the server sent (a reason, a cause, an outcome,
// a status) are listed too: each lies in the table and has a text in both.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/file/filesystem.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "modes/game/packets/disconnectreasons.h"
#include "modes/game/packets/skillfailures.h"
#include "modes/game/packets/socialoutcomes.h"
#include "modes/game/packets/statuschangerows.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;

struct SourceFile {
  std::string path;  // relative to the source folder, with '/'
  std::string text;
};

std::vector<SourceFile> ReadSources() {
  std::vector<SourceFile> files;
  const fs::path root = fs::path(KES_SOURCE_DIR) / "src";
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    files.push_back({fs::relative(entry.path(), root.parent_path()).generic_string(), text.str()});
  }
  return files;
}

std::string Stem(const std::string& path) { return path.substr(0, path.rfind('.')); }

// The scans below read every file of src/ by hand instead of with std::regex: in the sanitizer
// build its matching of the whole tree took minutes a test. Each says the pattern it matches.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

size_t SkipSpaces(const std::string& text, size_t at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at;
}

size_t SkipWord(const std::string& text, size_t at) {
  while (at < text.size() && IsWordChar(text[at])) ++at;
  return at;
}

// The word that ends right before `at` (empty when none does).
std::string WordBefore(const std::string& text, size_t at, size_t& wordStart) {
  wordStart = at;
  while (wordStart > 0 && IsWordChar(text[wordStart - 1])) --wordStart;
  return text.substr(wordStart, at - wordStart);
}

// `\(\s*(?:\w+::)*(\w+)\s*[,)]` at `open`: the last name of the single argument; the end of the
// match in `end`.
bool SingleArgument(const std::string& text, size_t open, std::string& name, size_t& end) {
  size_t at = SkipSpaces(text, open + 1);
  for (;;) {
    const size_t wordEnd = SkipWord(text, at);
    if (wordEnd == at) return false;
    if (text.compare(wordEnd, 2, "::") == 0) {
      at = wordEnd + 2;
      continue;
    }
    name = text.substr(at, wordEnd - at);
    at = SkipSpaces(text, wordEnd);
    if (at >= text.size() || (text[at] != ',' && text[at] != ')')) return false;
    end = at + 1;
    return true;
  }
}

// `GetMsgString\w*\(\s*<name>\s*\)` anywhere in `text`.
bool ShowsByName(const std::string& text, const std::string& name) {
  static const std::string kGet = "GetMsgString";
  for (size_t at = text.find(kGet); at != std::string::npos; at = text.find(kGet, at + 1)) {
    size_t next = SkipWord(text, at + kGet.size());
    if (next >= text.size() || text[next] != '(') continue;
    next = SkipSpaces(text, next + 1);
    if (text.compare(next, name.size(), name) != 0) continue;
    next = SkipSpaces(text, next + name.size());
    if (next < text.size() && text[next] == ')') return true;
  }
  return false;
}

// `\b(\w+)\(\s*int(?:32_t)?\s+(\w+)\s*[,)][^;{}]*\{` at the '(' `open`: a definition whose first
// parameter is an int, with its name and the parameter's; the end of the match in `end`.
bool IntFirstDefinition(const std::string& text, size_t open, std::string& function, std::string& parameter,
                        size_t& wordStart, size_t& end) {
  function = WordBefore(text, open, wordStart);
  if (function.empty()) return false;
  size_t at = SkipSpaces(text, open + 1);
  if (text.compare(at, 3, "int") != 0) return false;
  at += 3;
  if (text.compare(at, 4, "32_t") == 0) at += 4;
  const size_t typeEnd = at;
  at = SkipSpaces(text, at);
  if (at == typeEnd) return false;
  const size_t nameEnd = SkipWord(text, at);
  if (nameEnd == at) return false;
  parameter = text.substr(at, nameEnd - at);
  at = SkipSpaces(text, nameEnd);
  if (at >= text.size() || (text[at] != ',' && text[at] != ')')) return false;
  const size_t stop = text.find_first_of(";{}", at + 1);
  if (stop == std::string::npos || text[stop] != '{') return false;
  end = stop + 1;
  return true;
}

// The functions that show the message whose id is their first argument ("Box(int messageId, ...)
// { ... GetMsgString(messageId) ... }"); those that only answer its text show nothing themselves.
std::set<std::string> MessageHelpers(const std::vector<SourceFile>& files) {
  std::set<std::string> helpers;
  for (const SourceFile& file : files) {
    const std::string& text = file.text;
    size_t resume = 0;
    for (size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
      std::string function, parameter;
      size_t at = 0, end = 0;
      if (open < resume || !IntFirstDefinition(text, open, function, parameter, at, end)) continue;
      resume = end;
      const size_t lineStart = text.rfind('\n', at) + 1;
      const std::string before = text.substr(lineStart, at - lineStart);
      if (before.find("std::string") != std::string::npos || before.find("char*") != std::string::npos) continue;
      const size_t bodyEnd = text.find("\n}", at);
      const std::string body = text.substr(at, bodyEnd == std::string::npos ? std::string::npos : bodyEnd - at);
      if (ShowsByName(body, parameter)) helpers.insert(function);
    }
  }
  return helpers;
}

// `constexpr\s+[\w:]+\s+(k\w+)\s*=\s*(\d+|k\w+)\s*;` everywhere in `text`, as name and value.
void ConstantDefinitions(const std::string& text, const std::function<void(std::string, std::string)>& found) {
  static const std::regex define(R"(^constexpr\s+[\w:]+\s+(k\w+)\s*=\s*(\d+|k\w+)\s*;)");
  static const std::string kConstexpr = "constexpr";
  for (size_t at = text.find(kConstexpr); at != std::string::npos; at = text.find(kConstexpr, at + 1)) {
    // The pattern holds no ';' before its last: a match ends at the first one.
    const size_t semicolon = text.find(';', at);
    if (semicolon == std::string::npos) break;
    std::smatch match;
    const std::string piece = text.substr(at, semicolon + 1 - at);
    if (std::regex_search(piece, match, define)) found(match[1], match[2]);
  }
}

// The message ids of every GetMsgString call (and its kin) and every call of a function that shows
// a message by its id, whose argument is a single constant or a number, each with where it is
// shown. A constant's value is its definition in the same file or the
// file's own header, else the one it has in src/; a constant defined as another is followed.
// Scanned once for all the tests.
const std::map<int, std::set<std::string>>& ShownMessageIds() {
  static const std::map<int, std::set<std::string>> shown = [] {
    const std::vector<SourceFile> files = ReadSources();
    struct Definition {
      std::string path, value;
    };
    std::map<std::string, std::vector<Definition>> definitions;
    for (const SourceFile& file : files) {
      ConstantDefinitions(file.text, [&](std::string name, std::string value) {
        definitions[name].push_back({file.path, std::move(value)});
      });
    }
    // The values a name may have, seen from a file.
    std::function<std::set<int>(const std::string&, const std::string&, int)> values =
        [&](const std::string& name, const std::string& from, int depth) {
          std::set<int> found;
          if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) return std::set<int>{std::stoi(name)};
          const auto it = definitions.find(name);
          if (it == definitions.end() || depth > 8) return found;
          std::vector<Definition> near;
          for (const Definition& d : it->second) {
            if (Stem(d.path) == Stem(from)) near.push_back(d);
          }
          for (const Definition& d : near.empty() ? it->second : near) {
            const std::set<int> more = values(d.value, d.path, depth + 1);
            found.insert(more.begin(), more.end());
          }
          return found;
        };
    // `\b(GetMsgString\w*|<helper>...)` called with a single argument.
    const std::set<std::string> helpers = MessageHelpers(files);
    std::map<int, std::set<std::string>> shownIds;
    for (const SourceFile& file : files) {
      const std::string& text = file.text;
      for (size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
        size_t wordStart = 0, end = 0;
        const std::string function = WordBefore(text, open, wordStart);
        if (!function.starts_with("GetMsgString") && !helpers.count(function)) continue;
        std::string argument;
        if (!SingleArgument(text, open, argument, end)) continue;
        if (!std::isdigit(static_cast<unsigned char>(argument[0])) && argument[0] != 'k') continue;
        for (int id : values(argument, file.path, 0)) {
          shownIds[id].insert(file.path + " (" + function + " " + argument + ")");
        }
      }
    }
    return shownIds;
  }();
  return shown;
}

// The messages the packet handlers choose by the server's bytes: the rows of the generated tables
// that name a message for a reason, a cause, an outcome or a status, and the handlers' own lists of
// messages by code (`constexpr int k...Messages[] = {...}` in src/modes/), each with where it is.
const std::map<int, std::set<std::string>>& ServerChosenMessageIds() {
  static const std::map<int, std::set<std::string>> scanned = [] {
    std::map<int, std::set<std::string>> chosen;
    for (const DisconnectReasonRow& row : kDisconnectReasonRows) chosen[row.message].insert("disconnectreasons.tsv");
    for (const SkillFailureRow& row : kSkillFailureRows) {
      for (int32_t message : row.messages) {
        if (message != 0) chosen[message].insert("skillfailures.tsv");
      }
    }
    for (const SocialOutcomeRow& row : kSocialOutcomeRows) chosen[row.message].insert("socialoutcomes.tsv");
    for (const StatusChangeRow& row : kStatusChangeRows) {
      for (int32_t notice : {row.notice, row.notice2}) {
        if (notice != 0) chosen[notice].insert("statuschanges.tsv");
      }
    }
    static const std::regex list(R"(constexpr\s+int(?:32_t)?\s+(k\w*Messages)\[\]\s*=\s*\{([^}]*)\})");
    static const std::regex number(R"(\d+)");
    for (const SourceFile& file : ReadSources()) {
      if (!file.path.starts_with("src/modes/") || file.text.find("Messages[]") == std::string::npos) continue;
      for (std::sregex_iterator it(file.text.begin(), file.text.end(), list), end; it != end; ++it) {
        const std::string values = (*it)[2];
        for (std::sregex_iterator n(values.begin(), values.end(), number); n != end; ++n) {
          chosen[std::stoi(n->str())].insert(file.path + " (" + (*it)[1].str() + ")");
        }
      }
    }
    return chosen;
  }();
  return scanned;
}

// The demo's English texts by number, as tools/demoart writes them out.
std::map<int, std::string> DemoEnglishTexts() {
  std::map<int, std::string> texts;
  std::ifstream in(std::string(KES_SOURCE_DIR) + "/tools/demoart/demomessages.tsv");
  for (std::string line; std::getline(in, line);) {
    const size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    texts[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
  }
  return texts;
}

bool OnTheLoginRoadOrTheMapEntry(const std::string& path) {
  static const char* const kEntryFiles[] = {"src/modes/game/gamemode_entry.cpp", "src/modes/game/packets/mapentry.cpp",
                                            "src/modes/game/packets/mapchange.cpp"};
  if (path.starts_with("src/modes/login/")) return true;
  for (const char* entry : kEntryFiles) {
    if (path == entry) return true;
  }
  return false;
}

class MessageTexts : public kestest::PlatformTest {};

TEST_F(MessageTexts, TheScanFindsTheMessagesTheCodeShows) {
  const auto& shown = ShownMessageIds();
  // A few that are shown by a constant, by a number and by a constant defined as another.
  for (int id : {3030, 3029, 17, 2348, kMsgUnknownName}) EXPECT_TRUE(shown.count(id)) << id;
  // Shown through the functions that take a message's id: a wait window, a box, a chat line.
  for (int id : {123, 438, 921}) EXPECT_TRUE(shown.count(id)) << id;
  EXPECT_GT(shown.size(), 200u);
}

TEST_F(MessageTexts, EveryShownMessageHasABuiltInText) {
  ClientInfo.ServiceType = 0;
  LoadMsgStringTable();
  std::string missing;
  for (const auto& [id, where] : ShownMessageIds()) {
    if (id < 0 || id >= kMsgStringCount) {
      missing += "\n  " + std::to_string(id) + " is outside the table, shown by " + *where.begin();
    } else if (std::string(GetMsgStringRaw(id)) == "NO MSG") {
      missing += "\n  " + std::to_string(id) + " shown by " + *where.begin();
    }
  }
  EXPECT_EQ(missing, "") << "messages without a text in src/data/builtinmessages.txt:";
}

TEST_F(MessageTexts, TheDemosEnglishTableCoversTheLoginRoadAndTheMapEntry) {
  const std::map<int, std::string> english = DemoEnglishTexts();
  ASSERT_FALSE(english.empty());
  std::string missing;
  for (const auto& [id, where] : ShownMessageIds()) {
    for (const std::string& place : where) {
      if (OnTheLoginRoadOrTheMapEntry(place) && !english.count(id)) {
        missing += "\n  " + std::to_string(id) + " shown by " + place;
        break;
      }
    }
  }
  EXPECT_EQ(missing, "") << "messages without a text in tools/demoart/demomessages.tsv:";
}

TEST_F(MessageTexts, TheScanFindsTheMessagesTheServerChooses) {
  const auto& chosen = ServerChosenMessageIds();
  // A disconnection's reason, a skill's failure, a trade's outcome, a status's notice, a login's
  // refusal and a chat failure by its code.
  for (int id : {3, 159, 70, 463, 3196, 1221}) EXPECT_TRUE(chosen.count(id)) << id;
  EXPECT_GT(chosen.size(), 200u);
}

TEST_F(MessageTexts, EveryMessageTheServerChoosesLiesInTheTable) {
  std::string outside;
  for (const auto& [id, where] : ServerChosenMessageIds()) {
    if (id < 0 || id >= kMsgStringCount) outside += "\n  " + std::to_string(id) + " chosen by " + *where.begin();
  }
  EXPECT_EQ(outside, "");
}

TEST_F(MessageTexts, EveryMessageTheServerChoosesHasABuiltInText) {
  ClientInfo.ServiceType = kServiceKorea;
  LoadMsgStringTable();
  std::string missing;
  for (const auto& [id, where] : ServerChosenMessageIds()) {
    if (id >= 0 && id < kMsgStringCount && std::string(GetMsgStringRaw(id)) == "NO MSG")
      missing += "\n  " + std::to_string(id) + " chosen by " + *where.begin();
  }
  EXPECT_EQ(missing, "") << "messages without a text in src/data/builtinmessages.txt:";
}

// Else the English service shows them in Korean, from the built-in table.
TEST_F(MessageTexts, TheDemosEnglishTableCoversTheMessagesTheServerChooses) {
  const std::map<int, std::string> english = DemoEnglishTexts();
  ASSERT_FALSE(english.empty());
  std::string missing;
  for (const auto& [id, where] : ServerChosenMessageIds()) {
    if (!english.count(id)) missing += "\n  " + std::to_string(id) + " chosen by " + *where.begin();
  }
  EXPECT_EQ(missing, "") << "messages without a text in tools/demoart/demomessages.tsv:";
}

// The English service reads the demo's table; a text only the built-in table has is shown from it.
class DemoMessageTexts : public MessageTexts {
 protected:
  void SetUp() override {
    MessageTexts::SetUp();
    std::filesystem::copy(KES_DEMO_DIR, dir.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ASSERT_TRUE(InstanceCFileSystem()->AddPack("data.hvf"));
  }
  kestest::ScopedFileSystem files;
};

TEST_F(DemoMessageTexts, TheEnglishServiceShowsEveryTextTheBuiltInTableHas) {
  std::map<int, std::set<std::string>> ids = ServerChosenMessageIds();
  for (const auto& [id, where] : ShownMessageIds()) ids[id].insert(where.begin(), where.end());
  ClientInfo.ServiceType = kServiceKorea;
  LoadMsgStringTable();
  std::set<int> builtin;
  for (const auto& [id, where] : ids) {
    if (id >= 0 && id < kMsgStringCount && std::string(GetMsgStringRaw(id)) != "NO MSG") builtin.insert(id);
  }
  ClientInfo.ServiceType = kServiceAmerica;
  LoadMsgStringTable();
  std::string missing;
  for (int id : builtin) {
    if (std::string(GetMsgStringRaw(id)) == "NO MSG")
      missing += "\n  " + std::to_string(id) + " by " + *ids[id].begin();
  }
  EXPECT_GT(builtin.size(), 200u);
  EXPECT_EQ(missing, "") << "texts of the built-in table the English service shows as NO MSG:";
}

}  // namespace
