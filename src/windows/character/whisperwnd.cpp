#include "windows/character/whisperwnd.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "3dlib/screenquads.h"
#include "context/chatstate.h"
#include "context/playeroperations.h"
#include "context/socialstate.h"
#include "context/textrules.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "data/whisperblockmgr.h"
#include "platform/log.h"
#include "platform/window.h"
#include "ui/chatlogfiles.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/chathisbox.h"
#include "ui/controls/itemtagctrl.h"
#include "ui/controls/listboxpaging.h"
#include "ui/controls/tab.h"
#include "ui/controls/tagmgr.h"
#include "ui/controls/uibutton.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/popupmenu.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowopentrace.h"
#include "ui/windowparts.h"

namespace {

constexpr int kWhisperGripSize = 16;
constexpr int kWhisperGripInset = 15;
constexpr int kWhisperEditWidthLess = 30;
constexpr int kWhisperEditHeight = 16;
constexpr int kWhisperEditX = 3;
constexpr int kWhisperEditBottom = 18;
constexpr int kWhisperHistoryX = 1;
constexpr int kWhisperHistoryY = 17;
constexpr int kWhisperHistoryHeightLess = 38;
constexpr int kWhisperSeparatorBottom = 20;
constexpr int kWhisperTitleX = 10;
constexpr int kWhisperTitleY = 3;
constexpr int kWhisperFontHeight = 12;
constexpr size_t kWhisperLineBytes = 256;
constexpr int32_t kWhisperCmdBlock = 18;
constexpr int32_t kWhisperCmdUnblock = 19;
constexpr int32_t kWhisperCmdClose = 24;
constexpr int32_t kWhisperCmdSaveChat = 51;
constexpr std::string_view kWhisperItemLink = "<ITEML>";
constexpr const char* kWhisperCopiedLine = "C-Code copied to clipboard";

void WhisperChatLine(const char* text, uint32_t colour) {
  InstanceUIWindows()->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text),
                                        static_cast<intptr_t>(colour), 0, 0);
}

// A saved rectangle that is smaller than the window may be, or reaches past the screen, is none.
bool WhisperRectUsable(const UIWindowRect& rect, int screenWidth, int screenHeight) {
  return rect.width >= UIWhisperWnd::kWidth && rect.height >= UIWhisperWnd::kHeight && rect.x >= 0 && rect.y >= 0 &&
         rect.x + rect.width <= screenWidth && rect.y + rect.height <= screenHeight;
}

}  // namespace

void UIWhisperWnd::SnapGripSize(int& width, int& height) {
  width = std::max(kWidth, std::min(width, kMaxWidth));
  height = std::max(kHeight, std::min(height, kMaxHeight));
  width = kWidth + (width - kWidth) / kSizeStep * kSizeStep;
  height = kHeight + (height - kHeight) / kSizeStep * kSizeStep;
}

void UIWhisperWnd::OnCreate(int width, int height) {
  m_enterCommandId = kCmdSend;
  m_grip = wndparts::AddResizeGrip(this, kWhisperGripSize, UIResizer::kEdgeBottomRight, width - kWhisperGripInset,
                                   height - kWhisperGripInset);

  m_edit = new UIChatEditCtrl();
  m_edit->Create(width - kWhisperEditWidthLess, kWhisperEditHeight);
  m_edit->Move(kWhisperEditX, height - kWhisperEditBottom);
  m_edit->m_maxLength = kInputMaxLength;
  // The colour key, so the back panel shows through the line.
  m_edit->SetBackColor(255, 0, 255);
  m_edit->SetTextColor(255, 255, 255, -1);
  AddChild(m_edit);
  InstanceUIWindows()->SetFocus(m_edit);
  m_edit->SetId(kEditId);

  m_history = new UIChatHisBox2();
  m_history->Init(0, 0, width - 2, height - kWhisperHistoryHeightLess, 1);
  m_history->Move(kWhisperHistoryX, kWhisperHistoryY);
  m_history->SetId(kCmdSend);
  m_history->m_red = 255;
  m_history->m_green = 0;
  m_history->m_blue = 255;
  AddChild(m_history);

  m_closeButton = AddCloseButton("/q", 0);
}

std::string UIWhisperWnd::TitleLine() const {
  char line[kTitleLineBytes + 1] = "";
  if (m_partnerCode.empty()) std::snprintf(line, sizeof line, "With  %s", m_title.c_str());
  else std::snprintf(line, sizeof line, "With  %s [%s]", m_title.c_str(), m_partnerCode.c_str());
  return line;
}

void UIWhisperWnd::OnDraw() {
  DrawRoundedFrame(0, 0, m_w, m_h, kOutlineColour);
  FillRect(1, m_h - kWhisperSeparatorBottom, m_w - 2, 1, kOutlineColour);
  const std::string title = TitleLine();
  TextOut(kWhisperTitleX, kWhisperTitleY, title.c_str(), static_cast<int>(title.size()), 0, kWhisperFontHeight,
          kTitleColour, 0);
}

bool UIWhisperWnd::GetChatBackPanel(UIBackPanel& panel) {
  int x = 0, y = 0;
  GetGlobalPos(x, y);
  panel = {x + 1, y + 1, m_w - 2, m_h, 0, kBackPanelColour};
  return true;
}

void UIWhisperWnd::DrawBackPanel() {
  int x = 0, y = 0;
  GetGlobalPos(x, y);
  DrawFilledRect(x + 1, y + 1, m_w - 2, m_h, kBackPanelColour);
  DrawFilledRect(x + 1, y + 1, m_w - 2, kTitleBandHeight, kTitleBandColour);
}

void UIWhisperWnd::SaveLayout() {
  if (m_savedRect) *m_savedRect = UIWindowRect{m_x, m_y, m_w, m_h};
  InstanceUIWindows()->ForgetWhisperWindow(m_partner);
  TraceWindowClosed(kWindowIdWhisper);
}

void UIWhisperWnd::ResizeByGrip(int width, int height) {
  SnapGripSize(width, height);
  if (width != m_w || height != m_h) {
    Resize(width, height);
    if (m_grip) m_grip->Move(width - kWhisperGripInset, height - kWhisperGripInset);
    if (m_edit) {
      m_edit->Resize(width - kWhisperEditWidthLess, kWhisperEditHeight);
      m_edit->Move(kWhisperEditX, height - kWhisperEditBottom);
    }
    if (m_history) {
      m_history->ResizeKeepBottom(width - 2, height - kWhisperHistoryHeightLess, true);
      m_history->Move(kWhisperHistoryX, kWhisperHistoryY);
    }
    if (m_closeButton) m_closeButton->Move(width - kSystemButtonStep, kSystemButtonTop);
  }
  InstanceUIWindows()->RememberWindowRect(this);
}

void UIWhisperWnd::TakeSavedRect(UIWindowRect* record) {
  m_savedRect = record;
  if (!record) return;
  UIWindows* manager = InstanceUIWindows();
  if (!WhisperRectUsable(*record, manager->ScreenWidth(), manager->ScreenHeight()))
    *record = UIWindowRect{kDefaultX, kDefaultY, kWidth, kHeight};
  ResizeByGrip(record->width, record->height);
  Move(record->x, record->y);
}

void UIWhisperWnd::AddLine(const char* text, intptr_t selector) {
  if (!text || !m_history) return;
  std::string line = text;
  CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(line.c_str())) filter->Filter(line);
  const uint32_t colour = selector == kOwnEchoSelector ? kOwnLineColour : kPartnerLineColour;
  if (line.find(kWhisperItemLink) != std::string::npos) m_history->AddChatLine(line.c_str(), colour, "");
  else m_history->AddLineEx(line.c_str(), colour, "");
  m_history->AppendLine(line.c_str(), colour, "");
  Invalidate();
  if (plat::TraceEnabled())
    plat::LogTrace("game: whisper window of %s: line in 0x%06X", m_partner.c_str(), static_cast<unsigned>(colour));
}

void UIWhisperWnd::SendLine() {
  if (!m_edit) return;
  UIWindows* manager = InstanceUIWindows();
  const char* typedText = m_edit->GetText();
  const std::string typed = typedText ? typedText : "";
  // Links come only from the item tags, never typed by hand.
  if (CTagMgr::HasItemLink(typed)) {
    m_edit->SetText("");
    WhisperChatLine(GetMsgString(kMsgTypedLink), kRefusedColour);
    return;
  }
  std::string line = typed.substr(0, kWhisperLineBytes - 1);
  const std::string naviText = m_edit->GetTextCopy();
  const UIItemTagCtrl* tags = m_edit->GetItemTagCtrl();
  const std::string tagText = tags ? tags->GetOutgoingText() : std::string();
  m_edit->AddToHistory();
  manager->SetFocus(m_edit);
  if (line.empty()) return;
  if (ClientInfo.ServiceType == kServiceAmerica && !TextRules::IsAsciiText(line)) {
    WhisperChatLine(GetMsgString(kMsgAsciiOnly), kRefusedColour);
    return;
  }
  if (!m_partner.empty() && line[0] != '/') {
    const std::string& outgoing = !naviText.empty() ? naviText : !tagText.empty() ? tagText : line;
    manager->SetChatInputText(outgoing.c_str());
    wndparts::SendToMode(kReqWhisper, wndparts::TextArg(m_partner.c_str()));
    return;
  }
  if (ContextReqEmotionByMsgStr(line.c_str())) return;
  int32_t command = 0;
  ChatCommandArgs args;
  ChatState* chat = ContextChat();
  const int32_t offset = chat ? chat->ParseChatCommand(line.c_str(), command, args) : -1;
  if (offset >= 0 && static_cast<size_t>(offset) <= line.size()) manager->SetChatInputText(line.c_str() + offset);
  switch (command) {
    case kWhisperCmdClose: manager->PostDeleteWindow(this); return;
    case kWhisperCmdSaveChat: SaveLog(); return;
    case kWhisperCmdBlock:
      if (CWhisperBlockMgr* blocks = InstanceCWhisperBlockMgr()) blocks->Add(args.arg1);
      break;
    case kWhisperCmdUnblock:
      if (CWhisperBlockMgr* blocks = InstanceCWhisperBlockMgr()) blocks->Remove(args.arg1);
      break;
    default: break;
  }
  wndparts::SendToMode(kReqChatCommand, command, reinterpret_cast<intptr_t>(&args));
}

void UIWhisperWnd::OnRButtonUp(int, int) { HandleMessage(this, kWndMsgContextMenu, 0, 0, 0, 0); }

void UIWhisperWnd::OpenMenu() {
  UIWindows* manager = InstanceUIWindows();
  m_menuEntries.clear();
  if (manager->FindWindowById(kWindowIdMenu)) manager->CloseWindowById(kWindowIdMenu);
  m_menuEntries.emplace_back(GetMsgString(kMsgSaveLog), kMenuSaveLog);
  const SocialState* social = ContextSocial();
  if (!social || !social->IsFriendName(m_partner))
    m_menuEntries.emplace_back(GetMsgString(kMsgAddFriend), kMenuAddFriend);
  wndparts::SendToMode(kReqOpenNameMenu, wndparts::TextArg(m_partner.c_str()));
  OpenPopupMenuAtPointer(*this, m_menuEntries);
}

void UIWhisperWnd::OnLButtonDblClk(int, int y) {
  if (y > kTitleStripHeight || m_partnerCode.empty()) return;
  CopyPartnerCode();
}

void UIWhisperWnd::CopyPartnerCode() {
  if (!plat::Window().SetClipboardText(m_partnerCode)) return;
  InstanceUIWindows()->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  WhisperChatLine(kWhisperCopiedLine, kCopiedColour);
}

std::string UIWhisperWnd::SaveLog() {
  const std::string folder = WhisperLogFolder();
  if (folder.empty() || !m_history) return {};
  // Whispers are the player's private conversations: their logs are the player's alone.
  const std::string path =
      WriteChatLog(folder, ChatLogKind::kWhisper, m_partner, m_history->GetRows(), plat::NewFileAccess::kOwnerOnly);
  if (!path.empty()) AnnounceSavedChatLog(path);
  return path;
}

int64_t UIWhisperWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgPageUp:
    case kWndMsgPageDown: PageListBox(this, m_history, message); return 0;
    case kWndMsgCommand:
      if (a1 == kCmdSend) SendLine();
      else if (a1 == kBtnClose) InstanceUIWindows()->PostDeleteWindow(this);
      return 0;
    case kWndMsgResize:
      if (a1 == UIResizer::kEdgeBottomRight) ResizeByGrip(static_cast<int>(a2), static_cast<int>(a3));
      return 0;
    case kWndMsgSetUp: TakeSavedRect(reinterpret_cast<UIWindowRect*>(a1)); return 0;
    case kWndMsgAddChatLine: AddLine(reinterpret_cast<const char*>(a1), a2); return 0;
    case kWndMsgMenuChosen:
      // Entry 0 is always the save entry.
      if (a1 >= 0 && static_cast<size_t>(a1) < m_menuEntries.size() &&
          m_menuEntries[static_cast<size_t>(a1)].m_id == kMenuSaveLog)
        SaveLog();
      return 0;
    case kWndMsgContextMenu: OpenMenu(); return 0;
    case kWndMsgBroadcast:
      if (m_history) m_history->HandleMessage(this, kWndMsgBroadcast, a1, 0, 0, 0);
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
