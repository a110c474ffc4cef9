#include "context/ammonotice.h"

#include <cstdint>

#include "context/contexthooks.h"

namespace {

constexpr int32_t kAmmoStatusIcon = 695;
constexpr int kStatusMsgAmmoChanged = 44;

}  // namespace

void ShowAmmoChange(bool chosen) {
  const ContextHooks& hooks = GetContextHooks();
  if (!hooks.gameMode()) return;
  hooks.setStatusIcon(kAmmoStatusIcon, chosen);
  hooks.playerStatusMessage(kStatusMsgAmmoChanged, 1);
}
