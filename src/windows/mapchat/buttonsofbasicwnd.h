#pragma once
// The basic window's button bar (window 182): sixteen buttons that toggle the main windows of the
// game, flowing left to right and wrapping into rows as the bar's width allows; the bar grows to
// hold them. The window manager draws only its buttons, tinted, in place of the bar's surface.
#include <array>
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;

class UIButtonsOfBasicWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdButtonsOfBasic;
  static constexpr uint32_t kButtonColour = 0x90FFFFFF;
  static constexpr uint32_t kStartAlpha = 128;
  static constexpr int kParked = -100;
  // The buttons in field order.
  enum Button : int {
    kInfo,
    kSkill,
    kItem,
    kMap,
    kParty,
    kGuild,
    kQuest,
    kOption,
    kBooking,
    kRec,
    kBattleField,
    kNavigation,
    kBank,
    kStatus,
    kMail,
    kAchievement,
    kButtonCount
  };
  static constexpr int32_t kCmdInfo = 178;
  static constexpr int32_t kCmdSkill = 179;
  static constexpr int32_t kCmdItem = 177;
  static constexpr int32_t kCmdMap = 202;
  static constexpr int32_t kCmdParty = 182;
  static constexpr int32_t kCmdGuild = 356;
  static constexpr int32_t kCmdQuest = 344;
  static constexpr int32_t kCmdOption = 176;
  static constexpr int32_t kCmdBooking = 362;
  static constexpr int32_t kCmdRec = 382;
  static constexpr int32_t kCmdBattleField = 359;
  static constexpr int32_t kCmdNavigation = 413;
  static constexpr int32_t kCmdBank = 444;
  static constexpr int32_t kCmdStatus = 175;
  static constexpr int32_t kCmdMail = 459;
  static constexpr int32_t kCmdAchievement = 456;

  void OnCreate(int width, int height) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Status, info, skill, item, booking, party, guild, battle field (while its icon option is on),
  // quest, map, navigation, option, bank, rec, mail, achievement: each where the last left room, a
  // new row when two more would not fit; the bar grows, never shrinks.
  void LayoutButtons();
  // Each button's own surface at its screen place with the bar's tint (the battle field only while
  // its icon option is on), in place of the bar's one quad.
  void RenderButtonQuads();
  // The command of a button id; false when a replay's playback refuses it.
  bool RunCommand(int32_t command);

  UIBitmapButton* ButtonOf(Button button) const { return m_buttons[button]; }
  uint32_t m_buttonColour = kButtonColour;

 private:
  std::array<UIBitmapButton*, kButtonCount> m_buttons{};
};

// A replay's playback lets a command of the bar through: none while the replay hides the interface,
// the map and quest buttons always, the five window buttons by their replay options.
bool BasicButtonAllowedInReplay(int32_t command);
