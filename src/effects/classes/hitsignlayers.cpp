// A stored sign's frame's layers in lanes (hitsignlayers.h), made when the frame is measured.
#include "effects/classes/hitsignlayers.h"

#include "resources/actdrawindex.h"

using spritequad::Float4;

void AddHitSignLayer(std::vector<HitSignLayerGroup>& groups, size_t first, const CActDrawRecord& record, uint32_t argb,
                     int32_t index, bool colorKeyed, int32_t depthBias) {
  // A layer without a texture files nothing.
  if (!record.texture) return;
  if (groups.size() == first || groups.back().count == 4) groups.emplace_back();
  HitSignLayerGroup& group = groups.back();
  HitSignLayerQuad quad;
  // The pulled-in edge as FileLayers takes it: less zero leaves the others as they are.
  const float u0 = record.uv[0], u1 = record.uv[2] - (colorKeyed ? 0.002f : 0.0f);
  const float v0 = record.uv[1], v1 = record.uv[3];
  quad.uvTop = Float4{u0, v0, u1, v0};
  quad.uvBottom = Float4{u0, v1, u1, v1};
  quad.texture = record.texture;
  quad.argb = argb;
  // The lanes from this one on take this layer until a later one takes theirs.
  for (uint32_t j = group.count; j < 4; ++j) {
    group.xScale[j] = record.xScale;
    group.yScale[j] = record.yScale;
    group.left[j] = record.extent[0];
    group.top[j] = record.extent[1];
    group.right[j] = record.extent[2];
    group.bottom[j] = record.extent[3];
    // As the one-layer filing steps a layer's depth by its place (the sign's zoom added when filed).
    group.depthStep[j] = static_cast<float>(depthBias + 3 + index) * kHitSignLayerDepthStep;
    group.mirrorMask[j] = record.mirrored ? -1 : 0;
    group.quads[j] = quad;
  }
  group.lanes |= 1u << group.count;
  group.white = group.white && argb == 0xFFFFFFFFu;
  group.mirrored = group.mirrored || record.mirrored;
  ++group.count;
}
