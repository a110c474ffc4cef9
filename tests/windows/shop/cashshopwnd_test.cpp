// The cash shop (318) on the real window manager: the cart's limits, the purchase's checks and
// packet, the special sale's stock on a drop, the remembered tab, the pages and the search, the
// banner's dots, turn and addresses, and the sale's countdown.
#include "windows/shop/cashshopwnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/contextaccess.h"
#include "context/playerstate.h"
#include "core/config/clientinfo.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/registry.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/uibutton.h"
#include "ui/draggeditem.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/character/uincashwnd.h"

namespace {

using Bytes = std::vector<uint8_t>;

bool Checked(const UIBmpRadioBtn* button) { return button->CurrentLook() == UICaptionLayer::kChecked; }

CItemRecord ShopEntry(int32_t number, int32_t price, uint16_t tab, const char* name = "Potion", int32_t count = 0) {
  CItemRecord entry;
  entry.m_index = -1;
  entry.SetItemNumber(number);
  entry.m_price = entry.m_price2 = price;
  entry.m_equipWordA = tab;
  entry.m_count = count;
  entry.SetName(name);
  return entry;
}

class CashShopFrame : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    LoadMsgStringTable();
  }
  void TearDown() override {
    if (Manager().GetOpenWindow(kWindowIdCashShop)) Manager().CloseWindowById(kWindowIdCashShop);
    Frame();
    DialogWindowTest::TearDown();
  }
  static void SaveTab(DWORD tab) {
    plat::CRegistryStore::Instance().SetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey + "\\Glimcash",
                                              "CASH_CATEGORY", tab);
  }
  static DWORD SavedTab() {
    DWORD value = 99;
    plat::CRegistryStore::Instance().GetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey + "\\Glimcash",
                                              "CASH_CATEGORY", value);
    return value;
  }
  void List(int tab, const CItemRecord& entry) { context->m_cashTabLists[tab].Append(entry); }
  UICashShopWnd* OpenShop(int64_t cash, int64_t free) {
    auto* shop = Open<UICashShopWnd>(kWindowIdCashShop);
    EXPECT_NE(shop, nullptr);
    if (shop) shop->HandleMessage(nullptr, UICashShopWnd::kMsgOpen, static_cast<intptr_t>(cash), free, 0, 0);
    return shop;
  }
  // Adds pieces of a record to the cart as a cell's add button or a row's plus does, in the game
  // mode (the boxes answered and kept).
  void Add(UICashShopWnd* shop, const CItemRecord& entry, int32_t delta) {
    InMode(
        [&] {
          shop->Cart()->HandleMessage(shop, UICashShopWnd_Cart::kMsgChange, reinterpret_cast<intptr_t>(&entry), delta,
                                      0, 0);
        },
        kModeGame);
  }
  void Buy(UICashShopWnd* shop, const char* freeText) {
    shop->FreeCashEdit()->SetText(freeText);
    InMode([&] { Command(shop, UICashShopWnd::kCmdBuy); }, kModeGame);
  }
};

TEST_F(CashShopFrame, PlusStopsAtAHundredOfOneKindWithTheBox) {
  UICashShopWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  const CItemRecord potion = ShopEntry(501, 100, 0);
  Add(shop, potion, 99);
  Add(shop, potion, 1);
  ASSERT_EQ(shop->Cart()->m_records.size(), 1u);
  EXPECT_EQ(shop->Cart()->m_records[0].m_count, 100);
  EXPECT_TRUE(boxes.empty());
  Add(shop, potion, 1);
  EXPECT_EQ(boxes,
            std::vector<std::string>{FormatMessageText(GetMsgString(UICashShopWnd_Cart::kMsgTooManyOfOne), {100})});
  EXPECT_EQ(shop->Cart()->m_records[0].m_count, 100);
  EXPECT_EQ(shop->m_cartTotal, 10000);
  // Minus never takes a quantity below one.
  Add(shop, potion, -150);
  EXPECT_EQ(shop->Cart()->m_records[0].m_count, 1);
}

TEST_F(CashShopFrame, ANinthKindIsRefused) {
  UICashShopWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  for (int32_t i = 0; i < 9; ++i) Add(shop, ShopEntry(501 + i, 10, 0), 1);
  EXPECT_EQ(shop->Cart()->m_records.size(), UICashShopWnd_Cart::kMostKinds);
  EXPECT_EQ(boxes,
            std::vector<std::string>{FormatMessageText(GetMsgString(UICashShopWnd_Cart::kMsgTooManyKinds), {8})});
  EXPECT_EQ(shop->m_cartTotal, 80);
}

TEST_F(CashShopFrame, ThreeKindsGoOutAsOnePurchaseOfFortyBytes) {
  UICashShopWnd* shop = OpenShop(5000, 100);
  ASSERT_NE(shop, nullptr);
  Add(shop, ShopEntry(501, 100, 0), 2);
  Add(shop, ShopEntry(0x01020304, 300, 6), 1);
  Add(shop, ShopEntry(2220, 50, 8), 3);
  boxAnswer = kBtnYes;
  Buy(shop, "100");
  ASSERT_EQ(sent.size(), 1u);
  const Bytes expected = {0x48, 0x08, 40,   0,    3, 0, 100, 0, 0, 0,   // id, length, n, free cash
                          0xF5, 0x01, 0,    0,    2, 0, 0,   0, 0, 0,   // 501 x 2, tab 0
                          0x04, 0x03, 0x02, 0x01, 1, 0, 0,   0, 6, 0,   // x 1, tab 6
                          0xAC, 0x08, 0,    0,    3, 0, 0,   0, 8, 0};  // 2220 x 3, tab 8
  EXPECT_EQ(sent[0], expected);
  EXPECT_EQ(boxes, std::vector<std::string>{
                       FormatMessageText(GetMsgString(UICashShopWnd::kMsgConfirmWithFree), {650 - 100, 100})});
}

struct ShortfallCase {
  int64_t cash;
  bool asked;
};

class CashShopShortfall : public CashShopFrame, public testing::WithParamInterface<ShortfallCase> {};

TEST_P(CashShopShortfall, TheTotalAgainstTheCashAsksOrRefuses) {
  UICashShopWnd* shop = OpenShop(GetParam().cash, 0);
  ASSERT_NE(shop, nullptr);
  Add(shop, ShopEntry(501, 300, 0), 1);
  boxAnswer = kBtnNo;
  Buy(shop, "0");
  const std::string expected = GetParam().asked
                                   ? FormatMessageText(GetMsgString(UICashShopWnd::kMsgConfirmTotal), {300})
                                   : std::string(GetMsgString(UICashShopWnd::kMsgNotEnoughCash));
  EXPECT_EQ(boxes, std::vector<std::string>{expected});
  EXPECT_TRUE(sent.empty());
}

INSTANTIATE_TEST_SUITE_P(Cash, CashShopShortfall, testing::Values(ShortfallCase{299, false}, ShortfallCase{300, true}));

class CashShopFreeText : public CashShopFrame, public testing::WithParamInterface<const char*> {};

TEST_P(CashShopFreeText, NoPlainAmountWithinTheFreeCashIsRefusedAndNothingSent) {
  UICashShopWnd* shop = OpenShop(100000000000, 100000000000);
  ASSERT_NE(shop, nullptr);
  Add(shop, ShopEntry(501, 100, 0), 1);
  shop->m_cartTotal = 100000000000;
  Buy(shop, GetParam());
  EXPECT_EQ(boxes, std::vector<std::string>{GetMsgString(UICashShopWnd::kMsgNotEnoughCash)}) << GetParam();
  EXPECT_TRUE(sent.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, CashShopFreeText, testing::Values("-5", "99999999999", "1a", "2147483648"));

TEST_F(CashShopFrame, FreeCashAboveTheTotalIsRefused) {
  UICashShopWnd* shop = OpenShop(1000, 1000);
  ASSERT_NE(shop, nullptr);
  Add(shop, ShopEntry(501, 100, 0), 1);
  Buy(shop, "200");
  EXPECT_EQ(boxes, std::vector<std::string>{GetMsgString(UICashShopWnd::kMsgFreeAboveTotal)});
  EXPECT_TRUE(sent.empty());
}

TEST_F(CashShopFrame, ASaleDropAboveTheStockTakesWhatIsLeft) {
  List(UICashShopWnd::kSpecialSaleTab, ShopEntry(2220, 300, UICashShopWnd::kSpecialSaleTab, "Hat", 3));
  UICashShopWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  SaveTab(UICashShopWnd::kSpecialSaleTab);
  shop->HandleMessage(nullptr, UICashShopWnd::kMsgOpen, 0, 0, 0, 0);
  ASSERT_EQ(shop->m_tab, UICashShopWnd::kSpecialSaleTab);
  ASSERT_EQ(shop->m_list.size(), 1u);
  Add(shop, shop->m_list[0], 1);
  {
    UIActiveDrag held;
    held.fields.words[kDragWordKind] = UICashShopWnd::kDragCell;
    held.fields.words[kDragWordCount] = 5;
    held.fields.texts[kDragTextName] = "2220";
    InMode([&] { shop->HandleMessage(shop, UICashShopWnd::kMsgDragDone, 0, 0, 0, 0); }, kModeGame);
  }
  EXPECT_EQ(boxes, std::vector<std::string>{FormatMessageText(GetMsgString(UICashShopWnd::kMsgStockLeft), {3})});
  ASSERT_EQ(shop->Cart()->m_records.size(), 1u);
  EXPECT_EQ(shop->Cart()->m_records[0].m_count, 3);
}

TEST_F(CashShopFrame, ASoldOutSaleTakesNothing) {
  List(UICashShopWnd::kSpecialSaleTab, ShopEntry(2220, 300, UICashShopWnd::kSpecialSaleTab, "Hat", 0));
  SaveTab(UICashShopWnd::kSpecialSaleTab);
  UICashShopWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  UIActiveDrag held;
  held.fields.words[kDragWordKind] = UICashShopWnd::kDragCell;
  held.fields.words[kDragWordCount] = 1;
  held.fields.texts[kDragTextName] = "2220";
  InMode([&] { shop->HandleMessage(shop, UICashShopWnd::kMsgDragDone, 0, 0, 0, 0); }, kModeGame);
  EXPECT_EQ(boxes, std::vector<std::string>{GetMsgString(UICashShopWnd::kMsgSoldOut)});
  EXPECT_TRUE(shop->Cart()->m_records.empty());
}

struct RememberedTabCase {
  DWORD saved;
  int32_t shown;
  DWORD savedAfter;
};

class CashShopRememberedTab : public CashShopFrame, public testing::WithParamInterface<RememberedTabCase> {};

TEST_P(CashShopRememberedTab, TheShopOpensOnTheSavedTabWhenItHasAButton) {
  List(3, ShopEntry(601, 10, 3));
  SaveTab(GetParam().saved);
  UICashShopWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->m_tab, GetParam().shown);
  EXPECT_TRUE(Checked(shop->TabButton(GetParam().shown)));
  EXPECT_EQ(SavedTab(), GetParam().savedAfter);
  EXPECT_EQ(shop->RefreshButton()->m_disabled != 0, GetParam().shown != UICashShopWnd::kSpecialSaleTab);
}

// 12 is read as 9, the search's tab, which has no button: the shop stays on tab 0.
INSTANTIATE_TEST_SUITE_P(Saved, CashShopRememberedTab,
                         testing::Values(RememberedTabCase{3, 3, 3}, RememberedTabCase{12, 0, 0},
                                         RememberedTabCase{8, 8, 8}));

TEST_F(CashShopFrame, ATabClickWritesTheTabEvenWhenItIsCurrent) {
  UICashShopWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  SaveTab(5);
  shop->HandleMessage(shop->TabButton(0), kWndMsgCommand, UICashShopWnd::kCmdTab, 0, 0, 0);
  EXPECT_EQ(SavedTab(), 0u);
  shop->HandleMessage(shop->TabButton(4), kWndMsgCommand, UICashShopWnd::kCmdTab, 0, 0, 0);
  EXPECT_EQ(shop->m_tab, 4);
  EXPECT_FALSE(Checked(shop->TabButton(0)));
  EXPECT_TRUE(Checked(shop->TabButton(4)));
  EXPECT_EQ(SavedTab(), 4u);
}

TEST_F(CashShopFrame, PagesHoldNineCellsAndStayInRange) {
  for (int32_t i = 0; i < 10; ++i) List(0, ShopEntry(700 + i, 10, 0));
  UICashShopWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->m_pageCount, 2);
  EXPECT_EQ(shop->PageText(), "^b1^/b / 2");
  EXPECT_TRUE(shop->Cell(8)->GetShow());
  Command(shop, UICashShopWnd::kCmdNextPage);
  Command(shop, UICashShopWnd::kCmdNextPage);
  EXPECT_EQ(shop->m_page, 1);
  EXPECT_TRUE(shop->Cell(0)->GetShow());
  EXPECT_FALSE(shop->Cell(1)->GetShow());
  EXPECT_EQ(shop->Cell(0)->m_record.GetItemNumber(), 709);
  Command(shop, UICashShopWnd::kCmdFirstPage);
  Command(shop, UICashShopWnd::kCmdPreviousPage);
  EXPECT_EQ(shop->m_page, 0);
  // An empty tab: the last page is -1, no cell shows, the text reads "0 / 0".
  shop->HandleMessage(shop->TabButton(1), kWndMsgCommand, UICashShopWnd::kCmdTab, 0, 0, 0);
  Command(shop, UICashShopWnd::kCmdLastPage);
  EXPECT_EQ(shop->m_page, -1);
  EXPECT_EQ(shop->PageText(), "0 / 0");
  EXPECT_FALSE(shop->Cell(0)->GetShow());
}

TEST_F(CashShopFrame, TheSearchListsEachItemNumberOnceAndNeverLooksIntoTheSale) {
  List(0, ShopEntry(501, 10, 0, "Red Potion"));
  List(6, ShopEntry(501, 10, 6, "Red Potion"));
  List(6, ShopEntry(502, 10, 6, "Orange Potion"));
  List(UICashShopWnd::kSpecialSaleTab, ShopEntry(503, 10, 8, "Sale Potion"));
  UICashShopWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  SaveTab(2);
  shop->SearchEdit()->SetText("Potion");
  InMode([&] { Command(shop, UICashShopWnd::kCmdSearch); }, kModeGame);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(shop->m_tab, UICashShopWnd::kSearchTab);
  ASSERT_EQ(shop->m_list.size(), 2u);
  EXPECT_EQ(shop->m_list[0].GetItemNumber(), 501);
  EXPECT_EQ(shop->m_list[1].GetItemNumber(), 502);
  EXPECT_EQ(SavedTab(), 2u);
  shop->SearchEdit()->SetText("potion");
  InMode([&] { Command(shop, UICashShopWnd::kCmdSearch); }, kModeGame);
  EXPECT_EQ(boxes, std::vector<std::string>{GetMsgString(UICashShopWnd::kMsgNothingFound)});
}

TEST_F(CashShopFrame, TheRefreshAsksForEachSaleEntrysStock) {
  ContextPlayer()->m_accountId = 0x01020304;
  List(UICashShopWnd::kSpecialSaleTab, ShopEntry(2220, 300, 8, "Hat", 5));
  List(UICashShopWnd::kSpecialSaleTab, ShopEntry(2221, 300, 0xFFFF, "Cap", 5));
  UICashShopWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  Command(shop, UICashShopWnd::kCmdRefresh);
  ASSERT_EQ(sent.size(), 2u);
  const Bytes first = {0xC3, 0x09, 0x04, 0x03, 0x02, 0x01, 0xAC, 0x08, 0, 0};
  EXPECT_EQ(sent[0], first);
}

TEST_F(CashShopFrame, ThreeBannersStandTheirDotsAtTheRightAndTurnEveryFiveSeconds) {
  UICashShopWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  for (const char* image : {"a.bmp", "b.bmp", "c.bmp"}) shop->AddBanner(image, "https://example.com/");
  UICashShopWnd_Banner* banner = shop->Banner();
  banner->m_lastSwitch = timeGetTime();
  banner->MakeDots();
  ASSERT_EQ(banner->m_dots.size(), 3u);
  EXPECT_EQ(banner->m_dots[0]->GetX(), 483);
  EXPECT_EQ(banner->m_dots[1]->GetX(), 495);
  EXPECT_EQ(banner->m_dots[2]->GetX(), 507);
  EXPECT_TRUE(Checked(banner->m_dots[0]));
  clock.Advance(UICashShopWnd_Banner::kTurnMs);
  shop->OnProcess();
  EXPECT_EQ(banner->m_current, 0u);
  clock.Advance(1);
  shop->OnProcess();
  EXPECT_EQ(banner->m_current, 1u);
  EXPECT_TRUE(Checked(banner->m_dots[1]));
  // A click on a dot starts the five seconds again.
  clock.Advance(UICashShopWnd_Banner::kTurnMs - 1);
  banner->HandleMessage(banner->m_dots[0], kWndMsgCommand, UICashShopWnd_Banner::kDotId, 0, 0, 0);
  clock.Advance(UICashShopWnd_Banner::kTurnMs);
  shop->OnProcess();
  EXPECT_EQ(banner->m_current, 0u);
  clock.Advance(1);
  shop->OnProcess();
  shop->OnProcess();
  EXPECT_EQ(banner->m_current, 1u);
}

TEST_F(CashShopFrame, WithoutBannersNothingTurns) {
  UICashShopWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  clock.Advance(UICashShopWnd_Banner::kTurnMs * 3);
  shop->OnProcess();
  EXPECT_EQ(shop->Banner()->m_current, 0u);
  EXPECT_TRUE(shop->Banner()->m_dots.empty());
}

TEST_F(CashShopFrame, ABannerAddressThatIsNoWebPageIsOnlyNoted) {
  UICashShopWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  shop->AddBanner("a.bmp", "file:///etc");
  plat::LogCapture log;
  shop->Banner()->OnLButtonUp(10, 10);
  EXPECT_TRUE(log.Contains("banner address refused"));
}

TEST(CashShopCell, TheSaleCountdownReadsHoursMinutesSeconds) {
  UICashShopWnd_Item cell;
  cell.m_record.m_expireTime = 1000 + 3600 * 1000 + 61 * 1000 + 500;
  EXPECT_EQ(cell.TimeLeftText(1000), "1:01:01");
  EXPECT_EQ(cell.TimeLeftText(cell.m_record.m_expireTime + 10), "0:00:00");
  cell.m_record.m_count = -1;
  EXPECT_NE(cell.StockText().find("^b??^/b"), std::string::npos);
  cell.m_record.m_count = 4;
  EXPECT_NE(cell.StockText().find("^b4^/b"), std::string::npos);
}

}  // namespace
