#include "windows/character/smalltextwnds.h"

#include <algorithm>
#include <cstring>

#include "core/shell/messagenumbers.h"
#include "data/skillinforecord.h"
#include "platform/log.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/listbox.h"
#include "ui/greyedit.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIToolTipWnd::kWindowId, UIToolTipWnd);
REGISTER_WINDOW(UISkillNameChangeWnd::kWindowId, UISkillNameChangeWnd);

namespace {

// The tool-tip list: its place, the least size it keeps and the room below it for the buttons.
constexpr int kToolTipListX = 12;
constexpr int kToolTipListY = 22;
constexpr int kToolTipSideMargin = 24;
constexpr int kToolTipBottomMargin = 60;
constexpr int kToolTipLeastWidth = 20;
constexpr int kToolTipLeastHeight = 30;
constexpr int kToolTipOkFromRight = 91;
constexpr int kToolTipCancelFromRight = 46;
constexpr int kToolTipButtonsFromBottom = 24;
// The rename box's field and button.
constexpr int kRenameEditX = 15;
constexpr int kRenameEditY = 22;
constexpr int kRenameEditRoom = 77;
constexpr int kRenameEditHeight = 16;
constexpr int kRenameFieldGrey = 232;
constexpr int kRenameOkFromRight = 55;
constexpr int kRenameOkFromBottom = 32;
constexpr int kRenameCaptionX = 15;
constexpr int kRenameCaptionY = 6;
constexpr int kRenameFontHeight = 12;

}  // namespace

// ---- window 9 ----

void UIToolTipWnd::OnCreate(int width, int height) {
  m_list = new UIListBox();
  m_list->Init(kToolTipListX, kToolTipListY, std::max(width - kToolTipSideMargin, kToolTipLeastWidth),
               std::max(height - kToolTipBottomMargin, kToolTipLeastHeight), 1);
  // A double click on a row is an OK.
  m_list->SetId(kBtnOk);
  m_list->AddString("__________");
  m_list->AddString("**********");
  AddChild(m_list);
  dialogparts::AddDialogButton(*this, kBtnOk, width - kToolTipOkFromRight, height - kToolTipButtonsFromBottom,
                               "btn_ok");
  dialogparts::AddDialogButton(*this, kBtnCancel, width - kToolTipCancelFromRight, height - kToolTipButtonsFromBottom,
                               "btn_cancel");
}

void UIToolTipWnd::OnDraw() { DrawTiledBackground(0, 0, m_w, m_h); }

int64_t UIToolTipWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 == kBtnOk || a1 == kBtnCancel) {
    if (UIWindows* manager = InstanceUIWindows()) manager->PostDeleteWindow(this);
  }
  return 0;
}

// ---- window 55 ----

void UISkillNameChangeWnd::OnCreate(int width, int height) {
  m_edit = wndparts::AddGreyEdit(this, kRenameEditX, kRenameEditY, width - kRenameEditRoom, kRenameEditHeight,
                                 kMaxNameBytes, kRenameFieldGrey);
  m_edit->SetText("");
  if (UIWindows* manager = InstanceUIWindows()) manager->SetFocus(m_edit);
  m_edit->SelectAll();
  dialogparts::AddDialogButton(*this, kBtnOk, width - kRenameOkFromRight, height - kRenameOkFromBottom, "btn_ok");
  m_skillId = kNoSkill;
  m_enterCommandId = kBtnOk;
}

void UISkillNameChangeWnd::OnDraw() {
  DrawTiledBackground(0, 0, m_w, m_h);
  TextOut(kRenameCaptionX, kRenameCaptionY, m_skillName.c_str(), static_cast<int>(m_skillName.size()), 0,
          kRenameFontHeight, 0, 0);
}

int64_t UISkillNameChangeWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  switch (message) {
    case kWndMsgSkillRecord: TakeSkill(static_cast<int32_t>(a1)); return 0;
    case kWndMsgCommand:
      if (a1 == kBtnOk) Confirm();
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UISkillNameChangeWnd::TakeSkill(int32_t skillId) {
  m_skillId = skillId;
  m_skillName = ::GetSkillName(skillId);
  if (!m_edit) return;
  m_edit->SetText(m_skillName.c_str());
  if (UIWindows* manager = InstanceUIWindows()) manager->SetFocus(m_edit);
  m_edit->SelectAll();
}

void UISkillNameChangeWnd::Confirm() {
  if (m_edit && m_skillId != kNoSkill && m_edit->GetTextLength() > 0) {
    // The text lives only during the call.
    const std::string name = m_edit->GetText();
    plat::LogTrace("game: skill %d renamed to a name of %zu bytes", static_cast<int>(m_skillId), name.size());
    dialogparts::SendToMode(kModeMsgRenameSkill, m_skillId, wndparts::TextArg(name.c_str()));
  }
  wndparts::CloseWindowOf(kWindowId);
}
