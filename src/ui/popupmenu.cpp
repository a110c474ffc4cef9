#include "ui/popupmenu.h"

#include <algorithm>

#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"

UIWindow* OpenPopupMenuAtPointer(UIWindow& owner, const std::vector<PopupMenuEntry>& entries, int32_t ownerId,
                                 intptr_t ownerSlot) {
  UIWindows* windows = InstanceUIWindows();
  UIWindow* menu = windows ? windows->CreateWindowById(kWindowIdMenu) : nullptr;
  if (!menu) return nullptr;
  for (const PopupMenuEntry& e : entries)
    menu->HandleMessage(&owner, kWndMsgAddEntry, reinterpret_cast<intptr_t>(e.m_text.c_str()), 0, 0, 0);
  if (ownerId != kNoMenuOwner) menu->HandleMessage(&owner, kWndMsgSetOwner, ownerId, ownerSlot, 0, 0);
  menu->HandleMessage(&owner, kWndMsgFitMenu, 0, 0, 0, 0);
  const int x = std::min(windows->ScreenWidth() - menu->GetWidth(), std::max(1, ShellState.Mouse.GetXPos() + 1));
  const int y = std::min(windows->ScreenHeight() - menu->GetHeight(), std::max(1, ShellState.Mouse.GetYPos() + 1));
  menu->Move(x, y);
  return menu;
}
