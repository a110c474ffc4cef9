// The item-information script and the loader every script-fed table shares.
#include "data/iteminfomgr.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <filesystem>

#include "core/file/filesystem.h"
#include "data/tablescript.h"
#include "platform/log.h"
#include "platform/msgbox.h"
#include "support/lua_chunk.h"
#include "support/pack_fixture.h"
#include "support/temp_dir.h"

namespace {

using kestest::CompileLuaChunk;

class ItemInfoTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.File("System"));
    plat::SetMessageBoxService(&boxes);
  }
  void TearDown() override { plat::SetMessageBoxService(nullptr); }
  void WriteScript(const std::string& bytes, const std::string& path = "System/iteminfo_true.lub") {
    ASSERT_TRUE(kestest::WriteTextFile(dir.File(path), bytes));
  }
  // Loads a main that returns what the row calls answered.
  bool LoadMain(const std::string& body) {
    WriteScript("function main()\n" + body + "\nend\n");
    return manager.Load();
  }

  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  kestest::ScopedFileSystem fs;
  plat::ScriptedMessageBox boxes;
  CItemInfoMgr manager;
};

TEST_F(ItemInfoTest, ScriptFillsTheItems) {
  ASSERT_TRUE(LoadMain(R"(
    assert(AddItem(1101, "Blade", "blade", "Sword", "sword", 3, 2))
    assert(AddItem("1201", 5, "knife", "Knife", "knife", "4", 1))
    assert(AddItemUnidentifiedDesc(1101, "Unknown."))
    assert(AddItemIdentifiedDesc(1101, "Sharp."))
    assert(AddItemIdentifiedDesc(1101, "Heavy."))
    assert(AddItemEffectInfo(1101, 77))
    assert(AddItemIsCostume(1101, true))
    assert(AddItemIsCostume(1201, false))
    return true, "good")"));
  EXPECT_TRUE(boxes.TakeShown().empty());
  const auto& items = manager.GetItems();
  ASSERT_EQ(items.count(1101), 1u);
  const CItemInfoMgr::lcData& sword = items.at(1101);
  EXPECT_EQ(sword.unidentifiedDisplayName, "Blade");
  EXPECT_EQ(sword.identifiedResourceName, "sword");
  EXPECT_EQ(sword.identifiedDescription, (std::vector<std::string>{"Sharp.", "Heavy."}));
  EXPECT_EQ(sword.unidentifiedDescription, std::vector<std::string>{"Unknown."});
  EXPECT_EQ(sword.slotCount, 3);
  EXPECT_EQ(sword.ClassNum, 2);
  EXPECT_EQ(items.at(1201).unidentifiedDisplayName, "5") << "a number passes as a text";
  EXPECT_EQ(items.at(1201).slotCount, 4) << "a numeric text passes as a number";
  EXPECT_EQ(manager.GetEffectInfo(1101), 77);
  EXPECT_EQ(manager.GetIsCostume(1101), 1);
  EXPECT_EQ(manager.GetIsCostume(1201), 0);

  // Numbers the script never named: no effect, not a costume, and no entry made by asking.
  EXPECT_EQ(manager.GetEffectInfo(5), -1);
  EXPECT_EQ(manager.GetItems().count(5), 0u);
  EXPECT_EQ(manager.GetIsCostume(5), 0);
  EXPECT_EQ(manager.GetItems().count(5), 0u);
}

// A row function's answer to a bad call: main hands it back, and the load fails with it.
struct RowCase {
  const char* name;
  const char* call;
  const char* message;
};

class ItemInfoRowCases : public ItemInfoTest, public testing::WithParamInterface<RowCase> {};

TEST_P(ItemInfoRowCases, AnswerFalseWithTheMessageAndStoreNothing) {
  EXPECT_FALSE(LoadMain(std::string("local ok, message = ") + GetParam().call + "\nreturn ok, message"));
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "CItemInfoMgr");
  EXPECT_EQ(shown[0].text, std::string("error found :") + GetParam().message);
  EXPECT_TRUE(manager.GetItems().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ItemInfoRowCases,
    testing::Values(
        // Arguments are found from the top: with six, the sixth stands where the seventh should,
        // and the item id (before the first argument) reads 0.
        RowCase{"SixArguments", R"(AddItem(1, "a", "b", "c", "text", 6))", "6th argment is must number [itemID:0]"},
        RowCase{"SeventhNotANumber", R"(AddItem(1, "a", "b", "c", "d", 6, "x"))", "7th argment is must number"},
        RowCase{"FifthNotAText", R"(AddItem(9, "a", "b", "c", {}, 6, 7))", "5th argment is must string [itemID:9]"},
        RowCase{"ThirdNotAText", R"(AddItem(9, "a", nil, "c", "d", 6, 7))", "3th argment is must string [itemID:9]"},
        RowCase{"FirstNotANumber", R"(AddItem("x", "a", "b", "c", "d", 6, 7))", "1st argment is must number [itemID:0]"},
        RowCase{"DescriptionLine", R"(AddItemIdentifiedDesc(1, {}))", "2nd argment is must string"},
        RowCase{"DescriptionItem", R"(AddItemUnidentifiedDesc("x", "line"))", "1st argment is must number"},
        RowCase{"EffectValue", R"(AddItemEffectInfo(1, "x"))", "2nd argment is must number"},
        RowCase{"CostumeNumber", R"(AddItemIsCostume(1, 1))", "2nd argment is must boolean"}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST_F(ItemInfoTest, MainsAnswerIsChecked) {
  EXPECT_FALSE(LoadMain("return false, \"bad\""));
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "error found :bad");
  EXPECT_EQ(shown[0].caption, "CItemInfoMgr");

  EXPECT_FALSE(LoadMain("return true, {}"));
  shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "second return value is not string...");

  EXPECT_FALSE(LoadMain("error(\"broken\")"));
  shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].text.find("broken"), std::string::npos);

  WriteScript("x = 1");
  EXPECT_FALSE(manager.Load()) << "no main";
  EXPECT_EQ(boxes.TakeShown().size(), 1u);
}

TEST_F(ItemInfoTest, MissingOrBrokenFileShowsOneBox) {
  EXPECT_FALSE(manager.Load());
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "cannot open System/iteminfo_true.lub");

  WriteScript("this is not lua");
  EXPECT_FALSE(manager.Load());
  shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].text.find("iteminfo_true.lub:1:"), std::string::npos) << shown[0].text;
}

// The tables' scripts run under the scripts' budget too: a file or a main that never ends fails
// with its box and a line naming the file.
TEST_F(ItemInfoTest, ARunawayScriptFailsTheLoad) {
  for (const std::string& script :
       {std::string("while true do end"), std::string("function main() local s = 'x' "
                                                      "while true do s = s .. s end end")}) {
    WriteScript(script);
    plat::LogCapture notes;
    EXPECT_FALSE(manager.Load()) << script;
    EXPECT_TRUE(notes.Contains("iteminfo_true.lub")) << script;
    EXPECT_EQ(boxes.TakeShown().size(), 1u) << script;
  }
}

TEST_F(ItemInfoTest, ScriptStateHasTheDataScriptLibrariesOnly) {
  EXPECT_TRUE(LoadMain(R"(
    for _, name in ipairs({"os", "io", "dofile", "loadfile", "require", "package", "debug"}) do
      if _G[name] ~= nil then return false, name end
    end
    return true, string.format("%d", math.floor(2.5)) .. table.concat({"a"}))"));
  EXPECT_TRUE(boxes.TakeShown().empty());
}

// The loader every script-fed table shares: Lua's own file loader, found without regard to case.
class TableScriptTest : public ItemInfoTest {
 protected:
  // Loads the file into a fresh state and runs it; the global "Value", or the error text.
  std::string Run(const char* name) {
    CTableScript script("Test");
    lua_State* state = script.GetState();
    if (LoadScriptFile(state, name) != 0 || lua_pcall(state, 0, 0, 0) != 0) return lua_tostring(state, -1);
    lua_getglobal(state, "Value");
    const char* value = lua_tostring(state, -1);
    return value ? value : "(nil)";
  }
};

TEST_F(TableScriptTest, SourceOrCompiledWithAnExecutableLine) {
  std::filesystem::create_directories(dir.File("lUAtABLES"));
  WriteScript("Value = 'source'", "lUAtABLES/MapInfo_True.lub");
  EXPECT_EQ(Run("LuaTables\\mapInfo_true.lub"), "source");
  EXPECT_EQ(Run("luatables/mapinfo_TRUE.lub"), "source");

  WriteScript("#!/usr/bin/lua\nValue = 'after the first line'", "System/hash.lua");
  EXPECT_EQ(Run("System/hash.lua"), "after the first line");
  // Source keeps its line numbers.
  WriteScript("#!/usr/bin/lua\n\nerror('line three')", "System/hash.lua");
  EXPECT_NE(Run("System/hash.lua").find("hash.lua:3:"), std::string::npos);

  WriteScript(CompileLuaChunk("Value = 'compiled'"), "System/compiled.lub");
  EXPECT_EQ(Run("System/compiled.lub"), "compiled");
  WriteScript("#!/usr/bin/lua\n" + CompileLuaChunk("Value = 'compiled after #'"), "System/compiled.lub");
  EXPECT_EQ(Run("System/compiled.lub"), "compiled after #");

  EXPECT_EQ(Run("System/absent.lub"), "cannot open System/absent.lub");
}

TEST_F(TableScriptTest, ChunkOfA32BitCompilerIsRefused) {
  // The header of a 32-bit luac: a 4-byte size_t, which a 64-bit Lua 5.1 cannot read.
  std::string chunk = CompileLuaChunk("Value = 'x'");
  ASSERT_GT(chunk.size(), 12u);
  chunk[8] = 4;
  WriteScript(chunk, "System/foreign.lub");
  EXPECT_NE(Run("System/foreign.lub").find("bad header in precompiled chunk"), std::string::npos);
}

}  // namespace
