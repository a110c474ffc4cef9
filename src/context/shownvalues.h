#pragma once
// The values the windows show, each noted when it changes: every open window that draws it redraws
// (the windows say which values they draw from their own files, ui/shownvaluewindows.h). Each value
// has one path here, its setter or the one refresh of its kind, not each packet handler.
#include <cstdint>

struct PlayerState;

enum class ShownValue : uint8_t { kMoney, kWeight, kVitals, kLevels, kExperience, kItemCounts };

inline constexpr uint32_t ShownValueBit(ShownValue value) { return 1u << static_cast<uint32_t>(value); }

void NoteValueChanged(ShownValue value);
// Who hears the notes: the window framework, from its own file before main (none: no one).
using ShownValueListener = void (*)(ShownValue value);
void SetShownValueListener(ShownValueListener listener);

// The player's values a window draws; each setter notes the change.
void SetPlayerMoney(PlayerState& player, int32_t money);
void SetPlayerBaseLevel(PlayerState& player, int32_t level);
void SetPlayerJobLevel(PlayerState& player, int32_t level);
// A slot of the experience values (base, base needed, job, job needed); a slot outside is ignored.
void SetPlayerExpValue(PlayerState& player, int slot, int64_t value);
// The carried weight and its limit, where the caller keeps them.
void SetCarriedWeight(int32_t& field, int32_t value);
