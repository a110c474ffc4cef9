#include "3dlib/graphicsdevice.h"

#include "3dlib/renderer.h"

namespace {
constexpr int32_t E_INVALIDARG = static_cast<int32_t>(0x80070057);
}

int32_t CGraphicsDevice::Create(HWND window, const uint8_t*, const uint8_t* deviceGuid, const DisplayMode* mode,
                                uint32_t flags) {
  if (!window || !deviceGuid || ((flags & 1) && !mode)) return E_INVALIDARG;
  m_window = window;
  m_flags = flags;
  m_width = mode && mode->width ? mode->width : 1024;
  m_height = mode && mode->height ? mode->height : 768;
  return 0;
}

int32_t CGraphicsDevice::Destroy() {
  m_window = nullptr;
  return 0;
}

int32_t CGraphicsDevice::Present(bool) { return 0; }

CFrameRenderer* CGraphicsDevice::CreateFrameRenderer() { return new CFrameRenderer(static_cast<int>(m_width), static_cast<int>(m_height)); }

void CGraphicsDevice::DeleteFrameRenderer(CFrameRenderer* renderer) { delete renderer; }

CGraphicsDevice* InstanceCGraphicsDevice() {
  static CGraphicsDevice device;
  return &device;
}
