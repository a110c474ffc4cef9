// The player character's passes over each layer quad it draws: the additive and glow switches, the
// floating bob, the wave and halo copies, the displaced, fading and shaken copies, the rising and
// descending fades and the dark double. Copies are queued at once; the quad and its renderer flags
// are changed for the draw that follows.
#include <algorithm>

#include "3dlib/actdraw.h"
#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "actors/pc.h"
#include "context/contextaccess.h"
#include "context/idrules.h"
#include "context/optionbits.h"

namespace {

constexpr uint32_t kPcFlagsAdditive = 5;
// The character's own render bits beside the common ones.
constexpr uint32_t kPcFxWeaponGlow = 0x2;
constexpr uint32_t kPcFxWeaponCopy = 0x4;
constexpr uint32_t kPcFxRising = 0x10000;
constexpr uint32_t kPcFxDescending = 0x20000;
constexpr uint32_t kPcFxDarkDouble = 0x100000;
constexpr int32_t kSeeHiddenIcon = 184;
constexpr uint32_t kDarkDoubleColor = 0x1E373737;
// Every render bit a pass below reads: without one of them (and without a floating bob) a layer
// has no pass, as most layers of most characters.
constexpr uint32_t kPcPassBits = kRenderFxAdditive | kPcFxWeaponGlow | kPcFxWeaponCopy | kRenderFxWave | kRenderFxHalo |
                                 kRenderFxGlowGreen | kRenderFxCopies | kRenderFxFading | kRenderFxJitter |
                                 kPcFxRising | kPcFxDescending | kPcFxDarkDouble;

bool IsFloatingJob(int32_t job) { return job == 4048 || job == 4238 || job == 4243 || job == 4244; }

uint32_t PcWithAlpha(uint32_t color, int alpha) {
  return (color & 0x00FFFFFF) | static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24;
}

void LiftQuad(LayerQuad& quad, float by) {
  quad.top -= by;
  quad.bottom -= by;
}

// Wider on both sides, whichever way the quad is mirrored.
LayerQuad WiderQuad(LayerQuad quad, float by) {
  const float d = quad.left > quad.right ? -by : by;
  quad.left -= d;
  quad.right += d;
  return quad;
}

// The quad at factor times its size about the anchor; false when the grown quad is off the screen.
bool ScaledAbout(LayerQuad& quad, float cx, float cy, float factor) {
  quad.left = cx + (quad.left - cx) * factor;
  quad.right = cx + (quad.right - cx) * factor;
  quad.top = cy + (quad.top - cy) * factor;
  quad.bottom = cy + (quad.bottom - cy) * factor;
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return false;
  const float lo = std::min(quad.left, quad.right), hi = std::max(quad.left, quad.right);
  return hi >= 0 && lo <= static_cast<float>(renderer->GetWidth()) && quad.bottom >= 0 &&
         quad.top <= static_cast<float>(renderer->GetHeight());
}

}  // namespace

bool CPc::HasLayerPasses(int32_t spriteJob) const {
  return (m_renderFlags & kPcPassBits) != 0 || IsFloatingJob(spriteJob);
}

void CPc::RenderLayerEffects(int layer, LayerQuad& quad, const CActDrawRecord& record, const uint32_t* palette,
                             uint32_t& renderFlags, float anchorX, float anchorY) {
  const int32_t job = GetSpriteJob();
  if ((m_renderFlags & kPcPassBits) == 0 && !IsFloatingJob(job)) return;
  const bool context = HasClientContext();
  // Drawn black for a player who sees hidden characters: no pass at all.
  if (context && IdRules::HasStatusIcon(kSeeHiddenIcon) && !(m_isVisible && m_isShown) && !IsOptionBit6(m_option)) {
    return;
  }
  const uint32_t fx = m_renderFlags;
  const bool bodyLayer = layer >= kPcLayerBody && layer <= kPcLayerAccessoryMid;
  if ((fx & kRenderFxAdditive) && bodyLayer) renderFlags = kPcFlagsAdditive;
  if ((fx & kPcFxWeaponGlow) && layer == kPcLayerWeapon) renderFlags = kPcFlagsAdditive;
  if ((fx & kPcFxWeaponCopy) && layer == kPcLayerWeapon) {
    m_weaponCopyToggle ^= 1;
    if (m_weaponCopyToggle) RenderSpriteBillboard(*this, quad, record, palette, kPcFlagsAdditive, 0, 0);
  }
  float bob = 0;
  if (IsFloatingJob(job)) {
    bob = GetBobOffset();
    if (job == 4048) bob = GetBobOffset();
  }
  const float unit = 400.0f / PcCameraDistance();
  const bool fading = (fx & (kPcFxRising | kPcFxDescending)) != 0;
  if ((fx & kRenderFxWave) && bodyLayer && !fading) {
    m_waveCounter = m_waveCounter >= 180 ? 0 : m_waveCounter + 1;
    const float s = GetSinByDegree(m_waveCounter);
    const struct {
      float widen;
      uint32_t color;
    } waves[2] = {{(s + 3) * unit, 0x64FFFFFF}, {(2 * s + 5) * unit, 0x78FFFFFF}};
    for (const auto& wave : waves) {
      LayerQuad copy = WiderQuad(quad, wave.widen);
      LiftQuad(copy, bob);
      copy.color = wave.color;
      copy.topRhw -= 5e-5f;
      copy.bottomRhw -= 5e-5f;
      RenderSpriteBillboard(*this, copy, record, palette, kPcFlagsAdditive, 0, 0);
    }
  }
  if ((fx & (kRenderFxHalo | kRenderFxGlowGreen)) && !(fx & kPcFxDescending)) {
    const uint32_t rgb = (fx & kRenderFxHalo) ? 0x3737FF : 0x056405;
    for (int i = 1; i <= 2; ++i) {
      LayerQuad copy = quad;
      if (!ScaledAbout(copy, anchorX, anchorY, 1.0f + 0.01f * static_cast<float>(i))) continue;
      const float raise = 1e-5f + 5e-6f * static_cast<float>(3 * i);
      copy.topRhw += raise;
      copy.bottomRhw += raise;
      copy.color = PcWithAlpha(rgb, m_glowAlpha);
      RenderSpriteBillboard(*this, copy, record, palette, kPcFlagsAdditive, 0, 0);
    }
  }
  if (!fading) {
    RenderLayerCopies(record, quad, palette, bob);
    RenderFadingCopies(record, quad, palette, renderFlags);
  }
  JitterQuad(quad, 11, 5);
  const int t = m_effectTick;
  if (fx & kPcFxRising) {
    LiftQuad(quad, 20.0f * static_cast<float>(t) * unit);
    quad.color = PcWithAlpha(0xFFFFFFFF, 255 - 20 * t);
  }
  if (fx & kPcFxDescending) {
    const int u = m_flashTick;
    LiftQuad(quad, std::max(0.0f, static_cast<float>(500 - 20 * u) * unit));
    // 17u + 86 is a byte: it runs 0..255 over ticks 10 to 25.
    quad.color = PcWithAlpha(quad.color, u < 10 ? 0 : u < 26 ? (17 * u + 86) & 0xFF : 255);
  }
  if (bob != 0) LiftQuad(quad, bob);
  if (fx & kPcFxDarkDouble) {
    LiftQuad(quad, -24000.0f / PcCameraDistance());
    if (layer == kPcLayerBody || (layer >= kPcLayerWeapon && layer <= kPcLayerHelmRobe)) {
      quad.color = kDarkDoubleColor;
      renderFlags = kPcFlagsAdditive;
    }
  }
}
