// The cash shop on its special sale tab: 200 frames of the window with nine cells and a cart of
// eight kinds (the frame, each cell with its countdown and stock, the cart with its rows) and the
// styling shop's cost panel worked out again for a preview of three changes, against a bare loop
// that draws the same pictures by handles it keeps, writes the same texts with the same calls and
// sums the same prices. Counter "x_bare" is the ratio (target: at most 2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_target.h"
#include "context/clientcontext.h"
#include "context/itemliststate.h"
#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/itemrecord.h"
#include "platform/clock.h"
#include "ui/uiframewnd.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/dialogparts.h"
#include "windows/shop/cashshopwnd.h"
#include "windows/shop/stylecost.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kShopPasses = 200;
constexpr int kShopCells = 9;
constexpr int kShopKinds = 8;
constexpr double kShopLimit = 2.0;

CItemRecord ShopBenchEntry(int i) {
  CItemRecord r;
  r.m_index = -1;
  r.SetItemNumber(501 + i);
  r.m_price = r.m_price2 = 100 + 10 * i;
  r.m_equipWordA = UICashShopWnd::kSpecialSaleTab;
  r.m_count = 5 + i;
  r.m_expireTime = timeGetTime() + 3600000;
  r.SetName("Sale item " + std::to_string(i));
  return r;
}

StyleScript ShopBenchScript() {
  StyleScript script;
  script.sequence = [](int32_t, int32_t goods) { return goods; };
  script.mayDye = [](int32_t) { return true; };
  script.payment = [](int32_t type, int32_t) { return stylingscript::Payment{100 * type, 0, 0}; };
  return script;
}

// The same drawing in plain steps, the pictures loaded once.
class BareShop : public UIFrameWnd {
 public:
  void Keep() {
    m_background = dialogparts::InterfacePicture("cashshop\\img_shop_bg.bmp");
    m_cell = dialogparts::InterfacePicture("cashshop\\img_shop_itemBg.bmp");
    m_row = dialogparts::InterfacePicture("cashshop\\img_shop_itemBg2.bmp");
    m_cart = dialogparts::InterfacePicture("cashshop\\img_shop_cart_bg.bmp");
  }
  int64_t Pass(const std::vector<CItemRecord>& cells, const std::vector<CItemRecord>& cart) {
    DrawBitmap(0, 0, m_background, false);
    DrawTitleBar(false, "Cash Shop", m_w);
    DrawMarkupRun(247, 494, "^b1^/b / 1", 43, 0, 0, 12, 0x6B2921, 0);
    for (const int y : {434, 450, 466}) TextOut(550, y, "label", 5, 0, 12, 0, 0);
    for (const int y : {434, 466}) TextOutRight(708, y, "1000 C", 6, 0, 12, 0, 0);
    TextOutCentered(552, 492, "1000 C", 154, 0, 14, 0xFFFFFF, 1);
    const uint32_t now = timeGetTime();
    for (const CItemRecord& r : cells) {
      DrawBitmap(0, 0, m_cell, false);
      TextOutCentered(0, 6, r.m_name.c_str(), 172, 0, 12, 0xA44F3B, 1);
      const std::string price = FormatNumberGrouped(r.m_price, true, false);
      TextOutRight(160, 50, price.c_str(), static_cast<int>(price.size()), 0, 12, 0xFFFFFF, 0);
      const std::string stock = "^b" + std::to_string(r.m_count) + "^/b";
      DrawMarkupRun(160, 30, stock.c_str(), 0, 2, 0, 12, 0x313131, 0);
      const uint32_t left = (r.m_expireTime - now) / 1000;
      char time[32];
      std::snprintf(time, sizeof time, "%u:%02u:%02u", left / 3600, left % 3600 / 60, left % 60);
      TextOutCentered(83, 96, "Sale ends", 80, 0, 12, 0xFFFFFF, 0);
      TextOutCentered(83, 110, time, 80, 0, 12, 0xFFFFFF, 0);
    }
    DrawBitmap(0, 0, m_cart, false);
    int64_t total = 0;
    for (const CItemRecord& r : cart) {
      DrawBitmap(0, 0, m_row, false);
      TextOut(48, 12, r.m_name.c_str(), static_cast<int>(r.m_name.size()), 0, 11, 0x902418, 0);
      const std::string price = std::to_string(r.m_price) + " C";
      TextOutRight(160, 34, price.c_str(), static_cast<int>(price.size()), 0, 12, 0, 0);
      const std::string count = FormatNumberGrouped(r.m_count, true, false);
      TextOutCentered(50, 33, count.c_str(), 32, 0, 11, 0, 0);
      total += static_cast<int64_t>(r.m_price) * r.m_count;
    }
    // The cost panel's three prices, summed.
    for (int32_t type = 1; type <= 3; ++type) total += 100 * type;
    return total;
  }

 private:
  CBitmapRes* m_background = nullptr;
  CBitmapRes* m_cell = nullptr;
  CBitmapRes* m_row = nullptr;
  CBitmapRes* m_cart = nullptr;
};

void BM_CashShopSaleFrame(benchmark::State& state) {
  CClientContext* context = InstanceCClientContext();
  if (!context) {
    state.SkipWithError("no client context");
    return;
  }
  ItemListState& lists = *context;
  lists.ClearCashTabList(UICashShopWnd::kSpecialSaleTab);
  std::vector<CItemRecord> cells;
  for (int i = 0; i < kShopCells; ++i) {
    cells.push_back(ShopBenchEntry(i));
    lists.m_cashTabLists[UICashShopWnd::kSpecialSaleTab].Append(cells.back());
  }
  UICashShopWnd shop;
  shop.Create(723, 540);
  shop.m_tab = UICashShopWnd::kSpecialSaleTab;
  shop.HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  std::vector<CItemRecord> cart;
  for (int i = 0; i < kShopKinds; ++i) {
    cart.push_back(ShopBenchEntry(i));
    shop.Cart()->HandleMessage(&shop, UICashShopWnd_Cart::kMsgChange, reinterpret_cast<intptr_t>(&cart.back()), 1, 0,
                               0);
  }
  StyleLook player, preview;
  preview.hairStyle = 4;
  preview.hairColour = 2;
  preview.clothesColour = 1;
  StyleCostList costs;
  const StyleScript script = ShopBenchScript();
  const StyleCostList::Purse purse{100000, 0, nullptr};
  BareShop bare;
  bare.Create(723, 540);
  bare.Keep();
  std::vector<double> ratios;
  int64_t sum = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kShopPasses; ++i) {
      shop.OnDraw();
      for (int c = 0; c < kShopCells; ++c) shop.Cell(c)->OnDraw();
      shop.Cart()->OnDraw();
      for (UICashShopWnd_CartItem* row : shop.Cart()->m_rows) row->OnDraw();
      costs.Rebuild(player, preview, script, false);
      costs.Price(preview, script, purse);
      sum += shop.m_cartTotal;
    }
    const auto t1 = Clock::now();
    for (int i = 0; i < kShopPasses; ++i) sum += bare.Pass(cells, cart);
    const auto t2 = Clock::now();
    benchmark::DoNotOptimize(sum);
    ratios.push_back(Seconds(t1 - t0) / std::max(1e-9, Seconds(t2 - t1)));
  }
  std::sort(ratios.begin(), ratios.end());
  TargetReport report(state);
  report.AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kShopLimit);
  lists.ClearCashTabList(UICashShopWnd::kSpecialSaleTab);
}

BENCHMARK(BM_CashShopSaleFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
