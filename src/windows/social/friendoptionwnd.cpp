#include "windows/social/friendoptionwnd.h"

#include <algorithm>
#include <string>

#include "context/chatstate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/checkbox.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"

REGISTER_WINDOW(UIFriendOptionWnd::kWindowId, UIFriendOptionWnd);

namespace {

constexpr int kFriendOptionMsgTitle = 355;
constexpr const char* kFriendOptionCloseTip = "Alt+I";
constexpr int kFriendOptionBoxX = 6;
constexpr int kFriendOptionBoxHeight = 12;
constexpr int kFriendOptionBoxSlack = 12;
constexpr int kFriendOptionRightMargin = 15;
constexpr uint32_t kFriendOptionLine = 0xC0C0C0;

// The boxes in their order: caption, row and the option each is bound to.
struct FriendOptionRow {
  int caption;
  int y;
  int32_t ChatState::*option;
};
constexpr FriendOptionRow kFriendOptionRows[UIFriendOptionWnd::kBoxCount] = {
    {361, 21, &ChatState::m_isShowWhisperWnd},
    {359, 37, &ChatState::m_isShowWhisperWnd_Friend},
    {362, 53, &ChatState::m_isPlayWhisperOpenSound},
};

}  // namespace

void UIFriendOptionWnd::OnCreate(int width, int) {
  const ChatState* chat = ContextChat();
  for (int i = 0; i < kBoxCount; ++i) {
    const FriendOptionRow& row = kFriendOptionRows[i];
    auto* box = new UICheckBox();
    box->SetBitmapsAndCaption(std::string(kUIFolder) + "checkbox_1.bmp", std::string(kUIFolder) + "checkbox_0.bmp",
                              GetMsgString(row.caption));
    const int captionWidth = GetTextWidth(GetMsgString(row.caption), 0, 0, 12, 0) + kFriendOptionBoxSlack;
    box->Resize(std::min(captionWidth, width - kFriendOptionRightMargin), kFriendOptionBoxHeight);
    box->Move(kFriendOptionBoxX, row.y);
    box->SetCheckQuiet(chat && chat->*row.option ? 1 : 0);
    AddChild(box);
    m_boxes[i] = box;
  }
  AddCloseButton(kFriendOptionCloseTip, width);
}

void UIFriendOptionWnd::OnDraw() {
  const int top = DrawTitleBar(false, GetMsgString(kFriendOptionMsgTitle), 0);
  DrawBackground(top, 0, nullptr);
  const int bar = DrawButtonBar(0, m_w, 1);
  FillRect(0, m_h - bar, m_w, 1, kFriendOptionLine);
}

void UIFriendOptionWnd::SaveLayout() { SaveWindowRect(m_savedRect, *this); }

int64_t UIFriendOptionWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kCloseButtonId, kWindowId)) return 0;
  if (message == kWndMsgCommand && a1 == kCmdBoxChanged) {
    // The box that sent the change says which option it is.
    ChatState* chat = ContextChat();
    for (int i = 0; i < kBoxCount && chat; ++i) {
      if (sender == m_boxes[i]) chat->*kFriendOptionRows[i].option = static_cast<int32_t>(a2);
    }
    return 0;
  }
  if (message == kWndMsgSetUp) {
    m_savedRect = reinterpret_cast<UIRectInfo*>(a1);
    if (m_savedRect) {
      CheckRectRuleOnScreen("UIFriendOptionWnd", *m_savedRect);
      Move(m_savedRect->x, m_savedRect->y);
    }
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
