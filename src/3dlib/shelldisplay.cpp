// The renderer's side of the mode shell's display (core/shell/shelldisplay.h), given before main.
#include "core/shell/shelldisplay.h"

#include "3dlib/actdraw.h"
#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "3dlib/screenquads.h"
#include "3dlib/screentext.h"

namespace {

class RendererDisplay final : public IShellDisplay {
 public:
  void DeviceSize(int& width, int& height) override {
    const CGraphicsDevice* device = InstanceCGraphicsDevice();
    width = static_cast<int>(device->Width());
    height = static_cast<int>(device->Height());
  }
  bool RendererSize(int& width, int& height) override {
    const CFrameRenderer* renderer = InstanceCFrameRenderer();
    if (!renderer) return false;
    width = renderer->GetWidth();
    height = renderer->GetHeight();
    return true;
  }
  void FlipToGdi() override { InstanceCGraphicsDevice()->FlipToGdi(); }
  void SaveFrame() override { InstanceCGraphicsDevice()->SaveFrame(); }
  void RestoreFrame() override { InstanceCGraphicsDevice()->RestoreFrame(); }
  void PresentScene() override {
    CFrameRenderer* renderer = InstanceCFrameRenderer();
    if (renderer && renderer->DrawScene()) renderer->Flip(true);
  }
  void DrawFilledRect(int x, int y, int width, int height, uint32_t argb) override {
    ::DrawFilledRect(x, y, width, height, argb);
  }
  void DrawText(int x, int y, const char* text, uint32_t rgb) override { DrawTextOnScreen(x, y, text, rgb); }
  void DrawActFrame(int x, int y, const CActRes* act, const CSprRes* spr, int action, int motion, float scale,
                    float angle, uint32_t argb, uint32_t rendererFlags) override {
    ::DrawActFrame(x, y, act, spr, action, motion, scale, angle, argb, rendererFlags);
  }
  void SaveScreenshotJpeg(const char* path, CBitmapRes* logo) override {
    if (CFrameRenderer* renderer = InstanceCFrameRenderer()) renderer->SaveScreenshotJpeg(path, logo);
  }
};

RendererDisplay g_rendererDisplay;
[[maybe_unused]] const bool g_given = (SetShellDisplay(&g_rendererDisplay), true);

}  // namespace
