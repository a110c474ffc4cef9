// The shop's item list over 200 stock entries: 1,000 times the refresh from the client context
// (message 23: the entries with an index copied into the window's list, the scroll range set) and
// the window's drawing onto its surface, against a bare loop that filters the same entries into a
// vector and draws the icons of the visible rows with the same call, measured in turns. Counter
// "x_bare" is the ratio (target: at most 2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_target.h"
#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "windows/item/itemshopwnd.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kEntries = 200;
constexpr int kPasses = 1000;
constexpr int kWidth = 280;
constexpr int kHeight = 312;
constexpr double kLimit = 2.0;

double ItemBenchSeconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void FillItemBenchStock(CClientContext& context) {
  context.ClearShopLists();
  for (int i = 0; i < kEntries; ++i) {
    CItemRecord r;
    r.m_index = i % 10 == 9 ? 0 : -1;  // a few entries without an index, left out of the list
    r.SetItemNumber(501 + i);
    r.m_type = i % 20;
    r.m_price = 50 + i;
    r.m_price2 = i % 3 == 0 ? 45 + i : 50 + i;
    r.m_isIdentified = 1;
    context.AppendShopStockItem(r);
  }
}

// The window's surface and icon call, without the window's own steps.
class BareIcons : public UIItemShopWnd {
 public:
  void Pass(const CClientContext& context, std::vector<CItemRecord>& kept) {
    kept.clear();
    const int count = context.GetShopStockCount();
    for (int i = 0; i < count; ++i) {
      CItemRecord r;
      context.GetShopStockItemAt(r, i);
      if (r.m_index != 0) kept.push_back(r);
    }
    const int rows = std::min<int>(static_cast<int>(kept.size()), m_rows);
    for (int r = 0; r < rows; ++r) DrawItemIcon(44, 21 + 32 * r, kept[static_cast<size_t>(r)], false, false);
  }
};

void BM_ShopListRefreshAndDraw(benchmark::State& state) {
  CClientContext* context = InstanceCClientContext();
  if (!context) {
    state.SkipWithError("no client context");
    return;
  }
  FillItemBenchStock(*context);
  UIItemShopWnd window;
  window.Create(kWidth, kHeight);
  BareIcons bare;
  bare.Create(kWidth, kHeight);
  std::vector<CItemRecord> kept;
  std::vector<double> ratios;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kPasses; ++i) {
      window.HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
      window.OnDraw();
    }
    const auto t1 = Clock::now();
    for (int i = 0; i < kPasses; ++i) bare.Pass(*context, kept);
    const auto t2 = Clock::now();
    benchmark::DoNotOptimize(kept.data());
    ratios.push_back(ItemBenchSeconds(t1 - t0) / std::max(1e-9, ItemBenchSeconds(t2 - t1)));
  }
  std::sort(ratios.begin(), ratios.end());
  TargetReport report(state);
  report.AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kLimit);
  context->ClearShopLists();
}

BENCHMARK(BM_ShopListRefreshAndDraw)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
