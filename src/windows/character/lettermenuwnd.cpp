#include "windows/character/lettermenuwnd.h"

#include "core/shell/messagenumbers.h"

void UILetterMenuWnd::OnCreate(int, int) {
  dialogparts::AddLetterButtons(*this, m_menuButtons);
  m_enterCommandId = m_menuEnterCommand;
}

void UILetterMenuWnd::OnDraw() { dialogparts::DrawMessagePanel(*this); }

int64_t UILetterMenuWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  RunChoice(a1);
  return 0;
}
