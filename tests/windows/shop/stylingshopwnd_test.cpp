// The styling shop (281) on the real window manager with a shop script of the test's own: the look
// carried between the tabs, the preview's arrows and turns, the second race's accessories, the
// second costume tab outside its jobs, the colours that may not be dyed, the purchase and the close.
#include "windows/shop/stylingshopwnd.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/contextaccess.h"
#include "context/playerstate.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/files.h"
#include "support/temp_dir.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/uistatictext.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/shop/accessoryshowcase.h"
#include "windows/shop/likelistfile.h"

namespace {

// Hair styles 3, 5 and 8 (5 costs 600 raru, 8 costs 500); the second race's 20 and 21, of which 21
// may not be dyed; four hair colours; accessories 5001 and 5002 on top (only 5002 for the second
// race) and 5003 at the bottom, sold for 100 raru each.
constexpr const char* kStyleScript = R"(
tables = { HeadStyle = {3, 5, 8}, DoramHeadStyle = {20, 21}, HeadPalette = {1, 2, 3, 4}, BodyPalette = {0, 1},
           DoramBodyPalette = {0}, TopAccessory = {5001, 5002}, MidAccessory = {}, BottomAccessory = {5003},
           BodyStyle = {0, 1}, DoramBodyStyle = {0} }
prices = { HeadStyle = { [5] = 600, [8] = 500 }, TopAccessory = { [5001] = 100, [5002] = 100 },
           BottomAccessory = { [5003] = 100 } }
doram = { [5002] = true }
function StylingShop_GetSizeInTable(t) return #(tables[t] or {}) end
function StylingShop_GetGoods(t, n) return (tables[t] or {})[n] or 0 end
function StylingShop_GetSeqnumber_by_goods(t, v)
  for i, g in ipairs(tables[t] or {}) do if g == v then return i end end
  return 0
end
function StylingShop_GetIsDoram_by_goods(t, v) return doram[v] == true end
function StylingShop_GetIsColoring_by_goods(h) return h ~= 21 end
function StylingShop_GetPayment_by_goods(t, v)
  local p = prices[t] and prices[t][v] or 0
  return p, 0, 0
end
)";

constexpr int32_t kGroupAJob = 4060;
constexpr int32_t kSecondRaceJob = 4218;

class StylingShop : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    LoadMsgStringTable();
    ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(), kStyleScript));
    ContextPlayer()->m_job = kGroupAJob;
    ContextPlayer()->m_headStyle = 3;
    ContextPlayer()->m_money = 1000;
  }
  void TearDown() override {
    if (Manager().GetOpenWindow(kWindowIdStylingShop)) Manager().CloseWindowById(kWindowIdStylingShop);
    Frame();
    DialogWindowTest::TearDown();
  }
  UIStylingShopWnd* OpenShop() { return Open<UIStylingShopWnd>(kWindowIdStylingShop); }
  static void Tab(UIStylingShopWnd* shop, int32_t tab) { shop->HandleMessage(nullptr, kWndMsgCommand, tab, 0, 0, 0); }
  static void Press(UIWindow* w, int32_t id) { w->HandleMessage(nullptr, kWndMsgCommand, id, 0, 0, 0); }
};

TEST_F(StylingShop, TheHairChosenOnTheBasicPageIsOnTheAccessoryPage) {
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->VisibleTab(), UIStylingShopWnd::kTabBasic);
  UIDisplayCharacter* basic = shop->Page(UIStylingShopWnd::kTabBasic)->m_preview;
  ASSERT_NE(basic, nullptr);
  EXPECT_EQ(basic->m_look.hairStyle, 3);
  Press(basic, UIDisplayCharacter::kCmdNextHair);
  EXPECT_EQ(basic->m_look.hairStyle, 5);
  Tab(shop, UIStylingShopWnd::kTabAccessory);
  EXPECT_EQ(shop->VisibleTab(), UIStylingShopWnd::kTabAccessory);
  EXPECT_EQ(shop->Page(UIStylingShopWnd::kTabAccessory)->m_preview->m_look.hairStyle, 5);
  EXPECT_FALSE(shop->Page(UIStylingShopWnd::kTabBasic)->GetShow());
  // The saved styles page neither gives nor takes the look.
  Tab(shop, UIStylingShopWnd::kTabFavourite);
  Tab(shop, UIStylingShopWnd::kTabBasic);
  EXPECT_EQ(basic->m_look.hairStyle, 5);
  EXPECT_EQ(shop->m_shopModel->m_look.hairStyle, 5);
}

TEST_F(StylingShop, ThePreviewTurnsAndStepsThroughItsTableWithWrap) {
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  UIDisplayCharacter* preview = shop->Page(UIStylingShopWnd::kTabBasic)->m_preview;
  preview->m_look.direction = 7;
  Press(preview, UIDisplayCharacter::kCmdRotateLeft);
  EXPECT_EQ(preview->m_look.direction, 0);
  Press(preview, UIDisplayCharacter::kCmdRotateRight);
  EXPECT_EQ(preview->m_look.direction, 7);
  preview->m_look.hairStyle = 8;
  Press(preview, UIDisplayCharacter::kCmdNextHair);
  EXPECT_EQ(preview->m_look.hairStyle, 3);
  Press(preview, UIDisplayCharacter::kCmdPrevHair);
  EXPECT_EQ(preview->m_look.hairStyle, 8);
  // A value the table does not hold steps to its first goods, or back to its last.
  preview->m_look.hairStyle = 99;
  Press(preview, UIDisplayCharacter::kCmdNextHair);
  EXPECT_EQ(preview->m_look.hairStyle, 3);
  preview->m_look.hairStyle = 99;
  Press(preview, UIDisplayCharacter::kCmdPrevHair);
  EXPECT_EQ(preview->m_look.hairStyle, 8);
  Press(preview, UIDisplayCharacter::kCmdRefresh);
  EXPECT_EQ(preview->m_look.hairStyle, 3);
}

TEST_F(StylingShop, TheSecondRaceSeesOnlyItsAccessoriesWithoutGaps) {
  const std::vector<UIAccessoryCusWnd::Accessory> all = UIAccessoryCusWnd::ShownAccessories(false);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].item, 5003);
  EXPECT_EQ(all[2].row, 2);
  EXPECT_EQ(all[2].index, 3);
  const std::vector<UIAccessoryCusWnd::Accessory> raced = UIAccessoryCusWnd::ShownAccessories(true);
  ASSERT_EQ(raced.size(), 1u);
  EXPECT_EQ(raced[0].item, 5002);
  EXPECT_EQ(raced[0].index, 1);
}

TEST_F(StylingShop, ClickingTheShownAccessoryTakesItOff) {
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  auto* page = dynamic_cast<UIAccessoryCusWnd*>(shop->Page(UIStylingShopWnd::kTabAccessory));
  ASSERT_NE(page, nullptr);
  page->HandleMessage(nullptr, kWndMsgCommand, UIAccessoryCusWnd::kCmdAccessory, 1, 0, 0);
  EXPECT_EQ(page->m_preview->m_look.topItem, 5001);
  page->HandleMessage(nullptr, kWndMsgCommand, UIAccessoryCusWnd::kCmdAccessory, 1, 0, 0);
  EXPECT_EQ(page->m_preview->m_look.topItem, 0);
  EXPECT_EQ(page->m_preview->m_look.topView, 0);
}

TEST_F(StylingShop, TheShowCaseOffersEachAccessoryOnceAndAClickDressesThePreviewAndLightsItsShadow) {
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  auto* page = dynamic_cast<UIAccessoryCusWnd*>(shop->Page(UIStylingShopWnd::kTabAccessory));
  ASSERT_NE(page, nullptr);
  UIAccessoryShowCase* showCase = page->m_showCase;
  ASSERT_NE(showCase, nullptr);
  ASSERT_EQ(showCase->m_buttons.size(), 3u);
  ASSERT_EQ(showCase->m_shadows.size(), 3u);
  std::set<std::pair<int, int>> places;
  for (size_t k = 0; k < showCase->m_buttons.size(); ++k) {
    const UIAccBitmapButton* button = showCase->m_buttons[k];
    EXPECT_EQ(button->m_userValue, static_cast<int32_t>(k + 1));
    const auto& pos = showCase->GetContentPositions().at(const_cast<UIAccBitmapButton*>(button));
    EXPECT_LT(pos.x, showCase->GetWidth()) << "the grid wraps inside the showcase";
    places.insert({pos.x, pos.y});
  }
  EXPECT_EQ(places.size(), 3u) << "no two buttons on one place";
  EXPECT_EQ(showCase->m_buttons[2]->m_row, 2);
  EXPECT_EQ(showCase->m_buttons[2]->m_item, 5003);
  showCase->HandleMessage(showCase->m_buttons[1], kWndMsgCommand, UIAccBitmapButton::kId, 2, 0, 0);
  EXPECT_EQ(page->m_preview->m_look.topItem, 5002);
  EXPECT_NE(showCase->m_shadows[1]->m_bitmapName.find("shadow_item_on"), std::string::npos);
  EXPECT_NE(showCase->m_shadows[0]->m_bitmapName.find("shadow_item_off"), std::string::npos);
  showCase->HandleMessage(showCase->m_buttons[1], kWndMsgCommand, UIAccBitmapButton::kId, 2, 0, 0);
  EXPECT_EQ(page->m_preview->m_look.topItem, 0) << "the shown accessory comes off";
}

TEST_F(StylingShop, TheLargePanelsAndTheSmallOnesTakeTheirOwnBoxesAndPlaces) {
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  const UIShowInfoWnd* large = shop->Page(UIStylingShopWnd::kTabBasic)->m_costPanel;
  const UIShowInfoWnd* small = shop->Page(UIStylingShopWnd::kTabAccessory)->m_costPanel;
  ASSERT_NE(large, nullptr);
  ASSERT_NE(small, nullptr);
  EXPECT_TRUE(large->m_showIcons && large->m_showSeparators);
  EXPECT_FALSE(small->m_showIcons || small->m_showSeparators);
  for (int k = 0; k < UIShowInfoWnd::kLineSlots; ++k) {
    EXPECT_EQ(large->m_boxes[k]->GetX(), 2) << k;
    EXPECT_EQ(small->m_boxes[k]->GetX(), 7) << k;
    EXPECT_EQ(large->m_boxes[k]->GetY(), 6 + k * (large->GetHeight() / UIShowInfoWnd::kLineSlots)) << k;
  }
  EXPECT_NE(large->m_boxes[0]->m_checkedName.find("check_able.bmp"), std::string::npos);
  EXPECT_NE(small->m_boxes[0]->m_checkedName.find("checkbox_mini_on.bmp"), std::string::npos);
  EXPECT_NE(small->m_boxes[0]->m_uncheckedName.find("checkbox_mini_non.bmp"), std::string::npos);
}

TEST_F(StylingShop, TheSecondCostumeTabDoesNothingOutsideItsJobs) {
  ContextPlayer()->m_job = 0;
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  Tab(shop, UIStylingShopWnd::kTabCostume);
  EXPECT_EQ(shop->VisibleTab(), UIStylingShopWnd::kTabBasic);
  EXPECT_TRUE(shop->Page(UIStylingShopWnd::kTabBasic)->GetShow());
}

TEST_F(StylingShop, TheSecondCostumeBoxesAreARadioPair) {
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  Tab(shop, UIStylingShopWnd::kTabCostume);
  auto* page = dynamic_cast<UI2ndCostumeWnd*>(shop->Page(UIStylingShopWnd::kTabCostume));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_basic->IsChecked(), 1);
  page->m_second->SetCheckQuiet(1);
  page->HandleMessage(page->m_second, kWndMsgCommand, UI2ndCostumeWnd::kCmdBox, 0, 0, 0);
  EXPECT_EQ(page->m_preview->m_look.bodyStyle, 1);
  EXPECT_EQ(page->m_basic->IsChecked(), 0);
}

TEST_F(StylingShop, ASecondRaceHairThatMayNotBeDyedRefusesTheColour) {
  ContextPlayer()->m_job = kSecondRaceJob;
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  auto* page = dynamic_cast<UIBasicStylingWnd*>(shop->Page(UIStylingShopWnd::kTabBasic));
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->m_colours.size(), 4u);
  page->m_preview->m_look.hairStyle = 21;
  InMode([&] { page->HandleMessage(page->m_colours[1], kWndMsgCommand, UIBasicStylingWnd::kCmdColour, 0, 0, 0); },
         kModeGame);
  EXPECT_EQ(boxes, std::vector<std::string>{GetMsgString(UIBasicStylingWnd::kMsgMayNotDye)});
  EXPECT_EQ(page->m_preview->m_look.hairColour, 0);
  page->m_costPanel->Recompute();
  for (const StyleCostList::Line& line : page->m_costPanel->m_costs.Lines()) {
    EXPECT_NE(line.type, stylingscript::kHairColour);
  }
}

TEST_F(StylingShop, TheCostPanelEnablesTheBuyWhenEverythingIsPaidAndBuysAfterTheQuestion) {
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  auto* page = shop->Page(UIStylingShopWnd::kTabBasic);
  page->m_preview->m_look.hairStyle = 5;
  page->m_costPanel->Recompute();
  ASSERT_EQ(page->m_costPanel->m_costs.Lines().size(), 1u);
  EXPECT_EQ(page->m_costPanel->LineText(page->m_costPanel->m_costs.Lines()[0]), "600\tRaru");
  EXPECT_TRUE(shop->BuyEnabled());
  ContextPlayer()->m_money = 599;
  page->m_costPanel->Recompute();
  EXPECT_FALSE(shop->BuyEnabled());
  InMode([&] { Press(shop, UIStylingShopWnd::kCmdBuy); }, kModeGame);
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(sent.empty());
  ContextPlayer()->m_money = 600;
  page->m_costPanel->Recompute();
  boxAnswer = kBtnYes;
  InMode([&] { Press(shop, UIStylingShopWnd::kCmdBuy); }, kModeGame);
  EXPECT_EQ(boxes, std::vector<std::string>{GetMsgString(UIStylingShopWnd::kMsgAskBuy)});
  const std::vector<uint8_t> expected = {0xFC, 0x0A, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(sent, std::vector<std::vector<uint8_t>>{expected});
}

TEST_F(StylingShop, TheCloseButtonTellsTheServerOnce) {
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  Press(shop, UIFrameWnd::kCloseButtonId);
  Frame();
  EXPECT_EQ(sent, (std::vector<std::vector<uint8_t>>{{0x48, 0x0A}}));
  EXPECT_EQ(Manager().GetOpenWindow(kWindowIdStylingShop), nullptr);
}

// ---- the saved styles page ----

class SavedStyles : public StylingShop {
 protected:
  void SetUp() override {
    StylingShop::SetUp();
    ContextPlayer()->SetCharacterName("Aster");
    ASSERT_TRUE(plat::CreateDirectories("savedata"));
  }
  static StyleLook Look(int32_t hairStyle) {
    StyleLook look;
    look.hairStyle = hairStyle;
    return look;
  }
  UIMyStyleWnd* SavedPage(UIStylingShopWnd* shop) {
    return dynamic_cast<UIMyStyleWnd*>(shop->Page(UIStylingShopWnd::kTabFavourite));
  }
  const std::string path = "savedata/LikeListInfoFile.lua";
};

TEST_F(SavedStyles, TheOwnSlotsLoadAndADeletionWritesTheOthersFirstThenTheOwnInOrder) {
  const std::string other = likelist::FormatRecord("Bryn", 0, Look(8));
  ASSERT_TRUE(kestest::WriteTextFile(path, likelist::FormatRecord("Aster", 0, Look(3)) + other +
                                               likelist::FormatRecord("Aster", 1, Look(5)) +
                                               likelist::FormatRecord("Aster", 2, Look(8))));
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  UIMyStyleWnd* page = SavedPage(shop);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->m_slots[1], nullptr);
  EXPECT_EQ(page->SlotPreview(1)->m_look.hairStyle, 5);
  page->DeleteSlot(1);
  Manager().CloseWindowById(kWindowIdStylingShop);
  Frame();
  EXPECT_EQ(kestest::ReadTextFile(path),
            other + likelist::FormatRecord("Aster", 0, Look(3)) + likelist::FormatRecord("Aster", 2, Look(8)));
}

TEST_F(SavedStyles, AClickAtTheRightEdgeSelectsTheLastSlotAndADoubleClickCarriesItToTheBasicPage) {
  ASSERT_TRUE(kestest::WriteTextFile(path, likelist::FormatRecord("Aster", 2, Look(8))));
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  Tab(shop, UIStylingShopWnd::kTabFavourite);
  UIMyStyleWnd* page = SavedPage(shop);
  page->OnLButtonDown(page->GetWidth() - 1, 10);
  EXPECT_EQ(page->m_selected, 2);
  page->OnLButtonDblClk(page->GetWidth() - 1, 10);
  EXPECT_EQ(shop->VisibleTab(), UIStylingShopWnd::kTabBasic);
  EXPECT_EQ(shop->Page(UIStylingShopWnd::kTabBasic)->m_preview->m_look.hairStyle, 8);
}

TEST_F(SavedStyles, AFullSetRefusesTheSaveAndNoChangeLeavesTheFile) {
  const std::string text = likelist::FormatRecord("Aster", 0, Look(3)) + likelist::FormatRecord("Aster", 1, Look(5)) +
                           likelist::FormatRecord("Aster", 2, Look(8));
  ASSERT_TRUE(kestest::WriteTextFile(path, "\n" + text));
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  UIDisplayCharacter* preview = shop->Page(UIStylingShopWnd::kTabBasic)->m_preview;
  preview->m_look.hairStyle = 20;
  InMode([&] { Press(preview, UIDisplayCharacter::kCmdFavourite); }, kModeGame);
  EXPECT_TRUE(boxes.empty()) << "a full set says so in the button's tooltip";
  EXPECT_EQ(preview->m_favourite->m_toolTip, GetMsgString(UIMyStyleWnd::kMsgSaveFailed));
  Manager().CloseWindowById(kWindowIdStylingShop);
  Frame();
  EXPECT_EQ(kestest::ReadTextFile(path), "\n" + text);
}

TEST_F(SavedStyles, TheFavouriteSavesIntoTheFirstEmptySlotOnce) {
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  UIDisplayCharacter* preview = shop->Page(UIStylingShopWnd::kTabBasic)->m_preview;
  preview->m_look.hairStyle = 5;
  EXPECT_TRUE(shop->SaveCurrentStyle());
  EXPECT_FALSE(shop->SaveCurrentStyle()) << "the same style twice";
  Manager().CloseWindowById(kWindowIdStylingShop);
  Frame();
  const likelist::Slots slots = likelist::LoadSlots(path, "Aster");
  ASSERT_TRUE(slots[0].has_value());
  EXPECT_EQ(slots[0]->hairStyle, 5);
  EXPECT_FALSE(slots[1].has_value());
}

TEST_F(SavedStyles, ASaveIsToldAndTheFavouriteButtonTurnsOnSoTheSameStyleIsNotSavedAgain) {
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  UIDisplayCharacter* preview = shop->Page(UIStylingShopWnd::kTabBasic)->m_preview;
  preview->m_look.hairStyle = 5;
  InMode([&] { Press(preview, UIDisplayCharacter::kCmdFavourite); }, kModeGame);
  EXPECT_EQ(boxes, std::vector<std::string>{GetMsgString(UIMyStyleWnd::kMsgSaved)});
  shop->RefreshFavoriteButton();
  EXPECT_EQ(preview->m_favouriteValue, 1);
  EXPECT_EQ(preview->m_favourite->m_toolTip, "") << "a slot is still free";
  InMode([&] { Press(preview, UIDisplayCharacter::kCmdFavourite); }, kModeGame);
  UIMyStyleWnd* page = SavedPage(shop);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_NE(page->SlotPreview(0), nullptr);
  EXPECT_EQ(page->SlotPreview(1), nullptr) << "an on button saves nothing";
  preview->m_look.hairStyle = 8;
  shop->RefreshFavoriteButton();
  EXPECT_EQ(preview->m_favouriteValue, 0) << "another style";
}

TEST_F(SavedStyles, AnEmptySlotsButtonsAreOffADeleteAsksAndEachTurnTurnsItsOwnSlot) {
  ASSERT_TRUE(kestest::WriteTextFile(
      path, likelist::FormatRecord("Aster", 0, Look(3)) + likelist::FormatRecord("Aster", 2, Look(8))));
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  Tab(shop, UIStylingShopWnd::kTabFavourite);
  UIMyStyleWnd* page = SavedPage(shop);
  for (int s = 0; s < UIMyStyleWnd::kSlots; ++s) {
    const uint8_t off = s == 1 ? 1 : 0;
    EXPECT_EQ(page->m_delete[s]->m_disabled, off) << s;
    EXPECT_EQ(page->m_rotateLeft[s]->m_disabled, off) << s;
    EXPECT_EQ(page->m_rotateRight[s]->m_disabled, off) << s;
  }
  page->HandleMessage(page->m_rotateLeft[2], kWndMsgCommand, UIDisplayCharacter::kCmdRotateLeft, 0, 0, 0);
  EXPECT_EQ(page->SlotPreview(2)->m_look.direction, 1);
  EXPECT_EQ(page->SlotPreview(0)->m_look.direction, 0);
  boxAnswer = kBtnNo;
  InMode([&] { page->HandleMessage(page->m_delete[0], kWndMsgCommand, UIMyStyleWnd::kCmdDelete, 0, 0, 0); }, kModeGame);
  EXPECT_EQ(boxes, std::vector<std::string>{GetMsgString(UIMyStyleWnd::kMsgAskDelete)});
  EXPECT_NE(page->SlotPreview(0), nullptr) << "No keeps it";
  boxAnswer = kBtnYes;
  InMode([&] { page->HandleMessage(page->m_delete[0], kWndMsgCommand, UIMyStyleWnd::kCmdDelete, 0, 0, 0); }, kModeGame);
  EXPECT_EQ(page->SlotPreview(0), nullptr);
  EXPECT_EQ(page->m_delete[0]->m_disabled, 1);
  EXPECT_NE(page->SlotPreview(2), nullptr) << "the other slots stay where they are";
}

TEST_F(SavedStyles, TheSelectedSlotIsLitAndBoughtWhenPaidAndThenLeavesItsSlot) {
  // Hair 5 costs 600 raru, hair 8 500: with 1,000 raru each alone is paid.
  ASSERT_TRUE(kestest::WriteTextFile(
      path, likelist::FormatRecord("Aster", 0, Look(5)) + likelist::FormatRecord("Aster", 1, Look(8))));
  UIStylingShopWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  Tab(shop, UIStylingShopWnd::kTabFavourite);
  UIMyStyleWnd* page = SavedPage(shop);
  page->OnLButtonDown(page->GetWidth() / 2, 10);
  EXPECT_EQ(page->m_selected, 1);
  EXPECT_TRUE(page->SlotPreview(1)->m_shadowOn);
  EXPECT_FALSE(page->SlotPreview(0)->m_shadowOn);
  page->OnDraw();
  EXPECT_TRUE(shop->BuyEnabled());
  InMode([&] { Press(shop, UIStylingShopWnd::kCmdBuy); }, kModeGame);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][0], 0xFC);
  EXPECT_EQ(sent[0][1], 0x0A);
  EXPECT_EQ(page->SlotPreview(1), nullptr) << "a bought style leaves its slot";
  page->OnDraw();
  EXPECT_FALSE(shop->BuyEnabled()) << "an empty selected slot buys nothing";
  ContextPlayer()->m_money = 100;
  page->OnLButtonDown(0, 10);
  page->OnDraw();
  EXPECT_FALSE(shop->BuyEnabled()) << "600 raru are not there";
}

}  // namespace
