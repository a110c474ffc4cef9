#pragma once
// The keyboard the hot-key guide draws: every key's caption (CP949) and where it sits, and the
// game functions whose bindings the guide lists, each with the key-script index it asks for.
#include <cstdint>
#include <map>
#include <string>

struct HotkeyGuideKeyPlace {
  static constexpr uint8_t kAlignLeft = 0;
  static constexpr uint8_t kAlignRight = 2;
  static constexpr uint8_t kAlignCentre = 6;

  bool shown = false;  // false: this placement does not exist
  int32_t x = 0;
  int32_t y = 0;
  uint8_t alignment = kAlignCentre;
  uint8_t width = 0;
  uint8_t inset = 0;
  uint8_t height = 0;
};

struct HotkeyGuideKey {
  std::string caption;
  HotkeyGuideKeyPlace first;
  HotkeyGuideKeyPlace second;  // only Enter and Shift appear twice
};

struct HotkeyGuideEntry {
  int32_t messageId = 0;  // the function's name, and its button's command
  int32_t keyCode = 0;    // 0: no key
  int32_t modifierCode = 0;
};

// One row of the function list: its name's message and the key-script index of its binding.
struct HotkeyGuideFunction {
  int32_t messageId;
  int32_t hotKeyIndex;  // kFixedEsc: always Esc without a modifier
};

namespace hotkeyguide {

inline constexpr int kKeyCount = 99;
inline constexpr int kFunctionCount = 18;
inline constexpr int32_t kFixedEsc = -1;
inline constexpr int32_t kKeyEsc = 27;
inline constexpr int32_t kKeyEnter = 13;
inline constexpr int32_t kKeyShift = 16;
inline constexpr int32_t kKeyAlt = 18;
inline constexpr int32_t kKeyHanja = 25;
inline constexpr int32_t kMsgHanja = 3147;
inline constexpr int32_t kMsgOption = 265;

// The 18 functions in list order.
extern const HotkeyGuideFunction kFunctions[kFunctionCount];

// The 99 keys under their virtual-key codes; the Hanja key's caption is the given text.
std::map<int32_t, HotkeyGuideKey> MakeKeyLayout(const std::string& hanjaCaption);

}  // namespace hotkeyguide
