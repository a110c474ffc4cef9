// The cash shop's own window on the real window manager: where it is placed by its saved
// rectangle, where the texts of the grid and the cart are drawn, and what the mouse finds and does
// on the grid and the cart.
#include "windows/character/uincashwnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/uihooks.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"

namespace {

constexpr const char* kCashTestRecord = "CASH";
constexpr int kCashTestRowHeight = 106;
constexpr int kCashTestGridTop = 56;
// A point inside grid row r (0 to 3) of the left or right column, and of the cart.
constexpr int kCashTestLeftX = 100, kCashTestRightX = 300, kCashTestCartX = 500;
constexpr int CashTestRowY(int row) { return kCashTestGridTop + kCashTestRowHeight * row + 10; }

CItemRecord CashGridEntry(int32_t number, int32_t price, int32_t count = 1) {
  CItemRecord entry;
  entry.m_index = 1;
  entry.SetItemNumber(number);
  entry.m_count = count;
  entry.m_price = entry.m_price2 = price;
  return entry;
}

class CashShopPlaces : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    LoadMsgStringTable();
    drags.clear();
    keptDrag = GetUIHooks().startItemDrag;
    GetUIHooks().startItemDrag = [this](int32_t kind, const CItemRecord& record, int32_t count, int32_t) {
      drags.push_back({kind, record.GetItemNumber(), count});
    };
  }
  void TearDown() override {
    GetUIHooks().startItemDrag = keptDrag;
    if (Manager().GetOpenWindow(kWindowIdItemCollection)) Manager().CloseWindowById(kWindowIdItemCollection);
    if (Manager().GetOpenWindow(kWindowIdNCash)) Manager().CloseWindowById(kWindowIdNCash);
    Frame();
    DialogWindowTest::TearDown();
  }
  UInCashWnd* OpenShop() {
    auto* shop = Open<UInCashWnd>(kWindowIdNCash);
    EXPECT_NE(shop, nullptr);
    return shop;
  }
  // A shop whose grid shows the entries 501.. and whose cart holds the entries 801.., both also
  // in the context's lists.
  UInCashWnd* ShopWith(int gridEntries, int cartEntries) {
    for (int i = 0; i < gridEntries; ++i) context->m_cashTabLists[0].Append(CashGridEntry(501 + i, 100 * (i + 1)));
    UInCashWnd* shop = OpenShop();
    if (!shop) return nullptr;
    shop->HandleMessage(nullptr, UInCashWnd::kMsgOpen, 0, 0, 0, 0);
    // The first tab, whichever the registry kept.
    Command(shop, UInCashWnd::kCmdFirstTab);
    for (int i = 0; i < cartEntries; ++i) {
      const CItemRecord entry = CashGridEntry(801 + i, 10, 2);
      context->AddPurchaseItem(entry);
      shop->m_cartView.push_back(entry);
    }
    return shop;
  }

  struct Drag {
    int32_t kind;
    int32_t number;
    int32_t count;
    bool operator==(const Drag&) const = default;
  };
  std::vector<Drag> drags;
  decltype(GetUIHooks().startItemDrag) keptDrag;
};

// ---- the placement record (message 34 right after the window is made) ----

struct CashPlacementCase {
  const char* name;
  UIRectInfo saved;
  bool kept;
};

class CashPlacement : public CashShopPlaces, public testing::WithParamInterface<CashPlacementCase> {};

TEST_P(CashPlacement, AValidRecordPlacesTheShopAndAnyOtherIsReset) {
  const int screenWidth = Manager().ScreenWidth(), screenHeight = Manager().ScreenHeight();
  UIRectInfo saved = GetParam().saved;
  // Cases given against the right or bottom edge count from the screen's size.
  if (saved.x < -1000) saved.x += screenWidth + 2000;
  if (saved.y < -1000) saved.y += screenHeight + 2000;
  UIRectInfo& record = Manager().GetRectInfo(kCashTestRecord);
  record.x = saved.x;
  record.y = saved.y;
  record.width = saved.width;
  record.height = saved.height;
  UInCashWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  const UIRectInfo expected = GetParam().kept ? saved : UIRectInfo{0, 30, 640, 508};
  EXPECT_EQ(record.x, expected.x);
  EXPECT_EQ(record.y, expected.y);
  EXPECT_EQ(record.width, expected.width);
  EXPECT_EQ(record.height, expected.height);
  EXPECT_EQ(shop->GetX(), expected.x);
  EXPECT_EQ(shop->GetY(), expected.y);
  // The place the player leaves it at is what the record keeps.
  shop->Move(50, 60);
  shop->SaveLayout();
  EXPECT_EQ(record.x, 50);
  EXPECT_EQ(record.y, 60);
  EXPECT_EQ(record.width, shop->GetWidth());
  EXPECT_EQ(record.height, shop->GetHeight());
}

// x or y below -1000 stand for "screen size - 2000 + value" (so -2640 is 640 left of the right edge).
INSTANTIATE_TEST_SUITE_P(Records, CashPlacement,
                         testing::Values(CashPlacementCase{"OnTheScreen", {12, 40, 640, 508}, true},
                                         CashPlacementCase{"AtTheBottomRightCorner", {-2640, -2508, 640, 508}, true},
                                         CashPlacementCase{"NoWidth", {12, 40, 0, 508}, false},
                                         CashPlacementCase{"NegativeHeight", {12, 40, 640, -1}, false},
                                         CashPlacementCase{"LeftOfTheScreen", {-1, 40, 640, 508}, false},
                                         CashPlacementCase{"AboveTheScreen", {12, -1, 640, 508}, false},
                                         CashPlacementCase{"PastTheRightEdge", {-2639, 40, 640, 508}, false},
                                         CashPlacementCase{"PastTheBottom", {12, -2507, 640, 508}, false},
                                         CashPlacementCase{"NeverSaved", {0, 0, 0, 0}, false}),
                         [](const testing::TestParamInfo<CashPlacementCase>& info) { return info.param.name; });

TEST_F(CashShopPlaces, WithoutARecordTheShopKeepsItsPlace) {
  UInCashWnd shop;
  shop.Create(640, 540);
  shop.Move(70, 90);
  shop.HandleMessage(nullptr, kWndMsgSetUp, 0, 0, 0, 0);
  EXPECT_EQ(shop.GetX(), 70);
  EXPECT_EQ(shop.GetY(), 90);
}

TEST_F(CashShopPlaces, TheSearchLabelIsAsWideAsItsTextAndTheEditAndFindFollowIt) {
  UInCashWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  const UIStaticText* label = shop->SearchLabel();
  const char* text = GetMsgString(2071);
  ASSERT_NE(label, nullptr);
  EXPECT_GT(label->GetWidth(), 0);
  EXPECT_EQ(label->GetWidth(), shop->GetTextWidth(text, static_cast<int>(std::strlen(text)), 0, 12, 0));
  EXPECT_EQ(shop->SearchEdit()->GetX(), label->GetX() + label->GetWidth());
  EXPECT_EQ(shop->Button(17)->GetX(), shop->SearchEdit()->GetX() + shop->SearchEdit()->GetWidth() + 10);
}

// ---- the texts of the grid and the cart ----

const UInCashWnd::ListText* FindListText(const std::vector<UInCashWnd::ListText>& texts, const std::string& text) {
  for (const UInCashWnd::ListText& t : texts) {
    if (t.text == text) return &t;
  }
  return nullptr;
}

TEST_F(CashShopPlaces, GridPricesFillTwoColumnsOfFourAndTheCartItsOwnColumn) {
  UInCashWnd* shop = ShopWith(6, 2);
  ASSERT_NE(shop, nullptr);
  const std::vector<UInCashWnd::ListText> texts = shop->LayoutListTexts(0);
  // Two texts a grid entry (label, price), four a cart entry.
  EXPECT_EQ(texts.size(), 6u * 2 + 2u * 4);
  struct PriceAt {
    const char* text;
    int x;
    int y;
    bool rightAligned;
  };
  const PriceAt prices[] = {
      {" 100 C", 71 + 152, kCashTestGridTop + 84, true},
      {" 400 C", 71 + 152, kCashTestGridTop + kCashTestRowHeight * 3 + 84, true},
      {" 500 C", 257 + 152, kCashTestGridTop + 84, true},
      {" 600 C", 257 + 152, kCashTestGridTop + kCashTestRowHeight + 84, true},
      {" 10 C", 550, kCashTestGridTop + 42, false},
  };
  for (const PriceAt& p : prices) {
    const UInCashWnd::ListText* t = FindListText(texts, p.text);
    ASSERT_NE(t, nullptr) << p.text;
    EXPECT_EQ(t->x, p.x) << p.text;
    EXPECT_EQ(t->y, p.y) << p.text;
    EXPECT_EQ(t->rightAligned, p.rightAligned) << p.text;
  }
  // The cart's second row carries its count, right-aligned.
  int counts = 0;
  for (const UInCashWnd::ListText& t : texts) {
    if (t.x != 590) continue;
    ++counts;
    EXPECT_TRUE(t.rightAligned);
    EXPECT_EQ(t.text.rfind(" 2 ", 0), 0u) << t.text;
  }
  EXPECT_EQ(counts, 2);
}

TEST_F(CashShopPlaces, TheSecondPageAndTheScrolledCartShowTheirOwnEntries) {
  UInCashWnd* shop = ShopWith(10, 5);
  ASSERT_NE(shop, nullptr);
  Command(shop, UInCashWnd::kCmdNextPage);
  shop->m_cartScroll = 2;
  const std::vector<UInCashWnd::ListText> texts = shop->LayoutListTexts(0);
  // Entries 9 and 10 of the grid, cart entries 3 to 5 (three of the four rows).
  EXPECT_EQ(texts.size(), 2u * 2 + 3u * 4);
  const UInCashWnd::ListText* ninth = FindListText(texts, " 900 C");
  ASSERT_NE(ninth, nullptr);
  EXPECT_EQ(ninth->y, kCashTestGridTop + 84);
  EXPECT_EQ(FindListText(texts, " 100 C"), nullptr);
}

TEST_F(CashShopPlaces, TheSpecialSaleShowsItsStockOnGreyAndTheTimeLeft) {
  CItemRecord told = CashGridEntry(501, 100, 7), untold = CashGridEntry(502, 100, -1);
  // Both ends lie past the clock's wrap.
  const uint32_t now = 4294960000u;
  told.m_expireTime = now + 3725000u;
  untold.m_expireTime = now + 59000u;
  context->m_cashTabLists[UInCashWnd::kSpecialSaleTab].Append(told);
  context->m_cashTabLists[UInCashWnd::kSpecialSaleTab].Append(untold);
  UInCashWnd* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  Command(shop, UInCashWnd::kCmdFirstTab + UInCashWnd::kSpecialSaleTab);
  const std::vector<UInCashWnd::ListText> texts = shop->LayoutListTexts(now);
  EXPECT_EQ(texts.size(), 2u * 5);
  const std::string label = GetMsgString(1855);
  const UInCashWnd::ListText* seven = FindListText(texts, label + " : 7");
  const UInCashWnd::ListText* unknown = FindListText(texts, label + " : ??");
  ASSERT_NE(seven, nullptr);
  ASSERT_NE(unknown, nullptr);
  EXPECT_TRUE(seven->onGrey);
  EXPECT_EQ(seven->x, 71 + 10);
  EXPECT_EQ(unknown->y, kCashTestGridTop + kCashTestRowHeight + 85);
  const UInCashWnd::ListText* hour = FindListText(texts, "1:02:05");
  ASSERT_NE(hour, nullptr);
  EXPECT_EQ(hour->x, 71 + 160);
  EXPECT_TRUE(hour->rightAligned);
  EXPECT_NE(FindListText(texts, "0:00:59"), nullptr);
}

TEST_F(CashShopPlaces, DrawingLeavesInkInTheGridAndTheCart) {
  UInCashWnd* shop = ShopWith(1, 1);
  ASSERT_NE(shop, nullptr);
  auto inkIn = [&](int left, int top, int width, int height) {
    int ink = 0;
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) ink += (shop->GetSurface()->GetPixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
    }
    return ink;
  };
  shop->ClearDC(UIWindow::kColorKey);
  shop->DrawItemLists();
  // The grid's price and the cart's price and count, each in its own place.
  EXPECT_GT(inkIn(71 + 100, kCashTestGridTop + 84, 60, 14), 0);
  EXPECT_GT(inkIn(550, kCashTestGridTop + 42, 60, 14), 0);
  EXPECT_GT(inkIn(540, kCashTestGridTop + 84, 50, 14), 0);
  // The second row of either holds nothing.
  EXPECT_EQ(inkIn(71, kCashTestGridTop + kCashTestRowHeight, 180, kCashTestRowHeight), 0);
  EXPECT_EQ(inkIn(453, kCashTestGridTop + kCashTestRowHeight, 160, kCashTestRowHeight), 0);
}

// ---- the mouse on the grid and the cart ----

struct CashHitCase {
  const char* name;
  int page;
  int cartScroll;
  int x;
  int y;
  bool hit;
  bool cart;
  int index;
  int32_t lastHit;
};

class CashHits : public CashShopPlaces, public testing::WithParamInterface<CashHitCase> {};

TEST_P(CashHits, APointFindsTheEntryDrawnThere) {
  const CashHitCase& c = GetParam();
  UInCashWnd* shop = ShopWith(10, 5);
  ASSERT_NE(shop, nullptr);
  if (c.page == 2) Command(shop, UInCashWnd::kCmdNextPage);
  shop->m_cartScroll = c.cartScroll;
  shop->m_lastHit = 99;
  UInCashWnd::Hit hit;
  ASSERT_EQ(shop->HitEntry(c.x, c.y, hit), c.hit);
  EXPECT_EQ(shop->LastHit(), c.lastHit);
  if (!c.hit) return;
  EXPECT_EQ(hit.cart, c.cart);
  EXPECT_EQ(hit.index, c.index);
}

INSTANTIATE_TEST_SUITE_P(
    Points, CashHits,
    testing::Values(CashHitCase{"FirstGridRow", 1, 0, kCashTestLeftX, CashTestRowY(0), true, false, 0, 0},
                    CashHitCase{"LastLeftRow", 1, 0, kCashTestLeftX, CashTestRowY(3), true, false, 3, 3},
                    CashHitCase{"RightColumn", 1, 0, kCashTestRightX, CashTestRowY(1), true, false, 5, 5},
                    CashHitCase{"SecondPage", 2, 0, kCashTestLeftX, CashTestRowY(1), true, false, 9, 1},
                    CashHitCase{"SecondPageEmptyCell", 2, 0, kCashTestRightX, CashTestRowY(0), false, false, 0, 99},
                    CashHitCase{"CartRow", 1, 0, kCashTestCartX, CashTestRowY(2), true, true, 2, ~2},
                    CashHitCase{"ScrolledCart", 1, 2, kCashTestCartX, CashTestRowY(1), true, true, 3, ~3},
                    CashHitCase{"CartBelowItsEntries", 1, 2, kCashTestCartX, CashTestRowY(3), false, false, 0, 99},
                    CashHitCase{"LeftOfTheGrid", 1, 0, 30, CashTestRowY(0), false, false, 0, 99},
                    CashHitCase{"AboveTheGrid", 1, 0, kCashTestLeftX, kCashTestGridTop - 2, false, false, 0, 99},
                    CashHitCase{"RightOfTheCart", 1, 0, 630, CashTestRowY(0), false, false, 0, 99}),
    [](const testing::TestParamInfo<CashHitCase>& info) { return info.param.name; });

TEST_F(CashShopPlaces, APressLiftsAGridOrACartEntryAndNothingElse) {
  UInCashWnd* shop = ShopWith(6, 2);
  ASSERT_NE(shop, nullptr);
  shop->OnLButtonDown(kCashTestRightX, CashTestRowY(1));
  shop->OnLButtonDown(kCashTestCartX, CashTestRowY(1));
  shop->OnLButtonDown(kCashTestRightX, CashTestRowY(3));
  EXPECT_EQ(drags, (std::vector<Drag>{{UInCashWnd::kDragGridEntry, 506, 1}, {UInCashWnd::kDragCartEntry, 802, 2}}));
  EXPECT_EQ(shop->m_dragTab, 0);
}

TEST_F(CashShopPlaces, ADoubleClickTakesACartEntryOutButNotAGridEntry) {
  UInCashWnd* shop = ShopWith(2, 3);
  ASSERT_NE(shop, nullptr);
  shop->OnLButtonDblClk(kCashTestLeftX, CashTestRowY(0));
  EXPECT_EQ(context->GetPurchaseCount(), 3);
  shop->OnLButtonDblClk(kCashTestCartX, CashTestRowY(1));
  ASSERT_EQ(context->GetPurchaseCount(), 2);
  ASSERT_EQ(shop->m_cartView.size(), 2u);
  EXPECT_EQ(shop->m_cartView[0].GetItemNumber(), 801);
  EXPECT_EQ(shop->m_cartView[1].GetItemNumber(), 803);
}

TEST_F(CashShopPlaces, ARightClickDescribesAGridEntryOnly) {
  UInCashWnd* shop = ShopWith(2, 2);
  ASSERT_NE(shop, nullptr);
  shop->OnRButtonDown(kCashTestCartX, CashTestRowY(0));
  EXPECT_EQ(Manager().GetOpenWindow(kWindowIdItemCollection), nullptr);
  shop->OnRButtonDown(kCashTestLeftX, CashTestRowY(1));
  EXPECT_NE(Manager().GetOpenWindow(kWindowIdItemCollection), nullptr);
}

TEST_F(CashShopPlaces, TheWheelScrollsOnlyACartOfMoreThanThree) {
  UInCashWnd* shop = ShopWith(0, 3);
  ASSERT_NE(shop, nullptr);
  shop->OnMouseWheel(-120);
  EXPECT_EQ(shop->m_cartScroll, 0);
  const CItemRecord more[] = {CashGridEntry(810, 10), CashGridEntry(811, 10)};
  for (const CItemRecord& entry : more) shop->m_cartView.push_back(entry);
  shop->OnMouseWheel(-120);
  shop->OnMouseWheel(-120);
  shop->OnMouseWheel(-120);
  EXPECT_EQ(shop->m_cartScroll, 2);
  EXPECT_EQ(shop->CartBar()->GetPos(), 2);
  shop->OnMouseWheel(120);
  EXPECT_EQ(shop->m_cartScroll, 1);
}

}  // namespace
