#pragma once
// The equipment window (window 10): so far what the swap set needs of it, the notice to its
// swap-equipment child window.
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEquipWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdEquip;
  static constexpr int kMsgSwapChanged = 60;  // the swap set changed: rebuild from the context

  // Message 60 with all values 0 to the swap-equipment child window, when it exists.
  void NotifySwapWindow();
  // The swap-equipment child window while it is open (null when closed); the window keeps no
  // ownership of it.
  void SetSwapWindow(UIWindow* swap) { m_swapWnd = swap; }
  UIWindow* GetSwapWindow() const { return m_swapWnd; }

 private:
  UIWindow* m_swapWnd = nullptr;
};
