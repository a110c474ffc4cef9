#include "windows/character/restartwnd.h"

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIRestartWnd::kWindowId, UIRestartWnd);

namespace {

constexpr dialogparts::LetterButtonRow kRestartButtons[] = {
    {UIRestartWnd::kCmdRestart, "esc_04", 29, 22},
    {UIRestartWnd::kCmdCharacterSelect, "esc_01", 29, 45},
    {UIRestartWnd::kCmdLeaveGame, "esc_03", 29, 68},
    {kBtnCancel, "esc_02", 29, 96},
};

}  // namespace

void UIRestartWnd::OnCreate(int, int) {
  dialogparts::AddLetterButtons(*this, kRestartButtons);
  m_enterCommandId = kCmdCharacterSelect;
}

void UIRestartWnd::OnDraw() { dialogparts::DrawMessagePanel(*this); }

int64_t UIRestartWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  RunRestartChoice(kWindowId, a1);
  return 0;
}

bool RunRestartChoice(int windowId, intptr_t command) {
  UIWindows* manager = InstanceUIWindows();
  switch (command) {
    case UIRestartWnd::kCmdRestart:
      dialogparts::SendToMode(kReqRestart, 0);
      manager->CloseWindowById(windowId);
      return true;
    case UIRestartWnd::kCmdCharacterSelect:
      dialogparts::SendToMode(kReqRestart, 1);
      manager->CloseWindowById(windowId);
      manager->CloseWindowById(kWindowIdRoullette);
      return true;
    case UIRestartWnd::kCmdLeaveGame:
      // The window goes before the mode hears of it.
      manager->CloseWindowById(windowId);
      dialogparts::SendToMode(kReqQuitRequest);
      return true;
    case kBtnCancel: manager->CloseWindowById(windowId); return true;
    default: return false;
  }
}
