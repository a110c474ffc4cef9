// The cash shop on the real window manager: the purchase's checks and packet, the close notice,
// the tab kept in the registry, the pages, the cart's scroll messages, the name search into the
// last tab, and the cash icon's open request.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/registry.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/character/uincashwnd.h"

namespace {

using Bytes = std::vector<uint8_t>;

CItemRecord CashTestEntry(int32_t number, int32_t count, int32_t unitPrice, uint16_t tab, const char* name = "") {
  CItemRecord entry;
  entry.m_index = -1;
  entry.SetItemNumber(number);
  entry.m_count = count;
  entry.m_price = entry.m_price2 = unitPrice;
  entry.m_listWord = tab;
  entry.SetName(name);
  return entry;
}

class CashShopWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    LoadMsgStringTable();
  }
  void TearDown() override {
    if (Manager().GetOpenWindow(kWindowIdNCash)) Manager().CloseWindowById(kWindowIdNCash);
    Frame();
    DialogWindowTest::TearDown();
  }
  UInCashWnd* OpenShop(int64_t held, int64_t free) {
    auto* shop = Open<UInCashWnd>(kWindowIdNCash);
    EXPECT_NE(shop, nullptr);
    if (shop) shop->HandleMessage(nullptr, UInCashWnd::kMsgOpen, static_cast<intptr_t>(held), free, 0, 0);
    return shop;
  }
  // A cart the window holds: entries of unit price 500.
  static void FillCart(UInCashWnd* shop, int entries) {
    shop->m_cartView.clear();
    shop->m_cartTotal = 0;
    for (int i = 0; i < entries; ++i) {
      shop->m_cartView.push_back(CashTestEntry(501 + i, 1, 500, 2));
      shop->m_cartTotal += 500;
    }
  }
  void Buy(UInCashWnd* shop, const char* freeText) {
    shop->FreeCashEdit()->SetText(freeText);
    InMode([&] { Command(shop, UInCashWnd::kCmdBuy); }, kModeGame);
  }
  static DWORD SavedTab() {
    DWORD value = 0;
    plat::CRegistryStore::Instance().GetDword(
        HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey + UInCashWnd::kCategoryKey, UInCashWnd::kCategoryValue, value);
    return value;
  }
};

TEST(CashShopRequests, ThePurchaseCarriesTheFreeCashAndEachEntrysNumberCountAndTab) {
  const Bytes packet =
      UInCashWnd::BuyPacket(300, {CashTestEntry(501, 2, 100, 3), CashTestEntry(0x01020304, 1, 100, 8)});
  const Bytes expected = {0x48, 0x08, 30, 0, 2, 0,    0x2C, 0x01, 0,    0, 0xF5, 0x01, 0, 0, 2,
                          0,    0,    0,  3, 0, 0x04, 0x03, 0x02, 0x01, 1, 0,    0,    0, 8, 0};
  EXPECT_EQ(packet, expected);
}

struct FreeCashCase {
  const char* text;
  bool plain;
  int64_t amount;
};

class CashFreeTexts : public testing::TestWithParam<FreeCashCase> {};

TEST_P(CashFreeTexts, OnlyDigitsAreAnAmount) {
  int64_t amount = -1;
  EXPECT_EQ(UInCashWnd::ReadFreeCash(GetParam().text, amount), GetParam().plain) << GetParam().text;
  if (GetParam().plain) {
    EXPECT_EQ(amount, GetParam().amount);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, CashFreeTexts,
                         testing::Values(FreeCashCase{"", true, 0}, FreeCashCase{"0", true, 0},
                                         FreeCashCase{"4294967296", true, 4294967296}, FreeCashCase{"12a", false, 0},
                                         FreeCashCase{"-5", false, 0}, FreeCashCase{" 5", false, 0},
                                         FreeCashCase{"9999999999999999999999", false, 0}));

TEST_F(CashShopWindow, FreeCashEqualToTheTotalBuysWithNothingPaid) {
  UInCashWnd* shop = OpenShop(0, 1000);
  ASSERT_NE(shop, nullptr);
  FillCart(shop, 2);
  boxAnswer = kBtnYes;
  Buy(shop, "1000");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], FormatMessageText(GetMsgString(UInCashWnd::kMsgConfirmWithFree), {0, 1000}));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], UInCashWnd::BuyPacket(1000, shop->m_cartView));
}

TEST_F(CashShopWindow, WithoutFreeCashTheQuestionNamesTheTotalAndNoSendsNothing) {
  UInCashWnd* shop = OpenShop(5000, 0);
  ASSERT_NE(shop, nullptr);
  FillCart(shop, 3);
  boxAnswer = kBtnNo;
  Buy(shop, "0");
  EXPECT_EQ(boxes, std::vector<std::string>{FormatMessageText(GetMsgString(UInCashWnd::kMsgConfirmTotal), {1500})});
  EXPECT_TRUE(sent.empty());
}

struct RefusedBuyCase {
  const char* name;
  int64_t held;
  int64_t free;
  const char* text;
};

class CashRefusedBuys : public CashShopWindow, public testing::WithParamInterface<RefusedBuyCase> {};

TEST_P(CashRefusedBuys, NothingIsAskedOrSent) {
  UInCashWnd* shop = OpenShop(GetParam().held, GetParam().free);
  ASSERT_NE(shop, nullptr);
  FillCart(shop, 2);
  Buy(shop, GetParam().text);
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(sent.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CashRefusedBuys,
                         testing::Values(RefusedBuyCase{"NotANumber", 5000, 5000, "1e3"},
                                         RefusedBuyCase{"AboveTheFreeCash", 5000, 100, "200"},
                                         RefusedBuyCase{"TooLittleCash", 400, 500, "500"},
                                         RefusedBuyCase{"FreeCashAboveTheTotal", 0, 5000, "1500"}),
                         [](const testing::TestParamInfo<RefusedBuyCase>& info) { return info.param.name; });

TEST_F(CashShopWindow, AnEmptyCartBuysNothing) {
  UInCashWnd* shop = OpenShop(5000, 0);
  ASSERT_NE(shop, nullptr);
  Buy(shop, "0");
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(sent.empty());
}

TEST_F(CashShopWindow, BothCloseButtonsTellTheServer) {
  UInCashWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  Command(shop, UIFrameWnd::kCloseButtonId);
  Frame();
  EXPECT_EQ(Manager().GetOpenWindow(kWindowIdNCash), nullptr);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (Bytes{0x4A, 0x08}));
}

TEST_F(CashShopWindow, TheSavedTabIsClampedAndEveryChoiceIsSaved) {
  UInCashWnd::SaveCategory(12);
  UInCashWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->m_tab, UInCashWnd::kSearchTab);
  Command(shop, UInCashWnd::kCmdFirstTab + 3);
  EXPECT_EQ(shop->m_tab, 3);
  EXPECT_EQ(SavedTab(), 3u);
  // The refresh button is on the window only on the special sale's tab.
  EXPECT_LT(shop->Button(18)->GetX(), 0);
  Command(shop, UInCashWnd::kCmdFirstTab + UInCashWnd::kSpecialSaleTab);
  EXPECT_GT(shop->Button(18)->GetX(), 0);
}

TEST_F(CashShopWindow, PagesFollowTheTabsEntriesAndAnEmptyTabHasOne) {
  for (int i = 0; i < 17; ++i) context->m_cashTabLists[2].Append(CashTestEntry(600 + i, 1, 10, 2));
  UInCashWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  Command(shop, UInCashWnd::kCmdFirstTab + 1);
  EXPECT_EQ(shop->m_pageCount, 1);
  EXPECT_EQ(shop->m_page, 1);
  Command(shop, UInCashWnd::kCmdFirstTab + 2);
  EXPECT_EQ(shop->m_pageCount, 3);
  EXPECT_EQ(shop->m_gridList.size(), 17u);
  Command(shop, UInCashWnd::kCmdLastPage);
  EXPECT_EQ(shop->m_page, 3);
  Command(shop, UInCashWnd::kCmdNextPage);
  EXPECT_EQ(shop->m_page, 3);
  Command(shop, UInCashWnd::kCmdFirstPage);
  Command(shop, UInCashWnd::kCmdPreviousPage);
  EXPECT_EQ(shop->m_page, 1);
}

TEST_F(CashShopWindow, TheCartScrollsWithinItsRows) {
  UInCashWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  FillCart(shop, 8);
  for (int i = 0; i < 10; ++i) shop->HandleMessage(nullptr, UInCashWnd::kMsgCartDown, 0, 0, 0, 0);
  EXPECT_EQ(shop->m_cartScroll, 4);
  for (int i = 0; i < 10; ++i) shop->HandleMessage(nullptr, UInCashWnd::kMsgScrollCart, 1, 0, 0, 0);
  EXPECT_EQ(shop->m_cartScroll, 5);
  EXPECT_EQ(shop->CartBar()->GetPos(), 5);
  for (int i = 0; i < 10; ++i) shop->HandleMessage(nullptr, UInCashWnd::kMsgCartUp, 0, 0, 0, 0);
  EXPECT_EQ(shop->m_cartScroll, 0);
  FillCart(shop, 3);
  shop->HandleMessage(nullptr, UInCashWnd::kMsgScrollCart, 1, 0, 0, 0);
  EXPECT_EQ(shop->m_cartScroll, 0) << "three entries do not scroll";
}

TEST_F(CashShopWindow, TheSearchFillsTheLastTabOnceAnItemAndSwitchesToIt) {
  context->m_cashTabLists[0].Append(CashTestEntry(501, 1, 10, 0, "Red Potion"));
  context->m_cashTabLists[1].Append(CashTestEntry(501, 1, 10, 1, "Red Potion"));
  context->m_cashTabLists[1].Append(CashTestEntry(502, 1, 10, 1, "Orange Potion"));
  context->m_cashTabLists[2].Append(CashTestEntry(700, 1, 10, 2, "Hat"));
  UInCashWnd* shop = OpenShop(0, 0);
  ASSERT_NE(shop, nullptr);
  shop->SearchEdit()->SetText("Potion");
  InMode([&] { Command(shop, UInCashWnd::kCmdFind); }, kModeGame);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(shop->m_tab, UInCashWnd::kSearchTab);
  ASSERT_EQ(shop->m_gridList.size(), 2u);
  EXPECT_EQ(shop->m_gridList[0].GetItemNumber(), 501);
  EXPECT_EQ(shop->m_gridList[1].GetItemNumber(), 502);
  EXPECT_STREQ(shop->SearchEdit()->GetText(), "");
  shop->SearchEdit()->SetText("Sword");
  InMode([&] { Command(shop, UInCashWnd::kCmdFind); }, kModeGame);
  EXPECT_EQ(boxes, std::vector<std::string>{GetMsgString(UInCashWnd::kMsgNothingFound)});
  EXPECT_TRUE(shop->m_gridList.empty());
  EXPECT_EQ(shop->m_tab, UInCashWnd::kSearchTab);
}

TEST_F(CashShopWindow, TheCashIconAsksForTheShopUnlessAShopIsOpen) {
  auto* icon = Open<UInCash_CallWnd>(kWindowIdCashCall);
  ASSERT_NE(icon, nullptr);
  Command(icon, UInCash_CallWnd::kCmdCall);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (Bytes{0x44, 0x08}));
  ASSERT_NE(OpenShop(0, 0), nullptr);
  Command(icon, UInCash_CallWnd::kCmdCall);
  EXPECT_EQ(sent.size(), 1u);
  Manager().CloseWindowById(kWindowIdCashCall);
}

}  // namespace
