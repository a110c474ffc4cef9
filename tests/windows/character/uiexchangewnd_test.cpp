// The trade window: the money entry checked each frame, the three buttons (each acts once, in the
// state that shows it), the locks that hide the OK button and show Trade, the rows the hover and
// right click read (a damaged egg takes none), and the state block read back into a new window.
#include "windows/character/uiexchangewnd.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "context/tradestate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uibutton.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/dialog_fixture.h"

namespace {

using TradeModeLog = std::vector<std::pair<int, intptr_t>>;

class TradeWindowTest : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    SetMsgStringForTest(UIExchangeWnd::kMsgNotANumber, "digits only");
    SetMsgStringForTest(UIExchangeWnd::kMsgAboveCap, "too much");
    SetMsgStringForTest(UIExchangeWnd::kMsgScreenshotLabel, "trade with %s");
    observed = [this](int message, intptr_t a1, intptr_t a2) {
      if (message == kReqTradeAddItem) offers.emplace_back(a1, a2);
      if (message == kModeMsgScreenshot) labels.emplace_back(reinterpret_cast<const char*>(a1));
    };
  }
  void TearDown() override {
    for (int id : {UIExchangeWnd::kMsgNotANumber, UIExchangeWnd::kMsgAboveCap, UIExchangeWnd::kMsgScreenshotLabel})
      SetMsgStringForTest(id, nullptr);
    Manager().CloseWindowById(UIExchangeWnd::kWindowId);
    TradeState.Reset();
    DialogWindowTest::TearDown();
  }
  UIExchangeWnd* OpenTrade() { return Open<UIExchangeWnd>(UIExchangeWnd::kWindowId); }
  static std::string MoneyText(UIExchangeWnd* trade) {
    return trade->m_moneyEdit ? trade->m_moneyEdit->GetText() : std::string("(gone)");
  }
  // Types the text into the money entry and lets the frame check it.
  static void Type(UIExchangeWnd* trade, const char* text) {
    trade->m_moneyEdit->SetText(text);
    trade->OnProcess();
  }
  static CItemRecord Item(int32_t number, int32_t index, bool damaged = false) {
    CItemRecord item;
    item.SetItemNumber(number);
    item.m_index = index;
    item.m_count = 1;
    item.m_isIdentified = 1;
    item.m_isDamaged = damaged ? 1 : 0;
    return item;
  }

  std::vector<std::pair<intptr_t, intptr_t>> offers;  // message 51: index, amount
  std::vector<std::string> labels;                    // the screenshot's label
};

struct MoneyCase {
  const char* what;
  const char* before;  // accepted first (no box)
  const char* typed;
  int answer;
  std::string shown;
  std::vector<std::string> boxes;
};
void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.what; }

class TradeMoney : public TradeWindowTest, public testing::WithParamInterface<MoneyCase> {};

TEST_P(TradeMoney, TheEntryIsCheckedEachFrame) {
  const MoneyCase& c = GetParam();
  boxAnswer = c.answer;
  InMode([&] {
    UIExchangeWnd* trade = OpenTrade();
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(MoneyText(trade), "0");
    if (c.before) Type(trade, c.before);
    Type(trade, c.typed);
    EXPECT_EQ(MoneyText(trade), c.shown);
    // Nothing changed since: the next frame asks nothing again.
    trade->OnProcess();
  });
  EXPECT_EQ(boxes, c.boxes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TradeMoney,
    testing::Values(MoneyCase{"separators", nullptr, "1234567", kBtnOk, "1,234,567", {}},
                    MoneyCase{"commas typed in", nullptr, "1,2,3,4", kBtnOk, "1,234", {}},
                    MoneyCase{"a letter", "1234", "12a", kBtnOk, "1,234", {"digits only"}},
                    MoneyCase{"a minus", "55", "-50", kBtnOk, "55", {"digits only"}},
                    // Only a change of length is checked; the OK press reads the text again.
                    MoneyCase{"the same length", "55", "5x", kBtnOk, "5x", {}},
                    MoneyCase{"zero", "55", "000", kBtnOk, "0", {}},
                    MoneyCase{"a billion", nullptr, "1000000000", kBtnOk, "1,000,000,000", {}},
                    MoneyCase{"above a billion, capped", "77", "2000000000", kBtnYes, "1,000,000,000", {"too much"}},
                    MoneyCase{"above a billion, refused", "77", "2000000000", kBtnNo, "77", {"too much"}},
                    MoneyCase{"past 64 bits", "77", "9999999999999", kBtnYes, "1,000,000,000", {"too much"}}));

TEST_F(TradeWindowTest, OkOffersTheMoneyOnceThenLocks) {
  context->m_money = 500;
  const TradeModeLog log = InMode([&] {
    UIExchangeWnd* trade = OpenTrade();
    ASSERT_NE(trade, nullptr);
    Type(trade, "1200");
    Command(trade, kBtnOk);
    Command(trade, kBtnOk);
    EXPECT_EQ(trade->m_okPressed, 1);
  });
  EXPECT_EQ(log, (TradeModeLog{{kReqTradeAddItem, 0}, {kReqTradeLock, 0}}));
  // No more than the player has.
  EXPECT_EQ(offers, (std::vector<std::pair<intptr_t, intptr_t>>{{0, 500}}));
}

TEST_F(TradeWindowTest, OkWithAnEntryThatIsNoNumberAsksAndDoesNothing) {
  const TradeModeLog log = InMode([&] {
    UIExchangeWnd* trade = OpenTrade();
    ASSERT_NE(trade, nullptr);
    trade->m_moneyEdit->SetText("9x");
    Command(trade, kBtnOk);
    EXPECT_EQ(trade->m_okPressed, 0);
  });
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(boxes, (std::vector<std::string>{"digits only"}));
}

TEST_F(TradeWindowTest, CancelAndTradeActOnce) {
  for (const bool screenshot : {false, true}) {
    labels.clear();
    const TradeModeLog log = InMode([&] {
      UIExchangeWnd* trade = OpenTrade();
      ASSERT_NE(trade, nullptr);
      const std::string name = "50%";
      trade->HandleMessage(nullptr, UIExchangeWnd::kMsgPartner, reinterpret_cast<intptr_t>(name.c_str()), 7, 20, 0);
      Command(trade, UIExchangeWnd::kBtnScreenshot, screenshot ? 1 : 0);
      Command(trade, UIExchangeWnd::kBtnTrade);
      Command(trade, UIExchangeWnd::kBtnTrade);
      Command(trade, kBtnCancel);
      Command(trade, kBtnCancel);
    });
    TradeModeLog expected;
    if (screenshot) expected.emplace_back(kModeMsgScreenshot, log.empty() ? 0 : log[0].second);
    expected.emplace_back(kReqTradeCommit, 0);
    expected.emplace_back(kReqTradeCancel, 0);
    EXPECT_EQ(log, expected) << screenshot;
    EXPECT_EQ(labels, screenshot ? std::vector<std::string>{"trade with 50%"} : std::vector<std::string>{});
    Manager().CloseWindowById(UIExchangeWnd::kWindowId);
    Frame();
  }
}

struct LayoutCase {
  const char* what;
  bool ownLocked;
  bool partnerLocked;
  bool tradePressed;
  bool okShown;
  bool tradeShown;
  bool editKept;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

class TradeLayout : public TradeWindowTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(TradeLayout, TheButtonsFollowTheLocks) {
  const LayoutCase& c = GetParam();
  UIExchangeWnd* trade = OpenTrade();
  ASSERT_NE(trade, nullptr);
  const int y = trade->GetHeight() - 23;
  if (c.partnerLocked) trade->HandleMessage(nullptr, UIExchangeWnd::kMsgPartnerLocked, 0, 0, 0, 0);
  if (c.ownLocked) trade->HandleMessage(nullptr, UIExchangeWnd::kMsgOwnLocked, 0, 0, 0, 0);
  if (c.tradePressed) InMode([&] { Command(trade, UIExchangeWnd::kBtnTrade); });
  EXPECT_EQ(trade->m_okButton->GetY() == y, c.okShown);
  EXPECT_EQ(trade->m_tradeButton->GetY() == y, c.tradeShown);
  EXPECT_EQ(trade->m_cancelButton->GetY(), y);
  EXPECT_EQ(trade->m_moneyEdit != nullptr, c.editKept);
}

INSTANTIATE_TEST_SUITE_P(Cases, TradeLayout,
                         testing::Values(LayoutCase{"open", false, false, false, true, false, true},
                                         LayoutCase{"own locked", true, false, false, false, false, false},
                                         LayoutCase{"partner locked", false, true, false, true, false, true},
                                         LayoutCase{"both locked", true, true, false, false, true, false},
                                         LayoutCase{"both locked, traded", true, true, true, false, false, false}));

TEST_F(TradeWindowTest, TheRowsUnderThePointerAreTheRowsDrawn) {
  context->m_partnerExchangeSlots[0] = Item(9001, 0, true);  // a damaged egg: no row
  context->m_partnerExchangeSlots[1] = Item(1201, 0);
  context->m_partnerExchangeSlots[3] = Item(2301, 0);
  context->m_myExchangeSlots[2] = Item(501, 40);
  UIExchangeWnd* trade = OpenTrade();
  ASSERT_NE(trade, nullptr);
  ASSERT_EQ(trade->m_partnerItems.size(), 3u);
  ASSERT_EQ(trade->m_ownItems.size(), 1u);
  struct HitCase {
    int x;
    int y;
    int32_t number;  // 0: nothing
  };
  const HitCase cases[] = {{300, 20, 1201}, {300, 46, 1201}, {300, 47, 2301}, {300, 77, 0},   {20, 20, 501},
                           {20, 47, 0},     {3, 20, 0},      {300, 19, 0},    {279, 20, 501}, {300, 336, 0}};
  for (const HitCase& c : cases) {
    const CItemRecord* item = trade->ItemAt(c.x, c.y);
    EXPECT_EQ(item ? item->GetItemNumber() : 0, c.number) << c.x << " " << c.y;
  }
  context->ClearMyExchangeSlots();
  context->ClearPartnerExchangeSlots();
}

TEST_F(TradeWindowTest, TheBlockRestoresALockedTrade) {
  std::vector<uint8_t> bytes;
  {
    UIExchangeWnd* trade = OpenTrade();
    ASSERT_NE(trade, nullptr);
    trade->HandleMessage(nullptr, UIExchangeWnd::kMsgPartner, reinterpret_cast<intptr_t>("Wanderer"), 150201, -3, 0);
    trade->HandleMessage(nullptr, UIExchangeWnd::kMsgOwnLocked, 0, 0, 0, 0);
    InMode([&] { Command(trade, kBtnCancel); });
    const UIStateRecords records = trade->GetStateRecords();
    std::vector<uint16_t> tags;
    for (const UIStateRecord& r : records) tags.push_back(r.tag);
    EXPECT_EQ(tags, (std::vector<uint16_t>{20600, 20603, 20604, 20602, 20605, 20606, 20607, 20608, 20609, 20601}));
    bytes = JoinStateRecords(records);
    Manager().CloseWindowById(UIExchangeWnd::kWindowId);
    Frame();
  }
  context->m_myExchangeSlots[0] = Item(501, 40);
  UIExchangeWnd* again = OpenTrade();
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(again->m_ownItems.empty() == false);
  context->ClearMyExchangeSlots();
  again->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(bytes.data()),
                       static_cast<intptr_t>(bytes.size()), 0, 0);
  EXPECT_EQ(again->m_partnerName, "Wanderer");
  EXPECT_EQ(again->m_partnerCharId, 150201);
  EXPECT_EQ(again->m_partnerLevel, -3);
  EXPECT_EQ(again->m_ownLocked, 1);
  EXPECT_EQ(again->m_partnerLocked, 0);
  EXPECT_EQ(again->m_cancelPressed, 1);
  EXPECT_EQ(again->m_moneyEdit, nullptr);
  EXPECT_NE(again->m_okButton->GetY(), again->GetHeight() - 23);
  // The end record refilled the offers from the context.
  EXPECT_TRUE(again->m_ownItems.empty());
  EXPECT_EQ(JoinStateRecords(again->GetStateRecords()), bytes);
}

TEST_F(TradeWindowTest, ABlockCutBeforeItsEndKeepsTheOffers) {
  context->m_myExchangeSlots[0] = Item(501, 40);
  UIExchangeWnd* trade = OpenTrade();
  ASSERT_NE(trade, nullptr);
  context->ClearMyExchangeSlots();
  UIStateRecords records;
  AddStateRecord(records, UIExchangeWnd::kTagStart);
  AddStateInt32(records, UIExchangeWnd::kTagPartnerLocked, 1);
  std::vector<uint8_t> bytes = JoinStateRecords(records);
  bytes.insert(bytes.end(), {0x59, 0x50, 0, 0});  // an end record cut short
  trade->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(bytes.data()),
                       static_cast<intptr_t>(bytes.size()), 0, 0);
  EXPECT_EQ(trade->m_partnerLocked, 1);
  EXPECT_EQ(trade->m_ownItems.size(), 1u);
}

}  // namespace
