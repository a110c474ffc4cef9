#pragma once
// The escape menu (window 155): back to the character selection, graphics settings, key bindings,
// leaving the game and closing while the character lives; the restart choices while it is dead. The
// older death dialog (window 129) offers the same actions in a fixed column. Both belong to the
// game: without a game mode neither opens.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;

// What the menus read of the game mode, which lies in a folder above the windows.
struct EscMenuFacts {
  bool dead = false;
  // The revival on the spot is offered: the game mode's return-item test holds, or the status that
  // revives is active.
  bool canRevive = false;
};

struct EscOptionHooks {
  // The facts of the game mode, or nothing without one. The application fills it; unset, there is
  // no game mode.
  std::function<std::optional<EscMenuFacts>()> gameFacts;

  void Reset() { *this = EscOptionHooks(); }
};
EscOptionHooks& GetEscOptionHooks();

class UIEscOptionWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdEscOption;
  static constexpr int32_t kCmdCharacterSelect = 354;
  static constexpr int32_t kCmdGraphicSettings = 441;
  static constexpr int32_t kCmdKeyBindings = 353;
  static constexpr int32_t kCmdLeaveGame = 234;
  static constexpr int32_t kCmdClose = 168;
  static constexpr int32_t kCmdReviveHere = 336;
  static constexpr int32_t kCmdRestartAtSavePoint = 355;
  static constexpr int kButtonCount = 7;
  // The menu modes.
  static constexpr int32_t kModeAlive = 0;
  static constexpr int32_t kModeDead = 1;
  static constexpr int32_t kModeDeadRevivable = 2;
  static constexpr int kDefaultTitleHeight = 17;
  static constexpr int kWidth = 280;

  // The mode comes from the game mode as the menu is made.
  UIEscOptionWnd();
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t MenuMode() const { return m_menuMode; }
  // The button of the command (null for another).
  UIBitmapButton* ButtonOf(int32_t command) const;

 private:
  std::array<UIBitmapButton*, kButtonCount> m_buttons{};
  int32_t m_menuMode = kModeAlive;
  int32_t m_titleHeight = kDefaultTitleHeight;
};

class UIRebirthWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdRebirth;
  static constexpr int32_t kCmdReviveHere = 336;
  // The restart menu's (window 19) commands.
  static constexpr int32_t kCmdRestartAtSavePoint = 203;
  static constexpr int32_t kCmdCharacterSelect = 235;
  static constexpr int32_t kCmdLeaveGame = 234;
  static constexpr int32_t kCmdClose = 168;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};
