#include "windows/mapchat/worldmaplayer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kWorldMapHalfPi = 1.570796f;
constexpr float kWorldMapTwoPi = 6.283184f;
constexpr float kTrailReach = 100;
constexpr float kTrailStep = 24;  // the bound's step: a dash of 16 and its gap of 8
constexpr uint32_t kTrailFirstColour = 0x33FFFFFF;
constexpr uint32_t kTrailAlphaStep = 0x33000000;
constexpr int kServiceSpriteTop = 23;
// A point steps out of a box of a screen's size in fewer steps than this.
constexpr int kMaxBoxSteps = 1 << 16;

ScreenPoint LayerPlus(ScreenPoint p, ScreenPoint q) { return {p.x + q.x, p.y + q.y}; }
ScreenPoint LayerMinus(ScreenPoint p, ScreenPoint q) { return {p.x - q.x, p.y - q.y}; }
ScreenPoint LayerTimes(ScreenPoint p, float k) { return {p.x * k, p.y * k}; }
float LayerLength(ScreenPoint p) { return std::sqrt(p.x * p.x + p.y * p.y); }

bool LayerStrictlyInside(const WorldViewRect& r, ScreenPoint p) {
  return static_cast<float>(r.left) < p.x && p.x < static_cast<float>(r.right) && static_cast<float>(r.top) < p.y &&
         p.y < static_cast<float>(r.bottom);
}

// Whole steps that surely stay inside along one axis: those before the edge the step heads for.
float LayerStepsInsideAlong(float p, float step, int32_t low, int32_t high) {
  if (step > 0) return (static_cast<float>(high) - p) / step;
  if (step < 0) return (static_cast<float>(low) - p) / step;
  return static_cast<float>(kMaxBoxSteps);
}

// Steps the point by the unit step while it lies strictly inside; the steps that surely stay
// inside are taken at once, the last ones one by one.
ScreenPoint LayerStepOut(ScreenPoint p, ScreenPoint step, const WorldViewRect& r) {
  if (!LayerStrictlyInside(r, p)) return p;
  const float sure = std::min(LayerStepsInsideAlong(p.x, step.x, r.left, r.right),
                              LayerStepsInsideAlong(p.y, step.y, r.top, r.bottom));
  const float jump = std::clamp(std::floor(sure) - 1, 0.0f, static_cast<float>(kMaxBoxSteps));
  p = LayerPlus(p, LayerTimes(step, jump));
  for (int n = 0; n < kMaxBoxSteps && LayerStrictlyInside(r, p); ++n) p = LayerPlus(p, step);
  return p;
}

// The unit direction from a to b and its normal; false when they meet.
bool LayerDirectionOf(ScreenPoint a, ScreenPoint b, ScreenPoint& u, ScreenPoint& n, float& length) {
  const ScreenPoint d = LayerMinus(b, a);
  length = LayerLength(d);
  if (!(length > 0) || !std::isfinite(length)) return false;
  u = LayerTimes(d, 1 / length);
  float phi = std::acos(std::clamp(u.x, -1.0f, 1.0f));
  if (u.y < 0) phi = kWorldMapTwoPi - phi;
  n = {std::cos(phi + kWorldMapHalfPi), std::sin(phi + kWorldMapHalfPi)};
  return true;
}

WorldMapQuad LayerQuad(ScreenPoint p0, ScreenPoint p1, ScreenPoint p2, ScreenPoint p3, uint32_t colour) {
  WorldMapQuad quad;
  quad.corners[0] = p0;
  quad.corners[1] = p1;
  quad.corners[2] = p2;
  quad.corners[3] = p3;
  quad.colour = colour;
  return quad;
}

}  // namespace

RouteArrowQuads MakeRouteArrow(ScreenPoint a, ScreenPoint b, const WorldViewRect& ra, const WorldViewRect& rb, float w,
                               float z, float v, uint32_t colour) {
  RouteArrowQuads quads;
  ScreenPoint u, n;
  float length = 0;
  if (!LayerDirectionOf(a, b, u, n, length)) return quads;
  const ScreenPoint s0 = LayerStepOut(a, u, ra);
  const ScreenPoint e0 = LayerStepOut(b, LayerTimes(u, -1), rb);
  const ScreenPoint o = LayerTimes(n, w);
  const ScreenPoint s1 = LayerStepOut(LayerPlus(a, o), u, ra);
  const ScreenPoint p = LayerPlus(s0, LayerTimes(LayerMinus(e0, s0), v));
  const ScreenPoint c = LayerStepOut(LayerPlus(b, o), LayerTimes(u, -1), rb);
  quads.body.push_back(LayerQuad(s0, s1, p, v == 1 ? c : LayerPlus(p, o), colour));
  if (v < 1) {
    const ScreenPoint h0 = LayerMinus(LayerPlus(p, LayerTimes(o, 0.5f)), LayerTimes(u, w));
    const ScreenPoint h = LayerTimes(n, z / 2);
    quads.head.push_back(LayerQuad(h0, LayerMinus(h0, h), LayerPlus(h0, h), LayerPlus(h0, LayerTimes(u, z)), colour));
  }
  return quads;
}

AirshipQuads MakeAirship(ScreenPoint a, ScreenPoint b, float l, float e, float k, float f, uint32_t iconColour,
                         float d) {
  AirshipQuads quads;
  ScreenPoint u, n;
  float length = 0;
  if (!LayerDirectionOf(a, b, u, n, length) || !(l > 0) || !std::isfinite(f)) return quads;
  const float travelled = length * std::max(f, 0.0f);
  const ScreenPoint ship = LayerPlus(a, LayerTimes(u, travelled));
  const auto maxDashes = static_cast<size_t>(travelled / kTrailStep) + 1;
  // Dashes wholly further behind than the reach are never drawn: the walk starts just before it.
  const float step = l * 1.5f;
  const float skipped = std::floor(std::max(travelled - kTrailReach - step, 0.0f) / step);
  ScreenPoint s = LayerPlus(LayerMinus(a, LayerTimes(n, d)), LayerTimes(u, skipped * step));
  ScreenPoint end = LayerPlus(s, LayerTimes(u, l));
  uint32_t colour = kTrailFirstColour;
  for (auto dash = static_cast<size_t>(skipped); dash < maxDashes; ++dash) {
    end = LayerPlus(s, LayerTimes(u, l));
    if (LayerLength(LayerMinus(end, a)) >= travelled) break;
    if (LayerLength(LayerMinus(ship, s)) < kTrailReach) {
      quads.trail.push_back(
          LayerQuad(s, LayerPlus(s, LayerTimes(n, e)), end, LayerPlus(end, LayerTimes(n, e)), colour));
      if ((colour >> 24) <= 0xFF - (kTrailAlphaStep >> 24)) colour += kTrailAlphaStep;
    }
    s = LayerPlus(end, LayerTimes(u, l / 2));
    end = LayerPlus(s, LayerTimes(u, l));
  }
  if (f < 1) {
    const ScreenPoint q = LayerMinus(LayerPlus(end, LayerTimes(n, e / 2)), LayerTimes(u, e));
    const ScreenPoint h = LayerTimes(n, k);
    const ScreenPoint ahead = LayerTimes(u, 2 * k);
    quads.icon.push_back(LayerQuad(LayerPlus(LayerPlus(q, h), ahead), LayerPlus(LayerMinus(q, h), ahead),
                                   LayerPlus(q, h), LayerMinus(q, h), iconColour));
  }
  return quads;
}

WorldViewRect ServiceSpriteRect(int x, int y, int w, int h, int h0, float s) {
  const int halfW = static_cast<int>(static_cast<float>(w) * s * 0.5f);
  WorldViewRect r{x - halfW, y - static_cast<int>(static_cast<float>(h) * s), x + halfW, y};
  const float room = static_cast<float>(y) - (static_cast<float>(h0) * s + kServiceSpriteTop);
  if (room < 1) {
    const int down = static_cast<int>(std::ceil(-room));
    r.top += down;
    r.bottom += down;
  }
  return r;
}

namespace {

ScreenPoint ChainCentre(const WorldViewRect& r) {
  return {static_cast<float>(r.left) + static_cast<float>(r.right - r.left) * 0.5f,
          static_cast<float>(r.top) + static_cast<float>(r.bottom - r.top) * 0.5f};
}

}  // namespace

HighlightChainPlan PlanHighlightChain(const CWorldViewData& view, const std::string& targetRsw, int32_t flagWidth,
                                      int32_t flagHeight) {
  HighlightChainPlan plan;
  const int32_t count = view.GetRouteMarkCount();
  for (int32_t i = 0; i < count; ++i) {
    const CWorldViewMark* mark = view.GetRouteMark(i, true);
    if (!mark) continue;
    const WorldViewRect& r = mark->rect;
    const WorldViewRect inset{r.left + 1, r.top + 1, r.right - r.left - 2, r.bottom - r.top - 2};
    plan.boxes.push_back(inset);
    if (const CWorldViewMark* before = i > 0 ? view.GetRouteMark(i - 1, true) : nullptr)
      plan.lines.emplace_back(ChainCentre(before->rect), ChainCentre(r));
    if (i == count - 1 && mark->mapName == targetRsw) {
      plan.endFlag = true;
      plan.endX = static_cast<int32_t>(static_cast<float>(inset.left) + static_cast<float>(inset.right) * 0.5f -
                                       static_cast<float>(flagWidth));
      plan.endY = static_cast<int32_t>(static_cast<float>(inset.top) + static_cast<float>(inset.bottom) * 0.5f -
                                       static_cast<float>(flagHeight));
    }
  }
  return plan;
}
