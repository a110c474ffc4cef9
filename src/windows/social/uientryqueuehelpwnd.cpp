#include "windows/social/uientryqueuehelpwnd.h"

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/textviewer.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"
#include "windows/social/entryqueueviewer.h"

namespace {

constexpr int kHelpViewerWidth = 270;
constexpr int kHelpViewerHeight = 225;
constexpr int kHelpCloseX = 234;
constexpr int kHelpCloseY = 256;
constexpr int kMsgHelpFirst = 2116;
constexpr int kMsgHelpLast = 2124;

}  // namespace

void UIEntryQueueHelpWnd::OnCreate(int, int) {
  Resize(kWidth, kHeight);
  m_viewer = entryqueueviewer::AddViewer(*this, kHelpViewerWidth, kHelpViewerHeight);
  for (int id = kMsgHelpFirst; id <= kMsgHelpLast; ++id) entryqueueviewer::AppendLine(*m_viewer, GetMsgString(id));
  dialogparts::AddDialogButton(*this, kCmdClose, kHelpCloseX, kHelpCloseY, "btn_close");
}

int64_t UIEntryQueueHelpWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  if (message == kWndMsgCommand && a1 == kCmdClose) {
    InstanceUIWindows()->CloseWindowById(kWindowId);
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

REGISTER_WINDOW(UIEntryQueueHelpWnd::kWindowId, UIEntryQueueHelpWnd);
