// Every quad a player character draws asks the character, through its own message handler, whether
// its jump effect is attached: the layered drawing and the body-only drawing alike.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/abletomakeeffect.h"
#include "actors/pc.h"
#include "support/pc_fixture.h"

namespace {

using kestest::ActLayerDesc;
using kestest::PcActionFile;

// A character that notes each effect query it receives: the id asked and the answer it got.
class QueryNotingPc : public CPc {
 public:
  struct Query {
    int32_t asked = 0;
    int32_t answered = 0;
  };
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4) override {
    if (message != kEffectMsgQuery || !a1) return CPc::HandleMessage(sender, message, a1, a2, a3, a4);
    const int32_t asked = *reinterpret_cast<int32_t*>(a1);
    const intptr_t result = CPc::HandleMessage(sender, message, a1, a2, a3, a4);
    queries.push_back({asked, *reinterpret_cast<int32_t*>(a1)});
    sentByItself = sentByItself && sender == this;
    return result;
  }
  std::vector<Query> queries;
  bool sentByItself = true;
};

ActLayerDesc QueryClip(int sprIndex) {
  ActLayerDesc clip;
  clip.sprIndex = sprIndex;
  clip.width = clip.height = 8;
  return clip;
}

class PcEffectQuery : public kestest::PcTest {
 protected:
  void SetUp() override {
    PcTest::SetUp();
    kestest::ImfLayers layers(2);
    layers[0].assign(104, {{1, 0, 0}});
    layers[1].assign(104, {{0, 0, 0}});
    Write("pc_query.imf", kestest::MakeImf(1.01f, layers), "imf\\");
    pc = std::make_unique<QueryNotingPc>();
    pc->m_pos = {0, 0, 100};
    pc->m_sex = kSex;
    pc->m_imfName = "pc_query.imf";
    pc->m_isCharacter = 1;
    pc->m_baseAction = pc->m_curAction = 0;
    pc->m_curMotion = 0;
    // The head draws its second clip only; its first has no image.
    SetLayer(kPcLayerBody, PcActionFile({QueryClip(0)}, 0, 0));
    SetLayer(kPcLayerHead, PcActionFile({QueryClip(-1), QueryClip(0)}, 0, 0));
  }
  void TearDown() override {
    pc.reset();
    PcTest::TearDown();
  }
  void SetLayer(int layer, const kestest::Bytes& act) {
    const std::string stem = "pc_query_layer" + std::to_string(layer);
    WritePair(stem + ".act", stem + ".spr", act);
    pc->SetLayerAct(layer, stem + ".act");
    pc->SetLayerSpr(layer, stem + ".spr");
  }
  // Each query asked for the jump effect, and got this answer.
  void ExpectQueries(int32_t answer, size_t quads) {
    EXPECT_TRUE(pc->sentByItself);
    ASSERT_EQ(pc->queries.size(), quads) << "one query for each quad drawn";
    for (const QueryNotingPc::Query& q : pc->queries) {
      EXPECT_EQ(q.asked, CAbleToMakeEffect::kEffectCharacterOnly);
      EXPECT_EQ(q.answered, answer);
    }
  }

  std::unique_ptr<QueryNotingPc> pc;
};

TEST_F(PcEffectQuery, EachLayeredQuadAsksForTheJumpEffect) {
  pc->RenderLayered(CMatrix(), 0, 0);
  const size_t drawn = Flush().size();
  ASSERT_GT(drawn, 0u);
  ExpectQueries(CAbleToMakeEffect::kEffectCharacterOnly, drawn);
  // With the effect attached the answer comes back as present.
  ASSERT_NE(pc->LaunchEffect(CAbleToMakeEffect::kEffectCharacterOnly, {}, 0), nullptr);
  pc->queries.clear();
  pc->RenderLayered(CMatrix(), 0, 0);
  ExpectQueries(-1, Flush().size());
}

TEST_F(PcEffectQuery, TheBodyOnlyDrawingAsksAsWell) {
  pc->DrawBodyOnly(CMatrix(), 0);
  const size_t drawn = Flush().size();
  ASSERT_GT(drawn, 0u);
  ExpectQueries(CAbleToMakeEffect::kEffectCharacterOnly, drawn);
}

TEST_F(PcEffectQuery, ALayerThatDrawsNothingAsksNothing) {
  pc->SetLayerSpr(kPcLayerBody, "");
  pc->SetLayerAct(kPcLayerBody, "");
  pc->SetLayerSpr(kPcLayerHead, "");
  pc->SetLayerAct(kPcLayerHead, "");
  pc->RenderLayered(CMatrix(), 0, 0);
  EXPECT_TRUE(Flush().empty());
  EXPECT_TRUE(pc->queries.empty());
}

}  // namespace
