// The chat words whose commands send a small packet of their own: the macro checks, the camera
// values kept by the server, the cool-time reset and the costume switch.
#include <optional>

#include "context/chatcommandline.h"
#include "context/chatstate.h"
#include "context/chatwordrules.h"
#include "context/chatwords.h"

namespace {

// Distance and angle, and the height when it is given.
std::optional<int32_t> ChatWordSetCamera(const ChatCommandLine& line, ChatCommandArgs& args) {
  const size_t n = line.Count();
  if (n < 3) return std::nullopt;
  args.arg1 = line.Word(2);
  args.arg2 = line.Word(3);
  if (n == 4) args.arg3 = line.Word(4);
  return -1;
}

const ChatWordRow kChatWordsPackets[] = {
    // /매크로등록
    {63, 222, {"/\xB8\xC5\xC5\xA9\xB7\xCE\xB5\xEE\xB7\xCF", "/macro_register", "/mr"}, &ChatWordAlone},
    // /매크로확인: word 2 is the number of the check.
    {64, 223, {"/\xB8\xC5\xC5\xA9\xB7\xCE\xC8\xAE\xC0\xCE", "/macro_preview", "/mp"}, &ChatWordOptionalWord2},
    // /매크로신고
    {65, 224, {"/\xB8\xC5\xC5\xA9\xB7\xCE\xBD\xC5\xB0\xED", "/macro_detector", "/md"}, &ChatWordAlone},
    {66, 226, {"/setcamera"}, &ChatWordSetCamera},
    {67, 228, {"/resetcooltime", "/rct"}, &ChatWordAlone},
    {69, 237, {"/\xC8\xAF\xBA\xB9", "/changedress", "/nocosplay"}, &ChatWordAlone},  // /환복
};

}  // namespace

REGISTER_CHAT_WORDS(kChatWordsPackets);
