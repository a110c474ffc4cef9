#pragma once
// The small standing figure of the character-creation screens: a body and a head layer placed by
// the layer-anchor file, the head lined up on the body's attach point, copied into a window's
// surface.
#include <cstdint>
#include <string>

class UIWindow;

struct TwoLayerPreviewPaths {
  std::string bodySpr, bodyAct;
  std::string headSpr, headAct;
  std::string imf;      // the layer-anchor file
  std::string bodyPal;  // empty: the sprite's own colours
  std::string headPal;
};

// Draws body then head of (action, motion) at x, y; each layer draws its own clip (0 the body, 1 the
// head). Answers the body's motion count of the action (at least 1), for callers that animate.
int32_t DrawTwoLayerPreview(UIWindow& window, const TwoLayerPreviewPaths& paths, int32_t action, int32_t motion, int x,
                            int y);
