// The chat layout file: its exact text, and names of every kind read back through real Lua to the
// same bytes.
#include "windows/mapchat/chatlayoutfile.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <memory>
#include <string>
#include <vector>

#include "context/chatlayout.h"
#include "context/chatlayoutpath.h"
#include "context/clientcontext.h"
#include "core/lua/luabridge.h"
#include "core/lua/savedscript.h"
#include "platform/files.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"
#include "support/temp_dir.h"

namespace {

ChatSubWndInfo LayoutFileRecord(const std::string& name, uint8_t option) {
  ChatSubWndInfo record;
  record.name = name;
  record.options.fill(option);
  return record;
}

std::string LayoutFileBlock(int n, const char* place, const char* state, const std::string& name, int option) {
  std::string text = "ChatSubWnd_" + std::to_string(n) + " = {\r\n" + place + "\tTabState = \"" + state +
                     "\",\r\n\tTabName = " + name + ",\r\n";
  for (int k = 1; k <= 22; ++k) text += "\toption" + std::to_string(k) + " = " + std::to_string(option) + ",\r\n";
  return text + "}\r\n\r\n";
}

TEST(ChatLayoutFile, TwoTabsAndDraggingWriteTheExactText) {
  ChatLayoutState layout;
  layout.canDragWnd = 1;
  layout.attached = {LayoutFileRecord("A", 1), LayoutFileRecord("B", 0)};
  const char* zero = "\tXPos = 0,\r\n\tYPos = 0,\r\n\tWidth = 0,\r\n\tHeight = 0,\r\n";
  EXPECT_EQ(FormatChatWndInfo(layout), "CanDragWnd = 1\r\n\r\n" + LayoutFileBlock(1, zero, "On", "[[A]]", 1) +
                                           LayoutFileBlock(2, zero, "On", "[[B]]", 0));
}

TEST(ChatLayoutFile, DetachedWindowsFollowTheTabsWithTheirRectangles) {
  ChatLayoutState layout;
  layout.canDragWnd = 7;  // anything but 1 is written as 0
  layout.attached = {LayoutFileRecord("A", 1), LayoutFileRecord("B", 0)};
  ChatSubWndInfo away = LayoutFileRecord("Far", 1);
  away.x = 120, away.y = 140, away.width = 300, away.height = 95;
  layout.detached = {away};
  const std::string text = FormatChatWndInfo(layout);
  EXPECT_EQ(text.rfind("CanDragWnd = 0\r\n\r\n", 0), 0u);
  const std::string third =
      LayoutFileBlock(3, "\tXPos = 120,\r\n\tYPos = 140,\r\n\tWidth = 300,\r\n\tHeight = 95,\r\n", "Off", "\"Far\"", 1);
  ASSERT_GE(text.size(), third.size());
  EXPECT_EQ(text.substr(text.size() - third.size()), third);
}

// The file run by Lua 5.1 as the client runs it: every block's name read back.
std::string NameReadBack(const std::string& text, int block) {
  lua_State* state = luaL_newstate();
  std::string name = "<not loaded>";
  if (luaL_loadbuffer(state, text.data(), text.size(), "layout") == 0 && lua_pcall(state, 0, 0, 0) == 0) {
    lua_getglobal(state, ("ChatSubWnd_" + std::to_string(block)).c_str());
    lua_getfield(state, -1, "TabName");
    size_t length = 0;
    const char* bytes = lua_tolstring(state, -1, &length);
    name = bytes ? std::string(bytes, length) : "<no name>";
  }
  lua_close(state);
  return name;
}

TEST(ChatLayoutFile, EveryNameLoadsBackAsItWas) {
  const std::string names[] = {
      "General", "a\"b", "x]]y",  "z]",   "line\nfeed", "\nfirst", "back\\slash", "cr\r\nlf", "\xB4\xEB\xC8\xAD",
      "",        "[[",   "tab\t", "\x7F", "[a",         "a[",      "a[b]c",       "]"};
  for (const std::string& name : names) {
    ChatLayoutState layout;
    layout.attached = {LayoutFileRecord(name, 1)};
    layout.detached = {LayoutFileRecord(name, 0)};
    const std::string text = FormatChatWndInfo(layout);
    EXPECT_EQ(NameReadBack(text, 1), name) << "tab " << name;
    EXPECT_EQ(NameReadBack(text, 2), name) << "detached " << name;
  }
}

TEST(ChatLayoutFile, LongNamesAreCutSoNoLineOutgrowsItsBuffer) {
  ChatLayoutState layout;
  layout.attached = {LayoutFileRecord(std::string(300, '"'), 1)};
  layout.detached = {LayoutFileRecord(std::string(300, '\x01'), 1)};
  const std::string text = FormatChatWndInfo(layout);
  EXPECT_EQ(NameReadBack(text, 1), std::string(kChatLayoutNameBytes, '"'));
  EXPECT_EQ(NameReadBack(text, 2), std::string(kChatLayoutNameBytes, '\x01'));
  for (size_t start = 0, end = 0; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    EXPECT_LT(end - start, kChatLayoutLineBytes);
  }
}

TEST(ChatLayoutFile, PlainNamesKeepTheirPlainForms) {
  struct Case {
    const char* name;
    bool longBrackets;
    const char* literal;
  };
  const Case cases[] = {
      {"Talk", true, "[[Talk]]"},     {"Talk", false, "\"Talk\""},  {"a]b", true, "[[a]b]]"},
      {"z]", true, "\"z]\""},         {"x]]y", true, "\"x]]y\""},   {"a\"b", true, "[[a\"b]]"},
      {"a\"b", false, "\"a\\034b\""}, {"a\\", false, "\"a\\092\""}, {"a\nb", true, "\"a\\010b\""},
  };
  for (const Case& c : cases) EXPECT_EQ(ChatLayoutNameLiteral(c.name, c.longBrackets), c.literal) << c.name;
}

}  // namespace

namespace {

class ChatLayoutFileOnDisk : public kestest::PlatformTest {};

TEST_F(ChatLayoutFileOnDisk, TheFileIsReplacedWholeAndAFailedWriteKeepsNothingHalf) {
  ChatLayoutState layout;
  layout.attached = {LayoutFileRecord("General", 1)};
  // Without the folder nothing can be written.
  EXPECT_FALSE(SaveChatWndInfo(layout));
  EXPECT_FALSE(plat::PathExists(dir.File("SaveData/ChatWndInfo_U.lua")));
  ASSERT_TRUE(plat::CreateDirectory(dir.File("SaveData")));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("SaveData/ChatWndInfo_U.lua"), "old"));
  EXPECT_TRUE(SaveChatWndInfo(layout));
  EXPECT_EQ(kestest::ReadTextFile(dir.File("SaveData/ChatWndInfo_U.lua")), FormatChatWndInfo(layout));
}

}  // namespace

namespace {

// What the next start makes of a written file: the sandboxed run, then the demo's rules script,
// which turns the tables into the context's records.
TEST(ChatLayoutFileReload, TheDemosRulesGiveBackTheRecordsAndRefuseAnEleventh) {
  kestest::ScopedClientContext context;
  ChatLayoutState written;
  written.canDragWnd = 1;
  for (int i = 0; i < 6; ++i) written.attached.push_back(LayoutFileRecord("tab \"" + std::to_string(i) + "]]", i % 2));
  for (int i = 0; i < 5; ++i) {
    ChatSubWndInfo record = LayoutFileRecord("away\\" + std::to_string(i), 1);
    record.x = 10 * i, record.y = 20 * i, record.width = 300, record.height = 95 + i;
    written.detached.push_back(record);
  }
  auto bridge = std::make_unique<CLuaBridge>();
  ASSERT_TRUE(bridge->Open());
  std::string error;
  SavedScriptRules rules;
  rules.tablePrefix = kChatLayoutTablePrefix;
  rules.maxTables = 11;  // one more than the client keeps: the rules refuse it
  rules.numbers = {kChatLayoutDragFlag};
  ASSERT_TRUE(savedscript::RunSandboxed(bridge->GetState(), FormatChatWndInfo(written), "layout", rules, error))
      << error;
  const std::string rulesFile =
      std::string(KES_SOURCE_DIR "/demo/pack/data/LuaFiles514/Lua Files/ChatWndInfo/ChatWndInfo_F.lua");
  ASSERT_EQ(luaL_dofile(bridge->GetState(), rulesFile.c_str()), 0);
  EXPECT_EQ(bridge->GetGlobalNumber("CanDragWnd"), 1);
  const ChatLayoutState& read = context->m_chatLayout;
  ASSERT_EQ(read.attached.size(), 6u);
  ASSERT_EQ(read.detached.size(), 4u) << "the eleventh record is refused";
  for (size_t i = 0; i < read.attached.size(); ++i) {
    EXPECT_EQ(read.attached[i].name, written.attached[i].name);
    EXPECT_EQ(read.attached[i].options, written.attached[i].options);
  }
  for (size_t i = 0; i < read.detached.size(); ++i) {
    EXPECT_EQ(read.detached[i].name, written.detached[i].name);
    EXPECT_EQ(
        (std::vector<int32_t>{read.detached[i].x, read.detached[i].y, read.detached[i].width, read.detached[i].height}),
        (std::vector<int32_t>{written.detached[i].x, written.detached[i].y, written.detached[i].width,
                              written.detached[i].height}));
  }
}

}  // namespace
