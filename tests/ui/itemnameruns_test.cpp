// NamedItem names as runs and items as windows draw them: the runs' order by item kind and service type,
// the creator run, the colours and shadows of a name line, and the count beside an icon.
#include "ui/itemnameruns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "support/ui_harness.h"

namespace {

using Runs = std::vector<std::string>;

constexpr int32_t kSword = 1101;
constexpr int32_t kEgg = 9001;
constexpr int32_t kApple = 512;
constexpr int32_t kCard = 4001;
constexpr uint32_t kSmithId = 7;

class ItemNames : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ItemTextTables& tables = ItemTables();
    tables.items[kSword] = MakeEntry("Sword", "Weapon?", 3);
    tables.items[kEgg] = MakeEntry("Egg", "Egg?", 0);
    tables.items[kApple] = MakeEntry("Apple", "Fruit?", 0);
    tables.cards[kCard] = CardNameEntry{nullptr, "Mighty", "of Power"};
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, text);
    if (!InstanceCPlayerNameDictionary()) CPlayerNameDictionary::CreateInstance();
    InstanceCPlayerNameDictionary()->SetName(kSmithId, "Smith");
  }
  void TearDown() override {
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, nullptr);
    ItemTables().Reset();
    UiHarness::TearDown();
  }
  static ItemTextEntry MakeEntry(const char* name, const char* unidentified, int32_t slots) {
    ItemTextEntry e;
    e.identifiedName = name;
    e.unidentifiedName = unidentified;
    e.slotCount = slots;
    return e;
  }
  struct Text {
    int id;
    const char* text;
  };
  static constexpr Text kTexts[] = {{450, "Handmade"}, {452, "Fire"},   {460, "Strong"},
                                    {756, "Pet "},     {581, "Nobody"}, {446, "Double"}};
};

CItemRecord NamedItem(int32_t number, int32_t type, std::vector<int32_t> cards = {}, int32_t refine = 0) {
  CItemRecord item;
  item.SetItemNumber(number);
  item.m_type = type;
  item.m_isIdentified = 1;
  item.m_refine = refine;
  for (size_t i = 0; i < cards.size() && i < 4; ++i) item.m_cards[i] = cards[i];
  return item;
}

struct RunCase {
  const char* name;
  CItemRecord item;
  int32_t service;
  bool slots;
  Runs runs;
  int creatorRun;
};

CItemRecord Unidentified() {
  CItemRecord item = NamedItem(kSword, 5);
  item.m_isIdentified = 0;
  return item;
}

const int32_t kProduced = (10 << 8) | 1;  // rank word 460, producer word 452

class RunOrders : public ItemNames, public testing::WithParamInterface<RunCase> {};

TEST_P(RunOrders, FollowTheItemKindAndService) {
  const RunCase& c = GetParam();
  ClientInfo.ServiceType = c.service;
  ItemNameRuns runs;
  EXPECT_EQ(ComposeItemNameRuns(c.item, runs, c.slots), 1);
  EXPECT_EQ(runs.runs, c.runs);
  EXPECT_EQ(runs.creatorRun, c.creatorRun);
  EXPECT_EQ(runs.creatorColor, 0xE04040u);
}

INSTANTIATE_TEST_SUITE_P(
    Items, RunOrders,
    testing::Values(
        RunCase{"Unidentified", Unidentified(), kServiceKorea, true, {"Weapon?"}, -1},
        RunCase{
            "RefinedWeaponWithSlots", NamedItem(kSword, 5, {}, 7), kServiceKorea, true, {"+7 ", "Sword", " [3]"}, -1},
        RunCase{"PlainWeaponWithoutSlots", NamedItem(kSword, 5), kServiceKorea, false, {"Sword"}, -1},
        RunCase{"NamedItem",
                NamedItem(kSword, 5, {254, 0, 7, 0}, 5),
                kServiceKorea,
                true,
                {"+5 ", "Smith", "Handmade", "Sword"},
                1},
        RunCase{"NamedItemBrazil",
                NamedItem(kSword, 5, {254, 0, 7, 0}, 5),
                kServiceBrazil,
                true,
                {"+5 ", "Sword", "Handmade", "Smith"},
                3},
        RunCase{"NamedItemRussia",
                NamedItem(kSword, 5, {254, 0, 7, 0}),
                kServiceRussia,
                true,
                {"Sword", "Handmade", "Smith"},
                2},
        RunCase{"ProducedWeapon",
                NamedItem(kSword, 5, {255, kProduced, 7, 0}),
                kServiceKorea,
                true,
                {"Strong", "Smith", "Fire", "Sword"},
                1},
        RunCase{"ProducedWeaponBrazil",
                NamedItem(kSword, 5, {255, kProduced, 7, 0}),
                kServiceBrazil,
                true,
                {"Sword", "Fire", "Strong", "Smith"},
                3},
        RunCase{"ProducedWeaponRussia",
                NamedItem(kSword, 5, {255, kProduced, 7, 0}, 2),
                kServiceRussia,
                true,
                {"+2 ", "Strong", "Sword", "Fire", "Smith"},
                4},
        RunCase{"CardedWeapon",
                NamedItem(kSword, 5, {kCard, kCard}),
                kServiceKorea,
                true,
                {"Double Mighty ", "Sword", " of Power Double", " [3]"},
                -1},
        RunCase{"PetEggKeepsAnEmptySlotRun",
                NamedItem(kEgg, 4, {0, 0, 0, 1}),
                kServiceKorea,
                true,
                {"Pet ", "Egg", ""},
                -1},
        RunCase{"OtherKind", NamedItem(kApple, 0), kServiceKorea, true, {"Apple", ""}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemNames, ANameLineShadowsEachRunAndColoursTheCreator) {
  UIWindow window;
  window.Create(200, 40);
  int width = 0;
  const CItemRecord named = NamedItem(kSword, 5, {254, 0, 7, 0}, 5);
  const std::vector<ItemTextDraw> draws = LayoutItemNameLine(window, 10, 4, named, 0x123456, false, width);
  // "+5 " (3 bytes), "Smith", "Handmade", "Sword" at 6 pixels a byte.
  const std::vector<ItemTextDraw> expected = {{11, 5, "+5 ", 0xFFFFFF, 12},      {10, 4, "+5 ", 0, 12},
                                              {29, 5, "Smith", 0xE0E0E0, 12},    {28, 4, "Smith", 0xE04040, 12},
                                              {59, 5, "Handmade", 0xFFFFFF, 12}, {58, 4, "Handmade", 0, 12},
                                              {107, 5, "Sword", 0xFFFFFF, 12},   {106, 4, "Sword", 0, 12}};
  EXPECT_EQ(draws, expected);
  EXPECT_EQ(width, 6 * 21);

  CItemRecord damaged = NamedItem(kSword, 5, {}, 7);
  damaged.m_isDamaged = 1;
  const std::vector<ItemTextDraw> broken = LayoutItemNameLine(window, 0, 0, damaged, 0x123456, true, width);
  ASSERT_EQ(broken.size(), 6u);
  for (size_t i = 0; i < broken.size(); i += 2) {
    EXPECT_EQ(broken[i].colour, 0x5050FAu);
    EXPECT_EQ(broken[i + 1].colour, 0x123456u);
  }
}

TEST_F(ItemNames, OneExtraCardIsShownInTheDarkerGreen) {
  // One slot, two cards: the second card is one beyond the slots.
  ItemTables().items[kSword].slotCount = 1;
  const CItemRecord carded = NamedItem(kSword, 5, {kCard, kCard});
  EXPECT_EQ(carded.GetCardCountColor(), 0xADFF2Fu);
  EXPECT_EQ(ItemNameColor(carded), 0x009966u);
  EXPECT_EQ(ItemNameColor(NamedItem(kSword, 5)), 0u);
}

TEST_F(ItemNames, TheCreatorRunReachesTheSurfaceInItsColour) {
  auto* frame = AddWindow<kestest::FakeFrameWindow>("frame", 0, 0, 200, 40);
  frame->ClearDC(UIWindow::kColorKey);
  const int width = frame->DrawItemNameLine(0, 10, NamedItem(kSword, 5, {254, 0, 7, 0}), 0, false);
  EXPECT_EQ(width, 6 * 18);
  // "Smith" from x 0 to 30: its pixels in 0xE04040 (drawn as red 0x40, green 0x40, blue 0xE0).
  int creator = 0, elsewhere = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 200; ++x) {
      if ((frame->GetSurface()->GetPixel(x, y) & 0xFFFFFF) != 0x4040E0) continue;
      (x < 31 ? creator : elsewhere) += 1;
    }
  }
  EXPECT_GT(creator, 0);
  EXPECT_EQ(elsewhere, 0);
}

struct CountCase {
  int32_t count;
  bool small;
  bool minusOneShown;
  std::vector<ItemTextDraw> draws;
};

TEST(ItemCounts, StandBesideTheIconOrAtItsStart) {
  const CountCase cases[] = {
      {1500,
       false,
       false,
       {{11, 35, "1500", 0xFFFFFF, 11},
        {9, 35, "1500", 0xFFFFFF, 11},
        {10, 36, "1500", 0xFFFFFF, 11},
        {10, 34, "1500", 0xFFFFFF, 11},
        {10, 35, "1500", 0, 11}}},
      {999,
       false,
       false,
       {{25, 35, "999", 0xFFFFFF, 11},
        {23, 35, "999", 0xFFFFFF, 11},
        {24, 36, "999", 0xFFFFFF, 11},
        {24, 34, "999", 0xFFFFFF, 11},
        {24, 35, "999", 0, 11}}},
      {3, true, false, {{26, 40, "3", 0, 11}}},
      {0, false, true, {}},
      {-1, false, false, {}},
      {-1, true, true, {{26, 40, "-1", 0, 11}}},
  };
  for (const CountCase& c : cases) EXPECT_EQ(LayoutItemCount(10, 20, c.count, c.small, c.minusOneShown), c.draws);
}

TEST_F(ItemNames, MinusOneIsDrawnOnlyByTheStretchedIcon) {
  auto* frame = AddWindow<kestest::FakeFrameWindow>("frame", 0, 0, 60, 60);
  CItemRecord item = NamedItem(kApple, 0);
  item.m_count = -1;
  auto changed = [&] {
    int n = 0;
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 60; ++x) n += (frame->GetSurface()->GetPixel(x, y) & 0xFFFFFF) != 0xFF00FF ? 1 : 0;
    }
    return n;
  };
  frame->ClearDC(UIWindow::kColorKey);
  frame->DrawItemIcon(0, 0, item, false, false);
  EXPECT_EQ(changed(), 0);
  frame->DrawItemIconStretched(0, 0, 0, item, true, false);
  EXPECT_GT(changed(), 0);
}

}  // namespace
