#pragma once
// The graffiti text (window 101): the line a graffiti skill writes on the ground, sent to the game
// mode with the skill's values.
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEditCtrl;

class UIGraffiStrboxWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdGraffiStrbox;
  static constexpr int kMaxLength = 20;
  static constexpr int kMsgPrompt = 436;
  // What the game mode receives: the skill's four values and the text (living during the call).
  struct Request {
    int32_t values[4];
    const char* text;
  };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIEditCtrl* GetEdit() const { return m_edit; }

 private:
  int32_t m_values[4] = {};
  UIEditCtrl* m_edit = nullptr;
};
