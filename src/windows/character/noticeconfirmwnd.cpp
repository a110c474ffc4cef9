#include "windows/character/noticeconfirmwnd.h"

#include <cstring>
#include <string>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/textviewer.h"
#include "ui/skinmgr.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UINoticeConfirmWnd::kWindowId, UINoticeConfirmWnd);
REGISTER_WINDOW(UIAutoMessageWnd::kWindowId, UIAutoMessageWnd);
REGISTER_WINDOW(UIGraffiStrboxWnd::kWindowId, UIGraffiStrboxWnd);

namespace {

constexpr uint32_t kNoticeColour = 0x64FFFF;

// The text viewer of the small boxes: below the caption, above the buttons, in the chip's text colour.
UITextViewer* AddBoxViewer(UIWindow& parent, int width, int height) {
  auto* viewer = new UITextViewer();
  viewer->Init(10, 22, width - 20, height - 55, 1);
  viewer->m_textColor = 0xFF000000u | ColorChipRef(2, 2);
  viewer->Invalidate();
  parent.AddChild(viewer);
  return viewer;
}

void OkAndCancel(UIWindow& parent) {
  dialogparts::AddDialogButton(parent, kBtnOk, 189, 96, "btn_ok");
  dialogparts::AddDialogButton(parent, kBtnCancel, 234, 96, "btn_cancel");
}

}  // namespace

// ---- The warning ----

void UINoticeConfirmWnd::OnCreate(int width, int height) {
  OkAndCancel(*this);
  m_enterCommandId = kBtnOk;
  m_viewer = AddBoxViewer(*this, width, height);
  m_viewer->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(GetMsgString(kMsgText)), kRowBytes, 0, 0);
}

void UINoticeConfirmWnd::OnDraw() { DrawBitmap(0, 0, dialogparts::InterfacePicture("win_msgbox.bmp"), false); }

int64_t UINoticeConfirmWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  if (message == kWndMsgResultMessage) {
    m_okMessage = static_cast<int32_t>(a1);
    return 0;
  }
  if (message == kWndMsgCommand && a1 == kBtnOk) {
    dialogparts::SendToMode(m_okMessage);
    return 0;
  }
  if (message == kWndMsgCommand && a1 == kBtnCancel) {
    dialogparts::SendToMode(kModeMsgQuit);
    return 0;
  }
  if (message == kWndMsgCommand) return 0;
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

// ---- The automatic reply ----

void UIAutoMessageWnd::OnCreate(int width, int height) {
  m_edit = new UIEditCtrl();
  m_edit->Create(width - 77, 16);
  m_edit->Move(15, 22);
  m_edit->m_maxLength = kMaxLength;
  m_edit->SetBackColor(232, 232, 232);
  AddChild(m_edit);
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
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->FocusFirst();
  manager->CloseWindowById(kWindowId);
  return 0;
}

// ---- The graffiti text ----

void UIGraffiStrboxWnd::OnCreate(int, int) {
  m_edit = new UIEditCtrl();
  m_edit->Create(240, 16);
  m_edit->Move(22, 50);
  m_edit->m_maxLength = kMaxLength;
  m_edit->SetBackColor(242, 242, 242);
  AddChild(m_edit);
  InstanceUIWindowMgr()->SetFocus(m_edit);
  OkAndCancel(*this);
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
  if (message == kWndMsgSkillValues) {
    if (const auto* values = reinterpret_cast<const int32_t*>(a1)) std::memcpy(m_values, values, sizeof(m_values));
    return 0;
  }
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 == kBtnOk) {
    const std::string text = m_edit->OwnText();
    Request request{{m_values[0], m_values[1], m_values[2], m_values[3]}, text.c_str()};
    dialogparts::SendToMode(kModeMsgGraffiti, reinterpret_cast<intptr_t>(&request));
    InstanceUIWindowMgr()->PostDeleteWindow(this);
  } else if (a1 == kBtnCancel) {
    InstanceUIWindowMgr()->PostDeleteWindow(this);
  }
  return 0;
}
