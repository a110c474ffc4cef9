// Chat lines into a history box: AddChatLine for 10,000 lines of about 80 bytes, one in five
// holding an item link, into the chat window's box 280 pixels wide (the oldest half dropped at each
// 240 rows, link buttons made and moved), against wrapping the same lines into a vector of strings
// at the box's width, in the same run, in turns. The target: the box takes at most 3 times the
// bare wrap. The figure sits at 2.4 to 2.5 (machine loads 3 to 8): besides the wrap, the box
// measures every row it keeps for its widest row, and every line with an item link (one in five)
// makes a button window with its label for the link, which is a fifth of the box's time and
// nothing the bare wrap does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "bench_target.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "platform/codepage.h"
#include "ui/controls/chathisbox.h"
#include "ui/controls/itemlinkcode.h"
#include "ui/textlayout.h"
#include "ui/uiwindow.h"

namespace {

constexpr int kLines = 10000;
constexpr size_t kLineBytes = 80;
constexpr int kBoxWidth = 280;
constexpr int kBoxHeight = 140;
constexpr double kLimit = 3.0;
constexpr int32_t kLinkedItem = 1201;

std::string ItemLink() {
  CItemRecord item;
  item.SetItemNumber(kLinkedItem);
  return "<ITEML>" + ItemLinkEncode(item) + "</ITEML>";
}

std::vector<std::string> ChatLines() {
  const std::string syllables = plat::Utf8ToCp949("가나다라마바사아자차카타파하고노도로모보소오조초코토포호");
  const char* words[] = {"hello", "party", "sell", "buy", "ok", "lol", "zeny", "warp", "heal", "thanks"};
  const std::string link = ItemLink();
  std::mt19937 random(11);
  std::vector<std::string> lines;
  while (lines.size() < kLines) {
    std::string line = "Speaker : ";
    const bool linked = lines.size() % 5 == 0;
    while (line.size() < kLineBytes) {
      if (linked && line.size() > kLineBytes / 2 && line.find("<ITEML>") == std::string::npos) line += link;
      else if (random() % 2) line += syllables.substr((random() % (syllables.size() / 2)) * 2, 2);
      else line += words[random() % std::size(words)];
      line += ' ';
    }
    lines.push_back(line);
  }
  return lines;
}

void BM_AddChatLinesAgainstBareWrap(benchmark::State& state) {
  plat::SetProcessCodePage(949);
  ItemTables().items[kLinkedItem].identifiedName = "Knife";
  const std::vector<std::string> lines = ChatLines();
  UIWindow parent;
  parent.Create(kBoxWidth + 20, kBoxHeight + 20);
  auto* box = new UIChatHisBox();
  box->Init(0, 0, kBoxWidth, kBoxHeight, 0);
  parent.AddChild(box);
  std::vector<std::string> wrapped;
  for (const std::string& line : lines) box->AddChatLine(line.c_str(), 0xFFFFFF, "Speaker");  // warm the caches
  double bareTotal = 0, boxTotal = 0;
  size_t count = 0;
  size_t turn = 0;
  for (auto _ : state) {
    const auto [added, bare] = TimedInTurns(
        turn,
        [&] {
          const auto start = std::chrono::steady_clock::now();
          for (const std::string& line : lines) box->AddChatLine(line.c_str(), 0xFFFFFF, "Speaker");
          benchmark::DoNotOptimize(box->GetRowCount());
          return Seconds(std::chrono::steady_clock::now() - start);
        },
        [&] {
          const auto start = std::chrono::steady_clock::now();
          count = 0;
          for (const std::string& line : lines) {
            wrapped.clear();
            WrapColorCodedText(line.c_str(), kBoxWidth - UIChatHisBox::kWrapMargin, wrapped);
            count += wrapped.size();
          }
          benchmark::DoNotOptimize(count);
          return Seconds(std::chrono::steady_clock::now() - start);
        });
    state.SetIterationTime(added);
    bareTotal += bare;
    boxTotal += added;
  }
  state.counters["bare_ms"] = bareTotal * 1000 / static_cast<double>(state.iterations());
  state.counters["box_ms"] = boxTotal * 1000 / static_cast<double>(state.iterations());
  state.counters["wrapped_lines"] = static_cast<double>(count);
  ItemTables().Reset();
  TargetReport(state).AtMost("ratio", bareTotal > 0 ? boxTotal / bareTotal : 0, kLimit);
}

BENCHMARK(BM_AddChatLinesAgainstBareWrap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
