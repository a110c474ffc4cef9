// The look the effects walk takes at one of Guide Maren's lights: the screen before the light is
// asked of the demo world, the screen a while after its trace, and where she stands on it.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "demoserver/world.h"
#include "support/demo_world.h"
#include "support/login_walk.h"

namespace kestest {

std::string LoginWalk::LooksAtGuideLight(int32_t kind, const char* picture, int askMs, int lookMs,
                                         GuideLightLook& look) {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide) return "the world file has no Guide Maren";
  const std::string id = std::to_string(guide->id);
  look.looked = !Blind() && m_xvfb.Capture(look.before, look.width, look.height);
  const std::string started = "kes: id " + std::to_string(kind) + " on " + id;
  if (!AskAndWaitForTrace("lights " + guide->name + " " + std::to_string(kind), started, askMs)) {
    return "no trace \"" + started + "\"" + Context();
  }
  if (!look.looked) {
    KeepPictureAfter(picture, lookMs);
    return {};
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(lookMs));
  if (!m_xvfb.Capture(look.shot, look.width, look.height) || look.shot.size() != look.before.size())
    return std::string("no picture of ") + picture;
  KeepShot(picture, look.width, look.height, look.shot);
  const std::string log = m_child.Stderr();
  const std::string key = "kestrune: game: actor " + id + " drawn at ";
  const size_t at = log.rfind(key);
  if (at == std::string::npos || std::sscanf(log.c_str() + at + key.size(), "%d %d %d %d", &look.left, &look.top,
                                             &look.right, &look.bottom) != 4) {
    return "no trace of where Guide Maren is drawn" + Context();
  }
  return {};
}

}  // namespace kestest
