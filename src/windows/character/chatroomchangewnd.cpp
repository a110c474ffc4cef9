#include "windows/character/chatroomchangewnd.h"

#include "core/shell/messagenumbers.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"

REGISTER_WINDOW(UIChatRoomChangeWnd::kWindowId, UIChatRoomChangeWnd);

void UIChatRoomChangeWnd::Fill(const ChatRoomValues& room) {
  m_limit = room.memberLimit;
  // The size text is the room's own limit (the list's last only for a limit it does not hold).
  if (m_limitText && !m_sizeTexts.empty()) {
    size_t row = m_sizeTexts.size() - 1;
    for (size_t i = 0; i < m_sizeValues.size() && i < m_sizeTexts.size(); ++i) {
      if (m_sizeValues[i] == room.memberLimit) row = i;
    }
    m_limitText->SetText(m_sizeTexts[row].c_str(), 0);
  }
  if (m_passwordEdit) m_passwordEdit->SetText(room.password.c_str());
  if (m_titleEdit) {
    m_titleEdit->SetText(room.title.c_str());
    if (UIWindows* manager = InstanceUIWindows()) manager->SetFocus(m_titleEdit);
    m_titleEdit->SelectAll();
  }
  SelectRadio(room.publicFlag == 0 ? 1 : 0);
  if (m_closeButton) m_closeButton->SetToolTip("");
  Invalidate();
}

int64_t UIChatRoomChangeWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  if (message == kMsgRoomValues) {
    if (a1) Fill(*reinterpret_cast<const ChatRoomValues*>(a1));
    return 0;
  }
  return UIChatRoomMakeWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
