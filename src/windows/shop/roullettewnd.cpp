#include "windows/shop/roullettewnd.h"

#include "network/connection.h"
#include "network/packetids.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/uiwindowrenderhooks.h"
#include "windows/shop/roullettemgr.h"

namespace {

bool CloseRoulette(UIWindowMgr& mgr, int id) {
  InstanceCKesConnection()->SendIdOnly(kPacketRouletteCloseRequest);
  if (CRoulletteMgr* roulette = InstanceCRoulletteMgr()) roulette->Reset();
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
