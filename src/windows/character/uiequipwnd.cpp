#include "windows/character/uiequipwnd.h"

void UIEquipWnd::NotifySwapWindow() {
  if (m_swapWnd) m_swapWnd->HandleMessage(nullptr, kMsgSwapChanged, 0, 0, 0, 0);
}
