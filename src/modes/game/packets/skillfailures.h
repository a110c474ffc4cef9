#pragma once
// What the refusal of a skill (0x0110) says for its cause, as rows of skillfailures.tsv
// (scripts/gen-skill-failures.py writes skillfailuredata.cpp): of a cause's rows the first that
// matches the skill and the detail value says it.
#include <cstdint>
#include <span>

// The skill range of a row that holds for every skill.
inline constexpr int32_t kSkillFailureAnySkill = -1;

enum class SkillFailureDetail : uint8_t { kAny, kEquals, kPositive };

// How a line is made of its text.
enum class SkillFailureForm : uint8_t {
  kPlain,
  kSkill,          // with the skill's name
  kDetailSkill,    // with the name of the skill whose id is the detail value
  kDetail,         // with the detail value as a number
  kItemCount,      // with the item's unidentified name and the detail value
  kItemName,       // with the item's identified name
  kDetailMessage,  // the text of the message whose number is the detail value
};

// What the refusal does besides its lines.
enum class SkillFailureAlso : uint8_t {
  kNothing,
  kEmotion,  // the mode's emotion request is no longer pending
  kEffects,  // the player's attached effects 735 to 738 end, whatever the switch says
};

struct SkillFailureRow {
  uint8_t cause;
  int32_t firstSkill, lastSkill;  // kSkillFailureAnySkill for every skill
  SkillFailureDetail detailKind;
  int32_t detail;       // the value of kEquals
  bool onlyWithSwitch;  // the lines show only while the skill-failure switch is on
  int32_t messages[2];  // the lines' message numbers in order; 0 for none
  SkillFailureForm form;
  SkillFailureAlso also;
};

// Every row, by cause, a cause's rows in the list's order.
extern const std::span<const SkillFailureRow> kSkillFailureRows;

// The first row of the cause that matches the skill and the detail value; null when none does.
const SkillFailureRow* SkillFailureFor(uint8_t cause, int32_t skill, int32_t detail);
