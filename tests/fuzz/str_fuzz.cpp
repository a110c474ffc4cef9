// Effect animations: layer and texture counts must fit the slots, and names and key frames the input;
// every file that parses then plays as a str particle plays it (its layers stepped and drawn by the
// same functions) for 500 updates, drawn each frame, with its start delay, end value and repeats
// taken from the input's last bytes; and then as a scripted effect plays it (its own passes and
// restarts of the frame) for 500 updates, drawn each.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "actors/renderobject.h"
#include "effects/particles/strparticle.h"
#include "effects/scripted/keseffect.h"
#include "fuzz/fuzz_frame.h"
#include "fuzz/fuzz_quiet.h"
#include "resources/ezeffectres.h"

namespace {

constexpr int kUpdates = 500;
constexpr int32_t kFuzzEffectId = 1580;  // an id without a script or an animation of its own

// The animation in a scripted effect over a master at the origin, forced drawn (no client options
// here): each update the plain script, or the looped one that starts it over, as the shell runs
// them, then the drawing.
void PlayAsScriptedEffect(CEZeffectRes& animation, int32_t extraPasses, bool looped, const CMatrix& view,
                          CFrameRenderer* renderer) {
  CRenderObject master;
  CKesEffect effect;
  effect.Init(&master, kFuzzEffectId, CVec3{});
  effect.UseStrAnimation(&animation, extraPasses);
  effect.m_forceRender = true;
  for (int update = 0; update < kUpdates; ++update) {
    if (!(looped ? CKesEffect::ScriptPlayStrLooped(effect) : CKesEffect::ScriptPlayStr(effect))) break;
    effect.Render(view);
    renderer->ResetLists();
    ++effect.m_frame;
  }
}

int32_t SignedAt(const uint8_t* data, size_t size, size_t fromEnd) {
  if (size < fromEnd) return 0;
  const uint8_t* p = data + size - fromEnd;
  return static_cast<int16_t>(p[0] | p[1] << 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  std::vector<uint8_t> bytes(data, data + size);
  CEZeffectRes effect;
  if (!effect.Parse(bytes.data(), bytes.size())) return 0;
  volatile size_t sum = 0;
  for (int layer = 0; layer < effect.GetLayerCount(); ++layer) {
    for (int i = 0; i < effect.GetTextureCount(layer); ++i) sum = sum + effect.GetTextureFileName(layer, i).size();
    CEZKeyFrame key;
    for (int i = 0; i < effect.GetKeyFrameCount(layer); ++i) {
      if (!effect.GetKeyFrame(layer, i, key)) __builtin_trap();
      sum = sum + static_cast<size_t>(key.frame);
    }
  }

  // The layers stepped and drawn as a str particle plays them.
  CFrameRenderer* renderer = FuzzFrameRenderer();
  const CMatrix view = FuzzCameraView();
  StrLayerState state;
  RestartStrLayers(state, effect);
  const int32_t delay = SignedAt(data, size, 2);
  const int32_t end = SignedAt(data, size, 4);
  int32_t repeats = SignedAt(data, size, 6) & 0x7;
  int32_t frame = 0;
  StrCanvas canvas;
  renderer->ProjectPoint(CVec3{0, 0, 0}, view, canvas.pointX, canvas.pointY, canvas.rhw);
  canvas.anchorX = canvas.pointX;
  canvas.anchorY = canvas.pointY - 80.0f;
  canvas.scale = renderer->ScaleByScreen(canvas.rhw);
  canvas.extraRotation = static_cast<float>(end & 0x1FF);
  for (int update = 0; update < kUpdates; ++update) {
    if (update * CEZ2STRParticle::kTickMs < delay) continue;
    if (end > 0 && frame * CEZ2STRParticle::kTickMs >= end) break;
    if (state.IsRunOver()) {
      if (repeats-- < 1) break;
      RestartStrLayers(state, effect);
      frame = 0;
    }
    StepStrLayers(state, effect, frame++);
    canvas.altRenderMode = (update & 1) != 0;
    // The polygons are made and filled, then dropped with the frame's lists.
    RenderStrLayers(state, effect, canvas, (update & 2) ? "fuzz\\" : "",
                    [&sum](RenderPolyQuad* p) { sum = sum + static_cast<size_t>(p->quad[0].diffuse & 1); });
    renderer->ResetLists();
  }
  const int32_t passes = SignedAt(data, size, 6) & 0x7;
  PlayAsScriptedEffect(effect, passes, (passes & 1) != 0, view, renderer);
  return 0;
}
