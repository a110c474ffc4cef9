// The quest book (321) and the tracker (204) draw what the server and the quest scripts put in the
// quest manager: any quest records (titles and summaries of any bytes, objective counts up to 255,
// negative and odd levels, counts of any value, recommended records of any flag), and any sequence
// of tab picks, row clicks, row boxes, scrolls, selections by id, right clicks and menu choices
// works on them. Whatever they hold, the windows stay within their lists and the three objectives.
//
// The input is read as: a count of ongoing quests, them, a count of recommended quests, them, then
// one byte per action.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/renewquestmgr.h"
#include "fuzz_quiet.h"
#include "ui/controls/checkbox.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/content/questdisplay.h"
#include "windows/content/renewquestwnd.h"

namespace {

constexpr int kQuestFuzzMostActions = 64;
constexpr uint8_t kQuestFuzzMostQuests = 40;

// A text of the input: a length byte, then that many bytes (a zero byte ends it early).
std::string QuestFuzzText(LEReader& in) {
  uint8_t length = 0;
  if (!in.U8(length)) return {};
  std::string text;
  for (uint8_t n = 0; n < length; ++n) {
    uint8_t c = 0;
    if (!in.U8(c)) break;
    if (c != 0) text.push_back(static_cast<char>(c));
  }
  return text;
}

void FillOngoingQuests(CRenewQuestMgr& quests, LEReader& in) {
  uint8_t count = 0;
  if (!in.U8(count)) return;
  for (uint8_t q = 0; q < count % kQuestFuzzMostQuests; ++q) {
    uint16_t id = 0;
    uint8_t flags = 0, objectives = 0;
    if (!in.U16(id) || !in.U8(flags) || !in.U8(objectives)) return;
    QuestInfoRecord& record = quests.QuestFor(id);
    record.active = flags & 1;
    record.trackerFlag = (flags >> 1) & 1;
    record.objectiveCount = static_cast<int8_t>(objectives);  // up to 255 read as any 8-bit value
    record.title = QuestFuzzText(in);
    record.subtitle = QuestFuzzText(in);
    if (flags & 4) record.descriptions.push_back(record.subtitle);
    record.iconName = (flags & 8) ? QuestFuzzText(in) : std::string();
    for (QuestObjective& o : record.objectives) {
      uint16_t target = 0, current = 0, goal = 0, low = 0, high = 0;
      if (!in.U16(target) || !in.U16(current) || !in.U16(goal) || !in.U16(low) || !in.U16(high)) return;
      o.targetId = (target & 1) ? QuestObjective::kByConditions : target;
      o.currentCount = current;
      o.targetCount = goal;
      o.lowestLevel = static_cast<int16_t>(low);
      o.highestLevel = static_cast<int16_t>(high);
      o.conditionFlags = static_cast<uint32_t>(current) << 16 | goal;
      o.name = QuestFuzzText(in);
    }
  }
}

void FillRecommendedQuests(CRenewQuestMgr& quests, LEReader& in) {
  uint8_t count = 0;
  if (!in.U8(count)) return;
  for (uint8_t q = 0; q < count % kQuestFuzzMostQuests; ++q) {
    uint16_t id = 0;
    uint8_t flag = 0;
    if (!in.U16(id) || !in.U8(flag)) return;
    RecommendedQuestRecord& record = quests.RecommendedFor(id);
    record.active = flag & 1;
    record.title = QuestFuzzText(in);
    record.subtitle = QuestFuzzText(in);
  }
}

void ActOnQuestBook(UIRenewQuestWnd& book, uint8_t action) {
  const int row = action % UIRenewQuestWnd::kRows;
  const int y = UIRenewQuestWnd::kRowTop + UIRenewQuestWnd::kRowHeight * row + (action >> 5);
  switch (action % 9) {
    case 0: book.HandleMessage(nullptr, kWndMsgTabChosen, action % 5 - 1, 0, 0, 0); break;
    case 1:
      book.OnLButtonDown(UIRenewQuestWnd::kRowLeft + action, y);
      book.OnLButtonUp(UIRenewQuestWnd::kRowLeft + action, y);
      break;
    case 2: book.LockBox(row)->OnLButtonDown(1, 1); break;
    case 3: book.TrackerBox(row)->OnLButtonDown(1, 1); break;
    case 4: book.OnMouseWheel(action & 1 ? 120 : -120); break;
    case 5: book.HandleMessage(nullptr, kWndMsgScrollVertical, static_cast<int8_t>(action), 0, 0, 0); break;
    case 6: book.HandleMessage(nullptr, kWndMsgRefreshData, action % 3, action % 7 ? action * 13 : 0, 0, 0); break;
    case 7: book.HandleMessage(nullptr, action & 1 ? kWndMsgScrollUp : kWndMsgScrollDown, 0, 0, 0, 0); break;
    default: book.OnDraw(); break;
  }
}

void ActOnTracker(UIQuestDisplay& tracker, uint8_t action) {
  switch (action % 4) {
    case 0: tracker.OnRButtonUp(5, action * 2); break;
    case 1: tracker.HandleMessage(nullptr, kWndMsgMenuChosen, action % 3, 0, 0, 0); break;
    case 2: tracker.HandleMessage(nullptr, kWndMsgContextMenu, 0, 0, 0, 0); break;
    default: tracker.OnDraw(); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  // The quest manager is made after the process's managers; the first input makes it.
  if (!InstanceCRenewQuestMgr()) CRenewQuestMgr::CreateInstance();
  CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!quests || !manager) return 0;
  quests->Clear();
  LEReader in(data, size);
  FillOngoingQuests(*quests, in);
  FillRecommendedQuests(*quests, in);
  manager->SetScreenSize(800, 600);
  UIRenewQuestWnd::RecommendedTabSeen() = false;
  auto* book = dynamic_cast<UIRenewQuestWnd*>(manager->CreateWindowById(kWindowIdRenewQuest));
  auto* tracker = manager->GetKept<UIQuestDisplay>(kWindowIdQuestDisplay);
  uint8_t action = 0;
  for (int n = 0; n < kQuestFuzzMostActions && in.U8(action); ++n) {
    if (book && (action & 0x80) == 0) ActOnQuestBook(*book, action);
    else if (tracker) ActOnTracker(*tracker, action);
    if (book && static_cast<size_t>(book->FirstRow()) > book->List(book->CurrentTab()).size()) __builtin_trap();
  }
  manager->RemoveAllWindows();
  return 0;
}
