#pragma once
// The character whose equipment the player looks at: how the equipment window for viewed
// characters draws it, in the places where it draws the player's own values for the player's own
// window. Kept until the next view arrives.
#include <array>
#include <cstdint>
#include <string>

struct ViewedCharacterState {
  static constexpr size_t kNameBytes = 24;
  static constexpr size_t kLookValues = 4;
  std::string m_name;
  int16_t m_job = 0;
  int16_t m_head = 0;
  // Stored as they came; nothing draws them.
  std::array<int16_t, kLookValues> m_lookValues{};
  int16_t m_colour1 = 0;
  int16_t m_colour2 = 0;
  uint8_t m_sex = 0;
  // Only the newest view carries it.
  int16_t m_bodyStyle = 0;

  void Reset() { *this = ViewedCharacterState(); }
};

// The context's m_viewedCharacter, null before the context is made (contextaccess.cpp).
ViewedCharacterState* ContextViewedCharacter();
