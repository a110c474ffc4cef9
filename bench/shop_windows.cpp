// The cash shop on its special sale tab: 200 frames of the window with nine cells and a cart of
// eight kinds (the frame, each cell with its countdown and stock, the cart with its rows) and the
// styling shop's cost panel worked out again for a preview of three changes, against a bare loop
// that draws the same pictures by handles it keeps, writes the same texts with the same calls and
// sums the same prices. Counter "x_bare" is the ratio (target: at most 2).
//
// The synthesis box over 200 inventory entries its script accepts: 200 frames of the box's
// OnProcess (its button tests) and the drawing of the box, its list and every row, against a bare
// loop that applies the same tests and draws the same rows by the pictures and names it keeps.
// Counter "x_bare" is the ratio (target: at most 3).
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_target.h"
#include "context/clientcontext.h"
#include "context/itemliststate.h"
#include "context/itempaths.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/itemrecord.h"
#include "platform/clock.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/uiframewnd.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialogparts.h"
#include "windows/shop/cashshopwnd.h"
#include "windows/shop/riveroboxwnd.h"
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

constexpr int kBoxPasses = 200;
constexpr int kBoxEntries = 200;
constexpr int kBoxKinds = 4;
constexpr int32_t kBoxFirstNumber = 909;
constexpr int32_t kBoxBenchItem = 12500;
constexpr double kBoxLimit = 3.0;

// Four kinds of 200 entries, each kind two pieces a synthesis; every fifth entry holds too few.
std::string BoxBenchScript() {
  std::string script = "tblRiveroDdukddakBox = {}\nfunction tblRiveroDdukddakBox.set_resource_item_list(b)";
  for (int k = 0; k < kBoxKinds; ++k) script += " add_ingredient(" + std::to_string(kBoxFirstNumber + k) + ", 2)";
  return script +
         " end\n"
         "function tblRiveroDdukddakBox.get_min_need_refine(b) return 0 end\n"
         "function tblRiveroDdukddakBox.get_max_need_refine(b) return 20 end\n"
         "function tblRiveroDdukddakBox.get_need_item_count(b) return 3 end\n"
         "function tblRiveroDdukddakBox.get_need_source_string(b) return 'pieces' end\n";
}

CItemRecord BoxBenchEntry(int i) {
  CItemRecord r;
  r.m_index = 2 + i;
  r.SetItemNumber(kBoxFirstNumber + i % kBoxKinds);
  r.m_count = i % 5 == 0 ? 1 : 3 + i % 7;
  r.m_isIdentified = 1;
  r.SetName("Piece " + std::to_string(i));
  return r;
}

// The box, its list and its rows in plain steps: each row's icon and name kept from the start.
class BareBox : public UIFrameWnd {
 public:
  struct Row {
    CBitmapRes* icon = nullptr;
    std::string name;
    std::string count;
    bool disabled = false;
    bool selected = false;
  };
  void Keep(const std::vector<CItemRecord>& held) {
    m_background = LoadUIBitmapIfPresent(riverobox::Bitmap("bg_rivero.bmp"));
    m_selectedBar = LoadUIBitmapIfPresent(riverobox::Bitmap("list_selected_item.bmp"));
    for (const CItemRecord& r : held) {
      std::string path;
      ItemPaths::GetItemIconPath(r.m_itemNumber.c_str(), path, true);
      m_rows.push_back({LoadUIBitmap(path), FitPlainTextToWidth(riverobox::DisplayName(r), 100),
                        std::to_string(r.m_count), r.m_count < 2, false});
    }
  }
  int Pass(int entries, int needed, bool pending) {
    // The box's tests: a chosen row and room for the move; the count for make.
    const bool chosen = std::any_of(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.selected; });
    m_moveOff = !(chosen && entries < needed);
    if (!pending) m_makeOff = entries != needed;
    DrawBitmap(0, 0, m_background, true);
    TextOutCentered(10, 30, "needed", 180, 0, 12, 0, 0);
    TextOutCentered(10, 48, "pieces", 180, 0, 12, 0, 0);
    const std::string count = std::to_string(entries), need = std::to_string(needed);
    TextOutCentered(60, 220, count.c_str(), 30, 0, 12, 0xFFFFFF, 0);
    TextOutCentered(110, 220, need.c_str(), 30, 0, 12, 0xFFFFFF, 0);
    FillRect(0, 0, 145, 190, 0xFFF7F7);
    for (const Row& r : m_rows) {
      FillRect(0, 0, 136, 30, 0xFFF7F7);
      if (r.selected) DrawBitmap(32, 0, m_selectedBar, false);
      if (r.disabled) DrawBitmapAlphaCopy(1, 4, 3, r.icon, true, false);
      else DrawBitmap(4, 3, r.icon, true);
      TextOut(4, 20, r.count.c_str(), static_cast<int>(r.count.size()), 0, 11, 0, 0);
      TextOutShadow(36, 9, r.name.c_str(), 0, r.disabled ? 0x969696 : 0, 0xE0E0E0, 0, 12, 0);
    }
    return m_moveOff + m_makeOff;
  }

 private:
  CBitmapRes* m_background = nullptr;
  CBitmapRes* m_selectedBar = nullptr;
  std::vector<Row> m_rows;
  int m_moveOff = 0;
  int m_makeOff = 0;
};

void BM_RiveroBoxProcessAndDraw(benchmark::State& state) {
  CClientContext* context = InstanceCClientContext();
  if (!context) {
    state.SkipWithError("no client context");
    return;
  }
  std::unique_ptr<CLuaBridge> savedBridge = std::move(context->m_luaBridge);
  context->m_luaBridge = std::make_unique<CLuaBridge>();
  const std::string script = BoxBenchScript();
  if (!context->m_luaBridge->Open() || luaL_dostring(context->m_luaBridge->GetState(), script.c_str()) != 0) {
    context->m_luaBridge = std::move(savedBridge);
    state.SkipWithError("no box script");
    return;
  }
  context->m_inventoryList.Clear();
  std::vector<CItemRecord> held;
  for (int i = 0; i < kBoxEntries; ++i) {
    held.push_back(BoxBenchEntry(i));
    context->m_inventoryList.Append(held.back());
  }
  // The script names the box's pieces to the open box: it opens as the server opens it.
  UIWindowMgr* mgr = InstanceUIWindowMgr();
  auto* box = mgr ? dynamic_cast<UIRiveroBoxWnd*>(mgr->CreateWindowById(kWindowIdRiveroBox)) : nullptr;
  if (box) box->LoadBoxInfo(kBoxBenchItem);
  if (!box || box->List()->m_rows.size() != held.size()) {
    if (box) mgr->CloseWindowById(kWindowIdRiveroBox);
    context->m_luaBridge = std::move(savedBridge);
    state.SkipWithError("the box did not list every entry");
    return;
  }
  BareBox bare;
  bare.Create(box->GetWidth(), box->GetHeight());
  bare.Keep(held);
  int64_t sum = 0;
  std::vector<double> ratios;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kBoxPasses; ++i) {
      box->OnProcess();
      box->OnDraw();
      box->List()->OnDraw();
      for (UIIngredientInfoWnd* row : box->List()->m_rows) row->OnDraw();
      sum += box->MakeButton()->m_disabled + box->MoveButton()->m_disabled;
    }
    const auto t1 = Clock::now();
    for (int i = 0; i < kBoxPasses; ++i) sum += bare.Pass(0, 3, false);
    const auto t2 = Clock::now();
    benchmark::DoNotOptimize(sum);
    ratios.push_back(Seconds(t1 - t0) / std::max(1e-9, Seconds(t2 - t1)));
  }
  mgr->CloseWindowById(kWindowIdRiveroBox);
  std::sort(ratios.begin(), ratios.end());
  TargetReport report(state);
  report.AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kBoxLimit);
  context->m_inventoryList.Clear();
  context->m_luaBridge = std::move(savedBridge);
}

BENCHMARK(BM_RiveroBoxProcessAndDraw)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
