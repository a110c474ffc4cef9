// Several lights a layer: fireflies that wander over the ground round the owner, twinkle, and fade
// out and come back when they stray (130), pictures that flash up on a circle round the owner and
// fade, each drawn as a glow with two halos (99), and a box of four glowing walls with bands of
// light running round it that rises from the ground and sinks on its schedule (90).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/syslib/random.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/orbs.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primfacing.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/primwander.h"
#include "effects/primitives/ringbands.h"
#include "effects/scripted/keseffect.h"

namespace {

// --- 130: fireflies ---

constexpr int32_t kWisps = 4, kWispAnglePairs = 8, kWispTwinkleAt = 7, kWispAlphaAt = 11;
constexpr int32_t kWispMostAlpha = 120, kWispTwinkleDims = 91, kWispTwinkleEnds = 120;
constexpr int32_t kRisingWispEndsAfter = 3000;
constexpr uint8_t kRisingWisp = 1;

// How a wisp moves and where its square ends: its place in points, the angle value and sign of
// its x and z steps (the single rising light bobs in height by its x angle instead).
struct WispPath {
  int32_t at;
  int32_t xAngle, xSign, zAngle, zSign;
  bool wide;  // out at |x| >= 31, or |x| <= 29 and |z| >= 31 (else at |x| or |z| >= 30)
};
constexpr WispPath kWispPaths[kWisps] = {
    {6, 0, 1, 2, 1, false}, {0, 4, -1, 6, -1, false}, {9, 8, 1, 10, -1, true}, {3, 12, -1, 14, 1, true}};

int8_t& WispAlpha(PrimLayer& layer, int32_t w) { return reinterpret_cast<int8_t&>(layer.bytes[kWispAlphaAt + w]); }

void BrightenWisp(PrimLayer& layer, int32_t w) {
  if (WispAlpha(layer, w) < kWispMostAlpha) ++WispAlpha(layer, w);
}

void AddWispAlpha(PrimLayer& layer, int32_t w, int32_t delta, int32_t low, int32_t high) {
  WispAlpha(layer, w) = static_cast<int8_t>(std::clamp(WispAlpha(layer, w) + delta, low, high));
}

bool OutOfSquare(const WispPath& path, float x, float z) {
  const int32_t ax = std::abs(ClampToInt32(x)), az = std::abs(ClampToInt32(z));
  if (path.wide) return ax >= 31 || (ax <= 29 && az >= 31);
  return ax >= 30 || az >= 30;
}

// Twinkles at random once bright: dims for 89 ticks, brightens for 29.
void Twinkle(PrimLayer& layer, int32_t w, int32_t chance) {
  uint8_t& twinkle = layer.bytes[kWispTwinkleAt + w];
  if (Rand() % chance == 0 && WispAlpha(layer, w) > 100 && twinkle == 0) twinkle = 1;
  if (twinkle == 0) return;
  ++twinkle;
  if (twinkle < kWispTwinkleDims) {
    AddWispAlpha(layer, w, -6, 0, 127);
  } else if (twinkle < kWispTwinkleEnds) {
    AddWispAlpha(layer, w, 4, -128, kWispMostAlpha);
  }
  if (twinkle >= kWispTwinkleEnds) twinkle = 0;
}

void StepWisp(PrimLayer& layer, int32_t w, bool rising, float v) {
  const WispPath& path = kWispPaths[w];
  float* p = layer.points + path.at;
  const float* a = layer.values;
  if (rising) {
    p[1] += DegreeSin(a[path.xAngle]) * v;
  } else {
    p[0] += static_cast<float>(path.xSign) * DegreeSin(a[path.xAngle]) * v;
    p[2] += static_cast<float>(path.zSign) * DegreeSin(a[path.zAngle]) * v;
  }
  const bool out = (rising && layer.counter > kRisingWispEndsAfter) || OutOfSquare(path, p[0], p[2]);
  if (!out) {
    Twinkle(layer, w, rising ? 20 : 125);
    return;
  }
  AddWispAlpha(layer, w, -2, -128, 127);
  if (WispAlpha(layer, w) >= 2) return;
  if (rising) {
    layer.counter = 0;
    p[0] = p[1] = p[2] = 0;
  } else {
    p[0] = static_cast<float>(Rand() % 31 - 15);
    p[2] = static_cast<float>(Rand() % 31 - 15);
  }
}

bool UpdateFireflies(CEffectPrim& prim) {
  FaceTheCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    AdvanceCounter(layer);
    if (layer.active != 1) continue;
    const bool rising = layer.bytes[0] == kRisingWisp;
    BrightenWisp(layer, 0);
    if (!rising) {
      for (int32_t w = 1; w < kWisps; ++w) BrightenWisp(layer, w);
    }
    for (int32_t i = 0; i < kWispAnglePairs; ++i) WanderAngle(layer.values[2 * i], layer.values[2 * i + 1], 3, 2);
    const float v = rising ? 0.03f : 0.05f;
    for (int32_t w = 0; w < (rising ? 1 : kWisps); ++w) StepWisp(layer, w, rising, v);
    // A single rising light: the later layers are neither moved nor counted.
    if (rising) break;
  }
  return true;
}

void RenderFireflies(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    PrimColour colour;
    if (!FindPrimColour(PrimTable::kFireflyColour, layer.bytes[5], colour)) continue;
    const FacingCorners q = FacingSquare(prim, layer.scale, 45);
    for (int32_t w = 0; w < kWisps; ++w) {
      const CVec3 c = LayerPoint(layer, kWispPaths[w].at);
      const int32_t alpha = std::max(0, 2 * WispAlpha(layer, w));
      EmitWholeQuad(prim, count, alpha, c + q.p[0], c + q.p[1], c + q.p[2], c + q.p[3], view, colour);
    }
  }
}

// --- 99: flickering motes ---

constexpr int32_t kMotePasses = 3, kMotes = 4, kMostMoteScheme = 2;
constexpr float kMotePassSize[kMotePasses] = {1.0f, 1.2f, 2.0f};

void RenderFlickerMotes(CEffectPrim& prim, const CMatrix& view) {
  constexpr int32_t kPulledKind = 2;
  int32_t count = 0;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t scheme = std::min<int32_t>(layer.bytes[4], kMostMoteScheme);
    for (int32_t pass = 0; pass < kMotePasses; ++pass) {
      PrimColour colour;
      if (!FindPrimColour(PrimTable::kMoteColour, 10 * scheme + pass, colour)) continue;
      colour.kind = kPulledKind;
      PlaceFlickerMotes(layer);
      const FacingCorners square = FacingSquare(prim, kMotePassSize[pass] * layer.scale, 45);
      for (int32_t j = 0; j < kMotes; ++j) {
        const FacingCorners c = FlickerMoteCorners(prim, layer, j, square);
        // The layer's first ticks cap its motes: they fade in with it.
        const int32_t alpha =
            std::clamp(std::min(layer.counter, ClampToInt32(layer.values[4 * j + 1])), 0, kPrimMostAlpha);
        EmitWholeQuad(prim, count, alpha, c.p[0], c.p[1], c.p[2], c.p[3], view, colour, false,
                      FlickerMoteTexture(layer, j));
      }
    }
  }
}

// --- 90: the light box ---

constexpr int32_t kBoxMostCounter = 29000, kBoxRiseTicks = 90, kBoxMovesAfter = 200, kBoxLateEnd = 2000;
constexpr int32_t kBoxMovingKinds = 20, kBoxSideAt = 0, kBoxDepthAt = 1, kBoxHeightAt = 2, kBoxBandAt = 3;
constexpr int32_t kBoxKindAt = 4, kFirstBand = 2;
constexpr float kBoxBandSpeed = 0.5f, kBoxFoot = -1;

int32_t BoxKind(const PrimLayer& layer) { return ClampToInt32(layer.values[kBoxKindAt]); }

// The kinds' rows: 0, the rest below 10, 10 to 19, 20 and above.
int32_t BoxKindRow(int32_t kind) { return kind == 0 ? 0 : kind < 10 ? 1 : kind < 20 ? 10 : 20; }

// The walk round the box: its outline from (A, B) to (A, -B), (-A, -B), (-A, B) and back.
float BoxOutline(const PrimLayer& layer) { return 4 * layer.values[kBoxSideAt] + 4 * layer.values[kBoxDepthAt]; }

// The height the sink schedule of the kind leaves at tick n past the end tick.
float SunkHeight(const PrimLayer& layer, int32_t n, int32_t end) {
  const PrimTableRow* row = FindPrimTableRow(PrimTable::kBoxSink, BoxKindRow(BoxKind(layer)));
  if (!row || row->count < 4) return 0;
  const int64_t base = row->values[0] != 0 ? end : static_cast<int64_t>(row->values[1]);
  const int64_t m = static_cast<int64_t>(row->values[3]) * (base - n + static_cast<int64_t>(row->values[2]));
  return EffectSin(std::clamp<int64_t>(m, 0, kBoxRiseTicks)) * layer.size;
}

bool UpdateLightBox(CEffectPrim& prim) {
  const bool moved =
      prim.m_master && (prim.m_pos.x != prim.m_master->m_pos.x || prim.m_pos.z != prim.m_master->m_pos.z);
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (layer.active != 1) continue;
    if (AdvanceCounter(layer) > kBoxMostCounter) layer.counter = kBoxMostCounter;
    const int32_t n = layer.counter;
    if (n <= 0) continue;
    if (k >= kFirstBand) {
      layer.scale += kBoxBandSpeed;
      const float lap = BoxOutline(layer);
      if (layer.scale > lap && lap > 0) layer.scale -= lap;
    }
    if (BoxKind(layer) >= kBoxMovingKinds && n > kBoxMovesAfter && moved && layer.angle > kBoxLateEnd) {
      layer.angle = static_cast<int16_t>(n);
    }
    float& h = layer.values[kBoxHeightAt];
    if (n > layer.angle) {
      h = SunkHeight(layer, n, layer.angle);
    } else {
      h = n < kBoxRiseTicks ? EffectSin(n) * layer.size : layer.size;
    }
  }
  FollowMasterPos(prim);
  return true;
}

void EmitBoxPiece(CEffectPrim& prim, int32_t& count, const PrimLayer& layer, const CVec3& from, const CVec3& to,
                  const CMatrix& view, const PrimColour& colour) {
  const CVec3 up{0, layer.values[kBoxHeightAt], 0};
  EmitWholeQuad(prim, count, std::min<int32_t>(layer.alpha, kPrimMostAlpha), from, to, to - up, from - up, view,
                colour);
}

struct BoxSide {
  CVec3 from, direction;
  float length;
};

void BoxSides(const PrimLayer& layer, BoxSide (&sides)[4]) {
  const float a = layer.values[kBoxSideAt], b = layer.values[kBoxDepthAt];
  sides[0] = {{a, kBoxFoot, b}, {0, 0, -1}, 2 * b};
  sides[1] = {{a, kBoxFoot, -b}, {-1, 0, 0}, 2 * a};
  sides[2] = {{-a, kBoxFoot, -b}, {0, 0, 1}, 2 * b};
  sides[3] = {{-a, kBoxFoot, b}, {1, 0, 0}, 2 * a};
}

void RenderLightBox(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    const PrimLayer& layer = prim.m_layers[k];
    if (layer.active != 1 || layer.alpha <= 0) continue;
    const bool band = k >= kFirstBand;
    PrimColour colour;
    if (!FindPrimColour(band ? PrimTable::kBoxBandColour : PrimTable::kBoxWallColour, BoxKind(layer) < 10 ? 0 : 10,
                        colour)) {
      continue;
    }
    BoxSide sides[4];
    BoxSides(layer, sides);
    if (!band) {
      for (const BoxSide& side : sides) {
        EmitBoxPiece(prim, count, layer, side.from, side.from + side.direction * side.length, view, colour);
      }
      continue;
    }
    // The band's piece starts on the side its distance falls on and carries past the corner onto
    // the next side (once: the overflow is not cut again).
    float at = layer.scale;
    int32_t i = 0;
    while (i < 3 && at >= sides[i].length) at -= sides[i++].length;
    const BoxSide& side = sides[i];
    const float length = layer.values[kBoxBandAt];
    const float overflow = at + length - side.length;
    const float reach = overflow > 0 ? side.length : at + length;
    EmitBoxPiece(prim, count, layer, side.from + side.direction * at, side.from + side.direction * reach, view, colour);
    if (overflow > 0) {
      const BoxSide& next = sides[(i + 1) % 4];
      EmitBoxPiece(prim, count, layer, next.from, next.from + next.direction * overflow, view, colour);
    }
  }
}

}  // namespace

REGISTER_PRIM_TYPE(90, UpdateLightBox, RenderLightBox, kPrimDraws);
REGISTER_PRIM_TYPE(99, UpdateFlickerMotes, RenderFlickerMotes, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(130, UpdateFireflies, RenderFireflies, kPrimFollowsMaster | kPrimDraws);
