// The primitive families take every field of their layers from frame scripts that read server
// numbers: a primitive of a family type with arbitrary layers (spans, tilts, counters, codes,
// heights, bytes, points, NaN and infinities among them), palette, duration and launch offset,
// stepped 500 ticks and drawn after each, must neither read nor write outside what it holds, nor
// hand the renderer more than its 512 records in a drawing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>

#include "3dlib/mathtables.h"
#include "actors/actormessages.h"
#include "actors/renderobject.h"
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "fuzz/fuzz_frame.h"
#include "fuzz/fuzz_quiet.h"
#include "world/worldstate.h"

namespace {

constexpr int kFamilyTicks = 500;
constexpr int32_t kFamilyTypes[] = {
    23, 24, 25, 26, 28, 29, 30, 31, 33, 34, 36, 37, 39, 41, 42, 45, 47, 48, 49, 50, 53, 55, 56, 57, 58, 59, 60, 62, 63,
    64, 65, 66, 67, 68, 80, 87, 88, 97, 107, 108, 110, 113, 116, 118, 123, 127, 139, 147, 161, 169,
    // The darts, glows, rainbow, tornado, tube trails, fireflies and animated bands.
    86, 89, 90, 92, 93, 94, 96, 98, 99, 100, 101, 102, 103, 104, 109, 111, 112, 114, 115, 129, 130, 131, 132, 133, 144,
    149, 158, 173,
    // The spoke stars, tiles, orbs and spawners, pillars and fans, figures, notes, streaks.
    162, 163, 164, 165, 166, 134, 136, 141, 143, 148, 154, 160, 138, 145, 150, 151, 135, 137, 142, 146, 152, 153, 167,
    168, 155, 156, 157, 170, 159, 171, 172};

class FamilyInput {
 public:
  FamilyInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
  int16_t Short() { return static_cast<int16_t>(Byte() | Byte() << 8); }
  int32_t Int() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
    return static_cast<int32_t>(v);
  }
  float Float() {
    switch (Byte() & 0x7) {
      case 0: return std::numeric_limits<float>::quiet_NaN();
      case 1: return std::numeric_limits<float>::infinity();
      case 2: return -1e30f;
      case 3: return static_cast<float>(Short());
      case 4: return static_cast<float>(Byte() % 30);
      default: {
        const int32_t bits = Int();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
      }
    }
  }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_at = 0;
};

void FillLayer(PrimLayer& layer, FamilyInput& in) {
  const uint8_t on = in.Byte();
  layer.active = on < 200 ? 1 : on;
  layer.alpha = in.Short();
  layer.angle = in.Short();
  layer.spin = in.Short();
  layer.size = in.Float();
  layer.counter = in.Byte() & 1 ? in.Int() : -static_cast<int32_t>(in.Byte() % 40);
  layer.code = in.Short();
  for (float& v : layer.values) v = in.Byte() & 1 ? in.Float() : 0.0f;
  for (uint8_t& b : layer.bytes) b = in.Byte();
  layer.phase = in.Short();
  layer.scale = in.Float();
  for (float& p : layer.points) p = in.Float();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  BuildTrigTables();
  CFrameRenderer* renderer = FuzzFrameRenderer();
  const CMatrix view = FuzzCameraView();
  FamilyInput in(data, size);
  SRand(static_cast<uint32_t>(in.Int()));
  CRenderObject owner;
  CKesEffect effect;
  effect.Init(&owner, 1580, {});
  auto prim = std::make_unique<CEffectPrim>();
  prim->Init(&effect, kFamilyTypes[in.Byte() % std::size(kFamilyTypes)], in.Float(), in.Float(), in.Float());
  prim->m_duration = in.Int() % (kFamilyTicks + 100);
  prim->m_scale = in.Float();
  prim->m_widthSpeed = in.Byte() & 1 ? 99.0f : in.Float();
  prim->m_offset = {in.Float(), in.Float(), in.Float()};
  prim->m_texList.assign(static_cast<size_t>(in.Byte() % 3), nullptr);
  // A texture count of 0, one unlike the list's or any number: frames are taken within the count.
  prim->m_texCount = (in.Byte() & 1) ? in.Int() : static_cast<int32_t>(in.Byte() % 4);
  prim->m_targetId = in.Int();
  for (PrimLayer& layer : prim->m_layers) FillLayer(layer, in);
  bool alive = true;
  for (int tick = 0; tick < kFamilyTicks && alive; ++tick) {
    WorldState.g_logicTickCount = 1;
    if (in.Byte() == 0xFE) FillLayer(prim->m_layers[in.Byte() % kPrimLayerCount], in);
    alive = prim->Update();
    renderer->ResetLists();
    prim->Render(view);
    if (renderer->QueuedCount() > static_cast<size_t>(kPrimTriangleCount)) std::abort();
  }
  renderer->ResetLists();
  prim.reset();
  WorldState.g_logicTickCount = 0;
  return 0;
}
