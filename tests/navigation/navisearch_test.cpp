// The target search: name words without regard to case, the list, level-range and database
// commands, and the list's order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/msgstringtable.h"
#include "navigation/navimgr.h"

namespace {

struct MobRow {
  const char* name;
  const char* dbName;
  int32_t level;
};

struct QueryCase {
  const char* query;
  int32_t kindFilter;
  std::vector<std::string> found;  // kind and text of each record, in list order
};

class NaviSearchTest : public testing::TestWithParam<QueryCase> {
 protected:
  void SetUp() override {
    const std::pair<int, const char*> prefixes[] = {{2322, "$$"}, {2323, "$$lv"}, {2324, "~"}, {2325, "$$all"}};
    for (const auto& [id, text] : prefixes) SetMsgStringForTest(id, text);
    CNaviMgr::DestroyInstance();
    ASSERT_TRUE(CNaviMgr::CreateInstance());
    AddMap("prontera", "Prontera City", {{"Poring", "PORING", 3}, {"Lunatic", "LUNATIC", 10}, {"Orc", "ORC", 50}},
           {"Kafra Staff"});
    AddMap("gl_in01", "Glast Heim Inn", {{"Willow", "WILLOW", 20}}, {});
    AddMap("prt_in", "Prontera Inn", {{"Boss", "BOSS", 200}}, {"Inn Keeper"});
    AddMap("payon", "Payon Village", {{"Deviruchi", "DEVIRUCHI", 64}, {"Poring", "PORING", 30}}, {"Kafra Payon"});
  }
  void TearDown() override {
    CNaviMgr::DestroyInstance();
    for (int id = 2322; id <= 2325; ++id) SetMsgStringForTest(id, nullptr);
  }
  void AddMap(const char* name, const char* display, const std::vector<MobRow>& mobs,
              const std::vector<const char*>& npcs) {
    auto map = std::make_unique<CNaviMapInfo>(InstanceCNaviMgr()->GetMapCount(), name, display, 100, 100, 5001);
    for (const MobRow& mob : mobs) {
      map->AddMob(
          std::make_unique<CNavi_Object>(navitype::kMonster, 1002, mob.name, mob.dbName, mob.level, 7, map.get()));
    }
    for (const char* npc : npcs) {
      map->AddNpc(std::make_unique<CNavi_Object>(navitype::kNpcDefault, 55, npc, "", 11, 12, map.get()));
    }
    map->FoldSearchNames();
    InstanceCNaviMgr()->AddMap(std::move(map));
  }
  static std::vector<std::string> Found() {
    std::vector<std::string> found;
    for (const CNaviTargetRecord& target : InstanceCNaviMgr()->GetTargets()) {
      found.push_back(std::to_string(target.kind) + ":" + target.text);
    }
    return found;
  }
};

TEST_P(NaviSearchTest, FindsTheTargetsOfTheQuery) {
  EXPECT_TRUE(InstanceCNaviMgr()->SearchTargets(GetParam().query, GetParam().kindFilter));
  EXPECT_EQ(Found(), GetParam().found) << GetParam().query;
}

INSTANTIATE_TEST_SUITE_P(
    Queries, NaviSearchTest,
    testing::Values(QueryCase{"$$lv10~20", 0, {"3:Lunatic", "3:Willow"}}, QueryCase{"$$lv50", 2, {"3:Orc"}},
                    QueryCase{"$$lv30~", 0, {"3:Orc", "3:Deviruchi", "3:Poring"}},
                    // Ranges outside 1 to 200 or upside down are names; so is "$$lv" alone.
                    QueryCase{"$$lv0~10", 0, {}}, QueryCase{"$$lv20~10", 0, {}}, QueryCase{"$$lv", 0, {}},
                    QueryCase{"$$all", 1, {"1:prontera", "1:payon"}},
                    QueryCase{"$$all", 2, {"2:Kafra Staff", "2:Inn Keeper", "2:Kafra Payon"}}, QueryCase{"$$DB", 0, {}},
                    QueryCase{"$$DB PORING", 0, {"3:Poring", "3:Poring"}}, QueryCase{"$$DB poring", 0, {}},
                    QueryCase{"$$DB PORING ORC", 0, {}},
                    // Two words of the map's names find the map with its monsters at no cell; indoor maps only
                    // as "gl_in01".
                    QueryCase{"  PRON   city ", 0, {"1:prontera", "3:Poring", "3:Lunatic", "3:Orc"}},
                    QueryCase{"inn", 0, {"1:gl_in01", "3:Willow", "2:Inn Keeper"}}, QueryCase{"KAFRA", 3, {}},
                    QueryCase{"kafra", 2, {"2:Kafra Staff", "2:Kafra Payon"}},
                    QueryCase{"poring", 0, {"3:Poring", "3:Poring"}}, QueryCase{"poring", 1, {}}));

TEST_F(NaviSearchTest, CellsOfTheRecordsAndAQueryWithoutWords) {
  CNaviMgr& navigation = *InstanceCNaviMgr();
  ASSERT_TRUE(navigation.SearchTargets("prontera", 0));
  const CNaviMapInfo* prontera = navigation.FindMap("prontera");
  EXPECT_EQ(navigation.GetTargets()[0], (CNaviTargetRecord{navikind::kWholeMap, prontera, -1, -1, "prontera"}));
  EXPECT_EQ(navigation.GetTargets()[1].x, -1000);
  ASSERT_TRUE(navigation.SearchTargets("Orc", 3));
  ASSERT_EQ(navigation.GetTargets().size(), 1u);
  EXPECT_EQ(navigation.GetTargets()[0].Target(), prontera->GetMobs()[2].get());
  EXPECT_EQ(navigation.GetTargets()[0].x, 50);
  EXPECT_EQ(navigation.GetTargets()[0].y, 7);
  const auto kept = Found();
  EXPECT_FALSE(navigation.SearchTargets("   ", 0));
  EXPECT_FALSE(navigation.SearchTargets("", 0));
  EXPECT_EQ(Found(), kept);
}

TEST_F(NaviSearchTest, NamesOfAnyLengthAreComparedWhole) {
  const std::string longName = std::string(150, 'a') + "tail";
  AddMap("far", "Far", {{longName.c_str(), "LONG", 5}}, {});
  CNaviMgr& navigation = *InstanceCNaviMgr();
  ASSERT_TRUE(navigation.SearchTargets("TAIL", 3));
  EXPECT_EQ(Found(), (std::vector<std::string>{"3:" + longName}));
  ASSERT_TRUE(navigation.SearchTargets(std::string(140, 'A') + "tail", 3));
  EXPECT_EQ(Found().size(), 1u);
  ASSERT_TRUE(navigation.SearchTargets(std::string(151, 'a'), 3));
  EXPECT_TRUE(Found().empty());
}

TEST_F(NaviSearchTest, TheListSortsByDescendingBytes) {
  CNaviMgr& navigation = *InstanceCNaviMgr();
  ASSERT_TRUE(navigation.SearchTargets("$$all", 0));
  navigation.SortTargets();
  const auto found = navigation.GetTargets();
  ASSERT_EQ(found.size(), 12u);
  for (size_t i = 1; i < found.size(); ++i) EXPECT_GE(found[i - 1].text, found[i].text);
  EXPECT_EQ(found.front().text, "prontera");
  EXPECT_EQ(found.back().text, "Boss");
}

}  // namespace
