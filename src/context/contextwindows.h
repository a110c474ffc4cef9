#pragma once
// The windows the client context keeps current: it tells an open window to rebuild itself from the
// context by a window message, and skips a window that is not open.
#include <functional>

class UIWindow;

// The window ids the context addresses.
inline constexpr int kShortCutWndId = 36;        // the shortcut bar
inline constexpr int kNewSkillListWndId = 37;    // the skill tree
inline constexpr int kHomunSkillListWndId = 114;  // the homunculus's skill list
inline constexpr int kMercSkillListWndId = 126;   // the mercenary's skill list
inline constexpr int kSkillRefreshWndId = 159;    // refreshed with the character's skills

// Window message: rebuild from the context (all four values 0).
inline constexpr int kWindowMsgRefresh = 23;

// Sends the message with four zero values to the window of that id when it is open.
void SendContextWindowMessage(int windowId, int message);

// Where the open windows are found: the window manager, unless a test puts its own look-up in
// (null restores the window manager's).
using ContextWindowLookup = std::function<UIWindow*(int windowId)>;
void SetContextWindowLookup(ContextWindowLookup lookup);
