// Showing items in the detail window: 2,000 right clicks on items with five random options and four
// cards each (message 24 into window 12: the option texts asked of the script, filled and wrapped,
// the lines, the card strip's state and the size), against the floor of that work done plainly:
// asking the script for the same five option formats, filling them with FormatIntegers and
// wrapping them with WrapPlainText.
// One run; the target: the window takes at most 2 times the plain formatting ("show_over_format").
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench_target.h"
#include "context/clientcontext.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "core/text/formatcheck.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "recording_setup.h"
#include "ui/textlayout.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

constexpr int kItems = 2000;
constexpr int kOptions = 5;
constexpr int kWrapWidth = 254;
constexpr double kTarget = 2.0;

using Clock = std::chrono::steady_clock;

constexpr const char* kOptionScript = R"(
Formats = { [1] = "MaxHP + %d", [2] = "Attack + %d%% against race %d",
  [3] = "Resistance to the water element + %d%%, for every %d refine", [4] = "SP recovery + %d",
  [5] = "Critical + %d" }
function GetVarOptionName(id) return Formats[id] end
)";

CItemRecord BenchItem(int n) {
  CItemRecord item;
  item.SetItemNumber(2301 + n % 50);
  item.m_type = 5;
  item.m_index = 2;
  item.m_count = 1;
  item.m_isIdentified = 1;
  item.m_refine = n / 50;
  for (int c = 0; c < CItemRecord::kCardSlots; ++c) item.SetCard(4001 + c, c);
  for (int i = 0; i < kOptions; ++i) {
    item.SetRandomOption(static_cast<uint32_t>(10 + n % 7) << 16 | static_cast<uint32_t>(i + 1),
                         static_cast<uint8_t>(i), i);
  }
  item.m_optionCount = kOptions;
  return item;
}

void BM_ItemDetailShowAgainstFormat(benchmark::State& state) {
  RecordingSetup setup(800, 600);
  ItemTables().Reset();
  for (int n = 0; n < 50; ++n) ItemTables().items[2301 + n].identifiedDesc = {"A sturdy armour.", "Defence: 4"};
  CClientContext* context = InstanceCClientContext();
  auto bridge = std::make_unique<CLuaBridge>();
  if (!bridge->Open() || luaL_dostring(bridge->GetState(), kOptionScript) != 0) {
    state.SkipWithError("the option script does not run");
    return;
  }
  context->m_luaBridge = std::move(bridge);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->Reset();
  manager->SetScreenSize(800, 600);
  std::vector<CItemRecord> items;
  for (int n = 0; n < kItems; ++n) items.push_back(BenchItem(n));

  UIWindow* detail = manager->CreateWindowById(kWindowIdItemCollection);
  if (!detail) {
    state.SkipWithError("window 12 has no class");
    return;
  }
  double show = 0, plain = 0;
  size_t plainLines = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (const CItemRecord& item : items) {
      detail->HandleMessage(nullptr, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&item), 1, 0, 1);
    }
    const auto t1 = Clock::now();
    std::vector<std::string> lines;
    std::vector<int> widths;
    for (const CItemRecord& item : items) {
      for (int i = 0; i < kOptions; ++i) {
        const char* format = nullptr;
        if (!CallLuaFunction(context->m_luaBridge.get(), "GetVarOptionName", "d>s",
                             static_cast<int>(item.GetOptionId(i)), &format) ||
            !format) {
          continue;
        }
        const std::string text =
            FormatIntegers(format, {static_cast<int16_t>(item.GetOptionValue(i)), item.GetOptionParameter(i)});
        lines.clear();
        widths.clear();
        WrapPlainText(text.c_str(), kWrapWidth, TextFont(), lines, widths);
        plainLines += lines.size();
      }
    }
    benchmark::DoNotOptimize(plainLines);
    const auto t2 = Clock::now();
    show += Seconds(t1 - t0);
    plain += Seconds(t2 - t1);
    state.SetIterationTime(Seconds(t1 - t0));
  }
  TargetReport report(state);
  report.AtMost("show_over_format", plain > 0 ? show / plain : 0, kTarget);
  state.counters["show_us_per_item"] = show / kItems * 1e6;
  state.counters["format_us_per_item"] = plain / kItems * 1e6;
  manager->Reset();
  context->m_luaBridge.reset();
  ItemTables().Reset();
}
BENCHMARK(BM_ItemDetailShowAgainstFormat)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
