// The shop's item list over 200 stock entries: 1,000 times the refresh from the client context
// (message 23: the entries with an index copied into the window's list, the scroll range set) and
// the window's drawing onto its surface, against a bare loop that filters the same entries into a
// vector and draws what the window shows the plain way: the frame and slot backgrounds with the
// same calls, and for each visible row the icon with the same call, the composed name as one
// shadowed line and the price right-aligned. Measured in turns. Counter "x_bare" is the ratio
// (target: at most 2).
//
// The storage over 600 entries: 200 times its refresh in list order, the ascending sort (message
// 39) and a search of the search window, against a bare loop that copies the same entries, composes
// each name once, sorts them stably by bytes and scans every name by CP949 characters for the
// same text. Counter "x_bare" is the ratio (target: at most 2).
//
// The merge window with 60 offered items: 1,000 times its frame step and drawing, against a bare
// loop that draws the same frame, slot backgrounds and icons from kept records. Counter "x_bare"
// is the ratio (target: at most 2).
//
// The equipment preview (294) and the swap page with ten set items: 1,000 times each one's frame
// step and drawing, against a bare loop that draws the same background, title, icons, names and
// character with the same calls from kept pictures, texts and records. Outside the game mode the
// preview has no character: it draws its background picture. Counter "x_bare" is the ratio
// (target: at most 2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "bench_target.h"
#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "platform/codepage.h"
#include "ui/controls/combobox.h"
#include "ui/controls/controlbitmap.h"
#include "ui/funcdrawwndchar.h"
#include "ui/itemnameruns.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindowmgr.h"
#include "windows/item/itemshopwnd.h"
#include "windows/item/itemstorewnd.h"
#include "windows/item/mergeitemwnd.h"
#include "windows/item/previewequipwnd.h"
#include "windows/item/shoplistparts.h"
#include "windows/item/storelists.h"
#include "windows/item/swapequipwnd.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kEntries = 200;
constexpr int kPasses = 1000;
constexpr int kWidth = 280;
constexpr int kHeight = 312;
constexpr double kLimit = 2.0;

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

// The window's surface and drawing calls, without the window's own steps.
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
    DrawTitleBar(false, "", m_w);
    DrawEdges(m_h - m_footerHeight - kTitleHeight);
    DrawButtonBar(0, m_w, 1);
    for (int i = 0; i < m_rows; ++i) DrawSlotBackground(kLeftMargin, kTitleHeight + kCell * i);
    FillRect(kLeftMargin + kCell, kTitleHeight, kCell * ((m_w - kLeftMargin) / kCell) - kCell, kCell * m_rows,
             ColorChipRef(2, 2));
    const int rows = std::min<int>(static_cast<int>(kept.size()), m_rows);
    for (int r = 0; r < rows; ++r) {
      const CItemRecord& entry = kept[static_cast<size_t>(r)];
      const int y = 29 + kCell * r;
      DrawItemIcon(44, 21 + kCell * r, entry, false, false);
      ItemNameRuns runs;
      ComposeItemNameRuns(entry, runs, false);
      TextOutShadow(76, y, runs.Text().c_str(), 0, ItemNameColor(entry), 0xE0E0E0, 0, 12, 0);
      TextOutRight(m_w - 18, y, shoplist::PriceText(entry, false).c_str(), 0, 0, 12, 0, 0);
    }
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
    ratios.push_back(Seconds(t1 - t0) / std::max(1e-9, Seconds(t2 - t1)));
  }
  std::sort(ratios.begin(), ratios.end());
  TargetReport report(state);
  report.AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kLimit);
  context->ClearShopLists();
}

BENCHMARK(BM_ShopListRefreshAndDraw)->Unit(benchmark::kMillisecond)->Iterations(5);

constexpr int kStoredEntries = 600;
constexpr int kStorePasses = 200;
constexpr const char* kStoreSearched = "50";

void FillStoreBenchList(CClientContext& context) {
  context.m_storageList.Clear();
  for (int i = 0; i < kStoredEntries; ++i) {
    CItemRecord r;
    r.m_index = i + 1;
    r.SetItemNumber(501 + (i * 37) % 400);
    r.m_type = 0;
    r.m_count = 1 + i % 30;
    r.m_isIdentified = 1;
    context.m_storageList.Append(r);
  }
}

// The same work in plain steps: the entries copied, each name composed once, a stable sort by
// bytes, and every name scanned for the text by CP949 characters.
size_t BareStorePass(const CClientContext& context, std::vector<CItemRecord>& kept) {
  kept.clear();
  const int count = context.GetStorageCount();
  for (int i = 0; i < count; ++i) {
    CItemRecord r;
    context.GetStorageItemAt(r, i);
    if (r.m_index == 0) continue;
    ItemNameRuns runs;
    ComposeItemNameRuns(r, runs, false);
    r.m_name = runs.Text();
    kept.push_back(std::move(r));
  }
  std::stable_sort(kept.begin(), kept.end(), [](const CItemRecord& a, const CItemRecord& b) {
    return std::lexicographical_compare(
        a.m_name.begin(), a.m_name.end(), b.m_name.begin(), b.m_name.end(),
        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
  });
  size_t found = 0;
  const std::string word = kStoreSearched;
  const plat::CodePage& page = plat::ProcessCodePage();
  for (const CItemRecord& r : kept) {
    const char* end = r.m_name.data() + r.m_name.size();
    for (const char* p = r.m_name.data(); p < end; p = page.Next(p, end)) {
      if (static_cast<size_t>(end - p) >= word.size() && std::equal(word.begin(), word.end(), p)) {
        ++found;
        break;
      }
    }
  }
  return found;
}

void BM_StorageSortAndSearch(benchmark::State& state) {
  CClientContext* context = InstanceCClientContext();
  UIWindowMgr* mgr = InstanceUIWindowMgr();
  if (!context || !mgr) {
    state.SkipWithError("no client context or window manager");
    return;
  }
  FillStoreBenchList(*context);
  auto* storage = dynamic_cast<UIItemStoreWnd*>(mgr->CreateWindowById(kWindowIdStore));
  if (!storage) {
    state.SkipWithError("no storage window");
    return;
  }
  std::vector<CItemRecord> kept;
  std::vector<double> ratios;
  size_t found = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kStorePasses; ++i) {
      storage->HandleMessage(storage->SortCombo(), kWndMsgEntryPicked, UIItemStoreWnd::kSortListOrder, 0, 0, 0);
      storage->HandleMessage(storage->SortCombo(), kWndMsgEntryPicked, UIItemStoreWnd::kSortAscending, 0, 0, 0);
      std::list<CItemRecord> searched = storage->Items();
      storelists::FilterByName(searched, kStoreSearched);
      found += searched.size();
    }
    const auto t1 = Clock::now();
    for (int i = 0; i < kStorePasses; ++i) found += BareStorePass(*context, kept);
    const auto t2 = Clock::now();
    benchmark::DoNotOptimize(found);
    ratios.push_back(Seconds(t1 - t0) / std::max(1e-9, Seconds(t2 - t1)));
  }
  std::sort(ratios.begin(), ratios.end());
  TargetReport report(state);
  report.AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kLimit);
  mgr->CloseWindowById(kWindowIdStore);
  context->m_itemWindows.m_storageChoices.Reset();
  context->m_storageList.Clear();
}

BENCHMARK(BM_StorageSortAndSearch)->Unit(benchmark::kMillisecond)->Iterations(5);

constexpr int kMergeBoxes = 60;
constexpr int kMergeSlot = 35;

// The merge window's drawing in plain steps: the title, body and button bar with the same calls,
// the slot backgrounds, and each visible item's icon from the kept inventory records.
class BareMergeGrid : public CMergeItemWnd {
 public:
  void Pass(const std::vector<CItemRecord>& held) {
    DrawTitleBar(true, "", m_w);
    FillRect(0, 17, m_w, m_h, ColorChipRef(2, 2));
    const int visible = Columns() * VisibleRows();
    for (int s = 0; s < visible; ++s) {
      const int x = (s % Columns()) * kMergeSlot + 10;
      const int y = (s / Columns()) * kMergeSlot + 20;
      DrawSlotBackground(x, y);
      if (static_cast<size_t>(s) < held.size()) DrawItemIcon(x + 5, y + 2, held[static_cast<size_t>(s)], false, false);
    }
    DrawButtonBar(2, m_w, 1);
  }
};

void BM_MergeWindowProcessAndDraw(benchmark::State& state) {
  CClientContext* context = InstanceCClientContext();
  UIWindowMgr* mgr = InstanceUIWindowMgr();
  if (!context || !mgr) {
    state.SkipWithError("no client context or window manager");
    return;
  }
  context->m_inventoryList.Clear();
  std::vector<uint16_t> indexes;
  std::vector<CItemRecord> held;
  for (int i = 0; i < kMergeBoxes; ++i) {
    CItemRecord r;
    r.m_index = 2 + i;
    r.SetItemNumber(501 + i % 7);
    r.m_count = 1 + i;
    r.m_isIdentified = 1;
    context->m_inventoryList.Append(r);
    indexes.push_back(static_cast<uint16_t>(r.m_index));
    held.push_back(r);
  }
  auto* merge = dynamic_cast<CMergeItemWnd*>(mgr->CreateWindowById(kWindowIdMergeItem));
  if (!merge) {
    state.SkipWithError("no merge window");
    return;
  }
  merge->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(indexes.data()),
                       static_cast<intptr_t>(indexes.size()), 0, 0);
  BareMergeGrid bare;
  bare.Create(merge->GetWidth(), merge->GetHeight());
  std::vector<double> ratios;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kPasses; ++i) {
      merge->OnProcess();
      merge->OnDraw();
    }
    const auto t1 = Clock::now();
    for (int i = 0; i < kPasses; ++i) bare.Pass(held);
    const auto t2 = Clock::now();
    ratios.push_back(Seconds(t1 - t0) / std::max(1e-9, Seconds(t2 - t1)));
  }
  std::sort(ratios.begin(), ratios.end());
  TargetReport report(state);
  report.AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kLimit);
  mgr->CloseWindowById(kWindowIdMergeItem);
  context->m_inventoryList.Clear();
}

BENCHMARK(BM_MergeWindowProcessAndDraw)->Unit(benchmark::kMillisecond)->Iterations(5);

// The median ratio of the window's passes to the bare ones over the benchmark's iterations.
template <class Window, class Bare>
void ReportAgainstBare(benchmark::State& state, Window& window, Bare&& bare) {
  std::vector<double> ratios;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kPasses; ++i) {
      window.OnProcess();
      window.OnDraw();
    }
    const auto t1 = Clock::now();
    for (int i = 0; i < kPasses; ++i) bare();
    const auto t2 = Clock::now();
    ratios.push_back(Seconds(t1 - t0) / std::max(1e-9, Seconds(t2 - t1)));
  }
  std::sort(ratios.begin(), ratios.end());
  TargetReport report(state);
  report.AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kLimit);
}

// The preview's background in plain steps, from the picture's name kept.
class BarePreview : public UIFrameWnd {
 public:
  BarePreview() : UIFrameWnd(kTextureMode) {}
  void Pass() {
    ResetTextureDraws(m_w, m_h, 0);
    DrawTextureQuad(0, 0, m_picture.c_str(), 0xFFFFFFFF, 0, 0);
  }
  std::string m_picture = std::string(kUIFolder) + "equip_preview\\bg_mounting2.bmp";
};

void BM_PreviewWindowProcessAndDraw(benchmark::State& state) {
  UIWindowMgr* mgr = InstanceUIWindowMgr();
  auto* preview = mgr ? dynamic_cast<UIPreviewEquipWnd*>(mgr->CreateWindowById(kWindowIdPreviewEquip)) : nullptr;
  if (!preview) {
    state.SkipWithError("no preview window");
    return;
  }
  BarePreview bare;
  bare.Create(preview->GetWidth(), preview->GetHeight());
  ReportAgainstBare(state, *preview, [&] { bare.Pass(); });
  mgr->CloseWindowById(kWindowIdPreviewEquip);
}

BENCHMARK(BM_PreviewWindowProcessAndDraw)->Unit(benchmark::kMillisecond)->Iterations(5);

constexpr int kSwapSetSlots = UISwapEquipmentWnd::kSetSlots;

// The swap page in plain steps: the background and title, each set item's icon and name at its
// place, and the character, all from what was kept.
class BareSwapPage : public UIFrameWnd {
 public:
  void Pass(const std::vector<CItemRecord>& set, PlayerState& player) {
    FillRect(0, 0, m_w, m_h, 0xFFFFFFFF);
    if (m_back) DrawBitmap(0, 0, m_back, true);
    TextOut(140 - m_titleWidth / 2, 4, m_title, 0, 0, 12, 0x14234B, 0);
    for (size_t i = 0; i < set.size(); ++i) {
      const bool right = i >= 4 && i != 8;
      const int row = i >= 8 ? 0 : static_cast<int>(i % 4) + 1;
      DrawItemIconByRecord(right ? 250 : 6, 22 + 26 * row, set[i], false);
      DrawItemName(right ? 173 : 34, 28 + 26 * row, 70, set[i], 12);
    }
    FuncDrawWNDChar character(this, m_w / 2 + 1, m_h - 53, static_cast<uint8_t>(player.GetSex()),
                              static_cast<int16_t>(player.GetPlayerDisplayJob()), 0,
                              static_cast<int16_t>(player.m_headStyle), 0, 0, 0, 0, 0, 0, player.m_bodyPalette,
                              player.m_headPalette, 0, 0, 0);
    character.Draw(false);
  }
  CBitmapRes* m_back = LoadUIBitmap(std::string(kUIFolder) + "swap_equipment\\equipwin_bg2_change.bmp");
  const char* m_title = GetMsgString(3110);
  int m_titleWidth = 0;
};

void BM_SwapPageProcessAndDraw(benchmark::State& state) {
  CClientContext* context = InstanceCClientContext();
  UIWindowMgr* mgr = InstanceUIWindowMgr();
  if (!context || !mgr) {
    state.SkipWithError("no client context or window manager");
    return;
  }
  std::vector<CItemRecord> set;
  for (int i = 0; i < kSwapSetSlots; ++i) {
    CItemRecord& r = context->m_equipSetB[i];
    r.Clear();
    r.m_index = 40 + i;
    r.SetItemNumber(2301 + i);
    r.m_count = 1;
    r.m_isIdentified = 1;
    set.push_back(r);
  }
  auto* swap = new UISwapEquipmentWnd();
  swap->Create(UISwapEquipmentWnd::kWidth, UISwapEquipmentWnd::kHeight);
  mgr->AddWindow(swap);
  BareSwapPage bare;
  bare.Create(swap->GetWidth(), swap->GetHeight());
  bare.m_titleWidth = bare.GetTextWidth(bare.m_title, 0, 0, 12, 0);
  ReportAgainstBare(state, *swap, [&] { bare.Pass(set, *context); });
  mgr->PostDeleteWindow(swap);
  mgr->DeletePendingWindows();
  for (CItemRecord& r : context->m_equipSetB) r.Clear();
}

BENCHMARK(BM_SwapPageProcessAndDraw)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
