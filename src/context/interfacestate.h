#pragma once
// What the window manager and the windows read of the player's interface: window positions and
// icons, the cursor and effect options.
#include <cstdint>
#include <string>

#include "context/achievementprogress.h"

struct InterfaceState {
  int32_t m_loginFlag = 0;
  uint8_t m_makeableDoram = 0;
  int32_t m_canDragWnd = 0;
  uint8_t m_bLockMouse = 0;  // keep the mouse inside the window (the cursor-clip option)
  // What the window manager reads of the player's interface state.
  int32_t m_rectTracking = 0;      // window rectangles are kept for snapping while set (a chat command)
  uint8_t m_skillListAltView = 0;  // the skill list shows its alternative view
  // The remembered position of window 137 and whether it holds one.
  int32_t m_memorialWndX = -1;
  int32_t m_memorialWndY = -1;
  uint8_t m_memorialWndPosFlag = 0;
  // What opening windows by id reads and sets.
  std::string m_memorialDunName;      // window 137 opens only with one
  uint8_t m_memorialWndFlag = 0;      // window 137 is open
  int32_t m_secondPasswordState = 0;  // 1: the selection's buttons 399 and 400 stay active
  int32_t m_mapPropertyType = 0;      // the current map's type: its row of the map property table
  // The store search's state (its results, open flag and the marked store's cell) back to none.
  void ResetSelectionState();
  // Cursor snap and effect options.
  int32_t m_isItemSnap = 0;
  int32_t m_isMonsterSnap = 0;
  int32_t m_monsterSnapOn_Skill = 0;
  int32_t m_monsterSnapOn_NoSkill = 0;
  int32_t m_bMakeMissEffect = 0;
  int32_t m_bShowSkillDescript = 0;
  int32_t m_isEffectOn = 0;
  int32_t m_isMinEffect = 0;
  int32_t m_isFogOn = 1;  // the "/fog" switch: maps with fog parameters show their fog
  uint8_t m_bShowBattleFieldIcon = 0;
  // The actor the player last used the estimation skill (93) on, for the monster information that
  // answers it.
  int32_t m_lastEstimationTarget = 0;

  // The current map's properties (m_mapPropertyType's row): the value, or null when the table
  // holds none.
  const int32_t* GetMapProperty7() const;
  const int32_t* GetMapProperty8() const;
  const int32_t* GetMapProperty9() const;
  const int32_t* GetMapProperty15() const;
  const int32_t* GetMapProperty16() const;
  const int32_t* GetMapProperty17() const;
  const int32_t* GetMapProperty18() const;
  const int32_t* GetCurrentMapProperty() const;  // property 19
  // Rule flags of the current map, the world's second and third (the team-score overlay shows while
  // flag B is 1; the emblem window shows emblems while A is set and B clear).
  int GetMapRuleFlagA() const;
  int GetMapRuleFlagB() const;
  // m_isMonsterSnap from the snap option of the aiming state.
  void UpdateSnapFlag(bool aimingSkill);

  void Reset() { *this = InterfaceState(); }
};

// The context's own, null before the context is made (contextaccess.cpp); for code that needs no
// more of the context.
InterfaceState* ContextInterface();
