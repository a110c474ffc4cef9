#pragma once
#include <string>

// The screenshot-post window's pictures in the interface's "sns" folder: the whole-screen and
// part capture buttons and the send button (three looks each), the two mascot pictures, the
// caution mark and the text box's scroll thumb.
bool WriteSnsArt(const std::string& interface);
