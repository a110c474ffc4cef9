#pragma once
// The administrators' chat log: while the auto-save switch is on, every chat line shown is appended
// to a file of the "Chat" folder beside the client. Switching it on picks a name no file has yet,
// so a new period of logging never writes into an earlier log; the file stays across map changes.
#include <cstdint>
#include <string>

// The file of the running log (empty before the first switch-on); kept across map changes.
struct ChatLogStateData {
  std::string g_chatLogPath;
  void Reset() { *this = ChatLogStateData(); }
};
extern ChatLogStateData ChatLogState;

namespace chatlog {

// The chat command that switches the log.
inline constexpr int32_t kChatCommandAutoSaveChat = 102;
// Numbered names go up to this one.
inline constexpr int kLastChatLogNumber = 9999;

// The folder's log file to start: "Chat.txt", else the first free "Chat001.txt" to
// "Chat9999.txt". The folder is made when missing. Empty when it cannot be made or no name is free.
std::string ChooseChatLogFile(const std::string& clientFolder);
// One entry: the text, its terminating zero byte, CR LF.
std::string ChatLogEntry(const char* text);

}  // namespace chatlog
