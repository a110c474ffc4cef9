// The shop logs (257 sales, 258 purchases): partner names cut on a character boundary, the height
// steps, the title and Close of each mode, the balloon of a logged good, and the trades kept in
// order with the names that replace the placeholder once the cache has them.
#include "windows/item/merchantitemlogwnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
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

CItemRecord ShopLogRecord(int32_t index, int32_t number, int32_t count) {
  CItemRecord r;
  r.m_index = index;
  r.SetItemNumber(number);
  r.m_count = count;
  r.m_price = r.m_price2 = 100;
  r.m_isIdentified = 1;
  return r;
}

class ShopLog : public kestest::DialogWindowTest {
 protected:
  static constexpr int kTexts[] = {183, 2551, 2559, 2560};
  void SetUp() override {
    DialogWindowTest::SetUp();
    SetMsgStringForTest(183, "%s : %d ea");
    SetMsgStringForTest(2551, "%s [%d options] : %d ea");
    SetMsgStringForTest(2559, "Sales log");
    SetMsgStringForTest(2560, "Purchase log");
  }
  void TearDown() override {
    for (int id : kTexts) SetMsgStringForTest(id, nullptr);
    DialogWindowTest::TearDown();
  }
};

TEST_F(ShopLog, EachModeShowsItsTitleAndClosesOnlyItself) {
  struct Case {
    int id, other, title;
  };
  for (const Case& c : {Case{kWindowIdMerchantItemLog, kWindowIdMerchantItemLog2, 2559},
                        Case{kWindowIdMerchantItemLog2, kWindowIdMerchantItemLog, 2560}}) {
    auto* log = Open<UIMerchantItemLogWnd>(c.id);
    auto* other = Open<UIMerchantItemLogWnd>(c.other);
    ASSERT_NE(log, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(log->TitleText(), GetMsgString(c.title)) << c.id;
    EXPECT_NE(log->TitleText(), other->TitleText()) << c.id;
    EXPECT_EQ(log->GetWidth(), 450);
    EXPECT_EQ(log->GetHeight(), 152);
    // Made hidden: the shop's closing shows it.
    EXPECT_EQ(log->GetShow(), 0);
    Command(log, kBtnClose);
    EXPECT_EQ(Manager().FindWindowById(c.id), nullptr) << c.id;
    EXPECT_EQ(Manager().FindWindowById(c.other), other) << c.id;
    Manager().CloseWindowById(c.other);
  }
}

TEST_F(ShopLog, ThePurchaseLogResizesItsHeightOnly) {
  auto* log = Open<UIMerchantItemLogWnd>(kWindowIdMerchantItemLog2);
  ASSERT_NE(log, nullptr);
  for (const auto& [requested, height] : {std::pair{500, 312}, std::pair{100, 120}, std::pair{250, 248}}) {
    log->HandleMessage(nullptr, kWndMsgResize, 3, 900, requested, 0);
    EXPECT_EQ(log->GetHeight(), height) << requested;
    EXPECT_EQ(log->GetWidth(), 450) << requested;
  }
}

TEST_F(ShopLog, TheBalloonNamesTheGoodWithItsOptionsWhenItHasThem) {
  CItemRecord plain = ShopLogRecord(3, 501, 4);
  CItemRecord optioned = ShopLogRecord(4, 1201, 1);
  optioned.m_optionCount = 2;
  CItemRecord unknown = optioned;
  unknown.m_isIdentified = 0;
  struct Case {
    const CItemRecord* record;
    std::string text;
  };
  for (const Case& c : {Case{&plain, FormatMessageText(GetMsgString(183), {plain.GetDisplayName(), 4})},
                        Case{&optioned, FormatMessageText(GetMsgString(2551), {optioned.GetDisplayName(), 2, 1})},
                        Case{&unknown, FormatMessageText(GetMsgString(183), {unknown.GetDisplayName(), 1})}}) {
    EXPECT_EQ(UIMerchantItemLogWnd::HoverText(*c.record), c.text) << c.record->m_itemNumber;
  }
  EXPECT_NE(UIMerchantItemLogWnd::HoverText(optioned), UIMerchantItemLogWnd::HoverText(unknown));
  EXPECT_EQ(UIMerchantItemLogWnd::HoverText(plain), plain.GetDisplayName() + " : 4 ea");
}

TEST_F(ShopLog, KeepsTradesInOrderAndFillsInNames) {
  const bool made = !InstanceCPlayerNameDictionary();
  if (made) CPlayerNameDictionary::CreateInstance();
  ASSERT_NE(InstanceCPlayerNameDictionary(), nullptr);
  auto* log = Open<UIMerchantItemLogWnd>(kWindowIdMerchantItemLog2);
  ASSERT_NE(log, nullptr);
  const CItemRecord first = ShopLogRecord(3, 501, 2);
  const CItemRecord second = ShopLogRecord(4, 502, 1);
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
