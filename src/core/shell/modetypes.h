#pragma once
// The mode types: which mode the mode runner makes next.

inline constexpr int kModeLogin = 0;  // account, server and character selection
inline constexpr int kModeGame = 1;   // a character on a map
