#pragma once
// What the small entry queue windows share: the text viewer at (10, 22) on the skin's dialog
// colour, whose lines wrap at 38 bytes, over the body drawn from 17 pixels down.
#include <string>

class UITextViewer;
class UIWindow;

namespace entryqueueviewer {

inline constexpr int kBackgroundTop = 17;
inline constexpr int kRowBytes = 38;

// A viewer of the size at (10, 22), on colour-chip cell (2, 2), added to the window.
UITextViewer* AddViewer(UIWindow& window, int width, int height);
// One line (an empty one too) wrapped at kRowBytes.
void AppendLine(UITextViewer& viewer, const std::string& line);

}  // namespace entryqueueviewer
