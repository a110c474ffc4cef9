#pragma once
// What the window manager keeps of a party member's small window: the member, the slot by which it
// lays the window out in its grid, and the drag state of the copy that follows the pointer. The
// mini-party window class (windows/social/minipartywnd.h) builds on it; the manager makes its
// windows through the hook app sets (ui/uihooks.h).
#include <cstdint>

#include "ui/uiwindow.h"

class UIMiniPartyBase : public UIWindow {
 public:
  static constexpr int kWidth = 174;
  static constexpr int kHeight = 52;

  UIMiniPartyBase() : UIWindow(kTextureMode) {}
  // The copy that follows the pointer draws on a plain surface.
  explicit UIMiniPartyBase(uint8_t renderMode) : UIWindow(renderMode) {}

  int32_t m_memberId = 0;
  int32_t m_slot = 0;
  // Drag copy: following the pointer, and where it was taken.
  bool m_dragging = false;
  int32_t m_grabX = 0;
  int32_t m_grabY = 0;
};
