// The on/off chat commands' settings.
#include "context/clientcontext.h"

void CClientContext::AddChatCommand(const std::string& name, int32_t number, int32_t* setting) {
  m_cmdOnOffSettings[number] = setting;
  if (LookupChatCommand(name.c_str()) == kUnknownCommand) m_extraChatWords[name] = number;
}

const CClientContext::ChatCommand* CClientContext::FindChatCommand(const std::string& name) const {
  int32_t number = LookupChatCommand(name.c_str());
  if (number == kUnknownCommand) {
    auto word = m_extraChatWords.find(name);
    if (word == m_extraChatWords.end()) return nullptr;
    number = word->second;
  }
  auto setting = m_cmdOnOffSettings.find(number);
  m_foundChatCommand = {number, setting == m_cmdOnOffSettings.end() ? nullptr : setting->second};
  return &m_foundChatCommand;
}
