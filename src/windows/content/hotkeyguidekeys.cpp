#include "windows/content/hotkeyguidekeys.h"

#include <initializer_list>

namespace hotkeyguide {

// Names: 105 status, 104 equipment, 283 skills, 106 items, 103 party, 3134 guild, 1317 quests,
// 2859 world map, 2353 navigation, 265 options, 3135 bank, 2350 replay, 3136 mail, 2646
// achievements, 3225 chat room, 3137 cash shop, 574 key list, 3138 sit.
const HotkeyGuideFunction kFunctions[kFunctionCount] = {
    {105, 47},  {104, 1},   {283, 2},   {106, 9},   {103, 5},
    {3134, 10}, {1317, 3},  {2859, 8},  {2353, 42}, {kMsgOption, kFixedEsc},
    {3135, 46}, {2350, 38}, {3136, 51}, {2646, 49}, {3225, 6},
    {3137, 37}, {574, 17},  {3138, 12},
};

namespace {

constexpr int kGuideKeySide = 36;
constexpr int kGuideKeyStep = 39;

struct GuideKeyCap {
  const char* caption;
  int32_t code;
};

// The arrows and the application key as CP949 symbols: "←" "↑" "→" "↓" "▤".
constexpr const char* kGuideArrowLeft = "\xA1\xE7";
constexpr const char* kGuideArrowUp = "\xA1\xE8";
constexpr const char* kGuideArrowRight = "\xA1\xE6";
constexpr const char* kGuideArrowDown = "\xA1\xE9";
constexpr const char* kGuideMenuKey = "\xA2\xC7";

HotkeyGuideKeyPlace GuidePlace(int32_t x, int32_t y, int width, int height, uint8_t alignment, int inset) {
  return {
      true, x, y, alignment, static_cast<uint8_t>(width), static_cast<uint8_t>(inset), static_cast<uint8_t>(height)};
}

class GuideLayoutBuilder {
 public:
  explicit GuideLayoutBuilder(std::map<int32_t, HotkeyGuideKey>& keys) : m_keys(keys) {}
  // Standard keys 39 pixels apart from x.
  void Run(int32_t y, int32_t x, std::initializer_list<GuideKeyCap> caps) {
    for (const GuideKeyCap& cap : caps) {
      Odd(cap.code, cap.caption, GuidePlace(x, y, kGuideKeySide, kGuideKeySide, HotkeyGuideKeyPlace::kAlignCentre, 0));
      x += kGuideKeyStep;
    }
  }
  void Odd(int32_t code, const std::string& caption, const HotkeyGuideKeyPlace& place) {
    HotkeyGuideKey& key = m_keys[code];
    key.caption = caption;
    (key.first.shown ? key.second : key.first) = place;
  }

 private:
  std::map<int32_t, HotkeyGuideKey>& m_keys;
};

constexpr uint8_t kGuideLeft = HotkeyGuideKeyPlace::kAlignLeft;
constexpr uint8_t kGuideRight = HotkeyGuideKeyPlace::kAlignRight;
constexpr uint8_t kGuideMid = HotkeyGuideKeyPlace::kAlignCentre;

}  // namespace

std::map<int32_t, HotkeyGuideKey> MakeKeyLayout(const std::string& hanjaCaption) {
  std::map<int32_t, HotkeyGuideKey> keys;
  GuideLayoutBuilder b(keys);
  b.Run(46, 21, {{"Esc", kKeyEsc}});
  b.Run(46, 83, {{"F1", 112}, {"F2", 113}, {"F3", 114}, {"F4", 115}});
  b.Run(46, 267, {{"F5", 116}, {"F6", 117}, {"F7", 118}, {"F8", 119}});
  b.Run(46, 450, {{"F9", 120}, {"F10", 121}, {"F11", 122}, {"F12", 123}});
  b.Run(46, 624, {{"PrtSc", 44}, {"Scroll", 145}, {"Pause", 19}});

  b.Run(93, 21,
        {{"`", 192},
         {"1", 49},
         {"2", 50},
         {"3", 51},
         {"4", 52},
         {"5", 53},
         {"6", 54},
         {"7", 55},
         {"8", 56},
         {"9", 57},
         {"0", 48},
         {"-", 189},
         {"=", 187}});
  b.Odd(8, kGuideArrowLeft, GuidePlace(528, 93, 75, 36, kGuideLeft, 15));
  b.Run(93, 624, {{"Insert", 45}, {"Home", 36}, {"PgUp", 33}});
  b.Run(93, 759, {{"Num", 144}, {"/", 111}, {"*", 106}, {"-", 109}});

  b.Odd(9, "Tab", GuidePlace(21, 132, 55, 36, kGuideLeft, 15));
  b.Run(132, 79,
        {{"Q", 81},
         {"W", 87},
         {"E", 69},
         {"R", 82},
         {"T", 84},
         {"Y", 89},
         {"U", 85},
         {"I", 73},
         {"O", 79},
         {"P", 80},
         {"[", 219},
         {"]", 221}});
  b.Odd(220, "\\", GuidePlace(547, 132, 56, 36, kGuideLeft, 11));
  b.Run(132, 624, {{"Delete", 46}, {"End", 35}, {"PgDn", 34}});
  b.Run(132, 759, {{"7", 103}, {"8", 104}, {"9", 105}});
  b.Odd(107, "+", GuidePlace(876, 132, 36, 75, kGuideMid, 0));

  b.Odd(20, "Caps", GuidePlace(21, 171, 75, 36, kGuideLeft, 15));
  b.Run(171, 99,
        {{"A", 65},
         {"S", 83},
         {"D", 68},
         {"F", 70},
         {"G", 71},
         {"H", 72},
         {"J", 74},
         {"K", 75},
         {"L", 76},
         {";", 186},
         {"'", 222}});
  b.Odd(kKeyEnter, "Enter", GuidePlace(528, 171, 75, 36, kGuideRight, 20));
  b.Run(171, 759, {{"4", 100}, {"5", 101}, {"6", 102}});

  b.Odd(kKeyShift, "Shift", GuidePlace(21, 210, 94, 36, kGuideLeft, 15));
  b.Run(210, 118,
        {{"Z", 90},
         {"X", 88},
         {"C", 67},
         {"V", 86},
         {"B", 66},
         {"N", 78},
         {"M", 77},
         {",", 188},
         {".", 190},
         {"/", 191}});
  b.Odd(kKeyShift, "Shift", GuidePlace(508, 210, 95, 36, kGuideRight, 20));
  b.Run(210, 663, {{kGuideArrowUp, 38}});
  b.Run(210, 759, {{"1", 97}, {"2", 98}, {"3", 99}});
  b.Odd(kKeyEnter, "Enter", GuidePlace(876, 210, 36, 75, kGuideMid, 0));

  b.Odd(17, "Ctrl", GuidePlace(21, 249, 55, 36, kGuideLeft, 15));
  b.Odd(kKeyAlt, "Alt", GuidePlace(118, 249, 49, 36, kGuideMid, 0));
  b.Odd(32, "Space", GuidePlace(170, 249, 246, 36, kGuideMid, 0));
  b.Run(249, 508, {{kGuideMenuKey, 93}});
  b.Odd(kKeyHanja, hanjaCaption, GuidePlace(547, 249, 56, 36, kGuideMid, 0));
  b.Run(249, 624, {{kGuideArrowLeft, 37}, {kGuideArrowDown, 40}, {kGuideArrowRight, 39}});
  b.Run(249, 759, {{"0", 96}});
  b.Run(249, 837, {{"Del", 110}});
  return keys;
}

}  // namespace hotkeyguide
