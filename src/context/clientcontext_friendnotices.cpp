// The friend list's renames and removals, the chat lines when a friend logs in or out, the short
// list of recent values with its average, and the status windows' refresh.
#include <algorithm>
#include <numeric>

#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/friendnotices.h"
#include "context/hotkeyoperations.h"
#include "context/windownotices.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "ui/windowids.h"

namespace {

constexpr intptr_t kFriendNoticeColor = 0xFFFF00;
constexpr size_t kRecentValueCount = 3;

}  // namespace

void UpdateFriendEntry(CClientContext& context, uint32_t charId, const std::string& name) {
  auto it = std::find_if(context.m_friendList.begin(), context.m_friendList.end(),
                         [charId](const CPartyMemberRecord& entry) { return entry.m_charId == charId; });
  if (it != context.m_friendList.end()) {
    if (name.empty()) {
      if (CMode* mode = CModeRunner::CurrentMode()) {
        mode->HandleMessage(kReqFriendRemove, it->m_accountId, it->m_charId, 0, 0);
      }
      context.m_friendList.erase(it);
    } else {
      it->m_name = name;
    }
  }
  ContextWindowNotices().RedrawWindow(kWindowIdMessenger);
}

int32_t SetFriendOnlineState(CClientContext& context, uint32_t accountId, uint32_t charId, int32_t state) {
  auto it = std::find_if(
      context.m_friendList.begin(), context.m_friendList.end(),
      [&](const CPartyMemberRecord& entry) { return entry.m_accountId == accountId && entry.m_charId == charId; });
  if (it == context.m_friendList.end()) return 0;
  const auto loggedOut = static_cast<uint8_t>(state & 0xFF);
  it->m_isOffline = loggedOut;
  if (context.m_bFriendLoginNotice != 1) return 1;
  if (it->m_name.empty() && GetContextHooks().gameMode()) it->m_name = GetPlayerNameById(charId);
  // The table's text carries one %s; a translated table with other fields is not trusted as a
  // format, so the name is put in its place by hand.
  std::string line = GetMsgString(loggedOut == 0 ? kMsgFriendLoggedIn : kMsgFriendLoggedOut);
  if (const size_t at = line.find("%s"); at != std::string::npos) line.replace(at, 2, it->m_name);
  ContextWindowNotices().ManagerMessage(contextwnd::kChatLineMessage, reinterpret_cast<intptr_t>(line.c_str()),
                                        kFriendNoticeColor, 0);
  return 1;
}

uint32_t ClockState::PushRecentValue(uint32_t value) {
  m_recentValues.push_back(value);
  while (m_recentValues.size() > kRecentValueCount) m_recentValues.erase(m_recentValues.begin());
  const uint64_t sum = std::accumulate(m_recentValues.begin(), m_recentValues.end(), uint64_t{0});
  m_recentAverage = static_cast<uint32_t>(sum / m_recentValues.size());
  return m_recentAverage;
}

void CClientContext::RefreshStatusWindows() {
  InitSkillTreeView(*this);
  ContextWindowNotices().RefreshStatusWindows();
}
