// The captcha packets: pictures filled only by data of their own key and never past their size,
// the notices and boxes of the results, and the outcome that ends the session.
#include "modes/game/packets/captchapictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "support/context_fakes.h"
#include "support/game_packet_fixture.h"
#include "support/request_checks.h"
#include "ui/windowids.h"

namespace {

using kestest::PutLE;

std::vector<uint8_t> PictureStart(uint16_t id, uint16_t size, const std::string& key) {
  std::vector<uint8_t> p;
  PutLE(p, id, 2);
  if (id == kPacketCaptchaPreviewStart) PutLE(p, 0, 4);
  PutLE(p, size, 2);
  p.insert(p.end(), key.begin(), key.end());
  return p;
}

std::vector<uint8_t> PictureData(uint16_t id, const std::string& key, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> p;
  PutLE(p, id, 2);
  PutLE(p, 8 + data.size(), 2);
  p.insert(p.end(), key.begin(), key.end());
  p.insert(p.end(), data.begin(), data.end());
  return p;
}

std::vector<uint8_t> Result32(uint16_t id, uint32_t value) {
  std::vector<uint8_t> p;
  PutLE(p, id, 2);
  PutLE(p, value, 4);
  return p;
}

class CaptchaPackets : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    Captchas.Reset();
    for (const auto& [id, text] : kCaptchaTexts) SetMsgStringForTest(id, text);
  }
  void TearDown() override {
    for (const auto& [id, text] : kCaptchaTexts) SetMsgStringForTest(id, nullptr);
    Captchas.Reset();
    GamePacketTest::TearDown();
  }
  static constexpr std::pair<int, const char*> kCaptchaTexts[] = {
      {2869, "timed out"},     {2870, "wrong answer"},     {2871, "right answer"}, {2877, "reported"},
      {2878, "report failed"}, {2879, "reported already"}, {2881, "no window"},    {2882, "answer failed"}};
  kestest::WindowNoticeSpy spy;
};

struct PictureCase {
  uint16_t start, data;
  CaptchaPicture CaptchaState::*picture;
};

TEST_F(CaptchaPackets, PicturesTakeOnlyTheirOwnKeyAndSize) {
  const PictureCase cases[] = {
      {kPacketMacroDetectorImageStart, kPacketMacroDetectorImageData, &CaptchaState::detector},
      {kPacketCaptchaPreviewStart, kPacketCaptchaPreviewData, &CaptchaState::preview},
  };
  for (const PictureCase& c : cases) {
    Feed(PictureStart(c.start, 5, "KEY1"));
    Feed(PictureData(c.data, "KEY2", {9, 9}));
    const CaptchaPicture& picture = Captchas.*c.picture;
    EXPECT_EQ(picture.received, 0u) << "another key changes nothing";
    Feed(PictureData(c.data, "KEY1", {1, 2, 3}));
    Feed(PictureData(c.data, "KEY1", {4, 5, 6, 7}));
    EXPECT_EQ(picture.buffer, (std::vector<uint8_t>{1, 2, 3, 4, 5})) << "nothing past the announced size";
    Feed(PictureStart(c.start, 2, "KEY1"));
    EXPECT_EQ(picture.buffer, (std::vector<uint8_t>{0, 0})) << "the same key: a new zeroed buffer";
  }
}

TEST_F(CaptchaPackets, ADetectorCheckUnderWayKeepsItsPicture) {
  Feed(PictureStart(kPacketMacroDetectorImageStart, 2, "AAAA"));
  std::vector<uint8_t> start;
  PutLE(start, kPacketMacroDetectorStart, 2);
  PutLE(start, 3, 1);
  PutLE(start, 60000, 4);
  Feed(start);
  EXPECT_TRUE(Captchas.detectorStarted);
  EXPECT_EQ(Captchas.triesLeft, 3);
  Feed(PictureStart(kPacketMacroDetectorImageStart, 9, "BBBB"));
  EXPECT_TRUE(Captchas.detector.HasKey(std::vector<uint8_t>{'A', 'A', 'A', 'A'}));
  Feed(Result32(kPacketMacroDetectorResult, 2));
  ASSERT_EQ(spy.boxes.size(), 1u);
  EXPECT_EQ(spy.boxes[0].text, "right answer");
  EXPECT_FALSE(Captchas.detectorStarted);
  EXPECT_TRUE(MessagesTo(-1).empty()) << "the right answer keeps the player in the game";
}

TEST_F(CaptchaPackets, AFailedCheckEndsTheSession) {
  for (const std::pair<uint32_t, const char*>& c :
       {std::pair<uint32_t, const char*>{0, "timed out"}, {1, "wrong answer"}}) {
    spy.Reset();
    trace.clear();
    Feed(Result32(kPacketMacroDetectorResult, c.first));
    ASSERT_EQ(spy.boxes.size(), 1u);
    EXPECT_EQ(spy.boxes[0].text, c.second);
    EXPECT_EQ(MessagesTo(-1), std::vector<int>{kModeMsgQuit});
  }
  trace.clear();
  Feed(Result32(kPacketMacroDetectorResult, 3));
  EXPECT_TRUE(MessagesTo(-1).empty());
}

TEST_F(CaptchaPackets, ResultsHaveTheirNotices) {
  const std::pair<std::vector<uint8_t>, const char*> cases[] = {
      {Result32(kPacketMacroReportResult, 0), "reported"},
      {Result32(kPacketMacroReportResult, 1), "report failed"},
      {Result32(kPacketMacroReportResult, 2), "reported already"},
      {PictureStart(kPacketCaptchaPreviewStart, 0, "KKKK"), nullptr},
  };
  for (const auto& [packet, line] : cases) {
    spy.Reset();
    Feed(packet);
    EXPECT_EQ(spy.ChatLineTexts(), line ? std::vector<std::string>{line} : std::vector<std::string>{});
  }
  spy.Reset();
  std::vector<uint8_t> wrongId = Result32(kPacketCaptchaPreviewStart, 1);
  PutLE(wrongId, 0, 2);
  PutLE(wrongId, 0, 4);
  Feed(wrongId);
  std::vector<uint8_t> register1;
  PutLE(register1, kPacketCaptchaRegisterResult, 2);
  register1.insert(register1.end(), {'K', 'E', 'Y', '1'});
  PutLE(register1, 1, 4);
  Feed(register1);
  register1[6] = 0;
  Feed(register1);
  EXPECT_EQ(spy.ChatLineTexts(), (std::vector<std::string>{"wrong captcha ID.", "answer failed", "no window"}));
  for (const auto& call : spy.managerMessages) EXPECT_EQ(call.a2, 0xFF);
  Feed(Result32(kPacketMacroReportResult, 3));
  EXPECT_EQ(spy.ChatLineTexts().size(), 3u);
}

TEST_F(CaptchaPackets, TheSuspectsAreTheIdsThatArrived) {
  std::vector<uint8_t> p;
  PutLE(p, kPacketMacroReporterList, 2);
  PutLE(p, 4, 2);
  Feed(p);
  EXPECT_TRUE(Captchas.suspects.empty());
  p[2] = 100;  // a length field past what arrives
  PutLE(p, 7001, 4);
  PutLE(p, 7002, 4);
  PutLE(p, 70, 2);  // a torn third id
  Feed(p);
  EXPECT_EQ(Captchas.suspects, (std::vector<uint32_t>{7001, 7002}));
}

}  // namespace
