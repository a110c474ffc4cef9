#include "windows/social/entryqueueviewer.h"

#include "core/shell/messagenumbers.h"
#include "ui/controls/textviewer.h"
#include "ui/skinmgr.h"

namespace entryqueueviewer {

namespace {

constexpr int kViewerX = 10;
constexpr int kViewerY = 22;
constexpr int kViewerChipX = 2;
constexpr int kViewerChipY = 2;

}  // namespace

UITextViewer* AddViewer(UIWindow& window, int width, int height) {
  auto* viewer = new UITextViewer();
  viewer->Init(kViewerX, kViewerY, width, height, 0);
  int red = 0, green = 0, blue = 0;
  GetColorChip(kViewerChipX, kViewerChipY, red, green, blue);
  viewer->m_backRed = static_cast<uint32_t>(red);
  viewer->m_backGreen = static_cast<uint32_t>(green);
  viewer->m_backBlue = static_cast<uint32_t>(blue);
  window.AddChild(viewer);
  return viewer;
}

void AppendLine(UITextViewer& viewer, const std::string& line) {
  viewer.HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(line.c_str()), kRowBytes, 0, 0);
}

}  // namespace entryqueueviewer
