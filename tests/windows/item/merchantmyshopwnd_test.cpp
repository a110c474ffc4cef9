// The own shop and its log: closing opens the log at the shop's place (or, once the shop is only
// shown, closes the window alone), the limit record's short payload, partner names cut on a
// character boundary, the log's height steps and the name that replaces the placeholder.
#include "windows/item/merchantmyshopwnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/shopsalesound.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "ui/uistaterecords.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"

namespace {

TEST(ShopLogNames, CutAtTwentyFiveBytesOnACharacterBoundary) {
  const std::string ascii30(30, 'a');
  // 24 ASCII bytes then a two-byte character: the character would end at byte 26, so it goes.
  const std::string split = std::string(24, 'b') + "\xB0\xA1" + "cc";
  struct Case {
    std::string name, shown;
  };
  for (const Case& c :
       {Case{ascii30, std::string(25, 'a')}, Case{split, std::string(24, 'b')}, Case{"Maren", "Maren"}, Case{"", ""}}) {
    EXPECT_EQ(UIMerchantItemLogWnd::ShownPartnerName(c.name), c.shown) << c.name;
  }
}

TEST(ShopLogHeight, StepsOfARowBetweenTwoAndEight) {
  for (const auto& [requested, height] :
       {std::pair{500, 312}, std::pair{100, 120}, std::pair{170, 152}, std::pair{312, 312}, std::pair{336, 312}}) {
    EXPECT_EQ(UIMerchantItemLogWnd::ResizedHeight(requested), height) << requested;
  }
}

CItemRecord Offered(int32_t index, int32_t number, int32_t count) {
  CItemRecord r;
  r.m_index = index;
  r.SetItemNumber(number);
  r.m_count = count;
  r.m_price = r.m_price2 = 100;
  r.m_isIdentified = 1;
  return r;
}

class OwnShop : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    context->AddMyShopItem(Offered(3, 501, 4));
  }
  void TearDown() override {
    ShopSaleSound = 0;
    DialogWindowTest::TearDown();
  }
  static bool Has(const std::vector<std::pair<int, intptr_t>>& messages, int id) {
    for (const auto& m : messages) {
      if (m.first == id) return true;
    }
    return false;
  }
};

TEST_F(OwnShop, CloseEndsTheShopAndShowsTheLogInItsPlace) {
  struct Case {
    int window;
    int log;
    int closeRequest;
    bool shownOnly;
  };
  for (const Case& c : {Case{kWindowIdMerchantItemMyShop, kWindowIdMerchantItemLog, kReqCloseVending, false},
                        Case{kWindowIdBuyingStoreMyShop, kWindowIdMerchantItemLog2, kReqCloseBuyingStore, false},
                        Case{kWindowIdMerchantItemMyShop, kWindowIdMerchantItemLog, kReqCloseVending, true}}) {
    context->ClearMyShopList();
    context->AddMyShopItem(Offered(3, 501, 4));
    auto* w = Open<UIMerchantItemMyShopWnd>(c.window);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Items().size(), 1u);
    if (c.shownOnly) {
      ShopSaleSound = 1;
      w->ShowCloseShopButton();
      EXPECT_EQ(ShopSaleSound, 0);
    }
    w->Move(37, 91);
    const auto messages = InMode([&] { Command(w, UIMerchantItemMyShopWnd::kCmdClose); });
    EXPECT_EQ(Has(messages, c.closeRequest), !c.shownOnly) << c.window;
    EXPECT_TRUE(Has(messages, kReqCloseShopWindows));
    EXPECT_EQ(Manager().FindWindowById(c.window), nullptr);
    EXPECT_EQ(context->GetMyShopCount(), 0);
    UIWindow* log = Manager().FindWindowById(c.log);
    if (c.shownOnly) {
      EXPECT_EQ(log, nullptr);
      continue;
    }
    ASSERT_NE(log, nullptr) << c.window;
    EXPECT_EQ(log->GetShow(), 1);
    EXPECT_EQ(log->GetX(), 37);
    EXPECT_EQ(log->GetY(), 91);
    Manager().CloseWindowById(c.log);
  }
}

TEST_F(OwnShop, TheLimitRecordNeedsFourBytes) {
  auto* w = Open<UIMerchantItemMyShopWnd>(kWindowIdBuyingStoreMyShop);
  ASSERT_NE(w, nullptr);
  w->HandleMessage(nullptr, kWndMsgShopValue, 5000, 0, 0, 0);
  for (const auto& [bytes, limit] : {std::pair{std::vector<uint8_t>{0x10, 0x27}, 5000u},
                                     std::pair{std::vector<uint8_t>{0x10, 0x27, 0, 0}, 10000u}}) {
    UIStateRecords records;
    AddStateRecord(records, 21050);
    AddStateRecord(records, 21052, bytes.data(), bytes.size());
    AddStateRecord(records, 21051);
    const std::vector<uint8_t> block = JoinStateRecords(records);
    w->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(block.data()),
                     static_cast<intptr_t>(block.size()), 0, 0);
    EXPECT_EQ(w->RaruLimit(), limit) << bytes.size();
  }
}

TEST_F(OwnShop, TheLogKeepsTradesInOrderAndFillsInNames) {
  const bool made = !InstanceCPlayerNameDictionary();
  if (made) CPlayerNameDictionary::CreateInstance();
  ASSERT_NE(InstanceCPlayerNameDictionary(), nullptr);
  auto* log = Open<UIMerchantItemLogWnd>(kWindowIdMerchantItemLog);
  ASSERT_NE(log, nullptr);
  const CItemRecord first = Offered(3, 501, 2);
  const CItemRecord second = Offered(4, 502, 1);
  log->HandleMessage(nullptr, kWndMsgRefreshData, reinterpret_cast<intptr_t>(&first), 77, 1700000000, 0);
  log->HandleMessage(nullptr, kWndMsgRefreshData, reinterpret_cast<intptr_t>(&second), 78, 1700000100, 0);
  ASSERT_EQ(log->LogLines().size(), 2u);
  EXPECT_EQ(log->Items().size(), 2u);
  EXPECT_EQ(log->LogLines()[0].partnerName, GetMsgString(kMsgUnknownName));
  EXPECT_EQ(log->LogLines()[1].tradeTime, 1700000100);
  log->OnProcess();
  EXPECT_EQ(log->LogLines()[0].partnerName, GetMsgString(kMsgUnknownName));
  InstanceCPlayerNameDictionary()->SetName(77, "Maren");
  log->OnProcess();
  EXPECT_EQ(log->LogLines()[0].partnerName, "Maren");
  EXPECT_EQ(log->LogLines()[1].partnerName, GetMsgString(kMsgUnknownName));
  if (made) CPlayerNameDictionary::DestroyInstance();
}

}  // namespace
