#pragma once
// The quit menu (window 48) of the game: back to the character selection, leave the game or
// cancel, as picture buttons; Enter leaves the game.
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIQuitWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdQuit;
  static constexpr int32_t kCmdCharacterSelect = 203;
  static constexpr int32_t kCmdLeaveGame = 204;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};
