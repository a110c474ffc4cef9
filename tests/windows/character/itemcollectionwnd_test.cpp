// The item detail window: the height its options, card area and description lines give it, the
// toggle of the same item, the cards it shows, the preview button, the comparison docked beside
// it, and the wrapping of option texts that never splits a double-byte character.
#include "windows/character/itemcollectionwnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "data/itemtexttables.h"
#include "platform/gdi.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"

namespace {

using Detail = UIItemCollectionWnd;

constexpr int32_t kArmour = 2301;
constexpr int32_t kShield = 2101;
constexpr int32_t kHat = 2220;
constexpr int32_t kPotion = 501;

// Option 1: a one-line text; option 2: a text wide enough for three lines of 254 pixels; option 9
// a text that asks for a text value, which is shown unfilled.
constexpr const char* kOptionScript = R"(
function GetVarOptionName(id)
  if id == 1 then return "MaxHP + %d" end
  if id == 2 then return string.rep("W", 100) .. " %d" end
  if id == 9 then return "Broken %s" end
  return ""
end
function IsEffectHatItem(id) return id == 5000 end
)";

class ItemDetailWindow : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    plat::SetFixedTextMetrics(true);
    ItemTables().Reset();
    ASSERT_TRUE(kestest::UseContextScript(*context, kOptionScript));
  }
  void TearDown() override {
    ItemTables().Reset();
    plat::SetFixedTextMetrics(false);
    UiHarness::TearDown();
  }
  Detail* Open() { return dynamic_cast<Detail*>(Manager().CreateWindowById(kWindowIdItemCollection)); }
  static void Show(UIWindow* w, const CItemRecord& item, intptr_t secondary = 0, intptr_t noComparison = 0) {
    w->HandleMessage(nullptr, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&item), secondary, 0,
                     noComparison);
  }
  static CItemRecord Item(int32_t number, int32_t type, bool identified = true) {
    CItemRecord item;
    item.SetItemNumber(number);
    item.m_type = type;
    item.m_index = 2;
    item.m_count = 1;
    item.m_isIdentified = identified ? 1 : 0;
    return item;
  }
  static void Describe(int32_t number, std::vector<const char*> lines) {
    ItemTables().items[number].identifiedDesc = lines;
  }
  kestest::ScopedClientContext context;
};

void AddOption(CItemRecord& item, int index, uint16_t id, int16_t value) {
  item.SetRandomOption(static_cast<uint32_t>(static_cast<uint16_t>(value)) << 16 | id, 0, index);
  item.m_optionCount = index + 1;
}

TEST_F(ItemDetailWindow, OptionsOfOneAndThreeLinesMakeAnAreaOf88AndAFloorOf263) {
  Detail* w = Open();
  ASSERT_NE(w, nullptr);
  CItemRecord armour = Item(kArmour, 5);
  AddOption(armour, 0, 1, 50);
  AddOption(armour, 1, 2, 7);
  Show(w, armour);
  ASSERT_EQ(w->GetOptionLines().size(), 2u);
  EXPECT_EQ(w->GetOptionLines().at(0), std::vector<std::string>{"MaxHP + 50"});
  EXPECT_EQ(w->GetOptionLines().at(1).size(), 3u);
  EXPECT_EQ(w->GetOptionAreaHeight(), 29 + 59);
  EXPECT_TRUE(w->HasCardArea());
  EXPECT_EQ(w->GetHeight(), 175 + 88);
  w->ResizeToHeight(100);
  EXPECT_EQ(w->GetHeight(), 263);
  w->ResizeToHeight(900);
  EXPECT_EQ(w->GetHeight(), Detail::kMaxHeight);
}

TEST_F(ItemDetailWindow, OptionFormatsThatAskForTextAndEmptyOnesAreNotFilled) {
  Detail* w = Open();
  CItemRecord armour = Item(kArmour, 5);
  AddOption(armour, 0, 9, 3);   // "%s" refused: shown as written
  AddOption(armour, 1, 77, 3);  // empty format: skipped
  AddOption(armour, 2, 0, 3);   // no option
  Show(w, armour);
  ASSERT_EQ(w->GetOptionLines().size(), 1u);
  EXPECT_EQ(w->GetOptionLines().at(0), std::vector<std::string>{"Broken %s"});
}

TEST_F(ItemDetailWindow, SixDescriptionLinesMakeTheWindow36PixelsTallerThanFour) {
  Describe(kPotion, {"a", "b", "c", "d"});
  Describe(kPotion + 1, {"a", "b", "c", "d", "e", "f"});
  Detail* w = Open();
  Show(w, Item(kPotion, 0));
  const int four = w->GetHeight();
  EXPECT_EQ(four, Detail::kBaseHeight);
  Show(w, Item(kPotion + 1, 0));
  EXPECT_EQ(w->GetHeight(), four + 36);
  EXPECT_EQ(w->GetViewer()->GetRowCount(), 6);
}

TEST_F(ItemDetailWindow, TheSameItemAgainClosesAndAnotherRefineReplaces) {
  Detail* w = Open();
  CItemRecord armour = Item(kArmour, 5);
  Show(w, armour);
  CItemRecord refined = armour;
  refined.m_refine = 4;
  Show(w, refined);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdItemCollection), w);
  EXPECT_EQ(w->GetItem().m_refine, 4);
  Show(w, refined, 1);  // the worn item's second look keeps it open
  EXPECT_EQ(Manager().FindWindowById(kWindowIdItemCollection), w);
  Show(w, refined);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdItemCollection), nullptr);
}

TEST_F(ItemDetailWindow, UnidentifiedEquipmentHasNoCardsNoOptionsAndNoSlots) {
  Detail* w = Open();
  CItemRecord armour = Item(kArmour, 5, false);
  AddOption(armour, 0, 1, 50);
  armour.SetCard(4001, 0);
  Show(w, armour);
  EXPECT_FALSE(w->HasCardArea());
  EXPECT_TRUE(w->GetOptionLines().empty());
  EXPECT_EQ(w->GetHeight(), Detail::kBaseHeight);
  Frame();  // drawn with the grey name
}

struct SlotCase {
  int32_t firstCard;
  int x;
  int slot;  // -1: none
};

class CardSlots : public ItemDetailWindow, public testing::WithParamInterface<SlotCase> {};

TEST_P(CardSlots, SlotUnderThePointerInTheStrip) {
  const SlotCase& c = GetParam();
  Detail* w = Open();
  CItemRecord armour = Item(kArmour, 5);
  armour.SetCard(c.firstCard, 0);
  armour.SetCard(4002, 1);
  Show(w, armour);
  int bx = 0, by = 0;
  EXPECT_EQ(w->CardSlotAt(c.x, w->GetHeight() - 10, bx, by), c.slot);
  EXPECT_EQ(w->CardSlotAt(c.x, w->GetHeight() - 40, bx, by), -1);  // above the strip
  Frame();
}

INSTANTIATE_TEST_SUITE_P(Cards, CardSlots,
                         testing::Values(SlotCase{4001, 10, 0}, SlotCase{4001, 35, 1}, SlotCase{4001, 60, -1},
                                         SlotCase{0, 10, -1}, SlotCase{4001, 3, -1},
                                         // 255 first: a named item, its slots not counted as cards
                                         SlotCase{255, 35, -1}));

struct PreviewCase {
  int32_t number;
  uint32_t mask;
  bool identified;
  bool button;
};

class PreviewButton : public ItemDetailWindow, public testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewButton, WearablesWithoutAHatEffectGetTheButtonAndTheHeightFor172) {
  const PreviewCase& c = GetParam();
  Detail* w = Open();
  CItemRecord hat = Item(c.number, 4, c.identified);
  hat.m_wearLocation = c.mask;
  Show(w, hat);
  EXPECT_EQ(w->GetPreviewButton() != nullptr, c.button);
  if (c.button) {
    EXPECT_GE(w->GetHeight(), Detail::kPreviewMinHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(Masks, PreviewButton,
                         testing::Values(PreviewCase{kHat, 0x100, true, true}, PreviewCase{5000, 0x100, true, false},
                                         PreviewCase{kHat, 0x100, false, false}, PreviewCase{kHat, 0x2, true, false},
                                         PreviewCase{kHat, 0x2000, true, true}));

TEST_F(ItemDetailWindow, AWornShieldOpensTheComparisonToTheLeftAndItFollows) {
  Manager().m_itemCompareOn = 1;
  CItemRecord worn = Item(kShield, 5);
  worn.m_wearLocation = 0x20;
  worn.m_wearState = 0x20;
  worn.m_index = 9;
  context->EquipItem(worn);
  Detail* w = Open();
  CItemRecord other = Item(kShield + 1, 5);
  other.m_wearLocation = 0x20;
  Show(w, other);
  auto* comparison = dynamic_cast<Detail*>(Manager().FindWindowById(kWindowIdItemCollectionComparison));
  ASSERT_NE(comparison, nullptr);
  EXPECT_EQ(comparison->GetItem().GetItemNumber(), kShield);
  EXPECT_EQ(comparison->GetX(), w->GetX() - 280);
  EXPECT_EQ(comparison->GetY(), w->GetY());
  w->Move(400, 200);
  EXPECT_EQ(comparison->GetX(), w->GetX() - 280);
  EXPECT_EQ(comparison->GetY(), w->GetY());
  Show(w, Item(kPotion, 0));  // nothing worn matches
  EXPECT_EQ(Manager().FindWindowById(kWindowIdItemCollectionComparison), nullptr);
}

TEST_F(ItemDetailWindow, ACardsWindowClosesItsComparisonAndTheOtherWayNot) {
  for (bool closeCard : {true, false}) {
    ASSERT_NE(Manager().CreateWindowById(kWindowIdCombinedCardCollection), nullptr);
    ASSERT_NE(Manager().CreateWindowById(kWindowIdCombinedCardComparison), nullptr);
    Manager().CloseWindowById(closeCard ? kWindowIdCombinedCardCollection : kWindowIdCombinedCardComparison);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdCombinedCardComparison), nullptr);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdCombinedCardCollection) == nullptr, closeCard);
    Frame();
    Manager().CloseWindowById(kWindowIdCombinedCardCollection);
    Frame();
  }
  // Every window deleted at once: none of them asks after the others.
  Manager().CreateWindowById(kWindowIdCombinedCardCollection);
  Manager().CreateWindowById(kWindowIdCombinedCardComparison);
  Manager().RemoveAllWindows();
}

struct WrapCase {
  std::string text;
  int width;
  std::vector<std::string> lines;
  bool split;
};

class WrapTextToWidth : public testing::TestWithParam<WrapCase> {
 protected:
  void SetUp() override { plat::SetFixedTextMetrics(true); }
  void TearDown() override { plat::SetFixedTextMetrics(false); }
};

// In the fixed metrics a one-byte character is 6 pixels, a double-byte one 12.
TEST_P(WrapTextToWidth, NeverSplitsADoubleBytePair) {
  const WrapCase& c = GetParam();
  std::vector<std::string> lines;
  EXPECT_EQ(UIWindow::WrapTextToWidth(c.text.c_str(), c.width, lines), c.split);
  EXPECT_EQ(lines, c.lines);
}

const std::string kGa = "\xB0\xA1";  // one CP949 character

INSTANTIATE_TEST_SUITE_P(Texts, WrapTextToWidth,
                         testing::Values(WrapCase{"abcd", 24, {"abcd"}, false},
                                         WrapCase{"abcde", 24, {"abcd", "e"}, true},
                                         WrapCase{"a" + kGa + kGa, 24, {"a" + kGa, kGa}, true},
                                         WrapCase{"aaa" + kGa, 24, {"aaa", kGa}, true},
                                         WrapCase{"ab\ncd", 100, {"ab", "cd"}, true},
                                         // a character wider than the width stands alone instead of looping
                                         WrapCase{kGa + kGa, 6, {kGa, kGa}, true}));

}  // namespace
