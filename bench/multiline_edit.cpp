// Drawing a focused multi-line field: a mail body of 2,000 bytes (Korean and ASCII words, a few line
// breaks) with three item labels, in a field of 300 x 140 pixels (10 lines in view), wrapped again,
// its labels kept whole, its send texts rebuilt and its visible lines written at every draw; against
// wrapping the same text with WrapTextWithBreaks alone, measured in the same iterations. The target:
// the draw takes at most 3 times the bare wrap ("draw_over_wrap").
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "bench_target.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "platform/codepage.h"
#include "recording_setup.h"
#include "ui/controls/editctrl3.h"
#include "ui/controls/itemlinkcode.h"
#include "ui/language.h"
#include "ui/textlayout.h"
#include "ui/uiwindowmgr.h"

namespace {

constexpr size_t kTextBytes = 2000;
constexpr int kFieldWidth = 300;
constexpr int kFieldHeight = 140;
constexpr double kTarget = 3.0;

using Clock = std::chrono::steady_clock;

std::string ItemLink(int32_t number) {
  CItemRecord item;
  item.SetItemNumber(number);
  return "<ITEML>" + ItemLinkEncode(item) + "</ITEML>";
}

// About 2,000 bytes as the field shows them: words, a break now and then, three item links.
std::string MailBody() {
  const std::string syllables =
      plat::Utf8ToCp949("가나다라마바사아자차카타파하고노도로모보소오조초코토포호한글상점검방패물약");
  const char* words[] = {"hello", "party", "sell", "buy", "tomorrow", "guild", "ok", "thanks", "zeny", "meet"};
  std::mt19937 random(11);
  std::string text;
  int links = 0;
  while (text.size() < kTextBytes) {
    if (random() % 2) {
      for (int k = 0, n = 1 + static_cast<int>(random() % 4); k < n; ++k) {
        text += syllables.substr((random() % (syllables.size() / 2)) * 2, 2);
      }
    } else {
      text += words[random() % std::size(words)];
    }
    text += random() % 15 == 0 ? "\r\n" : " ";
    if (links < 3 && text.size() > (static_cast<size_t>(links) + 1) * 500) {
      text += ItemLink(1201 + links);
      text += ' ';
      ++links;
    }
  }
  return text;
}

// The field of the benchmarks, focused with the caret at the end of its text.
struct FocusedField {
  FocusedField() : setup(800, 600) {
    plat::SetProcessCodePage(949);
    ItemTables().Reset();
    ItemTables().items[1201].identifiedName = "Knife";
    ItemTables().items[1202].identifiedName = "Main Gauche";
    ItemTables().items[1203].identifiedName = "Cutter";
    manager = InstanceUIWindowMgr();
    manager->Reset();
    manager->SetScreenSize(800, 600);
    auto* form = new UIWindow();
    form->Create(400, 300);
    field = new UIEditCtrl3();
    field->Create(kFieldWidth, kFieldHeight);
    field->m_pinned = 1;
    field->m_maxLength = 4000;
    form->AddChild(field);
    manager->AddWindow(form);
    field->SetText(MailBody().c_str());
    manager->SetFocus(field);
    shown = field->OwnText();
    end = static_cast<int>(shown.size());
    previous = static_cast<int>(plat::ProcessCodePage().Prev(shown.c_str(), shown.c_str() + end) - shown.c_str());
    CurrentLanguage()->SetSelection(end, end);
    field->OnDraw();  // the first draw settles the bar and the view
  }
  ~FocusedField() {
    manager->Reset();
    CurrentLanguage()->ClearInput();
    ItemTables().Reset();
  }
  // The bare wrap and the draw, each timed.
  void Step(std::vector<std::string>& lines, std::vector<bool>& breaks, double& wrap, double& draw) {
    const auto t0 = Clock::now();
    lines.clear();
    breaks.clear();
    WrapTextWithBreaks(shown.c_str(), kFieldWidth - 16, lines, breaks);
    benchmark::DoNotOptimize(lines.data());
    const auto t1 = Clock::now();
    field->OnDraw();
    const auto t2 = Clock::now();
    wrap = Seconds(t1 - t0);
    draw = Seconds(t2 - t1);
  }

  RecordingSetup setup;
  UIWindowMgr* manager = nullptr;
  UIEditCtrl3* field = nullptr;
  std::string shown;
  int end = 0;
  int previous = 0;  // the start of the last character
};

// The field as it is drawn frame after frame while the user reads or thinks: its pixels stand, the
// layout is made again.
void BM_FocusedMultiLineDrawAgainstWrap(benchmark::State& state) {
  FocusedField f;
  std::vector<std::string> lines;
  std::vector<bool> breaks;
  double drawTotal = 0, wrapTotal = 0;
  for (auto _ : state) {
    double wrap = 0, draw = 0;
    f.Step(lines, breaks, wrap, draw);
    wrapTotal += wrap;
    drawTotal += draw;
    state.SetIterationTime(draw);
  }
  TargetReport report(state);
  report.AtMost("draw_over_wrap", wrapTotal > 0 ? drawTotal / wrapTotal : 0, kTarget);
  state.counters["wrap_us"] = wrapTotal / static_cast<double>(state.iterations()) * 1e6;
  state.counters["lines"] = static_cast<double>(f.field->GetLines().size());
  state.counters["item_labels"] = static_cast<double>(f.field->GetItemButtons().size());
}
BENCHMARK(BM_FocusedMultiLineDrawAgainstWrap)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same with the caret moving at every draw, so that every draw writes its lines again: shown
// beside the first for what painting costs (no target).
void BM_FocusedMultiLineRepaintAgainstWrap(benchmark::State& state) {
  FocusedField f;
  std::vector<std::string> lines;
  std::vector<bool> breaks;
  double drawTotal = 0, wrapTotal = 0;
  int step = 0;
  for (auto _ : state) {
    const int caret = step++ % 2 ? f.end : f.previous;
    CurrentLanguage()->SetSelection(caret, caret);
    double wrap = 0, draw = 0;
    f.Step(lines, breaks, wrap, draw);
    wrapTotal += wrap;
    drawTotal += draw;
    state.SetIterationTime(draw);
  }
  state.counters["draw_over_wrap"] = wrapTotal > 0 ? drawTotal / wrapTotal : 0;
  state.counters["wrap_us"] = wrapTotal / static_cast<double>(state.iterations()) * 1e6;
}
BENCHMARK(BM_FocusedMultiLineRepaintAgainstWrap)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
