#include "windows/mapchat/newchatwnd.h"
#include "context/chatstate.h"

#include <string>

#include "context/playeroperations.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/chathisbox.h"
#include "ui/controls/itemtagctrl.h"
#include "ui/controls/linklabels.h"
#include "ui/controls/tagmgr.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"

namespace {

constexpr int kHistoryX = 5;
constexpr int kHistoryY = 18;
constexpr int kHistoryWidthLess = 8;
constexpr int kHistoryHeightLess = 44;

intptr_t ToCurrentMode(int message, intptr_t a1 = 0, intptr_t a2 = 0) {
  CMode* mode = CModeRunner::CurrentMode();
  return mode ? mode->HandleMessage(message, a1, a2, 0, 0) : 0;
}

// The chat window takes its set-up value again when asked for while open; its visibility is not
// changed here (OpenAndRaise shows it).
UIWindow* OpenChat(UIWindowMgr& mgr, int id) {
  UIWindow* open = mgr.GetOpenWindow(id);
  if (!open) return mgr.CreateWindowByRow(id);
  mgr.SendSetUp(id, *open);
  return mgr.RegisterWindowOfId(id, open);
}

void SizeChat(UIWindowMgr& mgr, int, UIWindow&, WindowLayout& layout) { layout.height = mgr.m_chatHeight; }

// The combo drop-down goes first; then the chat counts as hidden.
bool CloseChat(UIWindowMgr& mgr, int id) {
  mgr.CloseWindowById(kWindowIdComboBox);
  const bool result = mgr.RunUsualCloseStep(id);
  mgr.m_chatShown = 0;
  mgr.GetRectInfo("M_CHATWNDSHOW").value = 0;
  return result;
}

}  // namespace

REGISTER_WINDOW(UINewChatWnd::kWindowId, UINewChatWnd);
WINDOW_OPEN_RULE(UINewChatWnd::kWindowId, OpenChat);
WINDOW_MADE(UINewChatWnd::kWindowId, SizeChat);
WINDOW_CLOSE_STEP(UINewChatWnd::kWindowId, CloseChat);

UINewChatWnd::~UINewChatWnd() {
  if (UIWindowMgr* manager = InstanceUIWindowMgr(); manager && manager->m_chatMessageEdit == m_edit)
    manager->m_chatMessageEdit = nullptr;
}

void UINewChatWnd::OnCreate(int width, int height) {
  m_enterCommandId = kBtnOk;
  m_history = new UIChatHisBox();
  m_history->Init(kHistoryX, kHistoryY, width - kHistoryWidthLess, height - kHistoryHeightLess, 1);
  AddChild(m_history);
  m_edit = new UIChatEditCtrl();
  m_edit->Create(width - kEditX - kHistoryWidthLess, kEditHeight);
  m_edit->SetId(kEditId);
  AddChild(m_edit);
  // The manager's chat keys (Enter, Esc, the input flag) work on this edit.
  InstanceUIWindowMgr()->m_chatMessageEdit = m_edit;
  LayoutInputRow();
}

void UINewChatWnd::OnDraw() {}

void UINewChatWnd::Resize(int width, int height) {
  UIFrameWnd::Resize(width, height);
  if (m_history) m_history->ResizeKeepBottom(width - kHistoryWidthLess, height - kHistoryHeightLess, true);
  if (m_edit) m_edit->Resize(width - kEditX - kHistoryWidthLess, kEditHeight);
  LayoutInputRow();
}

void UINewChatWnd::LayoutInputRow() {
  if (!m_edit) return;
  if (InstanceUIWindowMgr()->m_chatInputShown) m_edit->Move(kEditX, m_h - kEditRise);
  else m_edit->Move(kHiddenXY, kHiddenXY);
  Invalidate();
}

std::string UINewChatWnd::ConvertTagText(std::string_view text) const {
  std::string shown = CTagMgr::ExpandNaviLinks(std::string(text));
  if (m_history) shown = ReplaceItemLinks(*m_history, shown);
  return shown;
}

void UINewChatWnd::ToggleInput() {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!m_edit) return;
  const char* typed = m_edit->GetText();
  const bool empty = !typed || !*typed;
  if (manager->m_chatInputShown && empty) {
    manager->m_chatInputShown = 0;
    LayoutInputRow();
    if (manager->GetFocus() == m_edit) manager->SetFocus(nullptr);
  } else if (!manager->m_chatInputShown) {
    manager->m_chatInputShown = 1;
    LayoutInputRow();
    manager->SetFocus(m_edit);
    m_edit->SetText("");
  }
  if (UIItemTagCtrl* tags = m_edit->GetItemTagCtrl()) tags->RemoveAllTags();
}

// A typed line goes to the mode as the game's chat input does: a command by its number, anything
// else as a normal line.
void UINewChatWnd::SendLine() {
  if (!m_edit) return;
  const char* typed = m_edit->GetText();
  const std::string line = typed ? typed : "";
  if (line.empty()) return;
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (line[0] == '/') {
    int32_t command = 0;
    ChatCommandArgs args;
    const int32_t offset = ContextChat()->ParseChatCommand(line.c_str(), command, args);
    if (offset >= 0 && static_cast<size_t>(offset) <= line.size()) manager->SetChatInputText(line.c_str() + offset);
    ToCurrentMode(kReqChatCommand, command, reinterpret_cast<intptr_t>(&args));
  } else {
    manager->SetChatInputText(line.c_str());
    ToCurrentMode(kReqPublicChat);
  }
  m_edit->AddToHistory();
  m_edit->SetText("");
}

int64_t UINewChatWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgAddChatLine:
    case kWndMsgAddChatLine2:
      // A line wider than the history is wrapped into rows of its width (and kept whole, to be
      // wrapped again when the window is resized): a row may never reach past the box.
      if (a1 && m_history) {
        const char* line = reinterpret_cast<const char*>(a1);
        m_history->AppendLine(line, static_cast<uint32_t>(a2), "");
        m_history->AddLineEx(line, static_cast<uint32_t>(a2), "");
      }
      return 0;
    case kWndMsgCommand:
      if (a1 == kBtnOk) SendLine();
      return 0;
    case kWndMsgBeforeDraw:
      // The history is transparent and copied onto this surface with its colour key: what lies
      // under it is cleared first, or the rows it drew before would show through the new ones.
      if (sender && sender == m_history) {
        FillRect(m_history->GetX(), m_history->GetY(), m_history->GetWidth(), m_history->GetHeight(), kColorKey);
      }
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
