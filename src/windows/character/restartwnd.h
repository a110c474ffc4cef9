#pragma once
// The restart menu (window 19) of the game: restart, back to the character selection, leave the
// game or cancel, as picture buttons; Enter goes back to the character selection.
#include <cstdint>

#include "ui/windowids.h"
#include "windows/character/lettermenuwnd.h"

class UIRestartWnd : public UILetterMenuWnd {
 public:
  static constexpr int kWindowId = kWindowIdRestart;
  static constexpr int32_t kCmdRestart = 203;
  static constexpr int32_t kCmdCharacterSelect = 235;
  static constexpr int32_t kCmdLeaveGame = 234;

  UIRestartWnd();

 protected:
  void RunChoice(intptr_t command) override;
};

// The choices the restart menu shares with the death dialog (window 129): restart here, back to
// the character selection, leave the game and cancel, each closing the window of the id; false for
// another command.
bool RunRestartChoice(int windowId, intptr_t command);
