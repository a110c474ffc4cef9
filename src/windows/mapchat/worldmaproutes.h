#pragma once
// What the world map shows for the hovered map: where its teleport service sends the player (the
// destinations the data scripts listed for it) and the airship routes calling at it, with the
// per-frame state of their arrows and airship. Legs are found in the world view's first world.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/worldviewdata.h"

class CLuaBridge;
class UIKsMapWnd;

struct RouteLeg {
  std::string name;
  WorldViewRect rect;
  int32_t value = 0;
  float centreX = 0;
  float centreY = 0;
  float width = 0;
  float height = 0;
};

RouteLeg MakeRouteLeg(const std::string& name, const WorldViewRect& rect, int32_t value);

class CKafraMoveMapServiceInfo {
 public:
  // Asks the scripts' two readers to fill the destination and position tables.
  explicit CKafraMoveMapServiceInfo(CLuaBridge* bridge);
  virtual ~CKafraMoveMapServiceInfo() = default;

  // The destinations of the origin that world 0 holds, in the table's order.
  void BuildDestinations(const std::string& origin);
  // One frame: follows the hovered map (null: none) and grows the arrows by dt seconds.
  void Update(const CWorldViewMap* hovered, float dt);
  // The arrows to the destinations, the service's sprite and the destinations' boxes (ksmapwnd_layer.cpp).
  void Draw(UIKsMapWnd& window) const;

  std::vector<RouteLeg> m_destinations;
  RouteLeg m_origin;
  std::string m_currentName;
  float m_progress = 0;
};

class CFlyingShipRouteInfo {
 public:
  static constexpr float kPixelsPerSecond = 200;

  explicit CFlyingShipRouteInfo(int32_t kind) : m_kind(kind) {}
  virtual ~CFlyingShipRouteInfo() = default;

  // The names from a member map round the kind's cycle back to it; empty for a map that is no
  // member (or a kind without a cycle).
  static std::vector<std::string> RouteNamesFrom(int32_t kind, const std::string& mapName);
  static bool IsRouteMember(int32_t kind, const std::string& mapName);
  // Builds the route when the hovered map is a member (kept while the hover stays on members);
  // resets it off the members. True while there is a route.
  bool BuildRoute(const CWorldViewMap* hovered);
  void SetLegs(const std::vector<std::string>& names);
  void Reset();
  // The route's line, the airship on its segment and the calls' boxes, from two legs on
  // (ksmapwnd_layer.cpp).
  void Draw(UIKsMapWnd& window) const;

  std::vector<RouteLeg> m_legs;
  int32_t m_segment = 0;
  float m_fraction = 0;
  float m_segmentLength = 0;
  float m_distance = 0;
  int32_t m_kind = 0;
  uint32_t m_lineColour = 0xAAFFFFFF;
  uint8_t m_active = 0;
  uint8_t m_built = 0;
  std::string m_lineBitmap;
};

// One frame of an airship route: the ship moves dt x 200 pixels along its segment and on to the
// next at the segment's end; wrapping to the start calls onWrap (the window redraws). Segments
// whose legs share a centre are passed over. False when nothing moves (no route, fewer than two
// legs, or no segment of any length).
bool UpdateAirshipRoute(const CWorldViewMap* hovered, CFlyingShipRouteInfo& route, float dt,
                        const std::function<void()>& onWrap);
