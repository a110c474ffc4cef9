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
    LoadMsgStringTable();
    context->m_pet.job = 1002;
    context->m_pet.eggIndex = 14;
  }
  UIWindowMgr& Windows() { return *InstanceUIWindowMgr(); }
};

TEST_F(PetEvolution, EachRefusalHasItsRedLineAndKeepsThePet) {
  struct Case {
    uint32_t result;
    int message;  // 0: no line
  };
  const Case cases[] = {{0, 2571}, {1, 2572}, {5, 2576}, {7, 0}, {0xFFFFFFFF, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    const size_t lines = Windows().ChatLines().size();
    ASSERT_EQ(Feed(EvolutionResult(c.result)), GamePacketResult::kHandled);
    if (c.message == 0) {
      EXPECT_EQ(Windows().ChatLines().size(), lines);
    } else {
      ASSERT_FALSE(Windows().ChatLines().empty());
      EXPECT_EQ(Windows().ChatLines().back(), GetMsgString(c.message));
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
