// The copies a layer's render-effect bits draw about it: the wave, the halo, the glows, the four
// displaced copies, the fading copies, the flash and the two tints, and the random shake.
#include <algorithm>

#include "3dlib/mathtables.h"
#include "actors/renderobject.h"
#include "actors/renderobject_quads.h"
#include "core/shell/framewake.h"
#include "core/syslib/random.h"

namespace {

uint32_t WithAlpha(uint32_t color, int alpha) {
  return (color & 0x00FFFFFF) | static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24;
}

}  // namespace

LayerQuad WidenedQuad(LayerQuad quad, float by) {
  const float d = quad.left > quad.right ? -by : by;
  quad.left -= d;
  quad.right += d;
  quad.top -= by;
  quad.bottom += by;
  return quad;
}

uint32_t FlashCopyColor(int tick) {
  if (tick <= 5) return WithAlpha(0xFFFFFFFF, 50 * tick);
  if (tick <= 8) return 0xFFFFFFFF;
  if (tick <= 11) return 0x7FFFFFFFu - static_cast<uint32_t>(tick % 16) * 0x50000000u;
  return 0;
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
    LayerQuad copy = WidenedQuad(quad, (GetSinByDegree(m_waveCounter) * 1.5f + 5.0f) * unit);
    copy.topRhw -= 5e-5f;
    copy.bottomRhw -= 5e-5f;
    RenderSpriteBillboard(*this, copy, record, palette, kRenderFlagsAdditive, 0, 0);
  }
  if (m_renderFlags & kRenderFxHalo) {
    for (int f = 1; f <= 10; ++f) {
      LayerQuad copy = WidenedQuad(quad, static_cast<float>(3 * f) * unit);
      copy.color = WithAlpha(quad.color, std::clamp(t > 130 ? 245 - 10 * f - t : t - 5 * f - 50, 0, 200));
      RenderSpriteBillboard(*this, copy, record, palette, kRenderFlagsAdditive, 0, 0);
    }
  }
  if (m_renderFlags & (kRenderFxGlowRed | kRenderFxGlowGreen)) {
    const uint32_t rgb = (m_renderFlags & kRenderFxGlowRed) ? 0x3737FF : 0x059B05;
    for (int i = 1; i <= 2; ++i) {
      LayerQuad copy = WidenedQuad(quad, static_cast<float>(i) * unit);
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
    LayerQuad copy = WidenedQuad(quad, g * unit);
    copy.color = WithAlpha(quad.color, static_cast<int>(100 - 5 * g));
    copy.topRhw -= g * unit * 5e-6f + 1e-5f;
    copy.bottomRhw -= g * unit * 5e-6f + 1e-5f;
    RenderSpriteBillboard(*this, copy, record, palette, renderFlags, 0, 0);
  }
  quad.color = 0x96FFFFFF;
}

void CRenderObject::JitterQuad(LayerQuad& quad, int modulus, int half) const {
  if (!(m_renderFlags & kRenderFxJitter) || modulus <= 0) return;
  KeepFrameAwake();  // shaken anew at every draw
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
