#pragma once
// What the data scripts answer about each head-worn effect, asked once per hat number and kept:
// how it scales and moves on a shrunk master, whether it is drawn before the characters, its
// animation and its offsets on the head, and whether riding moves it.
#include <cstdint>
#include <map>
#include <string>

struct HatEffectAnswer {
  bool adjustSize = false;      // "IsAdjustSizeWhenShrinkState"
  bool adjustPosition = false;  // "IsAdjustPositionWhenShrinkState"
  bool renderEarly = false;     // "IsRenderBeforeCharacter"
  bool ignoreRiding = false;    // "IsIgnoredRidingState"
  bool hasName = false;         // "GetHatEfResName" gave a text
  std::string name;
  double offsetX = 0.0;  // "GetHatEfPosX"
  int32_t offsetY = 0;   // "GetHatEfPos"
};

struct HatEffectAnswers {
  std::map<int32_t, HatEffectAnswer> m_byHat;

  void Reset() { *this = HatEffectAnswers(); }
};

// The context's m_hatEffects, null before the context is made (contextaccess.cpp).
HatEffectAnswers* ContextHatEffects();
