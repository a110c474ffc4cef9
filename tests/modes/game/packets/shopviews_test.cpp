// The shop and storage packets as the windows' views hear them: the set-up window's placed shop,
// its release after a refusal and its printed lists, the shop windows' remaining time and close
// button, and the storage window's title and list end.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "context/requestvalues.h"
#include "core/shell/gamerequestids.h"
#include "modes/game/shopmodestate.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;
using serverpackets::SetLength;

// Every view a shop or storage window serves, each call written into a log the test keeps (the
// manager may delete the window when a handler closes it).
class ShopViewsSpyWindow : public UIWindow,
                           public IShopSetupView,
                           public IShopTimeView,
                           public IOwnShopView,
                           public IStorageView {
 public:
  explicit ShopViewsSpyWindow(std::vector<std::string>* log) : m_log(log) {}
  void SetBusy(bool busy) override { m_log->push_back(busy ? "busy" : "free"); }
  bool IsBusy() const override { return false; }
  void PreparePlacedShop(int32_t count, const int16_t* indexes) override {
    std::string line = "prepare " + std::to_string(count);
    for (int32_t i = 0; i < count; ++i) line += " " + std::to_string(indexes[i]);
    m_log->push_back(line);
  }
  void SetPlaceCell(int16_t, int16_t) override { m_log->push_back("cell"); }
  bool PlaceCell(int16_t&, int16_t&) const override { return false; }
  void SubmitPlacedShop() override { m_log->push_back("submit"); }
  void PrintSaleList() override { m_log->push_back("sale list"); }
  void PrintBuyList() override { m_log->push_back("buy list"); }
  void SetRemainingTime(uint32_t durationMs) override { m_log->push_back("time " + std::to_string(durationMs)); }
  void ShowCloseShopButton() override { m_log->push_back("close button"); }
  void SetTitle(const std::string& text) override { m_log->push_back("title " + text); }
  void SetItemsReceived() override { m_log->push_back("received"); }

 private:
  std::vector<std::string>* m_log;
};

class ShopViews : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    RequestValues.Reset();
    ShopModeState.Reset();
  }
  void TearDown() override {
    for (int id : m_spied) Windows().SetWindowOfId(id, nullptr);
    RequestValues.Reset();
    ShopModeState.Reset();
    ItemPacketTest::TearDown();
  }
  void Spy(int id) { OpenAs<ShopViewsSpyWindow>(id, &log); }
  // OpenAs for a window class whose constructor takes the log.
  template <class Window>
  Window* OpenAs(int id, std::vector<std::string>* into) {
    auto* window = new Window(into);
    Windows().AddWindow(window);
    Windows().SetWindowOfId(id, window);
    m_spied.push_back(id);
    return window;
  }
  using ItemPacketTest::OpenAs;
  std::vector<std::string> log;

 private:
  std::vector<int> m_spied;
};

Bytes ShopViewsPacket(uint16_t id, std::initializer_list<uint8_t> fields) {
  Bytes p = kestest::Fixed(id);
  p.insert(p.end(), fields.begin(), fields.end());
  return p;
}

TEST_F(ShopViews, AListingOfAShopSetsItsTimeAndTheOwnShopGainsItsCloseButton) {
  struct Case {
    uint16_t id;
    uint8_t kind;
    int window;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {kPacketVendorStockEx, 1, kWindowIdMerchantItemMyShop, {"close button", "time 3600"}},
      {kPacketVendorStockEx, 0, kWindowIdMerchantItemShop, {"time 3600"}},
      {kPacketBuyingStoreStock, 1, kWindowIdBuyingStoreMyShop, {"close button", "time 3600"}},
      {kPacketBuyingStoreStock, 0, kWindowIdBuyingStoreItemShop, {"time 3600"}},
  };
  for (int quiet : {kWindowIdMerchantItemPurchase, kWindowIdBuyingStoreItemSell, kWindowIdBuyingStoreMirrorSell}) {
    OpenAs<kestest::MessageNotingWindow>(quiet);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " kind " << int{c.kind});
    log.clear();
    Spy(c.window);
    Bytes p = kestest::Fixed(c.id);
    Put16(p, 0);
    Put32(p, 150201);
    Put32(p, 77);
    Put8(p, c.kind);
    Put32(p, 3600);
    if (c.id == kPacketBuyingStoreStock) {
      Put32(p, 500000);
      Put32(p, 0);
    }
    Feed(SetLength(p));
    EXPECT_EQ(log, c.calls);
  }
}

TEST_F(ShopViews, RefusedOpeningsFreeTheSetUpForAnotherTry) {
  kestest::WindowNoticeSpy windows;
  struct Case {
    uint8_t type, result;
    int window;
    bool freed;
  };
  const Case cases[] = {
      {100, 1, kWindowIdMerchantShopMake, true},  {100, 2, kWindowIdMerchantShopMake, true},
      {101, 3, kWindowIdBuyingStoreMake, true},   {101, 8, kWindowIdBuyingStoreMake, true},
      {100, 8, kWindowIdMerchantShopMake, false}, {100, 0, kWindowIdMerchantShopMake, false},
      {101, 6, kWindowIdBuyingStoreMake, false},  {100, 9, kWindowIdMerchantShopMake, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.type} << "/" << int{c.result});
    log.clear();
    Spy(c.window);
    Feed(ShopViewsPacket(kPacketShopOpenResult, {c.type, c.result}));
    EXPECT_EQ(log, c.freed ? std::vector<std::string>{"free"} : std::vector<std::string>{});
  }
}

TEST_F(ShopViews, APlacedSetUpIsPreparedWithTheIndexesThatArrived) {
  kestest::WindowNoticeSpy windows;
  Spy(kWindowIdMerchantShopMake);
  Bytes vending = kestest::Fixed(kPacket0A7E);
  Put16(vending, 0);
  Put8(vending, 5);
  Put16(vending, 7);
  Put16(vending, 9);
  Put8(vending, 0xEE);  // half an index: not read
  Feed(SetLength(vending));
  Spy(kWindowIdBuyingStoreMake);
  Feed(ShopViewsPacket(kPacket0A93, {4}));
  EXPECT_EQ(log, (std::vector<std::string>{"prepare 2 7 9", "prepare 0"}));
}

TEST_F(ShopViews, APlacedSetUpBesideAChatRoomIsCancelledOnTheServer) {
  kestest::WindowNoticeSpy windows;
  windows.openWindows = {kWindowIdChatRoom};
  Spy(kWindowIdMerchantShopMake);
  Spy(kWindowIdBuyingStoreMake);
  Bytes vending = kestest::Fixed(kPacket0A7E);
  Put16(vending, 0);
  Put8(vending, 5);
  Feed(SetLength(vending));
  Feed(ShopViewsPacket(kPacket0A93, {4}));
  EXPECT_EQ(windows.boxes.size(), 2u);
  EXPECT_TRUE(log.empty());
  int cancels = 0;
  for (const kestest::TracedMessage& m : trace) {
    if (m.receiver == -1 && (m.message == kReqRequestA8C || m.message == kReqRequestA94)) ++cancels;
  }
  EXPECT_EQ(cancels, 2);
}

TEST_F(ShopViews, OpenedShopsPrintTheirListsFromTheSetUp) {
  kestest::WindowNoticeSpy windows;
  OpenAs<kestest::MessageNotingWindow>(kWindowIdMerchantItemMyShop);
  OpenAs<kestest::MessageNotingWindow>(kWindowIdBuyingStoreMyShop);
  Spy(kWindowIdMerchantShopMake);
  Feed(ShopViewsPacket(kPacketVendingOpenResult, {0}));
  Spy(kWindowIdBuyingStoreMake);
  Bytes buying = kestest::Fixed(kPacketBuyingStoreList);
  Put16(buying, 0);
  Put32(buying, 0);
  Put32(buying, 5000);
  Feed(SetLength(buying));
  // A failed opening prints nothing.
  Spy(kWindowIdMerchantShopMake);
  Feed(ShopViewsPacket(kPacketVendingOpenResult, {1}));
  EXPECT_EQ(log, (std::vector<std::string>{"sale list", "buy list"}));
}

TEST_F(ShopViews, TheStorageWindowHearsItsNameAndTheListEnd) {
  Spy(kWindowIdStore);
  Bytes start = kestest::Fixed(kPacketItemListStart);
  Put16(start, 0);
  Put8(start, 2);
  PutText(start, "Maren's chest", 13);
  Feed(SetLength(start));
  // An unfinished end, then the end.
  Feed(ShopViewsPacket(kPacketItemListEnd, {2, 1}));
  Feed(ShopViewsPacket(kPacketItemListEnd, {2, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"title Maren's chest", "received"}));
}

}  // namespace
