#pragma once
// A line of the packets' notices in the chat window: the window manager's message 1 with the
// text, its colour (0x00BBGGRR, 0 for white) and its line kind, through the context's window
// notices (which tests replace).
#include <cstdint>
#include <string>

#include "context/windownotices.h"
#include "core/shell/messagenumbers.h"

// The red of a line that says something was refused or failed.
inline constexpr uint32_t kRefusalColour = 0x0000FF;

inline void ChatNoticeLine(const std::string& text, uint32_t colour, intptr_t kind = 0) {
  ContextWindowNotices().ManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), colour, kind);
}
