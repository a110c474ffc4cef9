#pragma once
// What the vending handlers do alike with the shop windows: open or get one by id, hand it a
// message, the set-up window's view, and the modal box they show (caption "메시지", 280 by 120).
#include <cstdint>

#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowviews.h"

namespace shopwindows {

inline constexpr const char* kBoxCaption = "\xB8\xDE\xBD\xC3\xC1\xF6";  // "메시지"
inline constexpr int kBoxWidth = 280;
inline constexpr int kBoxHeight = 120;

// The open window of the id, or a new one; null while the id has no class.
inline UIWindow* Open(int id) {
  UIWindows* windows = InstanceUIWindows();
  return windows ? windows->CreateWindowById(id) : nullptr;
}

inline void Tell(UIWindow* window, int message, intptr_t a1 = 0, intptr_t a2 = 0) {
  if (window) window->HandleMessage(nullptr, message, a1, a2, 0, 0);
}

// The set-up window of the id while it is open; null otherwise.
inline IShopSetupView* SetupView(int id) {
  UIWindows* windows = InstanceUIWindows();
  return dynamic_cast<IShopSetupView*>(windows ? windows->FindWindowById(id) : nullptr);
}

inline void Close(int id) {
  if (UIWindows* windows = InstanceUIWindows()) windows->CloseWindowById(id);
}

}  // namespace shopwindows
