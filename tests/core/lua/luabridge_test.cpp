// The Lua bridge: script loading, calls by signature, the data-script sandbox.
#include "core/lua/luabridge.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/log.h"
#include "platform/msgbox.h"
#include "support/temp_dir.h"

namespace {

// A working folder with data\LuaFiles514\ scripts and captured message boxes.
class LuaBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SetMessageBoxService(&boxes);
    std::filesystem::create_directories(dir.File("data/LuaFiles514"));
    ASSERT_TRUE(bridge.Open());
  }
  void TearDown() override { plat::SetMessageBoxService(nullptr); }

  void WriteScript(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/LuaFiles514/" + name), bytes));
  }
  bool Load(const std::string& source) {
    WriteScript("test.lua", source);
    return bridge.LoadScript("test", true, false);
  }

  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  plat::ScriptedMessageBox boxes;
  CLuaBridge bridge;
};

// Compiles Lua source to a chunk as string.dump writes it.
std::string CompileWithStringDump(const std::string& source) {
  lua_State* state = luaL_newstate();
  luaL_openlibs(state);
  std::string program = "return string.dump(loadstring([==[" + source + "]==]))";
  EXPECT_EQ(luaL_dostring(state, program.c_str()), 0);
  size_t length = 0;
  const char* bytes = lua_tolstring(state, -1, &length);
  std::string chunk(bytes, length);
  lua_close(state);
  return chunk;
}

TEST_F(LuaBridgeTest, CallsBySignature) {
  ASSERT_TRUE(Load(R"(
    function JobName(id) return "job" .. id end
    function Pair(a, b) return a + b, a - b, "sum", tostring(a) end
    function Hello() return "hello" end
    function Flip(b) return not b end
    function Half(x) return x / 2 end
  )"));
  const char* text = nullptr;
  ASSERT_TRUE(CallLuaFunction(&bridge, "JobName", "d>s", 7, &text));
  EXPECT_STREQ(text, "job7");

  int32_t sum = 0, difference = 0;
  const char* word = nullptr;
  const char* first = nullptr;
  ASSERT_TRUE(CallLuaFunction(&bridge, "Pair", "dd>ddss", 5, 3, &sum, &difference, &word, &first));
  EXPECT_EQ(sum, 8);
  EXPECT_EQ(difference, 2);
  EXPECT_STREQ(word, "sum");
  EXPECT_STREQ(first, "5");

  ASSERT_TRUE(CallLuaFunction(&bridge, "Hello", ">s", &text));
  EXPECT_STREQ(text, "hello");

  bool flipped = false;
  ASSERT_TRUE(CallLuaFunction(&bridge, "Flip", "b>b", 0x100, &flipped));  // only the low byte counts
  EXPECT_TRUE(flipped);

  double half = 0;
  ASSERT_TRUE(CallLuaFunction(&bridge, "Half", "l>l", 5.0, &half));
  EXPECT_DOUBLE_EQ(half, 2.5);
  EXPECT_TRUE(boxes.Seen().empty());
  EXPECT_EQ(lua_gettop(bridge.GetState()), 0);  // the stack is emptied after every call
}

TEST_F(LuaBridgeTest, IntegerResultsTruncateTowardZero) {
  ASSERT_TRUE(Load("function Same(x) return x end"));
  const struct {
    double in;
    int32_t out;
  } cases[] = {{2.9, 2}, {-2.9, -2}, {0.5, 0}, {1e12, 2147483647}, {-1e12, -2147483647 - 1}};
  for (const auto& c : cases) {
    int32_t result = 99;
    ASSERT_TRUE(CallLuaFunction(&bridge, "Same", "l>d", c.in, &result));
    EXPECT_EQ(result, c.out) << c.in;
  }
}

TEST_F(LuaBridgeTest, UnknownLetterIsReportedAndTheCallGoesOn) {
  ASSERT_TRUE(Load("function Echo(a) return tostring(a) end"));
  const char* text = nullptr;
  ASSERT_TRUE(CallLuaFunction(&bridge, "Echo", "xd>s", 4, &text));
  EXPECT_STREQ(text, "4");
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "invalid option (x)");
  EXPECT_EQ(shown[0].caption, "Echo");
}

TEST_F(LuaBridgeTest, ErrorInsideAFunctionShowsItsNameAndLeavesResults) {
  ASSERT_TRUE(Load("function Broken() error('it broke') end"));
  int32_t result = 17;
  EXPECT_FALSE(CallLuaFunction(&bridge, "Broken", ">d", &result));
  EXPECT_EQ(result, 17);
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Broken");
  EXPECT_NE(shown[0].text.find("it broke"), std::string::npos);
  EXPECT_EQ(shown[0].text.back(), '\n');

  int32_t kept = 5;
  EXPECT_FALSE(CallLuaFunction(&bridge, "Missing", ">d", &kept));  // undefined: false, no box
  EXPECT_EQ(kept, 5);
  EXPECT_TRUE(boxes.TakeShown().empty());
  ASSERT_TRUE(Load("NotCallable = 3"));
  EXPECT_FALSE(CallLuaFunction(&bridge, "NotCallable", ""));  // a value that is not a function: a Lua error
  EXPECT_EQ(boxes.TakeShown().size(), 1u);
  EXPECT_FALSE(CallLuaFunction(&bridge, "Broken", "d>d", "text", &result));  // wrong argument kind
  EXPECT_TRUE(boxes.TakeShown().empty());
}

TEST_F(LuaBridgeTest, CompiledScriptWinsOverSource) {
  WriteScript("pick.lua", "Picked = 'source'");
  WriteScript("pick.lub", CompileWithStringDump("Picked = 'compiled'"));
  ASSERT_TRUE(bridge.LoadScript("pick", true, false));
  lua_getglobal(bridge.GetState(), "Picked");
  EXPECT_STREQ(lua_tostring(bridge.GetState(), -1), "compiled");
  lua_settop(bridge.GetState(), 0);
}

TEST_F(LuaBridgeTest, ScriptErrorsAndMissingScripts) {
  EXPECT_FALSE(bridge.LoadScript("absent", true, false));
  EXPECT_TRUE(boxes.Seen().empty());
  WriteScript("bad.lua", "this is not lua");
  EXPECT_FALSE(bridge.LoadScript("bad", true, false));
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "bad");

  // Saved settings are loose files named from the working folder, without the script folder.
  std::filesystem::create_directories(dir.File("SaveData"));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("SaveData/OptionInfo.lua"), "Saved = 3"));
  ASSERT_TRUE(bridge.LoadScript("SaveData\\OptionInfo", false, true));
  EXPECT_EQ(bridge.GetGlobalNumber("Saved"), 3);
}

TEST_F(LuaBridgeTest, SavedFilesLoadAsSourceTextOnly) {
  // A compiled saved file is refused, even where a source one would be taken after it; a compiled
  // program file of the same name loads.
  std::filesystem::create_directories(dir.File("SaveData"));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("SaveData/UserKeys.lub"), CompileWithStringDump("Keys = 1")));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("SaveData/UserKeys.lua"), "Keys = 2"));
  EXPECT_FALSE(bridge.LoadScript("SaveData\\UserKeys", false, true));
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "SaveData\\UserKeys");
  EXPECT_EQ(bridge.GetGlobalNumber("Keys"), -1);

  ASSERT_TRUE(kestest::WriteTextFile(dir.File("SaveData/UserKeys.lub"), "Keys = 3"));
  EXPECT_TRUE(bridge.LoadScript("SaveData\\UserKeys", false, true)) << "source under the compiled name";
  EXPECT_EQ(bridge.GetGlobalNumber("Keys"), 3);

  WriteScript("keys.lub", CompileWithStringDump("Keys = 4"));
  EXPECT_TRUE(bridge.LoadScript("keys", true, false));
  EXPECT_EQ(bridge.GetGlobalNumber("Keys"), 4);
  EXPECT_TRUE(boxes.TakeShown().empty());
}

TEST_F(LuaBridgeTest, DataScriptsReachNoFilesNoProcesses) {
  ASSERT_TRUE(Load(R"(
    Reached = {}
    for _, name in ipairs({"os", "io", "dofile", "loadfile", "require", "package", "debug"}) do
      if _G[name] ~= nil then table.insert(Reached, name) end
    end
    Joined = table.concat(Reached, ",")
    Usable = string.format("%d", math.floor(2.5)) .. tostring(#string.rep("a", 3))
  )"));
  lua_getglobal(bridge.GetState(), "Joined");
  EXPECT_STREQ(lua_tostring(bridge.GetState(), -1), "");
  lua_getglobal(bridge.GetState(), "Usable");
  EXPECT_STREQ(lua_tostring(bridge.GetState(), -1), "23");
  lua_settop(bridge.GetState(), 0);

  EXPECT_FALSE(Load("os.execute('touch reached')"));
  EXPECT_FALSE(std::filesystem::exists(dir.File("reached")));
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].text.find("os"), std::string::npos);
}

// Lua 5.1 runs compiled chunks unchecked: data scripts can neither make one (string.dump) nor load
// one (load, loadstring), and saved settings must be source text; the program's own .lub files
// still load (CompiledScriptWinsOverSource).
TEST_F(LuaBridgeTest, DataScriptsLoadSourceTextOnly) {
  const std::string chunk = CompileWithStringDump("Escaped = true");
  lua_State* state = bridge.GetState();
  lua_pushlstring(state, chunk.data(), chunk.size());
  lua_setglobal(state, "Chunk");
  ASSERT_TRUE(Load(R"(
    HasDump = string.dump ~= nil or ("").dump ~= nil
    ByString, StringError = loadstring(Chunk)
    local given = false
    ByReader, ReaderError = load(function()
      if given then return nil end
      given = true
      return Chunk
    end)
    Source = loadstring("return 6 * 7")()
    local parts, i = {"return ", "'pie", "ces'"}, 0
    Pieces = load(function() i = i + 1 return parts[i] end)()
  )"));
  for (const char* name : {"HasDump", "ByString", "ByReader", "Escaped"}) {
    lua_getglobal(state, name);
    EXPECT_FALSE(lua_toboolean(state, -1)) << name;
    lua_pop(state, 1);
  }
  for (const char* name : {"StringError", "ReaderError"}) {
    lua_getglobal(state, name);
    EXPECT_TRUE(lua_isstring(state, -1)) << name;
    lua_pop(state, 1);
  }
  EXPECT_EQ(bridge.GetGlobalNumber("Source"), 42);
  lua_getglobal(state, "Pieces");
  EXPECT_STREQ(lua_tostring(state, -1), "pieces");
  lua_settop(state, 0);
  EXPECT_TRUE(boxes.Seen().empty());

  std::filesystem::create_directories(dir.File("SaveData"));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("SaveData/OptionInfo.lub"), chunk));
  EXPECT_FALSE(bridge.LoadScript("SaveData\\OptionInfo", false, true));
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "SaveData\\OptionInfo");
  lua_getglobal(state, "Escaped");
  EXPECT_TRUE(lua_isnil(state, -1));
  lua_settop(state, 0);
}

TEST_F(LuaBridgeTest, GlobalsTablesAndTableFunctions) {
  ASSERT_TRUE(Load(R"(
    Count = 12.7
    Numeric = "42"
    Word = "x"
    JobInheritTable = { [1] = 4001, name = 7, other = "no", yes = true, no = false }
    tblBox = { get_min_need_refine = function(n) return n * 2 end }
  )"));
  EXPECT_EQ(bridge.GetGlobalNumber("Count"), 12);
  EXPECT_EQ(bridge.GetGlobalNumber("Numeric"), 42);
  EXPECT_EQ(bridge.GetGlobalNumber("Word"), -1);
  EXPECT_TRUE(bridge.IsGlobalTable("JobInheritTable"));
  EXPECT_FALSE(bridge.IsGlobalTable("Count"));
  EXPECT_EQ(bridge.GetTableField("JobInheritTable", 1), 4001);
  EXPECT_EQ(bridge.GetTableField("JobInheritTable", "name"), 7);
  EXPECT_EQ(bridge.GetTableField("JobInheritTable", "other"), -1);
  EXPECT_EQ(bridge.GetTableField("JobInheritTable", "yes"), 1);
  EXPECT_EQ(bridge.GetTableField("JobInheritTable", "no"), 0);
  EXPECT_EQ(bridge.GetTableField("Count", 1), -1);

  int32_t doubled = 0;
  EXPECT_TRUE(bridge.CallFunction("tblBox", "get_min_need_refine", "d>d", 21, &doubled));
  EXPECT_EQ(doubled, 42);
  EXPECT_FALSE(bridge.CallFunction("Count", "get_min_need_refine", "d>d", 21, &doubled));

  bridge.Close();
  EXPECT_EQ(bridge.GetGlobalNumber("Count"), 0);
  EXPECT_EQ(bridge.GetTableField("JobInheritTable", 1), 0);
  EXPECT_FALSE(CallLuaFunction(&bridge, "Count", ""));
  EXPECT_FALSE(bridge.LoadScript("test", true, false));
}

}  // namespace

namespace {

// Every call into a data script runs under a budget of instructions and memory: an endless loop, a
// loop that doubles its memory, and one that catches its own budget error all fail as a script
// error, with a line naming what ran, and the state stays usable. The budget is such that these
// fail fast; the tests look for the failure only.
struct RunawayCase {
  const char* name;
  const char* body;
};

void PrintTo(const RunawayCase& c, std::ostream* out) { *out << c.name; }

class ScriptBudgetTest : public LuaBridgeTest, public testing::WithParamInterface<RunawayCase> {};

TEST_P(ScriptBudgetTest, ARunawayScriptFailsAndTheBridgeGoesOn) {
  // As a saved settings file, loaded at start-up: logged, not shown, and kept beside itself.
  std::filesystem::create_directories(dir.File("SaveData"));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("SaveData/UserKeys.lua"), GetParam().body));
  {
    plat::LogCapture notes;
    EXPECT_FALSE(bridge.LoadScript("SaveData\\UserKeys", false, true));
    EXPECT_TRUE(notes.Contains("UserKeys.lua.bad")) << "a line names the file's copy";
  }
  EXPECT_EQ(boxes.TakeShown().size(), 0u);
  EXPECT_EQ(kestest::ReadTextFile(dir.File("SaveData/UserKeys.lua.bad")), GetParam().body);
  // As a function the client calls.
  ASSERT_TRUE(Load(std::string("function Runaway() ") + GetParam().body + " end\nfunction Fine() return 5 end"));
  {
    plat::LogCapture notes;
    int32_t value = 0;
    EXPECT_FALSE(CallLuaFunction(&bridge, "Runaway", ">d", &value));
    EXPECT_TRUE(notes.Contains("Runaway")) << "a line names the function";
  }
  EXPECT_EQ(boxes.TakeShown().size(), 1u);
  int32_t five = 0;
  ASSERT_TRUE(CallLuaFunction(&bridge, "Fine", ">d", &five));
  EXPECT_EQ(five, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Runaways, ScriptBudgetTest,
    testing::Values(RunawayCase{"EndlessLoop", "while true do end"},
                    RunawayCase{"MemoryDoubling", "local s = 'x' while true do s = s .. s end"},
                    RunawayCase{"TablesDoubling", "local t = {} while true do t = {t, t, {}, {}} end"},
                    RunawayCase{"CatchesItsOwnError", "while true do pcall(function() while true do end end) end"}),
    [](const testing::TestParamInfo<RunawayCase>& info) { return std::string(info.param.name); });

// The pattern matcher recurses once per repeated item: a long pattern would overflow the C stack.
// The sandbox's pattern functions refuse one past their bound as a script error; a plain search
// takes any length.
TEST_F(LuaBridgeTest, ALongPatternIsAScriptErrorNotACrash) {
  for (const char* call :
       {"string.find(s, p)", "string.match(s, p)", "string.gsub(s, p, '')", "string.gmatch(s, p)()", "s:find(p)"}) {
    EXPECT_FALSE(Load(std::string("local s, p = ('a'):rep(400000), ('a?'):rep(400000) local r = ") + call)) << call;
    auto shown = boxes.TakeShown();
    ASSERT_EQ(shown.size(), 1u) << call;
    EXPECT_NE(shown[0].text.find("pattern"), std::string::npos) << shown[0].text;
  }
  EXPECT_TRUE(Load("Found = string.find(('ab'):rep(100000), ('ab'):rep(50000), 1, true)"));
  EXPECT_EQ(bridge.GetGlobalNumber("Found"), 1);
  EXPECT_TRUE(Load("Short = string.match('key=42', '(%w+)=(%d+)') and 1 or 0"));
  EXPECT_EQ(bridge.GetGlobalNumber("Short"), 1);
}

}  // namespace
