// System notices: the user count's crowd words under one service, the whisper-block list counted
// from what arrived, the request answers' tables and free texts cut at their first NUL; the entry
// queue's answers handed to its manager.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/messagenumbers.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"
#include "ui/windowids.h"
#include "windows/social/entryqueuemgr.h"
#include "windows/social/uientryqueuestandbywnd.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::SetLength;

class SystemNotices : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    savedService = ClientInfo.ServiceType;
    const std::pair<int, const char*> texts[] = {
        {178, "%d online"}, {825, "quiet"},          {826, "some"},      {827, "busy"},         {828, "crowded"},
        {829, "packed"},    {3395, "no block list"}, {3396, "blocked:"}, {3427, "refuse done"}, {3430, "allow failed"}};
    UseTexts(texts);
  }
  void TearDown() override {
    ClientInfo.ServiceType = savedService;
    ItemPacketTest::TearDown();
  }
  int32_t savedService = 0;
};

TEST_F(SystemNotices, TheUserCountIsACrowdWordUnderOneService) {
  kestest::WindowNoticeSpy windows;
  struct Case {
    int32_t service;
    uint32_t count;
    std::string line;
  };
  const Case cases[] = {
      {kServiceChina, 70000, "busy"},  // the low 16 bits, 4,464
      {kServiceChina, 500, "quiet"},
      {kServiceChina, 10001, "packed"},
      {0, 70000, "70000 online"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    windows.Reset();
    ClientInfo.ServiceType = c.service;
    Bytes p = kestest::Fixed(kPacketUserCount);
    Put32(p, c.count);
    Feed(p);
    EXPECT_EQ(windows.ChatLineTexts(), std::vector<std::string>{c.line});
  }
}

TEST_F(SystemNotices, TheBlockListCountsTheNamesThatArrived) {
  kestest::WindowNoticeSpy windows;
  struct Case {
    size_t bytes;
    std::vector<std::string> lines;
  };
  for (const Case& c : {Case{0, {"no block list"}}, Case{23, {"no block list"}}, Case{24, {"blocked:", "Maren"}},
                        Case{49, {"blocked:", "Maren", "Maren"}}}) {
    SCOPED_TRACE(c.bytes);
    windows.Reset();
    Bytes p = kestest::Fixed(kPacketWhisperBlockList);
    Put16(p, 0);
    for (size_t i = 0; i < c.bytes; ++i) {
      const std::string name = "Maren";
      p.push_back(static_cast<uint8_t>(i % 24 < name.size() ? name[i % 24] : 0));
    }
    Feed(SetLength(p));
    EXPECT_EQ(windows.ChatLineTexts(), c.lines);
  }
}

TEST_F(SystemNotices, WhisperSettingAnswersFollowTheirTable) {
  kestest::WindowNoticeSpy windows;
  struct Case {
    uint8_t kind, result;
    std::vector<std::string> lines;
  };
  for (const Case& c : {Case{0, 0, {"refuse done"}}, Case{1, 1, {"allow failed"}}, Case{2, 0, {}}, Case{0, 5, {}}}) {
    windows.Reset();
    Bytes p = kestest::Fixed(kPacketWhisperAllSettingResult);
    Put8(p, c.kind);
    Put8(p, c.result);
    Feed(p);
    EXPECT_EQ(windows.ChatLineTexts(), c.lines);
  }
}

TEST_F(SystemNotices, FreeTextsEndAtTheirFirstNul) {
  kestest::WindowNoticeSpy windows;
  Bytes coloured = kestest::Fixed(kPacketColouredText);
  Put16(coloured, 0);
  Put32(coloured, 0x00FF00);
  for (char c : std::string("Hi\0there", 8)) coloured.push_back(static_cast<uint8_t>(c));
  Feed(SetLength(coloured));
  Bytes empty = kestest::Fixed(kPacketNoticeText);
  Put16(empty, 0);
  Feed(SetLength(empty));
  EXPECT_EQ(windows.ChatLineTexts(), (std::vector<std::string>{"Hi", ""}));
  ASSERT_FALSE(windows.managerMessages.empty());
}

class EntryQueueAnswers : public SystemNotices {
 protected:
  void SetUp() override {
    SystemNotices::SetUp();
    if (!InstanceCEntryQueueMgr()) {
      ASSERT_TRUE(CEntryQueueMgr::CreateInstance());
      madeQueue = true;
    }
    queue = InstanceCEntryQueueMgr();
    EntryQueueRecord record;
    record.id = 3;
    record.name = "Flag_Field";
    record.displayName = "Flag Field";
    record.numbers[EntryQueueRecord::kTeamSize] = 5;
    record.numbers[EntryQueueRecord::kOtherTeamSize] = 4;
    queue->Add(record);
    // A name that fills the whole field, and a second record of the first one's name.
    record.id = 5;
    record.name = std::string(24, 'L');
    record.numbers[EntryQueueRecord::kOtherTeamSize] = 1;
    queue->Add(record);
    record.id = 7;
    record.name = "Flag_Field";
    queue->Add(record);
    const std::pair<int, const char*> texts[] = {{2099, " applied"},     {2100, "full"},       {2107, "wrong job"},
                                                 {2108, "leaders only"}, {2109, "busy"},       {2110, "cancelled"},
                                                 {2111, "bad name"},     {2112, "not queued"}, {2113, "closed"},
                                                 {2114, " withdrawn"},   {2115, " ready?"}};
    UseTexts(texts);
  }
  void TearDown() override {
    queue->ResetState();
    if (madeQueue) CEntryQueueMgr::DestroyInstance();
    SystemNotices::TearDown();
  }
  static Bytes Answer(uint16_t id, uint8_t result, const std::string& name = "Flag_Field") {
    Bytes p = kestest::Fixed(id);
    Put8(p, result);
    std::string field = name;
    field.resize(24, '\0');
    p.insert(p.end(), field.begin(), field.end());
    p.resize(id == kPacketEntryMoved ? 51 : 27, 0);
    return p;
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> out;
    for (const auto& box : windows.boxes) out.push_back(box.text);
    return out;
  }
  kestest::WindowNoticeSpy windows;
  CEntryQueueMgr* queue = nullptr;
  bool madeQueue = false;
};

TEST_F(EntryQueueAnswers, AnApplicationDoneWaitsAndARefusalExplains) {
  struct Case {
    uint8_t result;
    std::vector<std::string> boxes;
    std::vector<std::string> lines;
    bool waiting;
  };
  const Case cases[] = {
      {1, {}, {"[Flag Field] applied"}, true},
      {2, {"full"}, {}, false},
      {9, {"leaders only"}, {}, false},
      {10, {"wrong job"}, {}, false},
      {15, {"busy"}, {}, false},
      {11, {}, {}, false},
      {0, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.result});
    windows.Reset();
    queue->ResetState();
    ASSERT_TRUE(queue->SelectEntryById(3));
    Feed(Answer(kPacketEntryApplied, c.result, "Flag_Field_2"));
    EXPECT_EQ(BoxTexts(), c.boxes);
    EXPECT_EQ(windows.ChatLineTexts(), c.lines);
    EXPECT_EQ(queue->IsInQueue(), c.waiting);
    EXPECT_EQ(windows.madeWindows, c.waiting ? std::vector<int>{kWindowIdEntryQueueStandBy} : std::vector<int>{});
    if (c.waiting) {
      EXPECT_EQ(queue->GetQueueName(), "Flag_Field_2");
    }
  }
  // An open stand-by window closes on a second application.
  windows.Reset();
  windows.openWindows = {kWindowIdEntryQueueStandBy};
  Feed(Answer(kPacketEntryApplied, 1));
  EXPECT_EQ(windows.closedWindows, std::vector<int>{kWindowIdEntryQueueStandBy});
  EXPECT_TRUE(windows.madeWindows.empty());
}

TEST_F(EntryQueueAnswers, ACancelEndsTheWaitingOnlyForItsResults) {
  struct Case {
    uint8_t result;
    std::vector<std::string> boxes;
    bool stillWaiting;
  };
  for (const Case& c : {Case{1, {"cancelled"}, false}, Case{14, {"closed"}, false}, Case{3, {"bad name"}, true},
                        Case{11, {"not queued"}, true}, Case{7, {}, true}}) {
    SCOPED_TRACE(int{c.result});
    windows.Reset();
    ASSERT_TRUE(queue->SelectEntryById(3));
    queue->SetInQueue(true);
    Feed(Answer(kPacketEntryCancelled, c.result));
    EXPECT_EQ(BoxTexts(), c.boxes);
    EXPECT_EQ(windows.ChatLineTexts(), std::vector<std::string>{"[Flag Field] withdrawn"});
    EXPECT_EQ(queue->IsInQueue(), c.stillWaiting);
    EXPECT_EQ(queue->GetCurrentEntry(), nullptr);
  }
}

TEST_F(EntryQueueAnswers, NoticesReadinessMovesAndTheReset) {
  Feed(Answer(kPacketEntryNotice, 3));
  Feed(Answer(kPacketEntryNotice, 5));
  Feed(Answer(kPacketEntryNotice, 11));
  Feed(Answer(kPacketEntryUnused, 3));
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"bad name", "not queued"}));
  // Ready: both names kept, the request window opened with a line; an open one closes quietly.
  ASSERT_TRUE(queue->SelectEntryById(3));
  Bytes ready = kestest::Fixed(kPacketEntryReady);
  for (std::string name : {"Flag_Field", "Team_Blue"}) {
    name.resize(24, '\0');
    ready.insert(ready.end(), name.begin(), name.end());
  }
  windows.Reset();
  Feed(ready);
  EXPECT_EQ(queue->GetQueueName(), "Flag_Field");
  EXPECT_EQ(queue->GetSecondName(), "Team_Blue");
  EXPECT_EQ(windows.madeWindows, std::vector<int>{kWindowIdEntryQueueRequest});
  EXPECT_EQ(windows.ChatLineTexts(), std::vector<std::string>{"[Flag Field] ready?"});
  windows.Reset();
  windows.openWindows = {kWindowIdEntryQueueRequest};
  Feed(ready);
  EXPECT_EQ(windows.closedWindows, std::vector<int>{kWindowIdEntryQueueRequest});
  EXPECT_TRUE(windows.ChatLineTexts().empty());
  // The reset leaves no entry and no waiting.
  queue->SetInQueue(true);
  EXPECT_EQ(Feed(kestest::Fixed(kPacketEntryReset)), GamePacketResult::kHandled);
  EXPECT_FALSE(queue->IsInQueue());
  EXPECT_EQ(queue->GetCurrentEntry(), nullptr);
}

// Each change of the queue's state is traced with the server's queue name.
TEST_F(EntryQueueAnswers, TheQueuesStatesAreTracedWithTheQueuesName) {
  const bool traced = plat::TraceEnabled();
  plat::SetTraceEnabled(true);
  plat::LogCapture lines;
  ASSERT_TRUE(queue->SelectEntryById(3));
  Feed(Answer(kPacketEntryApplied, 1, "Flag_Field_2"));
  Bytes ready = kestest::Fixed(kPacketEntryReady);
  for (std::string name : {"Flag_Field", "Team_Blue"}) {
    name.resize(24, '\0');
    ready.insert(ready.end(), name.begin(), name.end());
  }
  Feed(ready);
  Feed(Answer(kPacketEntryCancelled, 1));
  Feed(kestest::Fixed(kPacketEntryReset));
  plat::SetTraceEnabled(traced);
  std::vector<std::string> states;
  for (const plat::LogLine& line : lines.Lines()) {
    if (line.level == plat::LogLevel::kTrace && line.text.starts_with("game: entry queue "))
      states.push_back(line.text);
  }
  EXPECT_EQ(states,
            (std::vector<std::string>{"game: entry queue applied Flag_Field_2", "game: entry queue ready Flag_Field",
                                      "game: entry queue cancelled Flag_Field", "game: entry queue ended Flag_Field"}));
}

// 0x08D9: the waiting number of a queue.
Bytes QueueStateOf(const std::string& name, int32_t waiting) {
  Bytes p = kestest::Fixed(kPacketEntryQueueState);
  std::string field = name;
  field.resize(24, '\0');
  p.insert(p.end(), field.begin(), field.end());
  Put32(p, static_cast<uint32_t>(waiting));
  return p;
}

TEST_F(EntryQueueAnswers, AQueueStateWaitsAndShowsTheStandByWindow) {
  struct Case {
    const char* name;
    std::string sent;
    int32_t current;  // before; 0 none
    bool windowOpen;
    int32_t entryAfter;  // 0 none
    int32_t players;     // shown; 0 when the window is not told
  };
  const Case cases[] = {
      {"the first record of the name", "Flag_Field", 0, true, 3, 9},
      {"no record of the name", "Nowhere", 0, true, 0, 0},
      {"a current entry stays", "Flag_Field", 5, true, 5, 6},
      {"a name filling the field", std::string(24, 'L'), 0, true, 5, 6},
      {"a closed window is opened", "Flag_Field", 0, false, 3, 9},
  };
  auto* standBy = OpenAs<UIEntryQueueStandByWnd>(kWindowIdEntryQueueStandBy);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    queue->ResetState();
    if (c.current) {
      ASSERT_TRUE(queue->SelectEntryById(c.current));
    }
    windows.Reset();
    standBy->SetStatus("", 0, 0);
    windows.openWindows = {kWindowIdEntryQueue};
    if (c.windowOpen) windows.openWindows.push_back(kWindowIdEntryQueueStandBy);
    EXPECT_EQ(Feed(QueueStateOf(c.sent, 42)), GamePacketResult::kHandled);
    EXPECT_TRUE(queue->IsInQueue());
    EXPECT_EQ(windows.madeWindows, c.windowOpen ? std::vector<int>{} : std::vector<int>{kWindowIdEntryQueueStandBy});
    EXPECT_EQ(windows.closedWindows, std::vector<int>{kWindowIdEntryQueue});
    const EntryQueueRecord* entry = queue->GetCurrentEntry();
    EXPECT_EQ(entry ? entry->id : 0, c.entryAfter);
    EXPECT_EQ(standBy->GetRequiredPlayers(), c.players);
    EXPECT_EQ(standBy->GetWaitingNumber(), c.players ? 42 : 0);
    EXPECT_EQ(standBy->GetQueueName(), c.players ? c.sent : std::string());
  }
}

}  // namespace
