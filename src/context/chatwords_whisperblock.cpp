// The whisper-block words that name whom to refuse or accept: the rest of the line is the name.
// Without a name the words are those of the chat command table.
#include "context/chatstate.h"
#include "context/chatwordrules.h"
#include "context/chatwords.h"

namespace {

const ChatWordRow kChatWordsWhisperBlock[] = {
    {17, 18, {"/ex", "/\xC2\xF7\xB4\xDC"}, &ChatWordRestOfLine},  // /차단
    {18, 19, {"/in", "/\xC7\xD8\xC1\xA6"}, &ChatWordRestOfLine},  // /해제
};

}  // namespace

REGISTER_CHAT_WORDS(kChatWordsWhisperBlock);
