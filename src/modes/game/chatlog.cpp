// The chat log: the switch command, the choice of a fresh file and the appends. Each entry is
// appended in place, so a failed write loses no line written before it and a long log costs no
// more per line than a short one; no file stays open between appends. The files hold whispers in
// the clear: only their owner may read them.
#include "modes/game/chatlog.h"
#include "context/chatstate.h"

#include <cstdio>
#include <cstring>

#include "context/mapservicestate.h"
#include "context/playerstate.h"
#include "core/config/clientinfo.h"
#include "core/shell/shellstate.h"
#include "modes/game/chatcommands.h"
#include "modes/game/gamemode.h"
#include "modes/game/requests/requestservices.h"
#include "platform/files.h"

ChatLogStateData ChatLogState;

namespace {

constexpr int kChatLogWrongCommandMsg = 95;
constexpr uint32_t kChatLogNoticeColour = 0x00FFFF;
constexpr uint32_t kChatLogFailureColour = 0x0000FF;
constexpr const char* kChatLogStartText = "Chatting Auto Save Start..";
constexpr const char* kChatLogEndText = "Chatting Auto Save END";
constexpr const char* kChatLogFailedText = "Chatting Auto Save FAILED";

bool ChatLogRightHeld() {
  const PlayerState* context = ContextPlayer();
  return context && IsAdminAccountId(static_cast<int32_t>(context->m_accountId));
}

std::string ChatLogClientFolder() {
  return ShellState.CurrentDirectory.empty() ? plat::CurrentDirectory() : ShellState.CurrentDirectory;
}

// A folder that cannot be made or a full set of names leaves the switch off and says so: a log
// the administrator believes running would otherwise write nothing.
void RunAutoSaveChat(CGameMode&, const ChatCommandArgs&) {
  if (!ChatLogRightHeld()) {
    requests::ChatMessage(kChatLogWrongCommandMsg, kChatLogNoticeColour);
    return;
  }
  uint8_t& on = ContextMapServices()->m_isChatAutoSaveOn;
  if (on) {
    on = 0;
    requests::ChatLine(kChatLogEndText, kChatLogNoticeColour);
    return;
  }
  const std::string path = chatlog::ChooseChatLogFile(ChatLogClientFolder());
  if (path.empty()) {
    requests::ChatLine(kChatLogFailedText, kChatLogFailureColour);
    return;
  }
  ChatLogState.g_chatLogPath = path;
  on = 1;
  requests::ChatLine(kChatLogStartText, kChatLogNoticeColour);
}

}  // namespace

namespace chatlog {

std::string ChooseChatLogFile(const std::string& clientFolder) {
  const std::string folder = clientFolder + "/Chat";
  if (!plat::IsDirectory(folder) && !plat::CreateDirectory(folder)) return {};
  for (int n = 0; n <= kLastChatLogNumber; ++n) {
    char name[32];
    if (n == 0) {
      std::snprintf(name, sizeof name, "Chat.txt");
    } else {
      std::snprintf(name, sizeof name, "Chat%03d.txt", n);
    }
    const std::string path = folder + "/" + name;
    if (!plat::PathExists(path)) return path;
  }
  return {};
}

std::string ChatLogEntry(const char* text) {
  std::string entry = text ? text : "";
  entry.push_back('\0');
  entry += "\r\n";
  return entry;
}

}  // namespace chatlog

void CGameMode::AppendChatLogLine(const char* text) {
  const MapServiceState* context = ContextMapServices();
  if (!context || !context->m_isChatAutoSaveOn || !ChatLogRightHeld()) return;
  if (ChatLogState.g_chatLogPath.empty()) return;
  const std::string entry = chatlog::ChatLogEntry(text);
  // A failed write is dropped; the next line tries again.
  if (plat::AppendToFile(ChatLogState.g_chatLogPath, entry.data(), entry.size(), plat::NewFileAccess::kOwnerOnly)) {
    ++m_chatLogLineCount;
  }
}

void CGameMode::CloseChatLog() {
  // Every append opens and closes the file itself: leaving the map leaves nothing open, and the
  // next map's lines go on in the same file.
}

REGISTER_CHAT_COMMANDS(ChatLog, {{chatlog::kChatCommandAutoSaveChat, &RunAutoSaveChat}});
