// The demo walk's guidance to the other map: "/navi demo_house 10/10" on the chat line finds the
// route through the field's warp, whose first leg is guided at once (its trace names the house and
// the leg), with a path on the field toward the warp and the "go to the warp" result shown. The
// arrows are kept as a picture. No world event is waited for.
#include <cstdio>
#include <string>
#include <vector>

#include "support/login_walk.h"

namespace kestest {

namespace {

constexpr int kNaviHouseStepMs = 5000;
constexpr const char* kNaviHouseLine = "/navi demo_house 10/10";
constexpr const char* kNaviHouseResult = "game: navigation result 5, ";
constexpr const char* kNaviHouseShown = "game: navigation shows 5";
constexpr const char* kNaviHouseGuides = "game: navigation guides to demo_house, leg 0 of 1";

}  // namespace

std::string LoginWalk::GuidesTowardTheHouse() {
  const size_t from = m_child.Stderr().size();
  if (!TypeLineUntilTrace(kNaviHouseLine, kNaviHouseGuides, from, kNaviHouseStepMs))
    return std::string("\"") + kNaviHouseLine + "\" guided no leg toward the house" + Context();
  const std::string& log = m_child.Stderr();
  const size_t result = log.find(kNaviHouseResult, from);
  if (result == std::string::npos) return "the route to the house was not a leg to walk" + Context();
  int points = 0;
  std::sscanf(log.c_str() + result + std::string(kNaviHouseResult).size(), "%d", &points);
  if (points < 2) return "the path to the warp has " + std::to_string(points) + " points" + Context();
  if (log.find(kNaviHouseShown, from) == std::string::npos) return "the leg's lines were not shown" + Context();
  if (!Blind()) {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    if (!m_xvfb.Capture(pixels, width, height)) return "no picture of the arrows to the warp";
    KeepShot("navigation-house-arrows", width, height, pixels);
  }
  return {};
}

}  // namespace kestest
