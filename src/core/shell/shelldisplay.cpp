#include "core/shell/shelldisplay.h"

#include <utility>

namespace {

class NoDisplay final : public IShellDisplay {
 public:
  void DeviceSize(int& width, int& height) override { width = height = 0; }
  bool RendererSize(int&, int&) override { return false; }
  void FlipToGdi() override {}
  void SaveFrame() override {}
  void RestoreFrame() override {}
  void PresentScene() override {}
  void DrawFilledRect(int, int, int, int, uint32_t) override {}
  void DrawText(int, int, const char*, uint32_t) override {}
  void DrawActFrame(int, int, const CActRes*, const CSprRes*, int, int, float, float, uint32_t, uint32_t) override {}
  void SaveScreenshotJpeg(const char*, CBitmapRes*) override {}
};

NoDisplay g_noDisplay;
IShellDisplay* g_display = nullptr;

}  // namespace

IShellDisplay& ShellDisplay() { return g_display ? *g_display : g_noDisplay; }

IShellDisplay* SetShellDisplay(IShellDisplay* display) { return std::exchange(g_display, display); }
