#include "windows/shop/roullettewnd.h"

#include "ui/uiwindowfactory.h"
#include "ui/uiwindowrenderhooks.h"

REGISTER_WINDOW(UIRoulletteWnd::kWindowId, UIRoulletteWnd);

namespace {

[[maybe_unused]] const bool kHookFilled = [] {
  RenderHooks().rouletteOverlay = [](UIWindow& window) {
    if (auto* roulette = dynamic_cast<UIRoulletteWnd*>(&window)) roulette->DrawOverlay();
  };
  return true;
}();

}  // namespace
