// The user key file as a saved script on real Lua 5.1 in a folder of the test's own: what it may
// read (only the key script's names), where its writes go (its own environment), how a bad file
// fails (a bad statement costs only itself, the file is kept beside itself), the cut into
// statements, and the writer that only writes a text the loader takes, beside the old file and
// renamed over it.
#include "core/lua/savedscript.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "core/lua/luabridge.h"
#include "data/userhotkeymgr.h"
#include "platform/log.h"
#include "support/platform_fixture.h"
#include "support/temp_dir.h"

namespace {

// A key script as the data scripts have one: a table of bindings, the function that changes one,
// one the client asks, and the writer that quotes descriptions with %q.
constexpr const char* kKeyScriptForSavedFile = R"(
  Bindings = {}
  function ChangeUserHotKey(group, index, description, key1, key2)
    Bindings[#Bindings + 1] = { group, index, description, key1, key2 }
  end
  function GetHotKey(group, index) return 7 end
  function SaveUserHotKeys(fileName)
    local lines = {}
    for _, b in ipairs(Bindings) do
      lines[#lines + 1] = string.format("ChangeUserHotKey(%d, %d, %q, %d, %d)\n", b[1], b[2], b[3], b[4], b[5])
    end
    return c_SaveUserKeyFile(table.concat(lines))
  end
)";

class SavedKeyFile : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(bridge.Open());
    lua_State* state = bridge.GetState();
    const std::vector<std::string> before = savedscript::GlobalNames(state);
    ASSERT_EQ(luaL_dostring(state, kKeyScriptForSavedFile), 0) << lua_tostring(state, -1);
    savedscript::KeepNames(state, CUserHotkeyMgr::kKeyScriptNamesKey,
                           savedscript::NewNames(before, savedscript::GlobalNames(state)));
    std::filesystem::create_directories(dir.File("SaveData"));
  }
  std::vector<std::string> Names() {
    return savedscript::KeptNames(bridge.GetState(), CUserHotkeyMgr::kKeyScriptNamesKey);
  }
  bool LoadKeys() {
    SavedScriptRules rules;
    rules.readable = Names();
    return bridge.LoadSavedScript(CUserHotkeyMgr::kUserKeyScript, rules);
  }
  int BindingCount() {
    lua_State* state = bridge.GetState();
    lua_getglobal(state, "Bindings");
    const int n = static_cast<int>(lua_objlen(state, -1));
    lua_pop(state, 1);
    return n;
  }
  std::string DescriptionAt(int n) {
    lua_State* state = bridge.GetState();
    lua_getglobal(state, "Bindings");
    lua_rawgeti(state, -1, n);
    lua_rawgeti(state, -1, 3);
    const std::string text = lua_tostring(state, -1) ? lua_tostring(state, -1) : "";
    lua_pop(state, 3);
    return text;
  }
  void ClearBindings() { ASSERT_EQ(luaL_dostring(bridge.GetState(), "Bindings = {}"), 0); }
  std::string FileText() { return kestest::ReadTextFile(dir.File("SaveData/UserKeys.lua")); }
  CLuaBridge bridge;
};

TEST_F(SavedKeyFile, TheNamesAreWhatTheKeyScriptDefined) {
  const std::vector<std::string> names = Names();
  EXPECT_EQ(names, (std::vector<std::string>{"Bindings", "ChangeUserHotKey", "GetHotKey", "SaveUserHotKeys"}));
}

TEST_F(SavedKeyFile, DescriptionsComeBackAsTheyWereTyped) {
  const std::vector<std::string> typed = {"say \"hi\"",        "close ]] here", "two\nlines",
                                          "os.execute(\"x\")", "back\\slash",   ""};
  for (size_t n = 0; n < typed.size(); ++n) {
    ASSERT_TRUE(CallLuaFunction(&bridge, "ChangeUserHotKey", "ddsdd", 1, static_cast<int32_t>(n), typed[n].c_str(),
                                65 + static_cast<int32_t>(n), 0));
  }
  bool written = false;
  ASSERT_TRUE(CallLuaFunction(&bridge, "SaveUserHotKeys", "s>b", "SaveData\\UserKeys.lua", &written));
  EXPECT_TRUE(written);
  ClearBindings();
  ASSERT_TRUE(LoadKeys());
  ASSERT_EQ(BindingCount(), static_cast<int>(typed.size()));
  for (size_t n = 0; n < typed.size(); ++n) EXPECT_EQ(DescriptionAt(static_cast<int>(n) + 1), typed[n]) << n;
}

struct BadKeyFile {
  const char* name;
  const char* text;
  int bindingsKept;  // the calls of the statements that ran
  bool anyRan;       // what LoadSavedScript answers
};

void PrintTo(const BadKeyFile& c, std::ostream* out) { *out << c.name; }

class SavedKeyFileFaults : public SavedKeyFile, public testing::WithParamInterface<BadKeyFile> {};

// A faulty statement costs only itself; the file is kept as it was beside itself, named in a line.
TEST_P(SavedKeyFileFaults, AFaultCostsItsStatementAndTheFileIsKept) {
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("SaveData/UserKeys.lua"), GetParam().text));
  plat::LogCapture notes;
  EXPECT_EQ(LoadKeys(), GetParam().anyRan);
  EXPECT_TRUE(notes.Contains("SaveData\\UserKeys.lua.bad")) << "a line names the copy";
  EXPECT_EQ(kestest::ReadTextFile(dir.File("SaveData/UserKeys.lua.bad")), GetParam().text);
  EXPECT_EQ(BindingCount(), GetParam().bindingsKept);
  // The state goes on: the key script's functions still answer.
  int32_t seven = 0;
  EXPECT_TRUE(CallLuaFunction(&bridge, "GetHotKey", "dd>d", 1, 1, &seven));
  EXPECT_EQ(seven, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SavedKeyFileFaults,
    testing::Values(BadKeyFile{"exit", "ChangeUserHotKey(1, 1, 'a', 65, 0)\nos.exit()\n", 1, true},
                    BadKeyFile{"loop", "ChangeUserHotKey(1, 1, 'a', 65, 0)\nwhile true do end\n", 1, true},
                    BadKeyFile{"library", "ChangeUserHotKey(1, 1, 'a', 65, 0)\nlocal s = string.rep('x', 3)\n", 1,
                               true},
                    BadKeyFile{"syntax", "ChangeUserHotKey(1, 1, 'a', 65, 0\n", 0, false},
                    BadKeyFile{"bad line among good ones",
                               "ChangeUserHotKey(1, 1, 'a', 65, 0)\nChangeUserHotKey(1, 2, 'b' 66, 0)\n"
                               "ChangeUserHotKey(1, 3, 'c', 67, 0)\n",
                               2, true},
                    BadKeyFile{"cut", "ChangeUserHotKey(1, 1, 'a', 65, 0)\nChangeUserHotKey(1, 2, 'b", 1, true},
                    BadKeyFile{"compiled", "\033Lua garbage", 0, false},
                    BadKeyFile{"unknown function", "print('x')\nChangeUserHotKey(1, 1, 'a', 65, 0)\n", 1, true}),
    [](const testing::TestParamInfo<BadKeyFile>& info) {
      std::string name = info.param.name;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

TEST_F(SavedKeyFile, WritesInTheFileStayInItsOwnEnvironment) {
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("SaveData/UserKeys.lua"),
                                     "GetHotKey = nil\nBindings = { 1, 2, 3, 4, 5 }\nNewGlobal = 1\n"
                                     "ChangeUserHotKey(1, 1, 'a', 65, 0)\n"));
  EXPECT_TRUE(LoadKeys());
  int32_t seven = 0;
  EXPECT_TRUE(CallLuaFunction(&bridge, "GetHotKey", "dd>d", 1, 1, &seven));
  EXPECT_EQ(seven, 7);
  EXPECT_EQ(bridge.GetGlobalNumber("NewGlobal"), -1);
  EXPECT_EQ(BindingCount(), 1) << "the script's own table took the call; the file's table stayed in the file";
}

TEST_F(SavedKeyFile, ARefusedTextKeepsTheOldFile) {
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("SaveData/UserKeys.lua"), "ChangeUserHotKey(1, 1, 'old', 65, 0)\n"));
  struct Case {
    const char* text;
  };
  const Case refused[] = {{"os.execute('x')"}, {"ChangeUserHotKey(1, 1, 'a'"}, {"while true do end"}, {"\033Lua"}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.text);
    lua_State* state = bridge.GetState();
    lua_getglobal(state, "c_SaveUserKeyFile");
    lua_pushstring(state, c.text);
    plat::LogCapture notes;
    ASSERT_EQ(lua_pcall(state, 1, 1, 0), 0);
    EXPECT_FALSE(lua_toboolean(state, -1));
    lua_pop(state, 1);
    EXPECT_TRUE(notes.Contains("not written"));
    EXPECT_EQ(FileText(), "ChangeUserHotKey(1, 1, 'old', 65, 0)\n");
  }
}

TEST_F(SavedKeyFile, AFailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("SaveData/UserKeys.lua"), "ChangeUserHotKey(1, 1, 'old', 65, 0)\n"));
  // The new text goes to a file beside the old one first: a folder in its place makes it fail.
  std::filesystem::create_directories(dir.File("SaveData/UserKeys.lua.new/blocked"));
  lua_State* state = bridge.GetState();
  lua_getglobal(state, "c_SaveUserKeyFile");
  lua_pushstring(state, "ChangeUserHotKey(1, 1, 'new', 66, 0)\n");
  ASSERT_EQ(lua_pcall(state, 1, 1, 0), 0);
  EXPECT_FALSE(lua_toboolean(state, -1));
  lua_pop(state, 1);
  EXPECT_EQ(FileText(), "ChangeUserHotKey(1, 1, 'old', 65, 0)\n");
}

// A text cut into statements that each compile: which statements it gives and which lines it
// leaves out.
TEST(SavedStatementCut, ABadLineCostsOnlyItsOwnStatement) {
  lua_State* state = luaL_newstate();
  std::string endless = "t = {\n";
  for (int n = 0; n < kMostStatementLines + 10; ++n) endless += " 1,\n";
  endless += "}\nx = 1\n";
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> firstLines;  // of the statements
    size_t refused;
    int firstRefused;
  } cases[] = {
      {"good", "a = 1\nb = 2\n", {1, 2}, 0, 0},
      {"bad line", "a = 1\nb = = 2\nc = 3\n", {1, 3}, 1, 2},
      {"table over lines", "t = {\n 1,\n 2,\n}\nx = 1\n", {1, 5}, 0, 0},
      {"bad line inside a table", "t = {\n 1,\n ]] ,\n 2,\n}\nx = 1\n", {1, 6}, 1, 3},
      {"table cut short by the next statement", "t = {\n 1,\nOptionInfoList['x'] = 1\n", {3}, 2, 1},
      {"cut at the end", "a = 1\nt = {\n 1,", {1}, 2, 2},
      {"cut inside a string", "a = 1\nb = \"abc", {1}, 1, 2},
      {"compiled", "\033Lua", {}, 1, 1},
      // The first kMostStatementLines lines go as one; the rest of the table is no statement.
      {"endless statement", endless, {kMostStatementLines + 13}, static_cast<size_t>(kMostStatementLines + 12), 1},
  };
  for (const Case& c : cases) {
    const SavedStatements read = savedscript::CutStatements(state, c.text);
    std::vector<int> firstLines;
    for (const SavedStatement& statement : read.statements) firstLines.push_back(statement.firstLine);
    EXPECT_EQ(firstLines, c.firstLines) << c.name;
    EXPECT_EQ(read.refusedLines.size(), c.refused) << c.name;
    if (c.refused > 0) {
      ASSERT_FALSE(read.refusedLines.empty()) << c.name;
      EXPECT_EQ(read.refusedLines.front(), c.firstRefused) << c.name;
      EXPECT_NE(savedscript::DescribeRefusal(read).find("line " + std::to_string(c.firstRefused)), std::string::npos)
          << c.name;
    }
    EXPECT_EQ(lua_gettop(state), 0) << c.name << ": the cut leaves the stack as it was";
  }
  lua_close(state);
}

TEST(SavedScriptCheck, TheStandInsRecordEveryCall) {
  std::string error;
  size_t calls = 0;
  EXPECT_TRUE(savedscript::CheckText("A(1) A(2) B()", 13, {"A", "B"}, error, &calls)) << error;
  EXPECT_EQ(calls, 3u);
  EXPECT_FALSE(savedscript::CheckText("A(1) C()", 8, {"A", "B"}, error, &calls));
  EXPECT_FALSE(error.empty());
}

}  // namespace
