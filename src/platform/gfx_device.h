#pragma once
// The 3D device: what the renderer asks of the display. A render area of fixed size with a depth
// buffer, render and texture-stage states, textures bound from system-memory surfaces, drawing of
// pre-transformed vertices, clear, present and read-back of the frame.
//
// Backends: OpenGL 3.3 core on the SDL window (gfx_gl.cpp), a null device for runs without display,
// and a recording device that logs every call for tests (gfx_recording.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx_surface.h"
#include "platform/gfx_types.h"
#include "platform/wintypes.h"

namespace gfx {

struct DisplayRequest {
  HWND window = nullptr;
  bool fullScreen = false;
  bool backBuffer = true;
  uint32_t width = 0;  // full screen: the display mode; windowed: the window's client size is used
  uint32_t height = 0;
  uint32_t bitsPerPixel = 0;
  uint32_t refreshRate = 0;
};

// Which creation step failed; the graphics device turns these into its error codes.
enum class OpenError : uint32_t {
  None = 0,
  NoDisplay = 1,          // no display connection or no window behind the handle
  CooperativeLevel = 2,
  NoInterface = 3,
  DeviceNotCreated = 4,  // no rendering context of the required version
  ZBuffer = 5,
  Viewport = 6,
  PrimarySurface = 7,
  Clipper = 8,
  DisplayMode = 9,
  BackBuffer = 10,
};

// An off-screen colour buffer that draws go to while it is the device's render target; its pixels
// are then copied into a texture (the windows that compose their contents into a texture). A
// target must not be the current one when it is destroyed.
class OffscreenTarget {
 public:
  OffscreenTarget(uint32_t width, uint32_t height) : m_width(width), m_height(height) {}
  virtual ~OffscreenTarget() = default;
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;
  uint32_t Width() const { return m_width; }
  uint32_t Height() const { return m_height; }
  // True once the device that made it was closed: the target cannot be drawn to any more.
  virtual bool IsLost() const { return false; }

 private:
  uint32_t m_width;
  uint32_t m_height;
};

class IDevice {
 public:
  virtual ~IDevice() = default;

  virtual OpenError Open(const DisplayRequest& request) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Size of the render area; valid after Open.
  virtual uint32_t Width() const = 0;
  virtual uint32_t Height() const = 0;
  virtual PixelFormat DisplayFormat() const = 0;
  virtual DeviceCaps Caps() const = 0;
  virtual std::vector<PixelFormat> ZBufferFormats() const = 0;
  virtual std::vector<PixelFormat> TextureFormats() const = 0;
  virtual bool CreateZBuffer(const PixelFormat& format) = 0;
  virtual void SetViewport(uint32_t x, uint32_t y, uint32_t width, uint32_t height, float minZ, float maxZ) = 0;

  virtual bool BeginScene() = 0;
  virtual void EndScene() = 0;
  virtual void Clear(const RECT& rect, uint32_t flags, uint32_t color, float z, uint32_t stencil) = 0;
  virtual void SetRenderState(RenderState state, uint32_t value) = 0;
  virtual uint32_t GetRenderState(RenderState state) const = 0;
  virtual void SetTextureStageState(uint32_t stage, StageState state, uint32_t value) = 0;
  virtual uint32_t GetTextureStageState(uint32_t stage, StageState state) const = 0;
  // Binds a surface as the texture of a stage (null: none; an unbound stage reads opaque white).
  virtual void SetTexture(uint32_t stage, Surface* surface) = 0;
  virtual void SetTransform(TransformKind kind, const Matrix4& matrix) = 0;
  virtual void SetLight(uint32_t index, const Light& light) = 0;
  virtual void LightEnable(uint32_t index, bool enable) = 0;
  virtual void DrawPrimitive(PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t vertexCount) = 0;
  virtual void DrawIndexedPrimitive(PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t vertexCount,
                                    const uint16_t* indices, uint32_t indexCount) = 0;
  // Shows the finished frame; 0 or a negative failure code.
  virtual int32_t Present(bool waitForVerticalBlank) = 0;
  virtual void RestoreAllSurfaces() = 0;

  // Copies the whole render area into dst (level 0, display format, at least the render-area size).
  virtual bool ReadRenderTarget(Surface& dst) = 0;
  // Draws a rectangle of a display-format surface onto a rectangle of the render area (null: whole).
  virtual bool WriteRenderTarget(const Surface& src, const RECT* srcRect, const RECT* dstRect, bool srcColorKey) = 0;

  // Off-screen render targets. Creation gives null when no target can be made. While a target is
  // set, clears and draws go to it, with the target's size as the screen and without a depth
  // buffer; null sets the render area back. GetRenderTarget: the one set (null: the render area).
  virtual std::unique_ptr<OffscreenTarget> CreateRenderTarget(uint32_t width, uint32_t height) = 0;
  virtual OffscreenTarget* GetRenderTarget() const = 0;
  virtual bool SetRenderTarget(OffscreenTarget* target) = 0;
  // Copies a rectangle of a target into the same rectangle of a texture surface's level 0 (cut to
  // both). Afterwards the texture's pixels are the device's: see the backends on who holds them.
  virtual bool CopyRenderTarget(const OffscreenTarget& source, Surface& texture, const RECT& rect) = 0;

  // What a frame journal (gfx_journal.h) asks of the device it draws through:
  // Cuts clears, draws and writes of the render area to the rectangle (null: the whole area);
  // targets are not cut. False when the device cannot cut (the journal then redraws whole frames).
  virtual bool SetScreenClip(const RECT* rect) {
    (void)rect;
    return false;
  }
  // Takes the surface's pixels as they are now for the draws that follow (a GPU backend uploads
  // what was written), so that a later write does not reach draws made before it.
  virtual void PrepareTexture(Surface& surface) { (void)surface; }
  // Whether the pictures presented since the last call differed from the one before them; true
  // when the device cannot tell. The frame loop sleeps only after frames that changed nothing.
  virtual bool TakeFrameChanged() { return true; }
  // The window lost what it showed (uncovered, resized): the next present shows the whole frame.
  virtual void ForgetPresentedFrame() {}
  // The calls from here to the next present measure the device and are read back, not shown as a
  // picture: a device in front of another sends them on at once, neither held nor compared.
  virtual void BeginMeasurement() {}
  // The parts of the render area the next present changes (null: unknown, as if all of it). A device
  // that can show part of a picture then sends only those parts to the window.
  virtual void SetPresentDamage(const RECT* rects, size_t count) {
    (void)rects;
    (void)count;
  }
  // What rasterises: the driver's vendor, renderer and version (empty when the device cannot say).
  // Measurements of the rasteriser can be kept for a later run of the same driver.
  virtual std::string DriverName() const { return {}; }
};

// Keeps the states that every backend must remember, with Direct3D 7's defaults.
class DeviceBase : public IDevice {
 public:
  DeviceBase();
  uint32_t GetRenderState(RenderState state) const override;
  uint32_t GetTextureStageState(uint32_t stage, StageState state) const override;
  void SetRenderState(RenderState state, uint32_t value) override;
  void SetTextureStageState(uint32_t stage, StageState state, uint32_t value) override;
  void SetTexture(uint32_t stage, Surface* surface) override;
  Surface* GetTexture(uint32_t stage) const { return stage < kStageCount ? m_textures[stage] : nullptr; }

 protected:
  void ResetStates();
  uint32_t m_renderStates[kRenderStateCount] = {};
  uint32_t m_stageStates[kStageCount][kStageStateCount] = {};
  Surface* m_textures[kStageCount] = {};
};

// The render target of the null device: 32-bit pixels with alpha in memory.
class MemoryOffscreenTarget final : public OffscreenTarget {
 public:
  MemoryOffscreenTarget(uint32_t width, uint32_t height)
      : OffscreenTarget(width, height), pixels(width, height, kFormatA8R8G8B8) {}
  Surface pixels;
};

// No display: states are kept, drawing does nothing; clears and surface writes go to a render
// target in memory, so frame copies and read-back behave.
class NullDevice : public DeviceBase {
 public:
  OpenError Open(const DisplayRequest& request) override;
  void Close() override;
  bool IsOpen() const override { return m_open; }
  uint32_t Width() const override { return m_width; }
  uint32_t Height() const override { return m_height; }
  PixelFormat DisplayFormat() const override { return displayFormat; }
  DeviceCaps Caps() const override { return caps; }
  std::vector<PixelFormat> ZBufferFormats() const override { return zBufferFormats; }
  std::vector<PixelFormat> TextureFormats() const override { return textureFormats; }
  bool CreateZBuffer(const PixelFormat&) override { return true; }
  void SetViewport(uint32_t, uint32_t, uint32_t, uint32_t, float, float) override {}
  bool BeginScene() override { return !failBeginScene; }
  void EndScene() override {}
  void Clear(const RECT& rect, uint32_t flags, uint32_t color, float z, uint32_t stencil) override;
  void SetTransform(TransformKind, const Matrix4&) override {}
  void SetLight(uint32_t, const Light&) override {}
  void LightEnable(uint32_t, bool) override {}
  void DrawPrimitive(PrimitiveType, uint32_t, const void*, uint32_t) override {}
  void DrawIndexedPrimitive(PrimitiveType, uint32_t, const void*, uint32_t, const uint16_t*, uint32_t) override {}
  int32_t Present(bool) override { return m_open ? 0 : -1; }
  void RestoreAllSurfaces() override {}
  bool ReadRenderTarget(Surface& dst) override;
  bool WriteRenderTarget(const Surface& src, const RECT* srcRect, const RECT* dstRect, bool srcColorKey) override;
  // Targets are 32-bit pixels in memory: clears reach them, draws do not, and a copy blits them into
  // the texture surface (whose memory pixels are then the texture's).
  std::unique_ptr<OffscreenTarget> CreateRenderTarget(uint32_t width, uint32_t height) override;
  OffscreenTarget* GetRenderTarget() const override { return m_renderTarget; }
  bool SetRenderTarget(OffscreenTarget* target) override;
  bool CopyRenderTarget(const OffscreenTarget& source, Surface& texture, const RECT& rect) override;
  // Clears and writes of the render area in memory are cut to the rectangle.
  bool SetScreenClip(const RECT* rect) override;
  // Draws nothing: every run of it rasterises alike.
  std::string DriverName() const override { return "null device"; }

  // What the device reports; tests set them before Open.
  PixelFormat displayFormat = kFormatX8R8G8B8;
  DeviceCaps caps;
  std::vector<PixelFormat> zBufferFormats;
  std::vector<PixelFormat> textureFormats;
  bool failBeginScene = false;
  bool failRenderTargets = false;        // CreateRenderTarget gives null
  OpenError failOpen = OpenError::None;  // a creation step that fails
  // Size used when the window has no client area (no window service).
  uint32_t defaultWidth = 1024;
  uint32_t defaultHeight = 768;

  NullDevice();
  // The render area's pixels, for the caller to read or write.
  Surface* RenderTarget();
  // Whether the render area's memory has been written (a clear of the whole area in one colour is
  // kept as that colour until a pixel of it is needed).
  bool RenderTargetTouched() const { return m_memoryTouched; }

 private:
  // Writes a colour kept for the whole render area into its memory; before any other use of it.
  void FillKeptColour();

  bool m_open = false;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  std::unique_ptr<Surface> m_target;
  // A screen-sized area that is cleared every frame and read back only for a picture of it: while
  // all of it is one colour, that colour is kept instead of being written, and the memory stays
  // untouched (it starts as zeros, which is the colour kept at first).
  bool m_targetUniform = true;
  uint32_t m_uniformPixel = 0;
  bool m_memoryCurrent = true;   // the memory holds the area's pixels
  bool m_memoryTouched = false;  // the memory may hold other than zeros
  OffscreenTarget* m_renderTarget = nullptr;
  bool m_clipped = false;
  RECT m_clip{};
};

// The standard z-buffer and texture formats that the backends offer.
std::vector<PixelFormat> StandardZBufferFormats();
std::vector<PixelFormat> StandardTextureFormats();

std::unique_ptr<IDevice> CreateNullDevice();
// OpenGL 3.3 core on the SDL window of the window service (created with OpenGL enabled).
std::unique_ptr<IDevice> CreateGlDevice();
// Whether the OpenGL backend joins consecutive quads and triangle lists into one draw (on by
// default); the flush benchmark turns it off to measure what joining saves.
void SetGlDrawBatching(bool on);
// OpenGL calls made on a thread other than the one whose context they use, since the start (a fault:
// the device's context belongs to the thread that opened it).
uint64_t GlCallsOffContextThread();
// What the window of an OpenGL device shows, read from the back buffer it presents from, into dst
// (32 bits per pixel, the device's size). False for another device, or for one that swaps the
// back buffer at each present, after which it holds nothing defined.
bool ReadGlPresentedPicture(IDevice& device, Surface& dst);

// The process's device (the null device until one is installed). The caller keeps ownership.
IDevice& Device();
void SetDevice(IDevice* device);

}  // namespace gfx
