// Drawing a sprite object: every layer of the current frame as a camera-facing quad about the
// projected anchor, with its depth, colour and the copies its render-effect bits ask for, then the
// pick entry (or, when nothing was drawn, only the screen position).
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "3dlib/actdraw.h"
#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/spritequad.h"
#include "actors/actorframe.h"
#include "actors/actorhooks.h"
#include "actors/actorstates.h"
#include "actors/groundlight.h"
#include "actors/palettetexture.h"
#include "actors/renderobject.h"
#include "actors/uprightbillboard.h"
#include "context/actorviewstate.h"
#include "context/appearancequeries.h"
#include "core/syslib/random.h"
#include "data/championmonstermgr.h"
#include "platform/clock.h"
#include "resources/actdrawbinds.h"
#include "resources/actres.h"
#include "resources/paletteres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "world/ground.h"
#include "world/view.h"
#include "world/world.h"

namespace {

constexpr float kDepthStep = 9e-6f;
constexpr uint32_t kRenderFlagsLayer = kRenderTranslucent | kRenderZWrite;           // 0x101
constexpr uint32_t kRenderFlagsAdditive = kRenderTranslucent | kRenderPerPolyBlend;  // 5
constexpr uint32_t kBlendSrcAlpha = 5, kBlendOne = 2, kBlendInvSrcAlpha = 6;
constexpr uint32_t kColorKeyPalette = 0x0000D77B;

// The camera's distance as it is now (a step may move the camera in).
float CameraDistance() {
  const CView* view = ActorView();
  return view && view->m_distance > 0 ? view->m_distance : 300.0f;
}

float Sine(float degrees) { return GetSinByDegree(static_cast<int>(degrees)); }

uint32_t WithAlpha(uint32_t color, int alpha) {
  return (color & 0x00FFFFFF) | static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24;
}

using spritequad::MultiplyColors;

LayerQuad Widened(LayerQuad quad, float by) {
  const bool mirrored = quad.left > quad.right;
  const float d = mirrored ? -by : by;
  quad.left -= d;
  quad.right += d;
  quad.top -= by;
  quad.bottom += by;
  return quad;
}

// The depth of an anchor from its rhw (0 behind the eye). The layers of one draw share their
// anchor: the division is made once for them.
struct KeptAnchorDepth {
  float rhw = 0, depth = 0;
};
KeptAnchorDepth LastAnchorDepth;  // drawing runs on the main thread only
float AnchorDepth(float rhw) {
  if (rhw != LastAnchorDepth.rhw) LastAnchorDepth = {rhw, rhw > 0 ? 1.0f / rhw : 0.0f};
  return LastAnchorDepth.depth;
}
// The same for an anchor known to be in front of the eye (rhw above 0), kept without asking
// whether it is the last one: the division is made either way.
float FrontAnchorDepth(float rhw) {
  LastAnchorDepth = {rhw, 1.0f / rhw};
  return LastAnchorDepth.depth;
}

int SpinAngle(int tick) {
  if (tick > 36) return 0;
  int angle = static_cast<int>(180.0f - GetCosByDegree(5 * tick) * 180.0f);
  while (angle >= 360) angle -= 360;
  return angle;
}

// The shadow's sprite and action: looked up once a frame, unless given.
bool FindShadowLook(CFrameRenderer& renderer, CSprRes*& spr, CActRes*& act) {
  ActorDrawStateData& shadow = ActorDrawState;
  if (!shadow.shadowGiven && (!shadow.shadowLooked || shadow.shadowFrame != renderer.GetFrameCount())) {
    shadow.shadowLooked = true;
    shadow.shadowFrame = renderer.GetFrameCount();
    // Data without a shadow draws none, without a complaint every frame.
    CResourceCache* cache = InstanceCResourceCache();
    const bool present = cache && cache->IsResExist("shadow.act") && cache->IsResExist("shadow.spr");
    shadow.shadowAct = present ? dynamic_cast<CActRes*>(cache->GetRes("shadow.act")) : nullptr;
    shadow.shadowSpr = present ? dynamic_cast<CSprRes*>(cache->GetRes("shadow.spr")) : nullptr;
  }
  spr = shadow.shadowSpr;
  act = shadow.shadowAct;
  return spr && act;
}

using spritequad::WriteUprightLayerVertices;

// The colour of the shadow's one layer, the same for every actor: looked up again only when the
// action object or its actions change (every reading or replacing of them has its own serial).
uint32_t ShadowLayerColor(const CActRes& act) {
  static const CActRes* lastAct = nullptr;
  static uint64_t lastSerial = 0;
  static uint32_t lastColor = 0;
  const uint64_t serial = act.ActionsSerial();
  if (&act != lastAct || serial != lastSerial || serial == 0) [[unlikely]] {
    lastAct = &act;
    lastSerial = serial;
    lastColor = act.GetMotion(0, 0).GetSprClip(0).GetArgb();
  }
  return lastColor;
}

uint32_t UprightDestBlend(uint32_t renderFlags) {
  return renderFlags == kRenderFlagsAdditive ? kBlendOne : kBlendInvSrcAlpha;
}

// An upright layer's quad (no angle) written straight into a pooled quad and filed: corners + 0.5,
// the edges' depths as given. Every upright quad of the sprite objects' drawing is written here,
// in place where it is drawn: most layers of most objects come this way.
[[gnu::always_inline]] inline void FileUprightLayerQuad(CFrameRenderer& renderer, const CRenderObject& object,
                                                        CTexture* texture, const float* uv, bool colorKeyed, float left,
                                                        float right, float top, float bottom, float topRhw,
                                                        float bottomRhw, float topZ, float bottomZ, uint32_t color,
                                                        uint32_t renderFlags) {
  RenderPolyQuad* poly = renderer.AllocQuad();
  poly->texture = texture;
  WriteUprightLayerVertices(poly->quad, uv, colorKeyed, left, right, top, bottom, topRhw, bottomRhw, topZ, bottomZ,
                            color);
  poly->srcBlend = kBlendSrcAlpha;
  poly->destBlend = UprightDestBlend(renderFlags);
  const uint32_t flags = renderFlags | static_cast<uint32_t>(object.m_extraPolyFlags);
  if (flags == kRenderFlagsLayer) [[likely]] {
    // The layers' own list, filed here; its first two vertices lie on the top edge.
    renderer.AddZWriteQuad(poly, topRhw, topRhw);
  } else {
    renderer.AddRenderQuad(poly, flags);
  }
}

// The depths of an upright quad's top and bottom edges from their rhw.
spritequad::Float4 UprightEdgeDepths(const LayerQuad& quad) {
  return spritequad::UprightEdgeDepths(quad.topRhw, quad.bottomRhw);
}

}  // namespace

ActorDrawStateData ActorDrawState;

void UseShadowLook(CSprRes* spr, CActRes* act) {
  ActorDrawState.Reset();
  ActorDrawState.shadowGiven = spr || act;
  ActorDrawState.shadowSpr = spr;
  ActorDrawState.shadowAct = act;
}

float ShrinkFactor(int step) {
  if (step > 45) return 0.5f;
  return (GetSinByDegree(90 + 4 * step) + 1.0f) * 0.25f + 0.5f;
}

float GrowthFactor(int step) {
  if (step > 45) return 1.5f;
  return 1.5f - (GetSinByDegree(90 + 4 * step) + 1.0f) * 0.25f;
}

uint32_t FlashCopyColor(int tick) {
  if (tick <= 5) return WithAlpha(0xFFFFFFFF, 50 * tick);
  if (tick <= 8) return 0xFFFFFFFF;
  if (tick <= 11) return 0x7FFFFFFFu - static_cast<uint32_t>(tick % 16) * 0x50000000u;
  return 0;
}

void RenderSpriteBillboard(const CRenderObject& object, const LayerQuad& quad, const CActDrawRecord& record,
                           const uint32_t* palette, uint32_t renderFlags, float dx, float dy) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer || !record.texture) return;
  const bool colorKeyed = palette && palette[0] == kColorKeyPalette;
  if (quad.angle == 0) {
    // Upright (most layers): the corners as they are, written a vertex at a time.
    const spritequad::Float4 edgeZ = UprightEdgeDepths(quad);
    FileUprightLayerQuad(*renderer, object, record.texture, record.uv, colorKeyed, quad.left, quad.right, quad.top,
                         quad.bottom, quad.topRhw, quad.bottomRhw, edgeZ[0], edgeZ[1], quad.color, renderFlags);
    return;
  }
  RenderPolyQuad* poly = renderer->AllocQuad();
  poly->texture = record.texture;
  float xs[4] = {quad.left, quad.right, quad.left, quad.right};
  float ys[4] = {quad.top, quad.top, quad.bottom, quad.bottom};
  {
    const float cx = (quad.left + quad.right + dx) / 2, cy = (quad.top + quad.bottom + dy) / 2;
    const float c = GetCosByDegree(quad.angle), s = GetSinByDegree(quad.angle);
    for (int k = 0; k < 4; ++k) {
      const float x = xs[k] - cx, y = ys[k] - cy;
      xs[k] = cx + x * c - y * s;
      ys[k] = cy + x * s + y * c;
    }
  }
  float u1 = record.uv[2];
  // The colour-key palette of a few old sprites bleeds its right column: its edge is pulled in.
  if (colorKeyed) u1 -= 0.002f;
  const float us[4] = {record.uv[0], u1, record.uv[0], u1};
  const float vs[4] = {record.uv[1], record.uv[1], record.uv[3], record.uv[3]};
  const spritequad::Float4 edgeZ = UprightEdgeDepths(quad);
  const float topZ = edgeZ[0], bottomZ = edgeZ[1];
  for (int k = 0; k < 4; ++k) {
    ScreenVertex& v = poly->quad[k];
    v.x = xs[k] + 0.5f;
    v.y = ys[k] + 0.5f;
    v.rhw = k < 2 ? quad.topRhw : quad.bottomRhw;
    v.z = k < 2 ? topZ : bottomZ;
    v.diffuse = quad.color;
    v.u = us[k];
    v.v = vs[k];
  }
  poly->srcBlend = kBlendSrcAlpha;
  poly->destBlend = renderFlags == kRenderFlagsAdditive ? kBlendOne : kBlendInvSrcAlpha;
  renderer->AddRenderQuad(poly, renderFlags | static_cast<uint32_t>(object.m_extraPolyFlags));
}

void MakeUprightBillboard(const LayerQuad& quad, const CActDrawRecord& record, const uint32_t* palette,
                          uint32_t renderFlags, UprightBillboard& out) {
  const spritequad::Float4 edgeZ = UprightEdgeDepths(quad);
  WriteUprightLayerVertices(out.v, record.uv, palette && palette[0] == kColorKeyPalette, quad.left, quad.right,
                            quad.top, quad.bottom, quad.topRhw, quad.bottomRhw, edgeZ[0], edgeZ[1], quad.color);
  out.texture = record.texture;
  out.srcBlend = kBlendSrcAlpha;
  out.destBlend = UprightDestBlend(renderFlags);
}

void FileUprightBillboard(const CRenderObject& object, const UprightBillboard& billboard, uint32_t renderFlags) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer || !billboard.texture) return;
  RenderPolyQuad* poly = renderer->AllocQuad();
  poly->texture = billboard.texture;
  // Vertex by vertex as the first half wrote them: the pooled quad's specular colour stays.
  for (int k = 0; k < 4; ++k) {
    const ScreenVertex& from = billboard.v[k];
    ScreenVertex& to = poly->quad[k];
    std::memcpy(&to.x, &from.x, 4 * sizeof(float));
    to.diffuse = from.diffuse;
    std::memcpy(&to.u, &from.u, 2 * sizeof(float));
  }
  poly->srcBlend = billboard.srcBlend;
  poly->destBlend = billboard.destBlend;
  renderer->AddRenderQuad(poly, renderFlags | static_cast<uint32_t>(object.m_extraPolyFlags));
}

void RenderSpriteBillboardRotated(const CRenderObject& object, const LayerQuad& quad, const CActDrawRecord& record,
                                  const uint32_t* palette, uint32_t renderFlags, float cx, float cy) {
  LayerQuad turned = quad;
  turned.angle = 180;
  RenderSpriteBillboard(object, turned, record, palette, renderFlags, 2 * cx - quad.left - quad.right,
                        2 * cy - quad.top - quad.bottom);
}

bool UsePaletteTexture(const CSprRes& spr, const CSpriteLayer& layer, const uint32_t* palette, CActDrawRecord& record) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  const SprImg* image = renderer ? spr.GetSprite(layer.m_sprType, layer.m_sprIndex) : nullptr;
  if (!image) return false;
  SpriteTexCoords coords;
  CTexture* texture = renderer->FindSpriteTexture(image, palette, &coords);
  if (!texture) texture = renderer->GetSpriteTexture(image, palette, &coords);
  if (!texture) return false;
  record.texture = texture;
  record.uv[0] = coords.u0;
  record.uv[1] = coords.v0;
  record.uv[2] = coords.u1;
  record.uv[3] = coords.v1;
  return true;
}

namespace {

// A layer or shadow as drawn: turned about its own centre while the scene is shown mirrored.
void DrawUpright(const CRenderObject& object, const LayerQuad& quad, const CActDrawRecord& record,
                 const uint32_t* palette, uint32_t renderFlags) {
  if (ActorFrame().altRenderMode) {
    RenderSpriteBillboardRotated(object, quad, record, palette, renderFlags, (quad.left + quad.right) / 2,
                                 (quad.top + quad.bottom) / 2);
  } else {
    RenderSpriteBillboard(object, quad, record, palette, renderFlags, 0, 0);
  }
}

// A layer's colour as CSpriteLayer::GetArgb gives it, from the four bytes red, green, blue, alpha
// read as one word: turned about and rotated instead of put together byte by byte.
uint32_t PlainLayerArgb(const CSpriteLayer& layer) {
  static_assert(std::endian::native == std::endian::little);
  static_assert(offsetof(CSpriteLayer, m_g) == offsetof(CSpriteLayer, m_r) + 1 &&
                offsetof(CSpriteLayer, m_b) == offsetof(CSpriteLayer, m_r) + 2 &&
                offsetof(CSpriteLayer, m_a) == offsetof(CSpriteLayer, m_r) + 3);
  uint32_t rgba = 0;  // red in the low byte
  std::memcpy(&rgba, reinterpret_cast<const unsigned char*>(&layer) + offsetof(CSpriteLayer, m_r), sizeof rgba);
  return std::rotr(__builtin_bswap32(rgba), 8);
}

// What the layers of one plain draw share: the screen, the anchor, the depth and colour terms
// each layer would otherwise work out again, in every lane where a layer's lanes take them.
struct PlainLayerDraw {
  spritequad::Float4 anchor;       // ax, ay, ax, ay
  spritequad::Float4 drawScale;    // s
  spritequad::Float4 objectScale;  // the object's scale
  spritequad::Float4 anchorY;      // ay
  spritequad::Float4 anchorDepth;  // the anchor's depth
  spritequad::Float4 slope;        // the depth slope
  spritequad::Float4 screen;       // width, height, width, height
  CFrameRenderer* renderer;
  float width, height;
  float zoomDepth;    // the zoom's part of the depth offset
  int32_t depthBase;  // the object's depth bias + 3: a layer's depth step adds its index
  const uint32_t* palette;
  // The motion's records while they hold, one for every layer: its first layer's, and its second
  // and further layers' from the second layer on; null when the motion has none.
  const CActDrawRecord* head;
  const CActDrawRecord* more;
  uint8_t generation;  // the records' generation for this sprite object and placement epoch
  // The renderer's sprite time, which a held record's cell is stamped with: read once a draw, and
  // again after a lookup (which may place an image, and that takes the time anew).
  uint32_t spriteTime;
};

// What a plain draw adds to each layer's colour, angle, flags and texture coordinates. White: the
// object's colour and the ground light both white, not overridden, no turn, no flags of the
// object's own, no colour-key tweak; then each term leaves the layer's own as it is, and the layers
// need not work them.
struct PlainLayerTint {
  uint32_t color;          // the object's colour by the ground light (before the layer's)
  uint32_t overrideColor;  // the override colour, when it replaces every layer's
  uint32_t extraFlags;     // the object's own render flags, added to each layer's
  int32_t rotation;        // the object's turn, added to each layer's angle
  bool overridden;
  bool colorKeyed;  // the palette's colour-key tweak
};

// Whether a layer's box (left, top, right, bottom) lies wholly off the screen: its rightmost or
// bottom edge above 0, its leftmost or top edge past the screen's side. The leftmost and rightmost
// are std::min and std::max of left and right (the first when neither is less), all four sides
// compared at once: a comparison with a value that is no number holds in neither way.
[[gnu::always_inline]] inline bool PlainLayerOffScreen(spritequad::Float4 box, const PlainLayerDraw& d) {
  using spritequad::Float4;
#if defined(__SSE__)
  // maxps and minps give their second operand unless the first is greater or less: as std::max
  // and std::min give the first of their two.
  const Float4 across = __builtin_shufflevector(box, box, 2, 1, 0, 3);  // right, top, left, bottom
  const auto highs =
      reinterpret_cast<Float4>(_mm_max_ps(reinterpret_cast<__m128>(across), reinterpret_cast<__m128>(box)));
  const auto lows =
      reinterpret_cast<Float4>(_mm_min_ps(reinterpret_cast<__m128>(across), reinterpret_cast<__m128>(box)));
  const Float4 far = __builtin_shufflevector(highs, d.screen, 0, 3, 4, 5);  // rightmost, bottom, width, height
  const Float4 near = __builtin_shufflevector(Float4{}, lows, 0, 1, 4, 5);  // 0, 0, leftmost, top
  return spritequad::AnyLane(far < near);
#else
  const float left = box[0], top = box[1], right = box[2], bottom = box[3];
  const float lo = std::min(left, right), hi = std::max(left, right);
  return hi < 0 || lo > d.width || bottom < 0 || top > d.height;
#endif
}

// One layer of a draw without render effects, override of ComputeLayerQuad, own palette or mirrored
// scene: the quad ComputeLayerQuad gives, filed as DrawLayer and RenderSpriteBillboard file it,
// written straight into the pooled quad. The box joins the lowest and highest corners so far (low,
// high: left, top, right, bottom lane by lane, as the scalar way's minimum and maximum take them).
// False when it lies wholly off the screen. kWhite: the tint is white (see PlainLayerTint) and
// is not read.
template <bool kWhite>
[[gnu::always_inline]] inline bool DrawPlainLayer(const CRenderObject& object, const PlainLayerDraw& d,
                                                  const PlainLayerTint& tint, const CActDrawRecord& record,
                                                  const CSpriteLayer& layer, int layerIndex, spritequad::Float4& low,
                                                  spritequad::Float4& high) {
  using spritequad::Float4;
  // Each lane as the scalar way works it: x scale times the draw's scale times the object's. The
  // two scales lie side by side: read as one pair.
  static_assert(offsetof(CActDrawRecord, yScale) == offsetof(CActDrawRecord, xScale) + sizeof(float));
  spritequad::Float2 recordScales;
  std::memcpy(&recordScales, &record.xScale, sizeof recordScales);
  const Float4 scales = __builtin_shufflevector(recordScales, recordScales, 0, 1, 0, 1) * d.drawScale * d.objectScale;
  Float4 extent;
  std::memcpy(&extent, record.extent, sizeof extent);
  const Float4 box = d.anchor + extent * scales;
  const float top = box[1], bottom = box[3];
  if (PlainLayerOffScreen(box, d)) [[unlikely]]
    return false;
  const float k = static_cast<float>(d.depthBase + layerIndex) * kDepthStep + d.zoomDepth;
  const Float4 edges = d.anchorDepth + (d.anchorY - __builtin_shufflevector(box, box, 1, 3, 1, 3)) * d.slope;
  const Float4 edgeRhw = spritequad::kBoxOne / edges + k;
  const uint32_t color = kWhite            ? PlainLayerArgb(layer)
                         : tint.overridden ? tint.overrideColor
                                           : MultiplyColors(tint.color, PlainLayerArgb(layer));
  const int32_t angle = kWhite ? layer.m_angle : layer.m_angle + tint.rotation;
  low = box < low ? box : low;
  high = high < box ? box : high;
  const uint32_t renderFlags = color < 0xFF000000u ? kRenderTranslucent : kRenderFlagsLayer;
  const Float4 drawn = record.mirrored ? __builtin_shufflevector(box, box, 2, 1, 0, 3) : box;
  if (angle != 0 || !record.texture) [[unlikely]] {
    LayerQuad quad;
    quad.left = drawn[0];
    quad.top = top;
    quad.right = drawn[2];
    quad.bottom = bottom;
    quad.topRhw = edgeRhw[0];
    quad.bottomRhw = edgeRhw[1];
    quad.color = color;
    quad.angle = angle;
    RenderSpriteBillboard(object, quad, record, d.palette, renderFlags, 0, 0);
    return true;
  }
  CFrameRenderer& renderer = *d.renderer;
  // As AllocQuad readies a pooled quad, with the layer's texture and blend (neither of a plain
  // layer's flags is additive) in the same stores.
  auto* poly = static_cast<RenderPolyQuad*>(renderer.AllocRenderPoly());
  poly->vertices = poly->quad;
  poly->vertexCount = 4;
  poly->texture = record.texture;
  poly->indices = nullptr;
  poly->indexCount = 0;
  poly->srcBlend = kBlendSrcAlpha;
  poly->destBlend = kBlendInvSrcAlpha;
  poly->blendPreset = 0;
  poly->primitiveType = gfx::PT_TRIANGLESTRIP;
  spritequad::WriteUprightBoxVertices(poly->quad, record.uv, kWhite ? false : tint.colorKeyed, drawn, edgeRhw, color);
  const uint32_t flags = kWhite ? renderFlags : renderFlags | tint.extraFlags;
  if (flags == kRenderFlagsLayer) [[likely]] {
    renderer.AddZWriteQuad(poly, edgeRhw[0], edgeRhw[0]);
  } else {
    renderer.AddRenderQuad(poly, flags);
  }
  return true;
}

// A plain draw's layer record by the general lookup (its record did not hold); a lookup may place
// an image and so start a new placement epoch: the draw's generation is read again. Apart from the
// layers' loop, which it would only make longer.
[[gnu::noinline]] const CActDrawRecord* LookUpPlainLayer(const CRenderObject& object, PlainLayerDraw& d, CActRes* act,
                                                         CSprRes* spr, int i) {
  const CActDrawRecord* record = FindActLayerRecord(act, spr, object.m_curAction, object.m_curMotion, i);
  d.generation = act->DrawGeneration(spr, g_spritePlacementEpoch);
  uint32_t spriteTime = 0;
  d.renderer->StampSpriteCell(&spriteTime);
  d.spriteTime = spriteTime;
  return record;
}

// One layer of a plain draw from its record while it holds (stamped as a lookup stamps it), else
// from the general lookup; true when it was filed (DrawPlainLayer<kWhite>). kHeld: the record is
// there (the motion's records, one for every layer) and is not asked whether it is.
template <bool kWhite, bool kHeld>
[[gnu::always_inline]] inline bool DrawPlainLayerOf(const CRenderObject& object, PlainLayerDraw& d,
                                                    const PlainLayerTint& tint, CActRes* act, CSprRes* spr,
                                                    const CSpriteLayer& layer, const CActDrawRecord* held, int i,
                                                    spritequad::Float4& low, spritequad::Float4& high) {
  if (layer.m_sprIndex == -1) return false;
  // Read where it lies: a 32-bit frame's record is scratch of the next lookup, and none comes
  // before this layer is filed.
  const CActDrawRecord* record = held;
  if ((!kHeld && !record) || record->generation != d.generation) [[unlikely]] {
    record = LookUpPlainLayer(object, d, act, spr, i);
    if (!record) return false;
  } else {
    // As StampSpriteCell stamps it, with the time read once.
    *record->lastUse = d.spriteTime;
  }
  return DrawPlainLayer<kWhite>(object, d, tint, *record, layer, i, low, high);
}

// The layers of a plain draw whose motion has no records, every one looked up (see
// DrawPlainLayerOf); apart from the loop of held records.
template <bool kWhite>
[[gnu::noinline]] bool DrawLookedUpPlainLayers(const CRenderObject& object, PlainLayerDraw& d,
                                               const PlainLayerTint& tint, CActRes* act, CSprRes* spr,
                                               const CSpriteLayer* layers, const CSpriteLayer* layersEnd,
                                               spritequad::Float4& low, spritequad::Float4& high) {
  bool drawn = false;
  int i = 0;
  for (const CSpriteLayer* next = layers; next != layersEnd; ++next, ++i) {
    if (DrawPlainLayerOf<kWhite, false>(object, d, tint, act, spr, *next, nullptr, i, low, high)) drawn = true;
  }
  return drawn;
}

// The layers of a plain draw in turn (see DrawPlainLayerOf); true when any was filed.
template <bool kWhite>
[[gnu::always_inline]] inline bool DrawPlainLayers(const CRenderObject& object, PlainLayerDraw& d,
                                                   const PlainLayerTint& tint, CActRes* act, CSprRes* spr,
                                                   const CSpriteLayer* layers, const CSpriteLayer* layersEnd,
                                                   spritequad::Float4& low, spritequad::Float4& high) {
  if (!d.head) [[unlikely]] {
    return DrawLookedUpPlainLayers<kWhite>(object, d, tint, act, spr, layers, layersEnd, low, high);
  }
  if (layers == layersEnd) return false;
  bool drawn = false;
  // A record for every layer (the motion's record count is its layer count): the first layer's,
  // then the further layers' one after another.
  const CActDrawRecord* held = d.head;
  const CActDrawRecord* further = d.more;
  const CSpriteLayer* next = layers;
  for (int i = 0;;) {
    if (DrawPlainLayerOf<kWhite, true>(object, d, tint, act, spr, *next, held, i, low, high)) drawn = true;
    if (++next == layersEnd) break;
    ++i;
    held = further++;  // at most one past the further records: none is read past the last layer
  }
  return drawn;
}

// The motion's layers and records looked up and kept (an action file whose actions have no serial
// yet is not kept: it is looked up again at the next draw).
[[gnu::noinline]] void FindPlainMotion(const CActRes& act, uint64_t serial, int32_t action, int32_t motion,
                                       PlainMotionMemo& memo) {
  const CActFrame& layers = act.GetMotion(action, motion);
  const CActDrawMotion found = act.FindDrawMotion(action, motion);
  const CActDrawRecord* head = found.records ? &found.records[found.slot] : nullptr;
  memo.act = serial != 0 ? &act : nullptr;
  memo.actionsSerial = serial;
  memo.action = action;
  memo.motion = motion;
  memo.layers = layers.m_layers.data();
  memo.layersEnd = memo.layers + layers.m_layers.size();
  memo.recordCount = head ? head->layerCount : 0u;
  // Records stand for layers only while there is one for every layer (drawing reads them by the
  // layers); else every layer is looked up.
  if (memo.recordCount != layers.m_layers.size()) head = nullptr;
  memo.head = head;
  memo.more = head ? found.records + head->moreLayers : nullptr;
}

}  // namespace

bool CRenderObject::ComputeLayerQuad(const CActDrawRecord& record, const CSpriteLayer& layer, float anchorX,
                                     float anchorY, float rhw, float s, int layerIndex, bool flatDepth,
                                     LayerQuad& out) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return false;
  const float sx = record.xScale * s * m_scale, sy = record.yScale * s * m_scale;
  float left = anchorX + record.extent[0] * sx, right = anchorX + record.extent[2] * sx;
  float top = anchorY + record.extent[1] * sy, bottom = anchorY + record.extent[3] * sy;
  const float lo = std::min(left, right), hi = std::max(left, right);
  const ActorFrameValues& frame = ActorFrame();
  if (hi < 0 || lo > frame.width || bottom < 0 || top > frame.height) return false;
  if (record.mirrored) std::swap(left, right);
  const int t = m_effectTick;
  if (m_renderFlags & kRenderFxLift) {
    const float k = t <= 18   ? Sine(5.0f * static_cast<float>(t)) * 0.3f
                    : t <= 20 ? 0.3f
                    : t <= 23 ? static_cast<float>(23 - t) * 0.1f
                              : 0.0f;
    const float lift = (bottom - top) * k;
    top -= lift;
    bottom -= lift;
  }
  if (m_renderFlags & kRenderFxSquash) {
    const float k = t <= 3    ? static_cast<float>(100 - 20 * t) * 0.01f
                    : t <= 33 ? 0.4f - static_cast<float>(std::max(0, Rand() % 6)) * 0.01f
                              : 1.0f;
    top += (bottom - top) * (1.0f - k);
  }
  out.left = left;
  out.right = right;
  out.top = top;
  out.bottom = bottom;
  if (m_isScreenFixedDepth) {
    out.topRhw = out.bottomRhw = static_cast<float>(layerIndex) * kDepthStep + 0.1f - 20 * kDepthStep +
                                 static_cast<float>(m_depthBias) * kDepthStep;
  } else {
    const float k = static_cast<float>(m_depthBias + 3 + layerIndex) * kDepthStep + m_screenZoom * 3.6e-5f;
    const float c = m_depthByPerspective ? -0.16f : flatDepth ? 0.06f : 0.16f;
    const float w = AnchorDepth(rhw);
    // Both edges in one division (each lane divides as a division of its own would).
    const spritequad::Float4 edges = {w + (anchorY - top) * c, w + (anchorY - bottom) * c, 1.0f, 1.0f};
    const spritequad::Float4 inverse = spritequad::Float4{1.0f, 1.0f, 1.0f, 1.0f} / edges;
    out.topRhw = inverse[0] + k;
    out.bottomRhw = inverse[1] + k;
  }
  if (m_useOverrideColor && m_overrideColor != 0xFFFF0000) {
    out.color = m_overrideColor;
  } else {
    out.color = MultiplyColors(MultiplyColors(m_color, m_groundLight), layer.GetArgb());
  }
  out.angle = layer.m_angle + m_rotation;
  if (m_renderFlags & kRenderFxSpin) out.angle = SpinAngle(t);
  return true;
}

float CRenderObject::GetBobOffset() {
  m_bobAngle = static_cast<int16_t>((m_bobAngle + 2) % 360);
  if (m_bobAngle % 30 == 0) {
    const int goal = m_state == kActorStateStand || m_state == kActorStateWalk || (m_renderFlags & kRenderFxRedTint)
                         ? 20
                     : m_state == kActorStateSit ? 100
                                                 : 0;
    if (m_bobAmplitude < goal) ++m_bobAmplitude;
    if (m_bobAmplitude > goal) --m_bobAmplitude;
  }
  const float height = std::trunc(GetSinByDegree(m_bobAngle) * 4.0f + static_cast<float>(m_bobAmplitude));
  return height > 0 ? 400.0f / CameraDistance() * height : 0.0f;
}

void CRenderObject::GetSpinOffset(int kind, float& x, float& y, float& outX, float& outY) const {
  if (!(m_renderFlags & kRenderFxSpin)) return;
  const int c = SpinAngle(m_effectTick);
  const float radius = kind == 1 ? 40.0f : 10.0f;
  x += GetSinByDegree(c) * radius;
  y -= GetCosByDegree(c) * radius - radius;
  if (kind == 1) {
    outX = x;
    outY = y;
  }
}

void CRenderObject::DrawTintCopies(const CActDrawRecord& record, const LayerQuad& quad, const uint32_t* palette) {
  const int u = m_flashTick;
  if (u > 50) return;
  const int alpha = u <= 10 ? 15 * u : u <= 20 ? 0xA0 : (255 - 5 * u) % 256;
  const uint32_t rgb = (m_renderFlags & kRenderFxBlueTint) ? 0x0505FF : 0xFF0505;
  LayerQuad copy = quad;
  copy.color = WithAlpha(rgb, alpha);
  for (int i = 0; i < 2; ++i) RenderSpriteBillboard(*this, copy, record, palette, kRenderFlagsAdditive, 0, 0);
}

void CRenderObject::DrawLayerCopies(const CActDrawRecord& record, const LayerQuad& quad, const uint32_t* palette,
                                    uint32_t renderFlags) {
  constexpr uint32_t kCopyFlags =
      kRenderFxWave | kRenderFxHalo | kRenderFxGlowRed | kRenderFxGlowGreen | kRenderFxCopies | kRenderFxFading;
  if ((m_renderFlags & kCopyFlags) == 0) return;  // most objects, most frames
  const float unit = 400.0f / CameraDistance();
  const int t = m_effectTick;
  if (m_renderFlags & kRenderFxWave) {
    m_waveCounter = m_waveCounter >= 180 ? 0 : m_waveCounter + 1;
    LayerQuad copy = Widened(quad, (GetSinByDegree(m_waveCounter) * 1.5f + 5.0f) * unit);
    copy.topRhw -= 5e-5f;
    copy.bottomRhw -= 5e-5f;
    RenderSpriteBillboard(*this, copy, record, palette, kRenderFlagsAdditive, 0, 0);
  }
  if (m_renderFlags & kRenderFxHalo) {
    for (int f = 1; f <= 10; ++f) {
      LayerQuad copy = Widened(quad, static_cast<float>(3 * f) * unit);
      copy.color = WithAlpha(quad.color, std::clamp(t > 130 ? 245 - 10 * f - t : t - 5 * f - 50, 0, 200));
      RenderSpriteBillboard(*this, copy, record, palette, kRenderFlagsAdditive, 0, 0);
    }
  }
  if (m_renderFlags & (kRenderFxGlowRed | kRenderFxGlowGreen)) {
    const uint32_t rgb = (m_renderFlags & kRenderFxGlowRed) ? 0x3737FF : 0x059B05;
    for (int i = 1; i <= 2; ++i) {
      LayerQuad copy = Widened(quad, static_cast<float>(i) * unit);
      copy.color = WithAlpha(rgb, m_glowAlpha);
      RenderSpriteBillboard(*this, copy, record, palette, kRenderFlagsAdditive, 0, 0);
    }
  }
  if (m_renderFlags & kRenderFxCopies) RenderLayerCopies(record, quad, palette, 0);
  if (m_renderFlags & kRenderFxFading) {
    LayerQuad faded = quad;
    RenderFadingCopies(record, faded, palette, renderFlags);
  }
}

void CRenderObject::RenderLayerCopies(const CActDrawRecord& record, const LayerQuad& quad, const uint32_t* palette,
                                      float lift) {
  if (!(m_renderFlags & kRenderFxCopies)) return;
  const float unit = 400.0f / CameraDistance();
  const int t = m_effectTick;
  const float e = unit * static_cast<float>(t) * ((quad.bottom - quad.top) / 20.0f);
  const float shifts[4][2] = {{e, 0}, {-e, 0}, {0, e}, {0, -e}};
  for (const auto& shift : shifts) {
    LayerQuad copy = quad;
    copy.left += shift[0], copy.right += shift[0];
    copy.top += shift[1] - lift, copy.bottom += shift[1] - lift;
    copy.color = WithAlpha(quad.color, std::max(0, 150 - 5 * t));
    RenderSpriteBillboard(*this, copy, record, palette, kRenderScreenQuad, 0, 0);
  }
}

void CRenderObject::RenderFadingCopies(const CActDrawRecord& record, LayerQuad& quad, const uint32_t* palette,
                                       uint32_t renderFlags) {
  if (!(m_renderFlags & kRenderFxFading)) return;
  const float unit = 400.0f / CameraDistance();
  m_fadeCounter = (m_fadeCounter + 1) % 200;
  for (int g0 = 5; g0 <= 20 && renderFlags != kRenderFlagsAdditive; g0 += 5) {
    float g = static_cast<float>(g0) + static_cast<float>(m_fadeCounter) * 0.1f;
    if (g >= 20) g -= 20;
    LayerQuad copy = Widened(quad, g * unit);
    copy.color = WithAlpha(quad.color, static_cast<int>(100 - 5 * g));
    copy.topRhw -= g * unit * 5e-6f + 1e-5f;
    copy.bottomRhw -= g * unit * 5e-6f + 1e-5f;
    RenderSpriteBillboard(*this, copy, record, palette, renderFlags, 0, 0);
  }
  quad.color = 0x96FFFFFF;
}

void CRenderObject::JitterQuad(LayerQuad& quad, int modulus, int half) const {
  if (!(m_renderFlags & kRenderFxJitter) || modulus <= 0) return;
  const float unit = 400.0f / CameraDistance();
  for (float* corner : {&quad.left, &quad.top, &quad.right, &quad.bottom}) {
    *corner += static_cast<float>(Rand() % modulus - half) * unit;
  }
}

void CRenderObject::RenderFlashCopies(const CActDrawRecord& record, const LayerQuad& quad, const uint32_t* palette) {
  if (m_renderFlags & kRenderFxFlash) {
    if (const uint32_t flash = FlashCopyColor(m_effectTick)) {
      LayerQuad copy = quad;
      copy.color = flash;
      RenderSpriteBillboard(*this, copy, record, palette, kRenderFlagsAdditive, 0, 0);
    }
  }
  if (m_renderFlags & (kRenderFxBlueTint | kRenderFxRedTint)) DrawTintCopies(record, quad, palette);
}

void CRenderObject::DrawLayer(const CActDrawRecord& record, const LayerQuad& drawn, const uint32_t* palette) {
  uint32_t renderFlags = kRenderFlagsLayer;
  if ((drawn.color >> 24) < 255) renderFlags = kRenderTranslucent;
  if (m_renderFlags & kRenderFxAdditive) renderFlags = kRenderFlagsAdditive;
  DrawLayerCopies(record, drawn, palette, renderFlags);
  constexpr uint32_t kChangingFlags = kRenderFxFading | kRenderFxJitter | kRenderFxTurnLayers | kRenderFxGlowRed |
                                      kRenderFxFlash | kRenderFxBlueTint | kRenderFxRedTint;
  if ((m_renderFlags & kChangingFlags) == 0) {
    // The layer as computed: read where it lies, not copied (most objects, most frames).
    DrawUpright(*this, drawn, record, palette, renderFlags);
    return;
  }
  LayerQuad quad = drawn;
  if (m_renderFlags & kRenderFxFading) quad.color = 0x96FFFFFF;
  JitterQuad(quad, 21, 10);
  if (m_renderFlags & kRenderFxTurnLayers) {
    int angle = quad.angle + 60;
    if (angle >= 300) angle -= 360;
    quad.angle = angle;
  }
  if (m_renderFlags & kRenderFxGlowRed) quad.color = 0x643737FF;
  DrawUpright(*this, quad, record, palette, renderFlags);
  RenderFlashCopies(record, quad, palette);
}

uint32_t GroundLightAt(const C3dGround15* ground, float x, float z) {
  if (!ground) return 0xFFFFFFFF;
  // The light grid has one colour a half ground cell: an attribute cell.
  int32_t cx = 0, cy = 0, subX = 0, subY = 0;
  if (!ActorHooks.worldToCellWithOffset(x, z, cx, cy, subX, subY)) return 0xFFFFFFFF;
  float r = 1, g = 1, b = 1;
  ground->GetLightGridColour(cx, cy, r, g, b);
  auto byte = [](float light) { return static_cast<uint32_t>(std::clamp(light, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return 0xFF000000u | byte(r) << 16 | byte(g) << 8 | byte(b);
}

namespace {

// The light of a lit object's place, with the frame's values read when no scope holds them.
[[gnu::noinline]] void UpdateLitObjectGroundLight(CRenderObject& object) {
  const C3dGround15* ground = ActorFrame().litGround;
  object.m_groundLight = ground ? GroundLightAt(ground, object.m_pos.x, object.m_pos.z) : 0xFFFFFFFF;
}

}  // namespace

void CRenderObject::UpdateGroundLight() {
  // An object not lit, or a frame's map without a light grid, lights nothing: white, without a
  // call.
  if (!m_isGroundLit || (ActorFrameHeld.held && !ActorFrameHeld.values.litGround)) [[likely]] {
    m_groundLight = 0xFFFFFFFF;
    return;
  }
  UpdateLitObjectGroundLight(*this);
}

bool CRenderObject::DisguiseLook(CSprRes*& spr, CActRes*& act) const {
  ActorViewState* context = ContextActorView();
  CResourceCache* cache = InstanceCResourceCache();
  if (!context || !cache || context->m_disguiseSwitch != 1) return false;
  // One of three monsters, changing with the day of the month.
  static constexpr int32_t kDisguiseJobs[3] = {1312, 1389, 1272};
  const int32_t job = kDisguiseJobs[plat::GetSystemTime().day % 3];
  const std::string actName = ContextGetMonsterActName(job), sprName = ContextGetMonsterSprName(job);
  if (actName.empty() || sprName.empty()) return false;
  auto* disguiseAct = dynamic_cast<CActRes*>(cache->GetRes(actName.c_str()));
  auto* disguiseSpr = dynamic_cast<CSprRes*>(cache->GetRes(sprName.c_str()));
  if (!disguiseAct || !disguiseSpr) return false;
  act = disguiseAct;
  spr = disguiseSpr;
  return true;
}

const uint32_t* CRenderObject::BodyPalette(const CSprRes& spr) const {
  if (m_bodyPalette == 0 || m_paletteName.empty()) return spr.m_pal;
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache || !cache->IsResExist(m_paletteName.c_str())) return spr.m_pal;
  const auto* own = dynamic_cast<CPaletteRes*>(cache->GetRes(m_paletteName.c_str()));
  return own ? own->m_palette : spr.m_pal;
}

void CRenderObject::RenderBody(const CMatrix& view, int disguise) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  ScreenAnchor anchor;
  renderer->ProjectPoint(m_pos, view, anchor.x, anchor.y, anchor.rhw);
  RenderBodyAt(anchor, disguise);
}

void CRenderObject::RenderBodyAt(const ScreenAnchor& anchor, int disguise) {
  const ActorFrameValues& frame = ActorFrame();
  CFrameRenderer* renderer = frame.renderer;
  if (!renderer) return;
  CActRes* act = m_actRes;
  CSprRes* spr = m_sprRes;
  if (disguise == 1) [[unlikely]] {
    // Through a pair of its own, whose address is taken: the held pair stays in registers.
    CSprRes* disguiseSpr = spr;
    CActRes* disguiseAct = act;
    DisguiseLook(disguiseSpr, disguiseAct);
    spr = disguiseSpr;
    act = disguiseAct;
  }
  UpdateGroundLight();
  const float ax = anchor.x, rhw = anchor.rhw;
  float ay = anchor.y;
  float s = frame.spriteScale * rhw;
  if (m_renderJob != 0) {
    // A champion monster is drawn larger (a factor of 0 or less would hide it: none).
    const CChampionMonsterMgr* champions = InstanceCChampionMonsterMgr();
    if (const float factor = champions ? champions->GetSize(m_renderJob) : 0.0f; factor > 0) s *= factor;
  }
  m_screenZoom = s / 1.34f;
  ay -= static_cast<float>(m_offsetY) * m_scale * frame.ratioY * m_screenZoom;
  if (m_renderFlags & kRenderFxShrink) s *= ShrinkFactor(m_sizeClass);
  if (m_renderFlags & kRenderFxGrow) s *= GrowthFactor(m_sizeClass2);
  ObjectBounds bounds{1e9f, 1e9f, -1e9f, -1e9f, rhw};
  bool drawn = false;
  if (act && spr && rhw > 0) {
    // Without a body palette (most objects) the sprite's own, without the call.
    const bool ownPalette = m_bodyPalette == 0 || m_paletteName.empty();
    const uint32_t* palette = ownPalette ? spr->m_pal : BodyPalette(*spr);
    // Most objects, most frames: no render effect, the sprite's own palette, nothing that changes
    // a layer's quad. Their layers skip the per-layer calls and temporaries.
    const bool plain = m_renderFlags == 0 && !m_isScreenFixedDepth && m_renderJob != 565 &&
                       (ownPalette || palette == spr->m_pal) && !frame.altRenderMode &&
                       (m_plainQuadsVeto ? *m_plainQuadsVeto == 0 : HasPlainLayerQuads());
    if (plain) {
      using spritequad::Float4;
      // The motion's layers and records as the last plain draw found them, while they hold.
      const uint64_t serial = act->ActionsSerial();
      PlainMotionMemo& memo = m_plainMotion;
      if (act != memo.act || serial != memo.actionsSerial || m_curAction != memo.action || m_curMotion != memo.motion)
          [[unlikely]] {
        FindPlainMotion(*act, serial, m_curAction, m_curMotion, memo);
      }
      const CActDrawRecord* const head = memo.head;
      const float w = AnchorDepth(rhw), c = m_depthByPerspective ? -0.16f : 0.16f;
      uint32_t spriteTime = 0;
      renderer->StampSpriteCell(&spriteTime);
      PlainLayerDraw plainDraw{Float4{ax, ay, ax, ay},
                               Float4{s, s, s, s},
                               Float4{m_scale, m_scale, m_scale, m_scale},
                               Float4{ay, ay, ay, ay},
                               Float4{w, w, w, w},
                               Float4{c, c, c, c},
                               Float4{frame.width, frame.height, frame.width, frame.height},
                               renderer,
                               frame.width,
                               frame.height,
                               m_screenZoom * 3.6e-5f,
                               m_depthBias + 3,
                               palette,
                               head,
                               memo.more,
                               act->DrawGeneration(spr, g_spritePlacementEpoch),
                               spriteTime};
      // The lowest and highest corners so far, lane by lane (left, top, right, bottom), from the
      // bounds' first values.
      Float4 low{1e9f, 1e9f, 1e9f, 1e9f};
      Float4 high{-1e9f, -1e9f, -1e9f, -1e9f};
      // Nothing in the loop changes the motion's layers.
      // White (see PlainLayerTint): the two colours' product is white only when both are.
      const bool overridden = m_useOverrideColor && m_overrideColor != 0xFFFF0000;
      const bool colorKeyed = palette && palette[0] == kColorKeyPalette;
      if ((m_color & m_groundLight) == 0xFFFFFFFF && !overridden && (m_rotation | m_extraPolyFlags) == 0 &&
          !colorKeyed) {
        static constexpr PlainLayerTint kWhiteTint{0xFFFFFFFF, 0, 0, 0, false, false};
        drawn = DrawPlainLayers<true>(*this, plainDraw, kWhiteTint, act, spr, memo.layers, memo.layersEnd, low, high);
      } else {
        const PlainLayerTint tint{MultiplyColors(m_color, m_groundLight),
                                  m_overrideColor,
                                  static_cast<uint32_t>(m_extraPolyFlags),
                                  m_rotation,
                                  overridden,
                                  colorKeyed};
        drawn = DrawPlainLayers<false>(*this, plainDraw, tint, act, spr, memo.layers, memo.layersEnd, low, high);
      }
      if (m_isPickable) {
        // Each side's extreme over the two lanes that hold it (the first lane's on a tie), all
        // four sides at once: left = low 2 < low 0 ? low 2 : low 0, top = low 1,
        // right = high 0 < high 2 ? high 2 : high 0, bottom = high 3.
        const Float4 lowAcross = __builtin_shufflevector(low, low, 2, 1, 2, 1);
        const Float4 lows = lowAcross < low ? lowAcross : low;
        const Float4 highFirst = __builtin_shufflevector(high, high, 0, 3, 0, 3);
        const Float4 highAcross = __builtin_shufflevector(high, high, 2, 3, 2, 3);
        const Float4 highs = highFirst < highAcross ? highAcross : highFirst;
        const Float4 sides = __builtin_shufflevector(lows, highs, 0, 1, 4, 5);
        static_assert(offsetof(ObjectBounds, left) == 0 && offsetof(ObjectBounds, bottom) == 12);
        std::memcpy(static_cast<void*>(&bounds), &sides, sizeof sides);
      }
    } else {
      // Layer by layer, apart from the plain way (a call of its own: the plain way's loop keeps the
      // renderer's inline calls inline). It takes the draw's values by copy and only the bounds by
      // reference: a value taken by reference would lie in memory on the plain way too.
      const auto drawGeneral = [ =, this, &bounds ]() __attribute__((noinline)) {
        bool any = false;
        const CActFrame& motion = act->GetMotion(m_curAction, m_curMotion);
        const ActLayerRecords records(act, spr, m_curAction, m_curMotion);
        for (int i = 0; i < motion.GetLayerCount(); ++i) {
          const CSpriteLayer& layer = motion.GetSprClip(i);
          if (layer.m_sprIndex == -1) continue;
          // Read where it lies, as above.
          const CActDrawRecord* record = records.Layer(i);
          if (!record) continue;
          LayerQuad quad;
          if (!ComputeLayerQuad(*record, layer, ax, ay, rhw, s, i, false, quad)) continue;
          if (palette != spr->m_pal) {
            // Kept out of the drawing function's frame, which then needs no stack aligned for it;
            // drawing runs on the main thread only.
            static CActDrawRecord recoloured;
            recoloured = *record;
            if (!UsePaletteTexture(*spr, layer, palette, recoloured)) continue;
            record = &recoloured;
          }
          if (m_isPickable) {
            bounds.left = std::min({bounds.left, quad.left, quad.right});
            bounds.right = std::max({bounds.right, quad.left, quad.right});
            bounds.top = std::min(bounds.top, quad.top);
            bounds.bottom = std::max(bounds.bottom, quad.bottom);
          }
          if (m_renderJob == 565) {
            quad.topRhw -= 3e-7f;
            quad.bottomRhw -= 3e-7f;
          }
          DrawLayer(*record, quad, palette);
          any = true;
        }
        return any;
      };
      drawn = drawGeneral();
    }
  }
  if (drawn) {
    AddToPickTree(bounds, ax, ay);
  } else {
    SetOffset2d(ax, ay);
  }
  m_wasRendered = 1;
}

void CRenderObject::ProjectToScreen(const CMatrix& view) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  float x = 0, y = 0, rhw = 0;
  renderer->ProjectPoint(m_pos, view, x, y, rhw);
  SetOffset2d(x, y);
}

void CRenderObject::RenderShadow(const CMatrix& view, float scale) { RenderShadowAt(view, scale, nullptr); }

namespace {

using spritequad::Float4;

// The constants of the shadow's arithmetic as whole vectors in memory (written with every plan):
// read from there each is one operand, where a constant of four equal lanes would be spread from
// a scalar first.
struct ShadowLanes {
  Float4 half;        // the half texel added to every corner
  Float4 one;         // 1
  Float4 slope;       // the edges' depth slope (0.16)
  Float4 lift;        // added to the edges' rhw (1e-5)
  Float4 ten;         // the depth from rhw: scale × (1 − 10 × rhw)
  Float4 depthScale;  // 1.0067114
};

// What the shadow's one layer comes to, the same for every actor: its record's page cell, texture
// and box by its scales, its colour and texture corners (the colour-key pull taken from the
// sprite's palette, which is read with its frames and not changed in place). Kept from the draw
// that found the record held: while the look is the same pair, its action object's actions are
// the same and no placement, sprite object or drawing generation has come since, the record would
// be found held again as it stands (see actdrawbinds.h), and a draw takes these instead of
// looking again.
struct ShadowLayerPlan {
  const CSprRes* spr = nullptr;
  const CActRes* act = nullptr;
  // The placement epoch, drawing generations and last sprite serial added up when the record was
  // found held with a texture; 0 (below any such sum, the epoch starting at 1) when not.
  uint64_t counts = 0;
  uint64_t actions = 0;  // the action object's actions serial then (another object at its place has another)
  uint32_t* lastUse = nullptr;
  CTexture* texture = nullptr;
  Float4 extent{};  // left, top, right, bottom by the layer's scales
  spritequad::CornerTex tex{Float4{}};
  uint32_t color = 0;
  const CActDrawRecord* record = nullptr;  // as found (read only on the mirrored scene's way)
  const uint32_t* palette = nullptr;
  ShadowLanes lanes{};

  // Each of the three only ever counts up: their sum stays the same only while each does.
  [[gnu::always_inline]] static uint64_t CountsNow() {
    return g_spritePlacementEpoch + ActDrawGenerationCount() + LastSpriteSerial();
  }
  [[gnu::always_inline]] bool Holds(const CSprRes* s, const CActRes* a) const {
    return s == spr && a == act && CountsNow() == counts && a->ActionsSerial() == actions;
  }
};
ShadowLayerPlan KeptShadowPlan;  // drawing runs on the main thread only

// The kept plan when it holds for the shadow's look as FindShadowLook gives it without looking
// again; else null.
[[gnu::always_inline]] inline const ShadowLayerPlan* HeldShadowPlan(CFrameRenderer& renderer) {
  const ActorDrawStateData& look = ActorDrawState;
  if (!look.shadowGiven && (!look.shadowLooked || look.shadowFrame != renderer.GetFrameCount())) return nullptr;
  if (!KeptShadowPlan.Holds(look.shadowSpr, look.shadowAct)) return nullptr;
  return &KeptShadowPlan;
}

// The shadow's record looked up as a draw without a kept plan looks it up (stamped when it holds,
// else worked out again), and the plan made from it; kept for the next draws only when it held.
// False: nothing to draw.
bool MakeShadowPlan(CFrameRenderer& renderer, CSprRes& spr, CActRes& act) {
  ShadowLayerPlan& plan = KeptShadowPlan;
  plan.counts = 0;
  const CActDrawRecord* found = act.HeldDrawRecord(0, 0, &spr, g_spritePlacementEpoch);
  const bool held = found && found->layerCount > 0;
  if (held) {
    renderer.StampSpriteCell(found->lastUse);
  } else {
    found = FindActLayerRecord(&act, &spr, 0, 0, 0);
  }
  if (!found) return false;
  Float4 extent;
  std::memcpy(&extent, found->extent, sizeof extent);
  plan.extent = extent * Float4{found->xScale, found->yScale, found->xScale, found->yScale};
  plan.tex = spritequad::UprightBoxTex(found->uv, spr.m_pal[0] == kColorKeyPalette);
  plan.lastUse = found->lastUse;
  plan.texture = found->texture;
  plan.color = ShadowLayerColor(act);
  plan.record = found;
  plan.palette = spr.m_pal;
  plan.spr = &spr;
  plan.act = &act;
  const auto all = [](float f) { return Float4{f, f, f, f}; };
  plan.lanes = {all(0.5f), all(1.0f), all(0.16f), all(1e-5f), all(10.0f), all(1.0067114f)};
  // A record without a texture draws nothing: its plan is not kept, so that kept plans need not
  // be asked.
  plan.counts = held && found->texture ? ShadowLayerPlan::CountsNow() : 0;
  plan.actions = act.ActionsSerial();
  return true;
}

// The shadow's box (left, top, right, bottom) about the anchor at the draw's size, and its edges'
// rhw (top and bottom in lanes 0 and 1); false when it lies wholly off the screen.
[[gnu::always_inline]] inline bool PlaceShadowBox(const ShadowLayerPlan& plan, const ActorFrameValues& frame, float ax,
                                                  float ay, float rhw, float size, Float4& box, Float4& edgeRhw) {
  // Each lane as the scalar way works it: the extent times the record's scale, times the size.
  box = Float4{ax, ay, ax, ay} + plan.extent * size;
  // Wholly off the screen: the right or bottom edge above 0, the left or top edge past the
  // screen's side.
  static_assert(offsetof(ActorFrameValues, height) == offsetof(ActorFrameValues, width) + sizeof(float));
  spritequad::Float2 size2;  // width, height
  std::memcpy(&size2, &frame.width, sizeof size2);
  const Float4 screen = __builtin_shufflevector(size2, spritequad::Float2{}, 0, 1, 2, 3);  // width, height, 0, 0
  if (spritequad::AnyLane(__builtin_shufflevector(box, screen, 2, 3, 4, 5) <
                          __builtin_shufflevector(screen, box, 2, 3, 4, 5))) {
    return false;
  }
  // The body's layers take the same anchor depth: worked out here once for both.
  const float w = FrontAnchorDepth(rhw);
  // Both edges in one division.
  const Float4 edgeY = __builtin_shufflevector(box, box, 1, 3, 1, 3) - ay;
  edgeRhw = plan.lanes.one / (w - edgeY * plan.lanes.slope) + plan.lanes.lift;
  return true;
}

// The shadow's quad written as RenderSpriteBillboard writes an upright layer of the layers' own
// flags: corners + 0.5, the edges' depths from their rhw, the plan's texture corners and colour.
// Whichever way the body's layers go: an override of ComputeLayerQuad does not reach the shadow.
[[gnu::always_inline]] inline void WriteShadowQuad(RenderPolyQuad* poly, Float4 box, Float4 edgeRhw) {
  const ShadowLayerPlan& plan = KeptShadowPlan;
  // Read before the stores, which the compiler could not tell apart from the plan.
  CTexture* const texture = plan.texture;
  const uint32_t color = plan.color;
  const spritequad::CornerTex tex = plan.tex;
  const ShadowLanes& k = plan.lanes;
  const Float4 corner = box + k.half;
  const Float4 edgeZ = k.depthScale * (k.one - k.ten * edgeRhw);
  const Float4 depth = __builtin_shufflevector(edgeZ, edgeRhw, 0, 4, 1, 5);  // top z, rhw, bottom z, rhw
  poly->texture = texture;
  using spritequad::PutVertex;
  PutVertex(poly->quad[0], __builtin_shufflevector(corner, depth, 0, 1, 4, 5), color, tex.tl);
  PutVertex(poly->quad[1], __builtin_shufflevector(corner, depth, 2, 1, 4, 5), color, tex.tr);
  PutVertex(poly->quad[2], __builtin_shufflevector(corner, depth, 0, 3, 6, 7), color, tex.bl);
  PutVertex(poly->quad[3], __builtin_shufflevector(corner, depth, 2, 3, 6, 7), color, tex.br);
  poly->srcBlend = kBlendSrcAlpha;
  poly->destBlend = kBlendInvSrcAlpha;
}

// The filing when the pool or the Z-write list has to grow, or vertex fog is written: taken from
// the pool, written, then filed (the fog written over the vertices as filing does), on the frame
// scope's renderer read again after taking the polygon (nothing of this draw is kept across the
// pool's growth but the box and depths).
[[gnu::noinline]] void FileShadowQuadGrowing(Float4 box, Float4 edgeRhw) {
  RenderPolyQuad* poly = ActorFrameHeld.values.renderer->AllocQuad();
  WriteShadowQuad(poly, box, edgeRhw);
  ActorFrameHeld.values.renderer->AddZWriteQuad(poly, edgeRhw[0], edgeRhw[0]);
}

// With room in the pool and the list and no fog, the quad is filed first and written after: no
// call on that way, so nothing to save; else the growing way, as a tail call.
[[gnu::noinline]] void FileShadowQuad(Float4 box, Float4 edgeRhw) {
  RenderPolyQuad* poly = ActorFrameHeld.values.renderer->FileZWriteQuadIfSpare(edgeRhw[0], edgeRhw[0]);
  if (!poly) [[unlikely]] {
    FileShadowQuadGrowing(box, edgeRhw);
    return;
  }
  WriteShadowQuad(poly, box, edgeRhw);
}

// Where a draw's anchor is handed on: screen point and rhw.
struct ShadowAnchorPoint {
  float x = 0, y = 0, rhw = 0;
};

// The shadow's box about its anchor, lifted by the object's height offset, tested against the
// screen, with its edges' depths: false when it files nothing (behind the eye or off the screen).
// Most objects have no height offset: their lift (offset × scale × ratio) is zero, and zero times
// the zoom (s / 1.34) is a zero of the zoom's sign, or no number when the zoom is infinite or none,
// exactly as zero times s is; those leave the division out, which the box and its screen test
// would otherwise wait for.
[[gnu::always_inline]] inline bool PlaceShadowAt(const CRenderObject& object, const ActorFrameValues& frame,
                                                 const ShadowLayerPlan& plan, float scale, float ax, float ay,
                                                 float rhw, Float4& box, Float4& edgeRhw) {
  if (rhw <= 0) return false;
  const float s = frame.spriteScale * rhw;
  const float size = s * scale * object.m_shadowFactor;
  const float lift = static_cast<float>(object.m_offsetY) * object.m_scale * frame.ratioY;
  float drop;
  if (lift == 0) [[likely]] {
    drop = lift * s;
  } else {
    drop = lift * (s / 1.34f);
  }
  ay -= drop;
  return PlaceShadowBox(plan, frame, ax, ay, rhw, size, box, edgeRhw);
}

// The straight way's shadow about its anchor, once its plan is known to hold and is stamped: the
// filing out of line.
[[gnu::always_inline]] inline void DrawStraightShadow(const CRenderObject& object, const ActorFrameValues& frame,
                                                      const ShadowLayerPlan& plan, float scale, float ax, float ay,
                                                      float rhw) {
  Float4 box, edgeRhw;
  if (PlaceShadowAt(object, frame, plan, scale, ax, ay, rhw, box, edgeRhw)) FileShadowQuad(box, edgeRhw);
}

// The straight way on a map with heights: the body's anchor while the object stands on the ground
// (as actors do after every step), else the ground under it projected.
[[gnu::noinline]] void DrawStraightShadowOnGround(const CRenderObject& object, const CMatrix& view, float scale,
                                                  ShadowAnchorPoint body) {
  const ActorFrameValues& frame = ActorFrameHeld.values;
  CVec3 ground = object.m_pos;
  frame.world->GetGroundHeight(object.m_pos.x, object.m_pos.z, ground.y);
  if (!(ground.y == object.m_pos.y)) frame.renderer->ProjectPoint(ground, view, body.x, body.y, body.rhw);
  DrawStraightShadow(object, frame, KeptShadowPlan, scale, body.x, body.y, body.rhw);
}

// Every shadow the straight way does not draw: outside a frame's scope or without a kept plan,
// without the body's anchor, of other flags than the layers', on the mirrored scene.
[[gnu::noinline]] void RenderShadowGeneral(const CRenderObject& object, const CMatrix& view, float scale, bool hasBody,
                                           ShadowAnchorPoint body) {
  const ActorFrameValues& frame = ActorFrame();
  CFrameRenderer* renderer = frame.renderer;
  CSprRes* spr = nullptr;
  CActRes* act = nullptr;
  if (!renderer || !FindShadowLook(*renderer, spr, act)) return;
  // The shadow's one layer, every actor of a frame: while its record holds it is read as it stands.
  if (KeptShadowPlan.Holds(spr, act)) {
    renderer->StampSpriteCell(KeptShadowPlan.lastUse);
  } else if (!MakeShadowPlan(*renderer, *spr, *act)) {
    return;
  }
  const ShadowLayerPlan& plan = KeptShadowPlan;
  CVec3 ground = object.m_pos;
  if (CWorld* world = frame.world) world->GetGroundHeight(object.m_pos.x, object.m_pos.z, ground.y);
  float ax = 0, ay = 0, rhw = 0;
  if (hasBody && ground.y == object.m_pos.y) {
    // Standing on the ground (as actors do after every step): the body's own projection.
    ax = body.x, ay = body.y, rhw = body.rhw;
  } else {
    renderer->ProjectPoint(ground, view, ax, ay, rhw);
  }
  Float4 box, edgeRhw;
  if (!PlaceShadowAt(object, frame, plan, scale, ax, ay, rhw, box, edgeRhw)) return;
  if (frame.altRenderMode) {
    LayerQuad quad;
    quad.left = box[0];
    quad.top = box[1];
    quad.right = box[2];
    quad.bottom = box[3];
    quad.topRhw = edgeRhw[0];
    quad.bottomRhw = edgeRhw[1];
    quad.color = plan.color;
    DrawUpright(object, quad, *plan.record, plan.palette, kRenderFlagsLayer);
    return;
  }
  if (!plan.texture) return;
  RenderPolyQuad* poly = renderer->AllocQuad();
  poly->texture = plan.texture;
  spritequad::WriteUprightBoxCorners(poly->quad, plan.tex, box, edgeRhw, plan.color);
  poly->srcBlend = kBlendSrcAlpha;
  poly->destBlend = kBlendInvSrcAlpha;
  const uint32_t flags = kRenderFlagsLayer | static_cast<uint32_t>(object.m_extraPolyFlags);
  if (flags == kRenderFlagsLayer) {
    renderer->AddZWriteQuad(poly, edgeRhw[0], edgeRhw[0]);
  } else {
    renderer->AddRenderQuad(poly, flags);
  }
}

// Whether a float is zero (either sign), from its bits: no unordered case to rule out.
[[gnu::always_inline]] inline bool IsZeroFloat(float f) { return (std::bit_cast<uint32_t>(f) << 1) == 0; }

// The shadow of an object drawn with its body, about the body's anchor (in registers, not in
// memory the shadow would wait to read back). Most come the straight way: an actor's, drawn
// upright in a frame's scope, the shadow's plan kept. The rest go the general way, which would
// draw the same quad for these. Kept whole (not inlined): split, its first tests went into the
// caller and the rest was called after them.
[[gnu::noinline]] void RenderShadowUnderBody(const CRenderObject& object, const CMatrix& view, float scale, float ax,
                                             float ay, float rhw) {
  if (object.m_renderJob == 565 || !object.m_hasShadow || IsZeroFloat(object.m_shadowFactor) || IsZeroFloat(scale)) {
    return;
  }
  const ActorFrameValues& frame = ActorFrameHeld.values;
  CFrameRenderer* renderer = frame.renderer;
  const ShadowLayerPlan* plan = nullptr;
  if (ActorFrameHeld.held && renderer && !frame.altRenderMode &&
      (static_cast<uint32_t>(object.m_extraPolyFlags) & ~kRenderFlagsLayer) == 0) [[likely]] {
    plan = HeldShadowPlan(*renderer);
  }
  if (!plan) [[unlikely]] {
    RenderShadowGeneral(object, view, scale, true, {ax, ay, rhw});
    return;
  }
  renderer->StampSpriteCell(plan->lastUse);
  if (frame.world) {
    DrawStraightShadowOnGround(object, view, scale, {ax, ay, rhw});
    return;
  }
  // Without a world the ground under the object is its own place, whose projection the body's
  // anchor is (even where a comparison of heights fails, at a height that is no number).
  DrawStraightShadow(object, frame, *plan, scale, ax, ay, rhw);
}

}  // namespace

void CRenderObject::RenderShadowAt(const CMatrix& view, float scale, const ScreenAnchor* body) {
  if (body) {
    RenderShadowUnderBody(*this, view, scale, body->x, body->y, body->rhw);
    return;
  }
  if (m_renderJob == 565 || !m_hasShadow || IsZeroFloat(m_shadowFactor) || IsZeroFloat(scale)) return;
  RenderShadowGeneral(*this, view, scale, false, ShadowAnchorPoint{});
}

namespace {

// The object's place read coordinate by coordinate. A step writes each coordinate by itself, and a
// draw may come right after it: a read of two coordinates at once could not be given both from the
// step's writes still on their way to memory, and would wait until they got there.
[[gnu::always_inline]] inline CVec3 PlaceAsStepped(const CVec3& pos) {
  float x = pos.x, y = pos.y, z = pos.z;
#if defined(__SSE__)
  asm("" : "+x"(x), "+x"(y), "+x"(z));
#endif
  return {x, y, z};
}

}  // namespace

void CRenderObject::Render(const CMatrix& view) {
  if (!m_isVisible) return;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  float x = 0, y = 0, rhw = 0;
  renderer->ProjectPoint(PlaceAsStepped(m_pos), view, x, y, rhw);
  const ScreenAnchor anchor{x, y, rhw};
  RenderShadowUnderBody(*this, view, m_scale, x, y, rhw);
  RenderBodyAt(anchor, 0);
}
