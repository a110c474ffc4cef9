// A pet evolution's answer: refusals are red lines, a success forgets the pet that was out.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "support/game_packet_fixture.h"
#include "ui/uiwindowmgr.h"

namespace {

std::vector<uint8_t> EvolutionResult(uint32_t result) {
  std::vector<uint8_t> p{static_cast<uint8_t>(kPacketPetEvolutionResult),
                         static_cast<uint8_t>(kPacketPetEvolutionResult >> 8)};
  for (int i = 0; i < 4; ++i) p.push_back(static_cast<uint8_t>(result >> (8 * i)));
  return p;
}

class PetEvolution : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    for (int n = 0; n < 6; ++n) SetMsgStringForTest(2571 + n, kRefusals[n]);
    context->m_pet.job = 1002;
    context->m_pet.eggIndex = 14;
  }
  void TearDown() override {
    for (int id = 2571; id <= 2576; ++id) SetMsgStringForTest(id, nullptr);
    GamePacketTest::TearDown();
  }
  UIWindowMgr& Windows() { return *InstanceUIWindowMgr(); }
  static constexpr const char* kRefusals[6] = {"unknown error",     "no pet out",        "no pet egg",
                                               "materials missing", "materials missing", "intimacy too low"};
};

TEST_F(PetEvolution, EachRefusalHasItsRedLineAndKeepsThePet) {
  struct Case {
    uint32_t result;
    const char* line;  // null: no line
  };
  const Case cases[] = {
      {0, "unknown error"}, {1, "no pet out"}, {5, "intimacy too low"}, {7, nullptr}, {0xFFFFFFFF, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    const size_t lines = Windows().ChatLines().size();
    ASSERT_EQ(Feed(EvolutionResult(c.result)), GamePacketResult::kHandled);
    if (!c.line) {
      EXPECT_EQ(Windows().ChatLines().size(), lines);
    } else {
      ASSERT_FALSE(Windows().ChatLines().empty());
      EXPECT_EQ(Windows().ChatLines().back(), c.line);
      EXPECT_EQ(Windows().ChatLineColors().back(), 0xFFu);
    }
    EXPECT_EQ(context->m_pet.job, 1002);
    EXPECT_EQ(context->m_pet.eggIndex, 14);
  }
}

TEST_F(PetEvolution, ASuccessForgetsThePetThatWasOut) {
  const size_t lines = Windows().ChatLines().size();
  Feed(EvolutionResult(6));
  EXPECT_EQ(context->m_pet.job, -1);
  EXPECT_EQ(context->m_pet.eggIndex, -1);
  EXPECT_EQ(Windows().ChatLines().size(), lines);
}

}  // namespace
