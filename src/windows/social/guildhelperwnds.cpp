#include "windows/social/guildhelperwnds.h"

#include <string>
#include <string_view>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "data/tipboxmgr.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/textviewer.h"
#include "ui/greyedit.h"
#include "ui/skinmgr.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowopentrace.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"

REGISTER_WINDOW(UIGuildHelperWnd::kWindowId, UIGuildHelperWnd);
REGISTER_WINDOW_WITH(UICreateGuildWnd::kFoundId, UICreateGuildFound, UICreateGuildWnd(false));
REGISTER_WINDOW_WITH(UICreateGuildWnd::kBreakId, UICreateGuildBreak, UICreateGuildWnd(true));
REGISTER_WINDOW(UIGuildTipWnd::kWindowId, UIGuildTipWnd);

namespace {

constexpr int kHelperBodyTop = 17;
constexpr int kHelperButtonsUp = 24;
constexpr int kHelperHelpX = 8;
constexpr int kHelperFoundX = 70;
constexpr int kHelperOkFromRight = 52;
constexpr int kHelperTextX = 15, kHelperTextY = 32;
constexpr int kHelperFontHeight = 12;
constexpr uint32_t kHelperTextColour = 0x000000;
constexpr int kCreateGuildOkFromRight = 92;
constexpr int kCreateGuildCancelFromRight = 46;
constexpr int kCreateGuildEditGrey = 230;
constexpr int kGuildTipCloseFromRight = 50;
constexpr std::string_view kGuildNameLinkOpen = "<ITEML>";
constexpr std::string_view kGuildNameLinkClose = "</ITEML>";

const char* HelperText(int id) {
  const char* text = GetMsgString(id);
  return text ? text : "";
}

void HelperTextAt(UIWindow& window, int x, int y, const char* text) {
  window.TextOut(x, y, text, static_cast<int>(std::string_view(text).size()), 0, kHelperFontHeight, kHelperTextColour,
                 0);
}

// The frame's look the three share: title bar, body and button bar.
void DrawHelperFrame(UIFrameWnd& window, const char* title) {
  window.DrawTitleBar(false, title, 0);
  window.DrawBackground(kHelperBodyTop, 0, nullptr);
  window.DrawButtonBar(0, 0, 1);
}

void HelperChatLine(int id) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(HelperText(id)),
                              UICreateGuildWnd::kRefusalColour, 0, 0);
  }
}

// The tags begin with '<', which is never the second byte of a two-byte character, so a plain search
// finds only whole tags.
bool GuildNameHasLinkTag(std::string_view name) {
  return name.find(kGuildNameLinkOpen) != std::string_view::npos ||
         name.find(kGuildNameLinkClose) != std::string_view::npos;
}

void CloseFoundingWindows(UIWindows& windows) {
  windows.CloseWindowById(UIGuildTipWnd::kWindowId);
  windows.CloseWindowById(UICreateGuildWnd::kFoundId);
  windows.CloseWindowById(UIGuildHelperWnd::kWindowId);
}

}  // namespace

// ---- The guide ----

void UIGuildHelperWnd::OnCreate(int width, int height) {
  const std::string folder = "guild_helper\\";
  AddNamedButton((folder + "btn_help").c_str(), kCmdHelp, kHelperHelpX, height - kHelperButtonsUp);
  AddNamedButton((folder + "create_guild").c_str(), kCmdFound, kHelperFoundX, height - kHelperButtonsUp);
  AddNamedButton((folder + "btn_ok").c_str(), kBtnOk, width - kHelperOkFromRight, height - kHelperButtonsUp);
}

void UIGuildHelperWnd::OnDraw() {
  DrawHelperFrame(*this, HelperText(kMsgTitle));
  HelperTextAt(*this, kHelperTextX, kHelperTextY, HelperText(kMsgNoGuild));
}

void UIGuildHelperWnd::OnLButtonDown(int x, int y) {
  if (y > kTitleBottom) return;
  UIFrameWnd::OnLButtonDown(x, y);
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* dialog = windows ? windows->FindWindowById(UICreateGuildWnd::kFoundId) : nullptr) {
    dialog->FadeTo(kDragAlpha);
  }
}

void UIGuildHelperWnd::OnMouseMove(int x, int y) {
  UIFrameWnd::OnMouseMove(x, y);
  DockFoundingDialog();
}

void UIGuildHelperWnd::OnLButtonUp(int x, int y) {
  UIFrameWnd::OnLButtonUp(x, y);
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* dialog = windows ? windows->FindWindowById(UICreateGuildWnd::kFoundId) : nullptr) {
    dialog->FadeTo(kOpaqueAlpha);
  }
}

void UIGuildHelperWnd::DockFoundingDialog() {
  UIWindows* windows = InstanceUIWindows();
  UIWindow* dialog = windows ? windows->FindWindowById(UICreateGuildWnd::kFoundId) : nullptr;
  if (!dialog || dialog == this) return;
  int x = 0, y = 0;
  GetGlobalPos(x, y);
  // Placed exactly, without the frames' snapping, which would close the gap to the guide's edge.
  dialog->UIWindow::Move(x + m_w + kDockGap, y);
}

int64_t UIGuildHelperWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  UIWindows* windows = InstanceUIWindows();
  if (message == kWndMsgCommand && windows) {
    switch (a1) {
      case kBtnOk: CloseFoundingWindows(*windows); return 0;
      case kCmdHelp:
        // A second press closes what the first opened.
        if (!windows->CloseWindowById(UIGuildTipWnd::kWindowId)) windows->CreateWindowById(UIGuildTipWnd::kWindowId);
        return 0;
      case kCmdFound:
        if (!windows->CloseWindowById(UICreateGuildWnd::kFoundId)) {
          if (UIWindow* dialog = windows->CreateWindowById(UICreateGuildWnd::kFoundId)) {
            DockFoundingDialog();
            // It was traced where it was made; it stands beside the guide.
            TraceWindowPlace(UICreateGuildWnd::kFoundId, *dialog);
          }
        }
        return 0;
      default: break;
    }
  }
  if (message == kWndMsgSetUp) {
    TakeRecord(reinterpret_cast<UIRectInfo*>(a1));
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIGuildHelperWnd::TakeRecord(UIRectInfo* record) {
  m_record = record;
  if (!record) return;
  CheckRectRuleOnScreen(kRecordClass, *record);
  HandleMessage(this, kWndMsgRefreshData, 0, 0, 0, 0);
  Move(record->x, record->y);
}

void UIGuildHelperWnd::SaveLayout() { SaveWindowRect(m_record, *this); }

// ---- The name dialog ----

void UICreateGuildWnd::OnCreate(int width, int height) {
  m_edit = wndparts::AddGreyEdit(this, kEditX, kEditY, kEditWidth, kEditHeight, kNameBytes, kCreateGuildEditGrey);
  AddNamedButton("btn_ok", kBtnOk, width - kCreateGuildOkFromRight, height - kHelperButtonsUp);
  AddNamedButton("btn_cancel", kBtnCancel, width - kCreateGuildCancelFromRight, height - kHelperButtonsUp);
  m_enterCommandId = kBtnOk;
  if (UIWindows* windows = InstanceUIWindows()) windows->SetFocus(m_edit);
}

void UICreateGuildWnd::OnDraw() {
  DrawHelperFrame(*this, HelperText(m_breaking ? kMsgBreakTitle : kMsgFoundTitle));
  HelperTextAt(*this, kLabelX, kLabelY, HelperText(m_breaking ? kMsgBreakLabel : kMsgFoundLabel));
}

int64_t UICreateGuildWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  if (message == kWndMsgCommand && a1 == kBtnOk) {
    Confirm();
    return 0;
  }
  if (wndparts::ClosedByButton(message, a1, kBtnCancel, OwnId())) return 0;
  // The guide's own steps (its buttons and record) are not the dialog's.
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UICreateGuildWnd::Confirm() {
  if (!m_edit) return;
  const char* typed = m_edit->GetText();
  const std::string name = typed ? typed : "";
  m_edit->SelectAll();
  if (name.empty()) {
    HelperChatLine(kMsgEmptyName);
    return;
  }
  if (GuildNameHasLinkTag(name)) {
    HelperChatLine(kMsgLinkInName);
    return;
  }
  if (!m_breaking) {
    // The dialog waits for the server's answer, which closes it.
    wndparts::SendToMode(kReqGuildCreate, wndparts::TextArg(name.c_str()));
    return;
  }
  wndparts::SendToMode(kReqGuildBreak, wndparts::TextArg(name.c_str()));
  wndparts::CloseWindowOf(kBreakId);
}

// ---- The help ----

void UIGuildTipWnd::OnCreate(int width, int height) {
  m_viewer = wndparts::AddDialogViewer(this, kViewerX, kViewerY, width - kViewerNarrower, height - kViewerShorter);
  if (CTipBoxMgr* tips = InstanceCTipBoxMgr()) {
    for (const TipLines& page : tips->GuildTips().GetAllTips()) {
      for (const std::string& line : page) {
        m_viewer->HandleMessage(this, kWndMsgSetText, wndparts::TextArg(line.c_str()), kWrapBytes, 0, 0);
      }
    }
  }
  AddNamedButton("btn_close", kCloseButtonId, width - kGuildTipCloseFromRight, height - kHelperButtonsUp);
}

void UIGuildTipWnd::OnDraw() { DrawHelperFrame(*this, HelperText(kMsgTitle)); }

// The help takes nothing but its close button.
int64_t UIGuildTipWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) {
  if (message == kWndMsgCommand && a1 == kCloseButtonId) {
    wndparts::CloseWindowOf(kWindowId);
  }
  return 0;
}
