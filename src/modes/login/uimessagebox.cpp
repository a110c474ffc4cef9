#include "modes/login/uimessagebox.h"

#include "core/shell/messagenumbers.h"
#include "ui/uiwindowmgr.h"

void UIMessageBox::Create(const char* text, int kind, int defaultFlag, uint32_t timeoutMs, const char* caption,
                          int width, int height, bool modal, UIWindow* owner) {
  m_lines.assign(1, text ? text : "");
  m_kind = kind;
  m_defaultFlag = defaultFlag;
  m_timeoutMs = timeoutMs;
  m_caption = caption ? caption : "";
  m_modal = modal;
  m_owner = owner;
  UIWindow::Create(width, height);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  Move((manager->ScreenWidth() - width) / 2, (manager->ScreenHeight() - height) / 2);
}

std::vector<int> UIMessageBox::ButtonIds() const {
  switch (m_kind) {
    case kKindYesNo: return {kBtnYes, kBtnNo};
    case kKindCancel: return {kBtnCancel};
    case kKindOk:
    case kKindOkText: return {kBtnOk};
    default: return {};
  }
}

int UIMessageBox::EnterDefault() const {
  if (m_kind == kKindYesNo) return m_defaultFlag ? kBtnYes : kBtnNo;
  return kBtnCancel;
}

int UIMessageBox::EscDefault() const { return m_kind == kKindYesNo ? kBtnNo : kBtnCancel; }

void UIMessageBox::Answer(int id) {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (m_modal) {
    manager->m_modalResult = id;
  } else if (id == kBtnOk || id == kBtnYes || id == kBtnNo) {
    manager->PostDeleteWindow(this);
  }
}

int64_t UIMessageBox::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgEnter: Answer(EnterDefault()); return 0;
    case kWndMsgEsc: Answer(EscDefault()); return 0;
    case kWndMsgCommand: Answer(static_cast<int>(a1)); return 0;
    case kWndMsgAppendText:
      if (a1) m_lines.emplace_back(reinterpret_cast<const char*>(a1));
      Invalidate();
      return 0;
    case kWndMsgSetModal: m_modal = a1 != 0; return 0;
    case kWndMsgRefuseAppend: m_refuseAppend = a1 > 0; return 0;
    case kWndMsgRefusesAppend: return m_refuseAppend ? 1 : 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
