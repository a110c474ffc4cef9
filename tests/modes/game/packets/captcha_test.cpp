// The captcha packets on their windows: pictures filled only by data of their own key and never
// past their size, unpacked once whole, the detector's start and outcome (which ends the session
// on a failure), the preview, the suspects the reporter lists, and the notices and boxes.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "context/macroreporterrecord.h"
#include "core/lebytes.h"
#include "core/schedule/timescheduler.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/context_fakes.h"
#include "support/game_packet_fixture.h"
#include "support/image_writers.h"
#include "support/request_checks.h"
#include "support/temp_dir.h"
#include "ui/controls/editctrl.h"
#include "ui/uihooks.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialogparts.h"
#include "windows/shop/captchapreviewwnd.h"
#include "windows/shop/captcharegisterwnd.h"
#include "windows/shop/macrodetectorwnd.h"
#include "windows/shop/macroreporterwnd.h"

namespace {

using kestest::PutLE;

std::vector<uint8_t> CaptchaStartPacket(uint16_t id, uint16_t size, const std::string& key) {
  std::vector<uint8_t> p;
  PutLE(p, id, 2);
  if (id == kPacketCaptchaPreviewStart) PutLE(p, 0, 4);
  PutLE(p, size, 2);
  p.insert(p.end(), key.begin(), key.end());
  return p;
}

std::vector<uint8_t> CaptchaDataPacket(uint16_t id, const std::string& key, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> p;
  PutLE(p, id, 2);
  PutLE(p, 8 + data.size(), 2);
  p.insert(p.end(), key.begin(), key.end());
  p.insert(p.end(), data.begin(), data.end());
  return p;
}

std::vector<uint8_t> CaptchaResult32(uint16_t id, uint32_t value) {
  std::vector<uint8_t> p;
  PutLE(p, id, 2);
  PutLE(p, value, 4);
  return p;
}

std::vector<uint8_t> DetectorStartPacket(uint8_t tries, uint32_t limitMs) {
  std::vector<uint8_t> p;
  PutLE(p, kPacketMacroDetectorStart, 2);
  PutLE(p, tries, 1);
  PutLE(p, limitMs, 4);
  return p;
}

std::vector<uint8_t> CaptchaPack(const std::vector<uint8_t>& bytes) {
  uLongf length = compressBound(static_cast<uLong>(bytes.size()));
  std::vector<uint8_t> packed(length);
  compress(packed.data(), &length, bytes.data(), static_cast<uLong>(bytes.size()));
  packed.resize(length);
  return packed;
}

// A grey BMP of the size, packed as the server sends it.
std::vector<uint8_t> PackedCaptchaBmp(int width, int height) {
  const std::vector<uint32_t> grey(static_cast<size_t>(width) * static_cast<size_t>(height),
                                   kestest::Rgb(128, 128, 128));
  return CaptchaPack(kestest::MakeBmp24(width, height, grey));
}

// A captcha as registered: 220 x 90 in 8 bits, packed.
std::vector<uint8_t> PackedCaptchaBmp8() {
  std::vector<uint8_t> indices(static_cast<size_t>(CaptchaPicture::kWidth) * CaptchaPicture::kHeight);
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint8_t>(i / CaptchaPicture::kWidth % 2);
  kestest::BmpOptions bits8;
  bits8.bits = 8;
  return CaptchaPack(kestest::MakeBmp8(CaptchaPicture::kWidth, CaptchaPicture::kHeight,
                                       {kestest::Rgb(0, 0, 0), kestest::Rgb(255, 255, 255)}, indices, bits8));
}

class CaptchaPackets : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    plat::SetClock(&clock);
    for (const auto& [id, text] : kCaptchaTexts) SetMsgStringForTest(id, text);
    CharacterDialogs.packetSink = [this](const std::vector<uint8_t>& packet) { sent.push_back(packet); };
    MacroReporterRecord.Reset();
  }
  void TearDown() override {
    for (int id : {kWindowIdCaptchaRegister, kWindowIdMacroDetector, kWindowIdMacroReporter, kWindowIdCaptchaPreview}) {
      InstanceUIWindowMgr()->CloseWindowById(id);
    }
    for (const auto& [id, text] : kCaptchaTexts) SetMsgStringForTest(id, nullptr);
    CharacterDialogs.Reset();
    plat::SetClock(nullptr);
    GamePacketTest::TearDown();
    // The reporter saved its list when the manager deleted it.
    MacroReporterRecord.Reset();
  }
  template <class Window>
  Window* Found() const {
    return dynamic_cast<Window*>(InstanceUIWindowMgr()->FindWindowById(Window::kWindowId));
  }
  static constexpr std::pair<int, const char*> kCaptchaTexts[] = {
      {2869, "timed out"},     {2870, "wrong answer"},     {2871, "right answer"},    {2877, "reported"},
      {2878, "report failed"}, {2879, "reported already"}, {2881, "no window"},       {2882, "answer failed"},
      {2880, "registered"},    {2875, "wrong, %d left"},   {2876, "report %d users?"}};
  kestest::WindowNoticeSpy spy;
  plat::FakeClock clock{5000};
  std::vector<std::vector<uint8_t>> sent;
};

struct CaptchaPictureCase {
  const char* name;
  uint16_t start, data;
  CaptchaPicture& (*picture)();
};

CaptchaPicture& DetectorPicture() {
  return dynamic_cast<UIMacroDetectorWnd*>(InstanceUIWindowMgr()->FindWindowById(kWindowIdMacroDetector))->Picture();
}
CaptchaPicture& PreviewPicture() {
  return dynamic_cast<UICaptchaPreviewWnd*>(InstanceUIWindowMgr()->FindWindowById(kWindowIdCaptchaPreview))->Picture();
}

const CaptchaPictureCase kCaptchaPictureCases[] = {
    {"detector", kPacketMacroDetectorImageStart, kPacketMacroDetectorImageData, &DetectorPicture},
    {"preview", kPacketCaptchaPreviewStart, kPacketCaptchaPreviewData, &PreviewPicture},
};

TEST_F(CaptchaPackets, PicturesTakeOnlyTheirOwnKeyAndSize) {
  for (const CaptchaPictureCase& c : kCaptchaPictureCases) {
    SCOPED_TRACE(c.name);
    Feed(CaptchaStartPacket(c.start, 5, "KEY1"));
    CaptchaPicture& picture = c.picture();
    EXPECT_EQ(
        InstanceUIWindowMgr()
            ->FindWindowById(c.start == kPacketCaptchaPreviewStart ? kWindowIdCaptchaPreview : kWindowIdMacroDetector)
            ->GetShow(),
        0)
        << "hidden while the picture comes";
    Feed(CaptchaDataPacket(c.data, "KEY2", {9, 9}));
    EXPECT_EQ(picture.received, 0u) << "another key changes nothing";
    Feed(CaptchaDataPacket(c.data, "KEY1", {1, 2, 3}));
    EXPECT_EQ(picture.buffer, (std::vector<uint8_t>{1, 2, 3, 0, 0}));
    Feed(CaptchaDataPacket(c.data, "KEY1", {4, 5, 6, 7}));
    EXPECT_TRUE(picture.buffer.empty()) << "a piece past the announced size drops the picture";
    EXPECT_EQ(picture.received, 0u);
  }
  // The preview takes a second start of the same key: the key stays, the buffer is new.
  Feed(CaptchaStartPacket(kPacketCaptchaPreviewStart, 2, "KEY1"));
  EXPECT_EQ(PreviewPicture().buffer, (std::vector<uint8_t>{0, 0}));
  EXPECT_TRUE(PreviewPicture().HasKey(std::vector<uint8_t>{'K', 'E', 'Y', '1'}));
  // The detector's open window ignores a new start.
  Feed(CaptchaStartPacket(kPacketMacroDetectorImageStart, 9, "KEY9"));
  EXPECT_TRUE(DetectorPicture().buffer.empty());
  EXPECT_FALSE(DetectorPicture().HasKey(std::vector<uint8_t>{'K', 'E', 'Y', '9'}));
}

// A whole picture unpacks and shows; the detector tells the server it arrived even when it does not
// unpack (a picture past the 39,600-byte limit is refused, not cut).
TEST_F(CaptchaPackets, AWholePictureUnpacksWithinItsLimit) {
  struct Case {
    const char* name;
    std::vector<uint8_t> packed;
    bool shown;
  };
  const Case cases[] = {
      {"a 60 x 40 picture", PackedCaptchaBmp(60, 40), true},
      {"a registered 220 x 90 picture of 8 bits", PackedCaptchaBmp8(), true},
      {"past the limit", CaptchaPack(std::vector<uint8_t>(CaptchaPicture::kUnpackedBytes + 1, 'B')), false},
      {"no zlib stream", std::vector<uint8_t>(30, 0x55), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sent.clear();
    const size_t linesBefore = InstanceUIWindowMgr()->ChatLines().size();
    InstanceUIWindowMgr()->CloseWindowById(kWindowIdMacroDetector);
    InstanceUIWindowMgr()->CloseWindowById(kWindowIdCaptchaPreview);
    const auto half = static_cast<std::ptrdiff_t>(c.packed.size() / 2);
    const std::vector<uint8_t> front(c.packed.begin(), c.packed.begin() + half);
    const std::vector<uint8_t> back(c.packed.begin() + half, c.packed.end());
    const auto size = static_cast<uint16_t>(c.packed.size());
    for (const CaptchaPictureCase& w : kCaptchaPictureCases) {
      Feed(CaptchaStartPacket(w.start, size, "PICT"));
      Feed(CaptchaDataPacket(w.data, "PICT", front));
    }
    EXPECT_TRUE(sent.empty()) << "nothing told before the last piece";
    for (const CaptchaPictureCase& w : kCaptchaPictureCases) Feed(CaptchaDataPacket(w.data, "PICT", back));
    EXPECT_EQ(sent, (std::vector<std::vector<uint8_t>>{{0x5A, 0x0A}}));
    EXPECT_EQ(Found<UIMacroDetectorWnd>()->HasPicture(), c.shown);
    EXPECT_EQ(Found<UICaptchaPreviewWnd>()->HasPicture(), c.shown);
    EXPECT_EQ(Found<UICaptchaPreviewWnd>()->GetShow(), c.shown ? 1 : 0);
    // Each window that could not show its picture says so.
    const std::vector<std::string>& lines = InstanceUIWindowMgr()->ChatLines();
    EXPECT_EQ(std::count(lines.begin() + static_cast<std::ptrdiff_t>(linesBefore), lines.end(), "image size error"),
              c.shown ? 0 : 2);
  }
}

TEST_F(CaptchaPackets, TheDetectorStartsAndRestartsItsCountdown) {
  Feed(DetectorStartPacket(3, 90000));
  EXPECT_EQ(Found<UIMacroDetectorWnd>(), nullptr) << "no window, no start";
  Feed(CaptchaStartPacket(kPacketMacroDetectorImageStart, 2, "AAAA"));
  UIMacroDetectorWnd* window = Found<UIMacroDetectorWnd>();
  ASSERT_NE(window, nullptr);
  Feed(DetectorStartPacket(3, 90000));
  EXPECT_EQ(window->GetShow(), 1);
  EXPECT_EQ(window->TriesLeft(), 3);
  EXPECT_EQ(window->Notice(), "") << "the first start shows no notice";
  EXPECT_EQ(UIMacroDetectorWnd::ClockText(window->RemainingMs()), " 1 : 30");
  clock.Sleep(28500);
  EXPECT_EQ(UIMacroDetectorWnd::ClockText(window->RemainingMs()), " 1 :  1");
  Feed(DetectorStartPacket(2, 45000));
  EXPECT_EQ(window->Notice(), "wrong, 2 left");
  // The bar keeps the first limit's scale: a shorter second limit starts with a shorter bar.
  EXPECT_EQ(UIMacroDetectorWnd::BarWidthFor(window->RemainingMs(), 90000), 110);
  clock.Sleep(UIMacroDetectorWnd::kNoticeMs + 1);
  window->OnProcess();
  EXPECT_EQ(window->Notice(), "");
  clock.Sleep(45000);
  EXPECT_EQ(window->RemainingMs(), 0u);
}

TEST_F(CaptchaPackets, TheManagerKeepsTheDetectorsAnswerFieldWhileItIsOpen) {
  Feed(CaptchaStartPacket(kPacketMacroDetectorImageStart, 2, "AAAA"));
  UIMacroDetectorWnd* window = Found<UIMacroDetectorWnd>();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->Answer(), nullptr);
  EXPECT_EQ(InstanceUIWindowMgr()->m_macroDetectorControl, window->Answer());
  InstanceUIWindowMgr()->CloseWindowById(kWindowIdMacroDetector);
  EXPECT_EQ(InstanceUIWindowMgr()->m_macroDetectorControl, nullptr);
}

TEST_F(CaptchaPackets, TheDetectorSendsEachAnswerOnce) {
  Feed(CaptchaStartPacket(kPacketMacroDetectorImageStart, 2, "AAAA"));
  UIMacroDetectorWnd* window = Found<UIMacroDetectorWnd>();
  ASSERT_NE(window, nullptr);
  window->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
  EXPECT_TRUE(sent.empty()) << "an empty answer sends nothing";
  const std::string answer = "ABCDEFGHIJKLMNOPQR";  // 18 bytes: cut to the field
  window->Answer()->SetText(answer.c_str());
  window->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
  window->Answer()->SetText(answer.c_str());
  window->HandleMessage(nullptr, kWndMsgCommand, UIMacroDetectorWnd::kAnswerButtonId, 0, 0, 0);
  ASSERT_EQ(sent.size(), 1u);
  std::vector<uint8_t> expected{0x5C, 0x0A};
  expected.insert(expected.end(), answer.begin(), answer.begin() + 16);
  EXPECT_EQ(sent[0], expected);
}

TEST_F(CaptchaPackets, TheRightAnswerClosesTheDetector) {
  Feed(CaptchaStartPacket(kPacketMacroDetectorImageStart, 2, "AAAA"));
  Feed(CaptchaResult32(kPacketMacroDetectorResult, 2));
  ASSERT_EQ(spy.boxes.size(), 1u);
  EXPECT_EQ(spy.boxes[0].text, "right answer");
  EXPECT_EQ(Found<UIMacroDetectorWnd>(), nullptr);
  EXPECT_TRUE(MessagesTo(-1).empty()) << "the right answer keeps the player in the game";
}

TEST_F(CaptchaPackets, AFailedCheckEndsTheSession) {
  for (const std::pair<uint32_t, const char*>& c :
       {std::pair<uint32_t, const char*>{0, "timed out"}, {1, "wrong answer"}}) {
    spy.Reset();
    trace.clear();
    Feed(CaptchaResult32(kPacketMacroDetectorResult, c.first));
    ASSERT_EQ(spy.boxes.size(), 1u);
    EXPECT_EQ(spy.boxes[0].text, c.second);
    EXPECT_EQ(MessagesTo(-1), std::vector<int>{kModeMsgQuit});
  }
  trace.clear();
  Feed(CaptchaResult32(kPacketMacroDetectorResult, 3));
  EXPECT_TRUE(MessagesTo(-1).empty());
}

TEST_F(CaptchaPackets, ResultsHaveTheirNotices) {
  const std::pair<std::vector<uint8_t>, const char*> cases[] = {
      {CaptchaResult32(kPacketMacroReportResult, 0), "reported"},
      {CaptchaResult32(kPacketMacroReportResult, 1), "report failed"},
      {CaptchaResult32(kPacketMacroReportResult, 2), "reported already"},
      {CaptchaResult32(kPacketMacroReportResult, 3), nullptr},
      {CaptchaStartPacket(kPacketCaptchaPreviewStart, 0, "KKKK"), nullptr},
  };
  for (const auto& [packet, line] : cases) {
    spy.Reset();
    Feed(packet);
    EXPECT_EQ(spy.ChatLineTexts(), line ? std::vector<std::string>{line} : std::vector<std::string>{});
  }
  spy.Reset();
  std::vector<uint8_t> wrongId = CaptchaResult32(kPacketCaptchaPreviewStart, 1);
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
}

TEST_F(CaptchaPackets, TheRegistrationIsConfirmedOnlyInItsWindow) {
  const std::vector<uint8_t> registered{0x55, 0x0A};
  Feed(registered);
  EXPECT_TRUE(spy.boxes.empty()) << "no window, no box";
  auto* window = dynamic_cast<UICaptchaRegisterWnd*>(InstanceUIWindowMgr()->CreateWindowById(kWindowIdCaptchaRegister));
  ASSERT_NE(window, nullptr);
  window->SetButtonState(1);
  EXPECT_TRUE(window->IsButtonDisabled());
  Feed(registered);
  EXPECT_FALSE(window->IsButtonDisabled());
  ASSERT_EQ(spy.boxes.size(), 1u);
  EXPECT_EQ(spy.boxes[0].text, "registered");
}

TEST_F(CaptchaPackets, TheReporterListsThePlayersTheWorldShowsOnce) {
  std::vector<uint8_t> p;
  PutLE(p, kPacketMacroReporterList, 2);
  PutLE(p, 4, 2);
  for (uint32_t id : {7001u, 7002u, 7003u, 7001u, 7004u}) PutLE(p, id, 4);
  PutLE(p, 70, 2);                     // a torn last id
  Feed(p);                             // no window: nothing to list in
  AddTracedActor(7001)->m_job = 1;     // a player job
  AddTracedActor(7002)->m_job = 1002;  // a monster
  AddTracedActor(7004)->m_job = 4;
  mode->m_nameCards.UpdateName(7001, "Aria");
  mode->m_nameCards.UpdateName(7004, "Bron");
  auto* window = dynamic_cast<UIMacroReporterWnd*>(InstanceUIWindowMgr()->CreateWindowById(kWindowIdMacroReporter));
  ASSERT_NE(window, nullptr);
  Feed(p);
  std::vector<std::pair<uint32_t, std::string>> listed;
  for (const MacroSuspectRecord& s : window->Suspects()) listed.emplace_back(s.actorId, s.name);
  EXPECT_EQ(listed, (std::vector<std::pair<uint32_t, std::string>>{{7001, "Aria"}, {7004, "Bron"}}));
}

// A character clicked in the world while the reporter picks: only a player character the world
// shows is listed, under its name card's name, once.
TEST_F(CaptchaPackets, TheReporterTakesAClickedPlayerCharacterOnce) {
  AddTracedActor(7001)->m_job = 1;
  AddTracedActor(7002)->m_job = 1002;
  mode->m_nameCards.UpdateName(7001, "Aria");
  GetUIHooks().actorName = [this](int32_t id) {
    std::string name;
    mode->GetActorName(name, static_cast<uint32_t>(id));
    return name;
  };
  auto* window = dynamic_cast<UIMacroReporterWnd*>(InstanceUIWindowMgr()->CreateWindowById(kWindowIdMacroReporter));
  ASSERT_NE(window, nullptr);
  for (int32_t id : {7001, 7002, 7003, 7001}) window->TakeActor(id);
  GetUIHooks().actorName = [](int32_t) { return std::string(); };
  ASSERT_EQ(window->Suspects().size(), 1u);
  EXPECT_EQ(window->Suspects()[0].name, "Aria");
  EXPECT_EQ(window->Suspects()[0].job, 1);
  EXPECT_EQ(window->Rows().size(), 1u);
}

// The server took the answer: the chosen picture goes up in pieces of at most 1,024 bytes, each
// with the server's key, and nothing goes without a picture.
TEST_F(CaptchaPackets, ATakenAnswerUploadsTheChosenPictureInPieces) {
  kestest::TempDir dir;
  const std::string oldFolder = ShellState.CurrentDirectory;
  ShellState.CurrentDirectory = dir.Path();
  std::filesystem::create_directory(UICaptchaRegisterWnd::CaptchaFolder());
  std::vector<uint8_t> indices(static_cast<size_t>(CaptchaPicture::kWidth) * CaptchaPicture::kHeight);
  uint32_t noise = 12345;
  for (uint8_t& index : indices) {
    noise = noise * 1103515245u + 12345u;
    index = static_cast<uint8_t>((noise >> 16) & 1);
  }
  kestest::BmpOptions bits8;
  bits8.bits = 8;
  const std::vector<uint8_t> bmp =
      kestest::MakeBmp8(CaptchaPicture::kWidth, CaptchaPicture::kHeight,
                        {kestest::Rgb(0, 0, 0), kestest::Rgb(255, 255, 255)}, indices, bits8);
  ASSERT_TRUE(plat::WriteFileAtomically(UICaptchaRegisterWnd::CaptchaFolder() + "/noise.bmp", bmp.data(), bmp.size()));
  const bool ownScheduler = CTimeScheduler::CreateInstance();
  CTimeScheduler* scheduler = InstanceCTimeScheduler();
  ASSERT_NE(scheduler, nullptr);
  std::vector<std::vector<uint8_t>> uploaded;
  CTimeScheduler::SetPacketSender([&uploaded](int length, uint8_t* packet) {
    uploaded.emplace_back(packet, packet + length);
    return true;
  });
  std::vector<uint8_t> taken;
  PutLE(taken, kPacketCaptchaRegisterResult, 2);
  taken.insert(taken.end(), {'U', 'P', 'L', 'D'});
  PutLE(taken, 0, 4);
  const size_t before = scheduler->Count();
  auto* window = dynamic_cast<UICaptchaRegisterWnd*>(InstanceUIWindowMgr()->CreateWindowById(kWindowIdCaptchaRegister));
  ASSERT_NE(window, nullptr);
  Feed(taken);
  EXPECT_EQ(scheduler->Count(), before) << "no picture chosen, nothing to upload";
  ASSERT_TRUE(window->ChooseFile("noise.bmp"));
  const std::vector<uint8_t> picture(window->PictureData().begin(), window->PictureData().end());
  ASSERT_GT(picture.size(), 2u * 1024u);
  Feed(taken);
  EXPECT_EQ(scheduler->Count(), before + 1);
  clock.Sleep(2000);
  for (int frame = 0; frame < 10; ++frame) scheduler->Process();
  std::vector<uint8_t> joined;
  for (const std::vector<uint8_t>& p : uploaded) {
    ASSERT_GE(p.size(), 8u);
    EXPECT_EQ(LoadLE16(p.data()), kPacketCaptchaUpload);
    EXPECT_EQ(LoadLE16(p.data() + 2), p.size());
    EXPECT_LE(p.size(), 1024u + 8u);
    EXPECT_EQ(std::string(p.begin() + 4, p.begin() + 8), "UPLD");
    joined.insert(joined.end(), p.begin() + 8, p.end());
  }
  EXPECT_EQ(uploaded.size(), (picture.size() + 1023) / 1024);
  EXPECT_EQ(joined, picture);
  CTimeScheduler::SetPacketSender(nullptr);
  if (ownScheduler) CTimeScheduler::DestroyInstance();
  ShellState.CurrentDirectory = oldFolder;
}

}  // namespace
