#include "windows/content/warplistwnd.h"

#include <algorithm>

#include "core/shell/messagenumbers.h"
#include "ui/controls/listbox.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/chooserparts.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIShowWarpWnd::kWindowId, UIShowWarpWnd);

namespace {

constexpr int kWarpListLeft = 12;
constexpr int kWarpListTop = 20;
constexpr int kWarpListMinWidth = 20;
constexpr int kWarpListMinHeight = 30;
constexpr uint32_t kWarpListBack = 240;
constexpr int kWarpCloseFromRight = 46;
constexpr int kWarpCloseFromBottom = 24;
constexpr int kWarpEnterCommand = 167;

}  // namespace

void UIShowWarpWnd::OnCreate(int width, int height) {
  m_list = new UIListBox();
  m_list->Init(kWarpListLeft, kWarpListTop, std::max(width - 2 * kWarpListLeft, kWarpListMinWidth),
               std::max(height - 50, kWarpListMinHeight), 0);
  m_list->m_backRed = m_list->m_backGreen = m_list->m_backBlue = kWarpListBack;
  // The rows are for reading: none is shown as chosen.
  m_list->m_curSel = -1;
  AddChild(m_list);
  dialogparts::AddDialogButton(*this, kCloseButtonId, width - kWarpCloseFromRight, height - kWarpCloseFromBottom,
                               "btn_close");
  m_enterCommandId = kWarpEnterCommand;
}

void UIShowWarpWnd::OnDraw() { DrawTiledBackground(0, 0, m_w, m_h); }

int64_t UIShowWarpWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      RecordEvent(static_cast<int32_t>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3),
                  static_cast<int32_t>(a4));
      if (a1 == kCloseButtonId) InstanceUIWindows()->CloseWindowById(kWindowId);
      return 0;
    case kWndMsgUp:
    case kWndMsgDown:
      if (m_list) m_list->HandleMessage(sender, message, a1, a2, a3, a4);
      return 0;
    case kMsgAddDestination:
      if (m_list && a1) m_list->AddString(chooserparts::WarpDestinationRow(reinterpret_cast<const char*>(a1)).c_str());
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
