#include "3dlib/graphicsdevice.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "3dlib/calibrationcache.h"
#include "3dlib/renderer.h"
#include "3dlib/surface.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "core/config/startupstate.h"
#include "core/math3d.h"
#include "core/shell/errorbox.h"
#include "core/syslib/singleton.h"
#include "platform/window.h"

GraphicsDeviceStateData GraphicsDeviceState;

namespace {

ChannelFormat MaskChannel(uint32_t mask) {
  ChannelFormat c;
  if (!mask) return c;  // shift 0, loss 8
  c.shift = static_cast<uint32_t>(std::countr_zero(mask));
  c.loss = 8 - static_cast<uint32_t>(std::min(8, std::popcount(mask)));
  return c;
}

uint32_t Widen(uint32_t pixel, uint32_t mask, const ChannelFormat& c) { return ((pixel & mask) >> c.shift) << c.loss; }

// The calibration pattern, rows top to bottom: 0 0 W W / 0 0 W W / W W 0 0 / W W 0 0.
constexpr bool kPatternWhite[16] = {false, false, true,  true,  false, false, true,  true,
                                    true,  true,  false, false, true,  true,  false, false};
constexpr uint32_t kNoCell = UINT32_MAX;

// The cell of a calibration pass whose contrast beats bestContrast by most (the earliest of equal
// ones), whose contrast then becomes bestContrast; kNoCell when none qualifies. Pixels are read
// from the rows of the read-back surface, Bytes at a time (0: any pixel size, one call each).
template <uint32_t Bytes>
uint32_t BestCellOf(const gfx::Surface& plain, const DisplayPixelFormat& f, uint32_t columns, uint32_t cells,
                    int32_t& bestContrast) {
  const uint8_t* bits = plain.Bits();
  const size_t pitch = plain.Pitch();
  uint32_t best = kNoCell;
  for (uint32_t m = 0; m < cells; ++m) {
    const uint32_t cx = (m % columns) * 4, cy = (m / columns) * 4;
    int32_t s = 0, dark = 0;
    for (uint32_t i = 0; i < 16; ++i) {
      uint32_t p = 0;
      if constexpr (Bytes == 0) {
        p = plain.ReadPixel(0, cx + i % 4, cy + i / 4);
      } else {
        std::memcpy(&p, bits + (cy + i / 4) * pitch + (cx + i % 4) * Bytes, Bytes);
      }
      const int32_t sum = static_cast<int32_t>(Widen(p, f.redMask, f.red) + Widen(p, f.greenMask, f.green) +
                                               Widen(p, f.blueMask, f.blue));
      (kPatternWhite[i] ? s : dark) += sum;
    }
    if (s >= 5760 && dark <= 384 && s - dark > bestContrast) {
      bestContrast = s - dark;
      best = m;
    }
  }
  return best;
}

}  // namespace

DisplayPixelFormat DescribePixelFormat(const gfx::PixelFormat& f) {
  DisplayPixelFormat d;
  d.red = MaskChannel(f.rMask);
  d.green = MaskChannel(f.gMask);
  d.blue = MaskChannel(f.bMask);
  d.alpha = MaskChannel(f.aMask);
  d.bitsPerPixel = f.bitsPerPixel;
  d.redMask = f.rMask;
  d.greenMask = f.gMask;
  d.blueMask = f.bMask;
  d.alphaMask = f.aMask;
  return d;
}

bool ChooseZBufferFormat(const std::vector<gfx::PixelFormat>& offered, uint32_t wantedFlags, gfx::PixelFormat& out) {
  bool found = false;
  for (const gfx::PixelFormat& f : offered) {
    if (f.flags != wantedFlags) continue;
    out = f;
    found = true;
    if (f.bitsPerPixel == 16) break;
  }
  return found;
}

int32_t CGraphicsDevice::Create(HWND window, const uint8_t* driverGuid, const uint8_t* deviceGuid,
                                const DisplayMode* mode, uint32_t flags) {
  m_window = window;
  if (!window || !deviceGuid || ((flags & kDeviceFullScreen) && !mode)) return kE_INVALIDARG;
  m_fullScreen = (flags & kDeviceFullScreen) != 0;
  if (m_fullScreen) plat::Window().ShowWindow(window, SW_MAXIMIZE);  // shown maximised
  int32_t result = Initialize(driverGuid, deviceGuid, mode, flags);
  if (result < 0) {
    ReleaseAll();
    return result;
  }
  SetInitialStates();
  return result;
}

int32_t CGraphicsDevice::Initialize(const uint8_t*, const uint8_t*, const DisplayMode* mode, uint32_t flags) {
  // Choosing the driver and device needs no GUIDs here: there is one 3D device per process.
  m_device = &gfx::Device();
  ResetTextureFormatTable();
  int32_t result = CreateDisplaySurfaces(mode, flags);
  if (result < 0) return result;
  m_device->SetViewport(0, 0, m_width, m_height, 0.0f, 1.0f);
  uint32_t wanted = gfx::PF_ZBUFFER | ((flags & kDeviceStencil) ? uint32_t{gfx::PF_STENCILBUFFER} : 0u);
  if (!ChooseZBufferFormat(m_device->ZBufferFormats(), wanted, m_zBufferFormat)) return kGfxZBufferFailed;
  m_caps = m_device->Caps();
  if (m_caps.zBufferlessHsr) return 0;
  if (!m_device->CreateZBuffer(m_zBufferFormat)) return kGfxZBufferFailed;
  return 0;
}

int32_t CGraphicsDevice::CreateDisplaySurfaces(const DisplayMode* mode, uint32_t flags) {
  gfx::DisplayRequest request;
  request.window = m_window;
  request.fullScreen = (flags & kDeviceFullScreen) != 0;
  request.backBuffer = (flags & kDeviceBackBuffer) != 0;
  if (mode) {
    request.width = mode->width;
    request.height = mode->height;
    request.bitsPerPixel = mode->bitsPerPixel;
    request.refreshRate = mode->refreshRate;
  }
  gfx::OpenError error = m_device->Open(request);
  if (error != gfx::OpenError::None) return static_cast<int32_t>(0x82000000u | static_cast<uint32_t>(error));
  m_width = m_device->Width();
  m_height = m_device->Height();
  m_renderRect = {0, 0, static_cast<LONG>(m_width), static_cast<LONG>(m_height)};
  m_windowRect = m_renderRect;
  m_displayFormat = m_device->DisplayFormat();
  m_pixelFormat = DescribePixelFormat(m_displayFormat);
  m_frameCopy = std::make_unique<gfx::Surface>(m_width, m_height, m_displayFormat);
  return 0;
}

void CGraphicsDevice::SetInitialStates() {
  using namespace gfx;
  IDevice* d = m_device;
  d->SetRenderState(RS_CULLMODE, CULL_NONE);
  d->SetRenderState(RS_ZFUNC, CMP_LESSEQUAL);
  d->SetRenderState(RS_TEXTUREPERSPECTIVE, 1);
  d->SetRenderState(RS_ALPHAFUNC, CMP_GREATEREQUAL);
  d->SetRenderState(RS_ALPHAREF, 240);
  d->SetRenderState(RS_COLORKEYENABLE, 1);
  d->SetRenderState(RS_ZENABLE, 1);
  d->SetRenderState(RS_ZWRITEENABLE, 1);
  d->SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
  d->SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
  d->SetTextureStageState(0, TSS_TEXCOORDINDEX, 0);
  d->SetTextureStageState(0, TSS_COLOROP, TOP_MODULATE);
  d->SetTextureStageState(0, TSS_COLORARG1, TA_TEXTURE);
  d->SetTextureStageState(0, TSS_COLORARG2, TA_DIFFUSE);
  d->SetTextureStageState(0, TSS_ALPHAOP, TOP_MODULATE);
  d->SetTextureStageState(0, TSS_ALPHAARG1, TA_TEXTURE);
  d->SetTextureStageState(0, TSS_ALPHAARG2, TA_DIFFUSE);
  d->SetTextureStageState(1, TSS_TEXCOORDINDEX, 1);
  d->SetTextureStageState(1, TSS_COLORARG1, TA_TEXTURE);
  d->SetTextureStageState(1, TSS_COLOROP, TOP_MODULATEALPHA_ADDCOLOR);
  d->SetTextureStageState(1, TSS_COLORARG2, TA_CURRENT);
  d->SetTextureStageState(1, TSS_ALPHAOP, TOP_DISABLE);
  d->SetTextureStageState(2, TSS_COLOROP, TOP_DISABLE);
  d->SetTextureStageState(2, TSS_ALPHAOP, TOP_DISABLE);
  d->SetTextureStageState(0, TSS_ADDRESSV, TADDRESS_WRAP);
  d->SetTextureStageState(0, TSS_MINFILTER, TFILTER_LINEAR);
  d->SetTextureStageState(0, TSS_MAGFILTER, TFILTER_LINEAR);
  d->SetTextureStageState(1, TSS_MINFILTER, TFILTER_LINEAR);
  d->SetTextureStageState(1, TSS_MAGFILTER, TFILTER_LINEAR);
  d->SetTextureStageState(0, TSS_ADDRESS, TADDRESS_CLAMP);
  d->SetTextureStageState(1, TSS_ADDRESS, TADDRESS_BORDER);
  d->SetTextureStageState(1, TSS_BORDERCOLOR, 0xFF000000);
}

void CGraphicsDevice::ReleaseAll() {
  if (m_device) m_device->Close();
  m_device = nullptr;
  m_frameCopy.reset();
}

int32_t CGraphicsDevice::Destroy() {
  ReleaseAll();
  m_width = m_height = 0;
  m_fullScreen = false;
  return 0;
}

int32_t CGraphicsDevice::Present(bool waitForVerticalBlank) {
  if (!m_device || !m_device->IsOpen()) return kGfxNoPrimary;
  return m_device->Present(waitForVerticalBlank);
}

void CGraphicsDevice::Clear(uint32_t color) {
  if (m_device) m_device->Clear(m_renderRect, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, color, 1.0f, 0);
}

void CGraphicsDevice::ClearDepth() {
  if (m_device) m_device->Clear(m_renderRect, gfx::CLEAR_ZBUFFER, 0, 1.0f, 0);
}

void CGraphicsDevice::SaveFrame() {
  if (m_device && m_device->IsOpen() && m_frameCopy) m_device->ReadRenderTarget(*m_frameCopy);
}

void CGraphicsDevice::RestoreFrame() {
  if (m_device && m_device->IsOpen() && m_frameCopy) m_device->WriteRenderTarget(*m_frameCopy, nullptr, nullptr, false);
}

void CGraphicsDevice::RestoreAllSurfaces() {
  if (m_device) m_device->RestoreAllSurfaces();
}

void CGraphicsDevice::SetTextureLimits(uint32_t minW, uint32_t minH, uint32_t maxW, uint32_t maxH, uint32_t aspect) {
  m_minTextureWidth = minW;
  m_minTextureHeight = minH;
  m_maxTextureWidth = maxW;
  m_maxTextureHeight = maxH;
  m_maxTextureAspectRatio = aspect;
}

void CGraphicsDevice::AdjustTextureSize(uint32_t& width, uint32_t& height) const {
  auto side = [](uint32_t v, uint32_t lo, uint32_t hi) {
    uint32_t p = v <= 1 ? 1 : std::bit_ceil(v);
    if (p < lo) p = lo;
    if (hi && p > hi) p = hi;
    return p;
  };
  uint32_t w = side(width, m_minTextureWidth, m_maxTextureWidth);
  uint32_t h = side(height, m_minTextureHeight, m_maxTextureHeight);
  if (const uint32_t a = m_maxTextureAspectRatio) {
    if (w / h > a) h = w / a;
    if (h / w > a) w = h / a;
  }
  width = w;
  height = h;
}

CSurface* CGraphicsDevice::CreateScreenSurface(uint32_t width, uint32_t height) {
  if (width <= m_maxTextureWidth && height <= m_maxTextureHeight) {
    return CreateTexture(static_cast<int>(width), static_cast<int>(height), 0, nullptr);
  }
  return new CSurfaceWallpaper(m_width, m_height);
}

void CGraphicsDevice::UpdateMipmapFlags() {
  const bool on = StartupState.SetupSettings.trilinearFilter != 0 && m_caps.linearMipLinear;
  GraphicsDeviceState.MipmapDescFlags = on ? kMipmapDescFlags : 0;
  GraphicsDeviceState.MipmapCapsFlags = on ? kMipmapCapsFlags : 0;
}

CFrameRenderer* CGraphicsDevice::CreateFrameRenderer() {
  if (m_pixelFormat.redMask == 0x001F) {
    ShowErrorBox("BGR 565 MODE. NOT SUPPORTED");
  } else if (m_pixelFormat.redMask != 0xF800 && m_pixelFormat.redMask != 0x7C00 && m_pixelFormat.bitsPerPixel != 32) {
    ShowErrorBox("NOT SUPPORTED MODE");
  }
  if (m_device) {
    m_caps = m_device->Caps();
    SetTextureLimits(m_caps.minTextureWidth, m_caps.minTextureHeight, m_caps.maxTextureWidth, m_caps.maxTextureHeight,
                     m_caps.maxTextureAspectRatio);
    const bool twoStages = m_caps.maxTextureBlendStages >= 2 && m_caps.modulateAlphaAddColor;
    GraphicsDeviceState.TwoStageLightmapSupported = twoStages ? 1 : 0;
    UpdateMipmapFlags();
  }
  auto* renderer = new CFrameRenderer(m_device);
  renderer->SetScreenSize(static_cast<int>(m_width), static_cast<int>(m_height));
  renderer->SetGuardBand(-640.0f, static_cast<float>(m_width) + 640.0f, -480.0f, static_cast<float>(m_height) + 480.0f);
  CalibrateTexelOffset();
  return renderer;
}

void CGraphicsDevice::DeleteFrameRenderer(CFrameRenderer* renderer) { delete renderer; }

bool CGraphicsDevice::CalibrateTexelOffset() {
  using namespace gfx;
  if (!m_device || !m_device->IsOpen()) return false;
  const std::string key = CalibrationKey(*m_device, m_width, m_height, m_displayFormat);
  const std::string& cache = GraphicsDeviceState.CalibrationCacheFile;
  uint32_t best = 0;
  if (cache.empty() || key.empty() || !ReadCalibration(cache, key, best)) {
    if (!MeasureTexelOffset(best)) return false;
    if (!cache.empty() && !key.empty()) StoreCalibration(cache, key, best);
  } else {
    // The states the passes leave behind, as if they had run.
    IDevice* d = m_device;
    d->SetRenderState(RS_ALPHATESTENABLE, 0);
    d->SetRenderState(RS_ALPHABLENDENABLE, 0);
    d->SetRenderState(RS_ZENABLE, 0);
    d->SetTexture(0, nullptr);
  }
  GraphicsDeviceState.TexelOffsetU = static_cast<float>(best % 256) / 256.0f;
  GraphicsDeviceState.TexelOffsetV = static_cast<float>(best / 256) / 256.0f;
  m_device->SetTextureStageState(0, TSS_MINFILTER, TFILTER_LINEAR);
  m_device->SetTextureStageState(0, TSS_MAGFILTER, TFILTER_LINEAR);
  return true;
}

bool CGraphicsDevice::MeasureTexelOffset(uint32_t& result) {
  using namespace gfx;
  CSurface target(m_width, m_height);
  CTexture pattern(4, 4, 0);
  uint32_t pixels[16];
  for (int i = 0; i < 16; ++i) pixels[i] = kPatternWhite[i] ? 0xFFFFFFFFu : 0u;
  pattern.Upload(0, 0, 4, 4, pixels, false, 0);
  if (!target.GetSurface() || !pattern.GetSurface()) return false;

  IDevice* d = m_device;
  // Tens of thousands of draws, each pass read back: nothing of them is a frame to keep or compare.
  d->BeginMeasurement();
  d->SetRenderState(RS_ALPHATESTENABLE, 0);
  d->SetRenderState(RS_ALPHABLENDENABLE, 0);
  d->SetRenderState(RS_ZENABLE, 0);
  d->SetTextureStageState(0, TSS_MINFILTER, TFILTER_LINEAR);
  d->SetTextureStageState(0, TSS_MAGFILTER, TFILTER_LINEAR);
  d->SetTexture(0, pattern.GetSurface());

  const uint32_t columns = m_width / 4, rows = m_height / 4, cells = columns * rows;
  if (!cells) return false;
  const float tw = static_cast<float>(pattern.GetWidth()), th = static_cast<float>(pattern.GetHeight());
  uint32_t best = 0x8080;
  int32_t bestContrast = -1024;
  bool ok = true;
  for (uint32_t base = 0; base < 0x10000 && ok; base += cells) {
    const uint32_t passCells = std::min(cells, 0x10000 - base);
    d->Clear(m_renderRect, CLEAR_TARGET | CLEAR_ZBUFFER, 0, 1.0f, 0);
    if (!d->BeginScene()) {
      ok = false;
      break;
    }
    // One strip per cell; a device that can joins them into few draws.
    for (uint32_t m = 0; m < passCells; ++m) {
      const uint32_t k = base + m;
      const float ou = static_cast<float>(k % 256) / 256.0f, ov = static_cast<float>(k / 256) / 256.0f;
      const float x = static_cast<float>((m % columns) * 4), y = static_cast<float>((m / columns) * 4);
      const float u0 = ou / tw, u1 = (ou + 4) / tw, v0 = ov / th, v1 = (ov + 4) / th;
      const ScreenVertex strip[4] = {{x, y, 0.00001f, 0.99999f, 0xFFFFFFFF, 0xFFFFFFFF, u0, v0},
                                     {x, y + 4, 0.00001f, 0.99999f, 0xFFFFFFFF, 0xFFFFFFFF, u0, v1},
                                     {x + 4, y, 0.00001f, 0.99999f, 0xFFFFFFFF, 0xFFFFFFFF, u1, v0},
                                     {x + 4, y + 4, 0.00001f, 0.99999f, 0xFFFFFFFF, 0xFFFFFFFF, u1, v1}};
      d->DrawPrimitive(PT_TRIANGLESTRIP, kFvfScreen, strip, 4);
    }
    d->EndScene();
    gfx::Surface* plain = target.GetSurface();
    if (!d->ReadRenderTarget(*plain)) {
      ok = false;
      break;
    }
    const uint32_t bytes = plain->BytesPerPixel();
    const uint32_t cell = bytes == 4   ? BestCellOf<4>(*plain, m_pixelFormat, columns, passCells, bestContrast)
                          : bytes == 2 ? BestCellOf<2>(*plain, m_pixelFormat, columns, passCells, bestContrast)
                                       : BestCellOf<0>(*plain, m_pixelFormat, columns, passCells, bestContrast);
    if (cell != kNoCell) best = base + cell;
  }
  d->SetTexture(0, nullptr);
  result = best;
  return ok;
}

CGraphicsDevice* InstanceCGraphicsDevice() { return CSingleton<CGraphicsDevice>::GetInstance(); }
