#pragma once
// The item the game mode drags between windows: the fields a replay records of it, the window it was
// last dropped on, and what only the game mode and the windows read (every random option, the barter
// records' further values). The recorded fields keep their order: the eight words, the identified
// flag, the three texts, the level, the cards, the is-skill flag.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/uireplayrecords.h"

class UIWindow;

// The words of the record.
inline constexpr int kDragWordKind = 0;   // 0 none; the starting window's kind code
inline constexpr int kDragWordIndex = 1;  // the inventory index, or the skill id
inline constexpr int kDragWordValueA = 2;
inline constexpr int kDragWordValueB = 3;
inline constexpr int kDragWordCount = 4;   // the amount given by the starter
inline constexpr int kDragWordSource = 5;  // -1 when cleared
inline constexpr int kDragWordType = 6;
inline constexpr int kDragWordExtra = 7;
// The texts of the record.
inline constexpr int kDragTextPicture = 0;
inline constexpr int kDragTextName = 1;  // the item number as text, or the skill name
inline constexpr int kDragTextSecondName = 2;
// Kind codes the game mode itself reads.
inline constexpr int32_t kDragKindInventory = 1;
inline constexpr int32_t kDragKindEquipped = 2;
inline constexpr int32_t kDragKindShortcut = 7;
inline constexpr int32_t kDragKindNamedPicture = 14;
inline constexpr int32_t kDragKindQuickSlot = 16;
inline constexpr int32_t kDragKindSpecialEquipped = 24;
inline constexpr int32_t kDragKindRefining = 28;

// The barter records' five further values.
struct UIDragExtendedValues {
  int32_t value1 = 0;
  int32_t value2 = 0;
  float value3 = 0.0f;
  uint8_t value4 = 0;
  int32_t value5 = 0;
};

struct UIDraggedItem {
  static constexpr size_t kOptionBytes = 25;  // five 5-byte random options

  UIItemEventFields fields;
  UIWindow* dropTarget = nullptr;  // never recorded
  uint8_t options[kOptionBytes] = {};
  UIDragExtendedValues extended;

  int32_t Kind() const { return fields.words[kDragWordKind]; }
  int32_t Index() const { return fields.words[kDragWordIndex]; }
  int32_t Count() const { return fields.words[kDragWordCount]; }
  bool IsSkill() const { return fields.flag2 != 0; }
  // Ends what is dragged: kind, index, count, value A, extra value, level and the identified flag
  // become 0, the source -1, the texts empty and the cards zero; value B, the type, the is-skill
  // flag, the options and the further values stay as they were.
  void Clear() {
    for (int word : {kDragWordKind, kDragWordIndex, kDragWordValueA, kDragWordCount, kDragWordExtra}) {
      fields.words[word] = 0;
    }
    fields.words[kDragWordSource] = -1;
    fields.flag = 0;
    for (std::string& text : fields.texts) text.clear();
    fields.value = 0;
    for (uint8_t& b : fields.bytes16) b = 0;
  }
};

// The drag record of the running game mode, which the windows read and the amount window writes;
// null while no game mode holds one.
UIDraggedItem* ActiveDrag();

// The game mode's own record: the latest made is the active one until it goes.
struct UIActiveDrag : UIDraggedItem {
  UIActiveDrag();
  ~UIActiveDrag();
  UIActiveDrag(const UIActiveDrag&) = delete;
  UIActiveDrag& operator=(const UIActiveDrag&) = delete;
};
