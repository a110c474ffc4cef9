// The manager's state blocks in a replay: written from the open windows, read back into windows
// opened by id, and bytes that run past their record left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/taggedrecord.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/uiwindowmgr.h"

namespace {

using Bytes = std::vector<uint8_t>;
using kestest::FakeWindow;

// A window that gives one state record and keeps what each message 123 hands it.
class StatefulWindow : public FakeWindow {
 public:
  using FakeWindow::FakeWindow;
  UIStateRecords GetStateRecords() override { return {UIStateRecord{7, {1, 2, 3}}}; }
  int64_t HandleMessage(UIWindow* s, int m, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (m == kWndMsgRestoreState) {
      restored.assign(reinterpret_cast<const uint8_t*>(a1), reinterpret_cast<const uint8_t*>(a1) + a2);
      deliveries.push_back(restored);
    }
    return FakeWindow::HandleMessage(s, m, a1, a2, a3, a4);
  }
  Bytes restored;
  std::vector<Bytes> deliveries;
};

Bytes Record(uint16_t tag, const Bytes& body = {}) {
  Bytes out;
  MakeTaggedRecord(out, tag, body.data(), static_cast<uint32_t>(body.size()));
  return out;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

class StateBlocks : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    makers.Set(16, [this] { return new StatefulWindow("say", &log); });  // its state is recorded
    makers.Set(38, [this] { return new StatefulWindow("tip", &log); });  // its state is not
  }
  kestest::ScopedWindowMakers makers;
};

TEST_F(StateBlocks, TheManagerValueRoundTrips) {
  Manager().m_savedStateValue = 0x01020304;
  const Bytes block = Manager().CollectManagerState();
  EXPECT_EQ(block, Join({Record(25000), Record(25010, {4, 3, 2, 1}), Record(25001)}));
  Manager().m_savedStateValue = 0;
  EXPECT_EQ(Manager().RestoreManagerState(block.data(), block.size()), block.size());
  EXPECT_EQ(Manager().m_savedStateValue, 0x01020304);
}

TEST_F(StateBlocks, OnlyWindowsWhoseStateIsKeptAreWrittenAndReadBack) {
  Manager().CreateWindowById(16);
  Manager().CreateWindowById(38);
  const Bytes block = Manager().CollectWindowStates();
  const Bytes expected = Join({Record(20000), Record(20116, Record(7, {1, 2, 3})), Record(20001)});
  EXPECT_EQ(block, expected);
  Manager().RemoveAllWindows();
  EXPECT_EQ(Manager().RestoreWindowStates(block.data(), block.size()), static_cast<int64_t>(block.size()));
  auto* say = dynamic_cast<StatefulWindow*>(Manager().FindWindowById(16));
  ASSERT_NE(say, nullptr);
  EXPECT_EQ(say->restored, Record(7, {1, 2, 3}));
}

TEST_F(StateBlocks, TheEmptyBlockIsSkippedWhole) {
  const Bytes block = Join({UIWindowMgr::MakeEmptyStateBlock(), Record(1)});
  EXPECT_EQ(UIWindowMgr::SkipEmptyStateBlock(block.data(), block.size()), 12u);
  EXPECT_EQ(UIWindowMgr::SkipEmptyStateBlock(block.data() + 12, block.size() - 12), 0u);
}

TEST_F(StateBlocks, ARecordRunningPastItsEndStopsTheReadingBeforeIt) {
  Bytes block = Join({Record(20000), Record(20116, {9, 9, 9, 9})});
  block.resize(block.size() - 1);  // the window record lost its last byte
  EXPECT_EQ(Manager().RestoreWindowStates(block.data(), block.size()), 6);
  EXPECT_EQ(Manager().FindWindowById(16), nullptr);
  Bytes header = Join({Record(20000), Record(20116)});
  header.resize(header.size() - 2);  // a window record's header cut short
  EXPECT_EQ(Manager().RestoreWindowStates(header.data(), header.size()), 6);
  EXPECT_EQ(Manager().FindWindowById(16), nullptr);
}

TEST_F(StateBlocks, TheMarkerRecordIsSixBytes) {
  const uint8_t any = 0x55;
  Bytes record;
  MakeTaggedRecord(record, 20000, &any, 0);
  EXPECT_EQ(record, (Bytes{0x20, 0x4E, 0x00, 0x00, 0x00, 0x00}));
}

// The stream's answers: the offset where reading stopped, or -1 without a 20000 to start it.
struct StreamCase {
  const char* name;
  Bytes stream;
  int64_t read;
  bool opensSay;
};

class StreamAnswers : public StateBlocks, public testing::WithParamInterface<StreamCase> {};

TEST_P(StreamAnswers, AnswerTheOffsetReached) {
  const StreamCase& c = GetParam();
  EXPECT_EQ(Manager().RestoreWindowStates(c.stream.data(), c.stream.size()), c.read);
  EXPECT_EQ(Manager().FindWindowById(16) != nullptr, c.opensSay);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, StreamAnswers,
    testing::Values(
        StreamCase{"OnlyStartAndEnd", Join({Record(20000), Record(20001)}), 12, false},
        StreamCase{"NoEndReadToTheLastByte", Join({Record(20000), Record(20116, {1, 2})}), 14, true},
        StreamCase{"EndStopsBeforeTrailingBytes", Join({Record(20000), Record(20001), Record(20116, {1})}), 12, false},
        StreamCase{"OtherTagsAreSkipped", Join({Record(20000), Record(20450, {1, 2, 3}), Record(20001)}), 21, false},
        StreamCase{"WrongFirstTag", Join({Record(20001), Record(20116)}), -1, false},
        StreamCase{"Empty", Bytes{}, -1, false}, StreamCase{"HeaderCutShort", Bytes{0x20, 0x4E, 0, 0}, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateBlocks, AnEmptyWindowRecordOpensTheWindowWithoutMessage123) {
  const Bytes stream = Join({Record(20000), Record(20116), Record(20001)});
  EXPECT_EQ(Manager().RestoreWindowStates(stream.data(), stream.size()), 18);
  auto* say = dynamic_cast<StatefulWindow*>(Manager().FindWindowById(16));
  ASSERT_NE(say, nullptr);
  EXPECT_TRUE(say->deliveries.empty());
  // Read again, the open window stays the one window of the id.
  Manager().RestoreWindowStates(stream.data(), stream.size());
  EXPECT_EQ(Manager().FindWindowById(16), say);
  EXPECT_TRUE(say->deliveries.empty());
}

TEST_F(StateBlocks, TwoRecordsOfOneWindowDeliverTwoMessagesInOrder) {
  const Bytes stream = Join({Record(20000), Record(20116, {1}), Record(20116, {2, 3}), Record(20001)});
  Manager().RestoreWindowStates(stream.data(), stream.size());
  auto* say = dynamic_cast<StatefulWindow*>(Manager().FindWindowById(16));
  ASSERT_NE(say, nullptr);
  EXPECT_EQ(say->deliveries, (std::vector<Bytes>{{1}, {2, 3}}));
}

}  // namespace
