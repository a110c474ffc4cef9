// System notices: the user count's crowd words under one service, the whisper-block list counted
// from what arrived, the request answers' tables and free texts cut at their first NUL.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/messagenumbers.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"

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

}  // namespace
