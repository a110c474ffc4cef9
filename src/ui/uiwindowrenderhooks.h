#pragma once
// Drawing that the owners of three windows add to the window manager's frame: the world map's
// overlay (window 140), the part-by-part drawing of the basic window's button bar (window 182, in
// place of its one quad) and the roulette overlay (window 269). Each owner fills its hook from its
// own file; unset, nothing more is drawn (and window 182 is drawn as one quad).
#include <functional>

class UIWindow;

struct WindowRenderHooks {
  std::function<void(UIWindow& window)> worldMapOverlay;
  std::function<void(UIWindow& window)> basicButtonsDraw;
  std::function<void(UIWindow& window)> rouletteOverlay;
};

WindowRenderHooks& RenderHooks();
