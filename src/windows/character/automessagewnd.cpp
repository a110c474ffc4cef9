#include "windows/character/automessagewnd.h"

#include <cstring>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/editctrl.h"
#include "ui/greyedit.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIAutoMessageWnd::kWindowId, UIAutoMessageWnd);

namespace {

constexpr uint32_t kNoticeColour = 0x64FFFF;

}  // namespace

void UIAutoMessageWnd::OnCreate(int width, int height) {
  m_edit = wndparts::AddGreyEdit(this, 15, 22, width - 77, 16, kMaxLength, 232);
  m_edit->SetText(CharacterDialogs.autoReplyText.c_str());
  m_edit->SelectAll();
  dialogparts::AddDialogButton(*this, kBtnOk, width - 55, height - 32, "btn_ok");
  m_enterCommandId = kBtnOk;
}

void UIAutoMessageWnd::OnDraw() {
  DrawTiledBackground(0, 0, m_w, m_h);
  const char* title = GetMsgString(kMsgTitle);
  TextOut(15, 6, title, static_cast<int>(std::strlen(title)), 0, 12, 0, 0);
}

int64_t UIAutoMessageWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 != kBtnOk) return 0;
  CharacterDialogs.autoReplyText = m_edit->OwnText();
  dialogparts::ChatLine(GetMsgString(kMsgStored), kNoticeColour);
  UIWindows* manager = InstanceUIWindows();
  manager->FocusFirst();
  manager->CloseWindowById(kWindowId);
  return 0;
}
