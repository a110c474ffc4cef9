// The guild storage's answers: the open results with their lines and flags, the closing with its
// box only when the time ran out, and the log gathered over parts, sorted and split once.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/bankstate.h"
#include "context/guildstoragelog.h"
#include "context/itemliststate.h"
#include "core/shell/messagenumbers.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;
using serverpackets::SetLength;

class GuildStoragePacket : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    GuildStorageLog.Reset();
  }
  void TearDown() override {
    GuildStorageLog.Reset();
    ItemPacketTest::TearDown();
  }
};

TEST_F(GuildStoragePacket, TheOpenResultSetsItsFlagsAndSaysWhy) {
  UseTexts(std::vector<std::pair<int, const char*>>{
      {2496, "refused"}, {2497, "no guild"}, {2498, "in use"}, {2501, "no permission"}});
  struct Case {
    int16_t result;
    int16_t permission;
    const char* line;
    uint8_t open;
    uint8_t inUse;
  };
  const Case cases[] = {
      {0, 5, "refused", 0, 0},  {1, 5, nullptr, 1, 0},  {1, 0, "no permission", 1, 0},
      {2, 5, "no guild", 0, 0}, {3, 5, "in use", 0, 1}, {4, 5, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    context->m_bank.Reset();
    kestest::WindowNoticeSpy notices;
    Bytes p = kestest::Fixed(kPacketGuildStorageOpenResult);
    Put16(p, static_cast<uint16_t>(c.result));
    Put16(p, static_cast<uint16_t>(c.permission));
    Feed(p);
    EXPECT_EQ(notices.ChatLineTexts(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    EXPECT_EQ(context->m_bank.m_guildStorageOpen, c.open);
    EXPECT_EQ(context->m_bank.m_guildStorageInUse, c.inUse);
    EXPECT_EQ(context->m_bank.m_guildStoragePermission, c.open ? c.permission : 0);
  }
}

TEST_F(GuildStoragePacket, ClosingEmptiesTheStorageAndBoxesOnlyWhenTheTimeRanOut) {
  UseTexts(std::vector<std::pair<int, const char*>>{{2549, "time up"}});
  for (const int16_t reason : {1, 2}) {
    SCOPED_TRACE(reason);
    kestest::WindowNoticeSpy notices;
    notices.openWindows.push_back(kWindowIdStore);
    HoldInStorage(3, 501, 2);
    context->m_bank.m_guildStorageOpen = 1;
    context->m_bank.m_guildStorageInUse = 1;
    context->m_bank.m_guildStoragePermission = 7;
    Bytes p = kestest::Fixed(kPacketGuildStorageClosed);
    Put16(p, static_cast<uint16_t>(reason));
    Feed(p);
    ASSERT_EQ(notices.boxes.size(), reason == 2 ? 1u : 0u);
    if (reason == 2) {
      EXPECT_EQ(notices.boxes[0], (kestest::WindowNoticeSpy::Box{"time up", "\xB8\xDE\xBD\xC3\xC1\xF6", 280, 120}));
    }
    EXPECT_EQ(notices.told, (std::vector<kestest::WindowNoticeSpy::Told>{{kWindowIdStore, kWndMsgCommand, kBtnClose}}));
    EXPECT_EQ(notices.closedWindows, std::vector<int>{kWindowIdStore});
    EXPECT_EQ(ContextItemLists()->GetStorageCount(), 0);
    EXPECT_EQ(context->m_bank.m_guildStorageOpen, 0);
    EXPECT_EQ(context->m_bank.m_guildStorageInUse, 0);
    EXPECT_EQ(context->m_bank.m_guildStoragePermission, 0);
  }
}

struct LogRecord {
  std::string name;
  std::string time;
  uint8_t action;
  uint32_t number;
};

Bytes LogPart(int16_t result, const std::vector<LogRecord>& records, int16_t claimed = -1) {
  Bytes p = kestest::Fixed(kPacketGuildStorageLog);
  Put16(p, 0);
  Put16(p, static_cast<uint16_t>(result));
  Put16(p, static_cast<uint16_t>(claimed >= 0 ? claimed : static_cast<int16_t>(records.size())));
  for (const LogRecord& r : records) {
    Put32(p, 77);
    Put32(p, r.number);
    Put32(p, 4);
    Put8(p, r.action);
    Put32(p, 6);
    for (int i = 0; i < 8; ++i) Put8(p, 0);
    Put8(p, 1);
    Put16(p, 3);
    for (uint32_t card : {4001u, 0u, 0u, 0u}) Put32(p, card);
    PutText(p, r.name, 24);
    PutText(p, r.time, 24);
    Put8(p, 0x5A);
  }
  return SetLength(p);
}

std::vector<std::string> TimesOf(const std::vector<GuildStorageLogEntry>& entries) {
  std::vector<std::string> out;
  for (const GuildStorageLogEntry& e : entries) out.push_back(e.timeText);
  return out;
}

TEST_F(GuildStoragePacket, ALogInPartsIsSortedOnceAndASecondLogDoesNotDoubleIt) {
  const std::vector<LogRecord> first = {{"Ann", "2026-01-02", 1, 501}, {"Bo", "2026-03-01", 2, 502}};
  const std::vector<LogRecord> last = {{"Cy", "2026-02-10", 1, 503}, {"Di", "2025-12-31", 0, 504}};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    kestest::WindowNoticeSpy notices;
    Feed(LogPart(0, first));
    EXPECT_TRUE(notices.madeWindows.empty());
    Feed(LogPart(1, last));
    EXPECT_EQ(notices.madeWindows, std::vector<int>{kWindowIdGuildStorageLog});
    EXPECT_EQ(TimesOf(GuildStorageLog.all),
              (std::vector<std::string>{"2026-03-01", "2026-02-10", "2026-01-02", "2025-12-31"}));
    EXPECT_EQ(TimesOf(GuildStorageLog.putIn), (std::vector<std::string>{"2026-02-10", "2026-01-02"}));
    EXPECT_EQ(TimesOf(GuildStorageLog.takenOut), (std::vector<std::string>{"2026-03-01", "2025-12-31"}));
  }
  const GuildStorageLogEntry& top = GuildStorageLog.all[0];
  EXPECT_EQ(top.characterName, "Bo");
  EXPECT_EQ(top.itemNumber, 502);
  EXPECT_EQ(top.firstValue, 77u);
  EXPECT_EQ(top.amount, 4);
  EXPECT_EQ(top.refine, 6);
  EXPECT_EQ(top.identified, 1);
  EXPECT_EQ(top.itemType, 3);
  EXPECT_EQ(top.cards[0], 4001u);
  EXPECT_EQ(top.lastByte, 0x5A);
  EXPECT_FALSE(top.itemName.empty());
}

TEST_F(GuildStoragePacket, TheLogCountsOnlyWholeRecordsUpToItsCount) {
  const std::vector<LogRecord> three = {{"A", "3", 1, 501}, {"B", "2", 1, 502}, {"C", "1", 1, 503}};
  Bytes cut = LogPart(1, three, 3);
  cut.resize(cut.size() - 10);  // the third record did not arrive whole
  Feed(SetLength(cut));
  EXPECT_EQ(TimesOf(GuildStorageLog.all), (std::vector<std::string>{"3", "2"}));
  Feed(LogPart(1, three, 1));
  EXPECT_EQ(TimesOf(GuildStorageLog.all), (std::vector<std::string>{"3"}));
  Feed(LogPart(1, three, 0));
  EXPECT_TRUE(GuildStorageLog.all.empty());
}

TEST_F(GuildStoragePacket, NoLogOrAnErrorEmptiesTheLog) {
  UseTexts(std::vector<std::pair<int, const char*>>{{2543, "no log"}, {1816, "log failed"}});
  for (const auto& [result, line] : {std::pair<int16_t, const char*>{2, "no log"}, {5, "log failed"}}) {
    SCOPED_TRACE(result);
    Feed(LogPart(1, {{"A", "1", 1, 501}}));
    ASSERT_EQ(GuildStorageLog.putIn.size(), 1u);
    kestest::WindowNoticeSpy notices;
    Feed(LogPart(result, {}));
    EXPECT_EQ(notices.ChatLineTexts(), std::vector<std::string>{line});
    EXPECT_TRUE(GuildStorageLog.all.empty());
    EXPECT_TRUE(GuildStorageLog.putIn.empty());
    EXPECT_TRUE(GuildStorageLog.takenOut.empty());
  }
}

}  // namespace
