#pragma once
// The numbers of the messages windows take (UIWindow::HandleMessage), and the answers that mean
// something to the sender. The space is the windows' own: a manager message or a mode message of
// the same number means something else. Never renumber.
#include <cstdint>

inline constexpr int kWndMsgEnter = 0;        // Enter, the default action; the video window's key (a1)
inline constexpr int kWndMsgCandidates = 65;  // the input method's candidates (a1: the page, a2-a4 its numbers)
inline constexpr int kWndMsgKeyDown = 256;    // a1: the virtual key; a2: the key data

// The answer to kWndMsgKeyDown of a control that used the key up.
inline constexpr int64_t kKeyConsumed = 3;
