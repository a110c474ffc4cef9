// The missile's look by the attacker's job (its flight is tested with the game mode that makes it).
#include <gtest/gtest.h>

#include <string>

#include "effects/classes/arroweffect.h"

namespace {

TEST(ArrowEffect, TheAttackersJobPicksTheMissilesSprite) {
  const std::string monster = "\xB8\xF3\xBD\xBA\xC5\xCD\\";  // "몬스터\"
  struct Case {
    int32_t kind;
    const char* name;
  };
  for (const Case& c :
       {Case{1410, "PEACH_TREE_BULLET"}, Case{1550, "PEACH_TREE_BULLET"}, Case{1665, "CANON_BULLET_1"},
        Case{4217, "su_soulattack"}, Case{4221, "su_soulattack"}, Case{4222, "skel_archer_arrow"},
        Case{20575, "mg_corruption_root_bullet"}, Case{0, "skel_archer_arrow"}, Case{-5, "skel_archer_arrow"}}) {
    EXPECT_EQ(CArrowEffect::MissileName(c.kind), monster + c.name) << c.kind;
  }
}

}  // namespace
