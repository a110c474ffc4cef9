// The navigation graph's records: ids given once, filtered link types, a monster's job and amount,
// the visited mark of ordinary maps only, and the look-ups over the tables.
#include <gtest/gtest.h>

#include <memory>

#include "navigation/navimgr.h"
#include "support/context_fixture.h"

namespace {

TEST(NaviGraph, IdsAreGivenOnceAndTypesFiltered) {
  CNavi_Object npc(navitype::kNpcDefault, 0, "Kafra", nullptr, 1, 2, nullptr);
  EXPECT_EQ(npc.GetId(), -1);
  EXPECT_TRUE(npc.SetId(7));
  EXPECT_FALSE(npc.SetId(8));
  EXPECT_EQ(npc.GetId(), 7);
  EXPECT_EQ(npc.GetSecondName(), "");
  npc.SetType(navitype::kMonster);
  EXPECT_EQ(npc.GetType(), navitype::kUntyped);

  CNavi_Link link(209, 0, "gate", "", 1, 2, nullptr, nullptr, 3, 4);
  EXPECT_EQ(link.GetType(), 209);  // the constructor keeps it
  const std::pair<int32_t, int32_t> types[] = {{207, 200}, {203, 203}, {206, 206}, {199, 200}, {400, 200}};
  for (const auto& [given, kept] : types) {
    link.SetType(given);
    EXPECT_EQ(link.GetType(), kept) << given;
  }
  EXPECT_FALSE(link.SetPos(-1, 5));
  EXPECT_EQ(link.GetX(), 1);
}

TEST(NaviGraph, AMonsterValueHoldsJobAndAmount) {
  const int32_t value = (50 << 16) | 1033;
  const CNavi_Object mob(navitype::kMonster, value, "Boss", "BOSS", 10, 0, nullptr);
  const CNavi_Object boss(navitype::kBossMonster, value, "Boss", "BOSS", 10, 0, nullptr);
  const CNavi_Object npc(navitype::kNpcDefault, value, "Npc", "", 10, 0, nullptr);
  EXPECT_EQ(mob.GetJob(), 1033);
  EXPECT_EQ(mob.GetAmount(), 50);
  EXPECT_EQ(boss.GetJob(), 1033);
  EXPECT_EQ(npc.GetJob(), value);
  EXPECT_EQ(npc.GetAmount(), 50);
  // A negative value is read unsigned.
  const CNavi_Object many(navitype::kMonster, static_cast<int32_t>(0xFFFF0001u), "", "", 0, 0, nullptr);
  EXPECT_EQ(many.GetJob(), 1);
  EXPECT_EQ(many.GetAmount(), 0xFFFF);
}

TEST(NaviGraph, MapsMarkVisitedOnlyForTheOrdinaryKindAndFindTheirObjects) {
  CNaviMapInfo field(0, "prt_fild01", "Field", 100, 100, CNaviMapInfo::kOrdinaryKind);
  CNaviMapInfo inn(1, "prt_in", "Inn", 10, 10, 5005);
  field.SetVisited(true);
  inn.SetVisited(true);
  EXPECT_TRUE(field.IsVisited());
  EXPECT_FALSE(inn.IsVisited());

  for (int32_t i = 0; i < 3; ++i) {
    auto npc = std::make_unique<CNavi_Object>(navitype::kNpcDefault, 0, "Npc", "", i, i, &field);
    npc->SetId(4 + i);
    field.AddNpc(std::move(npc));
  }
  EXPECT_FALSE(field.AddNpc(nullptr));
  EXPECT_EQ(field.FindNpc(5, false), nullptr);
  EXPECT_EQ(field.FindNpc(5, true), field.GetNpcs()[1].get());
  EXPECT_EQ(field.FindNpc(2, false), field.GetNpcs()[2].get());
  EXPECT_EQ(field.FindNpcAt(2, 2), field.GetNpcs()[2].get());
  EXPECT_EQ(field.FindNpcByName(nullptr), nullptr);
  EXPECT_TRUE(field.HasNpc(field.GetNpcs()[0].get()));

  auto link = std::make_unique<CNavi_Link>(200, 0, "gate", "", 5, 5, &field, &inn, 7, 8);
  CNavi_Link copy(201, 0, "other", "", 5, 5, &field, &inn, 7, 8);
  CNavi_Link elsewhere(201, 0, "other", "", 5, 5, &field, &inn, 7, 9);
  CNavi_Link* added = link.get();
  field.AddLink(std::move(link));
  EXPECT_TRUE(added->IsSameLink(copy));
  EXPECT_FALSE(added->IsSameLink(elsewhere));
  EXPECT_EQ(field.FindEqualLink(copy), added);
  EXPECT_EQ(added->GetDestMapName(), "prt_in");

  // Passes to links are found by the links' arrival cells; erasing the last gives the end.
  added->AddPass({&copy, 3});
  added->AddPass({&elsewhere, 4});
  EXPECT_EQ(added->FindPassTo(7, 9), &elsewhere);
  EXPECT_EQ(added->FindPassAt(5, 5), &copy);
  const auto after = added->ErasePass(added->PassBegin() + 1);
  EXPECT_EQ(after, added->PassEnd());
  EXPECT_EQ(added->GetPassCount(), 1);
}

class NaviGraphManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    CNaviMgr::DestroyInstance();
    ASSERT_TRUE(CNaviMgr::CreateInstance());
    auto prontera = std::make_unique<CNaviMapInfo>(0, "prontera", "Prontera", 300, 300, 5001);
    auto npc = std::make_unique<CNavi_Object>(navitype::kNpcDefault, 0, "Kafra", "", 1, 1, prontera.get());
    npc->SetId(9999);
    prontera->AddNpc(std::move(npc));
    auto mob = std::make_unique<CNavi_Object>(navitype::kMonster, 0, "Poring", "", 1, 1, prontera.get());
    mob->SetId(20000);
    prontera->AddMob(std::move(mob));
    auto link = std::make_unique<CNavi_Link>(200, 0, "gate", "", 1, 1, prontera.get(), prontera.get(), 2, 2);
    link->SetId(20000);
    prontera->AddLink(std::move(link));
    Navi().AddMap(std::move(prontera));
    auto wing = std::make_unique<CNavi_Link>(navitype::kScroll, 0, "Wing", nullptr, 0, 0, nullptr,
                                             Navi().FindMap("prontera"), 5, 5);
    scroll = wing.get();
    Navi().AddScrollLink(std::move(wing));
  }
  void TearDown() override { CNaviMgr::DestroyInstance(); }
  CNaviMgr& Navi() { return *InstanceCNaviMgr(); }

  kestest::ScopedClientContext context;
  CNavi_Link* scroll = nullptr;
};

TEST_F(NaviGraphManagerTest, ObjectsByIdAboveTheListPlacesWithTheirFlags) {
  const CNaviMapInfo& map = *Navi().FindMap("prontera");
  EXPECT_EQ(Navi().FindObjectById(9999, 0x111), nullptr);
  EXPECT_EQ(Navi().FindObjectById(20000, CNaviMgr::kFindNpcs), nullptr);
  EXPECT_EQ(Navi().FindObjectById(20000, CNaviMgr::kFindMobs), map.GetMobs()[0].get());
  EXPECT_EQ(Navi().FindObjectById(20000, CNaviMgr::kFindLinks), map.GetLinks()[0].get());
  EXPECT_EQ(Navi().FindObjectById(20000, 0x111), map.GetMobs()[0].get());
  EXPECT_EQ(Navi().FindMap("Prontera"), nullptr);
}

TEST_F(NaviGraphManagerTest, AScrollStartsOnTheMapThePlayerIsOn) {
  context->m_currentMapName = "prontera";
  EXPECT_EQ(scroll->GetMap(), Navi().FindMap("prontera"));
  EXPECT_EQ(Navi().GetCurrentMapCache(), Navi().FindMap("prontera"));
  context->m_currentMapName = "nowhere";
  EXPECT_EQ(scroll->GetMap(), nullptr);
  EXPECT_EQ(Navi().GetCurrentMapCache(), nullptr);

  Navi().ClearGraph();
  EXPECT_EQ(Navi().GetMapCount(), 0);
  EXPECT_EQ(Navi().GetScrollLinkCount(), 0);
  EXPECT_EQ(Navi().FindMap("prontera"), nullptr);
  EXPECT_EQ(Navi().GetBestCost(), 50000);
}

TEST(NaviGraph, TheEmptyTargetRecord) {
  const CNaviTargetRecord empty;
  EXPECT_EQ(empty.kind, -1);
  EXPECT_EQ(empty.Map(), nullptr);
  EXPECT_EQ(empty.Target(), nullptr);
  EXPECT_EQ(empty.x, -1);
  EXPECT_EQ(empty.y, -1);
  EXPECT_EQ(empty.text, "");
}

}  // namespace
