#pragma once
// The numbers of the window manager's messages (UIWindowMgr::OnManagerMessage, and the engine's
// managerMessage hook that reaches it). The space is the manager's own: a window message or a mode
// message of the same number means something else. Never renumber.

inline constexpr int kMgrMsgChatLine = 1;      // value: the text; a1: its colour (0x00BBGGRR)
inline constexpr int kMgrMsgCursorKind = 15;   // value: the mouse cursor's kind
inline constexpr int kMgrMsgCursorFrame = 16;  // value: the frame of the cursor's animation
