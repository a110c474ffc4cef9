#pragma once
// The numbers the world input and the object rules share (worldinput.cpp, worldground.cpp,
// objectrules*.cpp): cursor kinds, picked-object kinds, and the mouse-button tests. The player's
// messages and the mode's requests they send are actors/actormessages.h and
// core/shell/gamerequestids.h.
#include <cstdint>

#include "actors/actormessages.h"
#include "core/shell/mouse.h"
#include "modes/game/chatswitches.h"

namespace worldinput {

// Cursor kinds the rules show.
inline constexpr int kCursorNormal = 0;
inline constexpr int kCursorTalk = 1;
inline constexpr int kCursorAttack = 5;
inline constexpr int kCursorPortal = 7;
inline constexpr int kCursorPickUp = 9;
inline constexpr int kCursorSkillTarget = 10;
inline constexpr int kCursorSkillValid = 11;
inline constexpr int kCursorWalkable = 13;

// Kinds of a picked object.
inline constexpr int32_t kNodeKindActor = 0;
inline constexpr int32_t kNodeKindItem = 1;
inline constexpr int32_t kNodeKindUnit = 2;
inline constexpr int32_t kNodeKindPet = 3;
inline constexpr int32_t kNodeKindCompanion = 4;

inline constexpr int32_t kJobWarpPortal = 45;

// The ground units a click acts on; they also show the attack cursor.
inline bool IsUnitActedOn(int32_t unit) {
  for (int32_t u : {141, 143, 152, 218, 222, 230}) {
    if (u == unit) return true;
  }
  return false;
}

inline bool Pressed(uint32_t button) { return button == CMouse::BUTTON_PRESSED; }
inline bool Held(uint32_t button) { return button == CMouse::BUTTON_HELD; }
// A switch of the chat commands by its command id ("/noshift" 103, "/noctrl" 107, "/quickspell"
// 118); off when there is none.
inline bool SwitchOn(int32_t commandId) { return IsChatSwitchOn(commandId); }
inline constexpr int32_t kSwitchNoShift = 103;
inline constexpr int32_t kSwitchNoCtrl = 107;
inline constexpr int32_t kSwitchQuickSpell = 118;

}  // namespace worldinput
