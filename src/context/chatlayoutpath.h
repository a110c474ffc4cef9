#pragma once
// The layout file the chat window writes and the next start reads.
inline constexpr const char* kChatLayoutFileName = "SaveData\\ChatWndInfo_U.lua";
