// The administrators' chat words: the kill broadcast, summoning, moving and finding players,
// monsters and items, resets and the map type. The server decides whether the account may use
// them; here only their words and arguments are told apart.
#include <optional>

#include "context/chatcommandline.h"
#include "context/chatstate.h"
#include "context/chatwordrules.h"
#include "context/chatwords.h"

namespace {

// A monster's or an item's name may have blanks: every further word belongs to it.
std::optional<int32_t> ChatWordThingName(const ChatCommandLine& line, ChatCommandArgs& args) {
  if (line.Count() < 2) return std::nullopt;
  args.arg1 = line.WordsJoined(2);
  return -1;
}

// A map and, given both, the cell; any other count of words moves to the map's default cell.
std::optional<int32_t> ChatWordMapMove(const ChatCommandLine& line, ChatCommandArgs& args) {
  const size_t n = line.Count();
  if (n < 2) return std::nullopt;
  args.arg1 = line.Word(2);
  args.arg2 = n == 4 ? line.Word(3) : "0";
  args.arg3 = n == 4 ? line.Word(4) : "0";
  return -1;
}

std::optional<int32_t> ChatWordMapType(const ChatCommandLine& line, ChatCommandArgs& args) {
  if (line.Count() != 4) return std::nullopt;
  args.arg1 = line.Word(2);
  args.arg2 = line.Word(3);
  args.arg3 = line.Word(4);
  return -1;
}

// As many of words 2 to 4 as there are; further words are left out.
std::optional<int32_t> ChatWordShift(const ChatCommandLine& line, ChatCommandArgs& args) {
  const size_t n = line.Count();
  if (n >= 2) args.arg1 = line.Word(2);
  if (n >= 3) args.arg2 = line.Word(3);
  if (n >= 4) args.arg3 = line.Word(4);
  return -1;
}

const ChatWordRow kChatWordsAdmin[] = {
    {13, 4, {"/kill"}, &ChatWordMessageText},
    // /몬스터, /아이템
    {24, 48, {"/\xB8\xF3\xBD\xBA\xC5\xCD", "/\xBE\xC6\xC0\xCC\xC5\xDB", "/item", "/monster"}, &ChatWordThingName},
    {25, 49, {"/\xB8\xCA\xC0\xCC\xB5\xBF", "/mapmove", "/mm"}, &ChatWordMapMove},  // /맵이동
    {27, 58, {"/sm"}, &ChatWordOneName},
    {28, 61, {"/resetstate"}, &ChatWordAlone},
    {29, 62, {"/resetskill"}, &ChatWordAlone},
    {30, 63, {"/changemaptype", "/cmt"}, &ChatWordMapType},
    {32, 88, {"/hide"}, &ChatWordAlone},
    {35, 93, {"/remove"}, &ChatWordOneName},
    {36, 96, {"/summon"}, &ChatWordOneName},
    {37, 94, {"/shift"}, &ChatWordShift},
    {38, 95, {"/recall"}, &ChatWordOneName},
    {39, 141, {"/check"}, &ChatWordOneName},
    {40, 142, {"/rc"}, &ChatWordOneName},
    {41, 99, {"/\xBF\xE4\xB1\xDD"}, &ChatWordAlone},  // /요금
    {71, 249, {"/prison"}, &ChatWordOptionalWord2},
};

}  // namespace

REGISTER_CHAT_WORDS(kChatWordsAdmin);
