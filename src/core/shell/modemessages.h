#pragma once
// The numbers of the messages that windows, scripts and the window procedure send to the current
// mode (CMode::HandleMessage). The game's windows and packets use the same numbers: never renumber.

inline constexpr int kModeMsgQuit = 2;         // leave the mode loop and end the process
inline constexpr int kModeMsgEmotion = 31;     // a1: the emotion number
inline constexpr int kModeMsgScreenshot = 68;  // a1: an optional file-name prefix text
