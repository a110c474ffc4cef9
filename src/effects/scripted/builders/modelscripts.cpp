// The model builder: the spell ring bursts on frame 0, then two rising words of three letters
// (type 68), the second 20 frames after the first; variant 1 writes them larger.
#include <cstdint>

#include "effects/primitives/effectprim.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/builders/ringroutines.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace modelscripts {

using kesbuild::kBeginSpell;

constexpr int32_t kWordType = 68;
constexpr int32_t kLeastDuration = 350;
constexpr int32_t kFirstWordFrame = 1;
constexpr int32_t kSecondWordFrame = 21;
constexpr int32_t kLetters = 3;
constexpr int32_t kLetterDelayBase = -40;
constexpr int32_t kLetterDelayStep = 20;
constexpr int32_t kClearedHeights = 10;
constexpr const char* kBurstTexture = "effect\\ring_white.tga";
constexpr int32_t kBurstKind = 2;

struct WordSize {
  float radius;
  float heightBase, heightStep;  // heights[0] of letter k: base + step k (negated for the first word)
  uint8_t style;                 // vertexFlags[4]
};
constexpr WordSize kSmallWord{18.0f, 6.0f, 12.0f, 0};
constexpr WordSize kLargeWord{24.0f, 8.0f, 16.0f, 3};

struct Word {
  const char* small[kLetters];
  const char* large[kLetters];
  bool rising;  // the first word starts below and its letters come in sooner
};
constexpr Word kFirstWord{{"effect\\asura3.tga", "effect\\asura2.tga", "effect\\asura1.tga"},
                          {"effect\\asura13.tga", "effect\\asura12.tga", "effect\\asura11.tga"},
                          true};
constexpr Word kSecondWord{{"effect\\asura4.tga", "effect\\asura5.tga", "effect\\asura6.tga"},
                           {"effect\\asura14.tga", "effect\\asura15.tga", "effect\\asura16.tga"},
                           false};

void LaunchWord(CKesEffect& effect, const Word& word, bool large) {
  const char* const* names = large ? word.large : word.small;
  CEffectPrim* prim = kesbuild::LaunchUsual(effect, kWordType, {names[0], names[1], names[2]});
  if (!prim) return;
  prim->m_scale = 0;
  const WordSize& size = large ? kLargeWord : kSmallWord;
  for (int32_t k = 0; k < kLetters; ++k) {
    PrimLayer& layer = kesbuild::On(prim->m_layers[k]);
    layer.alpha = 0;
    const int32_t step = kLetterDelayStep * k;
    layer.counter = word.rising ? kLetterDelayBase + step : kLetterDelayBase - step;
    layer.bytes[0] = static_cast<uint8_t>(k);
    for (int32_t j = 1; j <= kClearedHeights; ++j) layer.values[j] = 0;
    const float height = size.heightBase + size.heightStep * static_cast<float>(k);
    layer.values[0] = word.rising ? -height : height;
    layer.scale = size.radius;
    layer.bytes[4] = size.style;
  }
}

bool ModelBuilder(CKesEffect& effect, const BuilderArgs& args) {
  effect.FollowMaster();
  const bool large = static_cast<uint8_t>(args.Int(0)) != 0;
  if (effect.m_frame == 0) {
    if (effect.GetDuration() < kLeastDuration) effect.SetDuration(kLeastDuration);
    effect.SoundCue(kBeginSpell, 0.0f);
    LaunchRingBurst(effect, kBurstAlphaFirst, kBurstTexture, kBurstKind);
    LaunchRingBurst(effect, kBurstAlphaSecond, kBurstTexture, kBurstKind);
  } else if (effect.m_frame == kFirstWordFrame) {
    LaunchWord(effect, kFirstWord, large);
  } else if (effect.m_frame == kSecondWordFrame) {
    LaunchWord(effect, kSecondWord, large);
  }
  return true;
}

}  // namespace modelscripts
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId328, modelscripts::ModelBuilder);
