// The demo walk's navigation window: "/naviopen" opens window 203 (its place traced), a click into
// its search field and "demo_house" with Enter list one group, a click on its row makes the house
// the target, and the guide button asks for the route to it, whose result is traced. No world
// event is waited for.
#include <cstdio>
#include <string>

#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kNaviWindowStepMs = 5000;
constexpr const char* kNaviWindowAt = "game: navigation window at ";
constexpr const char* kNaviWindowSearched = "game: navigation window searched \"demo_house\", 1 groups";
constexpr const char* kNaviWindowPicked = "game: navigation window picks group 0";
constexpr const char* kNaviWindowGuides = "game: navigation window guides, result ";
// Points of the window: its search field, its first group row and its guide button.
constexpr int kNaviSearchFieldX = 94 + 20, kNaviSearchFieldY = 21 + 8;
constexpr int kNaviFirstRowX = 1 + 40, kNaviFirstRowY = 70 + 8;
constexpr int kNaviGuideX = 207 + 10, kNaviGuideY = 263 + 6;

}  // namespace

std::string LoginWalk::SearchesInTheNavigationWindow() {
  size_t from = m_child.Stderr().size();
  if (!TypeLineUntilTrace("/naviopen", kNaviWindowAt, from, kNaviWindowStepMs))
    return "\"/naviopen\" opened no navigation window" + Context();
  const size_t at = m_child.Stderr().find(kNaviWindowAt, from);
  int x = 0, y = 0;
  if (std::sscanf(m_child.Stderr().c_str() + at + std::string(kNaviWindowAt).size(), "%d %d", &x, &y) != 2)
    return "the navigation window's place was not traced" + Context();
  // The search field takes the keys once clicked; Enter in it searches.
  from = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kNaviSearchFieldX, y + kNaviSearchFieldY, "game: navigation search field has the keys", from,
                       kNaviWindowStepMs))
    return "the search field did not take the keys" + Context();
  from = m_child.Stderr().size();
  if (!TypeLineUntilTrace("demo_house", kNaviWindowSearched, from, kNaviWindowStepMs))
    return "searching \"demo_house\" listed no group" + Context();
  from = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kNaviFirstRowX, y + kNaviFirstRowY, kNaviWindowPicked, from, kNaviWindowStepMs))
    return "the house's row was not picked" + Context();
  if (std::string why = KeepScreen("navigation-window", kWindowIdNavigationV4); !why.empty()) return why;
  from = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kNaviGuideX, y + kNaviGuideY, kNaviWindowGuides, from, kNaviWindowStepMs))
    return "the guide button asked for no route" + Context();
  return {};
}

}  // namespace kestest
