// The shortcut bar over four full rows (skills the player knows and items it carries) with ten
// running cooldowns: 1,000 frames of its per-frame step (the hit test at the mouse) and its drawing
// onto its surface (frames, icons, levels and counts, row numbers, pies laid over the skill icons),
// against a bare loop that draws the same frames, icons, counts, numbers and pies of the rows the
// bar shows with the same calls, measured in turns. Counter "x_bare" is the ratio (target: at
// most 1.6).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench_target.h"
#include "context/clientcontext.h"
#include "context/itempaths.h"
#include "context/shortcutstate.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "platform/clock.h"
#include "ui/controls/controlbitmap.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "windows/mapchat/shortcutwnd.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBarFrames = 1000;
constexpr int kBarTimers = 10;
// The bar's drawing measures 1.2 to 1.3 times the plain loop's on the loaded machine.
constexpr double kBarLimit = 1.6;

// Every even slot a skill of its own (levels 1 to 9), every odd slot a carried item.
void FillBarBench(CClientContext& context) {
  ShortcutState& shortcuts = context;
  shortcuts.Reset();
  const uint32_t now = timeGetTime();
  for (int slot = 0; slot < UIShortCutWnd::kSlots; ++slot) {
    if (slot % 2 == 0) {
      SkillInfoRecord skill;
      skill.known = 1;
      skill.id = 100 + slot;
      skill.level = 10;
      skill.name = "AL_HEAL";
      context.m_skills.AddCharSkill(skill, false);
      shortcuts.m_shortcutSlots[slot] = ShortcutSlot{1, skill.id, static_cast<int16_t>(1 + slot % 9)};
    } else {
      CItemRecord item;
      item.m_index = 2 + slot;
      item.SetItemNumber(501 + slot);
      item.m_count = slot;
      item.m_isIdentified = 1;
      context.m_inventoryList.Append(item);
      shortcuts.m_shortcutSlots[slot] = ShortcutSlot{0, 501 + slot, 0};
    }
  }
  for (int n = 0; n < kBarTimers; ++n) {
    CooldownEntry timer;
    timer.skillId = 100 + 2 * n;
    timer.total = 600000;
    timer.endTime = now + 600000;
    shortcuts.m_cooldownList.push_back(timer);
  }
}

// The bar's drawing done the plain way on a surface of its own: the rows the bar shows, each
// row's frame and number, and in each slot of those rows its icon (looked up by its path as the
// bar's is) and its level or count, then a pie for each running timer over a shown skill.
class BareBar : public UIShortCutWnd {
 public:
  void Pass(const CClientContext& context, int rows) {
    int gx = 0, gy = 0;
    GetGlobalPos(gx, gy);
    CBitmapRes* frame = LoadUIBitmap(std::string(kUIFolder) + "Shortcut\\shortcut_frame.bmp");
    for (int row = 0; row < rows; ++row) {
      if (frame) DrawBitmap(0, kRowHeight * row, frame, false);
    }
    for (int slot = 0; slot < rows * kColumns; ++slot) {
      const ShortcutSlot& record = context.m_shortcutSlots[slot];
      const int x = kIconLeft + kSlotStride * (slot % kColumns), y = kIconTop + kRowHeight * (slot / kColumns);
      if (record.isSkill != 0) {
        std::string path;
        ItemPaths::FormatItemIconPath(path, "AL_HEAL");
        if (CBitmapRes* icon = LoadUIBitmap(path)) DrawBitmap(x, y, icon, true);
        const std::string level = std::to_string(record.count);
        TextOutOutlinedRight(x + 27, y + 17, level.c_str(), 0, 0, 0xFFFFFF, 0, 11, 0);
      } else {
        CItemRecord item;
        context.FindInventoryItemByNumber(item, record.id, true);
        DrawItemIconByRecord(x, y, item, false);
        const std::string count = std::to_string(item.m_count);
        TextOutOutlinedRight(x + 27, y + 17, count.c_str(), 0, 0, 0xFFFFFF, 0, 11, 0);
      }
    }
    for (int row = 0; row < rows; ++row) {
      const std::string number = std::to_string(row + 1);
      TextOut(6, 13 + kRowHeight * row, number.c_str(), 0, 0, 11, 0x2F4A4A, 0);
    }
    for (const CooldownEntry& timer : context.m_cooldownList) {
      const int slot = timer.skillId - 100;
      if (slot >= rows * kColumns) continue;
      const ShortcutPieEntry pie{slot, kIconLeft + kSlotStride * (slot % kColumns),
                                 kIconTop + kRowHeight * (slot / kColumns), timer.total, timer.endTime - timer.total};
      GetUIHooks().queueCooldownPie(pie, gx, gy, rows * kRowHeight + 4);
    }
  }
};

void BM_ShortcutBarFrames(benchmark::State& state) {
  CClientContext* context = InstanceCClientContext();
  if (!context) {
    state.SkipWithError("no client context");
    return;
  }
  FillBarBench(*context);
  UIShortCutWnd bar;
  bar.Create(UIShortCutWnd::kWidth, UIShortCutWnd::kMaxRows * UIShortCutWnd::kRowHeight);
  UIRectInfo record;
  record.width = UIShortCutWnd::kWidth;
  record.height = UIShortCutWnd::kMaxRows * UIShortCutWnd::kRowHeight;
  bar.HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  BareBar bare;
  bare.Create(UIShortCutWnd::kWidth, UIShortCutWnd::kMaxRows * UIShortCutWnd::kRowHeight);
  std::vector<double> ratios;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kBarFrames; ++i) {
      bar.OnProcess();
      bar.OnDraw();
    }
    const auto t1 = Clock::now();
    for (int i = 0; i < kBarFrames; ++i) bare.Pass(*context, bar.RowCount());
    const auto t2 = Clock::now();
    benchmark::DoNotOptimize(bar.VisibleSkills().data());
    ratios.push_back(Seconds(t1 - t0) / std::max(1e-9, Seconds(t2 - t1)));
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["rows"] = bar.RowCount();
  TargetReport report(state);
  report.AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kBarLimit);
  static_cast<ShortcutState&>(*context).Reset();
}

BENCHMARK(BM_ShortcutBarFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
