// The chat words that send a line: the broadcasts, whose message follows the word, guild and clan
// chat of the rest of the line, the red-text line and the greeting to every friend.
#include <optional>

#include "context/chatcommandline.h"
#include "context/chatstate.h"
#include "context/chatwordrules.h"
#include "context/chatwords.h"
#include "context/windownotices.h"

namespace {

std::optional<int32_t> ChatWordRedLine(const ChatCommandLine& line, ChatCommandArgs& args) {
  args.arg1 = line.WordsEachWithBlank(2);
  return -1;
}

// The greeting's own words also go back into the chat input.
std::optional<int32_t> ChatWordHi(const ChatCommandLine& line, ChatCommandArgs& args) {
  if (line.Count() >= 2) {
    args.arg1 = line.Word(2);
    ContextWindowNotices().SetChatInputText(line.WordsEachWithBlank(2).c_str());
  }
  return -1;
}

const ChatWordRow kChatWordsChat[] = {
    {1, 1, {"/\xA4\xD0"}, &ChatWordMessageText},  // /ㅠ
    {2, 1, {"/b"}, &ChatWordMessageText},
    {3, 87, {"/lb"}, &ChatWordMessageText},
    {4, 87, {"/\xA4\xD3\xA4\xD0"}, &ChatWordMessageText},  // /ㅣㅠ
    {5, 90, {"/nb"}, &ChatWordMessageText},
    {6, 100, {"/\xC6\xC4\xB6\xF5\xB8\xBB"}, &ChatWordMessageText},  // /파란말
    {7, 90, {"/\xA4\xCC\xA4\xD0"}, &ChatWordMessageText},           // /ㅜㅠ
    {8, 91, {"/nlb"}, &ChatWordMessageText},
    {9, 91, {"/\xA4\xCF\xA4\xD0"}, &ChatWordMessageText},  // /ㅟㅠ
    {10, 100, {"/bb"}, &ChatWordMessageText},
    // /지역파란말
    {11, 101, {"/\xC1\xF6\xBF\xAA\xC6\xC4\xB6\xF5\xB8\xBB"}, &ChatWordMessageText},
    {12, 101, {"/mb"}, &ChatWordMessageText},
    {16, 57, {"/gc", "/guildchat"}, &ChatWordRestOfLine},
    {19, 20, {"/red"}, &ChatWordRedLine},
    {49, 149, {"/hi"}, &ChatWordHi},
    {56, 212, {"/cl", "/clanchat"}, &ChatWordRestOfLine},
};

}  // namespace

REGISTER_CHAT_WORDS(kChatWordsChat);
