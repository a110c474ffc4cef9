#pragma once
// The automatic reply (window 116): the line the client sends back to whispers while the player is
// away, kept for the life of the process.
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEditCtrl;

class UIAutoMessageWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdAutoMessage;
  static constexpr int kMaxLength = 100;
  static constexpr int kMsgTitle = 944;
  static constexpr int kMsgStored = 942;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIEditCtrl* GetEdit() const { return m_edit; }

 private:
  UIEditCtrl* m_edit = nullptr;
};
