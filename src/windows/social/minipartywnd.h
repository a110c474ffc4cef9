#pragma once
// The small window of one party member (174 x 52), laid out in the window manager's grid by its
// slot, and the copy of it that follows the pointer while it is dragged.
//
// Only its member, slot and drag state exist yet; its drawing and menu are missing.
#include <cstdint>

#include "core/shell/messagenumbers.h"
#include "ui/minipartybase.h"

// Its member, slot and drag state are the window manager's part (ui/minipartybase.h).
class UIMiniPartyWnd : public UIMiniPartyBase {
 public:
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};
