// Every message the code shows by a constant or a number has a text: in the table built into the
// program (the Korean service's, the demo's), and, for the login road and the map's entry, in the
// demo's English table of the other services. A message without one shows "NO MSG" to a person.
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
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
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

// The functions that show the message whose id is their first argument ("Box(int messageId, ...)
// { ... GetMsgString(messageId) ... }"), as a regex alternation; those that only answer its text
// show nothing themselves. Each name comes after a '|'.
std::string MessageHelpers(const std::vector<SourceFile>& files) {
  const std::regex definition(R"(\b(\w+)\(\s*int(?:32_t)?\s+(\w+)\s*[,)][^;{}]*\{)");
  std::set<std::string> helpers;
  for (const SourceFile& file : files) {
    for (std::sregex_iterator it(file.text.begin(), file.text.end(), definition), end; it != end; ++it) {
      const size_t at = static_cast<size_t>(it->position(0));
      const size_t lineStart = file.text.rfind('\n', at) + 1;
      const std::string before = file.text.substr(lineStart, at - lineStart);
      if (before.find("std::string") != std::string::npos || before.find("char*") != std::string::npos) continue;
      const size_t bodyEnd = file.text.find("\n}", at);
      const std::string body = file.text.substr(at, bodyEnd == std::string::npos ? std::string::npos : bodyEnd - at);
      if (std::regex_search(body, std::regex(R"(GetMsgString\w*\(\s*)" + std::string((*it)[2]) + R"(\s*\))"))) {
        helpers.insert((*it)[1]);
      }
    }
  }
  std::string alternation;
  for (const std::string& helper : helpers) alternation += "|" + helper;
  return alternation;
}

// The message ids of every GetMsgString call (and its kin) and every call of a function that shows
// a message by its id, whose argument is a single constant or a number, each with where it is
// shown. A constant's value is its definition in the same file or the
// file's own header, else the one it has in src/; a constant defined as another is followed.
std::map<int, std::set<std::string>> ShownMessageIds() {
  const std::vector<SourceFile> files = ReadSources();
  struct Definition {
    std::string path, value;
  };
  std::map<std::string, std::vector<Definition>> definitions;
  const std::regex define(R"(constexpr\s+[\w:]+\s+(k\w+)\s*=\s*(\d+|k\w+)\s*;)");
  for (const SourceFile& file : files) {
    for (std::sregex_iterator it(file.text.begin(), file.text.end(), define), end; it != end; ++it) {
      definitions[(*it)[1]].push_back({file.path, (*it)[2]});
    }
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
  std::map<int, std::set<std::string>> shown;
  const std::regex call(R"(\b(GetMsgString\w*)" + MessageHelpers(files) + R"()\(\s*(?:\w+::)*(\w+)\s*[,)])");
  for (const SourceFile& file : files) {
    for (std::sregex_iterator it(file.text.begin(), file.text.end(), call), end; it != end; ++it) {
      const std::string argument = (*it)[2];
      if (!std::isdigit(static_cast<unsigned char>(argument[0])) && argument[0] != 'k') continue;
      for (int id : values(argument, file.path, 0)) {
        shown[id].insert(file.path + " (" + std::string((*it)[1]) + " " + argument + ")");
      }
    }
  }
  return shown;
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
  const auto shown = ShownMessageIds();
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

}  // namespace
