// The ring bands whose layers restart (30, 139, 36, 169, 65, 107, 63), open (62), pulse on a
// schedule (41, 57, 34) or take per-point codes from their bytes (60, 110). Each rule works layer
// by layer on the active layers, the counter advanced first.
#include <cstdint>

#include "actors/effectsceneview.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"
#include "world/view.h"

namespace {

constexpr int32_t kStateLayer = 3;
constexpr int32_t kCyclePoints = 21;
constexpr float kCycleWobble = 0.3f;
constexpr int32_t kCodedRiseTicks = 90;

bool CycleOn(const PrimLayer& layer) { return layer.active == 1; }

// Rings that widen, tip over and restart (30, 139, 36, 169): the constants of each.
struct WideningRings {
  float grow;              // radius per tick
  float fadeFrom;          // radius (over the restart radius) where the fade-out starts
  int32_t fadeOut;         // alpha per tick while fading out
  bool restartsEarlyOnly;  // no restart in the last 30 ticks
  bool holdsNonPositive;   // a counter not above 0 holds the layer
  bool radiusFromLayer;    // the restart radius is points[3] (169)
  float restartRadius;
  int32_t fadeIn, fadeInSlow;  // per tick; the slow one with angle 22 (30, 139)
  int32_t fadeInCeiling;       // 0: none
};
constexpr WideningRings kRings30 = {0.07f, 4.0f, 3, true, true, false, 3.37f, 10, 5, 0};
constexpr WideningRings kRings36 = {0.04f, 2.5f, 2, false, false, false, 2.14f, 20, 20, 0};
constexpr WideningRings kRings169 = {0.04f, 1.0f, 2, false, false, true, 0.0f, 10, 10, 200};
constexpr int32_t kSlowVariant = 22;
constexpr int16_t kFlatTilt = 10;
constexpr int16_t kRestartTilt = 74, kRestartTiltSlow = 64;
constexpr int32_t kLastTicksWithoutRestart = 30;

void StepWideningLayer(CEffectPrim& prim, PrimLayer& layer, int32_t k, int32_t n, const WideningRings& rule) {
  if (rule.holdsNonPositive && n <= 0) return;
  const bool slow = rule.holdsNonPositive && layer.angle == kSlowVariant;
  const float restart = rule.radiusFromLayer ? layer.points[3] : rule.restartRadius;
  layer.phase = static_cast<int16_t>(layer.phase - 1);
  layer.scale += rule.grow;
  if (layer.phase < kFlatTilt) {
    layer.phase = kFlatTilt;
    layer.alpha = 0;
  }
  if (layer.scale >= (rule.radiusFromLayer ? restart : 0.0f) + rule.fadeFrom) {
    AddAlpha(layer, -rule.fadeOut);
    if (layer.alpha <= 0) {
      layer.alpha = 0;
      if (!rule.restartsEarlyOnly || n < prim.m_duration - kLastTicksWithoutRestart) {
        layer.scale = restart;
        layer.phase = slow ? kRestartTiltSlow : kRestartTilt;
      }
    }
  } else if (rule.fadeInCeiling > 0) {
    AddAlphaUpTo(layer, rule.fadeIn, rule.fadeInCeiling);
  } else {
    AddAlpha(layer, slow ? rule.fadeInSlow : rule.fadeIn);
  }
  WobbleProfile(layer, layer.size, true, kCycleWobble, StandardWobblePhase(k, n));
}

void StepWideningRings(CEffectPrim& prim, const WideningRings& rule, bool cyclesColour) {
  constexpr int32_t kCyclePeriod = 100;
  FollowMasterPos(prim);
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (!CycleOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    if (cyclesColour) {
      if (const PrimTableRow* preset = FindPrimTableRow(PrimTable::kCyclePreset, n % kCyclePeriod)) {
        prim.m_scale = preset->values[0];
      }
    }
    StepWideningLayer(prim, layer, k, n, rule);
  }
}

// The step of a type of widening rings: its rule, and whether the colour cycles.
template <const WideningRings& kRule, bool kCyclesColour>
bool StepWidening(CEffectPrim& prim) {
  StepWideningRings(prim, kRule, kCyclesColour);
  return true;
}

// Widening turning rings; m_widthSpeed 99 is the slow variant.
bool StepTurningRings31(CEffectPrim& prim) {
  constexpr float kSlowMode = 99.0f;
  constexpr int32_t kFadeInTicks = 10, kQuarter = 90;
  constexpr float kShare = 0.15f;
  const bool slow = prim.m_widthSpeed == kSlowMode;
  FollowMasterPos(prim);
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (!CycleOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    TurnStart(layer, slow ? 3 : 5);
    layer.scale += slow ? 0.1f : 0.3f;
    const int16_t floor = slow ? 30 : 40;
    layer.phase = static_cast<int16_t>(layer.phase - 1 < floor ? floor : layer.phase - 1);
    if (n > kFadeInTicks) {
      const int32_t fade = layer.angle == 2 ? 8 : (layer.angle == 3 || layer.angle == 4) ? 5 : 2;
      FadeAlpha(layer, fade);
    } else {
      AddAlpha(layer, layer.angle == 1 ? 10 : 20);
    }
    WobbleProfile(layer, layer.size, false, kShare, static_cast<int64_t>(n) + kQuarter * k);
  }
  return true;
}

// The swirl that shrinks and dies; it stays where it was launched.
bool StepSwirl34(CEffectPrim& prim) {
  constexpr int32_t kFadeInTicks = 10, kLivesPast = 30;
  constexpr float kShrink = 0.01f, kRestartRadius = 20.0f;
  constexpr int16_t kUpright = 90;
  for (PrimLayer& layer : prim.m_layers) {
    if (!CycleOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    layer.scale -= kShrink;
    if (n >= kFadeInTicks) {
      AddAlpha(layer, -1);
      if (layer.alpha <= 0) {
        layer.alpha = 0;
        if (n > kLivesPast) layer.active = 0;
        layer.scale = kRestartRadius;
        layer.phase = kUpright;
      }
    } else {
      AddAlpha(layer, 10);
    }
    EvenHeights(layer, layer.size * EffectSin(n));
  }
  return true;
}

// Heights of 65 and 107: the points not yet grown stand at the band's size.
void GrowUngrown(PrimLayer& layer) {
  for (int32_t j = 0; j < kCyclePoints; ++j) {
    if (layer.bytes[j] == 0) layer.values[j] = layer.size < 0 ? 0.0f : layer.size;
  }
}

// Rings that close in, standing up as they shrink.
bool StepClosingRings65(CEffectPrim& prim) {
  constexpr float kShrink = 0.05f, kStartRadius = 10.0f, kTiltPerRadius = 9.0f, kUpright = 90.0f;
  constexpr int32_t kFadeOutLead = 40, kFadeOut = 3, kCeiling = 70;
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (!CycleOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    layer.scale -= kShrink;
    if (layer.scale <= 0) {
      layer.scale = kStartRadius;
      layer.alpha = 0;
    }
    layer.phase = static_cast<int16_t>(ClampToInt32(kUpright - kTiltPerRadius * layer.scale));
    layer.size = layer.scale;
    if (n >= prim.m_duration - kFadeOutLead) {
      FadeAlpha(layer, kFadeOut);
    } else if (layer.alpha < kCeiling) {
      AddAlpha(layer, 1);
    }
    GrowUngrown(layer);
  }
  return true;
}

// Rings that open out from radius 3 to 13, highest at 8.
bool StepOpeningRings107(CEffectPrim& prim) {
  constexpr float kGrow = 0.1f, kFirst = 3.0f, kLast = 13.0f, kHalf = 5.0f, kTiltPerRadius = 5.0f;
  constexpr float kUpright = 90.0f;
  constexpr int32_t kLivesPast = 50;
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (!CycleOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    layer.scale += kGrow;
    if (layer.scale >= kLast) {
      layer.scale = kFirst;
      layer.alpha = 0;
      if (n > kLivesPast) layer.active = 0;
    }
    float x = layer.scale - kFirst;
    if (x > kHalf) {
      x = 2 * kHalf - x;
      if (layer.alpha > 0) AddAlpha(layer, -2);
    } else {
      AddAlpha(layer, 2);
    }
    layer.size = 2 * x;
    layer.phase = static_cast<int16_t>(ClampToInt32(kUpright - kTiltPerRadius * (layer.scale - kFirst)));
    GrowUngrown(layer);
  }
  return true;
}

// Pulsing rings under the mode in layer 3's angle; layer 3's counter counts layer 0's ticks.
constexpr int16_t kModeContracting = 3, kModeOnce = 1, kModeSoft = 4;
constexpr int32_t kModeLongLife = 1400, kModeShortLife = 120;

void ContractPulse(PrimLayer& layer, int32_t total) {
  constexpr float kShrink = 0.25f, kFadeFrom = 7.0f, kRestart = 14.0f;
  layer.scale -= kShrink;
  if (layer.scale >= kFadeFrom) return;
  if (layer.scale < 0) layer.scale = 0;
  AddAlpha(layer, -7);
  if (layer.alpha >= 0) return;
  layer.alpha = 0;
  if (total <= kModeLongLife) {
    layer.counter = 0;
    layer.scale = kRestart;
  } else {
    layer.active = 0;
  }
}

void ExpandPulse(PrimLayer& layer, int16_t mode, int32_t total) {
  constexpr float kGrow = 0.5f, kFadeFrom = 7.0f;
  layer.scale += kGrow;
  if (layer.scale <= kFadeFrom) return;
  AddAlpha(layer, mode == kModeSoft ? -5 : -15);
  if (layer.alpha >= 0) return;
  layer.alpha = 0;
  const bool shortLived = mode == kModeOnce || mode == kModeSoft;
  if ((total > kModeShortLife && shortLived) || total > kModeLongLife) {
    layer.active = 0;
  } else {
    layer.counter = 0;
    layer.scale = 0;
  }
}

bool StepPulsingRings63(CEffectPrim& prim) {
  constexpr int32_t kStandTicks = 10, kStandRate = 9;
  PrimLayer& state = prim.m_layers[kStateLayer];
  FollowMasterPos(prim);
  for (int32_t k = 0; k < kStateLayer; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (!CycleOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    if (k == 0) AdvanceCounter(state);
    if (n <= 0) continue;
    const int16_t mode = state.angle;
    if (mode == kModeContracting) {
      ContractPulse(layer, state.counter);
      if (layer.counter < 20) AddAlphaUpTo(layer, 12, 240);
    } else {
      ExpandPulse(layer, mode, state.counter);
      if (layer.counter < 10) AddAlphaUpTo(layer, mode == kModeSoft ? 4 : 24, mode == kModeSoft ? 40 : 240);
    }
    const float stand =
        layer.counter <= kStandTicks ? EffectSin(static_cast<int64_t>(kStandRate) * layer.counter) : 1.0f;
    EvenHeights(layer, layer.size * stand);
  }
  return true;
}

// The slow ring that rises late: flat until tick 200, up by 290, shrinking from 800.
bool StepLateRing41(CEffectPrim& prim) {
  constexpr int32_t kFadeFrom = 250, kShrinkFrom = 800, kRiseFrom = 200, kRiseTo = 290;
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (!CycleOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    TurnStart(layer, 1);
    if (layer.angle == 1 && n > kFadeFrom) FadeAlpha(layer, 1);
    if (n >= kShrinkFrom) layer.size = layer.size - 1 < 0 ? 0.0f : layer.size - 1;
    float height = layer.size;
    if (n < kRiseFrom) {
      height = 0;
    } else if (n <= kRiseTo) {
      height = layer.size * EffectSin(n - kRiseFrom);
    }
    EvenHeights(layer, height < 0 ? 0.0f : height);
  }
  return true;
}

// The flare that rises with its signed amplitude and collapses at tick 90; it stays where it was
// launched.
bool StepFlare57(CEffectPrim& prim) {
  constexpr int32_t kCollapseAt = 180, kDimFrom = 135, kCollapseFade = 10;
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (!CycleOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    TurnStart(layer, 5 - k);
    if (n <= 0) continue;
    const int64_t twice = 2 * static_cast<int64_t>(n);
    if (layer.bytes[0] == 0) {
      if (twice >= kCollapseAt) {
        layer.bytes[0] = 1;
      } else if (twice >= kDimFrom) {
        FadeAlpha(layer, 1);
      }
      layer.size = static_cast<float>(static_cast<int8_t>(layer.bytes[1])) * EffectSin(twice);
    }
    if (layer.bytes[0] == 1) FadeAlpha(layer, kCollapseFade);
    const int64_t phase = k < 2 ? static_cast<int64_t>(n) + 90 * k : 3 * (static_cast<int64_t>(n) + 30 * k);
    WobbleProfile(layer, layer.size, true, kCycleWobble, phase);
  }
  return true;
}

// The cloud band that opens while it turns, by its kind in angle; it stays where it was launched.
bool StepCloudBand62(CEffectPrim& prim) {
  constexpr int32_t kLateFade = 1400, kFadeInTicks = 12;
  constexpr float kGrow = 0.1f;
  for (PrimLayer& layer : prim.m_layers) {
    if (!CycleOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    const int16_t kind = layer.angle;
    TurnStart(layer, 5);
    const int32_t widest = kind == 2 ? 180 : 120;
    layer.spin = static_cast<int16_t>(layer.spin + 3 > widest ? widest : layer.spin + 3);
    if (kind == 2) {
      if (n > 50) FadeAlpha(layer, 1);
      if (n > 12) layer.scale += kGrow;
    } else if (kind == 1 && n > 20) {
      FadeAlpha(layer, 2);
      layer.scale += kGrow;
    }
    if (n > kLateFade) {
      if (kind != 3) AddAlpha(layer, -3);
      if (layer.alpha < 0) layer.alpha = 0;
    }
    if (n < kFadeInTicks) {
      if (kind == 2) {
        AddAlpha(layer, 1);
      } else {
        AddAlphaUpTo(layer, 10, 250);
      }
    }
  }
  return true;
}

// Coded rings: bytes[0] of a layer is its turn code, bytes[j] the height code of point j.
constexpr uint8_t kCodeFacesCamera = 33;
constexpr int32_t kCameraLayer = 2;

int32_t CodedTurn(uint8_t code, int32_t k) {
  switch (code) {
    case 1: return k + 8;
    case 2: return k < 2 ? k + 4 : k + 2;
    case 3: return k + 6;
    default: return 0;
  }
}

float CodedHeight(const PrimLayer& layer, int32_t k, int32_t j, int32_t n) {
  const float h = layer.size;
  const float rising = n <= kCodedRiseTicks ? EffectSin(n) : 1.0f;
  const int64_t n64 = n;
  switch (layer.bytes[j]) {
    case 0:
    case kCodeFacesCamera: {
      const int64_t e = k == 0 ? 34 * j + 4 * n64 : k == 1 ? 34 * j + 3 * n64 : 2 * (n64 + 17 * j);
      const float height = (0.25f * h * EffectSin(e) + 0.75f * h) * rising;
      return height < 0 ? 0.0f : height;
    }
    case 1:
    case 3: return h * rising;
    case 2: return n <= 45 ? h * EffectSin(4 * n64) : 0.0f;
    default: return layer.values[j];
  }
}

bool StepCodedRings(CEffectPrim& prim) {
  constexpr int32_t kFadeInTicks = 16, kCeiling = 180;
  FollowMasterPos(prim);
  if (prim.m_layers[0].bytes[0] == kCodeFacesCamera) {
    const CView* view = SceneCamera();
    const int32_t yaw = view ? ClampToInt32(view->m_longitude) : 0;
    prim.m_layers[kCameraLayer].angle = static_cast<int16_t>(360 - yaw);
  }
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (!CycleOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    const uint8_t code = layer.bytes[0];
    TurnStart(layer, CodedTurn(code, k));
    if (n >= layer.angle && layer.angle >= 0) {
      FadeAlpha(layer, 2);
    } else if (n < kFadeInTicks) {
      AddAlphaUpTo(layer, code == 2 ? 3 : code == 3 ? 2 : 5, kCeiling);
    }
    for (int32_t j = 0; j < kCyclePoints; ++j) layer.values[j] = CodedHeight(layer, k, j, n);
  }
  return true;
}

}  // namespace

REGISTER_PRIM_TYPE(30, (StepWidening<kRings30, false>), RenderRingBand, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(31, StepTurningRings31, RenderRingBand, kPrimDraws);
REGISTER_PRIM_TYPE(34, StepSwirl34, RenderRingSwirl, kPrimDraws);
REGISTER_PRIM_TYPE(36, (StepWidening<kRings36, false>), RenderRingBandCoarse, kPrimDraws);
REGISTER_PRIM_TYPE(41, StepLateRing41, RenderRingBand, kPrimDraws);
REGISTER_PRIM_TYPE(57, StepFlare57, RenderRingBand, kPrimDraws);
REGISTER_PRIM_TYPE(60, StepCodedRings, RenderRingBand, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(62, StepCloudBand62, RenderCloudBand, kPrimDraws);
REGISTER_PRIM_TYPE(63, StepPulsingRings63, RenderRingBand, kPrimDraws);
REGISTER_PRIM_TYPE(65, StepClosingRings65, RenderRingBand, kPrimDraws);
REGISTER_PRIM_TYPE(107, StepOpeningRings107, RenderRingBand, kPrimDraws);
REGISTER_PRIM_TYPE(110, StepCodedRings, RenderRingBandCoarse, kPrimDraws);
REGISTER_PRIM_TYPE(139, (StepWidening<kRings30, true>), RenderRingBand, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(169, (StepWidening<kRings169, false>), RenderRingBandCoarse, kPrimDraws);
