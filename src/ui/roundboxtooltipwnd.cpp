#include "ui/roundboxtooltipwnd.h"

#include <string>

#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "ui/coloringtextviewer.h"
#include "ui/itemmoverestrictions.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

// The manager forgets that the tooltip was shown when it closes.
bool CloseTooltip(UIWindows& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  mgr.m_shownFlag276 = 0;
  return result;
}

}  // namespace

REGISTER_WINDOW(kWindowIdRoundBoxTooltip, UIRoundBoxTooltipWnd);
WINDOW_CLOSE_STEP(kWindowIdRoundBoxTooltip, CloseTooltip);

void UIRoundBoxTooltipWnd::OnCreate(int width, int height) {
  if (m_viewer) return;
  m_viewer = new UIColoringTextViewer();
  m_viewer->Init(kViewerInset, kViewerInset, width - 6, height - 6, 0);
  m_viewer->m_backColor = kColorKey;
  m_viewer->Invalidate();
  m_viewer->m_curColor = kTextColor;
  AddChild(m_viewer);
}

void UIRoundBoxTooltipWnd::OnDraw() {
  DrawFrameBox(0, 0, m_w, m_h, kOuterFrameColor);
  DrawFrameBox(1, 1, m_w - 2, m_h - 2, kInnerFrameColor);
}

bool UIRoundBoxTooltipWnd::ShowRestrictions(int32_t itemNumber) {
  if (!m_viewer) return true;
  m_viewer->ResetContent();
  std::string text;
  std::string longest;
  const std::vector<int32_t> ids = ItemMoveRestrictionMessages(itemNumber);
  for (int32_t id : ids) {
    const char* line = GetMsgString(id);
    const std::string piece = line ? line : "";
    if (!text.empty()) text += '\n';
    text += piece;
    if (piece.size() > longest.size()) longest = piece;
  }
  if (ids.empty()) {
    InstanceUIWindows()->OpenAndRaise(kWindowIdRoundBoxTooltip, 0);
    return false;
  }
  const int lines = static_cast<int>(ids.size());
  const int width = GetTextWidth(longest.c_str(), 0, 0, 12, 0);
  const int height = GetTextHeight(text.c_str(), 0, 0, 12, 0);
  m_viewer->Resize(width + 15, RestrictionViewerHeight(lines, height));
  m_viewer->m_lineLimit = lines;
  Resize(m_viewer->GetWidth() + 2, m_viewer->GetHeight() + 2);
  Move(ShellState.Mouse.GetXPos() + kPointerGapX, ShellState.Mouse.GetYPos());
  m_viewer->HandleMessage(this, kWndMsgSetText, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
  return true;
}

int64_t UIRoundBoxTooltipWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  switch (message) {
    case kWndMsgShowMoveRestrictions:
      // Item 0 only raises the tooltip; an item without restrictions hides it.
      if (a1 != 0 && !ShowRestrictions(static_cast<int32_t>(a1))) return 0;
      break;
    case kWndMsgCommand:
      if (a1 == kCloseButtonId) InstanceUIWindows()->CloseWindowById(kWindowIdRoundBoxTooltip);
      break;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  Invalidate();
  InstanceUIWindows()->BringToFront(this);
  return 0;
}
