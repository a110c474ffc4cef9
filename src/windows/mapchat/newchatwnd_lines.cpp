// The chat window's lines: what arrives (message 37) goes to the tabs and detached windows that
// show its kind; what the player types (command 167) goes to the mode, or is refused here.
#include <string>

#include "context/chatlayout.h"
#include "context/chatstate.h"
#include "context/contextaccess.h"
#include "context/optionstate.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "data/whisperblockmgr.h"
#include "platform/log.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/chathisbox.h"
#include "ui/controls/itemlinkcode.h"
#include "ui/controls/itemtagctrl.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowparts.h"
#include "windows/mapchat/chatlinerouting.h"
#include "windows/mapchat/newchatwnd.h"

namespace {

constexpr size_t kSendBufferBytes = 256;
constexpr int32_t kCmdBlockWhisper = 18;
constexpr int32_t kCmdUnblockWhisper = 19;
constexpr int32_t kCmdOrganize = 26;
constexpr int32_t kCmdGuild = 55;
constexpr std::string_view kNaviOpen = "<NAVIL>";
constexpr std::string_view kNaviClose = "</NAVIL>";

bool HasAny(std::string_view text, std::string_view a, std::string_view b) {
  return text.find(a) != std::string_view::npos || text.find(b) != std::string_view::npos;
}

bool HasHighByte(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

}  // namespace

void UINewChatWnd::AddChatLine(const char* text, uint32_t colour, int32_t kind, const char* name) {
  if (!text) return;
  PreparedChatLine& line = m_preparedLine;
  if (!PrepareChatLine(text, colour, kind, name ? name : "", ContextPlayer(), ClientInfo.ServiceType, line)) return;
  const ChatLayoutState* layout = ContextChatLayout();
  if (!layout) return;
  const bool traced = plat::TraceEnabled();
  for (size_t i = 0; i < layout->attached.size() && i < m_hisBoxes.size(); ++i) {
    if (!line.ShownBy(layout->attached[i])) continue;
    AddPreparedLine(*m_hisBoxes[i], text, colour, line);
    if (traced) plat::LogTrace("game: chat tab %zu kind %d", i, static_cast<int>(kind));
  }
  if (layout->detached.empty()) return;
  const auto& windows = InstanceUIWindowMgr()->SubChatWindows();
  for (size_t j = 0; j < layout->detached.size(); ++j) {
    if (!line.ShownBy(layout->detached[j])) continue;
    const auto it = windows.find(static_cast<int>(j));
    if (it == windows.end() || !it->second) {
      NoteOutOfRange("detached window", static_cast<intptr_t>(j));
      continue;
    }
    it->second->HandleMessage(this, kWndMsgAddChatLine, reinterpret_cast<intptr_t>(text), static_cast<intptr_t>(colour),
                              reinterpret_cast<intptr_t>(line.name.c_str()), 0);
  }
}

void UINewChatWnd::Refuse(int message, uint32_t colour) {
  InstanceUIWindowMgr()->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(message)),
                                          static_cast<intptr_t>(colour), 0, 0);
}

void UINewChatWnd::SendLine() {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  const OptionValues* options = ContextOptions();
  const bool alwaysActive = options && !options->m_bCanSetChatMode;
  if (!m_edit || (!manager->m_chatInputShown && !alwaysActive)) return;
  const char* typedText = m_edit->GetText();
  const std::string typed = typedText ? typedText : "";
  std::string line = typed.substr(0, typed.find('\n'));
  // Links come only from the item tags and the navigation buttons, never typed by hand.
  auto refuseTyped = [&] {
    m_edit->SetText("");
    Refuse(kMsgTypedLink, kRed);
  };
  if (HasAny(typed, kItemLinkOpen, kItemLinkClose)) return refuseTyped();
  // The navigation buttons' markup form of the line; the item tags' one wins, and both at once
  // are refused.
  const std::string naviText = m_edit->GetTextCopy();
  bool prepared = false;
  if (UIItemTagCtrl* tags = m_edit->GetItemTagCtrl(); tags && !tags->Tags().empty()) {
    tags->SyncTags();
    prepared = !tags->GetOutgoingText().empty();
    if (prepared) line = tags->GetOutgoingText();
    tags->RemoveAllTags();
  }
  if (!naviText.empty()) {
    if (prepared) return refuseTyped();
    line = naviText;
  }
  if (HasAny(typed, kNaviOpen, kNaviClose)) return refuseTyped();
  if (line.size() >= kSendBufferBytes) line.resize(kSendBufferBytes - 1);
  m_edit->AddToHistory();
  m_lastFocusEdit = m_edit;
  manager->SetFocus(m_edit);
  m_edit->ClearTextCopy();
  if (line.empty()) return;
  if (ClientInfo.ServiceType == kServiceAmerica && HasHighByte(line)) {
    // The player mends the line rather than typing it again.
    m_edit->SetText(typed.c_str());
    Refuse(kMsgAsciiOnly, kRed);
    return;
  }
  m_edit->SetText("");
  const char* target = m_whisperEdit ? m_whisperEdit->GetText() : nullptr;
  if (target && *target && line[0] != '/') {
    manager->SetChatInputText(line.c_str());
    wndparts::SendToMode(kReqWhisper, wndparts::TextArg(target));
    return;
  }
  if (ContextReqEmotionByMsgStr(line.c_str())) return;
  int32_t command = 0;
  ChatCommandArgs args;
  int32_t offset = 0;
  if (line[0] == '/') {
    ChatState* chat = ContextChat();
    offset = chat ? chat->ParseChatCommand(line.c_str(), command, args) : -1;
  }
  if ((command == kCmdBlockWhisper || command == kCmdOrganize || command == kCmdGuild) &&
      HasAny(line, kItemLinkOpen, kItemLinkClose)) {
    Refuse(kMsgLinkInName, kNameRefusalColor);
    return;
  }
  if (CWhisperBlockMgr* blocks = InstanceCWhisperBlockMgr()) {
    if (command == kCmdBlockWhisper) blocks->Add(args.arg1);
    else if (command == kCmdUnblockWhisper) blocks->Remove(args.arg1);
  }
  if (offset >= 0 && static_cast<size_t>(offset) <= line.size()) manager->SetChatInputText(line.c_str() + offset);
  wndparts::SendToMode(kReqChatCommand, command, reinterpret_cast<intptr_t>(&args));
}
