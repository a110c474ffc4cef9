// The stat raises: "/str+ 5" and its kind ask the game mode to raise the status by the number. The
// request goes out from here; outside the game mode nothing is sent, and the command still counts.
#include <cstdlib>
#include <optional>
#include <string>

#include "context/chatcommandline.h"
#include "context/chatstate.h"
#include "context/chatwords.h"
#include "context/contexthooks.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/mode.h"

namespace {

// The status numbers of the stat-raise request, by word.
struct ChatWordStat {
  const char* word;
  int status;
};
constexpr ChatWordStat kChatWordStats[] = {{"/str+", 13}, {"/agi+", 14}, {"/vit+", 15},
                                           {"/int+", 16}, {"/dex+", 17}, {"/luk+", 18}};

std::optional<int32_t> ChatWordStatRaise(const ChatCommandLine& line, ChatCommandArgs&) {
  if (line.Count() < 2) return std::nullopt;
  for (const ChatWordStat& stat : kChatWordStats) {
    if (line.Word1() != stat.word) continue;
    if (CMode* game = GetContextHooks().gameMode()) {
      game->HandleMessage(kReqRaiseStatus, stat.status, std::atoi(line.Word(2).c_str()), 0, 0);
    }
  }
  return 0;
}

const ChatWordRow kChatWordsStats[] = {
    {43, 135, {"/str+", "/agi+", "/luk+", "/int+", "/vit+", "/dex+"}, &ChatWordStatRaise}};

}  // namespace

REGISTER_CHAT_WORDS(kChatWordsStats);
