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

UIQuitWnd::UIQuitWnd() : UILetterMenuWnd(kQuitButtons, kCmdLeaveGame) {}

void UIQuitWnd::RunChoice(intptr_t command) {
  UIWindows* manager = InstanceUIWindows();
  switch (command) {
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
}
