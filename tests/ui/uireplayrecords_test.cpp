// The records windows write into a replay: layouts byte for byte, the cases that write nothing, and
// the playback side of the edit texts, which reads bytes from other players' files.
#include "ui/uireplayrecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/shell/shellstate.h"
#include "network/replaymgr.h"
#include "support/platform_fixture.h"
#include "ui/uiedittext.h"
#include "ui/uireplaysink.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"

namespace {

using Bytes = std::vector<uint8_t>;

// An edit control as the window base sees it.
class FakeEdit : public UIWindow, public UIEditTextAccess {
 public:
  explicit FakeEdit(std::string text, bool masked = false) : text(std::move(text)), masked(masked) {}
  int32_t GetWindowKind() override { return kEditWindowKind; }
  const char* GetEditText() override { return text.c_str(); }
  bool IsEditMasked() override { return masked; }
  void SetEditText(const char* t) override { text = t; }
  std::string text;
  bool masked;
};

class ReplayRecords : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    SetUIRecordSink([this](const Bytes& record, char mode) {
      records.push_back(record);
      modes.push_back(mode);
      return true;
    });
  }
  void TearDown() override {
    SetUIRecordSink(nullptr);
    InstanceCReplayMgr()->SetKind(CReplayMgr::kIdle);
    InstanceCReplayMgr()->ClearHeader();
    InstanceCReplayMgr()->SetOptionBlock(nullptr, 10);  // the header keeps its options
    InstanceUIWindowMgr()->Reset();
    PlatformTest::TearDown();
  }
  static void Record(bool windowEvents = false) {
    InstanceCReplayMgr()->SetKind(CReplayMgr::kRecording);
    const uint8_t on[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    InstanceCReplayMgr()->SetOptionBlock(windowEvents ? on : nullptr, 10);
  }
  static uint16_t Kind(const Bytes& r) { return static_cast<uint16_t>(r[2] | r[3] << 8); }

  std::vector<Bytes> records;
  std::vector<char> modes;
};

TEST_F(ReplayRecords, AFrameEventOfWindow12IsItsTwentySixBytes) {
  Record();
  ASSERT_TRUE(uirecord::RecordFrameEvent(12, 1, 2, 3, 4));
  const Bytes expected = {0xAE, 0x08, 0x84, 0x03, 0x1A, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                          0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00};
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], expected);
  EXPECT_EQ(modes[0], '*');
}

TEST_F(ReplayRecords, NothingIsWrittenWhileNotRecording) {
  const int32_t values[5] = {};
  EXPECT_FALSE(uirecord::RecordFrameEvent(12, 1, 2, 3, 4));
  EXPECT_FALSE(uirecord::RecordTextEvent(12, 1, 2, "x"));
  EXPECT_FALSE(uirecord::RecordQuestEvent(321, values));
  EXPECT_EQ(uirecord::RecordText(950, Bytes{1, 2}), 0);
  EXPECT_TRUE(records.empty());
}

TEST_F(ReplayRecords, AnItemEventIs401BytesWithItsTextsCutAt100) {
  Record();
  UIItemEventFields item;
  item.words[0] = 0x11223344;
  item.texts[0] = std::string(150, 'a');
  item.texts[2] = "end";
  item.options[20] = 0x7F;
  ASSERT_TRUE(uirecord::RecordItemEvent(8, -1, 5, 6, item));
  ASSERT_EQ(records.size(), 1u);
  const Bytes& r = records[0];
  ASSERT_EQ(r.size(), kUIRecordItemEventSize);
  EXPECT_EQ(Kind(r), kUIRecordItemEvent);
  EXPECT_EQ(r[6], 8);  // the writing window's id for -1
  EXPECT_EQ(r[18], 0x44);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r[51]), 100), std::string(100, 'a'));
  EXPECT_EQ(r[151], 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r[251])), "end");
  EXPECT_EQ(r[400], 0x7F);
}

TEST_F(ReplayRecords, ShopAndTextEventsHaveTheirFixedLengths) {
  Record();
  uirecord::RecordShopText(41, 7, std::string(300, 'z').c_str());
  uirecord::RecordTextEvent(41, 1, 2, "hello");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].size(), kUIRecordShopTextSize);
  EXPECT_EQ(records[0][113], 'z');
  EXPECT_EQ(records[1].size(), kUIRecordTextEventSize);
  EXPECT_EQ(records[1][18], 'h');
  EXPECT_EQ(records[1][23], 0);
}

TEST_F(ReplayRecords, AQuestEventIsNotWrittenDuringPlayback) {
  const int32_t values[5] = {1, 2, 3, 4, 5};
  Record();
  EXPECT_TRUE(uirecord::RecordQuestEvent(321, values));
  ShellState.ReplayPlaybackActive = true;
  EXPECT_FALSE(uirecord::RecordQuestEvent(321, values));
  ShellState.ReplayPlaybackActive = false;
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].size(), kUIRecordQuestEventSize);
}

TEST_F(ReplayRecords, TheCallersKindGoesOutUnstamped) {
  Record();
  EXPECT_EQ(uirecord::RecordText(950, Bytes{9, 8, 7}), 9);
  EXPECT_EQ(uirecord::RecordText(950, Bytes{}), 0);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], (Bytes{0xAE, 0x08, 0xB6, 0x03, 0x09, 0x00, 9, 8, 7}));
  EXPECT_EQ(modes[0], ')');
}

TEST_F(ReplayRecords, EditTextsRoundTripWithAMaskedFieldRecordedEmpty) {
  Record();
  UIWindow window;
  window.SetId(1);  // a window whose edit texts are kept
  auto* name = new FakeEdit("kafra");
  auto* password = new FakeEdit("secret", true);
  window.AddChild(name);
  window.AddChild(password);
  const int length = window.RecordEditTexts();
  ASSERT_EQ(records.size(), 1u);
  const Bytes& r = records[0];
  EXPECT_EQ(length, static_cast<int>(r.size()));
  EXPECT_EQ(r.size(), 14u + 4 + 5 + 4 + 0);
  EXPECT_EQ(modes[0], ')');
  EXPECT_EQ(r.end() - r.begin(), length);
  EXPECT_EQ(std::string(r.begin(), r.end()).find("secret"), std::string::npos);

  name->text = "changed";
  password->text = "changed";
  EXPECT_EQ(window.RestoreEditTexts(r.data() + 10, r.size() - 10), static_cast<int>(r.size()) - 10);
  EXPECT_EQ(name->text, "kafra");
  EXPECT_EQ(password->text, "changed") << "an empty entry leaves its box as it is";
}

TEST_F(ReplayRecords, AWindowWithoutEditsOrNotKeptWritesNothing) {
  Record();
  UIWindow plain;
  plain.SetId(1);
  EXPECT_EQ(plain.RecordEditTexts(), kUIRecordEditTextsEmpty);
  UIWindow notKept;
  notKept.SetId(2);
  notKept.AddChild(new FakeEdit("x"));
  EXPECT_EQ(notKept.RecordEditTexts(), 0);
  EXPECT_TRUE(records.empty());
}

TEST_F(ReplayRecords, EditTextsBeyondTheRecordLengthGiveNoRecord) {
  const std::vector<std::string> fits(1, std::string(0xFFFF - 18, 'a'));
  EXPECT_EQ(uirecord::BuildEditTexts(1, fits).size(), 0xFFFFu);
  const std::vector<std::string> tooLong(1, std::string(0xFFFF - 17, 'a'));
  EXPECT_TRUE(uirecord::BuildEditTexts(1, tooLong).empty());
  Record();
  UIWindow window;
  window.SetId(1);
  window.AddChild(new FakeEdit(std::string(70000, 'b')));
  EXPECT_EQ(window.RecordEditTexts(), 0);
  EXPECT_TRUE(records.empty());
}

// Bodies from a replay file: the count, then length and text per edit.
struct RestoreCase {
  const char* name;
  Bytes body;
  int consumed;
  std::string first;
  std::string second;
};

class RestoreEditTexts : public ReplayRecords, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreEditTexts, ChecksEveryLengthAgainstTheRecord) {
  UIWindow window;
  auto* a = new FakeEdit("a0");
  auto* b = new FakeEdit("b0");
  window.AddChild(a);
  window.AddChild(b);
  const RestoreCase& c = GetParam();
  EXPECT_EQ(window.RestoreEditTexts(c.body.data(), c.body.size()), c.consumed);
  EXPECT_EQ(a->text, c.first);
  EXPECT_EQ(b->text, c.second);
}

Bytes Body(std::initializer_list<uint32_t> words, const std::string& tail = "") {
  Bytes out;
  for (uint32_t w : words) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(w >> (8 * i)));
  }
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

Bytes TwoTexts(const std::string& x, const std::string& y) {
  Bytes out = Body({2, static_cast<uint32_t>(x.size())}, x);
  Bytes second = Body({static_cast<uint32_t>(y.size())}, y);
  out.insert(out.end(), second.begin(), second.end());
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, RestoreEditTexts,
    ::testing::Values(RestoreCase{"CountZero", Body({0}), 0, "a0", "b0"}, RestoreCase{"Empty", Bytes{}, 0, "a0", "b0"},
                      RestoreCase{"Two", TwoTexts("one", "two"), 18, "one", "two"},
                      RestoreCase{"CountAboveEdits", Body({5, 1}, "x"), 9, "x", "b0"},
                      RestoreCase{"LengthPastTheEnd", Body({2, 100}, "short"), 4, "a0", "b0"},
                      RestoreCase{"SecondLengthMissing", Body({2, 1}, "x"), 9, "x", "b0"},
                      RestoreCase{"HugeLength", Body({1, 0xFFFFFFFFu}), 4, "a0", "b0"},
                      RestoreCase{"CutAt259", TwoTexts(std::string(300, 'c'), "d"), 313, std::string(259, 'c'), "d"},
                      RestoreCase{"EmptyFirstKeepsItsBox", TwoTexts("", "z"), 13, "a0", "z"},
                      RestoreCase{"EmbeddedZero", TwoTexts(std::string("ab\0cd", 5), "e"), 18, "ab", "e"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReplayRecords, Window321RecordsItsOpeningAndItsClosing) {
  Record(true);
  UIWindowMgr& manager = *InstanceUIWindowMgr();
  manager.CreateWindowById(321);
  manager.CloseWindowById(321);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], (Bytes{0xAE, 0x08, 0x8D, 0x03, 0x0A, 0x00, 0x41, 0x01, 0x00, 0x00}));
  EXPECT_EQ(records[1], (Bytes{0xAE, 0x08, 0x92, 0x03, 0x0A, 0x00, 0x41, 0x01, 0x00, 0x00}));
}

TEST_F(ReplayRecords, WindowEventsNeedTheirOptions) {
  Record(false);
  InstanceUIWindowMgr()->CloseWindowById(321);
  EXPECT_TRUE(records.empty());
}

}  // namespace
