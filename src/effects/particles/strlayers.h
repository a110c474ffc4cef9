#pragma once
// The playing of ".str" animations, shared by the str particle and the scripted effects' player:
// one frame's step of every layer over its key frames, and the screen quad of one layer on the
// 640 x 480 canvas the animations are drawn for, centred on a projected point.
#include <array>
#include <cstdint>

#include "3dlib/renderer.h"
#include "resources/ezeffectres.h"

// The layer tables' room; the resource itself holds fewer (CEZeffectRes::kMaxLayers).
constexpr int kStrLayerSlots = 128;

// A layer's current look: the values of a key frame from its position on, as a key frame stores
// them.
struct StrLayerValues {
  float pos[2];
  float uv[8];  // u, v, u size, v size, then a second set
  float cornerX[4];
  float cornerY[4];
  float texFrame;
  int32_t texAnimKind;
  float texAnimStep;
  float angle;       // 1024 units per turn
  float color[4];    // red, green, blue, alpha
  int32_t blend[3];  // source, destination, preset
};
static_assert(sizeof(StrLayerValues) == sizeof(CEZKeyFrame) - 2 * sizeof(int32_t));

// Where one run of an animation stands: each layer's look, whether it shows in this frame and the
// key frame it is at (-1 once it passed its last).
struct StrLayerState {
  std::array<StrLayerValues, kStrLayerSlots> values{};
  std::array<bool, kStrLayerSlots> active{};
  std::array<int32_t, kStrLayerSlots> keyIndex{};
  int32_t finishedLayers = 0;
  int32_t layersToFinish = 0;

  void Reset() { *this = StrLayerState(); }
  // Every layer that must finish has passed its last key frame.
  bool IsRunOver() const { return finishedLayers >= layersToFinish; }
};

// The layers of the animation that the tables play: its own count, at most the tables' room.
int32_t StrPlayedLayers(const CEZeffectRes& animation);
// A new run: no layer finished, each at its first key frame. A layer 0 without key frames (the
// usual empty background layer) is left out of the layers that must finish.
void RestartStrLayers(StrLayerState& state, const CEZeffectRes& animation);
// One frame of the animation: each layer that has reached its key frames applies the one due.
void StepStrLayers(StrLayerState& state, const CEZeffectRes& animation, int32_t frame);
// The texture index after a delta key frame, by its texture-index mode, on a layer of `textures`
// textures; `sinceKey` is the frames since the layer's key frame (the ping-pong mode counts them).
float StepStrTextureIndex(float index, const CEZKeyFrame& key, int32_t textures, int32_t sinceKey);
// The texture a layer draws: its texture index truncated, 0 below 1 (or of no number).
int32_t StrTextureSlot(const StrLayerValues& values);

// The place of the canvas on the screen.
struct StrCanvas {
  float anchorX = 0, anchorY = 0;  // the canvas centre
  float pointX = 0, pointY = 0;    // the projection of the animation's position
  float rhw = 0;                   // its reciprocal depth, every vertex's
  float scale = 1;                 // screen units per canvas unit
  bool altRenderMode = false;      // the screen's alternative distortion: mirrored about pointY
  float extraRotation = 0;         // degrees about the projected point, when positive
};

// The four vertices of a layer's quad in strip order, its texture coordinates scaled by the used
// part of the texture (uScale, vScale), with the layer's colour.
void MakeStrLayerQuad(const StrLayerValues& values, const StrCanvas& canvas, float uScale, float vScale,
                      ScreenVertex out[4]);

// The polygon of one layer that shows in this frame, from the renderer's pool, its texture taken
// from the layer's names (under `folder` when it is not empty); null for a layer that does not show.
RenderPolyQuad* MakeStrLayerPolygon(const StrLayerState& state, CEZeffectRes& animation, int32_t layer,
                                    const StrCanvas& canvas, const char* folder);

// Hands `file` one polygon per layer that shows in this frame, from layer 1 on (layer 0 is never
// drawn).
template <class File>
void RenderStrLayers(const StrLayerState& state, CEZeffectRes& animation, const StrCanvas& canvas, const char* folder,
                     File&& file) {
  const int32_t layers = StrPlayedLayers(animation);
  for (int32_t layer = 1; layer < layers; ++layer) {
    if (RenderPolyQuad* polygon = MakeStrLayerPolygon(state, animation, layer, canvas, folder)) file(polygon);
  }
}

// A float of the data as an int32: truncated, held to the int32 range, 0 for no number. Inline: the
// record stores ask it for every record they step and draw.
inline int32_t ClampToInt32(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}
