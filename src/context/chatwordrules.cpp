#include "context/chatwordrules.h"
#include "context/chatstate.h"

#include "context/chatcommandline.h"

std::optional<int32_t> ChatWordMessageText(const ChatCommandLine& line, ChatCommandArgs&) {
  return line.TextFrom(line.Word1().size());
}

std::optional<int32_t> ChatWordAlone(const ChatCommandLine&, ChatCommandArgs&) { return -1; }

std::optional<int32_t> ChatWordOneName(const ChatCommandLine& line, ChatCommandArgs& args) {
  if (line.Count() != 2) return std::nullopt;
  args.arg1 = line.Word(2);
  return -1;
}

std::optional<int32_t> ChatWordRestOfLine(const ChatCommandLine& line, ChatCommandArgs& args) {
  if (line.Count() < 2) return std::nullopt;
  args.arg1 = line.Rest(line.Word1().size() + 1);
  return -1;
}

std::optional<int32_t> ChatWordOptionalWord2(const ChatCommandLine& line, ChatCommandArgs& args) {
  if (line.Count() >= 2) args.arg1 = line.Word(2);
  return -1;
}
