// The chat words of trade, parties and guilds: most take exactly one name; the invitations take
// the rest of the line, and without a name put a hint into the chat input instead.
#include <optional>

#include "context/chatcommandline.h"
#include "context/chatstate.h"
#include "context/chatwordrules.h"
#include "context/chatwords.h"
#include "context/windownotices.h"
#include "data/msgstringtable.h"

namespace {

constexpr int kMsgChatWordInviteNoName = 2532;
constexpr int kMsgChatWordGuildInviteNoName = 2533;

// The rest of the line after its first blank names who is invited.
std::optional<int32_t> ChatWordInviteName(const ChatCommandLine& line, ChatCommandArgs& args, int hintMessage) {
  if (const char* name = line.AfterFirstBlank()) args.arg1 = name;
  else ContextWindowNotices().SetChatInputText(GetMsgString(hintMessage));
  return -1;
}

std::optional<int32_t> ChatWordInvite(const ChatCommandLine& line, ChatCommandArgs& args) {
  return ChatWordInviteName(line, args, kMsgChatWordInviteNoName);
}

std::optional<int32_t> ChatWordGuildInvite(const ChatCommandLine& line, ChatCommandArgs& args) {
  return ChatWordInviteName(line, args, kMsgChatWordGuildInviteNoName);
}

const ChatWordRow kChatWordsSocial[] = {
    // /거래, /교환, /ㅇㄷ미
    {20,
     25,
     {"/\xB0\xC5\xB7\xA1", "/rjfo", "/\xB1\xB3\xC8\xAF", "/ryghks", "/deal", "/\xA4\xB7\xA4\xA7\xB9\xCC"},
     &ChatWordOneName},
    {21, 55, {"/\xB1\xE6\xB5\xE5", "/rlfem", "/guild"}, &ChatWordOneName},      // /길드
    {22, 56, {"/\xC7\xD8\xC3\xBC", "/gocp", "/breakguild"}, &ChatWordOneName},  // /해체
    {23, 26, {"/\xB0\xE1\xBC\xBA", "/ruftjd", "/organize"}, &ChatWordOneName},  // /결성
    {26, 28, {"/\xC1\xA6\xB8\xED", "/wpaud", "/expel"}, &ChatWordOneName},      // /제명
    // /초대, /길드초대
    {50, 182, {"/\xC3\xCA\xB4\xEB", "/cheo", "/invite"}, &ChatWordInvite},
    {51, 209, {"/\xB1\xE6\xB5\xE5\xC3\xCA\xB4\xEB", "/rlfemcheo", "/guildinvite"}, &ChatWordGuildInvite},
    {68, 229, {"/call", "/\xC8\xA3\xC3\xE2"}, &ChatWordAlone},  // /호출
};

}  // namespace

REGISTER_CHAT_WORDS(kChatWordsSocial);
