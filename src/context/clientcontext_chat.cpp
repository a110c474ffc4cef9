// The command option list: what the option script registered.
#include "context/chatstate.h"

void ChatState::AddChatCommand(const std::string& text, int32_t id, ChatCommandSwitch value) {
  m_chatCommandOptions.push_back({text, id, value});
}

const ChatState::ChatCommandOption* ChatState::FindChatCommand(const std::string& text) const {
  for (const ChatCommandOption& option : m_chatCommandOptions) {
    if (option.text == text) return &option;
  }
  return nullptr;
}
