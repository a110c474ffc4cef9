// The item merge window: the grid of offered items and its size, the scroll, hits on the icons,
// the group choice with Ctrl, the merge request and giving up.
#include "windows/item/mergeitemwnd.h"

#include <algorithm>
#include <string>

#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "platform/window.h"
#include "platform/wintypes.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/uibutton.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/item/shoplistparts.h"

REGISTER_WINDOW(kWindowIdMergeItem, CMergeItemWnd);

namespace {

constexpr int kMergeMsgTitle = 2169;
constexpr int kMergeMsgTooFewChecked = 2170;
constexpr int kMergeMsgItemBalloon = 183;
constexpr int kMergeGridLeft = 10;
constexpr int kMergeGridTop = 20;
constexpr int kMergeWidthLess = 20;
constexpr int kMergeHeightLess = 50;
constexpr int kMergeIconPointX = 15;
constexpr int kMergeIconPointY = 12;
constexpr int kMergeIconRadius = 10;
constexpr int kMergeIconX = 5;
constexpr int kMergeIconY = 2;
constexpr int kMergeBoxBelow = 20;
constexpr int kMergeBoxWidth = 120;
constexpr int kMergeBoxHeight = 12;
constexpr int kMergeOkRightLess = 110;
constexpr int kMergeCancelRightLess = 60;
constexpr int kMergeButtonBottomLess = 25;
constexpr int kMergeCloseRightLess = 14;
constexpr int kMergeCloseY = 3;
constexpr int kMergeCloseWidth = 240;
constexpr int kMergeGripSize = 16;
constexpr int kMergeGripLess = 15;
constexpr int kMergeBarRightLess = 15;
constexpr int kMergeBarTop = 17;
constexpr int kMergeBarHeightLess = 38;
constexpr int kMergeBodyTop = 17;
constexpr int kMergeTitleBarBottom = 16;
constexpr int kMergeChipColumn = 2;
constexpr int kMergeChipRow = 2;
constexpr int kMergeButtonBarStyle = 2;
constexpr int kMergeWheelStep = 3;
constexpr int kMergeFewRows = 4;
constexpr size_t kMergeRequestHeader = 4;
constexpr size_t kMergeRequestIndexBytes = 2;

void PutLE16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void SendIdOnly(uint16_t id) {
  std::vector<uint8_t> packet;
  PutLE16(packet, id);
  dialogparts::SendPacket(std::move(packet));
}

}  // namespace

void CMergeItemWnd::OnCreate(int width, int height) {
  m_ok = AddNamedButton("btn_ok", kCmdOk, 0, 0);
  m_cancel = AddNamedButton("btn_cancel", kCmdCancel, 0, 0);
  m_close = AddCloseButton("", kMergeCloseWidth);
  m_grip = wndparts::AddResizeGrip(this, kMergeGripSize, UIResizer::kEdgeBottomRight, 0, 0);  // FitSize places it
  m_bar = wndparts::AddVerticalBar(this, 1, 1, 1);
  FitSize(width, height);
}

void CMergeItemWnd::Resize(int width, int height) {
  UIFrameWnd::Resize(width, height);
  if (m_ok) m_ok->Move(width - kMergeOkRightLess, height - kMergeButtonBottomLess);
  if (m_cancel) m_cancel->Move(width - kMergeCancelRightLess, height - kMergeButtonBottomLess);
  if (m_close) m_close->Move(width - kMergeCloseRightLess, kMergeCloseY);
  if (m_grip) m_grip->Move(width - kMergeGripLess, height - kMergeGripLess);
  if (m_bar) {
    m_bar->Move(width - kMergeBarRightLess, kMergeBarTop);
    m_bar->Resize(m_bar->GetWidth(), height - kMergeBarHeightLess);
  }
  UpdateScroll();
}

void CMergeItemWnd::FitSize(int width, int height) {
  if (height <= 0) return;
  const int columns = std::clamp((width - kMergeWidthLess) / kSlot, kFewestColumns, kMostColumns);
  const int rows = std::clamp((height - kMergeHeightLess) / kSlot, kFewestRows, kMostRows);
  m_columns = columns;
  m_visibleRows = rows;
  m_visibleSlots = columns * rows;
  Resize(columns * kSlot + kMergeWidthLess, rows * kSlot + kMergeHeightLess);
  if (UIWindows* mgr = InstanceUIWindows()) mgr->RememberWindowRect(this);
}

void CMergeItemWnd::UpdateScroll() {
  if (!m_bar) return;
  const int count = static_cast<int>(m_boxes.size());
  // Whole rows: a last row that is only partly filled still counts once.
  const int totalRows = (count + m_columns - 1) / m_columns;
  const int limit = totalRows - m_visibleRows;
  if (limit > 0) {
    m_firstRow = std::clamp(m_firstRow, 0, limit);
    m_scrollLimit = limit;
  } else {
    m_firstRow = 0;
    m_scrollLimit = 0;
  }
  m_bar->SetRange(m_scrollLimit, m_visibleRows, totalRows);
  m_bar->SetPos(m_firstRow);
  m_bar->Invalidate();
}

void CMergeItemWnd::SetItems(const uint16_t* indexes, size_t count) {
  // A second list replaces the first whole: boxes left from it would stand for nothing offered.
  for (UICheckBox* box : m_boxes) RemoveChild(box, true);
  m_boxes.clear();
  m_firstRow = 0;
  if (!indexes) count = 0;
  for (size_t i = 0; i < count; ++i) {
    auto* box = new UICheckBox();
    box->Create(kMergeBoxWidth, kMergeBoxHeight);
    box->SetBitmaps(UIFolderPath("checkbox_1.bmp"), UIFolderPath("checkbox_0.bmp"));
    box->m_groupValue = static_cast<int16_t>(indexes[i]);
    box->m_grouped = 1;
    box->SetShow(0);
    m_boxes.push_back(box);
    AddChild(box);
  }
  FitSize(m_w, m_h);
}

int32_t CMergeItemWnd::ItemNumberAt(int32_t index, bool& held) {
  CItemRecord entry;
  if (const ItemListState* lists = ContextItemLists()) lists->GetInventoryItem(entry, index);
  held = entry.m_index != 0;
  return held ? entry.GetItemNumber() : 0;
}

int32_t CMergeItemWnd::HitSlot(int x, int y) const {
  const int dx = x - kMergeGridLeft;
  const int dy = y - kMergeGridTop;
  // Only the visible grid: a point below it would name a row scrolled out of sight.
  if (dx < 0 || dy < 0 || dx / kSlot >= m_columns || dy / kSlot >= m_visibleRows) return -1;
  const size_t slot = static_cast<size_t>(dx / kSlot + (m_firstRow + dy / kSlot) * m_columns);
  if (slot >= m_boxes.size()) return -1;
  const int ox = dx % kSlot - kMergeIconPointX;
  const int oy = dy % kSlot - kMergeIconPointY;
  if (ox * ox + oy * oy >= kMergeIconRadius * kMergeIconRadius) return -1;
  return m_boxes[slot]->m_groupValue;
}

void CMergeItemWnd::SelectSameItems(int32_t index, bool ctrl) {
  if (!ctrl) return;
  bool held = false;
  const int32_t number = ItemNumberAt(index, held);
  const UICheckBox* clicked = nullptr;
  for (const UICheckBox* box : m_boxes) {
    if (box->m_groupValue == index) {
      clicked = box;
      break;
    }
  }
  bool select = false;
  for (const UICheckBox* box : m_boxes) {
    bool boxHeld = false;
    if (ItemNumberAt(box->m_groupValue, boxHeld) != number || !boxHeld) continue;
    if (box == clicked ? box->IsChecked() != 0 : box->IsChecked() == 0) {
      select = true;
      break;
    }
  }
  for (UICheckBox* box : m_boxes) {
    bool boxHeld = false;
    const int32_t boxNumber = ItemNumberAt(box->m_groupValue, boxHeld);
    if (!boxHeld) continue;
    box->SetCheckQuiet(boxNumber == number && select ? 1 : 0);
  }
  Invalidate();
}

void CMergeItemWnd::SendMergeRequest() {
  std::vector<uint16_t> checked;
  for (const UICheckBox* box : m_boxes) {
    if (box->IsChecked()) checked.push_back(static_cast<uint16_t>(box->m_groupValue));
  }
  if (checked.size() < 2) {
    shoplist::RedChatLine(kMergeMsgTooFewChecked);
    return;
  }
  const size_t length = kMergeRequestHeader + kMergeRequestIndexBytes * checked.size();
  if (length > kMostRequestBytes) {
    plat::LogTrace("ui: merge request of %zu items too long", checked.size());
    return;
  }
  std::vector<uint8_t> packet;
  packet.reserve(length);
  PutLE16(packet, kPacket096E);
  PutLE16(packet, static_cast<uint16_t>(length));
  for (uint16_t index : checked) PutLE16(packet, index);
  dialogparts::SendPacket(std::move(packet));
}

void CMergeItemWnd::GiveUp() {
  SendIdOnly(kPacket0974);
  wndparts::CloseWindowOf(kWindowIdMergeItem);
}

void CMergeItemWnd::RefreshStack(int32_t index, int32_t count) {
  ItemListState* lists = ContextItemLists();
  if (!lists) return;
  CItemRecord entry;
  lists->GetInventoryItem(entry, index);
  if (entry.m_index == 0) return;
  lists->RemoveInventoryItem(index, entry.m_count);
  entry.m_count = count;
  lists->AddInventoryItem(entry, true);
}

void CMergeItemWnd::OnLButtonDown(int x, int y) {
  if (y <= kMergeTitleBarBottom) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  // A replay's picks come from its recording.
  if (ShellState.ReplayPlaybackActive) return;
  Pick(HitSlot(x, y), true, plat::Window().IsKeyDown(VK_CONTROL));
}

void CMergeItemWnd::Pick(int32_t index, bool toggle, bool ctrl) {
  // A box clicked has turned itself already; played back, every pick turns its box.
  RecordEvent(kCmdPick, index, ctrl ? 1 : 0, 0);
  if (toggle) {
    for (UICheckBox* box : m_boxes) {
      if (box->m_groupValue == index) {
        box->SetCheck(box->IsChecked() ? 0 : 1);
        break;
      }
    }
  }
  SelectSameItems(index, ctrl);
}

void CMergeItemWnd::OnMouseHover(int x, int y) {
  const int32_t index = HitSlot(x, y);
  CItemRecord entry;
  if (const ItemListState* lists = ContextItemLists()) lists->GetInventoryItem(entry, index);
  CMode* mode = CModeRunner::CurrentMode();
  if (entry.m_index == 0 || !mode) return;
  const std::string text =
      FormatMessageText(GetMsgString(kMergeMsgItemBalloon), {entry.GetDisplayName(), entry.m_count});
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  mode->ShowBalloonNotice(text.c_str(), gx + x, gy + y, ContextGetItemNameColor(entry), 0);
}

void CMergeItemWnd::OnMouseWheel(int delta) {
  if (m_scrollLimit == 0) return;
  const int step = m_visibleRows < kMergeFewRows ? m_visibleRows - 1 : kMergeWheelStep;
  HandleMessage(this, kWndMsgScrollVertical, delta < 0 ? step : -step, 0, 0, 0);
}

int64_t CMergeItemWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) {
  switch (message) {
    case kWndMsgChoiceChanged:
      if (!ShellState.ReplayPlaybackActive) Pick(static_cast<int32_t>(a1), false, plat::Window().IsKeyDown(VK_CONTROL));
      break;
    case kWndMsgCommand:
      // Played back, a box's pick turns it as its click did.
      if (a1 == kCmdPick) Pick(static_cast<int32_t>(a2), true, a3 != 0);
      else if (a1 == kCmdOk) SendMergeRequest();
      else if (a1 == kCmdCancel || a1 == kCloseButtonId) GiveUp();
      break;
    case kWndMsgScrollVertical:
      if (a1 != 0) {
        m_firstRow += static_cast<int>(a1);
        UpdateScroll();
        Invalidate();
      }
      break;
    case kWndMsgResize:
      if (a1 == UIResizer::kEdgeBottomRight) FitSize(static_cast<int>(a2), static_cast<int>(a3));
      break;
    case kWndMsgSetUp: SetItems(reinterpret_cast<const uint16_t*>(a1), a2 > 0 ? static_cast<size_t>(a2) : 0); break;
    case kWndMsgRefresh: RefreshStack(static_cast<int32_t>(a1), static_cast<int32_t>(a2)); break;
    default: break;
  }
  return 0;
}

void CMergeItemWnd::OnDraw() {
  DrawTitleBar(true, GetMsgString(kMergeMsgTitle), m_w);
  FillRect(0, kMergeBodyTop, m_w, m_h, ColorChipRef(kMergeChipColumn, kMergeChipRow));
  const ItemListState* lists = ContextItemLists();
  for (UICheckBox* box : m_boxes) box->SetShow(0);
  for (int s = 0; s < m_visibleSlots; ++s) {
    const int x = (s % m_columns) * kSlot + kMergeGridLeft;
    const int y = (s / m_columns) * kSlot + kMergeGridTop;
    DrawSlotBackground(x, y);
    const size_t item = static_cast<size_t>(m_firstRow * m_columns + s);
    if (item >= m_boxes.size() || !lists) continue;
    UICheckBox* box = m_boxes[item];
    CItemRecord entry;
    lists->GetInventoryItem(entry, box->m_groupValue);
    if (entry.m_index == 0) continue;
    box->SetShow(1);
    box->Move(x, y + kMergeBoxBelow);
    DrawItemIcon(x + kMergeIconX, y + kMergeIconY, entry, false, false);
  }
  DrawButtonBar(kMergeButtonBarStyle, m_w, 1);
}
