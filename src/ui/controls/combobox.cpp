#include "ui/controls/combobox.h"

#include <algorithm>
#include <functional>

#include "core/shell/messagenumbers.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/skinmgr.h"
#include "ui/uicolors.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

constexpr int kComboFontHeight = 12;
constexpr int kBarInset = 13;
constexpr int kBarStripWidth = 16;

std::string BasicFolder() { return std::string(kUIFolder) + "basic_interface\\"; }

using ctrlbitmap::HeightOf;
using ctrlbitmap::WidthOf;

using uicolor::Rgb;

void RedrawRoot(UIWindow& window) {
  if (UIWindow* root = window.GetRootWindow(); root && root != &window) root->Invalidate();
}

void CloseDropDown() { InstanceUIWindows()->CloseWindowById(kWindowIdComboBox); }

// The scroll range of a drop-down list; the top row keeps the selection in view while the list can
// scroll.
void UpdateComboRange(UIListBoxBase& list, bool redrawRoot) {
  const int rows = list.GetRowCount();
  const int visible = list.GetVisibleRows();
  const int excess = rows - visible;
  list.m_vertScrollEnabled = excess > 0 ? 1 : 0;
  UIScrollBar* bar = list.GetVertScrollBar();
  if (!bar) return;
  if (excess <= 0) {
    bar->m_range = 0;
  } else {
    bar->m_range = excess + list.m_extraRows;
  }
  bar->m_page = visible;
  bar->m_total = rows;
  bar->m_pos = std::min(bar->m_pos, bar->m_range);
  if (excess > 0) {
    int top = list.m_vertScrollPos;
    if (list.m_curSel < top) top = list.m_curSel;
    if (list.m_curSel >= top + visible) top = list.m_curSel - visible + 1;
    top = std::clamp(top, 0, excess);
    list.m_vertScrollPos = top;
    bar->m_pos = top;
  }
  bar->Invalidate();
  if (redrawRoot) RedrawRoot(list);
}

// The window is resized, the bars go to the right and bottom edges, the range is updated and the
// view and the bar return to the top.
void ResizeComboList(UIListBoxBase& list, int width, int height, int inset) {
  list.UIWindow::Resize(width, height);
  if (UIScrollBar* bar = list.GetVertScrollBar()) {
    bar->Resize(bar->GetThickness(), height);
    bar->Move(width - inset, 0);
  }
  if (UIScrollBar* bar = list.GetHorzScrollBar()) {
    bar->Resize(width - inset, bar->GetThickness());
    bar->Move(0, height - inset);
  }
  list.UpdateScrollBar();
  list.m_vertScrollPos = 0;
  if (UIScrollBar* bar = list.GetVertScrollBar()) bar->m_pos = 0;
}

// Messages 18 and 19: one row up or down, the top row following.
void StepSelection(UIListBoxBase& list, int message) {
  const int rows = list.GetRowCount();
  if (rows == 0) return;
  const int visible = list.GetVisibleRows();
  if (message == kWndMsgUp) {
    list.m_curSel = std::max(list.m_curSel - 1, 0);
    if (list.m_curSel < list.m_vertScrollPos) list.m_vertScrollPos = list.m_curSel;
  } else {
    list.m_curSel = std::min(list.m_curSel + 1, rows - 1);
    const int past = list.m_curSel + list.m_extraRows - visible;
    if (past >= list.m_vertScrollPos) list.m_vertScrollPos = past + 1;
  }
}

// Message 40: the row, clamped to the rows.
void SelectClamped(UIListBoxBase& list, int row) {
  list.m_curSel = std::clamp(row, 0, std::max(list.GetRowCount() - 1, 0));
}

// The common messages of the drop-down lists; true when handled.
bool HandleListMessage(UIListBoxBase& list, ComboOwner& owner, int message, intptr_t a1) {
  switch (message) {
    case kWndMsgUp:
    case kWndMsgDown: StepSelection(list, message); break;
    case kWndMsgSelectRow: SelectClamped(list, static_cast<int>(a1)); break;
    case kWndMsgSetOwner: owner.m_ownerId = static_cast<int32_t>(a1); return true;
    default: return false;
  }
  list.UpdateScrollBar();
  list.Invalidate();
  return true;
}

// The face of the plain lists: the border colour, the body, the four corner bitmaps; then each
// shown row (rowAt gives its text and colour) with the selection band; then the strip under the bar.
void DrawComboList(UIListBoxBase& list, const std::function<bool(int, std::string&, uint32_t&)>& rowAt) {
  const int w = list.GetWidth(), h = list.GetHeight(), rowHeight = list.m_rowHeight;
  list.ClearDC(ColorChipRef(6, 6));
  list.FillRect(1, 1, w - 2, h - 2, ColorChipRef(2, 2));
  CBitmapRes* lu = LoadUIBitmap(BasicFolder() + "sysboxs_lu.bmp");
  CBitmapRes* ld = LoadUIBitmap(BasicFolder() + "sysboxs_ld.bmp");
  CBitmapRes* ru = LoadUIBitmap(BasicFolder() + "sysboxs_ru.bmp");
  CBitmapRes* rd = LoadUIBitmap(BasicFolder() + "sysboxs_rd.bmp");
  list.DrawBitmap(0, 0, lu, true);
  list.DrawBitmap(0, h - HeightOf(ld), ld, true);
  list.DrawBitmap(w - WidthOf(ru), 0, ru, true);
  list.DrawBitmap(w - WidthOf(rd), h - HeightOf(rd), rd, true);
  const int top = list.m_vertScrollPos;
  const int end = std::min(list.GetRowCount(), top + list.GetVisibleRows() - list.m_extraRows);
  for (int row = top; row < end; ++row) {
    std::string text;
    uint32_t colour = 0;
    if (!rowAt(row, text, colour)) continue;
    const int y = (row - top) * rowHeight;
    if (row == list.m_curSel) list.FillRect(3, y + 1, w - 6, rowHeight - 2, ColorChipRef(6, 2));
    list.TextOut(3 - list.m_horzScrollPos, y + 2, text.c_str(), 0, 0, kComboFontHeight, colour, 0);
  }
  if (list.m_vertScrollEnabled) list.FillRect(w - kBarStripWidth, 0, kBarStripWidth, h, ColorChipRef(2, 2));
  if (UIWindow* parent = list.GetParent()) parent->Invalidate();
}

// The row under a point of a list's area, or -1.
int ListRowAt(const UIListBoxBase& list, int x, int y) {
  if (x < 0 || y < 0 || x >= list.GetWidth() || y >= list.GetHeight() || list.m_rowHeight <= 0) return -1;
  const int row = y / list.m_rowHeight + list.m_vertScrollPos;
  return row < list.GetRowCount() ? row : -1;
}

void HoverSelect(UIListBoxBase& list, int row) {
  if (row == list.m_curSel) return;
  list.m_curSel = row;
  list.Invalidate();
}

}  // namespace

UIWindow* ComboOwner::OwnerWindow() const { return InstanceUIWindows()->FindWindowById(m_ownerId); }

UIWindow* ComboOwner::PickTarget(UIWindow* fallback) const {
  UIWindow* owner = OwnerWindow();
  return owner ? owner : fallback;
}

template <class List, bool kRedrawsRoot>
void UIComboList<List, kRedrawsRoot>::Resize(int width, int height) {
  ResizeComboList(*this, width, height, kBarInset);
}

template <class List, bool kRedrawsRoot>
void UIComboList<List, kRedrawsRoot>::UpdateScrollBar() {
  UpdateComboRange(*this, kRedrawsRoot);
}

template class UIComboList<UIListBox, false>;
template class UIComboList<UIListBoxEx, true>;
template class UIComboList<UIListBoxID, true>;

// ---- UIComboBox ----

void UIComboBox::OnMouseMove(int x, int y) { HoverSelect(*this, HitTestRow(x, y)); }

void UIComboBox::OnLButtonUp(int x, int y) {
  m_curSel = HitTestRow(x, y);
  if (UIWindow* target = PickTarget(m_parent)) target->HandleMessage(this, kWndMsgEntryPicked, m_curSel, 0, 0, 0);
  CloseDropDown();
}

void UIComboBox::OnDraw() {
  DrawComboList(*this, [this](int row, std::string& text, uint32_t& colour) {
    text = m_rows[static_cast<size_t>(row)];
    colour = 0;
    return true;
  });
}

int64_t UIComboBox::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message == kWndMsgEnter) {
    if (UIWindow* owner = OwnerWindow()) owner->HandleMessage(this, kWndMsgEntryPicked, m_curSel, 0, 0, 0);
    CloseDropDown();
    return 0;
  }
  if (message == kWndMsgAddEntry) {
    AddString(reinterpret_cast<const char*>(a1));
    Invalidate();
    return 0;
  }
  if (HandleListMessage(*this, *this, message, a1)) return 0;
  return UIListBox::HandleMessage(sender, message, a1, a2, a3, a4);
}

// ---- UIComboBoxEx ----

int UIComboBoxEx::RowAt(int x, int y) const { return ListRowAt(*this, x, y); }

void UIComboBoxEx::OnMouseMove(int x, int y) { HoverSelect(*this, RowAt(x, y)); }

void UIComboBoxEx::Pick(int row) {
  if (UIWindow* target = PickTarget(m_parent)) target->HandleMessage(this, kWndMsgEntryPicked, row, 0, 0, 0);
}

void UIComboBoxEx::OnLButtonUp(int x, int y) {
  m_curSel = RowAt(x, y);
  Pick(m_curSel);
  if (ClosesDropDown()) CloseDropDown();
}

void UIComboBoxEx::OnDraw() {
  DrawComboList(*this, [this](int row, std::string& text, uint32_t& colour) {
    const auto it = m_rows.find(row);
    if (it == m_rows.end()) return false;
    text = it->second.text;
    colour = it->second.color;
    return true;
  });
}

int64_t UIComboBoxEx::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message == kWndMsgEnter) {
    if (UIWindow* owner = OwnerWindow()) owner->HandleMessage(this, kWndMsgEntryPicked, m_curSel, 0, 0, 0);
    if (ClosesDropDown()) CloseDropDown();
    return 0;
  }
  if (message == kWndMsgAddEntry) {
    AddString(reinterpret_cast<const char*>(a1), static_cast<uint32_t>(a2));
    Invalidate();
    return 0;
  }
  if (HandleListMessage(*this, *this, message, a1)) return 0;
  return UIListBoxEx::HandleMessage(sender, message, a1, a2, a3, a4);
}

// ---- UIComboBoxEx2 ----

void UIComboBoxEx2::OnCreate(int width, int height) {
  if (m_vertBar) RemoveChild(m_vertBar, true);
  if (m_horzBar) RemoveChild(m_horzBar, true);
  auto* vertical = new UIScrollBar_Navi();
  vertical->m_thickness = kBarInset;
  vertical->Create(width - kBarInset, 0, UIScrollBar::kVertical, height);
  m_vertBar = vertical;
  AddChild(m_vertBar);
  m_horzBar = new UIScrollBar();
  m_horzBar->Create(0, height - kBarInset, UIScrollBar::kHorizontal, std::max(0, width - kBarInset));
  AddChild(m_horzBar);
}

void UIComboBoxEx2::Resize(int width, int height) {
  ResizeComboList(*this, width, height, kBarInset);
  // Without anything to scroll the bar is a narrow strip at the very edge.
  if (!m_vertScrollEnabled && m_vertBar) {
    m_vertBar->UIWindow::Resize(kBarInset, height);
    m_vertBar->Move(width - kBarInset + 1, 0);
  }
}

void UIComboBoxEx2::OnDraw() {
  ClearDC(Rgb(130, 149, 197));
  FillRect(1, 1, m_w - 2, m_h - 2, Rgb(240, 244, 252));
  const int top = m_vertScrollPos;
  const int end = std::min(GetRowCount(), top + GetVisibleRows() - m_extraRows);
  for (int row = top; row < end; ++row) {
    const auto it = m_rows.find(row);
    if (it == m_rows.end()) continue;
    const int y = (row - top) * m_rowHeight;
    if (row == m_curSel) FillRect(3, y + 1, m_w - 6, m_rowHeight - 2, Rgb(196, 213, 248));
    const char* text = it->second.text.c_str();
    const int x = m_alignment == 1 ? m_w / 2 - GetTextWidth(text, 0, 0, kComboFontHeight, 0) / 2 : 3 - m_horzScrollPos;
    TextOut(x, y + 2, text, 0, 0, kComboFontHeight, it->second.color, 0);
  }
  if (m_parent) m_parent->Invalidate();
}

// ---- UIItemStoreComboBox ----

void UIItemStoreComboBox::Pick(int row) {
  if (m_parent) m_parent->HandleMessage(this, kWndMsgEntryPicked, row, 0, 0, 0);
}

void UIItemStoreComboBox::OnDraw() {
  const int top = m_vertScrollPos;
  const int end = std::min(GetRowCount(), top + GetVisibleRows() - m_extraRows);
  if (m_curSel >= top && m_curSel < end) {
    const std::string name =
        BasicFolder() + (m_pink ? "combobox_pink" : "combobox_blue") + std::to_string(m_curSel) + ".bmp";
    DrawBitmap(0, 0, LoadUIBitmap(name), false);
  }
  for (int row = top; row < end; ++row) {
    const auto it = m_rows.find(row);
    if (it == m_rows.end()) continue;
    TextOut(3 - m_horzScrollPos, (row - top) * m_rowHeight + 2, it->second.text.c_str(), 0, 0, kComboFontHeight,
            it->second.color, 0);
  }
}

// ---- UIComboBoxID ----

int UIComboBoxID::RowAt(int x, int y) const { return ListRowAt(*this, x, y); }

void UIComboBoxID::OnMouseMove(int x, int y) { HoverSelect(*this, RowAt(x, y)); }

void UIComboBoxID::SendPick(UIWindow* target, int row) {
  const auto it = m_rows.find(row);
  if (!target || it == m_rows.end()) return;
  const auto extra = m_extraValues.find(row);
  target->HandleMessage(this, kWndMsgEntryPicked, it->second.id, extra != m_extraValues.end() ? extra->second : 0, 0,
                        0);
}

void UIComboBoxID::OnLButtonUp(int x, int y) {
  m_curSel = RowAt(x, y);
  SendPick(PickTarget(m_parent), m_curSel);
  CloseDropDown();
}

void UIComboBoxID::OnDraw() {
  DrawComboList(*this, [this](int row, std::string& text, uint32_t& colour) {
    const auto it = m_rows.find(row);
    if (it == m_rows.end()) return false;
    text = it->second.text;
    colour = 0;
    return true;
  });
}

int64_t UIComboBoxID::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message == kWndMsgEnter) {
    SendPick(OwnerWindow(), m_curSel);
    CloseDropDown();
    return 0;
  }
  if (message == kWndMsgAddEntry) {
    const int row = GetRowCount();
    AddString(reinterpret_cast<const char*>(a1), static_cast<int32_t>(a2));
    if (a3 != 0) m_extraValues[row] = a3;
    Invalidate();
    return 0;
  }
  if (HandleListMessage(*this, *this, message, a1)) return 0;
  return UIListBoxID::HandleMessage(sender, message, a1, a2, a3, a4);
}

// ---- UIComboBoxDefWnd ----

UIBitmapButton* UIComboBoxDefWnd::MakeArrow(const std::string& folder, const char* normal, const char* hover,
                                            const char* pressed) {
  auto* arrow = new UIBitmapButton();
  arrow->SetBitmapName((folder + normal + ".bmp").c_str(), UIButton::kStateNormal);
  arrow->SetBitmapName((folder + hover + ".bmp").c_str(), UIButton::kStateHover);
  arrow->SetBitmapName((folder + pressed + ".bmp").c_str(), UIButton::kStatePressed);
  arrow->Create(arrow->m_bitmapWidth, arrow->m_bitmapHeight);
  arrow->SetId(kArrowId);
  AddChild(arrow);
  return arrow;
}

UIStaticText* UIComboBoxDefWnd::MakeText(int width, int height, const char* text, int x, int y) {
  auto* field = new UIStaticText();
  field->Create(width, height);
  field->m_shadow = 1;
  field->SetText(text, 0);
  field->Move(x, y);
  AddChild(field);
  return field;
}

void UIComboBoxDefWnd::OnCreate(int width, int) {
  m_arrow = MakeArrow(BasicFolder(), "txtbox_btn_a", "txtbox_btn_b", "txtbox_btn_c");
  m_arrow->Move(width - m_arrow->GetWidth(), 0);
  m_list = new UIComboBoxEx();
  m_list->Init(0, m_arrow->GetHeight(), width, m_listHeight, 0);
  AddChild(m_list);
  m_text = MakeText(width - m_arrow->GetWidth(), m_arrow->GetHeight(), kNoSelection, 2, 3);
}

uint32_t UIComboBoxDefWnd::BackColor() const { return Rgb(m_backRed, m_backGreen, m_backBlue); }

void UIComboBoxDefWnd::OnDraw() {
  if (m_borderless) {
    ClearDC(BackColor());
    return;
  }
  ClearDC(Rgb(m_borderRed, m_borderGreen, m_borderBlue));
  FillRect(1, 1, m_w - 2, m_h - 2, BackColor());
}

void UIComboBoxDefWnd::OnLButtonUp(int, int) { HandleMessage(this, kWndMsgCommand, kArrowId, 0, 0, 0); }

void UIComboBoxDefWnd::Toggle() {
  m_open = m_open ? 0 : 1;
  Resize(m_w, m_open ? m_h + m_listHeight : m_h - m_listHeight);
  if (m_parent) m_parent->Invalidate();
  Invalidate();
  if (m_list) m_list->Invalidate();
  RedrawRoot(*this);
  if (m_parent) m_parent->HandleMessage(this, kWndMsgRefreshData, 0, 0, 0, 0);
}

void UIComboBoxDefWnd::ShowRowText(int row) {
  if (!m_text) return;
  std::string text;
  if (m_list) {
    const auto it = m_list->GetRows().find(row);
    if (it != m_list->GetRows().end()) text = it->second.text;
  }
  m_text->SetText(text.c_str(), 0);
}

bool UIComboBoxDefWnd::PickAllowed() const {
  return InstanceUIWindows()->IsActionAllowed(kActionOperateInPlayback, m_parent ? m_parent->GetId() : m_id) != 0;
}

int64_t UIComboBoxDefWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 != kArrowId) break;
      Toggle();
      return 0;
    case kWndMsgEntryPicked:
      if (!PickAllowed() || a1 < 0) return 0;
      ShowRowText(static_cast<int>(a1));
      HandleMessage(this, kWndMsgCommand, kArrowId, 0, 0, 0);
      if (m_parent) m_parent->HandleMessage(this, kWndMsgEntryPicked, a1, 0, 0, 0);
      return 0;
    case kWndMsgAppendText:
      if (a1 < 0) return 0;
      ShowRowText(static_cast<int>(a1));
      Invalidate();
      return 0;
    default: break;
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIComboBoxDefWnd::AddItem(const char* text, uint32_t colour) {
  if (m_list) m_list->HandleMessage(this, kWndMsgAddEntry, reinterpret_cast<intptr_t>(text), colour, 0, 0);
}

void UIComboBoxDefWnd::SelectIndex(int index) {
  if (m_list) m_list->HandleMessage(this, kWndMsgSelectRow, index, 0, 0, 0);
  ShowRowText(index);
}

std::string UIComboBoxDefWnd::GetSelectedText() const { return m_text ? m_text->m_fullText : std::string(); }

void UIComboBoxDefWnd::ResetContent() {
  if (m_list) m_list->ResetContent();
}

// ---- UIComboBoxDef2Wnd ----

void UIComboBoxDef2Wnd::OnCreate(int width, int) {
  const std::string folder = std::string(kUIFolder) + (m_style == 1 ? "login_interface\\" : "UIadventurerAgency\\");
  m_arrow = MakeArrow(folder, "btn_dropdown_out", "btn_dropdown_over", "btn_dropdown_press");
  m_arrow->Move(width - m_arrow->GetWidth(), 0);
  auto* list = new UIComboBoxEx2();
  list->m_alignment = m_alignment;
  list->Init(0, m_arrow->GetHeight(), width, m_listHeight + 2, 0);
  m_list = list;
  AddChild(m_list);
  m_lastTextX = m_alignment == 1 ? width / 2 : 2;
  m_text = MakeText(width - m_arrow->GetWidth(), m_arrow->GetHeight(), "", m_lastTextX, m_textTop + 3);
}

void UIComboBoxDef2Wnd::ShowRowText(int row) {
  UIComboBoxDefWnd::ShowRowText(row);
  Invalidate();
}

void UIComboBoxDef2Wnd::OnDraw() {
  if (m_alignment != 1 || !m_text) return;
  const int x = m_w / 2 - GetTextWidth(m_text->m_fullText.c_str(), 0, 0, kComboFontHeight, 0) / 2;
  if (x == m_lastTextX) return;
  m_lastTextX = x;
  m_text->Move(x, m_textTop + 3);
  m_text->Invalidate();
}

// ---- UIComboBox_BmpWnd ----

void UIComboBox_BmpWnd::Create(int width, int height, const char* arrowBase, const char* faceBitmap) {
  UIWindow::Resize(width, height);
  m_faceBitmap = faceBitmap ? faceBitmap : "";
  const std::string base = arrowBase ? arrowBase : "";
  m_arrow = MakeArrow(base, "_out", "_over", "_press");
  m_arrow->Move(width - m_arrow->GetWidth(), 0);
  m_list = new UIComboBoxEx();
  m_list->Init(0, m_arrow->GetHeight(), width, m_listHeight, 0);
  AddChild(m_list);
  m_text = MakeText(width - m_arrow->GetWidth(), m_arrow->GetHeight(), kNoSelection, 2, 3);
}

void UIComboBox_BmpWnd::OnDraw() {
  ClearDC(BackColor());
  DrawBitmap(0, 0, LoadUIBitmap(m_faceBitmap), false);
}

// ---- UIItemStoreComboBoxWnd ----

void UIItemStoreComboBoxWnd::OnCreate(int width, int height) {
  m_arrow = MakeArrow(BasicFolder(), "combo_btn_a", m_pink ? "combo_btn_pink_b" : "combo_btn_b",
                      m_pink ? "combo_btn_pink_c" : "combo_btn_c");
  m_arrow->Move(width - m_arrow->GetWidth(), height - m_arrow->GetHeight());
  auto* list = new UIItemStoreComboBox();
  list->m_pink = m_pink;
  list->Init(0, 0, 62, 45, 0);
  list->SetShow(0);
  m_list = list;
  AddChild(m_list);
  m_text = MakeText(width - m_arrow->GetWidth(), m_arrow->GetHeight(), kNoSelection, 2, 3);
}

void UIItemStoreComboBoxWnd::Toggle() {
  m_open = m_open ? 0 : 1;
  const int arrowWidth = m_arrow ? m_arrow->GetWidth() : 0, arrowHeight = m_arrow ? m_arrow->GetHeight() : 0;
  if (m_open) {
    if (m_list) m_list->SetShow(1);
    Resize(m_w, m_h + m_listHeight);
    Move(kLeft, m_y - m_listHeight);
    if (m_arrow) m_arrow->Move(m_w - arrowWidth, m_h - arrowHeight);
    if (m_text) m_text->Move(2, m_listHeight + 3);
  } else {
    if (m_list) m_list->SetShow(0);
    Resize(m_w, m_h - m_listHeight);
    Move(kLeft, m_y + m_listHeight);
    if (m_arrow) m_arrow->Move(m_w - arrowWidth, 0);
    if (m_text) m_text->Move(2, 3);
  }
  if (m_parent) m_parent->Invalidate();
  if (m_list) m_list->Invalidate();
  Invalidate();
}

int64_t UIItemStoreComboBoxWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                              intptr_t a4) {
  if (message == kWndMsgAppendText) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  return UIComboBoxDefWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIItemStoreComboBoxWnd::OnDraw() {
  CBitmapRes* background = LoadUIBitmap(BasicFolder() + "bg_setting.bmp");
  DrawBitmap(0, m_h - HeightOf(background), background, false);
}

// ---- UINewComboBoxCtrl ----

namespace {

IComboDropDown* OpenDropDownWindow() {
  return dynamic_cast<IComboDropDown*>(InstanceUIWindows()->FindWindowById(kWindowIdComboBox));
}

}  // namespace

UINewComboBoxCtrl::~UINewComboBoxCtrl() {
  // The drop-down window must not report to a control that is gone.
  if (IComboDropDown* dropDown = OpenDropDownWindow(); dropDown && dropDown->GetOwnerControl() == this) {
    dropDown->ForgetOwner(this);
    InstanceUIWindows()->CloseWindowById(kWindowIdComboBox);
  }
}

void UINewComboBoxCtrl::OnCreate(int width, int) {
  auto* arrow = new UIBitmapButton();
  const std::string base = BasicFolder() + "txtbox_btn_";
  arrow->SetBitmapName((base + "a.bmp").c_str(), UIButton::kStateNormal);
  arrow->SetBitmapName((base + "b.bmp").c_str(), UIButton::kStateHover);
  arrow->SetBitmapName((base + "c.bmp").c_str(), UIButton::kStatePressed);
  arrow->Create(arrow->m_bitmapWidth, arrow->m_bitmapHeight);
  arrow->Move(width - arrow->GetWidth(), 0);
  arrow->SetId(kArrowId);
  AddChild(arrow);
  m_arrow = arrow;
}

void UINewComboBoxCtrl::OnDraw() {
  ClearDC(Rgb(m_backRed, m_backGreen, m_backBlue));
  if (!m_flat) DrawRectFrame(0, 0, m_w, m_h, Rgb(m_frameRed, m_frameGreen, m_frameBlue));
  TextOut(2, 3, m_choice.c_str(), 0, 0, kComboFontHeight, 0, 0);
}

void UINewComboBoxCtrl::Toggle() {
  UIWindows* manager = InstanceUIWindows();
  if (manager->FindWindowById(kWindowIdComboBox)) manager->CloseWindowById(kWindowIdComboBox);
  m_open = m_open ? 0 : 1;
  if (!m_open) return;
  UIWindow* window = manager->CreateWindowById(kWindowIdComboBox);
  auto* dropDown = dynamic_cast<IComboDropDown*>(window);
  if (!dropDown) return;
  for (const std::string& item : m_items) {
    window->HandleMessage(this, kWndMsgAddEntry, reinterpret_cast<intptr_t>(item.c_str()), 0, 0, 0);
  }
  window->HandleMessage(this, kWndMsgSelectRow, m_current, 0, 0, 0);
  window->Resize(m_w, static_cast<int>(m_items.size()) * kItemHeight);
  int x = 0, y = 0;
  GetGlobalPos(x, y);
  window->UIWindow::Move(x, y + m_h);
  dropDown->SetOwnerControl(this);
}

int64_t UINewComboBoxCtrl::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  if (message == kWndMsgCommand && a1 == kArrowId) {
    Toggle();
    Invalidate();
    return 0;
  }
  if (message == kWndMsgEntryPicked) {
    if (m_open) Toggle();
    if (a1 >= 0 && a1 < static_cast<intptr_t>(m_items.size())) {
      m_current = static_cast<int32_t>(a1);
      m_choice = m_items[static_cast<size_t>(a1)];
    }
    if (m_parent) m_parent->HandleMessage(this, kWndMsgEntryPicked, a1, 0, 0, 0);
    Invalidate();
    return 0;
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}
