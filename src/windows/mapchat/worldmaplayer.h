#pragma once
// The geometry of the world map's moving pieces: a teleport route's arrow growing from the edge
// of its origin's box to the edge of its destination's, the dashed trail and icon of an airship
// along its segment, and the place of the teleport service's sprite. Pieces of no length give no
// quads, so no NaN reaches the renderer.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "3dlib/screenquads.h"
#include "data/worldviewdata.h"

struct WorldMapQuad {
  ScreenPoint corners[4];  // top edge first (u 0 and 1), then the bottom edge
  uint32_t colour = 0;
};

// The body (and, while the arrow grows, the head) from a to b: body width w, head size z, progress
// v from 0 to 1. Empty when a and b meet.
struct RouteArrowQuads {
  std::vector<WorldMapQuad> body;
  std::vector<WorldMapQuad> head;
};
RouteArrowQuads MakeRouteArrow(ScreenPoint a, ScreenPoint b, const WorldViewRect& ra, const WorldViewRect& rb, float w,
                               float z, float v, uint32_t colour);

// The trail's dashes (length l, width e, offset d from the line, at most 100 pixels behind the
// ship, from faint to opaque) and the icon of size k while fraction f is below 1. Empty when a and b
// meet; never more than distance / 24 + 1 dashes.
struct AirshipQuads {
  std::vector<WorldMapQuad> trail;
  std::vector<WorldMapQuad> icon;
};
AirshipQuads MakeAirship(ScreenPoint a, ScreenPoint b, float l, float e, float k, float f, uint32_t iconColour,
                         float d);

// The service sprite's box for an image of w x h (the first frame's h0) scaled by s, its bottom
// centre on (x, y), moved down so that its top is not above 23.
WorldViewRect ServiceSpriteRect(int x, int y, int w, int h, int h0, float s);

// The highlighted maps of the shown world, in order: each map's inset box, a line from the centre
// of the one before when that one is of the shown world too, and the end flag's box when the last
// highlight is the navigation's target (its bottom-right corner on the inset box's centre, of the
// flag's size).
struct HighlightChainPlan {
  std::vector<WorldViewRect> boxes;  // left, top, width, height
  std::vector<std::pair<ScreenPoint, ScreenPoint>> lines;
  bool endFlag = false;
  int32_t endX = 0;
  int32_t endY = 0;
};
HighlightChainPlan PlanHighlightChain(const CWorldViewData& view, const std::string& targetRsw, int32_t flagWidth,
                                      int32_t flagHeight);
