// The chat command table and the emotion commands.
#include "context/clientcontext.h"

const CClientContext::ChatCommand* CClientContext::FindChatCommand(const std::string& name) const {
  auto it = m_chatCommands.find(name);
  return it == m_chatCommands.end() ? nullptr : &it->second;
}

// Minimal form: the commands are added by whoever knows them.
void CClientContext::BuildChatCommandTable() {}

// Minimal form: no emotion command yet.
void CClientContext::BuildEmotionCommands() {}
