// The chat window's tabs and input-row choices: choosing, renaming, adding and closing tabs, the
// whisper targets and the chat modes of the drop-down list.
#include <algorithm>
#include <string>

#include "context/chatlayout.h"
#include "context/chatstate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/chathisbox.h"
#include "ui/controls/tabcontrol.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowparts.h"
#include "windows/mapchat/chatlinerouting.h"
#include "windows/mapchat/newchatwnd.h"

namespace {

constexpr int kOptionsWindowId = kWindowIdBattleMsgOption;
constexpr int kListWidth = 112;
constexpr int kListRowHeight = 16;
constexpr int kTargetListMaxHeight = 80;
constexpr int kModeListHeight = 48;
constexpr int kModeListInset = 114;
constexpr int kModeListRise = 71;
constexpr int kNewTabReserve = 90;
constexpr int32_t kChatModeAll = 0;
constexpr int32_t kChatModeParty = 1;
constexpr int32_t kChatModeGuild = 2;
constexpr const char* kNewTabPrefix = "NewTab_";

}  // namespace

void UINewChatWnd::TellOptionsWindow(int32_t mode) {
  if (UIWindow* options = InstanceUIWindowMgr()->FindWindowById(kOptionsWindowId))
    options->HandleMessage(this, kWndMsgCommand, kCmdOptions, m_curTab, 1, mode);
}

void UINewChatWnd::PickTab(intptr_t index) {
  if (index < 0 || static_cast<size_t>(index) >= m_hisBoxes.size()) {
    NoteOutOfRange("tab", index);
    return;
  }
  if (index != m_curTab) {
    m_curTab = static_cast<int>(index);
    SelectTab(true);
  } else {
    SelectTab(false);
  }
}

void UINewChatWnd::OnTabRenamed(UIWindow* sender, const char* name, intptr_t index, intptr_t formerWidth) {
  if (m_h <= 40) return;
  if (name) {
    ChatLayoutState* layout = ContextChatLayout();
    if (!layout || index < 0 || static_cast<size_t>(index) >= layout->attached.size()) {
      NoteOutOfRange("renamed tab", index);
      return;
    }
    layout->attached[static_cast<size_t>(index)].name = name;
    RecomputeTabWidth();
    if (m_lastFocusEdit) InstanceUIWindowMgr()->SetFocus(m_lastFocusEdit);
    TellOptionsWindow(2);
  }
  const int width = formerWidth ? static_cast<int>(formerWidth) : sender->GetWidth();
  FillRect(kStripX, 0, width, kTabStripHeight, kColorKey);
  LayoutTopButtons();
  if (name) Invalidate();
}

void UINewChatWnd::AddNewTab() {
  ChatLayoutState* layout = ContextChatLayout();
  if (!layout) return;
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (layout->Count() >= static_cast<size_t>(kTabLimit)) {
    manager->MessageBox(GetMsgString(kMsgTabLimit), 0, 1, 0, 0, UIMessageBox::kKoreanCaption, wndparts::kBoxWidth,
                        wndparts::kBoxHeight, 0);
    return;
  }
  ChatSubWndInfo record;
  record.name = kNewTabPrefix + std::to_string(layout->Count() + 1);
  const int tabs = m_tabControl->GetTabCount();
  if ((tabs + 1) * m_tabWidth > m_w - kNewTabReserve) {
    const int32_t key = layout->Add("Off", record);
    if (key >= 0) manager->OpenSubChatWindow(key, -1, -1, 0, 0);
    return;
  }
  layout->Add(ChatLayoutState::kAttachedState, record);
  AddTabOf(record);
  RecomputeTabWidth();
  FillRect(kStripX, 0, m_tabControl->GetWidth(), kTabStripHeight, kColorKey);
  m_curTab = static_cast<int>(m_hisBoxes.size() - 1);
  m_tabControl->m_selected = m_curTab;
  SelectTab(true);
  LayoutTopButtons();
}

void UINewChatWnd::CloseCurrentTab() {
  ChatLayoutState* layout = ContextChatLayout();
  if (!layout || m_hisBoxes.size() <= 1 || m_curTab < 0 || static_cast<size_t>(m_curTab) >= m_hisBoxes.size()) return;
  const auto at = static_cast<std::ptrdiff_t>(m_curTab);
  if (static_cast<size_t>(m_curTab) < layout->attached.size()) layout->attached.erase(layout->attached.begin() + at);
  UIChatHisBox* box = m_hisBoxes[static_cast<size_t>(m_curTab)];
  m_hisBoxes.erase(m_hisBoxes.begin() + at);
  RemoveChild(box, true);
  const int stripWidth = m_tabControl->GetWidth();
  m_tabControl->RemoveTab(m_curTab);
  const int formerTabWidth = m_tabWidth;
  RecomputeTabWidth();
  FillRect(kStripX, 0, stripWidth + formerTabWidth, kTabStripHeight, kColorKey);
  if (m_curTab > 0) --m_curTab;
  m_tabControl->m_selected = m_curTab;
  SelectTab(true);
  LayoutTopButtons();
  TellOptionsWindow(1);
}

void UINewChatWnd::OpenTargetList() {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  m_dropDownMode = 0;
  manager->CloseWindowById(kWindowIdComboBox);
  const std::vector<std::string>& names = m_whisperEdit->GetNames();
  if (names.empty()) {
    manager->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
    manager->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgNoWhisperTarget)), kRed, 0,
                              0);
    return;
  }
  UIWindow* list = manager->CreateWindowById(kWindowIdComboBox);
  if (!list) return;
  for (const std::string& name : names)
    list->HandleMessage(this, kWndMsgAddEntry, wndparts::TextArg(name.c_str()), 0, 0, 0);
  list->HandleMessage(this, kWndMsgAddEntry, wndparts::TextArg(""), 0, 0, 0);
  list->HandleMessage(this, kWndMsgSelectRow, m_whisperEdit->GetNameIndex(), 0, 0, 0);
  const int height = std::min(kTargetListMaxHeight, static_cast<int>(names.size() + 1) * kListRowHeight);
  list->Resize(kListWidth, height);
  list->HandleMessage(this, kWndMsgSetOwner, kWindowId, 0, 0, 0);
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  list->Move(gx + 1, gy + m_h - kInputRowHeight - height + 1);
}

void UINewChatWnd::OpenChatModeList() {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  m_dropDownMode = 1;
  manager->CloseWindowById(kWindowIdComboBox);
  UIWindow* list = manager->CreateWindowById(kWindowIdComboBox);
  if (!list) return;
  for (const int message : {kMsgModeAll, kMsgModeParty, kMsgModeGuild, kMsgModeClan})
    list->HandleMessage(this, kWndMsgAddEntry, wndparts::TextArg(GetMsgString(message)), 0, 0, 0);
  const ChatState* chat = ContextChat();
  list->HandleMessage(this, kWndMsgSelectRow, chat ? chat->m_chatMode : 0, 0, 0, 0);
  list->Resize(kListWidth, kModeListHeight);
  list->HandleMessage(this, kWndMsgSetOwner, kWindowId, 0, 0, 0);
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  list->Move(gx + m_w - kModeListInset, gy + m_h - kModeListRise);
}

void UINewChatWnd::PickDropDownRow(intptr_t row) {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (m_dropDownMode == 0) {
    const std::vector<std::string>& names = m_whisperEdit->GetNames();
    if (row >= 0 && static_cast<size_t>(row) <= names.size()) {
      m_whisperEdit->SetText(static_cast<size_t>(row) < names.size() ? names[static_cast<size_t>(row)].c_str() : "");
      m_whisperEdit->SetNameIndex(static_cast<int>(row));
    } else {
      NoteOutOfRange("whisper target row", row);
    }
    manager->SetFocus(m_whisperEdit);
    manager->SetFocus(m_edit);
    return;
  }
  if (ChatState* chat = ContextChat()) chat->m_chatMode = static_cast<int32_t>(row);
  if (row == kChatModeAll) m_edit->SetTextColor(0, 0, 0, 0);
  else if (row == kChatModeParty) m_edit->SetTextColor(128, 0, 128, 0);
  else if (row == kChatModeGuild) m_edit->SetTextColor(0, 128, 128, 0);
  Invalidate();
}

void UINewChatWnd::ForgetTarget(const char* name) {
  if (!name || !m_whisperEdit) return;
  const int removed = m_whisperEdit->RemoveName(name);
  if (removed < 0) return;
  const int current = m_whisperEdit->GetNameIndex();
  if (current == removed) m_whisperEdit->SetNameIndex(static_cast<int>(m_whisperEdit->GetNames().size()));
  else if (current > removed) m_whisperEdit->SetNameIndex(current - 1);
}

void UINewChatWnd::SetTargetByName(const std::string& name) {
  const int row = m_whisperEdit ? m_whisperEdit->AddName(name) : -1;
  if (row < 0) return;
  m_dropDownMode = 0;
  PickDropDownRow(row);
}

void UINewChatWnd::RunCommand(intptr_t command, intptr_t a2) {
  switch (command) {
    case kBtnOk: SendLine(); return;
    case kCmdOptions:
      // The options window closes itself when it shows this tab already.
      if (UIWindow* options = InstanceUIWindowMgr()->CreateWindowById(kOptionsWindowId))
        options->HandleMessage(this, kWndMsgCommand, kCmdOptions, m_curTab, 1, 0);
      return;
    case kCmdCloseTab: CloseCurrentTab(); return;
    case kCmdSize: StepSize(true); return;
    case kCmdSetRecipient: OpenTargetList(); return;
    case kCmdChatMode: OpenChatModeList(); return;
    case UIChatHisBox::kMsgExtraText:
      if (a2) SetTargetByName(reinterpret_cast<const char*>(a2));
      return;
    case kCmdDetach: DetachTab(this, m_curTab); return;
    case kCmdNewTab: AddNewTab(); return;
    default: return;
  }
}
