#pragma once
// The bitmap buttons of character selection and creation: a character slot, and a race choice.
// Their input and drawing come with the login screens.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/uibutton.h"

class UIStaticBitmap;

// One character slot of the character selection: the slot's look (empty or with a character), the
// job icon of its character, an eight-frame selection loop while selected, the deletion date of a
// character about to be deleted, and on slot 0 of an account without characters a balloon asking
// for one. The character comes from the login mode (mode message 8 with the slot).
class UISlotBmpButton : public UIBitmapButton {
 public:
  static constexpr int kWidth = 161;
  static constexpr int kHeight = 197;
  static constexpr int32_t kStyleEmpty = 0;
  static constexpr int32_t kStyleCharacter = 1;
  static constexpr int kSelectionFrames = 8;
  // The a2 of the command a right press sends.
  static constexpr int32_t kRightPress = 209;
  // Colours of the deletion date (0x00BBGGRR): before the time red, after it blue.
  static constexpr uint32_t kDeleteDateBefore = 0x0000FF;
  static constexpr uint32_t kDeleteDateAfter = 0xFF0000;

  // The second argument is not used.
  explicit UISlotBmpButton(int32_t slotIndex, int32_t = 0) : m_slotIndex(slotIndex) {}

  // The slot whose character the button shows (-1 none); the job icon follows it.
  void SetCharacter(int32_t slot);
  // The frame of the selection loop shown now (0 to 7).
  int SelectionFrame() const { return m_animDivisor ? m_animCounter / m_animDivisor : 0; }
  // The colour of a deletion date: red before the time, blue once it has passed.
  static uint32_t DeletionDateColour(int32_t deleteTime);
  // The lines of the balloon text: at most 20 characters each, a double-byte character kept whole.
  static std::vector<std::string> SplitBalloonText(const std::string& text);

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t m_slotIndex = 0;
  uint8_t m_selected = 0;
  int32_t m_slotStyle = kStyleEmpty;
  int32_t m_characterSlot = -1;
  UIStaticBitmap* m_jobIcon = nullptr;  // a child, made by OnCreate
  uint16_t m_animCounter = 0;
  uint16_t m_animDivisor = 5;
};

class UIDescriptRace : public UIBitmapButton {
 public:
  static constexpr int kLines = 5;
  static constexpr int32_t kHuman = 0;
  static constexpr int32_t kDoram = 1;
  // The press it reports to the creation window (message 6).
  static constexpr int32_t kPressCommand = 187;
  // The preview steps at most this often while the race is chosen.
  static constexpr uint32_t kFrameStepMs = 60;
  // Where the name stands (its shadow a pixel right and down) and the second race's "new" badge.
  static constexpr int kNameX = 49, kNameY = 22;
  static constexpr int kBadgeX = 15, kBadgeY = 15;
  explicit UIDescriptRace(int32_t race, uint32_t nowMs = 0)
      : m_race(race), m_createdMs(nowMs), m_isFirstRace(race == 0) {}

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  // Message 13 (a1: chosen) only; every message answers 0.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The second race's button while that race cannot be made shows and does nothing of its own.
  bool IsInert() const;
  bool IsChosen() const { return m_isFirstRace != 0; }
  // Moves the preview on by one frame when chosen and at least kFrameStepMs have passed since the
  // last step; wraps at the motion count. Answers the frame.
  int32_t StepPreview(uint32_t nowMs, int32_t motionCount);
  int32_t GetFrame() const { return m_counter; }

  int32_t m_race = 0;
  std::string m_lines1[kLines];
  std::string m_lines2[kLines];
  std::string m_texts[3];
  int32_t m_counter = 0;              // the preview's frame
  uint32_t m_createdMs = 0;           // the time of the last frame step
  uint8_t m_isFirstRace = 0;          // the chosen flag: 1 for the first race at construction
  int32_t m_previewSex = 1;           // the sex chosen on the creation screen
  UIBitmapButton* m_badge = nullptr;  // the second race's "new" badge, a child made once
};
