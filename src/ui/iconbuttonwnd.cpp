#include "ui/iconbuttonwnd.h"

#include <string>

#include "core/shell/messagenumbers.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/windowparts.h"

void UIIconButtonWnd::OnCreate(int, int) {
  const std::string name = std::string(kUIFolder) + m_picture;
  wndparts::AddButton(this, new UIBitmapButton(), m_buttonId, 0, 0, name, name, name);
}

int64_t UIIconButtonWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  if (message != kWndMsgCommand) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 == m_buttonId) Press();
  return 0;
}
