// The store search window on the real window manager: the search request byte by byte with its
// name look-ups and price checks, the statuses of message 60, paging through received results,
// the row under the pointer, choosing a store and closing the window.
#include "windows/mapchat/searchstoreinfownd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "3dlib/dc.h"
#include "context/minimapvalues.h"
#include "context/storesearchstate.h"
#include "core/shell/messagenumbers.h"
#include "data/itemtexttables.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "network/packetlengthtable.h"
#include "support/context_fixture.h"
#include "ui/colorcodes.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uitextbutton.h"
#include "ui/uistate.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Search = UISerachStoreInfoWnd;

constexpr int32_t kSearchTestOwner = 150201;
constexpr int32_t kSearchTestShop = 7001;

// Item numbers 1000 + n are "Potion n" (n from 0); 4000 + n are the cards "Card n".
void FillSearchTestItems(int potions, int cards) {
  static std::vector<std::string> names;
  names.clear();
  names.reserve(static_cast<size_t>(potions + cards));
  ItemTextTables& tables = ItemTables();
  for (int n = 0; n < potions; ++n) {
    names.push_back("Potion " + std::to_string(n));
    tables.items[1000 + n].identifiedName = names.back().c_str();
  }
  for (int n = 0; n < cards; ++n) {
    names.push_back("Card " + std::to_string(n));
    tables.items[4000 + n].identifiedName = names.back().c_str();
    tables.cards[4000 + n] = CardNameEntry();
  }
}

StoreSearchResult SearchTestResult(int n) {
  StoreSearchResult result;
  result.shopId = static_cast<uint32_t>(kSearchTestShop + n);
  result.ownerAccountId = static_cast<uint32_t>(kSearchTestOwner + n);
  result.title = "Stall " + std::to_string(n) + "\rsecond line";
  result.item.SetItemNumber(1000 + n);
  result.item.m_price = 100 + n;
  result.item.m_count = 1;
  return result;
}

class StoreSearchWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    ASSERT_TRUE(kestest::UseContextScript(*context, "function GetWindowInfo(id) return 440, 375, 0, 0 end"));
    LoadMsgStringTable();
    ItemTables().Reset();
    StoreSearchState.Reset();
    MinimapValues.Reset();
  }
  void TearDown() override {
    if (Manager().GetOpenWindow(kWindowIdSearchStoreInfo)) Manager().CloseWindowById(kWindowIdSearchStoreInfo);
    ItemTables().Reset();
    StoreSearchState.Reset();
    MinimapValues.Reset();
    UIState.FoundShopOwner = 0;
    DialogWindowTest::TearDown();
  }
  Search* OpenSearch() {
    auto* w = Open<Search>(kWindowIdSearchStoreInfo);
    EXPECT_NE(w, nullptr);
    return w;
  }
  static void Type(UIEditCtrl* edit, const char* text) { edit->SetText(text); }
  void Find(Search* w) { Command(w, Search::kCmdFind); }
  void Status(Search* w, intptr_t status) {
    w->HandleMessage(nullptr, kWndMsgRefresh, Search::kRefreshStatus, status, 0, 0);
  }
  void Page(Search* w, int32_t button) { w->HandleMessage(nullptr, kWndMsgTextLeftClick, button, 0, 0, 0); }
  static void Receive(int count, bool more) {
    for (int n = 0; n < count; ++n) StoreSearchState.results.push_back(SearchTestResult(n));
    StoreSearchState.hasNextPage = more ? 1 : 0;
  }
};

TEST(StoreSearchRequests, TheSearchCarriesKindPricesAndTheIdsItemsFirst) {
  const Bytes packet = Search::SearchPacket(1, 500, 100, {501, 0x01020304}, {4001});
  const Bytes expected = {0x35, 0x08, 27, 0, 1, 0xF4, 0x01, 0,    0,    100,  0,    0, 0, 2,
                          1,    0xF5, 1,  0, 0, 0x04, 0x03, 0x02, 0x01, 0xA1, 0x0F, 0, 0};
  EXPECT_EQ(packet, expected);
}

TEST(StoreSearchRequests, ChoosingAStoreCarriesOwnerShopAndItem) {
  StoreSearchResult result = SearchTestResult(1);
  const Bytes expected = {0x3C, 0x08, 0xBA, 0x4A, 0x02, 0, 0x5A, 0x1B, 0, 0, 0xE9, 0x03, 0, 0};
  EXPECT_EQ(Search::ChooseStorePacket(result), expected);
  EXPECT_EQ(CPacketLengthTable().Lookup(kPacketShopSearchChooseStore),
            std::make_pair(static_cast<int>(CPacketLengthTable::kFixed), static_cast<int>(expected.size())));
}

struct StoreSearchPriceCase {
  const char* name;
  const char* text;
  bool plain;
  int32_t price;
};

class StoreSearchPrices : public testing::TestWithParam<StoreSearchPriceCase> {};

TEST_P(StoreSearchPrices, OnlyPlainNumbersPrintBackEqual) {
  int32_t price = -1;
  EXPECT_EQ(Search::ReadPrice(GetParam().text, price), GetParam().plain);
  if (GetParam().plain) {
    EXPECT_EQ(price, GetParam().price);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, StoreSearchPrices,
                         testing::Values(StoreSearchPriceCase{"Empty", "", true, 0},
                                         StoreSearchPriceCase{"Plain", "100", true, 100},
                                         StoreSearchPriceCase{"LeadingZero", "0100", false, 0},
                                         StoreSearchPriceCase{"Letters", "12a", false, 0},
                                         StoreSearchPriceCase{"Blank", " 5", false, 0},
                                         StoreSearchPriceCase{"TooBig", "99999999999", false, 0},
                                         StoreSearchPriceCase{"Negative", "-3", true, -3}),
                         [](const testing::TestParamInfo<StoreSearchPriceCase>& info) { return info.param.name; });

TEST_F(StoreSearchWindow, OpeningSetsTheOpenFlagAndClosingResetsTheWholeState) {
  Search* w = OpenSearch();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(StoreSearchState.isOpen, 1);
  Receive(3, true);
  StoreSearchState.searchesLeft = 4;
  MinimapValues.searchedVendorX = 12;
  UIState.FoundShopOwner = kSearchTestOwner;
  Command(w, UIFrameWnd::kCloseButtonId);
  Frame();
  EXPECT_EQ(Manager().GetOpenWindow(kWindowIdSearchStoreInfo), nullptr);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (Bytes{0x3B, 0x08}));
  EXPECT_TRUE(StoreSearchState.results.empty());
  EXPECT_EQ(StoreSearchState.isOpen, 0);
  EXPECT_EQ(StoreSearchState.hasNextPage, 0);
  EXPECT_EQ(StoreSearchState.searchesLeft, 0);
  EXPECT_EQ(MinimapValues.searchedVendorX, -1);
  EXPECT_EQ(UIState.FoundShopOwner, -1);
}

TEST_F(StoreSearchWindow, FindSendsTheMatchingIdsAndPricesAndStaysSearching) {
  FillSearchTestItems(2, 1);
  Search* w = OpenSearch();
  ASSERT_NE(w, nullptr);
  Type(w->ItemNameEdit(), "Potion");
  Type(w->CardNameEdit(), "Card 0");
  Type(w->LowestPriceEdit(), "100");
  Find(w);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Search::SearchPacket(0, 0, 100, {1000, 1001}, {4000}));
  EXPECT_TRUE(w->Searching());
  EXPECT_EQ(w->FindButton()->m_disabled, 1);
  // The result page ends the search.
  Status(w, 167);
  EXPECT_FALSE(w->Searching());
  EXPECT_EQ(w->FindButton()->m_disabled, 0);
}

TEST_F(StoreSearchWindow, TheUntouchedCardHintAndTheChosenKindShapeTheRequest) {
  FillSearchTestItems(1, 0);
  Search* w = OpenSearch();
  ASSERT_NE(w, nullptr);
  EXPECT_STREQ(w->CardNameEdit()->GetText(), GetMsgString(1801));
  w->HandleMessage(w->KindButton(1), kWndMsgCommand, Search::kCmdRadio, 1, 0, 0);
  EXPECT_EQ(w->ChosenKind(), 1);
  EXPECT_EQ(w->KindButton(1)->IsChecked(), 1);
  EXPECT_EQ(w->KindButton(0)->IsChecked(), 0);
  Type(w->ItemNameEdit(), "Potion 0");
  Find(w);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Search::SearchPacket(1, 0, 0, {1000}, {}));
}

struct StoreSearchRefusalCase {
  const char* name;
  const char* item;
  const char* card;
  const char* lowest;
  const char* highest;
  int message;
};

class StoreSearchRefusals : public StoreSearchWindow, public testing::WithParamInterface<StoreSearchRefusalCase> {};

TEST_P(StoreSearchRefusals, NothingIsSentAndTheStatusTells) {
  FillSearchTestItems(15, 6);
  Search* w = OpenSearch();
  ASSERT_NE(w, nullptr);
  const StoreSearchRefusalCase& c = GetParam();
  Type(w->ItemNameEdit(), c.item);
  Type(w->CardNameEdit(), c.card);
  Type(w->LowestPriceEdit(), c.lowest);
  Type(w->HighestPriceEdit(), c.highest);
  Find(w);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(w->StatusText(), GetMsgString(c.message));
  EXPECT_FALSE(w->Searching());
  EXPECT_EQ(w->FindButton()->m_disabled, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreSearchRefusals,
                         testing::Values(StoreSearchRefusalCase{"NoName", "", "", "", "", 1809},
                                         StoreSearchRefusalCase{"NoSuchItem", "Elixir", "", "", "", 1799},
                                         StoreSearchRefusalCase{"NoSuchCard", "Potion 1", "Relic", "", "", 1812},
                                         StoreSearchRefusalCase{"TwentyOneIds", "Potion", "Card", "", "", 1784},
                                         StoreSearchRefusalCase{"LeadingZero", "Potion 1", "", "0100", "", 1804},
                                         StoreSearchRefusalCase{"HighestBelowLowest", "Potion 1", "", "50", "20",
                                                                1804}),
                         [](const testing::TestParamInfo<StoreSearchRefusalCase>& info) { return info.param.name; });

TEST_F(StoreSearchWindow, ResultsAreBrowsedLocallyAndTheNextPageIsAskedOnlyBehindTheLast) {
  Search* w = OpenSearch();
  ASSERT_NE(w, nullptr);
  Receive(25, false);
  Status(w, Search::kStatusFirstPage);
  EXPECT_EQ(w->Page(), 1);
  EXPECT_EQ(w->PreviousPageButton()->GetShow(), 0);
  EXPECT_EQ(w->NextPageButton()->GetShow(), 1);
  Page(w, Search::kCmdNextPage);
  Page(w, Search::kCmdNextPage);
  EXPECT_EQ(w->Page(), 3);
  EXPECT_EQ(w->NextPageButton()->GetShow(), 0);
  EXPECT_EQ(w->PreviousPageButton()->GetShow(), 1);
  Page(w, Search::kCmdNextPage);
  EXPECT_EQ(w->Page(), 3);
  EXPECT_TRUE(sent.empty());
  // With a further page at the server, the page behind the last result is asked for.
  StoreSearchState.hasNextPage = 1;
  Page(w, Search::kCmdNextPage);
  EXPECT_EQ(w->Page(), 4);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (Bytes{0x38, 0x08}));
  Page(w, Search::kCmdPreviousPage);
  EXPECT_EQ(w->Page(), 3);
}

TEST_F(StoreSearchWindow, TheRowUnderThePointerFollowsThePage) {
  Search* w = OpenSearch();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ResultIndexAt(100, 110), -1) << "no results";
  Receive(12, false);
  EXPECT_EQ(w->ItemAt(100, 110).GetItemNumber(), 1000);
  EXPECT_EQ(w->HoverRow(), 0);
  EXPECT_EQ(w->ItemAt(100, 100 + 25 * 3 + 1).GetItemNumber(), 1003);
  EXPECT_EQ(w->HoverRow(), 3);
  EXPECT_EQ(w->ResultIndexAt(5, 110), -1) << "left of the list";
  EXPECT_EQ(w->ResultIndexAt(100, 350), -1) << "below the tenth row";
  EXPECT_EQ(w->HoverRow(), -1);
  Page(w, Search::kCmdNextPage);
  EXPECT_EQ(w->ItemAt(100, 126).GetItemNumber(), 1011);
  // An empty row of the last page: the row is under the pointer, the item empty.
  EXPECT_EQ(w->ItemAt(100, 151).GetItemNumber(), 0);
  EXPECT_EQ(w->HoverRow(), 2);
}

TEST_F(StoreSearchWindow, ADoubleClickOnTheStoreNameChoosesItAndOnThePriceDoesNothing) {
  Search* w = OpenSearch();
  ASSERT_NE(w, nullptr);
  Receive(2, false);
  MinimapValues.searchedVendorX = MinimapValues.searchedVendorY = 9;
  w->OnLButtonDblClk(400, 130);
  EXPECT_TRUE(sent.empty());
  w->OnLButtonDblClk(Search::kStoreColumnLeft, 130);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Search::ChooseStorePacket(SearchTestResult(1)));
  EXPECT_EQ(UIState.FoundShopOwner, kSearchTestOwner + 1);
  EXPECT_EQ(MinimapValues.searchedVendorX, -1);
  EXPECT_EQ(MinimapValues.searchedVendorY, -1);
}

TEST_F(StoreSearchWindow, AKindOfSearchAsksFirstAndOnlyYesChooses) {
  StoreSearchState.searchKind = 1;
  Search* w = OpenSearch();
  ASSERT_NE(w, nullptr);
  Receive(1, false);
  boxAnswer = kBtnNo;
  InMode([&] { w->OnLButtonDblClk(100, 110); }, kModeGame);
  EXPECT_TRUE(sent.empty());
  boxAnswer = kBtnYes;
  InMode([&] { w->OnLButtonDblClk(100, 110); }, kModeGame);
  EXPECT_EQ(boxes, (std::vector<std::string>{GetMsgString(1785), GetMsgString(1785)}));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Search::ChooseStorePacket(SearchTestResult(0)));
}

TEST_F(StoreSearchWindow, TheServersStatusesEndTheSearchOrTellInABox) {
  FillSearchTestItems(1, 0);
  Search* w = OpenSearch();
  ASSERT_NE(w, nullptr);
  Receive(3, true);
  Type(w->ItemNameEdit(), "Potion 0");
  Find(w);
  // While searching with nothing received, the refresh says so.
  StoreSearchState.results.clear();
  w->HandleMessage(nullptr, kWndMsgRefresh, Search::kRefreshOnly, 0, 0, 0);
  EXPECT_EQ(w->StatusText(), GetMsgString(1102));
  InMode([&] { Status(w, Search::kStatusBusy); }, kModeGame);
  EXPECT_TRUE(w->Searching()) << "a busy server leaves the search pending";
  MinimapValues.searchedVendorX = 4;
  UIState.FoundShopOwner = kSearchTestOwner;
  InMode([&] { Status(w, Search::kStatusStoreGone); }, kModeGame);
  EXPECT_EQ(MinimapValues.searchedVendorX, -1);
  EXPECT_EQ(UIState.FoundShopOwner, -1);
  EXPECT_EQ(boxes, (std::vector<std::string>{GetMsgString(1800), GetMsgString(1797)}));
  Receive(2, true);
  Status(w, Search::kStatusNoResult);
  EXPECT_FALSE(w->Searching());
  EXPECT_TRUE(StoreSearchState.results.empty());
  EXPECT_EQ(StoreSearchState.hasNextPage, 0);
  EXPECT_EQ(w->StatusText(), GetMsgString(1803));
  Status(w, Search::kStatusNoSearchesLeft);
  EXPECT_EQ(w->StatusText(), GetMsgString(1798));
}

TEST_F(StoreSearchWindow, TheStoreNameIsShownUpToItsFirstCarriageReturn) {
  EXPECT_EQ(Search::ShownStoreName("Apples\rby the well"), "Apples");
  EXPECT_EQ(Search::ShownStoreName("Apples"), "Apples");
  EXPECT_EQ(Search::ShownStoreName(""), "");
}

// The pixels of a row's price cell in a colour (0x00BBGGRR, as the text is written).
int PriceCellInk(const Search& w, int row, int32_t colour) {
  const CDCBitmap* surface = w.GetSurface();
  const uint32_t rgb = (static_cast<uint32_t>(colour) & 0xFF) << 16 | (static_cast<uint32_t>(colour) & 0xFF00) |
                       (static_cast<uint32_t>(colour) >> 16 & 0xFF);
  int ink = 0;
  const int top = Search::kListTop + Search::kRowHeight * row;
  for (int y = top + 1; y < top + Search::kRowHeight; ++y) {
    for (int x = Search::kPriceColumnLeft + 1; x < Search::kPriceColumnRight; ++x) {
      ink += (surface->GetPixel(x, y) & 0xFFFFFF) == rgb ? 1 : 0;
    }
  }
  return ink;
}

class StoreSearchPriceInk : public StoreSearchWindow, public ::testing::WithParamInterface<int32_t> {};

TEST_P(StoreSearchPriceInk, EachRowDrawsItsPriceInThePriceColumn) {
  Search* w = OpenSearch();
  ASSERT_NE(w, nullptr);
  Receive(2, false);
  StoreSearchState.results[1].item.m_price = GetParam();
  const int32_t colour = GetNumberColors(GetParam()).text;
  w->OnDraw();
  EXPECT_GT(PriceCellInk(*w, 1, colour), 0);
  // The row below holds no result: its price cell stays without the price's ink.
  EXPECT_EQ(PriceCellInk(*w, 2, colour), 0);
}

INSTANTIATE_TEST_SUITE_P(Prices, StoreSearchPriceInk, ::testing::Values(0, 50, 1500, 250000, 2000000000));

}  // namespace
