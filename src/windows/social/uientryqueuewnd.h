#pragma once
// The entry queue window (window 157), where the player picks a battlefield of the entry queue. So
// far what the replay snapshot needs of it: the picked row, which its list reports with message 135.
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEntryQueueWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdEntryQueue;
  static constexpr int kMsgRowPicked = 135;  // a1: the list's id, a2: the row picked

  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t GetPickedRow() const { return m_pickedRow; }

 private:
  int32_t m_pickedRow = 0;
};
