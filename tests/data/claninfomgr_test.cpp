// The clan record: what a reset leaves and the order of the related clans.
#include "data/claninfomgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ClanInfoTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(CClanInfoMgr::CreateInstance()); }
  void TearDown() override { CClanInfoMgr::DestroyInstance(); }
  static CClanInfoMgr& clan() { return *InstanceCClanInfoMgr(); }
};

TEST_F(ClanInfoTest, RelationsKeepTheirListsOrder) {
  const std::vector<std::string> allies{"Sword", "Arch"}, enemies{"Venom"};
  clan().AddRelations(0, allies);
  clan().AddRelations(1, enemies);
  EXPECT_EQ(clan().relations, (std::vector<ClanRelation>{{0, "Sword"}, {0, "Arch"}, {1, "Venom"}}));
}

TEST_F(ClanInfoTest, ResetEmptiesEverything) {
  CClanInfoMgr& c = clan();
  c.clanName = "Golden";
  c.masterName = "Master";
  c.mapName = "prontera";
  c.displayValue = 1;
  c.onlineCount = 3;
  c.memberCount = 40;
  c.clanId = 4;
  c.hasClan = 1;
  c.relations.push_back({1, "Venom"});
  c.Reset();
  EXPECT_TRUE(c.clanName.empty() && c.masterName.empty() && c.mapName.empty());
  EXPECT_EQ(c.displayValue | c.onlineCount | c.memberCount | c.clanId, 0);
  EXPECT_EQ(c.hasClan, 0);
  EXPECT_TRUE(c.relations.empty());
}

}  // namespace
