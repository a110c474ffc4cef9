#pragma once
// The graphics device: the display mode, the render area the frame is drawn into with its depth
// buffer, the 3D device with its initial states, the display's pixel format and the texture
// limits. It presents frames, clears, keeps a copy of a frame for fades and creates the one frame
// renderer. The 3D device itself is the platform's (gfx::Device(): OpenGL, null or recording).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx_device.h"
#include "platform/wintypes.h"

class CFrameRenderer;
class CSurface;

struct DisplayMode {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t bitsPerPixel = 0;
  uint32_t refreshRate = 0;
};

// Creation flags.
constexpr uint32_t kDeviceFullScreen = 0x1;
constexpr uint32_t kDeviceBackBuffer = 0x2;
constexpr uint32_t kDeviceReserved = 0x4;  // accepted and without effect; start-up has always passed it
constexpr uint32_t kDeviceStencil = 0x8;
constexpr uint32_t kDeviceKeepFpu = 0x10;
// What start-up asks for in a window; full screen adds kDeviceFullScreen.
constexpr uint32_t kDeviceWindowed = kDeviceBackBuffer | kDeviceReserved;

// Result codes of the device.
constexpr int32_t kGfxInitFailed = static_cast<int32_t>(0x82000000);
constexpr int32_t kGfxNoDirectDraw = static_cast<int32_t>(0x82000001);
constexpr int32_t kGfxZBufferFailed = static_cast<int32_t>(0x82000005);
constexpr int32_t kGfxReferencesLeft = static_cast<int32_t>(0x8200000B);
constexpr int32_t kGfxNoPrimary = static_cast<int32_t>(0x8200000E);

// One channel of the display's pixel format: zero bits below the mask, and 8 minus its bit count.
struct ChannelFormat {
  uint32_t shift = 0;
  uint32_t loss = 8;
};

struct DisplayPixelFormat {
  ChannelFormat red, green, blue, alpha;
  uint32_t bitsPerPixel = 0;
  uint32_t redMask = 0, greenMask = 0, blueMask = 0, alphaMask = 0;
};
DisplayPixelFormat DescribePixelFormat(const gfx::PixelFormat& format);

// What the device found when it was made, read by the renderer and the textures.
struct GraphicsDeviceStateData {
  uint8_t TwoStageLightmapSupported = 0;
  uint32_t MipmapDescFlags = 0;
  uint32_t MipmapCapsFlags = 0;
  float TexelOffsetU = 0.5f;
  float TexelOffsetV = 0.5f;
  // Where the texel calibration's results are kept per rasteriser (empty: measured at every start).
  // The client keeps them in its cache folder; a device of another driver or version, another
  // size or pixel format measures again.
  std::string CalibrationCacheFile;

  // Back to the values before any device was made.
  void Reset() { *this = GraphicsDeviceStateData(); }
};
extern GraphicsDeviceStateData GraphicsDeviceState;
constexpr uint32_t kMipmapDescFlags = 0x20000;
constexpr uint32_t kMipmapCapsFlags = 0x400008;

class CGraphicsDevice {
 public:
  int32_t Create(HWND window, const uint8_t* driverGuid, const uint8_t* deviceGuid, const DisplayMode* mode,
                 uint32_t flags);
  int32_t Initialize(const uint8_t* driverGuid, const uint8_t* deviceGuid, const DisplayMode* mode, uint32_t flags);
  int32_t CreateDisplaySurfaces(const DisplayMode* mode, uint32_t flags);
  int32_t Destroy();
  int32_t Present(bool waitForVerticalBlank);
  void Clear(uint32_t color);
  void ClearDepth();
  void SaveFrame();
  void RestoreFrame();
  void RestoreAllSurfaces();
  void AdjustTextureSize(uint32_t& width, uint32_t& height) const;
  CSurface* CreateScreenSurface(uint32_t width, uint32_t height);
  CFrameRenderer* CreateFrameRenderer();
  void DeleteFrameRenderer(CFrameRenderer* renderer);
  bool CalibrateTexelOffset();
  // The calibration's passes over the candidates: the best one (see Algorithms), false when the
  // device cannot draw or read back.
  bool MeasureTexelOffset(uint32_t& best);
  void UpdateMipmapFlags();
  void FlipToGdi() {}  // the display never leaves the desktop on this platform
  // A colour in the display's 16-bit pixel format.
  uint16_t PackColor(uint8_t red, uint8_t green, uint8_t blue) const {
    const DisplayPixelFormat& f = m_pixelFormat;
    return static_cast<uint16_t>(((red >> f.red.loss) << f.red.shift) + ((green >> f.green.loss) << f.green.shift) +
                                 ((blue >> f.blue.loss) << f.blue.shift));
  }

  bool IsFullScreen() const { return m_fullScreen; }
  uint32_t Width() const { return m_width; }
  uint32_t Height() const { return m_height; }
  // The 3D device; null before Create and after Destroy.
  gfx::IDevice* GetDevice() const { return m_device; }
  const DisplayPixelFormat& PixelFormat() const { return m_pixelFormat; }
  const gfx::PixelFormat& DisplayFormat() const { return m_displayFormat; }
  const gfx::DeviceCaps& DeviceDesc() const { return m_caps; }
  // Texture limits, for tests that emulate another device.
  void SetTextureLimits(uint32_t minW, uint32_t minH, uint32_t maxW, uint32_t maxH, uint32_t aspect);
  uint32_t MaxTextureWidth() const { return m_maxTextureWidth; }
  uint32_t MaxTextureHeight() const { return m_maxTextureHeight; }

 private:
  void ReleaseAll();
  void SetInitialStates();

  HWND m_window = nullptr;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  RECT m_windowRect{};
  RECT m_renderRect{};
  gfx::IDevice* m_device = nullptr;
  gfx::DeviceCaps m_caps;
  gfx::PixelFormat m_zBufferFormat;
  gfx::PixelFormat m_displayFormat;
  bool m_fullScreen = false;
  std::unique_ptr<gfx::Surface> m_frameCopy;
  DisplayPixelFormat m_pixelFormat;
  uint32_t m_minTextureWidth = 0;
  uint32_t m_minTextureHeight = 0;
  uint32_t m_maxTextureWidth = 0;
  uint32_t m_maxTextureHeight = 0;
  uint32_t m_maxTextureAspectRatio = 0;
};

CGraphicsDevice* InstanceCGraphicsDevice();

// The z-buffer format of the enumeration: the first offered one whose flags equal the wanted flags
// exactly and whose depth is 16 wins, else the last one with those flags. False when none matches.
bool ChooseZBufferFormat(const std::vector<gfx::PixelFormat>& offered, uint32_t wantedFlags, gfx::PixelFormat& out);
