#include "effects/particles/strlayers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "3dlib/texture.h"

namespace {

constexpr float kCanvasCenterX = 320.0f;
constexpr float kCanvasCenterY = 240.0f;
constexpr float kAngleUnitsPerDegree = 2.8444444444444f;  // 1024 units to a turn
constexpr float kRadiansPerDegree = 3.141592f / 180.0f;
// Just inside the depth range, in front of the scene it is drawn over.
constexpr float kLayerDepthZ = 0.00003102122f;
constexpr uint32_t kLayerSpecular = 0xFFFFFFFF;

enum TextureIndexMode : int32_t {
  kTexIndexAdd = 1,       // by the key's own texture index
  kTexIndexOnce = 2,      // forward by the delay, holding the last texture
  kTexIndexLoop = 3,      // forward by the delay, wrapping
  kTexIndexBackward = 4,  // backward by the delay, wrapping
  kTexIndexPingPong = 5,  // forward and back over the textures
};

static_assert(offsetof(CEZKeyFrame, blend) - offsetof(CEZKeyFrame, pos) == offsetof(StrLayerValues, blend));

// The key frame's values from its position on are the layer's look, field for field.
void CopyLook(StrLayerValues& look, const CEZKeyFrame& key) {
  std::memcpy(&look, reinterpret_cast<const unsigned char*>(&key) + offsetof(CEZKeyFrame, pos), sizeof(look));
}

void AddDelta(StrLayerValues& look, const CEZKeyFrame& key, int32_t textures, int32_t sinceKey) {
  for (int i = 0; i < 2; ++i) look.pos[i] += key.pos[i];
  for (int i = 0; i < 8; ++i) look.uv[i] += key.uv[i];
  for (int i = 0; i < 4; ++i) {
    look.cornerX[i] += key.cornerX[i];
    look.cornerY[i] += key.cornerY[i];
  }
  look.angle += key.angle;
  for (int i = 0; i < 4; ++i) look.color[i] += key.color[i];
  look.texFrame = StepStrTextureIndex(look.texFrame, key, textures, sinceKey);
}

// Wraps i into 0 .. n by whole turns of n (n > 0).
float WrapByTurns(float i, float n) { return i - n * std::trunc(i / n); }

uint32_t ColorByte(float value) { return static_cast<uint32_t>(ClampToInt32(value)) & 0xFFu; }

}  // namespace

int32_t StrPlayedLayers(const CEZeffectRes& animation) {
  return std::clamp(animation.GetLayerCount(), 0, kStrLayerSlots);
}

void RestartStrLayers(StrLayerState& state, const CEZeffectRes& animation) {
  const int32_t layers = StrPlayedLayers(animation);
  state.finishedLayers = 0;
  state.layersToFinish = layers;
  if (layers > 0 && animation.GetKeyFrameCount(0) <= 0) --state.layersToFinish;
  std::fill(state.keyIndex.begin(), state.keyIndex.begin() + layers, 0);
}

float StepStrTextureIndex(float index, const CEZKeyFrame& key, int32_t textures, int32_t sinceKey) {
  const float n = static_cast<float>(textures);
  switch (key.texAnimKind) {
    case kTexIndexAdd: return index + key.texFrame;
    case kTexIndexOnce: index += key.texAnimStep; return index >= n ? n - 1.0f : index;
    case kTexIndexLoop:
      index += key.texAnimStep;
      if (textures <= 0) return 0.0f;
      return index >= n ? WrapByTurns(index, n) : index;
    case kTexIndexBackward:
      index -= key.texAnimStep;
      if (textures <= 0) return 0.0f;
      if (index < 0.0f) {
        index = WrapByTurns(index, n);
        if (index < 0.0f) index += n;
      }
      return index;
    case kTexIndexPingPong: {
      // Over a single texture (or none) there is nothing to swing between.
      const int64_t m = static_cast<int64_t>(textures) - 1;
      if (m <= 0) return 0.0f;
      const int64_t t = ClampToInt32(static_cast<double>(sinceKey) * key.texAnimStep + index);
      const int64_t q = t / m;
      return static_cast<float>(q % 2 != 0 ? (q + 1) * m - t : t - q * m);
    }
    default: return index;
  }
}

void StepStrLayers(StrLayerState& state, const CEZeffectRes& animation, int32_t frame) {
  const int32_t layers = StrPlayedLayers(animation);
  CEZKeyFrame key{};
  for (int32_t layer = 0; layer < layers; ++layer) {
    state.active[layer] = false;
    const int32_t keys = animation.GetKeyFrameCount(layer);
    int32_t& index = state.keyIndex[layer];
    if (keys <= 0 || index < 0 || index >= keys) continue;
    int32_t keyFrame = 0;
    animation.GetKeyFrameNumber(layer, index, keyFrame);
    if (frame < keyFrame) continue;
    const int32_t sinceKey = ClampToInt32(static_cast<double>(frame) - keyFrame);
    int32_t at = index;  // the key frame applied
    int32_t nextFrame = 0;
    if (sinceKey != 0 && animation.GetKeyFrameNumber(layer, index + 1, nextFrame) && nextFrame == frame) {
      at = ++index;
      keyFrame = nextFrame;
      if (index >= keys - 1) {
        index = -1;
        ++state.finishedLayers;
      }
    }
    animation.GetKeyFrame(layer, at, key);
    StrLayerValues& look = state.values[layer];
    if (key.kind == 0) {
      CopyLook(look, key);
      // A delta frame that starts on the same frame follows at once.
      if (index != -1 && animation.GetKeyFrameNumber(layer, index + 1, nextFrame) && nextFrame == keyFrame) ++index;
    } else {
      AddDelta(look, key, animation.GetTextureCount(layer), sinceKey);
    }
    state.active[layer] = true;
  }
}

int32_t StrTextureSlot(const StrLayerValues& values) {
  const int32_t slot = ClampToInt32(values.texFrame);
  return slot < 1 ? 0 : slot;
}

void MakeStrLayerQuad(const StrLayerValues& look, const StrCanvas& canvas, float uScale, float vScale,
                      ScreenVertex out[4]) {
  // Corners in strip order, and whether each takes the far texture edge; a quad whose corners run
  // the other way is mirrored, each axis apart.
  struct Order {
    int corner[4];
    bool far[4];
  };
  static constexpr Order kX = {{3, 0, 2, 1}, {false, false, true, true}};
  static constexpr Order kXMirrored = {{2, 1, 3, 0}, {true, true, false, false}};
  static constexpr Order kY = {{3, 0, 2, 1}, {true, false, true, false}};
  static constexpr Order kYMirrored = {{0, 3, 1, 2}, {false, true, false, true}};
  const Order& ox = look.cornerX[1] > look.cornerX[0] ? kX : kXMirrored;
  const Order& oy = look.cornerY[2] > look.cornerY[1] ? kY : kYMirrored;
  const float a = look.angle / kAngleUnitsPerDegree * kRadiansPerDegree;
  const float c = std::cos(a), s = std::sin(a);
  const float k = canvas.scale;
  CMatrix turn;
  const bool turned = canvas.extraRotation > 0.0f;
  if (turned) turn.MakeZRotation(canvas.extraRotation * kRadiansPerDegree);
  const uint32_t color = ColorByte(look.color[3]) << 24 | ColorByte(look.color[0]) << 16 |
                         ColorByte(look.color[1]) << 8 | ColorByte(look.color[2]);
  for (int i = 0; i < 4; ++i) {
    ScreenVertex& v = out[i];
    const float cx = look.cornerX[ox.corner[i]], cy = look.cornerY[oy.corner[i]];
    v.x = (look.pos[0] - kCanvasCenterX + cx * c - cy * s) * k + canvas.anchorX;
    const float t = (look.pos[1] - kCanvasCenterY + cy * c + cx * s) * k;
    v.y = canvas.altRenderMode ? 2.0f * canvas.pointY - canvas.anchorY - t : canvas.anchorY + t;
    if (turned) {
      const CVec3 offset = turn.Rotate({v.x - canvas.pointX, v.y - canvas.pointY, 0.0f});
      v.x = canvas.pointX + offset.x;
      v.y = canvas.pointY + offset.y;
    }
    v.z = kLayerDepthZ;
    v.rhw = canvas.rhw;
    v.diffuse = color;
    v.specular = kLayerSpecular;
    v.u = (ox.far[i] ? look.uv[0] + look.uv[2] : look.uv[0]) * uScale;
    v.v = (oy.far[i] ? look.uv[1] + look.uv[3] : look.uv[1]) * vScale;
  }
}

RenderPolyQuad* MakeStrLayerPolygon(const StrLayerState& state, CEZeffectRes& animation, int32_t layer,
                                    const StrCanvas& canvas, const char* folder) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer || layer < 0 || layer >= StrPlayedLayers(animation) || !state.active[layer]) return nullptr;
  const StrLayerValues& look = state.values[layer];
  const int32_t slot = StrTextureSlot(look);
  CTexture* texture =
      folder && *folder ? animation.GetTextureByName(layer, slot, folder) : animation.GetTexture(layer, slot);
  const float w = texture ? static_cast<float>(texture->GetWidth()) : 0.0f;
  const float h = texture ? static_cast<float>(texture->GetHeight()) : 0.0f;
  const float uScale = w > 0.0f ? static_cast<float>(texture->GetUsedWidth()) / w : 0.0f;
  const float vScale = h > 0.0f ? static_cast<float>(texture->GetUsedHeight()) / h : 0.0f;
  RenderPolyQuad* polygon = renderer->AllocQuad();
  MakeStrLayerQuad(look, canvas, uScale, vScale, polygon->quad);
  polygon->texture = texture;
  polygon->srcBlend = static_cast<uint32_t>(look.blend[0]);
  polygon->destBlend = static_cast<uint32_t>(look.blend[1]);
  polygon->blendPreset = static_cast<uint32_t>(look.blend[2]);
  return polygon;
}
