// The town information table and its script.
#include "data/towninfomgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/table_script_fixture.h"

namespace {

class TownInfoTest : public kestest::TableScriptTest {
 protected:
  bool Load(const std::string& body) {
    WriteScript("System/Towninfo.lub", body);
    return manager->Load();
  }
  std::unique_ptr<CTownInfoMgr> manager = std::make_unique<CTownInfoMgr>();
};

void ExpectEmptyEntry(const TownInfo& info) {
  EXPECT_EQ(info.type, -1);
  EXPECT_EQ(info.x, -1);
  EXPECT_EQ(info.y, -1);
  EXPECT_EQ(info.name, "");
  EXPECT_EQ(info.iconPath, "");
}

TEST_F(TownInfoTest, EntriesAreFoundByTheNameBeforeItsDot) {
  ASSERT_TRUE(Load(R"(function main()
    AddTownInfo('x', 'Tool shop', 10, 20, 0)
    AddTownInfo('x', 'Quest board', 30.9, 40, 9)
    AddTownInfo('y', 3, 1, 2, 4)
    return true, 'good'
  end)"));
  EXPECT_TRUE(TakeBoxes().empty());
  for (const char* asked : {"x", "x.rsw", "x.gat.rsw"}) {
    const TownInfo first = manager->GetTownInfo(asked, 0);
    EXPECT_EQ(first.name, "Tool shop") << asked;
    EXPECT_EQ(first.x, 10);
    EXPECT_EQ(first.y, 20);
    EXPECT_EQ(first.iconPath, "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\Information\\Store.bmp");
  }
  const TownInfo second = manager->GetTownInfo("x", 1);
  EXPECT_EQ(second.name, "Quest board") << "entries keep their order";
  EXPECT_EQ(second.x, 30);
  EXPECT_EQ(second.iconPath, "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\minimap\\Quest.bmp");
  EXPECT_EQ(manager->GetTownInfo("y", 0).name, "3") << "a number passes as a name";
  for (int32_t index : {2, -1}) ExpectEmptyEntry(manager->GetTownInfo("x", index));
  ExpectEmptyEntry(manager->GetTownInfo("X", 0));
  ExpectEmptyEntry(manager->GetTownInfo("z", 0));
}

// The list of a map is its entries as found one by one, by the name before its dot.
TEST_F(TownInfoTest, TheListOfAMapIsItsEntriesInOrder) {
  manager->AddEntry("x", "Tool shop", 10, 20, 0);
  manager->AddEntry("y", "Inn", 5, 6, 5);
  manager->AddEntry("x", "Quest board", 30, 40, 9);
  struct Asked {
    const char* name;
    const char* map;  // whose entries it gets; null: none
  };
  for (const Asked& asked : {Asked{"x", "x"}, Asked{"x.rsw", "x"}, Asked{"y.gat.rsw", "y"}, Asked{"X", nullptr},
                             Asked{"z", nullptr}, Asked{"", nullptr}}) {
    const std::vector<TownInfo>& list = manager->GetTownList(asked.name);
    if (!asked.map) {
      EXPECT_TRUE(list.empty()) << asked.name;
      continue;
    }
    ASSERT_EQ(list.size(), std::string(asked.map) == "x" ? 2u : 1u) << asked.name;
    for (size_t i = 0; i < list.size(); ++i) {
      const TownInfo one = manager->GetTownInfo(asked.map, static_cast<int32_t>(i));
      EXPECT_EQ(list[i].name, one.name) << asked.name << " " << i;
      EXPECT_EQ(list[i].x, one.x);
      EXPECT_EQ(list[i].y, one.y);
      EXPECT_EQ(list[i].type, one.type);
      EXPECT_EQ(list[i].iconPath, one.iconPath);
    }
  }
  EXPECT_EQ(manager->GetTownList("x.rsw")[1].name, "Quest board");
}

TEST_F(TownInfoTest, ATypeOutsideTheTenIconsHasNoIcon) {
  manager->AddEntry("m", "far", 1, 1, 10);
  manager->AddEntry("m", "below", 1, 1, -1);
  manager->AddEntry("m", "warp", 1, 1, 8);
  EXPECT_EQ(manager->GetTownInfo("m", 0).iconPath, "");
  EXPECT_EQ(manager->GetTownInfo("m", 0).type, 10);
  EXPECT_EQ(manager->GetTownInfo("m", 1).iconPath, "");
  EXPECT_NE(manager->GetTownInfo("m", 2).iconPath.find("warp.bmp"), std::string::npos);
}

TEST_F(TownInfoTest, ArgumentsAreCheckedFromTheLast) {
  struct Case {
    const char* call;
    const char* box;
  } cases[] = {
      {"AddTownInfo('a', 'b', 1, 2, 'z')", "error found :5th argment is must number"},
      {"AddTownInfo('a', 'b', 1, 'z', 'z')", "error found :5th argment is must number"},
      {"AddTownInfo('a', 'b', 1, 'z', 3)", "error found :4th argment is must number"},
      {"AddTownInfo('a', 'b', {}, 2, 3)", "error found :3th argment is must number"},
      {"AddTownInfo('a', nil, 1, 2, 3)", "error found :2nd argment is must string"},
      {"AddTownInfo({}, 'b', 1, 2, 3)", "error found :1st argment is must string"},
      {"AddTownInfo('b', 1, 2, 3)", "error found :1st argment is must string"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Load(RowMain("", c.call))) << c.call;
    EXPECT_EQ(OnlyBoxText("CTownInfoMgr"), c.box);
  }
  ExpectEmptyEntry(manager->GetTownInfo("a", 0));
  // What a failing script stored before failing stays.
  EXPECT_FALSE(Load("function main() AddTownInfo('k', 'kept', 1, 2, 3) error('late') end"));
  EXPECT_NE(OnlyBoxText("CTownInfoMgr").find("late"), std::string::npos);
  EXPECT_EQ(manager->GetTownInfo("k", 0).name, "kept");
}

}  // namespace
