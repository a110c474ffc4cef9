// The shop set-up: its rows for the server's slot count, the commission, amounts cut at 30,000 on a
// drop, prices that follow their goods when one leaves, the typed price above the cap, OK's checks
// in their order and the placed shop that hides the window while a cell is picked.
#include "windows/item/merchantshopmakewnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/requestvalues.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/wintypes.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/editvariants.h"
#include "ui/draggeditem.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"

namespace {

TEST(ShopSetupRows, TheServersSlotCountIsCappedByMode) {
  struct Case {
    int32_t mode, slots, rows;
  };
  for (const Case& c : {Case{0, 20, 13}, Case{0, 3, 3}, Case{1, 9, 5}, Case{1, 2, 2}, Case{0, -4, 0}}) {
    EXPECT_EQ(UIMerchantShopMakeWnd::RowsFor(c.mode, c.slots), c.rows) << c.mode << " " << c.slots;
  }
}

TEST(ShopSetupCommission, FivePercentAboveTenMillionOnly) {
  struct Case {
    int64_t price, vendingNet, buyingGross;
  };
  for (const Case& c : {Case{20000000, 19000000, 21000000}, Case{10000000, 10000000, 10000000},
                        Case{10000001, 9500001, 10500001}, Case{0, 0, 0}}) {
    EXPECT_EQ(c.price - CommissionOn(c.price), c.vendingNet) << c.price;
    EXPECT_EQ(c.price + CommissionOn(c.price), c.buyingGross) << c.price;
  }
}

TEST(ShopSetupText, DigitsWithCommasOnly) {
  struct Case {
    const char* text;
    bool ok;
    int64_t value;
  };
  for (const Case& c : {Case{"1,500,000", true, 1500000}, Case{"", true, 0}, Case{"12a", false, 0},
                        Case{"3000000000", true, 3000000000}, Case{"-5", false, 0}}) {
    int64_t value = 0;
    EXPECT_EQ(UIMerchantShopMakeWnd::ParseAmountText(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

CItemRecord SetupGood(int32_t index, int32_t number, int32_t count, uint8_t identified = 1) {
  CItemRecord r;
  r.m_index = index;
  r.SetItemNumber(number);
  r.m_count = count;
  r.m_isIdentified = identified;
  return r;
}

class SetupChatProbe : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    if (message == kWndMsgAddChatLine && a1) lines.emplace_back(reinterpret_cast<const char*>(a1));
    return 0;
  }
  std::vector<std::string> lines;
};

// Texts the message table of the tests lacks: the chat lines the window adds.
constexpr std::pair<int, const char*> kSetupTexts[] = {
    {1705, "At most %d pieces."}, {2930, "Pick the shop's cell."}, {1732, "%s : %s Raru x %s"}};

class ShopSetup : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    for (const auto& [id, text] : kSetupTexts) SetMsgStringForTest(id, text);
    chat = new SetupChatProbe();
    chat->Create(10, 10);
    Manager().AddWindow(chat);
    Manager().SetWindowOfId(kWindowIdNewChat, chat);
    RequestValues.m_shopSlotCount = 5;
    RequestValues.m_buyingStoreSlotCount = 3;
    context->m_money = 5000000;
    observed = [this](int message, intptr_t a1, intptr_t) {
      if ((message == kReqOpenVending || message == kReqOpenBuyingStore) && a1)
        sentTitle = reinterpret_cast<const char*>(a1);
    };
  }
  void TearDown() override {
    Manager().SetWindowOfId(kWindowIdNewChat, nullptr);
    RequestValues.Reset();
    for (const auto& [id, text] : kSetupTexts) SetMsgStringForTest(id, nullptr);
    DialogWindowTest::TearDown();
  }
  UIMerchantShopMakeWnd* OpenSetup(int32_t mode) {
    return Open<UIMerchantShopMakeWnd>(mode == 0 ? kWindowIdMerchantShopMake : kWindowIdBuyingStoreMake);
  }
  // Goods placed in the context's set-up list, the window refreshed from it.
  void Place(UIMerchantShopMakeWnd* w, std::initializer_list<CItemRecord> goods, bool buying) {
    for (const CItemRecord& g : goods) context->AddShopSetupItem(g, buying);
    w->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  }
  static bool Sent(const std::vector<std::pair<int, intptr_t>>& messages, int id) {
    for (const auto& m : messages) {
      if (m.first == id) return true;
    }
    return false;
  }
  bool HasChatLine(const std::string& text) {
    for (const auto& line : chat->lines) {
      if (line == text) return true;
    }
    return false;
  }
  std::string sentTitle;
  SetupChatProbe* chat = nullptr;  // owned by the manager
};

TEST_F(ShopSetup, ADropIsCutAtThirtyThousandWithTheChatLine) {
  UIMerchantShopMakeWnd* w = OpenSetup(0);
  ASSERT_NE(w, nullptr);
  Place(w, {SetupGood(7, 909, 10000)}, false);
  context->m_mirrorItemList.Append(SetupGood(7, 909, 25000));
  UIActiveDrag drag;
  drag.fields.words[kDragWordKind] = 11;
  drag.fields.words[kDragWordIndex] = 7;
  drag.fields.words[kDragWordCount] = 25000;
  const auto messages = InMode([&] { w->HandleMessage(nullptr, UIMerchantShopMakeWnd::kMsgFinishDrop, 0, 0, 0, 0); });
  EXPECT_EQ(context->GetShopSetupAmount(7), 30000);
  EXPECT_EQ(context->GetMirrorItemAmount(7), 5000);
  EXPECT_TRUE(HasChatLine(FormatMessageText(GetMsgString(1705), {30000})));
  EXPECT_TRUE(Sent(messages, kReqEndDrag));
}

TEST_F(ShopSetup, PricesFollowTheirGoodsWhenOneLeaves) {
  UIMerchantShopMakeWnd* w = OpenSetup(0);
  ASSERT_NE(w, nullptr);
  const CItemRecord second = SetupGood(2, 502, 1);
  Place(w, {SetupGood(1, 501, 1), second, SetupGood(3, 503, 1)}, false);
  w->PriceEdit(0)->SetText("100");
  w->PriceEdit(1)->SetText("200");
  w->PriceEdit(2)->SetText("300");
  CItemRecord gone = second;
  context->RemoveShopSetupItem(gone, false);  // the context tells the window that row 1 went
  ASSERT_EQ(w->Goods().size(), 2u);
  EXPECT_STREQ(w->PriceEdit(0)->GetText(), "100");
  EXPECT_STREQ(w->PriceEdit(1)->GetText(), "300");
  EXPECT_EQ(w->PriceEdit(2)->m_disabled, 1);
}

TEST_F(ShopSetup, ATypedPriceAboveTheCapAsksFirst) {
  struct Case {
    int answer;
    const char* left;
  };
  for (const Case& c : {Case{kBtnYes, "1,000,000,000"}, Case{kBtnNo, "0,000"}}) {
    UIMerchantShopMakeWnd* w = OpenSetup(0);
    ASSERT_NE(w, nullptr);
    Place(w, {SetupGood(1, 501, 1)}, false);
    boxes.clear();
    boxAnswer = c.answer;
    InMode([&] {
      Manager().SetFocus(w->PriceEdit(0));
      w->OnProcess();  // the row takes the focus
      w->PriceEdit(0)->SetText("1500000000");
      w->OnProcess();
    });
    ASSERT_EQ(boxes.size(), 1u) << c.answer;
    EXPECT_EQ(boxes[0], GetMsgString(2467));
    EXPECT_STREQ(w->PriceEdit(0)->GetText(), c.left) << c.answer;
    Manager().CloseWindowById(kWindowIdMerchantShopMake);
    context->ClearShopSetupList();
  }
}

struct OkCase {
  const char* name;
  int32_t mode;
  std::function<void(UIMerchantShopMakeWnd*, kestest::DialogWindowTest*)> arrange;
  int box;        // the first box's text id, 0 for none
  int answer;     // what the boxes are answered
  int requested;  // the mode message that opens the shop, 0 for none
};

class ShopSetupOk : public ShopSetup, public ::testing::WithParamInterface<OkCase> {};

void TitledVending(UIMerchantShopMakeWnd* w, const char* price) {
  w->TitleEdit()->SetText("Maren's wares");
  w->PriceEdit(0)->SetText(price);
}

void TitledBuying(UIMerchantShopMakeWnd* w, const char* price, const char* amount, const char* limit) {
  w->TitleEdit()->SetText("Buying apples");
  w->PriceEdit(0)->SetText(price);
  w->CountEdit(0)->SetText(amount);
  w->LimitEdit()->SetText(limit);
}

TEST_P(ShopSetupOk, ChecksInOrder) {
  const OkCase& c = GetParam();
  UIMerchantShopMakeWnd* w = OpenSetup(c.mode);
  ASSERT_NE(w, nullptr);
  c.arrange(w, this);
  boxAnswer = c.answer;
  const auto messages = InMode([&] { Command(w, UIMerchantShopMakeWnd::kCmdOk); });
  if (c.box == 0) {
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
  } else {
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes[0].find(GetMsgString(c.box)), std::string::npos) << boxes[0];
  }
  EXPECT_EQ(Sent(messages, kReqOpenVending) || Sent(messages, kReqOpenBuyingStore), c.requested != 0);
  if (c.requested != 0) {
    EXPECT_TRUE(Sent(messages, c.requested));
  }
}

void PlaceGoods(UIMerchantShopMakeWnd* w, std::initializer_list<CItemRecord> goods, bool buying, CClientContext& cc) {
  for (const CItemRecord& g : goods) cc.AddShopSetupItem(g, buying);
  w->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
}

CClientContext& Cc() { return *InstanceCClientContext(); }

INSTANTIATE_TEST_SUITE_P(
    Table, ShopSetupOk,
    ::testing::Values(
        OkCase{"NoGoods", 0, [](UIMerchantShopMakeWnd* w, auto*) { TitledVending(w, "100"); }, 2494, kBtnYes, 0},
        OkCase{"NotANumber", 0,
               [](UIMerchantShopMakeWnd* w, auto*) {
                 PlaceGoods(w, {SetupGood(1, 501, 1)}, false, Cc());
                 TitledVending(w, "12a");
               },
               602, kBtnYes, 0},
        OkCase{"Unidentified", 0,
               [](UIMerchantShopMakeWnd* w, auto*) {
                 PlaceGoods(w, {SetupGood(1, 1201, 1, 0)}, false, Cc());
                 TitledVending(w, "100");
               },
               603, kBtnYes, 0},
        OkCase{"ZeroPriceRefused", 0,
               [](UIMerchantShopMakeWnd* w, auto*) {
                 PlaceGoods(w, {SetupGood(1, 501, 1)}, false, Cc());
                 TitledVending(w, "0");
               },
               604, kBtnNo, 0},
        OkCase{"HighPriceAsked", 0,
               [](UIMerchantShopMakeWnd* w, auto*) {
                 PlaceGoods(w, {SetupGood(1, 501, 1)}, false, Cc());
                 TitledVending(w, "1,500,000,000");
               },
               2467, kBtnNo, 0},
        OkCase{"NoTitle", 0,
               [](UIMerchantShopMakeWnd* w, auto*) {
                 PlaceGoods(w, {SetupGood(1, 501, 1)}, false, Cc());
                 w->PriceEdit(0)->SetText("100");
               },
               225, kBtnYes, 0},
        OkCase{"VendingOpens", 0,
               [](UIMerchantShopMakeWnd* w, auto*) {
                 PlaceGoods(w, {SetupGood(1, 501, 1)}, false, Cc());
                 TitledVending(w, "100");
               },
               0, kBtnYes, kReqOpenVending},
        OkCase{"NoBuyingGoods", 1, [](UIMerchantShopMakeWnd* w, auto*) { TitledBuying(w, "10", "1", "10"); }, 1724,
               kBtnYes, 0},
        OkCase{"BuyingPriceZero", 1,
               [](UIMerchantShopMakeWnd* w, auto*) {
                 PlaceGoods(w, {SetupGood(1, 512, 0)}, true, Cc());
                 TitledBuying(w, "0", "1", "10");
               },
               1725, kBtnYes, 0},
        OkCase{"BuyingAmountZero", 1,
               [](UIMerchantShopMakeWnd* w, auto*) {
                 PlaceGoods(w, {SetupGood(1, 512, 0)}, true, Cc());
                 TitledBuying(w, "10", "0", "10");
               },
               1727, kBtnYes, 0},
        OkCase{"BuyingAmountAboveHeld", 1,
               [](UIMerchantShopMakeWnd* w, auto*) {
                 PlaceGoods(w, {SetupGood(1, 512, 9000)}, true, Cc());
                 TitledBuying(w, "10", "1000", "10");
               },
               1728, kBtnYes, 0},
        OkCase{"LimitAboveRaru", 1,
               [](UIMerchantShopMakeWnd* w, auto*) {
                 PlaceGoods(w, {SetupGood(1, 512, 0)}, true, Cc());
                 TitledBuying(w, "10", "1", "6,000,000");
               },
               1731, kBtnYes, 0},
        OkCase{"TotalAboveThirtyOneBits", 1,
               [](UIMerchantShopMakeWnd* w, auto*) {
                 PlaceGoods(w, {SetupGood(1, 512, 0)}, true, Cc());
                 TitledBuying(w, "1,000,000", "3000", "1,000");
               },
               1870, kBtnYes, 0},
        OkCase{"BuyingOpens", 1,
               [](UIMerchantShopMakeWnd* w, auto*) {
                 PlaceGoods(w, {SetupGood(1, 512, 0)}, true, Cc());
                 TitledBuying(w, "100", "3", "1,000");
               },
               0, kBtnYes, kReqOpenBuyingStore}),
    [](const ::testing::TestParamInfo<OkCase>& info) { return std::string(info.param.name); });

TEST_F(ShopSetup, OkWritesThePricesAndSendsTheTitle) {
  UIMerchantShopMakeWnd* w = OpenSetup(0);
  ASSERT_NE(w, nullptr);
  Place(w, {SetupGood(1, 501, 2), SetupGood(2, 502, 3)}, false);
  TitledVending(w, "1,200");
  w->PriceEdit(1)->SetText("20,000,000");
  InMode([&] { Command(w, UIMerchantShopMakeWnd::kCmdOk); });
  EXPECT_EQ(sentTitle, "Maren's wares");
  CItemRecord first, second;
  context->GetShopSetupItemAt(first, 0);
  context->GetShopSetupItemAt(second, 1);
  EXPECT_EQ(first.m_price, 1200);
  EXPECT_EQ(second.m_price2, 20000000);
}

// Escape with the set-up open cancels it (its request says so) and takes its mirror, rather than
// opening the escape menu past it.
TEST_F(ShopSetup, EscapeCancelsTheSetUpAndItsMirror) {
  struct Case {
    int32_t mode;
    int setup, mirror, request;
  };
  for (const Case& c : {Case{0, kWindowIdMerchantShopMake, kWindowIdMerchantMirrorItem, kReqOpenVending},
                        Case{1, kWindowIdBuyingStoreMake, kWindowIdBuyingStoreMirror, kReqOpenBuyingStore}}) {
    ASSERT_NE(OpenSetup(c.mode), nullptr) << c.mode;
    ASSERT_NE(Manager().FindWindowById(c.mirror), nullptr) << c.mode;
    const auto messages = InMode(
        [&] {
          KeyDown(VK_ESCAPE);
          Frame();
        },
        kModeGame);
    EXPECT_EQ(Manager().FindWindowById(c.setup), nullptr) << c.mode;
    EXPECT_EQ(Manager().FindWindowById(c.mirror), nullptr) << c.mode;
    EXPECT_TRUE(Sent(messages, c.request)) << c.mode;
  }
}

// A good dropped from the mirror, its price, amount, limit and title typed: OK asks for the store
// with the limit, and the buy list printed on the server's answer shows the price and amount asked,
// after the request has emptied the context's list.
TEST_F(ShopSetup, TheBuyListShowsWhatOkAskedFor) {
  UIMerchantShopMakeWnd* w = OpenSetup(1);
  ASSERT_NE(w, nullptr);
  const CItemRecord held = SetupGood(4, 909, 1);
  context->m_mirrorItemList.Append(held);
  UIActiveDrag drag;
  drag.fields.words[kDragWordKind] = 20;
  drag.fields.words[kDragWordIndex] = held.m_index;
  drag.fields.words[kDragWordCount] = held.m_count;
  drag.fields.texts[kDragTextName] = "909";
  InMode([&] { w->HandleMessage(nullptr, UIMerchantShopMakeWnd::kMsgFinishDrop, 0, 0, 0, 0); });
  ASSERT_EQ(w->Goods().size(), 1u);
  EXPECT_EQ(context->GetMirrorItemAmount(held.m_index), 0);
  TitledBuying(w, "20", "4", "100");
  intptr_t limit = -1;
  observed = [&](int message, intptr_t, intptr_t) {
    if (message == kReqOpenBuyingStore) limit = 0;
  };
  const auto messages = InMode([&] { Command(w, UIMerchantShopMakeWnd::kCmdOk); });
  EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
  EXPECT_EQ(limit, 0) << "asked";
  CItemRecord asked;
  context->GetShopSetupItemAt(asked, 0);
  EXPECT_EQ(asked.m_price, 20);
  EXPECT_EQ(asked.m_count, 4);
  context->ClearShopSetupList();
  chat->lines.clear();
  w->PrintBuyList();
  std::string name;
  held.GetTableName(name);
  EXPECT_TRUE(HasChatLine(FormatMessageText(GetMsgString(1732), {name, std::string("20"), std::string("4")})))
      << (chat->lines.size() > 1 ? chat->lines[1] : std::string());
}

// A click into a row's edit gives it the keys.
TEST_F(ShopSetup, AClickIntoAnEditTakesTheKeys) {
  UIMerchantShopMakeWnd* w = OpenSetup(1);
  ASSERT_NE(w, nullptr);
  InMode([&] {
    Frame();
    for (UIEditCtrl* edit : {static_cast<UIEditCtrl*>(w->PriceEdit(0)), static_cast<UIEditCtrl*>(w->CountEdit(0)),
                             static_cast<UIEditCtrl*>(w->LimitEdit())}) {
      int x = 0, y = 0;
      edit->GetGlobalPos(x, y);
      Click(x + 5, y + 5);
      EXPECT_EQ(Manager().GetFocus(), edit) << x << " " << y;
    }
  });
}

TEST_F(ShopSetup, APlacedShopHidesWhileTheCellIsPicked) {
  ASSERT_NE(Manager().CreateWindowById(kWindowIdMerchantMirrorItem), nullptr);
  UIMerchantShopMakeWnd* w = OpenSetup(0);
  ASSERT_NE(w, nullptr);
  w->PreparePlacedShop(0, nullptr);
  Place(w, {SetupGood(1, 501, 1)}, false);
  TitledVending(w, "100");
  const auto messages = InMode([&] { Command(w, UIMerchantShopMakeWnd::kCmdOk); });
  EXPECT_FALSE(Sent(messages, kReqOpenVending));
  EXPECT_TRUE(w->IsBusy());
  EXPECT_FALSE(w->GetShow());
  EXPECT_TRUE(HasChatLine(GetMsgString(2930)));
  int16_t x = 0, y = 0;
  EXPECT_FALSE(w->PlaceCell(x, y));
  w->SetBusy(false);
  w->SetPlaceCell(41, 57);
  ASSERT_TRUE(w->PlaceCell(x, y));
  EXPECT_EQ(x, 41);
  EXPECT_EQ(y, 57);
  EXPECT_TRUE(w->GetShow());
  const auto submitted = InMode([&] { w->SubmitPlacedShop(); });
  EXPECT_TRUE(Sent(submitted, kReqOpenVendingB));
  // Cancel while not busy ends the placed shop on the server.
  EXPECT_TRUE(Sent(InMode([&] { Command(w, UIMerchantShopMakeWnd::kCmdCancel); }), kReqRequestA8C));
}

}  // namespace
