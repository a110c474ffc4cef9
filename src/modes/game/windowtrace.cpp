#include "modes/game/windowtrace.h"

#include "ui/selfopening.h"
#include "ui/uiwindows.h"

namespace {

UIWindow* OpenBySelf(int id, SelfOpening::Keys keys) {
  UIWindows* windows = InstanceUIWindows();
  return windows ? OpenWindowBySelf(*windows, id, keys) : nullptr;
}

}  // namespace

UIWindow* OpenGameWindow(int id) { return OpenBySelf(id, SelfOpening::Keys::kTaken); }

UIWindow* OpenUnaskedWindow(int id) { return OpenBySelf(id, SelfOpening::Keys::kLeft); }
