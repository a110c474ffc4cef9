// Another player's shop: the time left across the clock's wrap, lists that grow to the screen,
// the saved rectangle of a buying store, the picked amounts cut to the stock and to 30,000, the
// payability refusals and the confirmation's 64-bit total.
#include "windows/item/merchantvendorwnds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/draggeditem.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindow.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"

namespace {

TEST(VendorShopTime, CountedFromTheUnsignedElapsedTime) {
  struct Case {
    uint32_t setAt, duration, now, left;
  };
  for (const Case& c : {Case{1000, 60000, 1000, 60000}, Case{1000, 60000, 61000, 0}, Case{1000, 60000, 90000, 0},
                        Case{0xFFFFF000u, 10000, 0x00000100u, 10000 - 0x1100}, Case{5000, 0, 5000, 0}}) {
    EXPECT_EQ(ShopTimeLeft(c.setAt, c.duration, c.now), c.left) << c.setAt << "+" << c.duration << " at " << c.now;
  }
  for (const auto& [left, colour] :
       {std::pair{59000u, 0x0000FFu}, std::pair{60000u, 0x0000FFu}, std::pair{61000u, 0u}}) {
    EXPECT_EQ(ShopTimeColour(left), colour) << left;
  }
}

TEST(VendorListRows, GrowToTheScreenOnly) {
  struct Case {
    int32_t entries, extra, screen, rows;
  };
  for (const Case& c : {Case{3, 24, 768, 4}, Case{9, 24, 768, 9}, Case{40, 24, 768, 23}, Case{0, 24, 100, 4}}) {
    EXPECT_EQ(GrowingListRows(c.entries, c.extra, c.screen), c.rows) << c.entries;
  }
}

CItemRecord Good(int32_t index, int32_t number, int32_t count, int32_t price, int32_t type = 0) {
  CItemRecord r;
  r.m_index = index;
  r.SetItemNumber(number);
  r.m_count = count;
  r.m_price = r.m_price2 = price;
  r.m_type = type;
  r.m_isIdentified = 1;
  return r;
}

TEST(VendorBalloons, NameTheOptionsOfIdentifiedGoodsAndThePickedAmountAndPrice) {
  SetMsgStringForTest(2600, "%s [%d]");
  SetMsgStringForTest(588, "pcs");
  struct Case {
    bool identified;
    int32_t options, count, price;
    std::string stockSuffix, pickedSuffix;
  };
  const Case cases[] = {
      {true, 0, 1, 50, "", " 1 pcs 50 Raru"},
      {true, 2, 3, 1234567, " [2]", " 3 pcs 1,234,567 Raru"},
      {false, 2, 5, 2000000000, "", " 5 pcs 2,000,000,000 Raru"},  // unidentified: options unknown
  };
  for (const Case& c : cases) {
    CItemRecord r = Good(2, 501, c.count, c.price);
    r.m_isIdentified = c.identified ? 1 : 0;
    r.m_optionCount = c.options;
    const std::string name = r.GetDisplayName();
    EXPECT_EQ(VendorStockBalloonText(r), name + c.stockSuffix) << c.options;
    EXPECT_EQ(VendorPickedBalloonText(r), name + c.pickedSuffix) << c.price;
  }
  SetMsgStringForTest(2600, nullptr);
  SetMsgStringForTest(588, nullptr);
}

class VendorChatProbe : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    if (message == kWndMsgAddChatLine && a1) lines.emplace_back(reinterpret_cast<const char*>(a1));
    return 0;
  }
  std::vector<std::string> lines;
};

constexpr std::pair<int, const char*> kVendorTexts[] = {{1704, "At most %d."},
                                                        {1706, "Only %d in stock."},
                                                        {55, "Not enough Raru."},
                                                        {119, "Already listed."},
                                                        {2328, " Raru in all?"}};

class VendorTrade : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    for (const auto& [id, text] : kVendorTexts) SetMsgStringForTest(id, text);
    chat = new VendorChatProbe();
    chat->Create(10, 10);
    Manager().AddWindow(chat);
    Manager().SetWindowOfId(kWindowIdNewChat, chat);
    context->m_money = 100000000;
  }
  void TearDown() override {
    Manager().SetWindowOfId(kWindowIdNewChat, nullptr);
    for (const auto& [id, text] : kVendorTexts) SetMsgStringForTest(id, nullptr);
    DialogWindowTest::TearDown();
  }
  // The dragged good from the shop list dropped on the buy list.
  void DropOnBuyList(UIMerchantItemPurchaseWnd* w, const CItemRecord& good, int32_t count) {
    UIActiveDrag drag;
    drag.fields.words[kDragWordKind] = 12;
    drag.fields.words[kDragWordIndex] = good.m_index;
    drag.fields.words[kDragWordCount] = count;
    drag.fields.words[kDragWordType] = good.m_type;
    drag.fields.words[kDragWordValueB] = good.m_price2;
    InMode([&] { w->OnDrop(50, 30, &drag); });
  }
  std::string LastLine() const { return chat->lines.empty() ? std::string() : chat->lines.back(); }
  VendorChatProbe* chat = nullptr;  // owned by the manager
};

TEST_F(VendorTrade, AStockOfThreeKeepsFourRowsNineGrow) {
  for (const auto& [stock, rows] : {std::pair{3, 4}, std::pair{9, 9}}) {
    context->ClearVendorStockList();
    for (int i = 0; i < stock; ++i) context->AddVendorStockItem(Good(i + 1, 501 + i, 1, 10));
    auto* w = Open<UIMerchantItemShopWnd>(kWindowIdMerchantItemShop);
    ASSERT_NE(w, nullptr);
    w->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    EXPECT_EQ(w->Rows(), rows) << stock;
    // Made 120 high with two rows: 56 pixels are not rows.
    EXPECT_EQ(w->GetHeight(), 56 + 32 * rows) << stock;
    Manager().CloseWindowById(kWindowIdMerchantItemShop);
  }
}

TEST_F(VendorTrade, ANarrowSavedBuyingStoreIsReset) {
  auto* w = Open<UIMerchantItemShopWnd>(kWindowIdBuyingStoreItemShop);
  ASSERT_NE(w, nullptr);
  UIRectInfo saved;
  saved.x = 10;
  saved.y = 10;
  saved.width = 300;
  saved.height = 200;
  w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&saved), 0, 0, 0);
  EXPECT_EQ(saved.width, 350);
  EXPECT_EQ(saved.height, 312);
  EXPECT_EQ(saved.y, 120);
  EXPECT_EQ(w->GetWidth(), 344);  // 350 cut toward 280 to whole cells
  w->HandleMessage(nullptr, kWndMsgSetUp, 0, 0, 0, 0);
}

struct AddCase {
  const char* name;
  int32_t stock, held, dragged;
  int32_t price;
  int32_t money;
  int32_t want;     // the purchase entry's amount after the drop
  int lastLineMsg;  // the chat line's text id, 0 for none
};

class VendorAdds : public VendorTrade, public ::testing::WithParamInterface<AddCase> {};

TEST_P(VendorAdds, CutToStockCapAndPurse) {
  const AddCase& c = GetParam();
  context->m_money = c.money;
  context->AddVendorStockItem(Good(4, 512, c.stock, c.price));
  auto* w = Open<UIMerchantItemPurchaseWnd>(kWindowIdMerchantItemPurchase);
  ASSERT_NE(w, nullptr);
  if (c.held > 0) context->AddVendorPurchase(Good(4, 512, c.held, c.price));
  chat->lines.clear();  // pictures missing here are reported as the window is made
  UIActiveDrag drag;
  drag.fields.words[kDragWordKind] = 12;
  drag.fields.words[kDragWordIndex] = 4;
  drag.fields.words[kDragWordCount] = c.dragged;
  drag.fields.words[kDragWordValueB] = c.price;
  const auto messages =
      InMode([&] { w->HandleMessage(nullptr, UIMerchantItemPurchaseWnd::kMsgFinishDrop, 0, 0, 0, 0); });
  EXPECT_EQ(context->GetVendorPurchaseAmount(4), c.want);
  if (c.lastLineMsg == 0) {
    EXPECT_TRUE(chat->lines.empty()) << LastLine();
  } else if (c.lastLineMsg == 1706) {
    EXPECT_EQ(LastLine(), FormatMessageText(GetMsgString(1706), {c.stock}));
  } else if (c.lastLineMsg == 1704) {
    EXPECT_EQ(LastLine(), FormatMessageText(GetMsgString(1704), {30000}));
  } else {
    EXPECT_EQ(LastLine(), GetMsgString(c.lastLineMsg));
  }
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().first, kReqEndDrag);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VendorAdds,
    ::testing::Values(AddCase{"StockCut", 5, 3, 4, 10, 100000, 5, 1706},
                      AddCase{"ThirtyThousandCap", 40000, 29000, 2000, 1, 100000, 30000, 1704},
                      // A dragged count whose sum with the held one passes 2^31.
                      AddCase{"HugeDragIsCutToo", 40000, 29000, 0x7FFFFFF0, 1, 100000, 30000, 1704},
                      AddCase{"CannotPay", 10, 4, 1, 300, 1000, 4, 55}, AddCase{"JustPays", 10, 4, 1, 200, 1000, 5, 0}),
    [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

TEST_F(VendorTrade, ASinglePieceGoodIsRefusedTwice) {
  auto* w = Open<UIMerchantItemPurchaseWnd>(kWindowIdMerchantItemPurchase);
  ASSERT_NE(w, nullptr);
  const CItemRecord sword = Good(6, 1101, 1, 500, 4);
  context->AddVendorStockItem(sword);
  context->AddVendorPurchase(sword);
  chat->lines.clear();
  DropOnBuyList(w, sword, 1);
  EXPECT_EQ(LastLine(), GetMsgString(119));
  EXPECT_EQ(context->GetVendorPurchaseAmount(6), 1);
}

TEST_F(VendorTrade, TheConfirmationTotalsInSixtyFourBits) {
  context->AddVendorPurchase(Good(1, 501, 3, 1500));
  context->AddVendorPurchase(Good(2, 502, 2, 250000));
  auto* confirm = Open<UIMerchantItemPurchaseMSGWnd>(kWindowIdMerchantItemPurchaseMsg);
  ASSERT_NE(confirm, nullptr);
  confirm->SetPurchase(7, 8);
  EXPECT_EQ(confirm->TotalText(), std::string("504,500") + GetMsgString(2328));
  context->AddVendorPurchase(Good(3, 503, 3, 1000000000));
  confirm->SetPurchase(7, 8);
  EXPECT_EQ(confirm->TotalText(), std::string("3,000,504,500") + GetMsgString(2328));
  // Buy sends the purchase and clears the lists; the window closes.
  const auto messages = InMode([&] { Command(confirm, UIMerchantItemPurchaseMSGWnd::kCmdBuy); });
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.front(), std::make_pair(kReqVendingBuy, intptr_t{7}));
  EXPECT_EQ(context->GetVendorItemCount(), 0);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdMerchantItemPurchaseMsg), nullptr);
}

TEST_F(VendorTrade, CancelSendsNothingAndClears) {
  context->AddVendorPurchase(Good(1, 501, 3, 1500));
  auto* confirm = Open<UIMerchantItemPurchaseMSGWnd>(kWindowIdMerchantItemPurchaseMsg);
  ASSERT_NE(confirm, nullptr);
  const auto messages = InMode([&] { Command(confirm, kBtnCancel); });
  for (const auto& m : messages) EXPECT_NE(m.first, kReqVendingBuy);
  EXPECT_EQ(context->GetVendorItemCount(), 0);
}

}  // namespace
