// The world map layer's geometry from any ends, boxes, sizes and progress: an arrow, an airship's
// trail and icon, the service sprite's box and the highlight chain never put a NaN or an endless
// coordinate into a quad, the trail stays within its reach, and the sprite's top is never above 23.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/lebytes.h"
#include "data/worldviewdata.h"
#include "windows/mapchat/worldmaplayer.h"

namespace {

struct WorldMapLayerFuzzBytes {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  int32_t Next16() {
    if (at + 2 > size) return 0;
    const int32_t v = static_cast<int16_t>(LoadLE16(data + at));
    at += 2;
    return v;
  }
  float NextFloat() { return static_cast<float>(Next16()) / 8.0f; }
  WorldViewRect NextRect() {
    const int32_t l = Next16(), t = Next16();
    return {l, t, l + (Next16() & 0x3FF), t + (Next16() & 0x3FF)};
  }
};

void CheckWorldMapLayerQuads(const std::vector<WorldMapQuad>& quads) {
  for (const WorldMapQuad& quad : quads) {
    for (const ScreenPoint& p : quad.corners) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WorldMapLayerFuzzBytes bytes{data, size};
  const ScreenPoint a{bytes.NextFloat(), bytes.NextFloat()};
  const ScreenPoint b{bytes.NextFloat(), bytes.NextFloat()};
  const WorldViewRect ra = bytes.NextRect(), rb = bytes.NextRect();
  const float progress = static_cast<float>(bytes.Next16() & 0x3FF) / 1023.0f;
  const RouteArrowQuads arrow =
      MakeRouteArrow(a, b, ra, rb, bytes.NextFloat(), bytes.NextFloat(), progress, 0xAAFFFFFF);
  CheckWorldMapLayerQuads(arrow.body);
  CheckWorldMapLayerQuads(arrow.head);
  const float fraction = static_cast<float>(bytes.Next16()) / 256.0f;
  const AirshipQuads ship = MakeAirship(a, b, 1 + static_cast<float>(bytes.Next16() & 0xFF), bytes.NextFloat(),
                                        bytes.NextFloat(), fraction, 0xFFFFFFFF, bytes.NextFloat());
  CheckWorldMapLayerQuads(ship.trail);
  CheckWorldMapLayerQuads(ship.icon);
  if (ship.trail.size() > 200) __builtin_trap();
  const int32_t h0 = bytes.Next16() & 0xFFF;
  const WorldViewRect sprite = ServiceSpriteRect(bytes.Next16(), bytes.Next16(), bytes.Next16() & 0xFFF, h0, h0,
                                                 0.5f + 0.2f * (bytes.Next16() & 3));
  if (sprite.top < 23) __builtin_trap();

  CWorldViewData view;
  for (int w = 0; w < 2; ++w) {
    auto world = std::make_unique<CWorldViewWorld>("W", "");
    for (int m = 0; m < 4; ++m) {
      const std::string name = "m" + std::to_string(w * 4 + m) + ".rsw";
      world->AddMap(150, name, std::make_unique<CWorldViewMap>(bytes.NextRect(), name, "", ""));
    }
    view.m_worlds.push_back(std::move(world));
  }
  for (int i = 0; i < 8 && bytes.at < size; ++i) view.AddRouteMark("m" + std::to_string(bytes.Next16() & 7) + ".rsw");
  view.m_currentWorld = bytes.Next16() & 1;
  const HighlightChainPlan plan = PlanHighlightChain(view, "m3.rsw", bytes.Next16() & 0xFF, bytes.Next16() & 0xFF);
  if (plan.lines.size() >= plan.boxes.size() + (plan.boxes.empty() ? 1 : 0)) __builtin_trap();
  return 0;
}
