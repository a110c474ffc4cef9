#pragma once
// A stored sign's frame as the hit mark store files its quads (hitsignlayers.cpp): the frame's
// drawn layers that have a texture, four at a time side by side in vector lanes, with what their
// quads take of the frame's records alone (texture corners, texture, colour), made when the frame
// is measured. A sign's layers are then worked out together, four in the lanes of one register,
// each lane by the same operations as the store's one-layer-at-a-time filing, to the same bits.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "3dlib/spritequad.h"

class CFrameRenderer;
class CTexture;
struct CActDrawRecord;

// What a layer's quad takes of its record and frame alone.
struct HitSignLayerQuad {
  spritequad::Float4 uvTop;     // the top-left corner's u, v, then the top-right one's
  spritequad::Float4 uvBottom;  // the bottom-left corner's, then the bottom-right one's
  CTexture* texture = nullptr;
  uint32_t argb = 0xFFFFFFFF;
};

// The depth a layer's quads are moved by for each place it comes after in its frame.
constexpr float kHitSignLayerDepthStep = 9e-6f;

// Up to four layers in lanes (a group of fewer repeats its last layer in the lanes after it).
struct alignas(64) HitSignLayerGroup {
  spritequad::Float4 xScale, yScale;
  spritequad::Float4 left, top, right, bottom;  // the record's extent at unit size
  spritequad::Float4 depthStep;                 // its depth by its place among the frame's layers
  HitSignLayerQuad quads[4];
  uint32_t count = 0;
  uint32_t lanes = 0;          // the bits of its layers' lanes
  bool white = true;           // every layer's colour white: each takes the sign's as it stands
  bool mirrored = false;       // a layer is mirrored
  int32_t mirrorMask[4] = {};  // all bits set in a mirrored layer's lane
};

// The layer of that record (its colour and place among the frame's layers) appended to the groups
// from first on; a layer without a texture files nothing and is left out. colorKeyed: the
// sprite's right column is pulled in; depthBias: the look's.
void AddHitSignLayer(std::vector<HitSignLayerGroup>& groups, size_t first, const CActDrawRecord& record, uint32_t argb,
                     int32_t index, bool colorKeyed, int32_t depthBias);

// What the quads of the signs of one look share in a frame's drawing: the screen's size, the
// depth slope and the look's depth bias.
struct HitSignScreen {
  CFrameRenderer* renderer = nullptr;
  float width = 0, height = 0, depthSlope = 0;
  int32_t depthBias = 0;
};

// What a sign's quads take of it: its projected anchor (x, y and what the filing works out of its
// rhw there: the sprite scale s, 1 / rhw and the layers' depth by s), size, colour (by the ground
// light already) and list flags.
struct HitSignAt {
  float x = 0, y = 0, s = 0, w = 0, zoomDepth = 0;
  float scale = 0;
  uint32_t color = 0, extraFlags = 0;
};
