#pragma once
// A tip link in a text: the tip box window (315) shows the tip when it can be opened.
#include <cstdint>

// The window's button command that shows the selected tip.
inline constexpr int32_t kTipboxShowCommand = 526;

// Opens the tip box window, selects the tip in the tip box manager (when there is one) and sends
// the window its show command; false when the window cannot be opened.
bool ShowTipInTipbox(int32_t tip);
