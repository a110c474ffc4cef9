#include "actors/actornamecardholder.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/platform_fixture.h"

namespace {

class NameCardTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    holder.SetPacketSink([this](std::span<const uint8_t> packet) { sent.emplace_back(packet.begin(), packet.end()); });
  }
  std::vector<std::vector<uint8_t>> Take() {
    std::vector<std::vector<uint8_t>> taken;
    taken.swap(sent);
    return taken;
  }
  static std::array<std::string, CActorNameCard::kTextCount> Texts(const std::string& name) {
    return {name, "party", "guild", "position", "title", "extra"};
  }
  CActorNameCardHolder holder;
  std::vector<std::vector<uint8_t>> sent;
};

TEST_F(NameCardTest, AMissingCardIsAskedForOnceAndAgainAfterTenSeconds) {
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(holder.GetCard(7).m_isComplete);
  EXPECT_EQ(holder.QueuedCount(), 1u);
  holder.ProcessRequests();
  EXPECT_EQ(Take(), (std::vector<std::vector<uint8_t>>{{0x68, 0x03, 0x07, 0x00, 0x00, 0x00}}));
  holder.ProcessRequests();
  EXPECT_TRUE(Take().empty());

  clock.Sleep(9999);
  holder.GetCard(7);
  holder.ProcessRequests();
  EXPECT_TRUE(Take().empty());  // still remembered
  EXPECT_EQ(holder.QueuedCount(), 0u);
  clock.Sleep(1);
  holder.GetCard(7);
  holder.ProcessRequests();
  EXPECT_EQ(Take().size(), 1u);
}

TEST_F(NameCardTest, OneRequestAFrameAndNoneForIdZeroOrACompleteCard) {
  holder.GetCard(0);
  holder.GetCard(5);
  holder.GetCard(6);
  holder.ProcessRequests();
  EXPECT_TRUE(Take().empty());  // id 0 ends the frame's choice
  holder.ReadNameList(5, Texts("five"), 2);
  holder.ProcessRequests();
  auto packets = Take();
  ASSERT_EQ(packets.size(), 1u);
  EXPECT_EQ(packets[0][2], 6);
  EXPECT_EQ(holder.GetCard(5).Text(1), "five");
  EXPECT_EQ(holder.GetCard(5).m_value, 2);
}

// A crowd entering asks for every name at once and again on every frame: each id waits in the queue
// once, leaves it in the order asked, and, once sent, is not asked again while remembered.
TEST_F(NameCardTest, ACrowdsNamesAreEachAskedForOnceInOrder) {
  constexpr uint32_t kCrowd = 300;
  for (int round = 0; round < 3; ++round) {
    for (uint32_t id = 1; id <= kCrowd; ++id) holder.GetCard(id);
  }
  EXPECT_EQ(holder.QueuedCount(), kCrowd);
  std::vector<uint32_t> asked;
  for (uint32_t frame = 0; frame < kCrowd; ++frame) {
    holder.ProcessRequests();
    holder.GetCard(1 + frame % 4);  // the first ones, asked again after they were sent
    for (const auto& packet : Take()) asked.push_back(packet[2] | packet[3] << 8);
  }
  std::vector<uint32_t> want;
  for (uint32_t id = 1; id <= kCrowd; ++id) want.push_back(id);
  EXPECT_EQ(asked, want);
  // The re-asked ids waited once more and are dropped as sent.
  for (int frame = 0; frame < 8; ++frame) holder.ProcessRequests();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(holder.QueuedCount(), 0u);
}

TEST_F(NameCardTest, TextsWrittenAloneLeaveTheCardIncomplete) {
  holder.UpdateName(9, "nine");
  holder.SetTitleText(9, "t");
  EXPECT_FALSE(holder.GetCard(9).m_isComplete);
  EXPECT_EQ(holder.GetCard(9).Text(1), "");
  EXPECT_EQ(holder.QueuedCount(), 1u);
  EXPECT_EQ(holder.GetName(9), "nine");
  EXPECT_EQ(holder.GetName(10), "");
  EXPECT_TRUE(holder.HasCard(10));
  holder.UpdateName(3, "nine");
  EXPECT_EQ(holder.FindIdByName("nine"), 3u);
  EXPECT_EQ(holder.FindIdByName("nin"), 0u);
  holder.RemoveCard(3);
  EXPECT_EQ(holder.FindIdByName("nine"), 9u);
  holder.Clear();
  EXPECT_FALSE(holder.HasCard(9));
  EXPECT_EQ(holder.QueuedCount(), 0u);
}

TEST_F(NameCardTest, CardsSerialiseTheirFirstFourTextsAndReadBackIncomplete) {
  std::vector<uint8_t> bytes;
  EXPECT_EQ(holder.Serialize(bytes), 0);
  EXPECT_TRUE(bytes.empty());
  holder.ReadNameList(3, {"ccc", "", "", "", "x", "y"}, 4);
  holder.UpdateName(1, "a");
  holder.UpdateName(2, "bb");
  EXPECT_EQ(holder.Serialize(bytes), 3);
  EXPECT_EQ(bytes.size(), 70u);

  CActorNameCardHolder copy;
  copy.UpdateName(50, "gone");
  EXPECT_EQ(copy.Deserialize({}), 0);
  EXPECT_TRUE(copy.HasCard(50));
  EXPECT_EQ(copy.Deserialize(bytes), 3);
  EXPECT_FALSE(copy.HasCard(50));
  EXPECT_EQ(copy.GetName(3), "ccc");
  EXPECT_EQ(copy.GetName(2), "bb");
  EXPECT_FALSE(copy.GetCard(3).m_isComplete);
}

TEST_F(NameCardTest, ARecordRunningPastTheEndKeepsTheWholeCardsBeforeIt) {
  holder.UpdateName(1, "a");
  holder.UpdateName(2, "bb");
  std::vector<uint8_t> bytes;
  holder.Serialize(bytes);
  struct Case {
    size_t keep;
    int32_t cards;
  };
  // 4 count, card 1: 4 + 4 + 1 + 12 = 21 bytes, card 2: 22 bytes.
  for (const Case& c : {Case{3, 0}, Case{4, 0}, Case{24, 0}, Case{25, 1}, Case{46, 1}, Case{47, 2}}) {
    CActorNameCardHolder reader;
    EXPECT_EQ(reader.Deserialize(std::span(bytes.data(), c.keep)), c.cards) << c.keep;
  }
  std::vector<uint8_t> huge = {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
  CActorNameCardHolder reader;
  EXPECT_EQ(reader.Deserialize(huge), 0);
}

}  // namespace
