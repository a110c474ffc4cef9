// The own shop: closing opens the log at the shop's place (or, once the shop is only shown, closes
// the window alone), and the limit record's short payload.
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
    const auto messages = InMode([&] { Command(w, kBtnClose); });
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

}  // namespace
