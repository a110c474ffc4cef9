// Chat lines through the chat window: 10,000 lines of about 80 bytes, their kinds over 0..22, as
// message 37 into a window of five tabs with different option sets (the sender name read from the
// text, colour codes stripped, the raw line kept, each piece added to every tab that shows the
// kind), against the plain way of the same work in the same run: the line cut into its pieces, each
// piece measured once against the box's width (a wide one is added by AddLineEx), and in each box of
// a tab that shows its kind the raw line kept and the pieces added, as bench/chat_history.cpp adds
// them. The target: the window takes at most 1.3 times the plain way.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "bench_target.h"
#include "context/chatlayout.h"
#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "platform/codepage.h"
#include "recording_setup.h"
#include "ui/controls/chathisbox.h"
#include "ui/itemnumberlinks.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/mapchat/chatlinerouting.h"
#include "windows/mapchat/newchatwnd.h"

namespace {

constexpr int kLines = 10000;
constexpr size_t kLineBytes = 80;
constexpr int kTabs = 5;
constexpr int kKinds = 23;
constexpr int kPieceBytes = 94;
constexpr double kLimit = 1.3;

using Clock = std::chrono::steady_clock;

struct ChatLine {
  std::string text;
  int32_t kind = 0;
};

std::vector<ChatLine> ChatLines() {
  const std::string syllables = plat::Utf8ToCp949("가나다라마바사아자차카타파하고노도로모보소오조초코토포호");
  const char* words[] = {"hello", "party", "sell", "buy", "ok", "lol", "zeny", "warp", "heal", "thanks"};
  std::mt19937 random(23);
  std::vector<ChatLine> lines;
  while (lines.size() < kLines) {
    ChatLine line;
    line.kind = static_cast<int32_t>(lines.size() % kKinds);
    line.text = "Speaker : ";
    while (line.text.size() < kLineBytes) {
      if (random() % 2) line.text += syllables.substr((random() % (syllables.size() / 2)) * 2, 2);
      else line.text += words[random() % std::size(words)];
      line.text += ' ';
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// Five tabs: everything, the talk kinds, the item and party kinds, the battle kinds, nothing.
std::vector<ChatSubWndInfo> Tabs() {
  const std::pair<int, int> ranges[kTabs] = {{1, 22}, {2, 5}, {6, 12}, {16, 19}, {1, 0}};
  std::vector<ChatSubWndInfo> tabs;
  for (const auto& [first, last] : ranges) {
    ChatSubWndInfo record;
    record.name = "tab" + std::to_string(tabs.size());
    for (int k = first; k <= last; ++k) record.options[static_cast<size_t>(k - 1)] = 1;
    tabs.push_back(record);
  }
  return tabs;
}

void BM_ChatLinesThroughTheTabsAgainstStraightAdds(benchmark::State& state) {
  plat::SetProcessCodePage(949);
  RecordingSetup setup(800, 600);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->Reset();
  manager->SetScreenSize(800, 600);
  const std::vector<ChatSubWndInfo> tabs = Tabs();
  InstanceCClientContext()->m_chatLayout.Reset();
  InstanceCClientContext()->m_chatLayout.attached = tabs;
  auto* chat = dynamic_cast<UINewChatWnd*>(manager->CreateWindowById(kWindowIdNewChat));
  if (!chat) {
    state.SkipWithError("no chat window");
    return;
  }
  chat->HandleMessage(nullptr, UINewChatWnd::kMsgSetLevel, 7, 0, 0, 0);
  const int boxWidth = chat->HistoryBoxes().front()->GetWidth();
  const int boxHeight = chat->HistoryBoxes().front()->GetHeight();
  UIWindow parent;
  parent.Create(boxWidth + 20, boxHeight + 20);
  std::vector<UIChatHisBox*> boxes;
  for (int i = 0; i < kTabs; ++i) {
    auto* box = new UIChatHisBox();
    box->Init(0, 0, boxWidth, boxHeight, 1);
    parent.AddChild(box);
    boxes.push_back(box);
  }
  const std::vector<ChatLine> lines = ChatLines();
  const int wideAbove = boxWidth - PreparedChatLine::kWideMargin;
  auto straight = [&] {
    std::vector<std::string> pieces;
    std::vector<char> wide;
    for (const ChatLine& line : lines) {
      pieces.clear();
      SplitTextLines(line.text.c_str(), pieces, kPieceBytes);
      wide.assign(pieces.size(), 0);
      for (size_t i = 0; i < pieces.size(); ++i) {
        wide[i] = boxes.front()->GetTextWidth(pieces[i].c_str(), 0, 0, PreparedChatLine::kFontHeight, 0) > wideAbove;
      }
      for (size_t t = 0; t < tabs.size(); ++t) {
        if (!tabs[t].ShowsKind(line.kind) && line.kind != 22) continue;
        boxes[t]->AppendLine(line.text.c_str(), 0xFFFFFF, "Speaker");
        for (size_t i = 0; i < pieces.size(); ++i) {
          if (wide[i]) boxes[t]->AddLineEx(pieces[i].c_str(), 0xFFFFFF, "Speaker");
          else boxes[t]->AddChatLine(pieces[i].c_str(), 0xFFFFFF, "Speaker");
        }
      }
    }
  };
  auto routed = [&] {
    for (const ChatLine& line : lines) {
      chat->HandleMessage(nullptr, kWndMsgAddChatLine, reinterpret_cast<intptr_t>(line.text.c_str()), 0xFFFFFF,
                          line.kind, 0);
    }
  };
  straight();  // warm the caches
  routed();
  double straightTotal = 0, routedTotal = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    straight();
    const double plain = Seconds(Clock::now() - start);
    start = Clock::now();
    routed();
    const double through = Seconds(Clock::now() - start);
    state.SetIterationTime(through);
    straightTotal += plain;
    routedTotal += through;
  }
  benchmark::DoNotOptimize(boxes.front()->GetRowCount());
  state.counters["straight_ms"] = straightTotal * 1000 / static_cast<double>(state.iterations());
  state.counters["routed_ms"] = routedTotal * 1000 / static_cast<double>(state.iterations());
  manager->Reset();
  InstanceCClientContext()->m_chatLayout.Reset();
  TargetReport(state).AtMost("ratio", straightTotal > 0 ? routedTotal / straightTotal : 0, kLimit);
}

BENCHMARK(BM_ChatLinesThroughTheTabsAgainstStraightAdds)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
