// The drawing frame of every primitive: the gate (visibility, the effects option, the owner's
// showing), the type's drawing, and the quad emitters most drawings use. Records are filled inside
// the primitive and handed to the frame renderer, which reads them at the flush.
#include <algorithm>
#include <cmath>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "actors/effectsceneview.h"
#include "context/idrules.h"
#include "context/interfacestate.h"
#include "context/optionbits.h"
#include "context/playerstate.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"
#include "world/world.h"

namespace {

// Direct3D blend factors.
constexpr uint32_t kBlendZero = 1;
constexpr uint32_t kBlendOne = 2;
constexpr uint32_t kBlendSrcAlpha = 5;
constexpr uint32_t kBlendInvSrcAlpha = 6;
// Blend modes of the emitters besides 0 (additive) and the rest (alpha blend).
constexpr int32_t kModeOpaque = 10;
constexpr int32_t kModeAlways = 99;

// The effect that carries a second actor in the y of its offset, which must be shown too.
constexpr int32_t kPairedActorEffect = 232;
// The map-rule words under which a keyed actor's effects are always drawn.
constexpr int kSightFlagWords[] = {0, 1};
constexpr int32_t kMapFlagOn = 1;

// Depth kinds of EmitQuad.
constexpr int32_t kDepthFront = 1;
constexpr int32_t kDepthPulled = 2;
constexpr int32_t kDepthScreenBillboard = 3;
constexpr float kFrontZ = 1e-9f;
constexpr float kFrontRhw = 1.0f;
constexpr float kPulledRhw = 4.5e-5f;
constexpr float kBillboardLift = -30.0f;  // pixels at 480 lines
constexpr float kLiftLines = 480.0f;

// The strip textures: 21 equal cells.
constexpr float kStripCells = 21.0f;
constexpr int32_t kStripCellFirstWide = 100;
struct StripCellRange {
  float uLeft, uRight;
};
constexpr StripCellRange kWideStripCells[] = {{0.35f, 0.45f}, {0.45f, 0.55f}, {0.55f, 0.65f}};

// The strip palette by (int) m_scale: colour and destination class; entry 3 forces its alpha and
// entry 100 its lower edge.
struct StripColour {
  uint8_t red, green, blue;
  uint8_t destClass;
};
constexpr int32_t kStripPaletteSize = 101;
constexpr int32_t kStripFixedAlphaEntry = 3;
constexpr int32_t kStripFixedAlpha = 80;
constexpr int32_t kStripShortEntry = 100;
constexpr float kStripShortBottom = 0.9f;
constexpr StripColour kStripDefault = {255, 255, 255, 2};

struct StripPalette {
  StripColour entries[kStripPaletteSize];
  constexpr StripPalette() : entries{} {
    for (StripColour& c : entries) c = kStripDefault;
    struct Listed {
      int32_t index;
      StripColour colour;
    };
    constexpr Listed kListed[] = {
        {0, {255, 255, 255, 6}}, {1, {255, 175, 175, 2}}, {2, {195, 195, 255, 6}},  {3, {255, 255, 255, 6}},
        {4, {100, 100, 255, 2}}, {5, {255, 255, 255, 2}}, {6, {255, 100, 100, 2}},  {7, {100, 255, 100, 2}},
        {8, {255, 255, 170, 2}}, {9, {140, 210, 140, 2}}, {10, {255, 89, 182, 2}},  {11, {170, 170, 255, 2}},
        {12, {50, 50, 50, 6}},   {13, {255, 50, 255, 6}}, {14, {120, 120, 255, 6}}, {15, {10, 255, 10, 2}},
        {16, {20, 255, 20, 2}},  {17, {0, 0, 255, 2}},    {18, {255, 0, 0, 2}},     {19, {0, 255, 0, 2}},
        {20, {255, 255, 0, 2}},  {21, {255, 0, 255, 2}},  {22, {0, 255, 255, 2}},   {23, {41, 94, 188, 6}},
        {24, {10, 66, 114, 2}},  {25, {35, 146, 185, 2}}, {26, {164, 205, 254, 2}}, {27, {84, 169, 205, 2}},
        {28, {108, 26, 255, 2}}, {40, {70, 70, 255, 2}},  {41, {30, 30, 255, 2}},   {100, {250, 250, 255, 6}},
    };
    for (const Listed& l : kListed) entries[l.index] = l.colour;
  }
};
constexpr StripPalette kStripPalette;

const StripColour& StripColourOf(float scale) {
  const int32_t index = ClampToInt32(scale);
  return index >= 0 && index < kStripPaletteSize ? kStripPalette.entries[index] : kStripDefault;
}

struct BlendPair {
  uint32_t source, destination;
};

// The emitters' colour word: the steps' 16-bit alpha sums hold at the byte's bounds, where the
// cut to the low byte would wrap a bright band to transparent.
uint32_t EmitterArgb(int32_t alpha, int32_t red, int32_t green, int32_t blue) {
  constexpr int32_t kOpaque = 255;
  return PackPrimArgb(std::clamp(alpha, 0, kOpaque), red, green, blue);
}

BlendPair BlendOf(int32_t mode) {
  if (mode == kModeOpaque) return {kBlendOne, kBlendZero};
  if (mode == kModeAlways) return {kBlendSrcAlpha, kBlendInvSrcAlpha};
  if (mode == 0) return {kBlendSrcAlpha, kBlendOne};
  return {kBlendSrcAlpha, kBlendInvSrcAlpha};
}

struct CornerUv {
  float u, v;
};

// A quad's four world corners, each with its texture point.
struct QuadCorners {
  CVec3 p[4];
  CornerUv uv[4];
};

// The quad's two records: corners 1, 2, 3, then 4, 3, 1. Each corner is projected once; the records
// share two of them. The two need not lie side by side (a block of records may end between them).
void FillQuadRecords(PrimTriangle& first, PrimTriangle& second, const QuadCorners& quad, CTexture* texture,
                     BlendPair blend, uint32_t argb, const CMatrix& view) {
  constexpr int kCorners[2][3] = {{0, 1, 2}, {3, 2, 0}};
  PrimVertex corners[4];
  for (int c = 0; c < 4; ++c) {
    PrimVertex& v = CEffectPrim::InitVertex(corners[c], view, quad.p[c].x, quad.p[c].y, quad.p[c].z);
    v.diffuse = argb;
    v.u = quad.uv[c].u;
    v.v = quad.uv[c].v;
  }
  PrimTriangle* records[2] = {&first, &second};
  for (int r = 0; r < 2; ++r) {
    PrimTriangle& record = *records[r];
    record.texture = texture;
    record.srcBlend = blend.source;
    record.destBlend = blend.destination;
    for (int i = 0; i < 3; ++i) record.vertices[i] = corners[kCorners[r][i]];
  }
}

}  // namespace

PrimVertex& CEffectPrim::InitVertex(PrimVertex& out, const CMatrix& view, float x, float y, float z) {
  out = PrimVertex{0, 0, 0, 0, 0, 0xFF000000u, 0, 0};
  if (const CFrameRenderer* renderer = InstanceCFrameRenderer()) renderer->ProjectVertex({x, y, z}, view, out);
  return out;
}

void CEffectPrim::GetMasterTint(int32_t& red, int32_t& green, int32_t& blue) const {
  if (!m_master) return;
  int32_t* out[3] = {&red, &green, &blue};
  for (int i = 0; i < 3; ++i) {
    if (m_master->m_extra[i] != -1) *out[i] = m_master->m_extra[i];
  }
}

void CEffectPrim::FileTriangle(PrimTriangle& record) const {
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) {
    renderer->AddVertexBatch(&record, static_cast<uint32_t>(m_renderFlags));
  }
}

void CEffectPrim::Render(const CMatrix& view) {
  // A type without a drawing is passed over before the gate's look-ups.
  const PrimTypeEntry* entry = ActivePrimTypes().Find(m_type);
  if (!entry || !entry->draw || !m_isVisible || !IsInView()) return;
  entry->draw(*this, view);
}

int32_t CEffectPrim::ActorSight(int32_t id) {
  const PlayerState* player = ContextPlayer();
  if (player && static_cast<uint32_t>(id) == player->m_accountId) return 1;
  const CWorld* world = SceneWorld();
  const EffectActor actor = EffectActor::WithId(id);
  if (!actor) return 1;
  for (int word : kSightFlagWords) {
    if (world->m_mapRuleFlags[word] == kMapFlagOn && IdRules::HasStatusIcon(id)) return 1;
  }
  if (!actor.Shown()) return 0;
  return -1;
}

bool CEffectPrim::MasterInView(const CKesEffect* master) {
  if (!master) return true;
  const InterfaceState* options = ContextInterface();
  if (!options || options->m_isEffectOn != 1) return master->m_forceRender;
  if (master->m_forceRender) return true;
  const CRenderObject* owner = master->GetMaster();
  if (!owner || owner->m_gid == 0) return true;
  if (const int32_t sight = ActorSight(owner->m_gid); sight >= 0) return sight == 1;
  if (master->GetEffectId() == kPairedActorEffect) return ActorSight(ClampToInt32(master->m_offset.y)) != 0;
  return true;
}

void CEffectPrim::EmitQuad(int32_t& count, int32_t alpha, CVec3 c1, CVec3 c2, CVec3 c3, CVec3 c4, const CMatrix& view,
                           int32_t mode, int32_t texIndex, bool absolute, int32_t red, int32_t green, int32_t blue,
                           float vBottom, float vTop, float uLeft, float uRight, int32_t kind) {
  if (count < 0 || count >= kPrimEmitterRecords) return;
  GetMasterTint(red, green, blue);
  const CVec3 offset = absolute ? CVec3{} : m_pos;
  const QuadCorners quad = {{c1 + offset, c2 + offset, c3 + offset, c4 + offset},
                            {{uLeft, vTop}, {uRight, vTop}, {uRight, vBottom}, {uLeft, vBottom}}};
  PrimTriangle* records[2] = {&m_tris[count], &m_tris[count + 1]};
  FillQuadRecords(*records[0], *records[1], quad, TextureAt(texIndex), BlendOf(mode),
                  EmitterArgb(alpha, red, green, blue), view);
  if (kind == kDepthScreenBillboard) {
    if (const CFrameRenderer* renderer = InstanceCFrameRenderer()) {
      float centreX = 0, centreY = 0, centreRhw = 0;
      renderer->ProjectPoint(m_pos, view, centreX, centreY, centreRhw);
      const float lift =
          std::trunc(kBillboardLift * static_cast<float>(renderer->GetHeight()) / kLiftLines) * CRenderObject::m_scale;
      const float halfWidth = std::fabs(records[0]->vertices[0].x - records[0]->vertices[1].x) * 0.5f;
      // x: centre + w, - w, - w, then + w, - w, + w.
      constexpr float kSide[2][3] = {{1, -1, -1}, {1, -1, 1}};
      for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < 3; ++i) {
          PrimVertex& v = records[r]->vertices[i];
          v.x = centreX + kSide[r][i] * halfWidth;
          v.y += lift;
          v.z = kFrontZ;
          v.rhw = kFrontRhw;
        }
      }
    }
  } else if (kind == kDepthFront || kind == kDepthPulled) {
    for (int r = 0; r < 2; ++r) {
      for (PrimVertex& v : records[r]->vertices) {
        v.rhw = kind == kDepthFront ? kFrontRhw : v.rhw + kPulledRhw;
        v.z = kind == kDepthFront ? kFrontZ : ComputeDepthFromRhw(v.rhw);
      }
    }
  }
  FileQuad(count);
}

void CEffectPrim::EmitStripQuad(int32_t& count, int32_t cell, int32_t alpha, const CVec3& c1, const CVec3& c2,
                                const CVec3& c3, const CVec3& c4, const CMatrix& view, int32_t texIndex) {
  if (count < 0 || count >= kPrimEmitterRecords) return;
  const int32_t entry = ClampToInt32(m_scale);
  const StripColour& colour = StripColourOf(m_scale);
  if (entry == kStripFixedAlphaEntry) alpha = kStripFixedAlpha;
  const float vBottom = entry == kStripShortEntry ? kStripShortBottom : 1.0f;
  int32_t red = colour.red, green = colour.green, blue = colour.blue;
  GetMasterTint(red, green, blue);
  float uLeft = 0, uRight = 0;
  if (cell < kStripCellFirstWide) {
    uLeft = static_cast<float>(cell) / kStripCells;
    uRight = static_cast<float>(cell + 1) / kStripCells;
  } else {
    const StripCellRange& wide = kWideStripCells[std::min(cell - kStripCellFirstWide, 2)];
    uLeft = wide.uLeft;
    uRight = wide.uRight;
  }
  const QuadCorners quad = {{c1 + m_pos, c2 + m_pos, c3 + m_pos, c4 + m_pos},
                            {{uLeft, vBottom}, {uRight, vBottom}, {uRight, 0}, {uLeft, 0}}};
  FillQuadRecords(m_tris[count], m_tris[count + 1], quad, TextureAt(texIndex), {kBlendSrcAlpha, colour.destClass},
                  EmitterArgb(alpha, red, green, blue), view);
  FileQuad(count);
}

void CEffectPrim::EmitVStripQuad(int32_t& count, int32_t cell, int32_t alpha, const CVec3& c1, const CVec3& c2,
                                 const CVec3& c3, const CVec3& c4, const CMatrix& view, int32_t mode, int32_t red,
                                 int32_t green, int32_t blue) {
  if (count < 0 || count >= kPrimEmitterRecords) return;
  GetMasterTint(red, green, blue);
  const float vTop = static_cast<float>(cell) / kStripCells;
  const float vBottom = static_cast<float>(static_cast<int64_t>(cell) + 1) / kStripCells;
  const uint32_t destination = (mode & 0xFF) != 0 ? kBlendInvSrcAlpha : kBlendOne;
  const QuadCorners quad = {{c1 + m_pos, c2 + m_pos, c3 + m_pos, c4 + m_pos},
                            {{1, vTop}, {1, vBottom}, {0, vBottom}, {0, vTop}}};
  FillQuadRecords(m_tris[count], m_tris[count + 1], quad, TextureAt(0), {kBlendSrcAlpha, destination},
                  EmitterArgb(alpha, red, green, blue), view);
  FileQuad(count);
}

void CEffectPrim::FileQuad(int32_t& count) {
  FileTriangle(m_tris[count]);
  FileTriangle(m_tris[count + 1]);
  count += 2;
}

void CEffectPrim::RotateQuadPoints(CVec3& p1, CVec3& p2, CVec3& p3, CVec3& p4, int32_t yaw, int32_t pitch) {
  const float cx = GetCosByDegree(pitch), sx = GetSinByDegree(pitch);
  const float cy = GetCosByDegree(yaw), sy = GetSinByDegree(yaw);
  for (CVec3* p : {&p1, &p2, &p3, &p4}) {
    const float z1 = cx * p->z - sx * p->y;
    const float y1 = cx * p->y + sx * p->z;
    const float x2 = cy * p->x - sy * z1;
    const float z2 = cy * z1 + sy * p->x;
    *p = {x2, y1, z2};
  }
}
