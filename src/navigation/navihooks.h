#pragma once
// What the navigation asks of the game mode, which lies in a folder above it: the running world,
// its ground and the player's cell. The application fills them; unset, there is no game mode.
#include <cstdint>
#include <functional>

class C3dGround;
class CWorld;

struct NaviHooks {
  // The running game mode's world; null without a game mode.
  std::function<CWorld*()> world = []() -> CWorld* { return nullptr; };
  // The ground the route is drawn on; null without a loaded map.
  std::function<C3dGround*()> ground = []() -> C3dGround* { return nullptr; };
  // The local player's cell; false without a game mode.
  std::function<bool(int32_t& x, int32_t& y)> playerCell = [](int32_t&, int32_t&) { return false; };

  void Reset() { *this = NaviHooks(); }
};

NaviHooks& GetNaviHooks();
