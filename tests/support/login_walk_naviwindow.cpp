// The demo walk's navigation window: "/naviopen" opens window 203 (its place traced), a click into
// its search field and "demo_house" with Enter list one group, a click on its row makes the house
// the target; the airplane button opens the payment window, whose ticket sends 0x0A49 (its bytes
// checked at the server) and whose answer 0x0A4A 0 ends it; then the guide button asks for the
// route to the house, whose result is traced; then "maren" lists the guide, whose row shows her
// look in the preview (a picture). No world event is waited for.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kNaviWindowStepMs = 5000;
constexpr const char* kNaviWindowAt = "game: navigation window at ";
constexpr const char* kNaviWindowSearched = "game: navigation window searched \"demo_house\", 1 groups";
constexpr const char* kNaviWindowPicked = "game: navigation window picks group 0";
constexpr const char* kNaviWindowGuides = "game: navigation window guides, result ";
constexpr const char* kNaviHouseQuery = "demo_house";
constexpr const char* kNaviWindowSearchedMaren = "game: navigation window searched \"maren\", 1 groups";
constexpr const char* kNaviWindowLook = "game: navigation preview look npc\\GUIDE";
constexpr int kNaviFocusWaitMs = 200;
// Points of the window: its search field, its first group row and its guide button.
constexpr int kNaviSearchFieldX = 94 + 20, kNaviSearchFieldY = 21 + 8;
constexpr int kNaviFirstRowX = 1 + 40, kNaviFirstRowY = 70 + 8;
constexpr int kNaviGuideX = 207 + 10, kNaviGuideY = 263 + 6;
constexpr int kNaviAirplaneX = 145 + 10, kNaviAirplaneY = 288 + 6;
// The payment window's place and its first ticket's row.
constexpr const char* kAirplaneOpens = "game: private airplane window opens at ";
constexpr const char* kAirplaneEnds = "game: private airplane window ends with ";
constexpr int kAirplaneTicketX = 8 + 40, kAirplaneTicketY = 26 + 8;
// 0x0A49 as the server logs it: the id, "demo_house.gat" in 16 bytes and the ticket, item 6000.
constexpr const char* kAirplaneRequest =
    "asks the private airplane (0x0A49: 49 0A 64 65 6D 6F 5F 68 6F 75 73 65 2E 67 61 74 00 00 70 17 00 00) for "
    "demo_house.gat with item 6000: answered 0";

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
  if (!TypeLineUntilTrace(kNaviHouseQuery, kNaviWindowSearched, from, kNaviWindowStepMs))
    return "searching \"demo_house\" listed no group" + Context();
  from = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kNaviFirstRowX, y + kNaviFirstRowY, kNaviWindowPicked, from, kNaviWindowStepMs))
    return "the house's row was not picked" + Context();
  if (std::string why = KeepScreen("navigation-window", kWindowIdNavigationV4); !why.empty()) return why;
  if (std::string why = FliesThePrivateAirplane(x, y); !why.empty()) return why;
  from = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kNaviGuideX, y + kNaviGuideY, kNaviWindowGuides, from, kNaviWindowStepMs))
    return "the guide button asked for no route" + Context();
  // The guide's own row: the field clicked and emptied, "maren" lists her, and her row shows her
  // look in the preview box.
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + kNaviSearchFieldX, y + kNaviSearchFieldY))
    return "no click into the search field";
  std::this_thread::sleep_for(std::chrono::milliseconds(kNaviFocusWaitMs));
  bool emptied = plat::PressKeyOnDisplay(m_xvfb.Name(), VK_END);
  for (size_t i = 0; emptied && i < std::strlen(kNaviHouseQuery); ++i)
    emptied = plat::PressKeyOnDisplay(m_xvfb.Name(), VK_BACK);
  if (!emptied) return "the search field could not be emptied";
  from = m_child.Stderr().size();
  if (!TypeLineUntilTrace("maren", kNaviWindowSearchedMaren, from, kNaviWindowStepMs))
    return "searching \"maren\" listed no group" + Context();
  from = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kNaviFirstRowX, y + kNaviFirstRowY, kNaviWindowLook, from, kNaviWindowStepMs))
    return "the guide's row showed no look" + Context();
  return KeepScreen("navigation-window-maren", kWindowIdNavigationV4);
}

// The house is the target: the airplane button opens the payment window, its ticket asks for the
// flight, and the server's answer ends the window.
std::string LoginWalk::FliesThePrivateAirplane(int naviX, int naviY) {
  size_t from = m_child.Stderr().size();
  if (!ClickUntilTrace(naviX + kNaviAirplaneX, naviY + kNaviAirplaneY, kAirplaneOpens, from, kNaviWindowStepMs))
    return "the airplane button opened no payment window" + Context();
  const size_t at = m_child.Stderr().find(kAirplaneOpens, from);
  int x = 0, y = 0;
  if (std::sscanf(m_child.Stderr().c_str() + at + std::string(kAirplaneOpens).size(), "%d %d", &x, &y) != 2)
    return "the payment window's place was not traced" + Context();
  if (std::string why = KeepScreen("private-airplane", kWindowIdPrivateAirplane); !why.empty()) return why;
  from = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kAirplaneTicketX, y + kAirplaneTicketY, kAirplaneEnds, from, kNaviWindowStepMs))
    return "the ticket's answer did not end the payment window" + Context();
  if (!m_demoServer || m_demoServer->Output().find(kAirplaneRequest, m_demoFrom) == std::string::npos)
    return "the server got no request for the flight to the house with the ticket" + Context();
  return {};
}

}  // namespace kestest
