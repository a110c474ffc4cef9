#include "windows/shop/roullettewnd.h"

#include "network/connection.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/uiwindowrenderhooks.h"

namespace {

// The id-only packet that tells the server the roulette closed.
constexpr uint16_t kPacketCloseRoulette = 0x0A1D;

bool CloseRoulette(UIWindowMgr& mgr, int id) {
  InstanceCKesConnection()->SendIdOnly(kPacketCloseRoulette);
  return mgr.RunUsualCloseStep(id);
}

}  // namespace

REGISTER_WINDOW(UIRoulletteWnd::kWindowId, UIRoulletteWnd);
WINDOW_CLOSE_STEP(UIRoulletteWnd::kWindowId, CloseRoulette);

namespace {

[[maybe_unused]] const bool kHookFilled = [] {
  RenderHooks().rouletteOverlay = [](UIWindow& window) {
    if (auto* roulette = dynamic_cast<UIRoulletteWnd*>(&window)) roulette->DrawOverlay();
  };
  return true;
}();

}  // namespace
