// The achievement window and tracker draw a table from the data script and states from the server:
// any table (ids filed under any tab, more than ten conditions, any required counts and links, any
// kind) and any states (any completed byte, negative counts, any completion key) reach window 270
// and 271, and a stream of operations (pages, filters, selections, jumps, pins, folds, scrolls,
// clicks, the reward button) runs over them. Whatever they hold, the windows keep their lists,
// selections and offsets within bounds, draw, and end.
//
// The input is read as records of 8 bytes: a kind byte, then its values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "context/achievementprogress.h"
#include "context/clientcontext.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/achievementmgr.h"
#include "fuzz_quiet.h"
#include "platform/gdi.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/content/achievementlist.h"
#include "windows/content/achievementwnd.h"
#include "windows/content/achtracingwnd.h"

namespace {

constexpr size_t kAchFuzzRecord = 8;

void SetAchFuzzMetrics() {
  static const bool set = (plat::SetFixedTextMetrics(true), true);
  (void)set;
}

int32_t AchFuzzValue(const uint8_t* r, size_t at) {
  uint32_t v = 0;
  LEReader(r + at, 4).U32(v);
  return static_cast<int32_t>(v);
}

// Every list, selection and offset of the window within its bounds, or abort.
void CheckAchFuzzBounds(const UIAchievementWnd& w) {
  const UIAchListWnd* list = w.List();
  const int count = static_cast<int>(list->Ids().size());
  if (list->Offset() < 0 || (count > 5 && list->Offset() > count - 5) || (count <= 5 && list->Offset() != 0)) {
    std::abort();
  }
  if (w.Tree()->ScrollOffset() < 0) std::abort();
  const AchievementInfo* shown = w.Detail()->ShownRecord();
  if (shown && w.PageRecords().find(w.Detail()->ShownId()) == w.PageRecords().end()) std::abort();
}

void AddAchFuzzRow(CAchievementMgr& table, const uint8_t* r) {
  const int32_t id = r[1] % 24;
  table.InsertInfo(id, "a" + std::to_string(id), "s", "d", AchFuzzValue(r, 4));
  const int conditions = r[2] % 14;
  for (int i = 0; i < conditions; ++i) {
    table.InsertResource(id, "c" + std::to_string(i), static_cast<int8_t>(r[3] + i), i % 3 == 0 ? r[3] % 24 : -1);
  }
  table.SetUIType(id, r[3] % 3, r[2] & 1 ? "icon" : "");
  if (r[3] & 0x10) table.SetRewardItem(id, r[4]);
  if (r[3] & 0x20) table.SetRewardTitle(id, r[5]);
  if (r[3] & 0x40) table.SetRewardBuff(id, static_cast<int8_t>(r[6]));
  table.AddIdToTab(id, r[7] % 8, static_cast<int>(r[7] >> 3) % 11 - 1);
}

void SetAchFuzzState(const uint8_t* r) {
  AchievementProgress* progress = ContextAchievements();
  if (!progress) return;
  AchievementStateEntry entry;
  entry.id = r[1] % 24;
  entry.completed = r[2];
  for (int i = 0; i < 10; ++i) entry.counts[i] = static_cast<uint32_t>(static_cast<int8_t>(r[3] + i * r[4]));
  entry.completedAt = static_cast<uint32_t>(AchFuzzValue(r, 4));
  entry.rewardTaken = r[3] & 1;
  progress->UpdateAchievementState(entry);
  progress->RefreshTrackedAchievement(static_cast<int32_t>(entry.id));
}

void RunAchFuzzOperation(UIWindowMgr& manager, const uint8_t* r) {
  auto* w = dynamic_cast<UIAchievementWnd*>(manager.CreateWindowById(kWindowIdAchievement));
  if (!w) return;
  switch (r[1] % 10) {
    case 0: w->ShowPage(r[2] % 9 - 1, r[3] % 12 - 1); break;
    case 1: w->Header()->HandleMessage(nullptr, kWndMsgCommand, 198, r[2] % 3, 0, 0); break;
    case 2: w->SelectAchievement(r[2] % 26 - 1); break;
    case 3: w->List()->HandleMessage(nullptr, kWndMsgCommand, r[2] % 6, 0, 0, 0); break;
    case 4: w->List()->HandleMessage(nullptr, kWndMsgScrollVertical, static_cast<int8_t>(r[2]), 0, 0, 0); break;
    case 5: w->Tree()->HandleMessage(nullptr, kWndMsgScrollVertical, static_cast<int8_t>(r[2]), 0, 0, 0); break;
    case 6:
      w->Tree()->OnLButtonDown(static_cast<int8_t>(r[2]), r[3] * 3);
      w->Tree()->OnLButtonUp(0, 0);
      w->List()->OnLButtonDown(r[2], r[3] * 2);
      w->List()->OnLButtonUp(0, 0);
      break;
    case 7:
      w->Detail()->HandleMessage(nullptr, kWndMsgCommand, UIAchViewWnd::kCmdReceive, 0, 0, 0);
      w->Detail()->Condition(r[2] % UIAchViewWnd::kMaxConditions)->OnLButtonDown(1, 1);
      break;
    case 8:
      if (auto* tracker = dynamic_cast<UIAchTracingWnd*>(manager.CreateWindowById(kWindowIdAchTracing))) {
        tracker->HandleMessage(nullptr, kWndMsgTextLeftClick,
                               r[2] & 1 ? UIAchTracingWnd::kCmdArrow : UIAchTracingWnd::kCmdName, r[3] % 24, 0, 0);
        if (manager.FindWindowById(kWindowIdAchTracing)) tracker->OnDraw();
      }
      break;
    default: w->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0); break;
  }
  if (!(w = dynamic_cast<UIAchievementWnd*>(manager.FindWindowById(kWindowIdAchievement)))) return;
  CheckAchFuzzBounds(*w);
  w->InvalidateTree();
  w->Render(true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  SetAchFuzzMetrics();
  if (!InstanceCAchievementMgr() && !CSingleton<CAchievementMgr>::CreateInstance()) return 0;
  CAchievementMgr& table = *InstanceCAchievementMgr();
  table = CAchievementMgr();
  if (CClientContext* context = InstanceCClientContext()) context->m_achievements.Reset();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->SetScreenSize(800, 600);
  for (size_t at = 0; at + kAchFuzzRecord <= size; at += kAchFuzzRecord) {
    const uint8_t* r = data + at;
    switch (r[0] % 3) {
      case 0: AddAchFuzzRow(table, r); break;
      case 1: SetAchFuzzState(r); break;
      default: RunAchFuzzOperation(*manager, r); break;
    }
  }
  manager->RemoveAllWindows();
  return 0;
}
