#pragma once
// What the small entry queue windows share: the text viewer at (10, 22) on the skin's dialog
// colour, whose lines wrap at 38 bytes, over the body drawn from 17 pixels down.
#include <string>

#include "ui/uiframewnd.h"

class UITextViewer;
class UIWindow;
class UIWindows;
struct WindowLayout;

// The frame of the small entry queue windows: the caption over the body, the viewer, nothing to do
// at a frame or on going.
class UIEntryQueueFrameWnd : public UIFrameWnd {
 public:
  explicit UIEntryQueueFrameWnd(int captionMessage) : m_captionMessage(captionMessage) {}
  void OnDestroy() override {}
  void OnProcess() override {}
  void OnDraw() override;
  UITextViewer* GetViewer() const { return m_viewer; }

 protected:
  // Where a window of the size stands: (185, 180) of the 640 x 480 design screen, kept centred on
  // larger screens.
  static void PlaceCentred(UIWindows& mgr, WindowLayout& layout, int width, int height);
  UITextViewer* m_viewer = nullptr;

 private:
  int m_captionMessage;
};

namespace entryqueueviewer {

inline constexpr int kBackgroundTop = 17;
inline constexpr int kRowBytes = 38;

// A viewer of the size at (10, 22), on colour-chip cell (2, 2), added to the window.
UITextViewer* AddViewer(UIWindow& window, int width, int height);
// One line (an empty one too) wrapped at kRowBytes.
void AppendLine(UITextViewer& viewer, const std::string& line);

}  // namespace entryqueueviewer
