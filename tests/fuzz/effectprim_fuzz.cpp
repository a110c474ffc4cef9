// Effect primitives take their fields from frame scripts that read server numbers: a primitive of
// any type with the input's segments, delays, counts, keyframes and fields (NaN and infinities
// among them) in the primitive and in every layer, the input's messages between its ticks and its
// master's fields, stepped 300 ticks (some without a tick) and drawn every tick with the quad
// emitters fed the input's cells, modes and counters, must neither read nor write outside what it
// holds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "3dlib/mathtables.h"
#include "actors/actormessages.h"
#include "actors/renderobject.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "fuzz/fuzz_frame.h"
#include "fuzz/fuzz_quiet.h"
#include "world/worldstate.h"

namespace {

constexpr int kTicks = 300;

// The input read in order; past its end every value is 0.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
  int32_t Int() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
    return static_cast<int32_t>(v);
  }
  // A float of the input, or one of the values that break arithmetic.
  float Float() {
    switch (Byte() & 0x7) {
      case 0: return std::numeric_limits<float>::quiet_NaN();
      case 1: return std::numeric_limits<float>::infinity();
      case 2: return -1e30f;
      case 3: return 0.0f;
      default: {
        const int32_t bits = Int();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
      }
    }
  }
  CVec3 Vec() { return {Float(), Float(), Float()}; }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_at = 0;
};

// Every member of a layer: huge spans, counters near their bounds, angles and heights of no number.
void FillLayer(PrimLayer& layer, FuzzInput& in) {
  layer.active = in.Byte() % 3;
  layer.alpha = static_cast<int16_t>(in.Int());
  layer.angle = static_cast<int16_t>(in.Int());
  layer.spin = static_cast<int16_t>(in.Int());
  layer.size = in.Float();
  layer.counter = in.Int();
  layer.code = static_cast<int16_t>(in.Int());
  for (float& v : layer.values) v = in.Float();
  for (uint8_t& b : layer.bytes) b = in.Byte();
  layer.phase = static_cast<int16_t>(in.Int());
  layer.scale = in.Float();
  for (float& p : layer.points) p = in.Float();
}

void FillFields(CEffectPrim& prim, FuzzInput& in) {
  prim.m_segCount = in.Int();
  prim.m_frameDelay = in.Int();
  prim.m_texCount = in.Byte() % 5;
  prim.m_texList.assign(static_cast<size_t>(in.Byte() % 4), nullptr);
  prim.m_duration = in.Int() % 400;
  prim.m_fadeOutFrame = in.Byte();
  prim.m_flags = static_cast<uint32_t>(in.Int());
  prim.m_loop = in.Byte() & 1;
  prim.m_red = in.Int();
  prim.m_green = in.Int();
  prim.m_blue = in.Int();
  prim.m_alpha = in.Float();
  prim.m_alphaSpeed = in.Float();
  prim.m_maxAlpha = in.Float();
  prim.m_minAlpha = in.Float();
  prim.m_fadeOutFactor = in.Float();
  prim.m_scale = in.Float();
  prim.m_radius = in.Float();
  prim.m_angle = in.Float();
  prim.m_pos = in.Vec();
  prim.m_useAlphaKeys = in.Byte() & 1;
  prim.m_useAlphaSpeedKeys = in.Byte() & 1;
  prim.m_keyIndex = in.Int();
  for (int i = 0, n = in.Byte() % 8; i < n; ++i) prim.m_keyFrames.push_back(static_cast<float>(in.Byte() % 32));
  for (int i = 0, n = in.Byte() % 8; i < n; ++i) prim.m_keyValues.push_back(in.Float());
  for (int i = 0, n = in.Byte() % 8; i < n; ++i) prim.m_keyMaxAlpha.push_back(in.Float());
  for (PrimLayer& layer : prim.m_layers) FillLayer(layer, in);
  // Ids in fields: whole ones beside their float copies, launch parameters of any value.
  prim.m_targetId = in.Int();
  prim.m_launchParam = in.Int();
  prim.m_offset = in.Vec();
  prim.m_relPos = in.Vec();
  prim.m_renderFlags = in.Int();
  prim.m_isVisible = in.Byte() & 1;
  // What the types' own steps and drawings read: steps and periods of 0, 50 and more segments,
  // arcs below a degree, layer records of any bytes.
  prim.m_arcAngle = in.Float();
  prim.m_period = in.Int();
  prim.m_flipPeriod = in.Int();
  prim.m_changeFrame = in.Byte() % 32;
  prim.m_useRadiusKeys = in.Byte() & 1;
  prim.m_speed = in.Float();
  prim.m_height = in.Float();
  prim.m_heightMax = in.Float();
  prim.m_width = in.Float();
  prim.m_size2 = in.Float();
  prim.m_maxSize = in.Float();
  prim.m_angle2 = in.Float();
  prim.m_angle3 = in.Float();
  prim.m_angleSpeed = in.Float();
  PrimLayer& layer = prim.m_layers[0];
  for (uint8_t& b : layer.bytes) b = in.Byte();
  for (int i = 0; i < 4; ++i) layer.values[i] = in.Float();
  for (int i = 0; i < 9; ++i) layer.points[i] = in.Float();
  layer.code = static_cast<int16_t>(in.Int());
  layer.phase = static_cast<int16_t>(in.Int());
  layer.counter = in.Int();
  layer.size = in.Float();
  layer.scale = in.Float();
}

void Draw(CEffectPrim& prim, FuzzInput& in, const CMatrix& view) {
  prim.Render(view);
  int32_t count = in.Int() % 600;
  const int32_t quads = in.Byte() % 8;
  for (int32_t q = 0; q < quads; ++q) {
    const CVec3 c1 = in.Vec(), c2 = in.Vec(), c3 = in.Vec(), c4 = in.Vec();
    switch (in.Byte() % 3) {
      case 0:
        prim.EmitQuad(count, in.Int(), c1, c2, c3, c4, view, in.Int(), in.Int(), in.Byte() & 1, in.Int(), in.Int(),
                      in.Int(), in.Float(), in.Float(), in.Float(), in.Float(), in.Byte() % 5);
        break;
      case 1: prim.EmitStripQuad(count, in.Int(), in.Int(), c1, c2, c3, c4, view, in.Int()); break;
      default:
        prim.EmitVStripQuad(count, in.Int(), in.Int(), c1, c2, c3, c4, view, in.Int(), in.Int(), in.Int(), in.Int());
        break;
    }
  }
  int32_t own = in.Int();
  while (PrimTriangle* record = prim.NextTriangle(own)) prim.FileTriangle(*record);
  CVec3 a = in.Vec(), b = in.Vec(), c = in.Vec(), d = in.Vec();
  CEffectPrim::RotateQuadPoints(a, b, c, d, in.Byte() % 361, in.Byte() % 361);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  BuildTrigTables();
  CFrameRenderer* renderer = FuzzFrameRenderer();
  const CMatrix view = FuzzCameraView();
  FuzzInput in(data, size);
  CRenderObject owner;
  CKesEffect effect;
  effect.Init(&owner, in.Int() % 2000, in.Vec());
  effect.SetDuration(in.Int());
  auto prim = std::make_unique<CEffectPrim>();
  prim->Init(&effect, in.Int(), in.Float(), in.Float(), in.Float());
  FillFields(*prim, in);
  bool alive = true;
  for (int tick = 0; tick < kTicks && alive; ++tick) {
    WorldState.g_logicTickCount = in.Byte() % 3;
    switch (in.Byte() % 8) {
      case 0: effect.HandleMessage(nullptr, kObjectMsgTint, in.Int(), in.Int(), in.Int(), 0); break;
      case 1: effect.m_frame = in.Int(); break;
      case 2: prim->m_frame = in.Int() % 500; break;
      case 3: prim->m_segCount = in.Int(); break;
      default: break;
    }
    prim->UpdateAlpha();
    prim->ShiftSegments();
    prim->AdvanceTexFrame();
    prim->AdvanceActFrame();
    int16_t angle = 0;
    CEffectPrim::GetAngleIndex(in.Float(), in.Float(), angle);
    alive = prim->Update();
    Draw(*prim, in, view);
    renderer->ResetLists();
    if (in.Byte() == 0xFF) prim->HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  }
  prim.reset();
  WorldState.g_logicTickCount = 0;
  return 0;
}
