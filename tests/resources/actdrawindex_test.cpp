#include "resources/actdrawindex.h"

#include <gtest/gtest.h>

#include <vector>

#include "resources/actres.h"

namespace {

using Actions = std::vector<std::vector<CActFrame>>;

// A motion of n layers, each told apart by its offset; types and flags cycle through values the
// file may hold.
CActFrame Motion(int n, int tag) {
  static const int32_t kTypes[] = {0, 1, 7, -1};
  CActFrame f;
  for (int i = 0; i < n; ++i) {
    CSpriteLayer l;
    l.m_x = tag * 10 + i;
    l.m_y = -tag;
    l.m_sprIndex = i == 1 ? -1 : tag + i;
    l.m_sprType = kTypes[(tag + i) % 4];
    l.m_flags = (tag + i) % 3 == 0 ? 0 : 2;
    l.m_xScale = 1.0f + static_cast<float>(i);
    l.m_yScale = 0.5f * static_cast<float>(tag + 1);
    f.m_layers.push_back(l);
  }
  return f;
}

// What the drawing index answers for every action, in range or not, and those motion indices,
// against GetMotion.
void ExpectIndexMatchesMotions(const CActRes& act, const std::vector<int>& motions) {
  for (int a = -1; a <= act.GetActionCount(); ++a) {
    for (int m : motions) {
      SCOPED_TRACE(testing::Message() << "action " << a << " motion " << m);
      const CActFrame& motion = act.GetMotion(a, m);
      const CActDrawLayers drawn = act.GetDrawLayers(a, m);
      ASSERT_EQ(drawn.count, static_cast<uint32_t>(motion.GetLayerCount()));
      for (uint32_t i = 0; i < drawn.count; ++i) {
        const CSpriteLayer& l = motion.GetSprClip(static_cast<int>(i));
        const CActDrawLayer& d = drawn.entries[drawn.Index(i)];
        EXPECT_EQ(d.x, static_cast<float>(l.m_x));
        EXPECT_EQ(d.y, static_cast<float>(l.m_y));
        EXPECT_EQ(d.xScale, l.m_xScale);
        EXPECT_EQ(d.yScale, l.m_yScale);
        EXPECT_EQ(d.sprIndex, l.m_sprIndex);
        EXPECT_EQ(d.sprType, l.m_sprType == 0 || l.m_sprType == 1 ? l.m_sprType : 2);
        EXPECT_EQ(d.mirrored != 0, l.m_flags != 0);
      }
    }
  }
}

TEST(ActDrawIndex, ActionsOfSimilarLengthGiveTheMotionsOfGetMotion) {
  CActRes act;
  Actions actions(4);
  for (int m = 0; m < 3; ++m) actions[0].push_back(Motion(m == 2 ? 3 : 1, m));
  // actions[1] has no motions
  actions[2].push_back(Motion(0, 5));
  for (int m = 0; m < 5; ++m) actions[3].push_back(Motion(2, 10 + m));
  act.SetActions(actions);
  ExpectIndexMatchesMotions(act, {-1, 0, 1, 2, 3, 4, 5, 6});
}

TEST(ActDrawIndex, OneLongActionAmongShortOnesGivesTheMotionsOfGetMotion) {
  // Far more table slots than motions: the index goes through one range per action.
  CActRes act;
  Actions actions(300);
  for (int m = 0; m < 3000; ++m) actions[7].push_back(Motion(1 + m % 2, m));
  for (int a = 8; a < 300; a += 3) actions[static_cast<size_t>(a)].push_back(Motion(2, a));
  act.SetActions(actions);
  ExpectIndexMatchesMotions(act, {-1, 0, 1, 2, 1234, 2999, 3000, 3001});
}

TEST(ActDrawIndex, FollowsReplacedAndClearedActions) {
  CActRes act;
  act.SetActions({{Motion(2, 1)}});
  act.SetActions({{Motion(1, 4), Motion(3, 5)}, {Motion(1, 6)}});
  ExpectIndexMatchesMotions(act, {-1, 0, 1, 2, 3});
  act.Reset();
  EXPECT_EQ(act.GetDrawLayers(0, 0).count, 0u);
}

}  // namespace
