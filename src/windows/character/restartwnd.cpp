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

UIRestartWnd::UIRestartWnd() : UILetterMenuWnd(kRestartButtons, kCmdCharacterSelect) {}

void UIRestartWnd::RunChoice(intptr_t command) { RunRestartChoice(kWindowId, command); }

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
