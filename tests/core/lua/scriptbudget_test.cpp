// The script budget against the ways a script runs code beside its own instructions: metamethods,
// error handlers, the pattern matcher, library calls that each cost long, and a request to close.
// Each runaway runs on a small budget under a time limit far above it: a hang is a failure.
#include "core/lua/scriptbudget.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <lua.hpp>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>

#include "core/lua/luabridge.h"
#include "platform/log.h"
#include "platform/signals.h"
#include "support/time_limit.h"

namespace {

using namespace std::chrono_literals;

// Ten million instructions and half a second: the runaways below end within about that.
constexpr uint64_t kSmallInstructions = 10'000'000;
constexpr uint32_t kSmallMilliseconds = 500;
constexpr auto kLimit = 30s;
// The other budget of a case that runs into one: far beyond what the case reaches first.
constexpr uint64_t kWideInstructions = 1'000'000'000'000;
constexpr uint32_t kWideMilliseconds = 20'000;

class BudgetedState {
 public:
  explicit BudgetedState(uint32_t milliseconds = kSmallMilliseconds, uint64_t instructions = kSmallInstructions)
      : m_state(NewBudgetedLuaState(size_t{128} << 20, instructions, milliseconds)) {
    OpenDataScriptLibraries(m_state);
  }
  ~BudgetedState() { CloseBudgetedLuaState(m_state); }
  BudgetedState(const BudgetedState&) = delete;
  BudgetedState& operator=(const BudgetedState&) = delete;

  lua_State* get() const { return m_state; }
  // Runs the source as one budgeted call; the error text, or "" when it ran through.
  std::string Run(const std::string& source, const char* what = "test.lua") {
    if (luaL_loadbuffer(m_state, source.data(), source.size(), "=test") != 0) return lua_tostring(m_state, -1);
    const int status = BudgetedPCall(m_state, 0, 0, what);
    std::string error = status != 0 && lua_tostring(m_state, -1) ? lua_tostring(m_state, -1) : "";
    if (status != 0 && error.empty()) error = "(no text)";
    lua_settop(m_state, 0);
    return error;
  }

 private:
  lua_State* m_state;
};

struct EscapeCase {
  const char* name;
  const char* source;
  const char* reason;  // what the budget's line says; null when the call fails as a plain error
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class ScriptEscapeTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(ScriptEscapeTest, StopsAsAScriptErrorWithALineAndTheStateGoesOn) {
  kestest::RunWithin(kLimit, GetParam().name, [] {
    // The budget the case runs into is the only one that can end it first: on a busy machine ten
    // million instructions may take longer than the small time budget.
    const std::string reason = GetParam().reason ? GetParam().reason : "";
    const bool byInstructions = reason.find("instructions") != std::string::npos;
    const bool byTime = reason.find("time") != std::string::npos;
    BudgetedState script(byInstructions ? kWideMilliseconds : kSmallMilliseconds,
                         byTime ? kWideInstructions : kSmallInstructions);
    plat::LogCapture notes;
    EXPECT_NE(script.Run(GetParam().source), "");
    if (GetParam().reason) {
      EXPECT_TRUE(notes.Contains("test.lua")) << "a line names the script";
      EXPECT_TRUE(notes.Contains(GetParam().reason)) << GetParam().reason;
    }
    EXPECT_EQ(script.Run("Fine = 1 + 1"), "");
  });
}

INSTANTIATE_TEST_SUITE_P(
    Runaways, ScriptEscapeTest,
    testing::Values(
        // Lua runs __gc with the hooks off, during collection and at lua_close.
        EscapeCase{"GcMetamethod",
                   "local p = newproxy(true) getmetatable(p).__gc = function() while true do end end "
                   "p = nil collectgarbage()",
                   nullptr},
        // An error from the count hook runs the handler with the hooks off.
        EscapeCase{"XpcallHandlerAfterTheBudget",
                   "xpcall(function() while true do end end, function() while true do end end)",
                   "over its budget of instructions"},
        EscapeCase{"XpcallHandlerOfAnError", "xpcall(function() error('x') end, function() while true do end end)",
                   "over its budget of instructions"},
        EscapeCase{"XpcallInAnXpcallHandler",
                   "local function loop() while true do end end "
                   "xpcall(function() error('x') end, function() xpcall(loop, loop) while true do end end)",
                   "over its budget of instructions"},
        EscapeCase{"IndexMetamethodChain",
                   "local t = setmetatable({}, {__index = function(t, k) while true do end end}) "
                   "local u = setmetatable({}, {__index = t}) local v = u.x",
                   "over its budget of instructions"},
        // Nested optional items on a long subject: the matcher backtracks 2^40 times.
        EscapeCase{"BacktrackingPattern",
                   "local s = string.rep('a', 40) string.find(s, string.rep('a?', 40) .. string.rep('a', 40) .. 'b')",
                   "over its budget of instructions"},
        EscapeCase{"BacktrackingGsub", "string.gsub(string.rep('a', 5000), '[%w]-[%w]-[%w]-[%w]-x', '')",
                   "over its budget of instructions"},
        // Long strings that differ only where Lua 5.1's hash does not look all land in one bucket:
        // each new one is compared with every kept one, a few instructions for a long time.
        EscapeCase{"CollidingLongStrings",
                   "local t, pad, tail = {}, string.rep('y', 991), string.rep('z', 25) "
                   "for i = 1, 1e9 do t[i] = pad .. string.format('%08d', i) .. tail end",
                   "over its budget of time"},
        // Each call moves a million values and takes no instruction of the script.
        EscapeCase{"SlowLibraryCalls",
                   "local t = {} for i = 1, 1e6 do t[i] = i end "
                   "while true do table.insert(t, 1, 0) table.remove(t, 1) end",
                   "over its budget of time"}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

// Each outermost call has the whole budget: what earlier calls used (many short ones, or one that
// was stopped) does not count against the next, and a call within it runs through.
TEST(ScriptBudget, EveryCallHasItsWholeBudget) {
  kestest::RunWithin(kLimit, "calls", [] {
    BudgetedState script(kWideMilliseconds, kSmallInstructions);
    const std::string most = "local n = 0 for i = 1, 3000000 do n = n + i end";  // some 6 million instructions
    for (int i = 0; i < 3; ++i) EXPECT_EQ(script.Run(most), "") << "call " << i;
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(script.Run("local a = 1 local b = a + 1"), "") << "short call " << i;
    EXPECT_EQ(script.Run(most), "");
    plat::LogCapture notes;
    EXPECT_NE(script.Run("while true do end"), "");
    EXPECT_TRUE(notes.Contains("over its budget of instructions"));
    EXPECT_EQ(script.Run(most), "") << "after a stopped call";
  });
}

// The host's own look-ups run the script's metamethods under the budget too.
TEST(ScriptBudget, AHostLookUpThroughAMetamethodIsBudgeted) {
  kestest::RunWithin(kLimit, "look-up", [] {
    BudgetedState script;
    ASSERT_EQ(script.Run("Kept = 7 setmetatable(_G, {__index = function() while true do end end})"), "");
    plat::LogCapture notes;
    EXPECT_FALSE(BudgetedGetGlobal(script.get(), "Missing"));
    EXPECT_TRUE(lua_isnil(script.get(), -1));
    EXPECT_TRUE(notes.Contains("Missing")) << "a line names the look-up";
    lua_settop(script.get(), 0);
    ASSERT_TRUE(BudgetedGetGlobal(script.get(), "Kept"));
    EXPECT_EQ(lua_tonumber(script.get(), -1), 7);
    lua_settop(script.get(), 0);
  });
}

// A global look-up answers what the globals table holds, or else what its metatable gives, and
// leaves exactly that one value on the stack.
TEST(ScriptBudget, AGlobalLookUpAnswersTheTableOrItsMetatable) {
  const struct {
    const char* script;
    const char* name;
    const char* value;  // null: nil
  } cases[] = {
      {"Kept = 'kept'", "Kept", "kept"},
      {"Kept = 'kept'", "Missing", nullptr},
      {"Kept = 'kept' setmetatable(_G, {__index = function(_, k) return k .. '!' end})", "Kept", "kept"},
      {"Kept = 'kept' setmetatable(_G, {__index = function(_, k) return k .. '!' end})", "Missing", "Missing!"},
      {"setmetatable(_G, {__index = {Shared = 'shared'}})", "Shared", "shared"},
      {"setmetatable(_G, {})", "Missing", nullptr},
  };
  for (const auto& c : cases) {
    BudgetedState script;
    ASSERT_EQ(script.Run(c.script), "") << c.script;
    lua_pushinteger(script.get(), 1);  // what lies below stays
    ASSERT_TRUE(BudgetedGetGlobal(script.get(), c.name)) << c.script << " / " << c.name;
    ASSERT_EQ(lua_gettop(script.get()), 2) << c.script << " / " << c.name;
    EXPECT_EQ(lua_tointeger(script.get(), 1), 1);
    if (c.value) EXPECT_STREQ(lua_tostring(script.get(), -1), c.value) << c.script << " / " << c.name;
    else EXPECT_TRUE(lua_isnil(script.get(), -1)) << c.script << " / " << c.name;
    lua_settop(script.get(), 0);
  }
}

// What the bounded library functions answer is what Lua's own answer; a plain search and an empty
// repetition take no time whatever their sizes.
TEST(ScriptBudget, TheBoundedStringFunctionsAnswerAsLuasOwn) {
  const char* calls[] = {
      "string.find('hello world', 'o w')",
      "string.find('hello world', 'l+')",
      "string.find('hello', 'l', -2)",
      "string.find('hello', '', 10)",
      "string.find('a.b', '.', 1, true)",
      "string.find('key = value', '(%w+)%s*=%s*(%w+)')",
      "string.match('  x  ', '^%s*(.-)%s*$')",
      "string.match('THE (quick) fox', '%((%a+)%)')",
      "string.match('f(a(b)c)d', '%b()')",
      "string.match('hello', '()ll()')",
      "string.match('abcabc', '(abc)%1')",
      "string.match('THE END', '%f[%a]%a+$')",
      "string.match('[x]', '[%[]')",
      "string.match('x-y', '[a-z]%-[^%d]')",
      "string.gsub('hello world', '(%w+)', '<%1>')",
      "string.gsub('abc', '', '-')",
      "string.gsub('hello', 'l', {l = 'L'})",
      "string.gsub('a b c', '%a', function(c) if c == 'b' then return false end return c:upper() end)",
      "string.gsub('abc', '^a', 'x')",
      "string.gsub('abcabc', 'b', '%%', 1)",
      "(function() local r = {} for k, v in string.gmatch('a=1, b=2', '(%w+)=(%w+)') do r[#r+1] = k .. v end "
      "return table.concat(r, ';') end)()",
      "(function() local r = {} for w in string.gmatch('one two', '%a*') do r[#r+1] = '[' .. w .. ']' end "
      "return table.concat(r) end)()",
      "pcall(string.find, 'x', '[a')",
      "pcall(string.match, 'x', '%')",
      "pcall(string.gsub, 'x', '(x', '')",
      "pcall(string.gsub, 'x', 'x', '%2')",
      "string.rep('ab', 3)",
      "string.rep('x', 0)",
  };
  lua_State* reference = luaL_newstate();
  luaL_openlibs(reference);
  BudgetedState script;
  for (const char* call : calls) {
    const std::string source =
        "Seen = table.concat((function(...) local t = {select('#', ...)} "
        "for i = 1, select('#', ...) do t[#t + 1] = tostring((select(i, ...))) end "
        "return t end)(" +
        std::string(call) + "), '|')";
    ASSERT_EQ(luaL_dostring(reference, source.c_str()), 0) << call;
    ASSERT_EQ(script.Run(source), "") << call;
    lua_getglobal(reference, "Seen");
    lua_getglobal(script.get(), "Seen");
    EXPECT_STREQ(lua_tostring(script.get(), -1), lua_tostring(reference, -1)) << call;
    lua_settop(reference, 0);
    lua_settop(script.get(), 0);
  }
  lua_close(reference);
  kestest::RunWithin(kLimit, "plain search and empty repetition", [&] {
    EXPECT_EQ(script.Run("assert(string.find(string.rep('a', 1e6), string.rep('a', 5e5) .. 'b', 1, true) == nil)"), "");
    EXPECT_EQ(script.Run("assert(string.rep('', 2^50) == '')"), "");
  });
}

// SIGTERM reaches a call whose own budget would let it run for minutes: it stops at once, with its
// line, and so does every call after it while the request waits.
TEST(ScriptBudget, ARequestToCloseStopsTheCallUnderWay) {
  plat::InstallTerminationHandlers();
  kestest::RunWithin(kLimit, "a call after SIGTERM", [] {
    BudgetedState script(600'000, ScriptBudget::kInstructions * 1000);
    plat::LogCapture notes;
    const auto start = std::chrono::steady_clock::now();
    std::thread signaller([] {
      std::this_thread::sleep_for(200ms);
      raise(SIGTERM);
    });
    EXPECT_NE(script.Run("local t = {} for i = 1, 1e6 do t[i] = i end "
                         "while true do table.insert(t, 1, 0) table.remove(t, 1) end"),
              "");
    signaller.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_TRUE(notes.Contains("the client is closing"));
    EXPECT_NE(script.Run("while true do end"), "");
  });
  EXPECT_TRUE(plat::TakeTerminationRequest());
  plat::ResetTerminationHandlers();
}

}  // namespace
