#pragma once
// The bitmap buttons of character selection and creation: a character slot, and a race choice.
// Their input and drawing come with the login screens.
#include <cstdint>
#include <string>

#include "ui/controls/uibutton.h"

class UIStaticBitmap;

class UISlotBmpButton : public UIBitmapButton {
 public:
  // The second argument is not used.
  explicit UISlotBmpButton(int32_t slotIndex, int32_t = 0) : m_slotIndex(slotIndex) {}

  int32_t m_slotIndex = 0;
  int32_t m_value1 = 0;
  int32_t m_value2 = 0;
  int32_t m_value3 = -1;
  UIStaticBitmap* m_jobIcon = nullptr;  // a child, made by OnCreate
  uint16_t m_animCounter = 0;
  uint16_t m_animDivisor = 5;
};

class UIDescriptRace : public UIBitmapButton {
 public:
  static constexpr int kLines = 5;
  explicit UIDescriptRace(int32_t race, uint32_t nowMs = 0)
      : m_race(race), m_createdMs(nowMs), m_isFirstRace(race == 0) {}

  int32_t m_race = 0;
  std::string m_lines1[kLines];
  std::string m_lines2[kLines];
  std::string m_texts[3];
  int32_t m_counter = 0;
  uint32_t m_createdMs = 0;
  uint8_t m_isFirstRace = 0;
};
