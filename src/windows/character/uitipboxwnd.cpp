#include "windows/character/uitipboxwnd.h"

#include "core/shell/messagenumbers.h"
#include "data/tipboxmgr.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"

REGISTER_WINDOW(UITipboxWnd::kWindowId, UITipboxWnd);

void UITipboxWnd::OnCreate(int, int) { AddCloseButton("", 0); }

void UITipboxWnd::OnDraw() { DrawTiledBackground(0, 0, m_w, m_h); }

int64_t UITipboxWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  switch (a1) {
    case kCmdShowTip: {
      const CTipBoxMgr* tips = InstanceCTipBoxMgr();
      m_shownTip = tips ? tips->GetSelectedTip() : -1;
      Invalidate();
      return 0;
    }
    case kCloseButtonId: InstanceUIWindowMgr()->CloseWindowById(kWindowId); return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UITipboxWnd::ShowTip(int32_t tip) {
  if (CTipBoxMgr* tips = InstanceCTipBoxMgr()) tips->SelectTip(tip);
  HandleMessage(this, kWndMsgCommand, kCmdShowTip, 0, 0, 0);
}

bool ShowTipInTipbox(int32_t tip) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  auto* box = windows ? dynamic_cast<UITipboxWnd*>(windows->CreateWindowById(UITipboxWnd::kWindowId)) : nullptr;
  if (!box) return false;
  box->ShowTip(tip);
  return true;
}
