// The chat window's logs: one new file per named tab and per open detached window on each save-chat
// command, each announced in the chat window.
#include <string>

#include "context/chatlayout.h"
#include "ui/chatlogfiles.h"
#include "ui/controls/chathisbox.h"
#include "ui/uiwindowmgr.h"
#include "windows/mapchat/newchatwnd.h"
#include "windows/mapchat/subchathiswnd.h"

namespace {

void SaveOneChatLog(const std::string& folder, const std::string& name, const UIChatHisBox* box) {
  if (!box || name.empty()) return;
  const std::string path = WriteChatLog(folder, ChatLogKind::kChatTab, name, box->GetRows());
  if (!path.empty()) AnnounceSavedChatLog(path);
}

}  // namespace

void UINewChatWnd::SaveLog() {
  const ChatLayoutState* layout = ContextChatLayout();
  if (!layout) return;
  const std::string folder = ChatLogFolder();
  if (folder.empty()) return;
  // The announcements add lines to the boxes: the names are read before any is written.
  const ChatLayoutState records = *layout;
  for (size_t tab = 0; tab < records.attached.size() && tab < m_hisBoxes.size(); ++tab)
    SaveOneChatLog(folder, records.attached[tab].name, m_hisBoxes[tab]);
  const auto windows = InstanceUIWindowMgr()->SubChatWindows();
  for (const auto& entry : windows) {
    const auto* window = dynamic_cast<const UISubChatHisWnd*>(entry.second);
    const size_t key = static_cast<size_t>(entry.first);
    if (window && entry.first >= 0 && key < records.detached.size())
      SaveOneChatLog(folder, records.detached[key].name, window->History());
  }
}
