// The equipment swap set's packets: items put in and taken out with their lines, the whole set
// (a missing item passed over), the set cleared, and the swap's result.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/gamerequestids.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::SetLength;

constexpr uint32_t kSwapTestWeapon = 2;      // a wear location: the second set
constexpr uint32_t kSwapTestCostume = 1024;  // a costume location: the third set

class SwapSetPacket : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    UseTexts(texts);
    HoldInInventory(2, 1101, 1);
    HoldInInventory(3, 1102, 1);
    HoldInInventory(5, 1103, 1);
    HoldInInventory(6, 1104, 1);
  }
  // The inventory indices the set holds, second set first.
  std::vector<int32_t> SetIndices() const {
    std::vector<int32_t> out;
    for (const auto* set : {&context->m_equipSetB, &context->m_equipSetC}) {
      for (const CItemRecord& r : *set) {
        if (r.m_index != 0 && (out.empty() || out.back() != r.m_index)) out.push_back(r.m_index);
      }
    }
    return out;
  }
  static Bytes Change(uint16_t id, uint16_t index, uint32_t location, uint16_t result) {
    Bytes p = kestest::Fixed(id);
    Put16(p, index);
    Put32(p, location);
    Put16(p, result);
    return p;
  }
  std::string Name(int16_t index) const {
    CItemRecord r;
    context->GetInventoryItem(r, index);
    return r.GetDisplayName();
  }

  const std::vector<std::pair<int, const char*>> texts = {
      {3009, "nothing to swap"}, {3033, "cannot register"}, {3040, "not now"}, {3143, " put in"}, {3144, " taken out"}};
};

TEST_F(SwapSetPacket, PuttingInStoresBySetAndSaysSo) {
  struct Case {
    uint16_t index;
    uint32_t location;
    uint16_t result;
    std::string line;
    std::vector<int32_t> set;
  };
  const std::vector<Case> cases = {
      {2, kSwapTestWeapon, 3, "nothing to swap", {}},        {2, kSwapTestWeapon, 1, "cannot register", {}},
      {2, kSwapTestWeapon, 2, "cannot register", {}},        {2, kSwapTestWeapon, 0, Name(2) + " put in", {2}},
      {3, kSwapTestCostume, 0, Name(3) + " put in", {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    kestest::WindowNoticeSpy notices;
    Feed(Change(kPacketSwapSetEquipResult, c.index, c.location, c.result));
    EXPECT_EQ(notices.ChatLineTexts(), std::vector<std::string>{c.line});
    EXPECT_EQ(static_cast<uint32_t>(notices.managerMessages.back().a2), c.result ? 0xFFu : 0xC8FF00u);
    EXPECT_EQ(SetIndices(), c.set);
  }
}

TEST_F(SwapSetPacket, TakingOutRemovesEvenWhenTheServerSaysNothingWasThere) {
  Feed(Change(kPacketSwapSetEquipResult, 2, kSwapTestWeapon, 0));
  Feed(Change(kPacketSwapSetEquipResult, 3, kSwapTestCostume, 0));
  ASSERT_EQ(SetIndices(), (std::vector<int32_t>{2, 3}));
  struct Case {
    uint16_t index;
    uint32_t location;
    uint16_t result;
    std::string line;  // empty: none
    std::vector<int32_t> set;
  };
  const std::vector<Case> cases = {
      {2, kSwapTestWeapon, 2, "", {2, 3}},
      {2, kSwapTestWeapon, 0, Name(2) + " taken out", {3}},
      {3, kSwapTestCostume, 1, "nothing to swap", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    kestest::WindowNoticeSpy notices;
    Feed(Change(kPacketSwapSetUnequipResult, c.index, c.location, c.result));
    EXPECT_EQ(notices.ChatLineTexts(), c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    EXPECT_EQ(SetIndices(), c.set);
  }
}

Bytes SwapList(const std::vector<std::pair<uint16_t, uint32_t>>& entries) {
  Bytes p = kestest::Fixed(kPacketSwapSetList);
  Put16(p, 0);
  for (const auto& [index, location] : entries) {
    Put16(p, index);
    Put32(p, location);
  }
  return SetLength(p);
}

TEST_F(SwapSetPacket, TheWholeSetSkipsAMissingItemAndKeepsTheRest) {
  Feed(Change(kPacketSwapSetEquipResult, 6, kSwapTestWeapon, 0));
  // The third entry names an index with no item; the fourth is valid.
  Feed(SwapList({{2, kSwapTestWeapon}, {3, kSwapTestCostume}, {9, 4}, {5, 2048}}));
  EXPECT_EQ(SetIndices(), (std::vector<int32_t>{2, 3, 5}));
  Bytes partial = SwapList({{2, kSwapTestWeapon}});
  partial.resize(partial.size() + 4);
  Feed(SetLength(partial));
  EXPECT_EQ(SetIndices(), std::vector<int32_t>{2});
  Feed(SwapList({}));
  EXPECT_TRUE(SetIndices().empty());
  Feed(Change(kPacketSwapSetEquipResult, 3, kSwapTestCostume, 0));
  Feed(kestest::Fixed(kPacketSwapSetClear));
  EXPECT_TRUE(SetIndices().empty());
}

TEST_F(SwapSetPacket, ASwapGoesOnWithTheActionOnlyWhenThePlayerIsBusy) {
  struct Case {
    uint16_t result;
    int32_t state;
    const char* line;
    bool repeats;
  };
  const Case cases[] = {
      {0, 0, nullptr, false},
      {0, 1, nullptr, true},
      {1, 1, "nothing to swap", false},
      {4, 1, "not now", false},
  };
  tracedPlayer->m_targetGid = 5005;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    kestest::WindowNoticeSpy notices;
    trace.clear();
    tracedPlayer->m_state = c.state;
    Bytes p = kestest::Fixed(kPacketEquipSwapResult);
    Put16(p, c.result);
    Feed(p);
    EXPECT_EQ(notices.ChatLineTexts(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    ASSERT_EQ(MessagesTo(-1), c.repeats ? std::vector<int>{kReqAction} : std::vector<int>{});
    if (c.repeats) {
      EXPECT_EQ(trace.back().a1, 3);
      EXPECT_EQ(trace.back().a2, 5005);
    }
  }
}

}  // namespace
