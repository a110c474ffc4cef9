#pragma once
// The small menus of picture letter buttons on the message panel (quit, restart): the buttons of
// a table, Enter standing for one of them, and every button command run by the menu itself.
#include <cstdint>
#include <span>

#include "ui/uiframewnd.h"
#include "windows/character/dialogparts.h"

class UILetterMenuWnd : public UIFrameWnd {
 public:
  UILetterMenuWnd(std::span<const dialogparts::LetterButtonRow> buttons, int32_t enterCommand)
      : m_menuButtons(buttons), m_menuEnterCommand(enterCommand) {}

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

 protected:
  // A button's command; Enter's comes here too.
  virtual void RunChoice(intptr_t command) = 0;

 private:
  std::span<const dialogparts::LetterButtonRow> m_menuButtons;
  int32_t m_menuEnterCommand;
};
