#include "windows/character/quitwnd.h"

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIQuitWnd::kWindowId, UIQuitWnd);

namespace {

constexpr dialogparts::LetterButtonRow kQuitButtons[] = {
    {UIQuitWnd::kCmdCharacterSelect, "esc_01", 29, 30},
    {UIQuitWnd::kCmdLeaveGame, "esc_03", 29, 61},
    {kBtnCancel, "esc_02", 29, 96},
};

}  // namespace

void UIQuitWnd::OnCreate(int, int) {
  dialogparts::AddLetterButtons(*this, kQuitButtons);
  m_enterCommandId = kCmdLeaveGame;
}

void UIQuitWnd::OnDraw() { dialogparts::DrawMessagePanel(*this); }

int64_t UIQuitWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  UIWindows* manager = InstanceUIWindows();
  switch (a1) {
    case kCmdCharacterSelect:
      dialogparts::SendToMode(kReqRestart, 1);
      manager->CloseWindowById(kWindowId);
      break;
    case kCmdLeaveGame:
      dialogparts::SendToMode(kReqQuitRequest);
      manager->CloseWindowById(kWindowId);
      break;
    case kBtnCancel: manager->CloseWindowById(kWindowId); break;
    default: break;
  }
  return 0;
}
