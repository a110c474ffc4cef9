#pragma once
// The layout file the chat window writes and the next start reads, and the names in it that reach
// the data scripts.
inline constexpr const char* kChatLayoutScript = "SaveData\\ChatWndInfo_U";
inline constexpr const char* kChatLayoutFileName = "SaveData\\ChatWndInfo_U.lua";
inline constexpr const char* kChatLayoutTablePrefix = "ChatSubWnd_";
inline constexpr const char* kChatLayoutDragFlag = "CanDragWnd";
