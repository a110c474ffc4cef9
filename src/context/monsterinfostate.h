#pragma once
// The monster the player last asked to be told about: the monster information window reads the
// actor id when it is made, to find the monster's name.
#include <cstdint>

struct MonsterInfoState {
  uint32_t m_targetId = 0;

  void Reset() { *this = MonsterInfoState(); }
};

// The context's m_monsterInfo, null before the context is made (contextaccess.cpp).
MonsterInfoState* ContextMonsterInfo();
