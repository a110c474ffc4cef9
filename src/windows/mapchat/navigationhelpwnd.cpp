#include "windows/mapchat/navigationhelpwnd.h"

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/textviewer.h"
#include "ui/uiwindowfactory.h"
#include "ui/windowparts.h"

REGISTER_WINDOW(UINavigationHelpWnd::kWindowId, UINavigationHelpWnd);

namespace {

constexpr int kNaviHelpViewerX = 5;
constexpr int kNaviHelpViewerY = 22;
constexpr int kNaviHelpSideRoom = 10;
constexpr int kNaviHelpTopRoom = 27;
constexpr int kNaviHelpBodyY = 17;
constexpr uint32_t kNaviHelpGrey = 0xFFD2D2D2;  // (210, 210, 210)
// The help's lines by message number; 0 is a blank line.
constexpr int kNaviHelpLines[] = {2241, 0, 2242, 2243, 2244, 0,    2245, 2246, 2247, 0, 2248, 0, 2249, 0,   2250, 0,
                                  2251, 0, 2252, 0,    2253, 2254, 0,    2255, 2256, 0, 3216, 0, 3217, 3218};

}  // namespace

void UINavigationHelpWnd::OnCreate(int width, int height) {
  m_viewer = new UITextViewer();
  m_viewer->Init(kNaviHelpViewerX, kNaviHelpViewerY, width - kNaviHelpSideRoom, height - kNaviHelpTopRoom, 0);
  m_viewer->m_backColor = kNaviHelpGrey;
  AddChild(m_viewer);
  for (const int line : kNaviHelpLines) {
    const char* text = line == 0 ? " " : GetMsgString(line);
    m_viewer->HandleMessage(this, kWndMsgSetText, reinterpret_cast<intptr_t>(text), kLineWidth, 0, 0);
  }
  AddCloseButton(GetMsgString(kMsgCloseTip), 0);
}

void UINavigationHelpWnd::OnDraw() {
  DrawTitleBar(true, GetMsgString(kMsgTitle), 0);
  DrawBackground(kNaviHelpBodyY, 0, nullptr);
}

int64_t UINavigationHelpWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) {
  if (message == kWndMsgCommand && a1 == kBtnClose) {
    wndparts::CloseWindowOf(kWindowId);
  }
  return 0;
}
