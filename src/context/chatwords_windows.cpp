// The chat words that open windows and services: a web address, the navigation to a typed map
// and cell, the navigation window, the limited sale, the social-network windows and a video.
#include <optional>

#include "context/chatcommandline.h"
#include "context/chatstate.h"
#include "context/chatwordrules.h"
#include "context/chatwords.h"

namespace {

constexpr int kMsgChatWordLimitedSale = 2527;

// The address gives 0 for the chat input, not -1.
std::optional<int32_t> ChatWordWebAddress(const ChatCommandLine& line, ChatCommandArgs& args) {
  if (line.Count() < 2) return std::nullopt;
  args.arg1 = line.Word(2);
  return 0;
}

std::optional<int32_t> ChatWordNaviTo(const ChatCommandLine& line, ChatCommandArgs& args) {
  if (line.Count() < 3) return std::nullopt;
  args.arg1 = line.Word(2);
  args.arg2 = line.Word(3);
  return -1;
}

// The map, the cell and the options of the route.
std::optional<int32_t> ChatWordNaviWithOptions(const ChatCommandLine& line, ChatCommandArgs& args) {
  if (line.Count() < 4) return std::nullopt;
  args.arg1 = line.Word(2);
  args.arg2 = line.Word(3);
  args.arg3 = line.Word(4);
  return -1;
}

// "/video name": the name of a video under "video\".
std::optional<int32_t> ChatWordVideo(const ChatCommandLine& line, ChatCommandArgs& args) {
  if (line.Count() < 2) return std::nullopt;
  args.arg1 = line.Word(2);
  return -1;
}

const ChatWordRow kChatWordsWindows[] = {
    {52, 206, {"/web"}, &ChatWordWebAddress},
    {53, 207, {"/navi", "/navigation"}, &ChatWordNaviTo},
    {54, 208, {"/navi2", "/navigation2"}, &ChatWordNaviWithOptions},
    {55, 215, {"/naviopen"}, &ChatWordAlone},
    {57, 214, {}, &ChatWordAlone, kMsgChatWordLimitedSale},
    // /트윗, /트위터
    {62, 220, {"/\xC6\xAE\xC0\xAD", "/\xC6\xAE\xC0\xA7\xC5\xCD", "/twitter"}, &ChatWordAlone},
    {46, 240, {"/sns"}, &ChatWordAlone},
    {47, 242, {"/video"}, &ChatWordVideo},
};

}  // namespace

REGISTER_CHAT_WORDS(kChatWordsWindows);
