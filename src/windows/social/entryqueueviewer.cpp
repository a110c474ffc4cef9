#include "windows/social/entryqueueviewer.h"

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/textviewer.h"
#include "ui/skinmgr.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

namespace {

constexpr int kDesignX = 185;
constexpr int kDesignY = 180;

}  // namespace

void UIEntryQueueFrameWnd::OnDraw() {
  DrawTitleBar(true, GetMsgString(m_captionMessage), 0);
  DrawBackground(entryqueueviewer::kBackgroundTop, 0, nullptr);
}

void UIEntryQueueFrameWnd::PlaceCentred(UIWindows& mgr, WindowLayout& layout, int width, int height) {
  layout.width = width;
  layout.height = height;
  layout.x = mgr.CenterX(kDesignX);
  layout.y = mgr.CenterY(kDesignY);
  layout.move = true;
}

namespace entryqueueviewer {

namespace {

constexpr int kViewerX = 10;
constexpr int kViewerY = 22;

}  // namespace

UITextViewer* AddViewer(UIWindow& window, int width, int height) {
  return wndparts::AddDialogViewer(&window, kViewerX, kViewerY, width, height);
}

void AppendLine(UITextViewer& viewer, const std::string& line) {
  viewer.HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(line.c_str()), kRowBytes, 0, 0);
}

}  // namespace entryqueueviewer
