// The card illustration, the parameter change strip and the monster picture on the real window
// manager: which card message shows, swaps or closes the picture; the strip's sums over the worn
// slots, their overlap and parameter lists of other lengths; the saved place; the monster sprite's
// name check and centring.
#include "windows/character/itemviewwnds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "data/itemtexttables.h"
#include "data/msgstringtable.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"

namespace {

using ParamWnd = UIItemParamChangeDisplayWnd;

constexpr int32_t kViewCardA = 4001, kViewCardB = 4002, kViewPlainItem = 501;

class ItemViewWindows : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    LoadMsgStringTable();
    ItemTables().Reset();
    ItemTextTables& tables = ItemTables();
    for (int32_t card : {kViewCardA, kViewCardB}) {
      tables.items[card].identifiedName = "Card";
      tables.cards[card].illustration = card == kViewCardA ? "poring" : "drops";
    }
    tables.items[kViewPlainItem].identifiedName = "Potion";
  }
  void TearDown() override {
    for (int id : {kWindowIdCardItemIllust, kWindowIdItemParamChange, kWindowIdMonsterDisplay}) {
      if (Manager().GetOpenWindow(id)) Manager().CloseWindowById(id);
    }
    Frame();
    ItemTables().Reset();
    DialogWindowTest::TearDown();
  }
  static void ShowCard(UIWindow* w, const char* number) {
    w->HandleMessage(nullptr, kWndMsgShowTarget, reinterpret_cast<intptr_t>(number), 1, 0, 0);
  }
  bool IllustOpen() {
    Frame();
    return Manager().GetOpenWindow(kWindowIdCardItemIllust) != nullptr;
  }
  // A worn single item in an equipment slot, worn at the location, with its table entry.
  void Wear(int slot, int32_t number, uint32_t location, std::vector<int32_t> params, int32_t mask) {
    CItemRecord& record = context->m_equipSlots[slot];
    record.SetItemNumber(number);
    record.m_index = 10 + slot;
    record.m_count = 1;
    record.m_wearLocation = location;
    ItemTextEntry& entry = ItemTables().items[number];
    entry.params = std::move(params);
    entry.slotTableCount = mask;
  }
  static void Offer(ParamWnd* w, const char* number) {
    w->HandleMessage(nullptr, ParamWnd::kMsgShowItem, reinterpret_cast<intptr_t>(number), 1, 0, 0);
  }
};

TEST_F(ItemViewWindows, TheSameCardClosesAnotherSwapsAndANonCardCloses) {
  auto* w = Open<UICardItemIllustWnd>(kWindowIdCardItemIllust);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->NumberText(), GetMsgString(UICardItemIllustWnd::kMsgNoCardShown));
  ShowCard(w, "4001");
  EXPECT_TRUE(IllustOpen());
  EXPECT_EQ(w->NumberText(), "4001");
  EXPECT_NE(w->IllustrationPath().find("cardBmp\\poring.bmp"), std::string::npos);
  EXPECT_TRUE(w->Identified());
  ShowCard(w, "4002");
  EXPECT_TRUE(IllustOpen());
  EXPECT_NE(w->IllustrationPath().find("cardBmp\\drops.bmp"), std::string::npos);
  ShowCard(w, "4002");
  EXPECT_FALSE(IllustOpen()) << "the card already shown";
  w = Open<UICardItemIllustWnd>(kWindowIdCardItemIllust);
  ASSERT_NE(w, nullptr);
  ShowCard(w, "4001");
  ShowCard(w, "501");
  EXPECT_FALSE(IllustOpen()) << "an item without a card entry";
}

TEST_F(ItemViewWindows, TheStripBeforeAnyItemComputesWithItsFirstNumber) {
  Wear(2, 1201, 0x02, {30, 0}, 0x02);
  auto* w = Open<ParamWnd>(kWindowIdItemParamChange);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->NumberText(), ParamWnd::kFirstItemNumber);
  EXPECT_EQ(w->CurrentAttack(), 30);
  EXPECT_EQ(w->AttackAfter(), 30);
}

TEST_F(ItemViewWindows, WithNothingWornTheAfterValuesAreTheItemsOwn) {
  ItemTables().items[1301].params = {25, 4};
  ItemTables().items[1301].slotTableCount = 0x02;
  auto* w = Open<ParamWnd>(kWindowIdItemParamChange);
  ASSERT_NE(w, nullptr);
  Offer(w, "1301");
  EXPECT_EQ(w->CurrentAttack(), 0);
  EXPECT_EQ(w->CurrentDefence(), 0);
  EXPECT_EQ(w->AttackAfter(), 25);
  EXPECT_EQ(w->DefenceAfter(), 4);
  Frame();
}

TEST_F(ItemViewWindows, AnItemCoveringTwoSlotsCountsOnceAndIsReplacedOnce) {
  // A two-handed item listed in two slots, and a shield elsewhere.
  Wear(2, 1401, 0x22, {40, 2}, 0x22);
  Wear(5, 1401, 0x22, {40, 2}, 0x22);
  Wear(3, 2101, 0x10, {0, 9}, 0x10);
  ItemTables().items[1302].params = {50, 0};
  ItemTables().items[1302].slotTableCount = 0x02;
  auto* w = Open<ParamWnd>(kWindowIdItemParamChange);
  ASSERT_NE(w, nullptr);
  Offer(w, "1302");
  EXPECT_EQ(w->CurrentAttack(), 40);
  EXPECT_EQ(w->CurrentDefence(), 11);
  EXPECT_EQ(w->AttackAfter(), 50);
  EXPECT_EQ(w->DefenceAfter(), 9);
  EXPECT_EQ(w->GetWornItemForLocation(0x10).GetItemNumber(), 2101);
  EXPECT_EQ(w->GetWornItemForLocation(-1).m_index, 0);
  EXPECT_EQ(w->GetWornItemForLocation(0x100).m_index, 0);
}

TEST_F(ItemViewWindows, ParameterListsOfOtherLengthsCountAsNothing) {
  Wear(2, 1501, 0x02, {7}, 0x02);
  Wear(3, 2201, 0x10, {1, 2, 3}, 0x10);
  ItemTables().items[1502].params = {9, 9, 9};
  ItemTables().items[1502].slotTableCount = 0x02;
  auto* w = Open<ParamWnd>(kWindowIdItemParamChange);
  ASSERT_NE(w, nullptr);
  Offer(w, "1502");
  EXPECT_EQ(w->CurrentAttack(), 0);
  EXPECT_EQ(w->CurrentDefence(), 0);
  EXPECT_EQ(w->AttackAfter(), 0);
  EXPECT_EQ(w->DefenceAfter(), 0);
  int32_t pair[2] = {5, 5};
  EXPECT_FALSE(ParamWnd::ParamPair(1501, pair));
  EXPECT_EQ(pair[0], 0);
}

TEST_F(ItemViewWindows, ChangedEquipmentIsTakenOnTheRefresh) {
  ItemTables().items[1303].params = {20, 0};
  ItemTables().items[1303].slotTableCount = 0x02;
  auto* w = Open<ParamWnd>(kWindowIdItemParamChange);
  ASSERT_NE(w, nullptr);
  Offer(w, "1303");
  EXPECT_EQ(w->AttackAfter(), 20);
  Wear(2, 1304, 0x02, {35, 0}, 0x02);
  w->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  EXPECT_EQ(w->CurrentAttack(), 35);
  EXPECT_EQ(w->AttackAfter(), 20);
  Frame();
}

TEST_F(ItemViewWindows, TheSavedPlaceIsKeptOnlyWhenItFits) {
  auto* w = Open<ParamWnd>(kWindowIdItemParamChange);
  ASSERT_NE(w, nullptr);
  // The manager's own record: the window writes into it again when it goes.
  UIRectInfo& record = Manager().GetRectInfo("ITEMPARAMCHANGEDISPLAYWNDINFO");
  record.x = 100, record.y = 50, record.width = ParamWnd::kWidth, record.height = ParamWnd::kHeight;
  w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  EXPECT_EQ(record.x, 100);
  EXPECT_EQ(w->GetX(), 100);
  record.width = 300;
  w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  EXPECT_EQ(record.x, 280);
  EXPECT_EQ(record.y, 246);
  EXPECT_EQ(record.width, ParamWnd::kWidth);
  w->Move(10, 20);
  w->SaveLayout();
  EXPECT_EQ(record.x, w->GetX());
  EXPECT_EQ(record.y, w->GetY());
}

struct MonsterNameCase {
  const char* name;
  bool usable;
};

class MonsterSpriteNames : public testing::TestWithParam<MonsterNameCase> {};

TEST_P(MonsterSpriteNames, OnlyPlainWordsNameASprite) {
  EXPECT_EQ(UIMonsterDisplayWnd::IsSpriteName(GetParam().name), GetParam().usable) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Names, MonsterSpriteNames,
                         testing::Values(MonsterNameCase{"poring", true}, MonsterNameCase{"Baby_Desert_Wolf2", true},
                                         MonsterNameCase{"", false}, MonsterNameCase{"..\\data\\x", false},
                                         MonsterNameCase{"a/b", false}, MonsterNameCase{"two words", false}));

TEST_F(ItemViewWindows, TheMonsterPictureKeepsOnlyAUsableName) {
  auto* w = Open<UIMonsterDisplayWnd>(kWindowIdMonsterDisplay);
  ASSERT_NE(w, nullptr);
  w->HandleMessage(nullptr, kWndMsgShowTarget, reinterpret_cast<intptr_t>("poring"), 1, 0, 0);
  EXPECT_EQ(w->SpriteName(), "poring");
  Frame();  // no such sprite: the title and the background alone
  w->HandleMessage(nullptr, kWndMsgShowTarget, reinterpret_cast<intptr_t>("..\\evil"), 1, 0, 0);
  EXPECT_EQ(w->SpriteName(), "");
  Frame();
  Command(w, UIFrameWnd::kCloseButtonId);
  Frame();
  EXPECT_EQ(Manager().GetOpenWindow(kWindowIdMonsterDisplay), nullptr);
}

// A frame of clips at those offsets, each over an image of that size.
struct MonsterClip {
  int x, y, w, h;
};

UIMonsterDisplayWnd::Centring CentreOf(const std::vector<MonsterClip>& clips) {
  CSprRes sprite;
  CActFrame frame;
  sprite.m_sprites[0].reserve(clips.size());
  for (const MonsterClip& clip : clips) {
    SprImg& image = sprite.m_sprites[0].emplace_back();
    image.width = static_cast<int16_t>(clip.w);
    image.height = static_cast<int16_t>(clip.h);
    CSpriteLayer layer;
    layer.m_x = clip.x;
    layer.m_y = clip.y;
    layer.m_sprIndex = static_cast<int32_t>(sprite.m_sprites[0].size() - 1);
    frame.m_layers.push_back(layer);
  }
  // A clip without an image is left out of the centring.
  CSpriteLayer none;
  none.m_x = -500;
  frame.m_layers.push_back(none);
  return UIMonsterDisplayWnd::CentreFrame(frame, sprite);
}

TEST(MonsterPicture, AClipFarLeftCentresItsImage) {
  const UIMonsterDisplayWnd::Centring c = CentreOf({{-40, 5, 50, 30}, {10, 0, 20, 20}});
  EXPECT_EQ(c.left, 40);
  EXPECT_EQ(c.dx, 12);
  EXPECT_EQ(c.top, 0);
  EXPECT_EQ(c.dy, 0);
}

TEST(MonsterPicture, ClipsInsideTheCornerAreNotCentred) {
  const UIMonsterDisplayWnd::Centring c = CentreOf({{0, 0, 50, 30}, {10, 4, 20, 20}});
  EXPECT_EQ(c.left + c.top + c.dx + c.dy, 0);
  const UIMonsterDisplayWnd::Centring up = CentreOf({{3, -60, 40, 81}});
  EXPECT_EQ(up.top, 60);
  EXPECT_EQ(up.dy, 22);
}

}  // namespace
