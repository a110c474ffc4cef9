#pragma once
// The quit menu (window 48) of the game: back to the character selection, leave the game or
// cancel, as picture buttons; Enter leaves the game.
#include <cstdint>

#include "ui/windowids.h"
#include "windows/character/lettermenuwnd.h"

class UIQuitWnd : public UILetterMenuWnd {
 public:
  static constexpr int kWindowId = kWindowIdQuit;
  static constexpr int32_t kCmdCharacterSelect = 203;
  static constexpr int32_t kCmdLeaveGame = 204;

  UIQuitWnd();

 protected:
  void RunChoice(intptr_t command) override;
};
