#include "windows/social/whisperwnd.h"

#include "3dlib/screenquads.h"
#include "core/shell/messagenumbers.h"
#include "ui/uiwindowmgr.h"

int64_t UIWhisperWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgSetUp:
      if (const auto* place = reinterpret_cast<const UIWindowRect*>(a1)) {
        if (place->width > 0 && place->height > 0) Move(place->x, place->y);
      }
      return 0;
    case kWndMsgAddChatLine:
      if (a1) m_lines.emplace_back(reinterpret_cast<const char*>(a1));
      Invalidate();
      return 0;
    case kWndMsgMenuChosen:
    case kWndMsgBroadcast: ++m_notices; return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIWhisperWnd::DrawBackPanel() {
  int x = 0, y = 0;
  GetGlobalPos(x, y);
  DrawFilledRect(x + 1, y + 1, m_w - 2, m_h, kBackPanelColour);
  DrawFilledRect(x + 1, y + 1, m_w - 2, kTitleBandHeight, kTitleBandColour);
}
