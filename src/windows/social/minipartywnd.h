#pragma once
// The small window of one party member (174 x 52), laid out in the window manager's grid by its
// slot, and the copy of it that follows the pointer while it is dragged.
//
// Only its member, slot and drag state exist yet; its drawing and menu are missing.
#include <cstdint>

#include "core/shell/messagenumbers.h"
#include "ui/uiwindow.h"

class UIMiniPartyWnd : public UIWindow {
 public:
  static constexpr int kWidth = 174;
  static constexpr int kHeight = 52;

  UIMiniPartyWnd() : UIWindow(kTextureMode) {}
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t m_memberId = 0;
  int32_t m_slot = 0;
  // Drag copy: following the pointer, and where it was taken.
  bool m_dragging = false;
  int32_t m_grabX = 0;
  int32_t m_grabY = 0;
};
