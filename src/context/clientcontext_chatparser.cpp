// The chat command parser: whether a typed line is ordinary chat or a command, which command, and
// which of its words or bytes are the arguments. The words whose commands take arguments are tested
// first, by the rows their families registered (chatwords.h); any other word is looked up in the
// command table.
#include <optional>
#include <string>

#include "context/chatcommandline.h"
#include "context/chatstate.h"
#include "context/chatwords.h"
#include "context/contexthooks.h"
#include "context/socialstate.h"

int32_t ChatState::ParseChatCommand(const char* text, int32_t& commandId, ChatCommandArgs& args) {
  commandId = kUnknownCommand;
  if (!text) return -1;
  const ChatCommandLine line(text);
  if (line.Count() == 0) return -1;
  if (text[0] != '/') {
    commandId = 0;
    return 0;
  }
  for (const ChatWordRegistry::Entry& row : RegisteredChatWords().RowsOf(line.Word1())) {
    if (const std::optional<int32_t> result = row.rule(line, args)) {
      commandId = row.id;
      return *result;
    }
  }
  commandId = LookupChatCommand(line.Word1().c_str());
  return -1;
}

void SocialState::BuildHiText(const char* text) {
  ContextHooks& hooks = GetContextHooks();
  if (!hooks.gameMode()) return;
  const std::string greeting = std::string("(Hi) ") + (text ? text : "*^_^*");
  for (const CPartyMemberRecord& friendEntry : m_friendList) hooks.whisper(friendEntry.m_name.c_str(), greeting);
}
