#include "windows/character/menuwnd.h"

#include <algorithm>

#include "core/shell/messagenumbers.h"
#include "resources/bitmapres.h"
#include "ui/minipartybase.h"
#include "ui/skinmgr.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIMenuWnd::kWindowId, UIMenuWnd);

namespace {

constexpr int kTextLeft = 3;

}  // namespace

void UIMenuWnd::Move(int x, int y) {
  const UIWindowMgr* manager = InstanceUIWindowMgr();
  if (y > manager->ScreenHeight() - m_h) y = y - m_h - 2;
  if (x > manager->ScreenWidth() - m_w) x = x - m_w - 2;
  UIWindow::Move(x, y);
}

void UIMenuWnd::FitToEntries() {
  int widest = 0;
  for (const std::string& row : m_halfRows) {
    widest = std::max(widest, GetTextWidth(row.c_str(), static_cast<int>(row.size()), 0, kFontHeight, 0));
  }
  Resize(std::max(kMinWidth, widest) + kMargin, kHalfRow * static_cast<int>(m_halfRows.size()));
  Invalidate();
}

int UIMenuWnd::HitTestHalfRow(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_w || y >= m_h || m_halfRows.empty()) return -1;
  return std::min(y / kHalfRow, static_cast<int>(m_halfRows.size()) - 1);
}

int UIMenuWnd::EntryOfHalfRow(int halfRow) const {
  if (halfRow < 0 || halfRow >= static_cast<int>(m_halfRows.size()) || m_halfRows[halfRow] == kSeparator) return -1;
  const auto begin = m_halfRows.begin();
  const int separators = static_cast<int>(std::count(begin, begin + halfRow, std::string(kSeparator)));
  return (halfRow - separators) / 2;
}

bool UIMenuWnd::TakeKeepOpenOnce() {
  const bool keep = m_keepOpenOnce != 0;
  m_keepOpenOnce = 0;
  return keep;
}

void UIMenuWnd::OnDraw() {
  ClearDC(0xFF000000u | ColorChipRef(6, 6));
  FillRect(1, 1, m_w - 2, m_h - 2, 0xFF000000u | ColorChipRef(2, 2));
  const char* corners[] = {"sysboxs_lu.bmp", "sysboxs_ld.bmp", "sysboxs_ru.bmp", "sysboxs_rd.bmp"};
  for (int i = 0; i < 4; ++i) {
    CBitmapRes* corner = dialogparts::InterfacePicture(std::string("basic_interface\\") + corners[i]);
    if (!corner) continue;
    const int x = i < 2 ? 0 : m_w - corner->GetWidth();
    const int y = i % 2 == 0 ? 0 : m_h - corner->GetHeight();
    DrawBitmap(x, y, corner, true);
  }
  for (size_t i = 0; i < m_halfRows.size(); ++i) {
    const int row = static_cast<int>(i);
    const std::string& text = m_halfRows[i];
    if (text == kSeparator) {
      FillRect(0, kHalfRow * row + 2, m_w, 1, 0xFF000000u | ColorChipRef(14, 6));
      continue;
    }
    const bool first = i == 0 || m_halfRows[i - 1] != text;
    const int top = kHalfRow * (first ? row : row - 1) + 1;
    if (row == m_hovered) FillRect(kTextLeft, top, m_w - 6, 12, 0xFF000000u | ColorChipRef(6, 2));
    TextOut(kTextLeft, top, text.c_str(), static_cast<int>(text.size()), 0, kFontHeight, 0, 0);
  }
}

void UIMenuWnd::OnMouseMove(int x, int y) {
  const int hit = HitTestHalfRow(x, y);
  if (hit == m_hovered) return;
  m_hovered = hit;
  Invalidate();
}

void UIMenuWnd::OnMouseHover(int x, int y) { OnMouseMove(x, y); }

void UIMenuWnd::OnLButtonUp(int x, int y) {
  m_hovered = HitTestHalfRow(x, y);
  const int entry = EntryOfHalfRow(m_hovered);
  if (entry < 0) return;
  UIWindowMgr* manager = InstanceUIWindowMgr();
  // A keyed owner is the mini party card of that slot.
  UIWindow* owner =
      m_ownerId == kOwnerKeyed ? manager->FindMiniPartyWindowBySlot(m_ownerKey) : manager->FindWindowById(m_ownerId);
  if (owner) owner->HandleMessage(this, kWndMsgMenuChosen, entry, 0, 0, 0);
  else if (m_ownerId == kOwnerNone) dialogparts::SendToMode(kModeMsgMenuChosen, entry);
  manager->CloseWindowById(kWindowId);
}

int64_t UIMenuWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgAddEntry: {
      const char* text = reinterpret_cast<const char*>(a1);
      m_halfRows.insert(m_halfRows.end(), 2, text ? std::string(text) : std::string());
      Invalidate();
      return 0;
    }
    case kWndMsgAddSeparator:
      m_halfRows.emplace_back(kSeparator);
      Invalidate();
      return 0;
    case kWndMsgFitMenu: FitToEntries(); return 0;
    case kWndMsgRemoveAll:
      m_halfRows.clear();
      m_hovered = -1;
      return 0;
    case kWndMsgSetOwner:
      m_ownerId = static_cast<int32_t>(a1);
      m_ownerKey = static_cast<int32_t>(a2);
      return 0;
    default: return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
