#include "windows/character/graffistrboxwnd.h"

#include <cstring>
#include <string>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/editctrl.h"
#include "ui/greyedit.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIGraffiStrboxWnd::kWindowId, UIGraffiStrboxWnd);

void UIGraffiStrboxWnd::OnCreate(int, int) {
  m_edit = wndparts::AddGreyEdit(this, 22, 50, 240, 16, kMaxLength, 242);
  InstanceUIWindows()->SetFocus(m_edit);
  dialogparts::AddOkAndCancel(*this);
  m_enterCommandId = kBtnOk;
}

void UIGraffiStrboxWnd::OnDraw() {
  const int top = DrawTitleBar(false, "", m_w);
  DrawBackground(top, m_w, nullptr);
  DrawButtonBar(2, m_w, 1);
  const char* prompt = GetMsgString(kMsgPrompt);
  const int length = static_cast<int>(std::strlen(prompt));
  TextOut(17, 23, prompt, length, 0, 12, 0xFFFFFF, 0);
  TextOut(16, 22, prompt, length, 0, 12, 0, 0);
}

int64_t UIGraffiStrboxWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  if (message == kWndMsgSkillRecord) {
    if (const auto* values = reinterpret_cast<const int32_t*>(a1)) std::memcpy(m_values, values, sizeof(m_values));
    return 0;
  }
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 == kBtnOk) {
    const std::string text = m_edit->OwnText();
    Request request{{m_values[0], m_values[1], m_values[2], m_values[3]}, text.c_str()};
    dialogparts::SendToMode(kReqSkillWithText, reinterpret_cast<intptr_t>(&request));
    InstanceUIWindows()->PostDeleteWindow(this);
  } else if (a1 == kBtnCancel) {
    InstanceUIWindows()->PostDeleteWindow(this);
  }
  return 0;
}
