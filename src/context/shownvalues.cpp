#include "context/shownvalues.h"

#include <iterator>

#include "context/playerstate.h"

namespace {
ShownValueListener g_listener = nullptr;
}  // namespace

void NoteValueChanged(ShownValue value) {
  if (g_listener) g_listener(value);
}

void SetShownValueListener(ShownValueListener listener) { g_listener = listener; }

void SetPlayerMoney(PlayerState& player, int32_t money) {
  player.m_money = money;
  NoteValueChanged(ShownValue::kMoney);
}

void SetPlayerBaseLevel(PlayerState& player, int32_t level) {
  player.m_baseLevel = level;
  NoteValueChanged(ShownValue::kLevels);
}

void SetPlayerJobLevel(PlayerState& player, int32_t level) {
  player.m_statusVar55 = level;
  NoteValueChanged(ShownValue::kLevels);
}

void SetPlayerExpValue(PlayerState& player, int slot, int64_t value) {
  if (slot < 0 || slot >= static_cast<int>(std::size(player.m_expValues))) return;
  player.m_expValues[slot] = value;
  NoteValueChanged(ShownValue::kExperience);
}

void SetCarriedWeight(int32_t& field, int32_t value) {
  field = value;
  NoteValueChanged(ShownValue::kWeight);
}
