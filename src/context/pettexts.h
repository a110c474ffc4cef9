#pragma once
// The pets' keys and texts that need no state: the talk table's keys and the intimacy and hunger
// words.
#include <cstdint>

struct PetTexts {
  static const char* GetPetHungerKey(int32_t state);
  static const char* GetPetTalkKey(int32_t petJob);
  static const char* GetPetIntimacyText(int32_t intimacy);
  static const char* GetPetHungerText(int32_t hunger);
};
