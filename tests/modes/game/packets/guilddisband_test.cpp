// Disbanding the guild: a success drops the guild record and its skills from the bars, the
// refusals only say why, and the reason comes as its own line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/guildinfo.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "support/game_packet_fixture.h"
#include "ui/uiwindowmgr.h"

namespace {

std::vector<uint8_t> DisbandResult(uint32_t result) {
  std::vector<uint8_t> p{static_cast<uint8_t>(kPacketGuildDisbandResult),
                         static_cast<uint8_t>(kPacketGuildDisbandResult >> 8)};
  for (int i = 0; i < 4; ++i) p.push_back(static_cast<uint8_t>(result >> (8 * i)));
  return p;
}

struct MessageText {
  int id;
  const char* text;
};
constexpr MessageText kTexts[] = {
    {400, "disbanded"}, {401, "wrong number"}, {402, "members remain"}, {367, "reason: %s"}};

class GuildDisband : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, text);
    GuildInfo.guildId = 77;
    GuildInfo.guildName = "Wardens";
    context->m_shortcutSlots[3] = ShortcutSlot{1, 10004, 1};
    context->m_shortcutSlots[4] = ShortcutSlot{1, 40, 1};
  }
  void TearDown() override {
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, nullptr);
    GuildInfo.Reset();
    GamePacketTest::TearDown();
  }
  UIWindowMgr& Windows() { return *InstanceUIWindowMgr(); }
};

TEST_F(GuildDisband, EachResultSaysItsLineAndOnlySuccessEndsTheGuild) {
  struct Case {
    uint32_t result;
    int message;  // 0: no line
    bool ended;
  };
  const Case cases[] = {{1, 401, false}, {2, 402, false}, {7, 0, false}, {0, 400, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    const size_t lines = Windows().ChatLines().size();
    ASSERT_EQ(Feed(DisbandResult(c.result)), GamePacketResult::kHandled);
    if (c.message == 0) {
      EXPECT_EQ(Windows().ChatLines().size(), lines);
    } else {
      ASSERT_FALSE(Windows().ChatLines().empty());
      EXPECT_EQ(Windows().ChatLines().back(), GetMsgString(c.message));
    }
    EXPECT_EQ(GuildInfo.guildId, c.ended ? 0 : 77);
    EXPECT_EQ(+context->m_shortcutSlots[3].id, c.ended ? 0 : 10004);
    EXPECT_EQ(+context->m_shortcutSlots[4].id, 40);
  }
}

TEST_F(GuildDisband, TheReasonIsFormattedIntoItsLine) {
  std::vector<uint8_t> p{static_cast<uint8_t>(kPacketGuildDisbandReason),
                         static_cast<uint8_t>(kPacketGuildDisbandReason >> 8)};
  const std::string reason = "%s%n too few";  // conversions in the reason stay text
  p.insert(p.end(), reason.begin(), reason.end());
  p.resize(42, 0);
  Feed(p);
  ASSERT_FALSE(Windows().ChatLines().empty());
  EXPECT_EQ(Windows().ChatLines().back(), "reason: " + reason);
}

}  // namespace
