#include "3dlib/renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderoptions.h"
#include "3dlib/texture.h"
#include "core/crash/crashstate.h"
#include "core/hooks/gamehooks.h"
#include "platform/clock.h"
#include "platform/cpuyield.h"
#include "platform/log.h"

namespace {

constexpr size_t kBatchPoolStart = 1024;
constexpr size_t kPolyPoolStart = 512;
constexpr size_t kGroundPoolStart = 8192;
constexpr size_t kVertexArrayStart = 10240;
constexpr size_t kListReserve = 1000;

void SetBatchDefaults(RenderPoly& p) {
  p = RenderPoly{};
  p.vertexCount = 4;
  p.primitiveType = gfx::PT_TRIANGLELIST;
}

// A depth or a fog range that is no number (a vertex of a degenerate projection, a fog table gone
// wrong) gives the factor of the nearest depth, unfogged, rather than an undefined conversion.
uint8_t ExactFogFactor(float rhw, float start, float end) {
  float d = (1.0f / rhw - 10.0f) / 1490.0f;
  if (end != start) d = (d - start) / (end - start);
  d = d > 0.0f ? std::min(d, 1.0f) : 0.0f;
  return static_cast<uint8_t>(static_cast<int>((1.0f - d) * 255.0f));
}

// The fog range of one filing, its divisor turned into a product once.
struct FogRange {
  float start, end, inverse, depthSlack;
  bool scaled, finite;
  static FogRange Of(float start, float end) {
    FogRange fog{start, end, 1.0f, 4.0f, end != start, std::isfinite(start) && std::isfinite(end)};
    if (fog.scaled && fog.finite) {
      fog.inverse = 1.0f / (end - start);
      fog.depthSlack = 4.0f * std::fabs(fog.inverse);
      fog.finite = std::isfinite(fog.inverse) && std::isfinite(fog.depthSlack);
    }
    return fog;
  }
};

// The factor with the one division of the depth: the two by the constant and the range become
// products. They round a few units of the last place away from the quotients, so where that could
// carry the factor over a whole step (or a clamp), the quotients decide: the factor is always the
// exact one.
uint8_t FogFactor(float rhw, const FogRange& fog) {
  constexpr float kInverseDepthScale = 1.0f / 1490.0f;
  constexpr float kLastPlace = 1.0f / 4194304.0f;  // 2^-22: four units of a float's last place
  if (!fog.finite) return ExactFogFactor(rhw, fog.start, fog.end);
  const float d = (1.0f / rhw - 10.0f) * kInverseDepthScale;
  const float q = fog.scaled ? (d - fog.start) * fog.inverse : d;
  if (!(std::fabs(q) < 1e30f)) return ExactFogFactor(rhw, fog.start, fog.end);
  const float slack = (std::fabs(d) * fog.depthSlack + 8.0f * std::min(std::fabs(q), 2.0f) + 1.0f) * kLastPlace;
  if (q < -slack) return 255;
  if (q > 1.0f + slack) return 0;
  if (q > slack && q < 1.0f - slack) {
    const float v = (1.0f - q) * 255.0f;
    const float fraction = v - static_cast<float>(static_cast<int>(v));
    const float step = 255.0f * slack + 255.0f * kLastPlace;
    if (fraction > step && fraction < 1.0f - step) return static_cast<uint8_t>(static_cast<int>(v));
  }
  return ExactFogFactor(rhw, fog.start, fog.end);
}

}  // namespace

RenderPolyQuad::RenderPolyQuad() : quad{} {
  vertices = quad;
  vertexCount = 4;
  primitiveType = gfx::PT_TRIANGLESTRIP;
  for (ScreenVertex& v : quad) v.specular = 0xFF000000;
}

GroundPoly::GroundPoly() : quad{} {
  vertices = quad;
  vertexCount = 4;
  primitiveType = gfx::PT_TRIANGLESTRIP;
  for (ScreenVertex2& v : quad) v.specular = 0xFF000000;
}

std::unique_ptr<OwnedBatch> AllocBatchVertices(int triangles) {
  auto batch = std::make_unique<OwnedBatch>();
  SetBatchDefaults(*batch);
  batch->storage.assign(static_cast<size_t>(std::max(triangles, 0)) * 3, ScreenVertex{0, 0, 0, 0, 0, 0xFF000000, 0, 0});
  batch->vertices = batch->storage.data();
  return batch;
}

void CopyRenderPolyVertices(RenderPoly* target, const RenderPoly* source) {
  std::copy(source->vertices, source->vertices + 4, target->vertices);
}

void SetQuadEntry(ScreenVertex* vertices, int i, float x, float y, float z, float rhw) {
  vertices[i].x = x;
  vertices[i].y = y;
  vertices[i].z = z;
  vertices[i].rhw = rhw;
}

CVertexArena::CVertexArena(size_t capacity) {
  m_blocks.push_back({std::make_unique<ScreenVertex[]>(capacity), capacity});
}

ScreenVertex* CVertexArena::Alloc(size_t count) {
  while (m_used + count > m_blocks[m_current].capacity) {
    if (m_current + 1 == m_blocks.size()) {
      // Each new block is as large as all before it together: growth stays amortised.
      const size_t capacity = std::max(count, Capacity());
      m_blocks.push_back({std::make_unique<ScreenVertex[]>(capacity), capacity});
    }
    ++m_current;
    m_used = 0;
  }
  ScreenVertex* out = m_blocks[m_current].vertices.get() + m_used;
  m_used += count;
  std::fill(out, out + count, ScreenVertex{0, 0, 0, 0, 0, 0xFF000000, 0, 0});
  return out;
}

void CVertexArena::Reset() {
  if (m_blocks.size() > 1) {
    const size_t capacity = Capacity();
    m_blocks.clear();
    m_blocks.push_back({std::make_unique<ScreenVertex[]>(capacity), capacity});
  }
  m_current = 0;
  m_used = 0;
}

size_t CVertexArena::Capacity() const {
  size_t total = 0;
  for (const Block& b : m_blocks) total += b.capacity;
  return total;
}

CFrameRenderer::CFrameRenderer(gfx::IDevice* device)
    : m_device(device),
      m_batchPool(kBatchPoolStart, SetBatchDefaults),
      m_polyPool(kPolyPoolStart, nullptr),
      // The ground's polygons are made with the first map that draws ground, not at start-up.
      m_groundPool(0, nullptr, kGroundPoolStart),
      m_vertices(kVertexArrayStart) {
  for (auto* list : {&m_opaqueGround, &m_lightmap, &m_opaque, &m_blendEarly, &m_blendLate}) list->reserve(kListReserve);
  for (auto* list : {&m_additiveZ, &m_additiveNoZ, &m_additive, &m_alphaTested, &m_translucentZWrite, &m_screenSorted,
                     &m_screen, &m_translucent}) {
    list->reserve(kListReserve);
  }
  m_ground.reserve(kListReserve);
  m_masked.reserve(kListReserve);
  m_spriteTime = timeGetTime();
  // Spare sprite-page textures carry one lock: freed pages hand them back instead of destroying them.
  for (int i = 0; i < kSpareSpriteTextures; ++i) {
    auto* texture = new CTexture(256, 256, kTextureA1R5G5B5);
    texture->AddLock();
    m_spareTextures.push_back(texture);
  }
}

CFrameRenderer::~CFrameRenderer() {
  ClearSpriteTextures();
  for (CTexture* texture : m_spareTextures) {
    texture->RemoveLock();
    delete texture;
  }
  m_spareTextures.clear();
  ForgetInstance(this);
}

void CFrameRenderer::SetGuardBand(float left, float right, float top, float bottom) {
  m_guardLeft = left;
  m_guardRight = right;
  m_guardTop = top;
  m_guardBottom = bottom;
}

RenderPoly* CFrameRenderer::AllocRenderBatch() {
  RenderPoly* batch = m_batchPool.Next();
  batch->indexCount = 0;
  return batch;
}

GroundPoly* CFrameRenderer::AllocGroundPoly() { return m_groundPool.Next(); }

ScreenVertex* CFrameRenderer::AllocVertices(int count) {
  return m_vertices.Alloc(static_cast<size_t>(std::max(count, 0)));
}

namespace {

// Neighbouring vertices mostly share their depth (the two of an upright layer's top edge, the two
// of its bottom): the factor, three divisions, is worked out once for a run of the same rhw bits.
template <class Vertex>
void WriteFogFactors(Vertex* vertices, int count) {
  const FogRange fog = FogRange::Of(RenderOptions.FogStart, RenderOptions.FogEnd);
  uint32_t runBits = 0, runSpecular = 0;
  for (int i = 0; i < count; ++i) {
    const uint32_t bits = std::bit_cast<uint32_t>(vertices[i].rhw);
    if (i == 0 || bits != runBits) {
      runBits = bits;
      runSpecular = static_cast<uint32_t>(FogFactor(vertices[i].rhw, fog)) << 24;
    }
    vertices[i].specular = runSpecular;
  }
}

}  // namespace

void CFrameRenderer::WriteFog(ScreenVertex* vertices, int count) const { WriteFogFactors(vertices, count); }

void CFrameRenderer::WriteFog(ScreenVertex2* vertices, int count) const { WriteFogFactors(vertices, count); }

void CFrameRenderer::FilePoly(RenderPoly* poly, uint32_t flags) {
  if (poly && m_vertexFogCapable && poly->vertices) WriteFog(poly->vertices, poly->vertexCount);
  if (!(flags & kRenderTranslucent)) {
    if (flags & kRenderGroundTexture) {
      m_opaqueGround.push_back(poly);
    } else if (flags & kRenderLightmap) {
      m_lightmap.push_back(poly);
    } else {
      m_opaque.push_back(poly);
    }
    return;
  }
  if (flags & kRenderPerPolyBlend) {
    ((flags & kRenderEarly) ? m_blendEarly : m_blendLate).push_back(poly);
    return;
  }
  // A polygon without vertices has no depth to sort by; it can only be skipped.
  if (!poly || !poly->vertices || poly->vertexCount <= 0) return;
  if ((flags & (kRenderAdditive | kRenderAlphaTested | kRenderZWrite | kRenderNoZ | kRenderEarly)) == kRenderNoZ) {
    m_screen.push_back({0.0f, poly});  // drawn in filing order: its key is never read
    return;
  }
  const float rhw0 = poly->vertices[0].rhw;
  const float mean = poly->vertexCount >= 2 ? MeanRhwKey(rhw0, poly->vertices[1].rhw) : rhw0;
  std::vector<KeyedPoly>* list;
  float key = mean;
  if (flags & kRenderAdditive) {
    list = (flags & kRenderZWrite) ? &m_additiveZ : (flags & kRenderNoZ) ? &m_additiveNoZ : &m_additive;
  } else if (flags & kRenderAlphaTested) {
    list = &m_alphaTested;
  } else if (flags & kRenderZWrite) {
    list = &m_translucentZWrite;
  } else if (flags & kRenderNoZ) {
    list = &m_screenSorted;
  } else {
    list = &m_translucent;
    key = rhw0;
  }
  list->push_back({key, poly});
}

void CFrameRenderer::AddVertexBatch(VertexBatchTriangle* triangle, uint32_t flags) {
  RenderPoly* batch = AllocRenderBatch();
  batch->vertices = triangle->vertices;
  batch->vertexCount = 3;
  batch->texture = triangle->texture;
  batch->blendPreset = 0;
  batch->srcBlend = triangle->srcBlend;
  batch->destBlend = triangle->destBlend;
  AddRenderPoly(batch, flags);
}

void CFrameRenderer::AddGroundPoly(GroundPoly* poly, int which) {
  if (!poly) return;
  if (m_vertexFogCapable && poly->vertices) WriteFog(poly->vertices, poly->vertexCount);
  if (which == 0) m_ground.push_back(poly);
}

CFrameRenderer::FogSetting CFrameRenderer::CurrentFogSetting() const {
  return FogSetting{std::bit_cast<uint32_t>(RenderOptions.FogStart), std::bit_cast<uint32_t>(RenderOptions.FogEnd),
                    m_vertexFogCapable};
}

void CFrameRenderer::GroundFogOf(const float rhw[4], uint32_t specular[4]) const {
  ScreenVertex2 corners[4] = {};
  for (int i = 0; i < 4; ++i) {
    corners[i].rhw = rhw[i];
    corners[i].specular = 0xFF000000u;
  }
  if (m_vertexFogCapable) WriteFog(corners, 4);
  for (int i = 0; i < 4; ++i) specular[i] = corners[i].specular;
}

void CFrameRenderer::AddMaskedPoly(MaskedPoly* poly) {
  if (!poly) return;
  if (m_vertexFogCapable && poly->vertices) WriteFog(poly->vertices, poly->vertexCount);
  m_masked.push_back(poly);
}

RenderPoly* CFrameRenderer::AddScreenQuad(CTexture* texture, float left, float top, float right, float bottom, float u0,
                                          float v0, float u1, float v1, uint32_t diffuse, float z, float rhw,
                                          uint32_t flags) {
  RenderPolyQuad* poly = AllocQuad();
  poly->texture = texture;
  poly->quad[0] = {left, top, z, rhw, diffuse, 0xFFFFFFFF, u0, v0};
  poly->quad[1] = {right, top, z, rhw, diffuse, 0xFFFFFFFF, u1, v0};
  poly->quad[2] = {left, bottom, z, rhw, diffuse, 0xFFFFFFFF, u0, v1};
  poly->quad[3] = {right, bottom, z, rhw, diffuse, 0xFFFFFFFF, u1, v1};
  AddRenderPoly(poly, flags);
  return poly;
}

void CFrameRenderer::Clear() { InstanceCGraphicsDevice()->Clear(m_clearColor); }

void CFrameRenderer::ClearBlack(bool opaque) {
  if (opaque) {
    InstanceCGraphicsDevice()->Clear(0xFF000000);
  } else {
    InstanceCGraphicsDevice()->ClearDepth();
  }
}

void CFrameRenderer::SetFogEnable(bool on) {
  m_vertexFogCapable = m_device && m_device->Caps().fogVertex;
  m_fogOn = on;
  if (m_device) RS(gfx::RS_FOGENABLE, on ? 1 : 0);
  m_fogDirty = true;
  RenderOptions.RangeFogOption = 1;
  RenderOptions.FogMode = gfx::FOG_LINEAR;
}

void CFrameRenderer::ResetLists() {
  // Effects finished this frame were still drawn by the flush; only now may they go.
  Hooks().flushDeferredDeletes();
  for (auto* list : {&m_opaqueGround, &m_lightmap, &m_opaque, &m_blendEarly, &m_blendLate}) list->clear();
  for (auto* list : {&m_additiveZ, &m_additiveNoZ, &m_additive, &m_alphaTested, &m_translucentZWrite, &m_screenSorted,
                     &m_screen, &m_translucent}) {
    list->clear();
  }
  m_ground.clear();
  m_masked.clear();
  m_vertices.Reset();
  m_spriteTime = timeGetTime();
  m_batchPool.Rewind();
  m_polyPool.Rewind();
  m_groundPool.Rewind();
  if (++m_frameCount == 0) m_frameCount = 1;
}

bool CFrameRenderer::DrawScene() {
  if (!m_device || !m_device->BeginScene()) {
    ResetLists();
    return false;
  }
  // The crash report names the drawing step that was under way.
  constexpr const char* kSourceName = "3dlib\\renderer.cpp";
  NoteCrashSourcePosition(kSourceName, __LINE__);
  Flush();
  NoteCrashSourcePosition(kSourceName, __LINE__);
  ResetLists();
  NoteCrashSourcePosition(kSourceName, __LINE__);
  m_device->EndScene();
  NoteCrashSourcePosition(kSourceName, __LINE__);
  return true;
}

void CFrameRenderer::Flip(bool waitForVerticalBlank) {
  if (InstanceCGraphicsDevice()->Present(waitForVerticalBlank) < 0) InstanceCGraphicsDevice()->RestoreFrame();
  if (!m_presentedOnce) {
    m_presentedOnce = true;
    plat::LogTrace("startup: first frame presented");
  }
}

void CFrameRenderer::SaveFrame() { InstanceCGraphicsDevice()->SaveFrame(); }

void CFrameRenderer::RestoreFrame() { InstanceCGraphicsDevice()->RestoreFrame(); }

void CFrameRenderer::ForgetTexture(const CTexture* texture) {
  if (!texture || !m_device) return;
  if (m_curTex0 == texture) {
    m_device->SetTexture(0, nullptr);
    m_curTex0 = nullptr;
  }
  if (m_curTex1 == texture) {
    m_device->SetTexture(1, nullptr);
    m_curTex1 = nullptr;
  }
}

void CFrameRenderer::ForgetBindings() {
  if (!m_device) return;
  m_device->SetTexture(0, nullptr);
  m_device->SetTexture(1, nullptr);
  m_curTex0 = m_curTex1 = nullptr;
}

size_t CFrameRenderer::ListSize(List list) const {
  switch (list) {
    case List::OpaqueGround: return m_opaqueGround.size();
    case List::Lightmap: return m_lightmap.size();
    case List::Opaque: return m_opaque.size();
    case List::BlendEarly: return m_blendEarly.size();
    case List::BlendLate: return m_blendLate.size();
    case List::AdditiveZ: return m_additiveZ.size();
    case List::AdditiveNoZ: return m_additiveNoZ.size();
    case List::Additive: return m_additive.size();
    case List::AlphaTested: return m_alphaTested.size();
    case List::TranslucentZWrite: return m_translucentZWrite.size();
    case List::ScreenSorted: return m_screenSorted.size();
    case List::Screen: return m_screen.size();
    case List::Translucent: return m_translucent.size();
    case List::Ground: return m_ground.size();
    case List::Masked: return m_masked.size();
  }
  return 0;
}

size_t CFrameRenderer::QueuedCount() const {
  size_t total = 0;
  for (int i = 0; i <= static_cast<int>(List::Masked); ++i) total += ListSize(static_cast<List>(i));
  return total;
}

bool CFrameRenderer::CreateInstance() {
  CGraphicsDevice* device = InstanceCGraphicsDevice();
  if (GetInstance() || !device) return false;
  return AdoptInstance(device->CreateFrameRenderer());
}
