#pragma once
// The frame renderer. Nothing draws directly: every producer takes polygons of pre-transformed
// vertices from the renderer's pools during the frame and files each into a render list by its
// flags; DrawScene flushes the lists once per frame in a fixed order, each with its own states and
// sort order, then rewinds lists and pools. The renderer also holds the camera projection that all
// 3D producers use, the blend presets of the per-polygon lists and the scene light.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "3dlib/depthorder.h"
#include "3dlib/renderoptions.h"
#include "core/math3d.h"
#include "core/syslib/singleton.h"
#include "platform/gfx_device.h"
#include "platform/largepages.h"
#include "resources/sprres.h"

class CTexture;
class CBitmapRes;
using gfx::ScreenVertex;
using gfx::ScreenVertex2;

// z and rhw of screen quads: just inside the depth range.
constexpr float kQuadDepthZ = 0.00001f;
constexpr float kQuadDepthRhw = 0.99999f;

// Render flags of AddRenderPoly.
constexpr uint32_t kRenderTranslucent = 0x1;
constexpr uint32_t kRenderAdditive = 0x2;
constexpr uint32_t kRenderPerPolyBlend = 0x4;
constexpr uint32_t kRenderEarly = 0x8;  // per-polygon blend: early list; screen list: sorted
constexpr uint32_t kRenderAlphaTested = 0x10;
constexpr uint32_t kRenderZWrite = 0x100;
constexpr uint32_t kRenderNoZ = 0x200;
constexpr uint32_t kRenderGroundTexture = 0x800;
constexpr uint32_t kRenderLightmap = 0x1000;
constexpr uint32_t kRenderScreenQuad = kRenderTranslucent | kRenderNoZ;  // 0x201: windows and text

struct RenderPoly {
  ScreenVertex* vertices = nullptr;
  int32_t vertexCount = 0;  // 0: skipped at the flush
  CTexture* texture = nullptr;
  uint16_t* indices = nullptr;
  int32_t indexCount = 0;  // not 0: drawn indexed
  uint8_t unused = 0;
  uint32_t srcBlend = 0;     // read by the per-polygon blend lists only
  uint32_t destBlend = 0;
  uint32_t blendPreset = 0;
  uint32_t primitiveType = 0;
};

// What AllocRenderPoly hands out: a polygon with four vertices of its own (a triangle strip).
struct RenderPolyQuad : RenderPoly {
  RenderPolyQuad();
  ScreenVertex quad[4];
};

// Two-texture polygon of the masked list; its producer owns the arrays.
struct MaskedPoly {
  ScreenVertex2* vertices = nullptr;
  int32_t vertexCount = 0;
  uint16_t* indices = nullptr;
  int32_t indexCount = 0;
  CTexture* texture0 = nullptr;
  CTexture* texture1 = nullptr;
  uint32_t primitiveType = 0;
};

// The light-mapped ground polygon: surface texture and light map, four vertices of its own.
struct GroundPoly : MaskedPoly {
  GroundPoly();
  ScreenVertex2 quad[4];
};

// The triangle record of AddVertexBatch.
struct VertexBatchTriangle {
  ScreenVertex vertices[3];
  CTexture* texture = nullptr;
  uint32_t srcBlend = 0;
  uint32_t destBlend = 0;
};

// A batch header kept by a producer, with its own vertex array (3 vertices per triangle).
struct OwnedBatch : RenderPoly {
  std::vector<ScreenVertex> storage;
};
std::unique_ptr<OwnedBatch> AllocBatchVertices(int triangles);
void CopyRenderPolyVertices(RenderPoly* target, const RenderPoly* source);
void SetQuadEntry(ScreenVertex* vertices, int i, float x, float y, float z, float rhw);
// Draws one polygon at once with the states and texture the caller set.
void DrawRenderPolyNow(const RenderPoly* poly, gfx::IDevice* device);
// z of a vertex from its rhw: 0 at depth 10, 1 at depth 1500, that is (1 / rhw - 10) x 1500 / 1490
// x rhw, worked out without the division (the same up to rounding). Every drawn sprite layer asks it
// twice, after the division that gives its rhw: inline, and no second division behind the first.
inline float ComputeDepthFromRhw(float rhw) { return 1.0067114f * (1.0f - 10.0f * rhw); }

// Storage of the per-frame vertices: blocks that never move, so a pointer handed out stays valid
// for the whole frame; a frame that outgrew the storage is merged into one block at the reset.
class CVertexArena {
 public:
  explicit CVertexArena(size_t capacity);
  ScreenVertex* Alloc(size_t count);
  void Reset();
  size_t Capacity() const;
  size_t Blocks() const { return m_blocks.size(); }

 private:
  struct Block {
    std::unique_ptr<ScreenVertex[]> vertices;
    size_t capacity = 0;
  };
  std::vector<Block> m_blocks;
  size_t m_current = 0;
  size_t m_used = 0;
};

// A pool of polygon nodes that are rewound each frame and never move; it grows one node at a time
// when a frame needs more than any frame before. The nodes' storage is taken in blocks, so that
// nodes handed out one after another lie one after another in memory, as a frame walks them.
template <class Node>
class CNodePool {
 public:
  // Nodes are default-constructed, then given their defaults by init (when not null). With a first
  // growth, the pool starts empty and makes that many nodes when the first is asked for.
  CNodePool(size_t count, void (*init)(Node&), size_t firstGrowth = 1) : m_init(init), m_firstGrowth(firstGrowth) {
    Add(count);
  }
  Node* Next() {
    if (m_cursor == m_nodes.size()) [[unlikely]] {
      Grow();
    }
    return m_nodes[m_cursor++];
  }
  // The next node when one is spare, else null (then Next grows the pool).
  Node* NextIfSpare() { return m_cursor < m_nodes.size() ? m_nodes[m_cursor++] : nullptr; }
  void Rewind() { m_cursor = 0; }
  size_t size() const { return m_nodes.size(); }

 private:
  static constexpr size_t kBlockNodes = 256;

  // Out of line, so that taking a node stays small enough to be inlined where polygons are made.
  [[gnu::noinline]] void Grow() { Add(m_nodes.empty() ? m_firstGrowth : 1); }
  void Add(size_t count) {
    for (size_t i = 0; i < count; ++i) {
      if (m_blockUsed == m_blockSize) {
        m_blockSize = std::max(kBlockNodes, count - i);
        m_blocks.emplace_back(m_blockSize);
        m_blockUsed = 0;
      }
      Node& node = m_blocks.back()[m_blockUsed++];
      if (m_init) m_init(node);
      m_nodes.push_back(&node);
    }
  }
  void (*m_init)(Node&);
  size_t m_firstGrowth;
  // Blocks never grow once made, so their nodes never move; a large first block is written whole.
  std::vector<std::vector<Node, plat::LargeBufferAllocator<Node>>> m_blocks;
  size_t m_blockSize = 0;  // nodes in the last block
  size_t m_blockUsed = 0;  // of them handed to the pool
  std::vector<Node*> m_nodes;
  size_t m_cursor = 0;
};

// Where a sprite image lies in its page texture.
struct SpriteTexCoords {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// One cell of a sprite page: an (image, palette) pair until it has gone unused for a while. The
// image is known by its sprite's serial and frame index (SprImg::serial, SprImg::index).
struct SpritePageSlot {
  bool used = false;  // a cell that never held an image is free at any time
  uint64_t serial = 0;
  int32_t index = 0;
  const uint32_t* palette = nullptr;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  int32_t x = 0, y = 0;
};

// A 16-bit texture cut into equal cells of one size class. Cells never overlap, and an image takes
// only a cell it fits: the classes of images wider or taller than 256 are open-ended, so their
// pages have one cell as wide or as tall as the page, sized by the image that made the page.
struct SpritePage {
  CTexture* texture = nullptr;
  int32_t columns = 0, rows = 0;
  int32_t cellWidth = 0, cellHeight = 0;
  std::vector<SpritePageSlot> slots;
  // The last use of each cell, by slot index. Every drawn layer stamps one, so the stamps are kept
  // apart from the cells, dense and in cache; the vector keeps its size for the page's life.
  std::vector<uint32_t> slotLastUse;
  uint32_t lastUse = 0;  // of the last placement or indexed lookup; see LastUse
  // The latest of lastUse and the stamps of the cells that hold an image.
  uint32_t LastUse(uint32_t now) const;
};

// The screen distortion is on in its alternative mode (2), which the actors and effects draw.
bool IsAltRenderMode();
// One frame of the grade mark at that local minute and second: it fades in from the full hour and
// out once the hour's tenth second has passed. True while it is to be drawn.
bool StepGradeMark(int minute, int second);

class CFrameRenderer : public CSingleton<CFrameRenderer> {
 public:
  // The process's frame renderer, made by the graphics device (which fits it to its display) when
  // start-up reaches it; false when one exists already or there is no graphics device.
  static bool CreateInstance();

  // Sprite pages: 25 size classes of cells from 32 x 32 to 512 x 512.
  static constexpr int kSpriteClassCount = 25;
  static constexpr int kSpareSpriteTextures = 50;
  // A slot unused for a quarter of the keep time may take another image.
  static constexpr uint32_t kSpriteSlotReuseMs = 3750;

  enum class List {
    OpaqueGround, Lightmap, Opaque, BlendEarly, BlendLate, AdditiveZ, AdditiveNoZ, Additive, AlphaTested,
    TranslucentZWrite, ScreenSorted, Screen, Translucent, Ground, Masked
  };

  explicit CFrameRenderer(gfx::IDevice* device);
  ~CFrameRenderer();
  CFrameRenderer(const CFrameRenderer&) = delete;
  CFrameRenderer& operator=(const CFrameRenderer&) = delete;

  // Projection.
  void SetScreenSize(int width, int height);
  // An object's point nearer to the eye's plane than this (a depth under 1/1024 of a unit) is no
  // place any camera shows: its scales and screen box would run past every float.
  static constexpr float kNearestPointRhw = 1024.0f;
  // The rhw of an object's point as drawing takes it: a point on the eye's plane (infinite), nearer
  // to it than the nearest or of no number (a position from outside gone wrong) reads as 0, not in
  // front, as a point at the horizon; every other one as it is.
  static float DrawableRhw(float rhw) { return rhw <= kNearestPointRhw ? rhw : 0.0f; }
  // Every drawn object projects its position once or twice a frame: inline.
  void ProjectPoint(const CVec3& point, const CMatrix& matrix, float& x, float& y, float& rhw) const {
    const CVec3 p = matrix.Transform(point);
    rhw = DrawableRhw(1.0f / p.z);
    x = p.x * rhw * m_xScale + static_cast<float>(m_projCenterX);
    y = p.y * rhw * m_yScale + static_cast<float>(m_projCenterY);
  }
  void ProjectPointInViewport(const CVec3& point, const CMatrix& matrix, float& x, float& y, float& rhw,
                              float viewportWidth, float viewportHeight) const;
  void ProjectVertex(const CVec3& point, const CMatrix& matrix, ScreenVertex& out) const;
  void ProjectVertex(const CVec3& point, const CMatrix& matrix, ScreenVertex2& out) const;
  void UnprojectScreenPoint(int screenX, int screenY, const CVec3& origin, const CMatrix& camera, CRay& out) const;
  float ScaleByScreen(float value) const { return m_xScale * value / 7.0f; }
  float GetScreenRatio() const { return m_ratioX; }
  float GetScreenRatioY() const { return m_ratioY; }
  float GetXScale() const { return m_xScale; }
  float GetYScale() const { return m_yScale; }
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  int GetProjCenterX() const { return m_projCenterX; }
  int GetProjCenterY() const { return m_projCenterY; }
  void SetGuardBand(float left, float right, float top, float bottom);
  // The clip rectangle of the projection (the guard band).
  float GetClipLeft() const { return m_guardLeft; }
  float GetClipRight() const { return m_guardRight; }
  float GetClipTop() const { return m_guardTop; }
  float GetClipBottom() const { return m_guardBottom; }
  // The frustum's horizontal and vertical scales: a view-space point is inside while |x| < z / h
  // and |y| < z / v (vertical = tan 1.4398963, horizontal = vertical x height / width).
  float GetFrustumScaleX() const { return m_slopeX; }
  float GetFrustumScaleY() const { return m_slopeY; }
  // The unit vector from the camera's eye to its look-at point, stored by the camera every frame.
  void SetViewDirection(const CVec3& direction) { m_viewDirection = direction; }
  const CVec3& GetViewDirection() const { return m_viewDirection; }
  // One higher for every frame (each rewinding of the lists); never 0, so a stamp of 0 means never.
  uint32_t GetFrameCount() const { return m_frameCount; }

  // Pools and filing. Every producer takes its polygons here, many a frame: inline.
  RenderPoly* AllocRenderPoly() { return m_polyPool.Next(); }
  // A pooled polygon made ready for four screen vertices of its own (a strip, not indexed).
  RenderPolyQuad* AllocQuad() { return ReadyQuad(static_cast<RenderPolyQuad*>(AllocRenderPoly())); }
  // A quad as AllocQuad hands it out, already filed as AddRenderQuad files it, for the caller to
  // fill before the flush: when it goes to the screen list (screen-quad flags, no vertex fog, which
  // is written at filing) and neither the pool nor the list has to grow. Else null, and the caller
  // takes the general way. It makes no call, so a producer's straight path that uses it needs none.
  RenderPolyQuad* FileScreenQuadIfSpare(uint32_t flags) {
    if (flags != kRenderScreenQuad || m_vertexFogCapable || m_screen.size() == m_screen.capacity()) return nullptr;
    auto* poly = static_cast<RenderPolyQuad*>(m_polyPool.NextIfSpare());
    if (!poly) return nullptr;
    m_screen.push_back({0.0f, poly});  // within the capacity seen above: no growth path
    return ReadyQuad(poly);
  }
  // The same for the translucent Z-write list (as AddZWriteQuad files it, its key from the two rhw):
  // when no vertex fog is written and neither the pool nor the list has to grow. Else null.
  RenderPolyQuad* FileZWriteQuadIfSpare(float rhw0, float rhw1) {
    if (m_vertexFogCapable || m_translucentZWrite.size() == m_translucentZWrite.capacity()) return nullptr;
    auto* poly = static_cast<RenderPolyQuad*>(m_polyPool.NextIfSpare());
    if (!poly) return nullptr;
    m_translucentZWrite.push_back({MeanRhwKey(rhw0, rhw1), poly});  // within the capacity seen above
    return ReadyQuad(poly);
  }
  RenderPoly* AllocRenderBatch();
  GroundPoly* AllocGroundPoly();
  ScreenVertex* AllocVertices(int count);
  // Windows and text file most of a frame's polygons: their screen quads take the short way here,
  // by the same rules as the rest.
  void AddRenderPoly(RenderPoly* poly, uint32_t flags) {
    if (flags == kRenderScreenQuad && !m_vertexFogCapable && poly && poly->vertices && poly->vertexCount > 0) {
      m_screen.push_back({0.0f, poly});
      return;
    }
    FilePoly(poly, flags);
  }
  // The same for a polygon from AllocQuad, whose four vertices are known to be there.
  [[gnu::always_inline]] void AddRenderQuad(RenderPolyQuad* poly, uint32_t flags) {
    if (flags == kRenderScreenQuad && !m_vertexFogCapable) [[likely]] {
      m_screen.push_back({0.0f, poly});
      return;
    }
    FilePoly(poly, flags);
  }
  // The same for a quad of the translucent Z-write list (kRenderTranslucent | kRenderZWrite), the
  // sprite layers' own, with its first two vertices' rhw as the caller has them: no call unless
  // vertex fog is written.
  [[gnu::always_inline]] void AddZWriteQuad(RenderPolyQuad* poly, float rhw0, float rhw1) {
    if (m_vertexFogCapable) WriteFog(poly->quad, 4);
    m_translucentZWrite.push_back({MeanRhwKey(rhw0, rhw1), poly});
  }
  void AddVertexBatch(VertexBatchTriangle* triangle, uint32_t flags);
  void AddGroundPoly(GroundPoly* poly, int which);
  // What the fog of a vertex depends on besides its depth: the fog range, and whether vertices are
  // fogged here at all.
  struct FogSetting {
    uint32_t startBits = 0, endBits = 0;
    bool vertexFog = false;
    bool operator==(const FogSetting&) const = default;
  };
  FogSetting CurrentFogSetting() const;
  // The specular colours AddGroundPoly gives corners of these depths (rhw): the ground keeps them
  // with corners it projected once, and files them with AddFoggedGroundPoly.
  void GroundFogOf(const float rhw[4], uint32_t specular[4]) const;
  // AddGroundPoly for a poly whose corners hold their fog already.
  void AddFoggedGroundPoly(GroundPoly* poly, int which) {
    if (poly && which == 0) m_ground.push_back(poly);
  }
  void AddMaskedPoly(MaskedPoly* poly);
  // Files a screen-aligned quad (top-left, top-right, bottom-left, bottom-right) from the pool.
  RenderPoly* AddScreenQuad(CTexture* texture, float left, float top, float right, float bottom, float u0, float v0,
                            float u1, float v1, uint32_t diffuse, float z, float rhw, uint32_t flags);

  // One frame.
  void Clear();
  void ClearBlack(bool opaque);
  void SetClearColor(uint32_t color) { m_clearColor = color; }
  void SetFogEnable(bool on);
  bool DrawScene();
  void ResetLists();
  void DrawOverlays();
  void Flip(bool waitForVerticalBlank);
  void SaveFrame();
  void RestoreFrame();

  // Sprite texture pages. Find returns the page texture holding the image with that palette (null
  // when it is not placed); Get places it. Both fill out with the image's rectangle in the page.
  inline CTexture* FindSpriteTexture(const SprImg* image, const uint32_t* palette, SpriteTexCoords* out);
  // The image's remembered cell while it still holds the image with that palette (its use is
  // stamped), else null: then Find or Get.
  inline const SpritePageHint* FindSpriteHint(const SprImg* image, const uint32_t* palette);
  // Stamps a cell's use with the time of this frame's lookups (a cell found through a hint or a
  // memo of one, while the placement epoch is unchanged).
  void StampSpriteCell(uint32_t* lastUse) const { *lastUse = m_spriteTime; }
  CTexture* GetSpriteTexture(const SprImg* image, const uint32_t* palette, SpriteTexCoords* out);
  void PurgeSpriteTextures();
  void ClearSpriteTextures();
  static int SpriteSizeClass(int width, int height);
  const std::vector<std::unique_ptr<SpritePage>>& SpritePages(int sizeClass) const { return m_spritePages[sizeClass]; }
  size_t SpareSpriteTextureCount() const { return m_spareTextures.size(); }

  // Overlays, the back buffer and screenshots.
  bool LockBackBuffer();
  void UnlockBackBuffer(bool written);
  int SaveScreenshotJpeg(const char* fileName, CBitmapRes* logo);
  int CaptureBackBuffer(const char* fileName, int left, int top, int right, int bottom, CBitmapRes* logo);

  // Blend presets, light, camera hook.
  void ApplyBlendPreset(uint32_t preset);
  void SetDirectionalLight(const float direction[3], const float diffuse[3], const float ambient[3]);
  void SetCameraMatrices(const void*, const void*, const void*) {}

  // A texture about to lose its surface is unbound wherever the renderer bound it.
  void ForgetTexture(const CTexture* texture);
  // Unbinds both stages after someone else bound textures on the device (window compositions).
  void ForgetBindings();

  // For tests and tools.
  size_t RenderPolyPoolSize() const { return m_polyPool.size(); }
  size_t BatchPoolSize() const { return m_batchPool.size(); }
  size_t GroundPoolSize() const { return m_groundPool.size(); }
  size_t VertexCapacity() const { return m_vertices.Capacity(); }
  size_t VertexBlocks() const { return m_vertices.Blocks(); }
  size_t ListSize(List list) const;
  size_t QueuedCount() const;
  gfx::IDevice* GetDevice() const { return m_device; }

 private:
  using KeyedPoly = DepthKeyedPoly;
  void FilePoly(RenderPoly* poly, uint32_t flags);
  // The sort key of a polygon of the keyed lists but the plain translucent one: the mean of its
  // first two vertices' rhw.
  static float MeanRhwKey(float rhw0, float rhw1) { return (rhw0 - rhw1) * 0.5f + rhw1; }
  // The flush: its passes in the order Flush runs them, each with its render states.
  void Flush();
  void BeginFlush();
  void DrawOpaquePass();
  void DrawGroundPass();
  void BeginBlendedPasses();
  void DrawEarlyBlendPass();
  void DrawSortedScreenPass();
  void DrawAdditiveZPass();
  void DrawTranslucentPass();
  void DrawAlphaTestedPass();
  void DrawAdditivePass();
  void DrawLateBlendPass();
  void DrawAdditiveNoZPass();
  void DrawScreenPass();
  void EndFlush();
  void ApplyFogState();
  void BindTexture0(CTexture* texture);
  void BindTexture1(CTexture* texture);
  void DrawPoly(const RenderPoly* poly);
  void DrawList(std::vector<RenderPoly*>& list, bool sortByTexture);
  // Draws the list in its depth order, or in filing order without one.
  void DrawKeyed(std::vector<KeyedPoly>& list, CDepthOrder* order);
  void DrawPerPolyBlend(std::vector<RenderPoly*>& list);
  void DrawGround();
  void DrawMasked();
  void WriteFog(ScreenVertex* vertices, int count) const;
  CTexture* FindSpriteTextureSlow(const SprImg* image, const uint32_t* palette, SpriteTexCoords* out);
  void FreeSpritePage(SpritePage* page);
  CTexture* FillSpriteSlot(SpritePage& page, SpritePageSlot& slot, const SprImg* image, const uint32_t* palette,
                           uint32_t now, SpriteTexCoords* out);
  void DrawScreenDistortion();
  void DrawGradeMark(int width);
  void DrawTeamScores(int width);
  int WriteJpegOfBackBuffer(const char* fileName, int left, int top, int right, int bottom, CBitmapRes* logo);
  void WriteFog(ScreenVertex2* vertices, int count) const;
  void RS(gfx::RenderState state, uint32_t value) { m_device->SetRenderState(state, value); }
  void TSS(uint32_t stage, gfx::StageState state, uint32_t value) { m_device->SetTextureStageState(stage, state, value); }

  // Projection fields.
  float m_xScale = 0, m_yScale = 0;
  float m_slopeX = 0, m_slopeY = 0;
  float m_aspect = 0;
  float m_ratioX = 0, m_ratioY = 0;
  int m_projCenterX = 0, m_projCenterY = 0;
  int m_width = 0, m_height = 0;
  int m_centerX = 0, m_centerY = 0;

  bool m_fogOn = false;
  bool m_fogDirty = false;
  bool m_vertexFogCapable = false;
  CTexture* m_curTex0 = nullptr;
  CTexture* m_curTex1 = nullptr;
  float m_guardLeft = 0, m_guardRight = 0, m_guardTop = 0, m_guardBottom = 0;
  CVec3 m_viewDirection{0, 0, 1};
  uint32_t m_frameCount = 1;
  uint32_t m_clearColor = 0;
  gfx::IDevice* m_device;
  bool m_presentedOnce = false;  // for the start-up trace

  std::vector<RenderPoly*> m_opaqueGround, m_lightmap, m_opaque, m_blendEarly, m_blendLate;
  std::vector<KeyedPoly> m_additiveZ, m_additiveNoZ, m_additive, m_alphaTested, m_translucentZWrite, m_screenSorted,
      m_screen, m_translucent;
  // The sorted lists' orders of the frame before.
  CDepthOrder m_additiveZOrder, m_additiveNoZOrder, m_additiveOrder, m_alphaTestedOrder, m_translucentZWriteOrder,
      m_screenSortedOrder, m_translucentOrder;
  std::vector<GroundPoly*> m_ground;
  std::vector<MaskedPoly*> m_masked;

  // The back buffer while it is locked (a copy of the render target in system memory).
  std::unique_ptr<gfx::Surface> m_backBuffer;
  uint8_t* m_backBufferBits = nullptr;
  uint32_t m_backBufferBpp = 0;
  int32_t m_backBufferPitch = 0;

  struct SpriteKey {
    uint64_t serial;
    int32_t index;
    const uint32_t* palette;
    bool operator==(const SpriteKey&) const = default;
  };
  struct SpriteKeyHash {
    size_t operator()(const SpriteKey& k) const {
      return std::hash<uint64_t>()(k.serial * 0x9E3779B97F4A7C15ull + static_cast<uint32_t>(k.index)) ^
             (std::hash<const void*>()(k.palette) * 31);
    }
  };
  static SpriteKey KeyOf(const SprImg* image, const uint32_t* palette) {
    return SpriteKey{image->serial, image->index, palette};
  }
  struct SpriteSlotRef {
    SpritePage* page;
    size_t slot;
  };
  std::vector<std::unique_ptr<SpritePage>> m_spritePages[kSpriteClassCount];
  std::vector<CTexture*> m_spareTextures;
  uint32_t m_spriteTime = 0;  // the time of this frame's sprite lookups
  // Where each placed (image, palette) pair is: the lookup of the slots without scanning them.
  std::unordered_map<SpriteKey, SpriteSlotRef, SpriteKeyHash> m_spriteSlots;

  CNodePool<RenderPoly> m_batchPool;
  // A pooled polygon as AllocQuad hands it out.
  static RenderPolyQuad* ReadyQuad(RenderPolyQuad* poly) {
    poly->vertices = poly->quad;
    poly->vertexCount = 4;
    poly->indices = nullptr;
    poly->indexCount = 0;
    poly->primitiveType = gfx::PT_TRIANGLESTRIP;
    poly->srcBlend = poly->destBlend = poly->blendPreset = 0;
    return poly;
  }
  CNodePool<RenderPolyQuad> m_polyPool;
  CNodePool<GroundPoly> m_groundPool;
  CVertexArena m_vertices;
};

// Grows whenever a sprite page cell changes hands or a page goes, in any renderer: a frame's
// remembered cell (SprImg::pageHint) of an older epoch may hold something else by now. Never reset,
// not even with the render options: a hint from an earlier renderer must never match again.
extern uint64_t g_spritePlacementEpoch;

// The lookup of every sprite layer drawn: the cell where the frame was found last time, while no
// cell has changed hands since; else the index of all placed pairs.
inline const SpritePageHint* CFrameRenderer::FindSpriteHint(const SprImg* image, const uint32_t* palette) {
  SpritePageHint& hint = image->pageHint;
  if (hint.epoch != g_spritePlacementEpoch || hint.palette != palette) return nullptr;
  // Lookups of one frame stamp the frame's time; the keep times are thousands of frames long.
  // The page's own time follows from its cells' stamps when it is purged.
  StampSpriteCell(hint.lastUse);
  return &hint;
}

inline CTexture* CFrameRenderer::FindSpriteTexture(const SprImg* image, const uint32_t* palette,
                                                   SpriteTexCoords* out) {
  if (const SpritePageHint* hint = image ? FindSpriteHint(image, palette) : nullptr) {
    if (out) *out = SpriteTexCoords{hint->u0, hint->v0, hint->u1, hint->v1};
    return hint->texture;
  }
  return FindSpriteTextureSlow(image, palette, out);
}

// Null before start-up creates the frame renderer and after shutdown destroys it.
inline CFrameRenderer* InstanceCFrameRenderer() { return CFrameRenderer::GetInstance(); }
