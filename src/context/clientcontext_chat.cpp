// The command option list: what the option script registered.
#include "context/clientcontext.h"

void CClientContext::AddChatCommand(const std::string& text, int32_t id, ChatCommandSwitch value) {
  m_chatCommandOptions.push_back({text, id, value});
}

const CClientContext::ChatCommandOption* CClientContext::FindChatCommand(const std::string& text) const {
  for (const ChatCommandOption& option : m_chatCommandOptions) {
    if (option.text == text) return &option;
  }
  return nullptr;
}
