#include "windows/dialog/smalldialogs.h"

#include <cstdlib>
#include <string>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "data/msgstringtable.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uistatictext.h"
#include "ui/greyedit.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

REGISTER_WINDOW(UITalkboxTrapInputWnd::kWindowId, UITalkboxTrapInputWnd);

namespace {

constexpr int kTextHeight = 12;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

UIEditCtrl* AddEdit(UIWindow& parent, int x, int y, int width, int maxLength, int grey) {
  UIEditCtrl* edit = wndparts::AddGreyEdit(&parent, x, y, width, 16, maxLength, grey);
  InstanceUIWindows()->SetFocus(edit);
  return edit;
}

}  // namespace

// The count input.

void UICntWnd::OnCreate(int width, int height) {
  m_edit = AddEdit(*this, 15, 22, 80, 6, 232);
  m_edit->SelectAll();
  m_caption = new UIStaticText();
  m_caption->Create(width - 30, 15);
  m_caption->Move(15, 6);
  AddChild(m_caption);
  AddNamedButton("btn_ok", kBtnOk, width - 55, height - 32);
  m_enterCommandId = kBtnOk;
}

void UICntWnd::OnDraw() { DrawTiledBackground(0, 0, 0, 0); }

int64_t UICntWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kBtnOk) {
        const char* text = m_edit ? m_edit->GetText() : nullptr;
        wndparts::SendToMode(m_replyMessage, std::atoi(text ? text : ""));
      }
      InstanceUIWindows()->PostDeleteWindow(this);
      return 0;
    case kWndMsgSetText:
      if (m_caption) m_caption->SetText(reinterpret_cast<const char*>(a1), 0);
      return 0;
    case kMsgSetReply: m_replyMessage = static_cast<int32_t>(a1); return 0;
    case kMsgSetNumber:
      if (m_edit) m_edit->SetText(std::to_string(static_cast<int32_t>(a1)).c_str());
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

// The talk-box trap's text.

void UITalkboxTrapInputWnd::OnCreate(int, int) {
  m_edit = AddEdit(*this, 22, 50, 240, 78, 242);
  AddNamedButton("btn_ok", kBtnOk, 189, 96);
  AddNamedButton("btn_cancel", kBtnCancel, 234, 96);
  m_enterCommandId = kBtnOk;
}

void UITalkboxTrapInputWnd::OnDraw() {
  const int top = DrawTitleBar(false, "", GetWidth());
  DrawBackground(top, GetWidth(), nullptr);
  DrawButtonBar(2, GetWidth(), 1);
  TextOutShadow(16, 2, GetMsgString(kMsgCaption), 0, kBlack, kWhite, 0, kTextHeight, 0);
  TextOutShadow(16, 22, GetMsgString(kMsgPrompt), 0, kBlack, kWhite, 0, kTextHeight, 0);
}

int64_t UITalkboxTrapInputWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                             intptr_t a4) {
  if (message == kWndMsgCommand) {
    if (a1 == kBtnOk) {
      TrapText trap;
      for (int i = 0; i < 4; ++i) trap.values[i] = m_trapValues[i];
      trap.text = m_edit ? m_edit->GetText() : "";
      if (CModeRunner::CurrentType() == kModeGame)
        wndparts::SendToMode(kReqSkillWithText, reinterpret_cast<intptr_t>(&trap));
    }
    if (a1 == kBtnOk || a1 == kBtnCancel) InstanceUIWindows()->PostDeleteWindow(this);
    return 0;
  }
  if (message == kMsgSetTrap) {
    if (const auto* values = reinterpret_cast<const int32_t*>(a1)) {
      for (int i = 0; i < 4; ++i) m_trapValues[i] = values[i];
    }
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
