// The make process (80): materials laid in from the inventory, dragged back or given back, and the
// make request; and the make result (81).
#include <algorithm>
#include <string>

#include "context/itemliststate.h"
#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemtexttables.h"
#include "data/msgstringtable.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/draggeditem.h"
#include "ui/recordedcommand.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/item/itemdrag.h"
#include "windows/item/makewnds.h"
#include "windows/item/shoplistparts.h"

REGISTER_WINDOW(kWindowIdMakeTargetProcess, UIMakeTargetProcessWnd);
REGISTER_WINDOW(kWindowIdMakeTargetResult, UIMakeTargetResultWnd);

namespace {

// However the manager closes the process (Esc, a new list, a map change) its materials come back
// at once: only OK spends them.
bool CloseMakeProcess(UIWindows& mgr, int id) {
  if (auto* process = dynamic_cast<UIMakeTargetProcessWnd*>(mgr.FindWindowById(id))) process->ReturnMaterials();
  return mgr.RunUsualCloseStep(id);
}

}  // namespace

WINDOW_CLOSE_STEP(kWindowIdMakeTargetProcess, CloseMakeProcess);

namespace {

constexpr int32_t kMakeFirstPlainTarget = 994;
constexpr int32_t kMakeLastPlainTarget = 1000;
// The materials: one of the four stones at most, any number of the fifth.
constexpr int32_t kMakeFirstStone = 994;
constexpr int32_t kMakeLastStone = 997;
constexpr int32_t kMakeFreeMaterial = 1000;
constexpr int kMakeProcessOkRightLess = 91;
constexpr int kMakeProcessCancelRightLess = 46;
constexpr int kMakeProcessButtonBottomLess = 24;
constexpr int kMakeProcessTitleBarBottom = 17;
constexpr int kMakeProcessButtonBarStyle = 2;
constexpr int kMakeSlotStep = 32;
constexpr int kMakeSlotLeft = 4;
constexpr int kMakeSlotHitWidth = 30;
constexpr int kMakeSlotBelowBar = 32;
constexpr int kMakeIconInset = 4;
constexpr int kMakeSlotHitTopLess = 55;
constexpr int kMakeSlotHitBottomLess = 33;
constexpr int kMakeNameX = 16;
constexpr int kMakeFirstLineY = 2;
constexpr int kMakeSecondLineY = 22;
constexpr int kMakeListY = 42;
constexpr int kMakeListStep = 20;
constexpr int kMakeResultSecondLineY = 42;
constexpr int kMakeTextHeight = 12;
constexpr uint32_t kMakeWhite = 0xFFFFFF;
constexpr uint32_t kMakeBlack = 0x000000;
constexpr uint32_t kMakeNameColour = 0x000000;
constexpr int kMakeMsgMakeFirstLine = 426;
constexpr int kMakeMsgMakeSecondLine = 427;
constexpr int kMakeMsgResultFailed = 428;
constexpr int kMakeMsgResultMade = 429;
constexpr int kMakeMsgResultFailedSecond = 430;
constexpr int kMakeMsgResultMadeSecond = 431;
constexpr const char* kMakeButtonBarRight = "basic_interface\\btnbar_right2.bmp";

bool IsStone(int32_t number) { return number >= kMakeFirstStone && number <= kMakeLastStone; }

CItemRecord NamedRecord(int32_t itemNumber) {
  CItemRecord named;
  named.SetItemNumber(itemNumber);
  named.m_isIdentified = 1;
  named.m_refine = 0;
  return named;
}

void RefreshInventory() { shoplist::RefreshWindow(kWindowIdItem); }

void CloseWindowOfId(int id) { wndparts::CloseWindowOf(id); }

// The name's runs and a message text behind them on one line.
void DrawNameAndText(UIFrameWnd& window, int y, const CItemRecord& item, int message) {
  const int width = window.DrawItemNameLine(kMakeNameX, y, item, kMakeNameColour, false);
  window.TextOutShadow(kMakeNameX + width, y, GetMsgString(message), 0, kMakeWhite, kMakeBlack, 0, kMakeTextHeight, 0);
}

}  // namespace

// ---- Make process ----

UIMakeTargetProcessWnd::~UIMakeTargetProcessWnd() { OnDestroy(); }

// A window deleted without its close step (all windows going at once) gives back what it took.
void UIMakeTargetProcessWnd::OnDestroy() { GiveBackMaterials(); }

void UIMakeTargetProcessWnd::ReturnMaterials() {
  if (!GiveBackMaterials()) return;
  if (ItemListState* lists = ContextItemLists()) lists->RefreshItemWindows();
}

void UIMakeTargetProcessWnd::OnCreate(int width, int height) {
  AddNamedButton("btn_ok", kBtnOk, width - kMakeProcessOkRightLess, height - kMakeProcessButtonBottomLess);
  AddNamedButton("btn_cancel", kBtnCancel, width - kMakeProcessCancelRightLess, height - kMakeProcessButtonBottomLess);
  m_enterCommandId = kBtnOk;
}

bool UIMakeTargetProcessWnd::TakesMaterials() const {
  return m_target < kMakeFirstPlainTarget || m_target > kMakeLastPlainTarget;
}

int UIMakeTargetProcessWnd::SlotTop() const {
  const CBitmapRes* bar = LoadUIBitmap(std::string(kUIFolder) + kMakeButtonBarRight);
  return m_h - (bar ? bar->GetHeight() : 0) - kMakeSlotBelowBar;
}

int UIMakeTargetProcessWnd::HitSlot(int x, int y) const {
  if (!TakesMaterials() || y < m_h - kMakeSlotHitTopLess || y > m_h - kMakeSlotHitBottomLess) return -1;
  for (size_t i = 0; i < m_slots.size(); ++i) {
    const int left = kMakeSlotLeft + kMakeSlotStep * static_cast<int>(i);
    if (x >= left && x <= left + kMakeSlotHitWidth) return static_cast<int>(i);
  }
  return -1;
}

void UIMakeTargetProcessWnd::OnDraw() {
  DrawTitleBar(true, "", m_w);
  DrawBackground(kMakeProcessTitleBarBottom, m_w, nullptr);
  DrawButtonBar(kMakeProcessButtonBarStyle, m_w, 1);
  if (TakesMaterials()) {
    const int top = SlotTop();
    for (size_t i = 0; i < m_slots.size(); ++i) {
      const int x = kMakeSlotLeft + kMakeSlotStep * static_cast<int>(i);
      DrawSlotBackground(x, top);
      if (m_slots[i].m_index != 0) DrawItemIconByRecord(x + kMakeIconInset, top + kMakeIconInset, m_slots[i], false);
    }
  }
  const CItemRecord target = NamedRecord(m_target);
  DrawNameAndText(*this, kMakeFirstLineY, target, kMakeMsgMakeFirstLine);
  DrawNameAndText(*this, kMakeSecondLineY, target, kMakeMsgMakeSecondLine);
  const std::vector<const char*>& lines = GetMetalProcessList(m_target);
  for (size_t i = 0; i < lines.size(); ++i) {
    TextOut(kMakeNameX, kMakeListY + kMakeListStep * static_cast<int>(i), lines[i], 0, 0, kMakeTextHeight, kMakeBlack,
            0);
  }
}

void UIMakeTargetProcessWnd::TakeMaterial(const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  ItemListState* lists = ContextItemLists();
  if (!drag || !lists || drag->Kind() != kDragKindInventory) return;
  const auto empty = std::ranges::find_if(m_slots, [](const CItemRecord& slot) { return slot.m_index == 0; });
  if (empty == m_slots.end()) return;
  CItemRecord held;
  lists->GetInventoryItem(held, drag->Index());
  if (held.m_index == 0) return;
  const int32_t number = held.GetItemNumber();
  if (!IsStone(number) && number != kMakeFreeMaterial) return;
  const bool stoneLaidIn = std::ranges::any_of(
      m_slots, [](const CItemRecord& slot) { return slot.m_index != 0 && IsStone(slot.GetItemNumber()); });
  if (IsStone(number) && stoneLaidIn) return;
  *empty = held;
  empty->m_count = 1;
  lists->RemoveInventoryItem(held.m_index, 1);
  RefreshInventory();
  Invalidate();
}

void UIMakeTargetProcessWnd::OnDrop(int, int, const void* item) {
  if (TakesMaterials()) TakeMaterial(item);
  // Whatever was dropped, the drag ends here: a drag left armed would follow the pointer on.
  EndItemDrag();
}

void UIMakeTargetProcessWnd::OnLButtonDown(int x, int y) {
  const int slot = HitSlot(x, y);
  if (slot >= 0 && m_slots[static_cast<size_t>(slot)].m_index != 0) {
    wndparts::SendToMode(kReqDragNamed, wndparts::TextArg(m_slots[static_cast<size_t>(slot)].m_itemNumber.c_str()));
    return;
  }
  UIFrameWnd::OnLButtonDown(x, y);
}

void UIMakeTargetProcessWnd::ReturnMaterial(const char* itemNumberText) {
  ItemListState* lists = ContextItemLists();
  if (!itemNumberText || !lists) return;
  for (size_t i = m_slots.size(); i-- > 0;) {
    CItemRecord& slot = m_slots[i];
    if (slot.m_index == 0 || slot.m_itemNumber != itemNumberText) continue;
    lists->AddInventoryItem(slot, true);
    slot = CItemRecord();
    Invalidate();
    return;
  }
}

bool UIMakeTargetProcessWnd::GiveBackMaterials() {
  ItemListState* lists = ContextItemLists();
  bool any = false;
  for (CItemRecord& slot : m_slots) {
    if (slot.m_index == 0) continue;
    if (lists) lists->AddInventoryItem(slot, false);
    slot = CItemRecord();
    any = true;
  }
  return any && lists;
}

UIStateRecords UIMakeTargetProcessWnd::GetStateRecords() {
  UIStateRecords records;
  AddStateRecord(records, kRecordBegin);
  AddStateInt32(records, static_cast<uint16_t>(kRecordBegin + 2), m_target);
  AddStateRecord(records, static_cast<uint16_t>(kRecordBegin + 1));
  return records;
}

int64_t UIMakeTargetProcessWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                              intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kBtnOk) {
        RecordCommandValues(*this, a1, a2, a3, a4);
        wndparts::SendToMode(kReqMakeItem, m_target, reinterpret_cast<intptr_t>(m_slots.data()));
        // The server answers with the new inventory: what was laid in is spent.
        m_slots.fill(CItemRecord());
        CloseWindowOfId(kWindowId);
        return 0;
      }
      if (a1 == kBtnCancel) {
        RecordCommandValues(*this, a1, a2, a3, a4);
        wndparts::SendToMode(kReqMakeItem, 0, 0);
        ReturnMaterials();
        RefreshInventory();
        CloseWindowOfId(kWindowId);
        return 0;
      }
      return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
    case kMsgSetTarget:
      m_target = static_cast<int32_t>(a1);
      Invalidate();
      return 0;
    case kMsgReturnMaterial: ReturnMaterial(reinterpret_cast<const char*>(a1)); return 0;
    case kWndMsgRestoreState:
      if (a1 != 0 && a2 > 0) {
        const std::span<const uint8_t> block(reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2));
        ReadWindowStateBlock(block, kRecordBegin, [this](uint16_t tag, std::span<const uint8_t> payload) {
          if (tag != kRecordBegin + 2 || payload.size() < sizeof(int32_t)) return;
          HandleMessage(this, kMsgSetTarget, static_cast<int32_t>(LoadLE32(payload.data())), 0, 0, 0);
        });
      }
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

// ---- Make result ----

void UIMakeTargetResultWnd::OnCreate(int width, int height) {
  AddNamedButton("btn_ok", kBtnOk, width - kMakeProcessOkRightLess, height - kMakeProcessButtonBottomLess);
  m_enterCommandId = kBtnOk;
}

void UIMakeTargetResultWnd::OnDraw() {
  DrawTitleBar(true, "", m_w);
  DrawBackground(kMakeProcessTitleBarBottom, m_w, nullptr);
  DrawButtonBar(kMakeProcessButtonBarStyle, m_w, 1);
  const CItemRecord item = NamedRecord(m_itemNumber);
  DrawNameAndText(*this, kMakeFirstLineY, item, m_succeeded ? kMakeMsgResultMade : kMakeMsgResultFailed);
  DrawNameAndText(*this, kMakeResultSecondLineY, item,
                  m_succeeded ? kMakeMsgResultMadeSecond : kMakeMsgResultFailedSecond);
}

int64_t UIMakeTargetResultWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                             intptr_t a4) {
  switch (message) {
    case kWndMsgCommand: CloseWindowOfId(kWindowId); return 0;
    case kMsgSetResult:
      m_itemNumber = static_cast<int32_t>(a1);
      if (a2 != 0) m_succeeded = true;
      Invalidate();
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
