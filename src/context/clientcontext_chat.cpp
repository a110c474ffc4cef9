// The chat command table and the emotion commands.
#include "context/clientcontext.h"

const CClientContext::ChatCommand* CClientContext::FindChatCommand(const std::string& name) const {
  auto it = m_chatCommands.find(name);
  return it == m_chatCommands.end() ? nullptr : &it->second;
}

// Not built yet: no command is added; whoever knows the commands adds them.
void CClientContext::BuildChatCommandTable() {}

// Not built yet: there is no emotion command.
void CClientContext::BuildEmotionCommands() {}
