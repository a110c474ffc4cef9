// A scripted effect's messages and its room: every message kept in order however many it takes,
// and effects made in the room of ended ones start as new.
#include "effects/scripted/keseffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

std::vector<CKesEffect::Message> Taken(const CKesEffect& effect) {
  return {effect.m_messages.begin(), effect.m_messages.end()};
}

bool SameMessages(const std::vector<CKesEffect::Message>& a, const std::vector<CKesEffect::Message>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].id != b[i].id || a[i].a1 != b[i].a1 || a[i].a2 != b[i].a2 || a[i].a3 != b[i].a3 || a[i].a4 != b[i].a4) {
      return false;
    }
  }
  return true;
}

TEST(KesEffectMessages, EveryMessageIsKeptInOrderWhateverTheirNumber) {
  for (int count : {0, 1, 2, 3, 4, 5, 9, 40}) {
    CKesEffect effect;
    std::vector<CKesEffect::Message> sent;
    for (int i = 0; i < count; ++i) {
      const CKesEffect::Message m{100 + i, i, -i, i * 7, intptr_t{1} << (i % 60)};
      sent.push_back(m);
      effect.HandleMessage(nullptr, m.id, m.a1, m.a2, m.a3, m.a4);
      // Those kept so far stay as they were taken while more come.
      ASSERT_TRUE(SameMessages(Taken(effect), sent)) << count << " messages, after " << i + 1;
    }
    EXPECT_EQ(effect.m_messages.empty(), count == 0);
    EXPECT_EQ(effect.m_messages.size(), sent.size());
    if (count > 0) {
      EXPECT_EQ(effect.m_messages.back().id, sent.back().id);
      EXPECT_EQ(effect.m_messages[0].a4, sent[0].a4);
    }
    EXPECT_THROW(effect.m_messages.at(sent.size()), std::out_of_range);
  }
}

// A derived effect of a larger size, whose room is never one of the kept ones.
class WiderKesEffect : public CKesEffect {
 public:
  int64_t extra[4] = {};
};

TEST(KesEffectRoom, EffectsMadeWhereEndedOnesWereStartAsNew) {
  for (int round = 0; round < 3; ++round) {
    std::vector<std::unique_ptr<CKesEffect>> effects;
    for (int i = 0; i < 6; ++i) {
      auto effect = i % 3 == 2 ? std::unique_ptr<CKesEffect>(new WiderKesEffect()) : std::make_unique<CKesEffect>();
      EXPECT_TRUE(effect->m_messages.empty()) << "round " << round << ", effect " << i;
      EXPECT_EQ(effect->m_frameCounter, 0) << "round " << round << ", effect " << i;
      EXPECT_EQ(effect->GetMaster(), nullptr);
      EXPECT_FALSE(effect->m_forceRender);
      effect->Init(nullptr, 10 + i, CVec3{1, 2, 3});
      for (int m = 0; m <= i; ++m) effect->HandleMessage(nullptr, 44, m, 0, 0, 0);
      effect->m_forceRender = true;
      effect->Update();
      effects.push_back(std::move(effect));
    }
    // Each keeps its own while the others come and go.
    effects.erase(effects.begin() + 1);
    effects.erase(effects.begin() + 3);
    for (const auto& effect : effects) {
      const int i = effect->GetEffectId() - 10;
      ASSERT_EQ(effect->m_messages.size(), static_cast<size_t>(i + 1));
      EXPECT_EQ(effect->m_messages.back().a1, i);
      EXPECT_EQ(effect->m_frameCounter, 1);
    }
  }
}

}  // namespace
