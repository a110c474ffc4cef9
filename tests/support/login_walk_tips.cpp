// The demo walk's notices: the item the player picks up comes as a strip near the top of the
// screen, sized to its name and amount, and the level it brings as a button in the bottom right
// corner.
#include <cstdio>
#include <string>

#include "support/demo_world.h"
#include "support/login_walk.h"
#include "ui/windowids.h"
#include "windows/character/notifywnds.h"

namespace kestest {

namespace {
constexpr int kNoticeWalkStepMs = 30000;
}  // namespace

std::string LoginWalk::SeesTheItemNotice() {
  const demoserver::WorldData& world = DemoWorldData();
  if (world.drops.empty()) return "the world file drops no item";
  const demoserver::DropData& drop = world.drops.front();
  const std::string opened = "game: window " + std::to_string(kWindowIdNotifyItemObtain) + " opened";
  if (!WaitForWorldTrace(opened, kNoticeWalkStepMs)) return "the pick-up opened no item notice" + Context();
  // The strip's last size is the one of the item's own record, which the handler sends last.
  const std::string key = "notice: item " + std::to_string(drop.item) + " x" + std::to_string(drop.count) + ", ";
  if (!WaitForWorldTrace(key, kNoticeWalkStepMs)) return "no trace \"" + key + "\"" + Context();
  const std::string log = m_child.Stderr();
  int width = 0;
  const size_t at = log.rfind(key);
  if (at == std::string::npos || std::sscanf(log.c_str() + at + key.size(), "%d wide", &width) != 1) {
    return "the item notice traced no width" + Context();
  }
  if (width < UINotifyItemObtainWnd::StripWidth(0) || width % UINotifyItemObtainWnd::kWidthStep != 0) {
    return "the item notice is " + std::to_string(width) + " wide" + Context();
  }
  if (drop.level > 0) {
    const std::string level = "game: window " + std::to_string(kWindowIdNotifyLevelUp) + " opened";
    if (!WaitForWorldTrace(level, kNoticeWalkStepMs)) return "the level up opened no notice" + Context();
  }
  KeepPictureAfter("item-notice", 0);
  return {};
}

}  // namespace kestest
