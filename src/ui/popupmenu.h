#pragma once
// Opening a pop-up menu (window 18) for its owner: the lines added in order, the owner told to the
// menu (it reports the chosen line there), the menu fitted to its lines and placed just right of
// and below the pointer, kept on the screen.
#include <cstdint>
#include <vector>

#include "ui/popupmenuentry.h"
#include "ui/windowids.h"

class UIWindow;

inline constexpr int32_t kNoMenuOwner = -1;

// The menu, or null when it could not be made. With no owner id the menu tells no owner.
UIWindow* OpenPopupMenuAtPointer(UIWindow& owner, const std::vector<PopupMenuEntry>& entries,
                                 int32_t ownerId = kNoMenuOwner, intptr_t ownerSlot = 0);
