#include "platform/gfx_device.h"

#include <algorithm>

#include "platform/window.h"

namespace gfx {

DeviceBase::DeviceBase() { ResetStates(); }

void DeviceBase::ResetStates() {
  std::fill(std::begin(m_renderStates), std::end(m_renderStates), 0u);
  m_renderStates[RS_TEXTUREPERSPECTIVE] = 1;
  m_renderStates[RS_ZENABLE] = 1;
  m_renderStates[RS_ZWRITEENABLE] = 1;
  m_renderStates[RS_SRCBLEND] = BLEND_ONE;
  m_renderStates[RS_DESTBLEND] = BLEND_ZERO;
  m_renderStates[RS_CULLMODE] = CULL_CCW;
  m_renderStates[RS_ZFUNC] = CMP_LESSEQUAL;
  m_renderStates[RS_ALPHAFUNC] = CMP_ALWAYS;
  m_renderStates[RS_LIGHTING] = 1;
  for (uint32_t s = 0; s < kStageCount; ++s) {
    uint32_t* st = m_stageStates[s];
    std::fill(st, st + kStageStateCount, 0u);
    st[TSS_COLOROP] = s == 0 ? TOP_MODULATE : TOP_DISABLE;
    st[TSS_COLORARG1] = TA_TEXTURE;
    st[TSS_COLORARG2] = TA_CURRENT;
    st[TSS_ALPHAOP] = s == 0 ? TOP_SELECTARG1 : TOP_DISABLE;
    st[TSS_ALPHAARG1] = TA_TEXTURE;
    st[TSS_ALPHAARG2] = TA_CURRENT;
    st[TSS_TEXCOORDINDEX] = s;
    st[TSS_ADDRESS] = st[TSS_ADDRESSU] = st[TSS_ADDRESSV] = TADDRESS_WRAP;
    st[TSS_MAGFILTER] = TFILTER_POINT;
    st[TSS_MINFILTER] = TFILTER_POINT;
    st[TSS_MIPFILTER] = TFP_NONE;
    m_textures[s] = nullptr;
  }
}

uint32_t DeviceBase::GetRenderState(RenderState state) const {
  return state < kRenderStateCount ? m_renderStates[state] : 0;
}

uint32_t DeviceBase::GetTextureStageState(uint32_t stage, StageState state) const {
  return stage < kStageCount && state < kStageStateCount ? m_stageStates[stage][state] : 0;
}

void DeviceBase::SetRenderState(RenderState state, uint32_t value) {
  if (state < kRenderStateCount) m_renderStates[state] = value;
}

void DeviceBase::SetTextureStageState(uint32_t stage, StageState state, uint32_t value) {
  if (stage >= kStageCount || state >= kStageStateCount) return;
  m_stageStates[stage][state] = value;
  if (state == TSS_ADDRESS) m_stageStates[stage][TSS_ADDRESSU] = m_stageStates[stage][TSS_ADDRESSV] = value;
}

void DeviceBase::SetTexture(uint32_t stage, Surface* surface) {
  if (stage < kStageCount) m_textures[stage] = surface;
}

std::vector<PixelFormat> StandardZBufferFormats() {
  return {
      {PF_ZBUFFER, 16, 0, 0xFFFF, 0, 0},
      {PF_ZBUFFER, 24, 0, 0xFFFFFF00, 0, 0},
      {PF_ZBUFFER | PF_STENCILBUFFER, 32, 0xFF, 0xFFFFFF00, 0, 0},
  };
}

std::vector<PixelFormat> StandardTextureFormats() {
  return {kFormatA1R5G5B5, kFormatA4R4G4B4, kFormatR5G6B5, kFormatX1R5G5B5, kFormatA8R8G8B8, kFormatX8R8G8B8};
}

NullDevice::NullDevice() : zBufferFormats(StandardZBufferFormats()), textureFormats(StandardTextureFormats()) {}

OpenError NullDevice::Open(const DisplayRequest& request) {
  ResetStates();
  if (failOpen != OpenError::None) return failOpen;
  uint32_t width = request.width, height = request.height;
  if (!request.fullScreen && request.window) {
    RECT client = plat::Window().GetClientRect(request.window);
    if (client.right > client.left && client.bottom > client.top) {
      width = static_cast<uint32_t>(client.right - client.left);
      height = static_cast<uint32_t>(client.bottom - client.top);
    }
  }
  m_width = width ? width : defaultWidth;
  m_height = height ? height : defaultHeight;
  m_target = std::make_unique<Surface>(m_width, m_height, displayFormat);
  m_targetUniform = true;
  m_uniformPixel = 0;
  m_memoryCurrent = true;
  m_memoryTouched = false;
  m_open = true;
  return OpenError::None;
}

void NullDevice::Close() {
  m_open = false;
  m_renderTarget = nullptr;
  m_target.reset();
  ResetStates();
}

void NullDevice::FillKeptColour() {
  if (!m_target || m_memoryCurrent) return;
  // Memory never written is zeros already.
  if (m_uniformPixel != 0 || m_memoryTouched) {
    ColorFill(*m_target, nullptr, m_uniformPixel);
    m_memoryTouched = true;
  }
  m_memoryCurrent = true;
}

Surface* NullDevice::RenderTarget() {
  FillKeptColour();
  // The caller may write any pixel.
  m_targetUniform = false;
  m_memoryTouched = true;
  return m_target.get();
}

namespace {

RECT Intersect(const RECT& a, const RECT& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

}  // namespace

void NullDevice::Clear(const RECT& rect, uint32_t flags, uint32_t color, float, uint32_t) {
  if (!(flags & CLEAR_TARGET)) return;
  Surface* target = m_renderTarget ? &static_cast<MemoryOffscreenTarget*>(m_renderTarget)->pixels : m_target.get();
  if (!target) return;
  const RECT whole{0, 0, static_cast<LONG>(target->Width()), static_cast<LONG>(target->Height())};
  RECT r = Intersect(rect, whole);
  if (m_clipped && !m_renderTarget) r = Intersect(r, m_clip);
  if (r.right <= r.left || r.bottom <= r.top) return;
  const uint32_t pixel = ArgbToPixel(target->Format(), color);
  if (target == m_target.get()) {
    if (m_targetUniform && pixel == m_uniformPixel) return;  // the area is that colour already
    if (r.left == 0 && r.top == 0 && r.right == whole.right && r.bottom == whole.bottom) {
      // The whole area in one colour: kept, written when a pixel of it is needed.
      m_targetUniform = true;
      m_uniformPixel = pixel;
      m_memoryCurrent = false;
      return;
    }
    FillKeptColour();
    m_targetUniform = false;
    m_memoryTouched = true;
  }
  ColorFill(*target, &r, pixel);
}

bool NullDevice::SetScreenClip(const RECT* rect) {
  m_clipped = rect != nullptr;
  if (rect) m_clip = *rect;
  return true;
}

std::unique_ptr<OffscreenTarget> NullDevice::CreateRenderTarget(uint32_t width, uint32_t height) {
  if (failRenderTargets || !m_open || !width || !height) return nullptr;
  return std::make_unique<MemoryOffscreenTarget>(width, height);
}

bool NullDevice::SetRenderTarget(OffscreenTarget* target) {
  if (target && (!m_open || target->IsLost())) return false;
  m_renderTarget = target;
  return true;
}

bool NullDevice::CopyRenderTarget(const OffscreenTarget& source, Surface& texture, const RECT& rect) {
  const Surface& pixels = static_cast<const MemoryOffscreenTarget&>(source).pixels;
  RECT r = rect;
  r.left = std::max<LONG>(r.left, 0);
  r.top = std::max<LONG>(r.top, 0);
  r.right = std::min({r.right, static_cast<LONG>(pixels.Width()), static_cast<LONG>(texture.Width())});
  r.bottom = std::min({r.bottom, static_cast<LONG>(pixels.Height()), static_cast<LONG>(texture.Height())});
  return Blit(texture, 0, &r, pixels, 0, &r, false);
}

bool NullDevice::ReadRenderTarget(Surface& dst) {
  if (!m_target) return false;
  FillKeptColour();
  RECT r{0, 0, static_cast<LONG>(m_width), static_cast<LONG>(m_height)};
  return Blit(dst, 0, &r, *m_target, 0, nullptr, false);
}

bool NullDevice::WriteRenderTarget(const Surface& src, const RECT* srcRect, const RECT* dstRect, bool srcColorKey) {
  if (!m_target) return false;
  FillKeptColour();
  m_targetUniform = false;
  m_memoryTouched = true;
  if (!m_clipped) return Blit(*m_target, 0, dstRect, src, 0, srcRect, srcColorKey);
  // Cut to the clip: the part of the source that lands inside it, at the same scale.
  const RECT whole{0, 0, static_cast<LONG>(m_width), static_cast<LONG>(m_height)};
  const RECT s = srcRect ? *srcRect : RECT{0, 0, static_cast<LONG>(src.Width()), static_cast<LONG>(src.Height())};
  const RECT d = dstRect ? *dstRect : whole;
  const RECT cut = Intersect(d, m_clip);
  if (cut.right <= cut.left || cut.bottom <= cut.top) return true;
  if (d.right - d.left != s.right - s.left || d.bottom - d.top != s.bottom - s.top) {
    // A stretched write is made whole into a scratch copy of the area and the clip copied back.
    Surface scratch(m_width, m_height, m_target->Format());
    Blit(scratch, 0, nullptr, *m_target, 0, nullptr, false);
    if (!Blit(scratch, 0, dstRect, src, 0, srcRect, srcColorKey)) return false;
    return Blit(*m_target, 0, &cut, scratch, 0, &cut, false);
  }
  const RECT from{s.left + (cut.left - d.left), s.top + (cut.top - d.top), s.left + (cut.right - d.left),
                  s.top + (cut.bottom - d.top)};
  return Blit(*m_target, 0, &cut, src, 0, &from, srcColorKey);
}

std::unique_ptr<IDevice> CreateNullDevice() { return std::make_unique<NullDevice>(); }

namespace {
NullDevice g_nullDevice;
IDevice* g_device = &g_nullDevice;
}  // namespace

IDevice& Device() { return *g_device; }

void SetDevice(IDevice* device) { g_device = device ? device : &g_nullDevice; }

}  // namespace gfx
