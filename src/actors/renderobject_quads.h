#pragma once
// What the sprite objects' drawing files share: the renderer flags and blends of a layer's quad,
// the depths of its edges, the camera's distance the effects' sizes go by, and the filing of an
// upright layer as the scene shows it (turned about its centre while the scene is mirrored).
#include <cstdint>

#include "3dlib/renderer.h"

class CRenderObject;
class CTexture;
struct CActDrawRecord;
struct LayerQuad;

inline constexpr float kLayerDepthStep = 9e-6f;
inline constexpr uint32_t kRenderFlagsLayer = kRenderTranslucent | kRenderZWrite;           // 0x101
inline constexpr uint32_t kRenderFlagsAdditive = kRenderTranslucent | kRenderPerPolyBlend;  // 5
inline constexpr uint32_t kBlendSrcAlpha = 5, kBlendOne = 2, kBlendInvSrcAlpha = 6;
// The first palette entry of the few old sprites whose right column bleeds.
inline constexpr uint32_t kColorKeyPalette = 0x0000D77B;

inline bool IsColorKeyed(const uint32_t* palette) { return palette && palette[0] == kColorKeyPalette; }

// The depth of a quad's edge from its rhw, as the renderer works it out.
inline float EdgeDepth(float rhw) { return 1.0067114f * (1.0f - 10.0f * rhw); }

inline uint32_t UprightDestBlend(uint32_t renderFlags) {
  return renderFlags == kRenderFlagsAdditive ? kBlendOne : kBlendInvSrcAlpha;
}

// The quad grown by `by` on every side; a mirrored quad (left beyond right) as well.
LayerQuad WidenedQuad(LayerQuad quad, float by);

// The camera's distance as it is now (a step may move the camera in); 300 without a camera.
float CameraDistance();

// An upright quad (no angle) written into a pooled quad and filed: corners + 0.5, the edges' rhw
// and depths, the texture rectangle (pulled in on the right for a colour-keyed palette); the
// layers' own flags go to the Z-write list, any other to the flags' list.
struct UprightQuad {
  float left = 0, top = 0, right = 0, bottom = 0;
  float topRhw = 0, bottomRhw = 0;
  uint32_t color = 0;
};
void FileUprightQuad(CFrameRenderer& renderer, const CRenderObject& object, CTexture* texture, const float* uv,
                     bool colorKeyed, const UprightQuad& quad, uint32_t renderFlags);

// A layer or shadow as drawn: turned about its own centre while the scene is shown mirrored.
void DrawUprightLayer(const CRenderObject& object, const LayerQuad& quad, const CActDrawRecord& record,
                      const uint32_t* palette, uint32_t renderFlags);
