// The shield dome (61): per layer fifteen square tiles on a half sphere, three rows of five, each
// tile drawn as three nested shells. The middle column faces a fixed side of the object the
// master effect is attached to, or spins; the dome fades in fast and, from tick 27, fades while
// its outer shell swells.
#include <cstdint>
#include <cstdlib>

#include "effects/classes/effectmath.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"
#include "effects/scripted/keseffect.h"

namespace {

constexpr int32_t kShells = 3;
constexpr int32_t kColumns = 5;
constexpr int32_t kRowDegrees = 45;
constexpr int32_t kColumnDegrees = 45;
constexpr int32_t kSpinCode = 1;
constexpr int32_t kSpinPerTick = 10;
constexpr float kSideOfFacing = 270;
constexpr int32_t kFadeInBefore = 10;
constexpr int16_t kFadeInUpTo = 100;
constexpr int32_t kFadeInStep = 20;
constexpr int32_t kFadeOutAfter = 26;
constexpr int32_t kFadeOutStep = 6;
constexpr float kSwellPerTick = 0.1f;

// The facing of the object the master effect is attached to; 0 without either.
float AttachedFacing(const CEffectPrim& prim) {
  const CRenderObject* attached = prim.m_master ? prim.m_master->GetMaster() : nullptr;
  return attached ? attached->m_direction : 0.0f;
}

struct Shell {
  float radius;  // beyond the sphere's
  float lift;    // of the sphere's centre above the others'
  int32_t texIndex;
  PrimColour colour;
};

Shell ShellOf(int32_t shell, int32_t colourCode) {
  Shell out{0, 0, 0, {}};
  if (const PrimTableRow* row = FindPrimTableRow(PrimTable::kShieldShell, shell); row && row->count >= 4) {
    out = {row->values[0], row->values[1], static_cast<int32_t>(row->values[2]), {}};
    out.colour.mode = static_cast<int32_t>(row->values[3]);
  }
  const PrimTableRow* tint = FindPrimTableRow(PrimTable::kShieldTint, colourCode);
  if (!tint) tint = FindPrimTableRow(PrimTable::kShieldShellColour, shell);
  if (tint && tint->count >= 3) {
    out.colour.red = static_cast<int32_t>(tint->values[0]);
    out.colour.green = static_cast<int32_t>(tint->values[1]);
    out.colour.blue = static_cast<int32_t>(tint->values[2]);
  }
  return out;
}

// The tile of row latitude a1 and column longitude a2, half size w, on each of the shells.
void DrawTile(CEffectPrim& prim, const PrimLayer& layer, int32_t& count, const CMatrix& view, int32_t a1, int32_t a2,
              float w, const Shell (&shells)[kShells]) {
  const int32_t a3 = a1 + 90, a4 = a2 - 90;
  const CVec3 u = CVec3{EffectCos(a4), 0.0f, EffectSin(a4)} * w;
  const CVec3 v = CVec3{-EffectCos(a3) * EffectSin(a4), EffectSin(a3), EffectCos(a3) * EffectCos(a4)} * w;
  const float r = layer.size;
  for (int32_t k = 0; k < kShells; ++k) {
    const Shell& shell = shells[k];
    const float big = r + shell.radius + (k == kShells - 1 ? layer.values[0] : 0.0f);
    const CVec3 b{big * EffectCos(a1) * EffectCos(a2), big * EffectSin(a1) - (r + shell.lift),
                  big * EffectCos(a1) * EffectSin(a2)};
    EmitWholeQuad(prim, count, layer.alpha, b + u + v, b - u + v, b - u - v, b + u - v, view, shell.colour, false,
                  shell.texIndex);
  }
}

void DrawDome(CEffectPrim& prim, PrimLayer& layer, int32_t& count, const CMatrix& view) {
  Shell shells[kShells];
  for (int32_t k = 0; k < kShells; ++k) shells[k] = ShellOf(k, layer.bytes[0]);
  for (int32_t t = -1; t <= 1; ++t) {
    const int32_t half = 3 - std::abs(t);
    layer.scale = static_cast<float>(half);
    for (int32_t j = 0; j < kColumns; ++j) {
      DrawTile(prim, layer, count, view, kRowDegrees * t, layer.code - 90 + kColumnDegrees * j,
               static_cast<float>(half), shells);
    }
  }
}

void RenderShieldDome(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active == 1) DrawDome(prim, layer, count, view);
  }
}

bool StepShield61(CEffectPrim& prim) {
  const float facing = AttachedFacing(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    FollowMasterPos(prim);
    const int32_t n = layer.counter;
    const int32_t counter = AdvanceCounter(layer);
    const int64_t heading = n >= 1 && layer.bytes[0] == kSpinCode ? int64_t{layer.code} + kSpinPerTick
                                                                  : int64_t{TurnedFacing(facing, kSideOfFacing)};
    layer.code = static_cast<int16_t>(EffectDegree(heading));
    if (counter < kFadeInBefore && layer.alpha < kFadeInUpTo) AddAlpha(layer, kFadeInStep);
    if (counter > kFadeOutAfter) {
      layer.values[0] += kSwellPerTick;
      if (layer.alpha > 0) FadeAlpha(layer, kFadeOutStep);
    }
  }
  return true;
}

}  // namespace

REGISTER_PRIM_TYPE(61, StepShield61, RenderShieldDome, kPrimDraws);
