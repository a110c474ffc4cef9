#include "windows/mapchat/subchathiswnd.h"

#include <algorithm>
#include <string>

#include "3dlib/screenquads.h"
#include "context/chatlayout.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/chathisbox.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/listboxpaging.h"
#include "ui/controls/tab.h"
#include "ui/controls/uibutton.h"
#include "ui/uimessagebox.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/mapchat/battlemsgoptionwnd.h"
#include "windows/mapchat/newchatwnd.h"

namespace {

constexpr int kSubChatHistoryX = 5;
constexpr int kSubChatHistoryY = 20;
constexpr int kSubChatHistoryWidthLess = 8;
constexpr int kSubChatHistoryHeightLess = 4;
constexpr int kSubChatGripSize = 14;
constexpr int kSubChatGripInset = 15;
constexpr int kSubChatButtonY = 4;
constexpr int kSubChatButtonGap = 2;
constexpr int kSubChatCloseInset = 2;
constexpr int kSubChatTitlePadding = 10;
constexpr int kSubChatMinTitleWidth = 25;
constexpr int kSubChatTitleRoom = 50;
constexpr int kSubChatEditWidth = 100;
constexpr int kSubChatEditHeight = 19;
constexpr int kSubChatRenameHeight = 14;
constexpr int kSubChatRenameX = 5;
constexpr int kSubChatRenameY = 2;
constexpr int kSubChatHidden = -100;
constexpr int kSubChatClearHeight = 26;
constexpr int kSubChatFontHeight = 12;
constexpr uint32_t kSubChatWhite = 0x00FFFFFF;
constexpr uint32_t kSubChatGrey = 0x008E8E8E;
constexpr uint32_t kSubChatBlack = 0x00000000;
constexpr int kSubChatOptionsWindowId = UIBattleMsgOptionWnd::kWindowId;
// Modes of the options window's message 6 (176, key, 0, mode): show this window's kinds, or the
// window went.
constexpr int32_t kSubChatOptionsShow = UIBattleMsgOptionWnd::kModeTargetChosen;
constexpr int32_t kSubChatOptionsClosed = UIBattleMsgOptionWnd::kModeTargetClosed;
constexpr int32_t kSubChatOptionsOpened = UIBattleMsgOptionWnd::kModeOpened;
constexpr std::string_view kSubChatItemLink = "<ITEML>";

std::string SubChatBasicFolder() { return std::string(kUIFolder) + "basic_interface\\"; }

// Windows 130 and 131 are kept built and hidden: a later request hides them again.
void HideSubChatAgain(UIWindows&, int, UIWindow& window) { window.SetShow(0); }

}  // namespace

REGISTER_WINDOW_WITH(kWindowIdSubChatSt, SubChatSt, UISubChatHisWnd(-1));
REGISTER_WINDOW_WITH(kWindowIdSubChatBt, SubChatBt, UISubChatHisWnd(-1));
WINDOW_SHOW_STEP(kWindowIdSubChatSt, HideSubChatAgain);
WINDOW_SHOW_STEP(kWindowIdSubChatBt, HideSubChatAgain);

int UISubChatHisWnd::DefaultTitleWidth() {
  switch (ClientInfo.ServiceType) {
    case kServiceAmerica:
    case kServicePhilippine:
    case kServiceIndia: return 110;
    case kServiceFrance: return 90;
    default: return 71;
  }
}

void UISubChatHisWnd::SnapGripSize(int& width, int& height) {
  width = std::max(kMinWidth, std::min(width, kMaxWidth));
  height = std::max(kMinHeight, std::min(height, kMaxHeight));
  width = kMinWidth + (width - kMinWidth) / kSizeStep * kSizeStep;
  height = kMinHeight + (height - kMinHeight) / kSizeStep * kSizeStep;
}

ChatSubWndInfo* UISubChatHisWnd::Record() const {
  ChatLayoutState* layout = ContextChatLayout();
  if (!layout || m_key < 0 || static_cast<size_t>(m_key) >= layout->detached.size()) return nullptr;
  return &layout->detached[static_cast<size_t>(m_key)];
}

void UISubChatHisWnd::OnCreate(int width, int height) {
  const std::string base = SubChatBasicFolder();
  auto add = [&](int id, const std::string& name) {
    return wndparts::AddButton(this, new UIBitmapButton(), id, kSubChatHidden, kSubChatHidden, name + "_a.bmp",
                               name + "_b.bmp", name + "_b.bmp");
  };
  m_attachButton = add(kCmdAttach, base + "stickon");
  m_optionsButton = add(kCmdOptions, base + "battle_option2");
  m_closeButton = add(kCmdClose, base + "wnd_mini");
  m_history = new UIChatHisBox();
  m_history->Init(kSubChatHistoryX, kSubChatHistoryY, width - kSubChatHistoryWidthLess,
                  std::max(UIChatHisBox::kRowHeight, height - kBottomMargin - kTitleHeight - kSubChatHistoryHeightLess),
                  1);
  AddChild(m_history);
  m_grip = wndparts::AddResizeGrip(this, kSubChatGripSize, UIResizer::kEdgeBottomRight, width - kSubChatGripInset,
                                   height - kSubChatGripInset);
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  m_backPanel = {gx, gy + kTitleHeight, width, height - kTitleHeight, 0, kPanelColor};
  if (const ChatSubWndInfo* record = Record()) {
    m_title = record->name;
    m_options = record->options;
    m_titleWidth = std::max(kSubChatMinTitleWidth,
                            GetTextWidth(m_title.c_str(), 0, 0, kSubChatFontHeight, 0) + kSubChatTitlePadding);
  }
  m_titleEdit = new UIEditCtrl2();
  m_titleEdit->Create(kSubChatEditWidth, kSubChatEditHeight);
  m_titleEdit->Move(kSubChatHidden, kSubChatHidden);
  AddChild(m_titleEdit);
  LayoutTitleButtons();
}

void UISubChatHisWnd::LayoutTitleButtons() {
  if (!m_closeButton || !m_attachButton || !m_optionsButton) return;
  const int closeX = m_w - m_closeButton->GetWidth() - kSubChatCloseInset;
  m_closeButton->Move(closeX, kSubChatButtonY);
  const int attachX = closeX - kSubChatButtonGap - m_attachButton->GetWidth();
  m_attachButton->Move(attachX, kSubChatButtonY);
  m_optionsButton->Move(attachX - kSubChatButtonGap - m_optionsButton->GetWidth(), kSubChatButtonY);
}

void UISubChatHisWnd::Resize(int width, int height) {
  UIFrameWnd::Resize(width, height);
  if (m_history) {
    m_history->ResizeKeepBottom(
        width - kSubChatHistoryWidthLess,
        std::max(UIChatHisBox::kRowHeight, height - kBottomMargin - kTitleHeight - kSubChatHistoryHeightLess), true);
  }
  if (m_grip) m_grip->Move(width - kSubChatGripInset, height - kSubChatGripInset);
  m_backPanel.width = width;
  m_backPanel.height = height - kTitleHeight;
  if (ChatSubWndInfo* record = Record()) {
    record->width = width;
    record->height = height;
  }
}

void UISubChatHisWnd::Move(int x, int y) {
  UIFrameWnd::Move(x, y);
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  m_backPanel.x = gx;
  m_backPanel.y = gy + kTitleHeight;
  if (ChatSubWndInfo* record = Record()) {
    record->x = gx;
    record->y = gy;
  }
}

void UISubChatHisWnd::SaveLayout() { SaveWindowRect(m_savedRect, *this); }

bool UISubChatHisWnd::GetChatBackPanel(UIBackPanel& panel) {
  panel = m_backPanel;
  return true;
}

void UISubChatHisWnd::DrawBackPanel() {
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  DrawFilledRect(gx + 1, gy + 1, m_titleWidth - 2, kTitleHeight, kPanelColor);
  DrawFilledRect(m_backPanel.x + 1, m_backPanel.y + 1, m_backPanel.width - 2, m_backPanel.height - 2,
                 m_backPanel.color);
}

void UISubChatHisWnd::OnDraw() {
  // The title: a black shadow under white, its colour codes honoured.
  uint32_t shadow = kSubChatBlack;
  TextOutColorCodedAt(5, 4, m_title.c_str(), 0, shadow, 0, kSubChatFontHeight, false);
  uint32_t white = kSubChatWhite;
  TextOutColorCodedAt(4, 3, m_title.c_str(), 0, white, 0, kSubChatFontHeight, false);
  // A tab-shaped outline: white on the upper and left edges, grey on the lower and right ones.
  const int t = m_titleWidth;
  FillRect(2, 0, t - 5, 1, kSubChatWhite);
  FillRect(1, 1, 1, 1, kSubChatWhite);
  FillRect(0, 2, 1, m_h - 4, kSubChatWhite);
  FillRect(t, kTitleHeight, std::max(0, m_w - 3 - t), 1, kSubChatWhite);
  FillRect(t - 3, 0, 1, 1, kSubChatGrey);
  FillRect(t - 2, 1, 1, 1, kSubChatGrey);
  FillRect(t - 1, 2, 1, 15, kSubChatGrey);
  FillRect(m_w - 3, kTitleHeight, 1, 1, kSubChatGrey);
  FillRect(m_w - 2, kTitleHeight + 1, 1, 1, kSubChatGrey);
  FillRect(m_w - 1, kTitleHeight + 2, 1, std::max(0, m_h - 20), kSubChatGrey);
  FillRect(1, m_h - 2, 1, 1, kSubChatGrey);
  FillRect(m_w - 2, m_h - 2, 1, 1, kSubChatGrey);
  FillRect(2, m_h - 1, std::max(0, m_w - 4), 1, kSubChatGrey);
}

namespace {

bool SubChatCanDrag() {
  const ChatLayoutState* layout = ContextChatLayout();
  return layout && layout->canDragWnd == 1;
}

}  // namespace

void UISubChatHisWnd::OnLButtonDown(int x, int y) {
  if (!SubChatCanDrag()) return;
  TellOptionsWindow(kSubChatOptionsShow);
  UIFrameWnd::OnLButtonDown(x, y);
}

void UISubChatHisWnd::OnLButtonDblClk(int x, int y) {
  if (!SubChatCanDrag() || !m_titleEdit) return;
  if (x <= 0 || x >= m_titleWidth || y <= 0 || y >= kTitleHeight) return;
  m_titleEdit->SetText("");
  m_titleEdit->Resize(m_titleWidth - kSubChatTitlePadding, kSubChatRenameHeight);
  m_titleEdit->Move(kSubChatRenameX, kSubChatRenameY);
  InstanceUIWindowMgr()->SetFocus(m_titleEdit);
}

void UISubChatHisWnd::OnMouseMove(int x, int y) {
  if (InstanceUIWindowMgr()->GetCapture() == this) UIFrameWnd::OnMouseMove(x, y);
}

void UISubChatHisWnd::OnLButtonUp(int x, int y) {
  UIFrameWnd::OnLButtonUp(x, y);
  if (!SubChatCanDrag()) return;
  UIWindow* chat = InstanceUIWindowMgr()->FindWindowById(kWindowIdNewChat);
  if (!chat) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  int cx = 0, cy = 0;
  chat->GetGlobalPos(cx, cy);
  const int bottom = gy + m_h;
  if (gx >= cx && gx <= cx + chat->GetWidth() && bottom >= cy && bottom <= cy + chat->GetHeight()) {
    chat->HandleMessage(this, UINewChatWnd::kMsgAttachWindow, 0, 0, 0, 0);
  }
}

void UISubChatHisWnd::TellOptionsWindow(int32_t mode) {
  if (UIWindow* options = InstanceUIWindowMgr()->FindWindowById(kSubChatOptionsWindowId))
    options->HandleMessage(this, kWndMsgCommand, kCmdOptions, m_key, UIBattleMsgOptionWnd::kListDetached, mode);
}

void UISubChatHisWnd::AddLine(const char* text, uint32_t colour, const char* name) {
  if (!text || !m_history) return;
  std::string sender = name ? std::string(name).substr(0, kNameBytes) : std::string();
  m_history->AppendLine(text, colour, sender.c_str());
  if (std::string_view(text).find(kSubChatItemLink) != std::string_view::npos)
    m_history->AddChatLine(text, colour, sender.c_str());
  else m_history->AddLineEx(text, colour, sender.c_str());
  Invalidate();
}

void UISubChatHisWnd::CopyLines(const UIChatHisBox& from, UIChatHisBox& to) {
  to.m_sourceLines = from.m_sourceLines;
  to.m_sourceColors = from.m_sourceColors;
  to.m_sourceExtras = from.m_sourceExtras;
  to.Rewrap();
}

void UISubChatHisWnd::TakeLinesOf(const UIChatHisBox& from) {
  if (m_history) CopyLines(from, *m_history);
}

void UISubChatHisWnd::Rename() {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  const std::string text = m_titleEdit->GetText() ? m_titleEdit->GetText() : "";
  const int formerWidth = m_titleWidth;
  const int width = GetTextWidth(text.c_str(), 0, 0, kSubChatFontHeight, 0) + kSubChatTitlePadding;
  if (width >= m_w - kSubChatTitleRoom) {
    manager->MessageBox(GetMsgString(kMsgTitleTooWide), 0, 1, 0, 0, UIMessageBox::kKoreanCaption, wndparts::kBoxWidth,
                        wndparts::kBoxHeight, 0);
  } else if (!text.empty()) {
    m_title = text;
    if (ChatSubWndInfo* record = Record()) record->name = text;
    m_titleWidth = std::max(kSubChatMinTitleWidth, width);
  }
  m_titleEdit->Move(kSubChatHidden, kSubChatHidden);
  m_titleEdit->SetText("");
  Invalidate();
  LayoutTitleButtons();
  if (UIWindow* chat = manager->FindWindowById(kWindowIdNewChat))
    chat->HandleMessage(this, UINewChatWnd::kMsgFocusChatEdit, 0, 0, 0, 0);
  FillRect(0, 0, std::max(formerWidth, m_titleWidth) + kSubChatTitleRoom, kSubChatClearHeight, kColorKey);
  TellOptionsWindow(kSubChatOptionsShow);
}

void UISubChatHisWnd::Close() {
  ChatLayoutState* layout = ContextChatLayout();
  if (!layout || !Record()) return;
  const int key = m_key;
  layout->detached.erase(layout->detached.begin() + key);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  TellOptionsWindow(kSubChatOptionsClosed);
  // This window goes with the call: nothing of it is touched after.
  manager->PostDeleteSubChatWindow(key);
  RenumberAll();
}

void UISubChatHisWnd::RenumberAll() {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->RenumberSubChatWindows();
  for (const auto& [key, window] : manager->SubChatWindows()) {
    if (auto* detached = dynamic_cast<UISubChatHisWnd*>(window)) detached->m_key = key;
  }
}

void UISubChatHisWnd::TakeSavedRect(UIRectInfo* record) {
  m_savedRect = record;
  if (!record) return;
  CheckRectRuleOnScreen("UISubChatHisWnd", *record, m_id == kWindowIdSubChatBt ? 1 : 0);
  Move(record->x, record->y);
  Resize(record->width, record->height);
}

int64_t UISubChatHisWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  switch (message) {
    case kWndMsgEnter:
      if (sender && sender == m_titleEdit && m_titleEdit->GetX() != kSubChatHidden) {
        Rename();
      } else if (UIWindow* chat = manager->FindWindowById(kWindowIdNewChat)) {
        chat->HandleMessage(this, kWndMsgEnter, a1, a2, a3, a4);
      }
      return 0;
    case kWndMsgPageUp:
    case kWndMsgPageDown: PageListBox(this, m_history, message); return 0;
    case kWndMsgCommand:
      switch (a1) {
        case kCmdOptions:
          if (UIWindow* options = manager->CreateWindowById(kSubChatOptionsWindowId))
            options->HandleMessage(this, kWndMsgCommand, kCmdOptions, m_key, UIBattleMsgOptionWnd::kListDetached,
                                   kSubChatOptionsOpened);
          return 0;
        case kCmdClose: Close(); return 0;
        case UIChatHisBox::kMsgExtraText:
          if (UIWindow* chat = manager->FindWindowById(kWindowIdNewChat))
            chat->HandleMessage(this, kWndMsgCommand, UIChatHisBox::kMsgExtraText, a2, 0, 0);
          return 0;
        case kCmdAttach:
          if (UIWindow* chat = manager->FindWindowById(kWindowIdNewChat))
            chat->HandleMessage(this, UINewChatWnd::kMsgAttachWindow, 0, 0, 0, 0);
          return 0;
        default: return 0;
      }
    case kWndMsgResize: {
      if (!SubChatCanDrag() || a1 != UIResizer::kEdgeBottomRight) return 0;
      int width = static_cast<int>(a2), height = static_cast<int>(a3);
      SnapGripSize(width, height);
      if (width != m_w || height != m_h) {
        Resize(width, height);
        LayoutTitleButtons();
      }
      return 0;
    }
    case kWndMsgSetUp: TakeSavedRect(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kWndMsgAddChatLine:
      AddLine(reinterpret_cast<const char*>(a1), static_cast<uint32_t>(a2), reinterpret_cast<const char*>(a3));
      return 0;
    case kWndMsgBeforeDraw:
      if (sender && sender == m_history && m_h > kTitleHeight) {
        FillRect(m_history->GetX(), m_history->GetY(), m_w - 3 - m_history->GetX(),
                 m_h - kBottomMargin - m_history->GetY(), kColorKey);
      }
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
