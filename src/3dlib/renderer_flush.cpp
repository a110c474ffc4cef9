// The once-per-frame flush of the render lists, in its fixed order.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "3dlib/texture.h"
#include "core/shell/errorbox.h"
#include "platform/cpuyield.h"

using namespace gfx;

namespace {

uint32_t FloatBits(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, 4);
  return bits;
}

Surface* SurfaceOf(CTexture* texture) { return texture ? texture->GetSurface() : nullptr; }

// Two-texture polygons sort by their first texture, then their second, then address. The keys are
// read once into a row of their own and sorted there: the sort's comparisons then read no polygon.
template <class Poly>
void SortByTextures(std::vector<Poly*>& list) {
  struct Keyed {
    const CTexture* texture0;
    const CTexture* texture1;
    Poly* poly;
  };
  // Drawing runs on one thread; the row keeps its storage from frame to frame.
  static thread_local std::vector<Keyed> keyed;
  keyed.clear();
  keyed.reserve(list.size());
  for (Poly* poly : list) keyed.push_back({poly->texture0, poly->texture1, poly});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.texture0 != b.texture0) return std::less<const CTexture*>()(a.texture0, b.texture0);
    if (a.texture1 != b.texture1) return std::less<const CTexture*>()(a.texture1, b.texture1);
    return std::less<const Poly*>()(a.poly, b.poly);
  });
  for (size_t i = 0; i < keyed.size(); ++i) list[i] = keyed[i].poly;
}

// Two-texture polygons draw without the processor hand-over.
void DrawTwoTexture(IDevice* device, const MaskedPoly* poly) {
  const auto type = static_cast<PrimitiveType>(poly->primitiveType);
  const auto count = static_cast<uint32_t>(poly->vertexCount);
  if (poly->indexCount) {
    device->DrawIndexedPrimitive(type, kFvfScreen2, poly->vertices, count, poly->indices,
                                 static_cast<uint32_t>(poly->indexCount));
  } else {
    device->DrawPrimitive(type, kFvfScreen2, poly->vertices, count);
  }
}

}  // namespace

namespace {

// One polygon with at least one vertex, as the flush draws every queued one: inlined there.
inline void DrawVertices(const RenderPoly* poly, gfx::IDevice* device) {
  const auto type = static_cast<gfx::PrimitiveType>(poly->primitiveType);
  if (poly->indexCount) {
    device->DrawIndexedPrimitive(type, gfx::kFvfScreen, poly->vertices, static_cast<uint32_t>(poly->vertexCount),
                                 poly->indices, static_cast<uint32_t>(poly->indexCount));
  } else {
    device->DrawPrimitive(type, gfx::kFvfScreen, poly->vertices, static_cast<uint32_t>(poly->vertexCount));
    plat::YieldToBusyThreads();
  }
}

}  // namespace

void DrawRenderPolyNow(const RenderPoly* poly, gfx::IDevice* device) {
  if (!poly || !device || poly->vertexCount <= 0) return;
  DrawVertices(poly, device);
}

void CFrameRenderer::BindTexture0(CTexture* texture) {
  if (texture == m_curTex0) return;
  m_device->SetTexture(0, SurfaceOf(texture));
  m_curTex0 = texture;
}

void CFrameRenderer::BindTexture1(CTexture* texture) {
  if (texture == m_curTex1) return;
  m_device->SetTexture(1, SurfaceOf(texture));
  m_curTex1 = texture;
}

void CFrameRenderer::DrawPoly(const RenderPoly* poly) {
  if (!poly) return;
  BindTexture0(poly->texture);
  if (poly->vertexCount <= 0 || !m_device) return;
  DrawVertices(poly, m_device);
}

void CFrameRenderer::DrawList(std::vector<RenderPoly*>& list, bool sortByTexture) {
  if (sortByTexture) {
    std::sort(list.begin(), list.end(), [](const RenderPoly* a, const RenderPoly* b) {
      const CTexture* ta = a ? a->texture : nullptr;
      const CTexture* tb = b ? b->texture : nullptr;
      return ta != tb ? std::less<const CTexture*>()(ta, tb) : std::less<const RenderPoly*>()(a, b);
    });
  }
  for (const RenderPoly* poly : list) DrawPoly(poly);
}

void CFrameRenderer::DrawKeyed(std::vector<KeyedPoly>& list, CDepthOrder* order) {
  if (order) order->Sort(list);
  // The depth order visits the pooled polygons out of their memory order, a cache miss each in a
  // crowd: a polygon a few places ahead (its header and a quad's four vertices, three lines) is
  // asked for while this one draws.
  constexpr size_t kAhead = 8;
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) {
      const char* ahead = reinterpret_cast<const char*>(list[i + kAhead].poly);
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
      __builtin_prefetch(ahead + 128);
    }
    DrawPoly(list[i].poly);
  }
}

void CFrameRenderer::DrawPerPolyBlend(std::vector<RenderPoly*>& list) {
  // A preset sets the same stage states each time and nothing here sets others between the
  // polygons: the preset of the polygon before is still set (effects file runs of one preset).
  bool applied = false;
  uint32_t preset = 0;
  for (const RenderPoly* poly : list) {
    if (!poly) continue;
    BindTexture0(poly->texture);
    if (!applied || poly->blendPreset != preset) {
      ApplyBlendPreset(poly->blendPreset);
      preset = poly->blendPreset;
      applied = true;
    }
    RS(RS_SRCBLEND, poly->srcBlend);
    RS(RS_DESTBLEND, poly->destBlend);
    if (poly->vertexCount > 0) DrawRenderPolyNow(poly, m_device);
  }
}

void CFrameRenderer::DrawGround() {
  SortByTextures(m_ground);
  for (const GroundPoly* poly : m_ground) {
    if (poly->vertexCount <= 0) continue;
    BindTexture0(poly->texture0);
    BindTexture1(poly->texture1);
    DrawTwoTexture(m_device, poly);
  }
}

void CFrameRenderer::DrawMasked() {
  SortByTextures(m_masked);
  TSS(0, TSS_COLOROP, TOP_SELECTARG1);
  TSS(0, TSS_COLORARG1, TA_TEXTURE);
  TSS(0, TSS_ALPHAOP, TOP_SELECTARG1);
  TSS(0, TSS_ALPHAARG1, TA_TEXTURE);
  TSS(1, TSS_COLOROP, TOP_MODULATE);
  TSS(1, TSS_COLORARG1, TA_TEXTURE);
  TSS(1, TSS_COLORARG2, TA_CURRENT);
  TSS(1, TSS_ALPHAOP, TOP_MODULATE);
  TSS(1, TSS_ALPHAARG1, TA_TEXTURE);
  TSS(1, TSS_ALPHAARG2, TA_CURRENT);
  TSS(2, TSS_COLOROP, TOP_DISABLE);
  TSS(2, TSS_ALPHAOP, TOP_DISABLE);
  TSS(0, TSS_ADDRESS, TADDRESS_WRAP);
  TSS(1, TSS_ADDRESS, TADDRESS_CLAMP);
  for (const MaskedPoly* poly : m_masked) {
    if (poly->vertexCount <= 0) continue;
    // Always bound: the pattern and the mask change together.
    m_device->SetTexture(0, SurfaceOf(poly->texture0));
    m_device->SetTexture(1, SurfaceOf(poly->texture1));
    m_curTex0 = poly->texture0;
    m_curTex1 = poly->texture1;
    DrawTwoTexture(m_device, poly);
  }
  TSS(0, TSS_COLOROP, TOP_MODULATE);
  TSS(0, TSS_COLORARG1, TA_TEXTURE);
  TSS(0, TSS_ALPHAOP, TOP_MODULATE);
  TSS(0, TSS_ALPHAARG1, TA_TEXTURE);
  TSS(1, TSS_COLOROP, TOP_DISABLE);
  TSS(1, TSS_ALPHAOP, TOP_DISABLE);
  TSS(0, TSS_ADDRESS, TADDRESS_CLAMP);
  TSS(1, TSS_ADDRESS, TADDRESS_BORDER);
  BindTexture1(nullptr);
}

void CFrameRenderer::ApplyFogState() {
  const float start = RenderOptions.FogStart * 1490.0f + 10.0f, end = RenderOptions.FogEnd * 1490.0f + 10.0f;
  const float c = std::cos(0.1308997f) / std::sin(0.1308997f);
  const float q = 1500.0f / (1500.0f - 10.0f);
  Matrix4 identity;
  for (int i = 0; i < 4; ++i) identity.m[i][i] = 1.0f;
  Matrix4 projection;
  projection.m[0][0] = c * static_cast<float>(m_height) / static_cast<float>(m_width ? m_width : 1);
  projection.m[1][1] = c;
  projection.m[2][2] = q;
  projection.m[2][3] = 1.0f;
  projection.m[3][2] = -q * 10.0f;
  m_device->SetTransform(TRANSFORM_WORLD, identity);
  m_device->SetTransform(TRANSFORM_PROJECTION, projection);
  m_device->SetTransform(TRANSFORM_VIEW, identity);
  RS(RS_FOGCOLOR, RenderOptions.FogColor);
  if (RenderOptions.FogMode == FOG_LINEAR) {
    if (!m_vertexFogCapable) {
      RS(RS_FOGENABLE, 0);
      m_fogDirty = false;
      return;
    }
    RS(RS_FOGSTART, FloatBits(start));
    RS(RS_FOGEND, FloatBits(end));
    RS(RS_FOGDENSITY, FloatBits(RenderOptions.FogDensity));
    RS(RS_FOGTABLEMODE, FOG_NONE);
    RS(RS_FOGVERTEXMODE, RenderOptions.FogMode);
  } else {
    if (m_vertexFogCapable) {
      RS(RS_FOGTABLEMODE, FOG_NONE);
      RS(RS_FOGVERTEXMODE, RenderOptions.FogMode);
    } else {
      ShowErrorBox("Your graphic accelerator does not support fog effect.");
    }
    RS(RS_FOGDENSITY, FloatBits(RenderOptions.FogDensity));
  }
  if (m_vertexFogCapable && RenderOptions.RangeFogOption) RS(RS_RANGEFOGENABLE, 1);
  m_fogDirty = false;
}

void CFrameRenderer::Flush() {
  BeginFlush();
  DrawOpaquePass();
  DrawGroundPass();
  BeginBlendedPasses();
  if (!m_masked.empty()) DrawMasked();
  DrawEarlyBlendPass();
  DrawSortedScreenPass();
  DrawKeyed(m_translucentZWrite, &m_translucentZWriteOrder);
  DrawAdditiveZPass();
  DrawTranslucentPass();
  DrawAlphaTestedPass();
  DrawAdditivePass();
  DrawLateBlendPass();
  DrawAdditiveNoZPass();
  DrawScreenPass();
  EndFlush();
}

void CFrameRenderer::BeginFlush() {
  TSS(0, TSS_MIPFILTER, TFP_LINEAR);
  if (m_fogDirty && m_fogOn) ApplyFogState();
  TSS(0, TSS_COLOROP, TOP_MODULATE);
  TSS(0, TSS_ALPHAOP, TOP_MODULATE);
  TSS(1, TSS_COLOROP, TOP_DISABLE);
  TSS(1, TSS_ALPHAOP, TOP_DISABLE);
  RS(RS_FOGENABLE, m_fogOn ? 1 : 0);
  RS(RS_ALPHAREF, 207);
  RS(RS_ALPHATESTENABLE, 1);
  RS(RS_ALPHABLENDENABLE, 0);
  RS(RS_ZENABLE, 1);
  RS(RS_ZWRITEENABLE, 1);
}

void CFrameRenderer::DrawOpaquePass() {
  DrawList(m_opaque, true);
  if (m_curTex1) BindTexture1(nullptr);
}

// The ground and its light maps: in one two-stage pass where the device can, else the ground
// textures and then the light maps blended over them.
void CFrameRenderer::DrawGroundPass() {
  RS(RS_AMBIENT, 0xFFFFFFFF);
  RS(RS_CULLMODE, CULL_CW);
  if (RenderOptions.LightmapOption) {
    if (GraphicsDeviceState.TwoStageLightmapSupported) {
      RS(RS_COLORKEYENABLE, 0);
      TSS(1, TSS_COLOROP, TOP_MODULATEALPHA_ADDCOLOR);
      DrawGround();
      RS(RS_COLORKEYENABLE, 1);
      TSS(1, TSS_COLOROP, TOP_DISABLE);
    } else {
      DrawList(m_opaqueGround, true);
      RS(RS_COLORKEYENABLE, 0);
      TSS(0, TSS_COLOROP, TOP_SELECTARG1);
      TSS(0, TSS_ALPHAOP, TOP_SELECTARG1);
      RS(RS_ALPHABLENDENABLE, 1);
      RS(RS_ALPHAREF, 1);
      RS(RS_SRCBLEND, BLEND_ONE);
      RS(RS_DESTBLEND, BLEND_SRCALPHA);
      DrawList(m_lightmap, true);
      RS(RS_COLORKEYENABLE, 1);
      TSS(0, TSS_COLOROP, TOP_MODULATE);
      TSS(0, TSS_ALPHAOP, TOP_MODULATE);
      RS(RS_ALPHABLENDENABLE, 0);
      RS(RS_ALPHAREF, 207);
    }
  } else {
    DrawList(m_opaqueGround, true);
  }
}

// From here on alpha blending is on and alpha 0 texels are dropped.
void CFrameRenderer::BeginBlendedPasses() {
  RS(RS_COLORKEYENABLE, 0);
  RS(RS_AMBIENT, 0);
  RS(RS_CULLMODE, CULL_NONE);
  RS(RS_ALPHAREF, 1);
  RS(RS_ALPHABLENDENABLE, 1);
}

void CFrameRenderer::DrawEarlyBlendPass() {
  const uint32_t savedFog = m_device->GetRenderState(RS_FOGENABLE);
  const uint32_t savedZWrite = m_device->GetRenderState(RS_ZWRITEENABLE);
  RS(RS_FOGENABLE, 0);
  RS(RS_ZWRITEENABLE, 0);
  RS(RS_SRCBLEND, BLEND_ONE);
  RS(RS_DESTBLEND, BLEND_ONE);
  DrawPerPolyBlend(m_blendEarly);
  ApplyBlendPreset(0);
  RS(RS_FOGENABLE, savedFog);
  RS(RS_ZWRITEENABLE, savedZWrite);
  RS(RS_SRCBLEND, BLEND_SRCALPHA);
  RS(RS_DESTBLEND, BLEND_INVSRCALPHA);
}

// The sorted screen list, without the z test.
void CFrameRenderer::DrawSortedScreenPass() {
  RS(RS_ZENABLE, 0);
  DrawKeyed(m_screenSorted, &m_screenSortedOrder);
  RS(RS_ZENABLE, 1);
}

void CFrameRenderer::DrawAdditiveZPass() {
  RS(RS_SRCBLEND, BLEND_ONE);
  RS(RS_DESTBLEND, BLEND_ONE);
  DrawKeyed(m_additiveZ, &m_additiveZOrder);
}

void CFrameRenderer::DrawTranslucentPass() {
  RS(RS_ZWRITEENABLE, 0);
  RS(RS_SRCBLEND, BLEND_SRCALPHA);
  RS(RS_DESTBLEND, BLEND_INVSRCALPHA);
  DrawKeyed(m_translucent, &m_translucentOrder);
}

void CFrameRenderer::DrawAlphaTestedPass() {
  const uint32_t savedRef = m_device->GetRenderState(RS_ALPHAREF);
  RS(RS_ALPHAREF, 207);
  DrawKeyed(m_alphaTested, &m_alphaTestedOrder);
  RS(RS_ALPHAREF, savedRef);
}

void CFrameRenderer::DrawAdditivePass() {
  RS(RS_FOGENABLE, 0);
  RS(RS_SRCBLEND, BLEND_ONE);
  RS(RS_DESTBLEND, BLEND_ONE);
  DrawKeyed(m_additive, &m_additiveOrder);
}

void CFrameRenderer::DrawLateBlendPass() {
  DrawPerPolyBlend(m_blendLate);
  ApplyBlendPreset(0);
}

void CFrameRenderer::DrawAdditiveNoZPass() {
  RS(RS_ZENABLE, 0);
  RS(RS_SRCBLEND, BLEND_ONE);
  RS(RS_DESTBLEND, BLEND_ONE);
  DrawKeyed(m_additiveNoZ, &m_additiveNoZOrder);
}

// Windows and text, last, in filing order.
void CFrameRenderer::DrawScreenPass() {
  RS(RS_SRCBLEND, BLEND_SRCALPHA);
  RS(RS_DESTBLEND, BLEND_INVSRCALPHA);
  DrawKeyed(m_screen, nullptr);
}

// The z test and fog stay off until the next flush sets them again.
void CFrameRenderer::EndFlush() {
  RS(RS_SRCBLEND, BLEND_SRCALPHA);
  RS(RS_DESTBLEND, BLEND_INVSRCALPHA);
  TSS(0, TSS_MIPFILTER, TFP_NONE);
}
