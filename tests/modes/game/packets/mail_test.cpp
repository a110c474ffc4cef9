// In-game mail: header lists with hostile title lengths end their walk and keep what came before,
// the older lists keep headers already held, contents bounded by the packet, the attachment bits
// cleared rather than subtracted, the answers to sending, and the mail icon.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/mailstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"
#include "ui/windowids.h"
#include "windows/content/ksdexsystemmgr.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::SetLength;

void PutMailId(Bytes& p, int64_t id) {
  Put32(p, static_cast<uint32_t>(id));
  Put32(p, static_cast<uint32_t>(static_cast<uint64_t>(id) >> 32));
}

void PutMailSender(Bytes& p, const std::string& name) {
  std::string field = name;
  field.resize(24, '\0');
  p.insert(p.end(), field.begin(), field.end());
}

// A 0x0AC2 entry; titleLength is what the entry claims, title what follows it.
void PutMailEntry(Bytes& p, uint8_t kind, int64_t id, uint8_t flags, int32_t seconds, int16_t titleLength,
                  const std::string& title) {
  Put8(p, kind);
  PutMailId(p, id);
  Put8(p, 0);
  Put8(p, flags);
  PutMailSender(p, "Guide Maren");
  Put32(p, static_cast<uint32_t>(seconds));
  Put16(p, static_cast<uint16_t>(titleLength));
  p.insert(p.end(), title.begin(), title.end());
}

Bytes MailList(uint8_t complete) {
  Bytes p = kestest::Fixed(kPacketMailList);
  Put16(p, 0);
  Put8(p, complete);
  return p;
}

class Mail : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    if (!InstanceCKsdexSystemMgr()) {
      ASSERT_TRUE(CKsdexSystemMgr::CreateInstance());
      madeMails = true;
    }
    Mails().Clear();
    plat::SetClock(&clock);
    clock.SetUnixTime(1700000000);
  }
  void TearDown() override {
    plat::SetClock(nullptr);
    Mails().Clear();
    if (madeMails) CKsdexSystemMgr::DestroyInstance();
    if (MailState* state = ContextMail()) state->Reset();
    ItemPacketTest::TearDown();
  }
  CKsdexSystemMgr& Mails() { return *InstanceCKsdexSystemMgr(); }
  bool MailModeGot(int message) const {
    for (const kestest::TracedMessage& m : trace) {
      if (m.receiver == -1 && m.message == message) return true;
    }
    return false;
  }
  plat::FakeClock clock{100000};
  bool madeMails = false;
};

TEST_F(Mail, AHeaderListKeepsKnownKindsWithTheirExpiry) {
  kestest::WindowNoticeSpy windows;
  windows.openWindows = {kWindowIdMailInbox};
  Bytes p = MailList(1);
  PutMailEntry(p, 0, 11, 4, 60, 0, "");
  PutMailEntry(p, 1, 12, 2, 120, 5, "Hello");
  PutMailEntry(p, 5, 13, 0, 30, 30, std::string(30, 'x'));
  Feed(SetLength(p));
  ASSERT_NE(Mails().FindMail(0, 11), nullptr);
  ASSERT_NE(Mails().FindMail(1, 12), nullptr);
  EXPECT_EQ(Mails().FindMail(1, 12)->title, "Hello");
  EXPECT_EQ(Mails().FindMail(1, 12)->sender, "Guide Maren");
  EXPECT_EQ(Mails().FindMail(0, 11)->expiry, 1700000000 + 60);
  size_t held = 0;
  for (int kind = 0; kind < CKsdexSystemMgr::kBoxCount; ++kind) held += Mails().GetMailList(kind)->size();
  EXPECT_EQ(held, 2u) << "the entry of kind 5 is skipped";
  EXPECT_EQ(Mails().m_isListComplete, 1);
  EXPECT_EQ(windows.told.size(), 1u);
}

TEST_F(Mail, HostileTitleLengthsEndTheListAndKeepWhatCameBefore) {
  kestest::WindowNoticeSpy windows;
  windows.openWindows = {kWindowIdMailInbox};
  for (int16_t length : {int16_t{-41}, int16_t{-100}, int16_t{30000}}) {
    SCOPED_TRACE(length);
    Mails().Clear();
    Bytes p = MailList(1);
    PutMailEntry(p, 0, 21, 0, 60, 3, "One");
    PutMailEntry(p, 0, 22, 0, 60, length, "Two");
    PutMailEntry(p, 0, 23, 0, 60, 5, "Three");
    Feed(SetLength(p));
    EXPECT_NE(Mails().FindMail(0, 21), nullptr);
    EXPECT_EQ(Mails().FindMail(0, 22), nullptr);
    EXPECT_EQ(Mails().FindMail(0, 23), nullptr);
  }
  // Nothing but the header: nothing stored; not complete: the inbox is not told.
  windows.Reset();
  windows.openWindows = {kWindowIdMailInbox};
  Mails().Clear();
  Bytes bare = MailList(0);
  Feed(SetLength(bare));
  EXPECT_EQ(Mails().GetMailList(0)->size(), 0u);
  EXPECT_TRUE(windows.told.empty());
}

TEST_F(Mail, AnOlderListKeepsAHeaderAlreadyHeldAndAReplacementEmptiesTheBox) {
  CKsdexMailRecord kept;
  kept.title = "Kept";
  Mails().AddMail(1, 31, kept);
  for (uint16_t id : {kPacketMailListOld, kPacketMailListReplace}) {
    SCOPED_TRACE(id);
    Bytes p = kestest::Fixed(id);
    Put16(p, 0);
    Put8(p, 1);  // box kind
    Put8(p, 1);  // one entry
    Put8(p, 1);
    PutMailId(p, 31);
    Put8(p, 0);
    Put8(p, 0);
    PutMailSender(p, "Maren");
    Put32(p, 0);
    Put32(p, 60);
    Put16(p, 3);
    p.insert(p.end(), {'N', 'e', 'w'});
    Feed(SetLength(p));
    ASSERT_NE(Mails().FindMail(1, 31), nullptr);
    EXPECT_EQ(Mails().FindMail(1, 31)->title, id == kPacketMailListOld ? "Kept" : "New");
  }
}

Bytes MailContents(int64_t id, const std::string& body, uint8_t itemCount, size_t itemsSent) {
  Bytes p = kestest::Fixed(kPacketMailContents);
  Put16(p, 0);
  Put8(p, 0);
  PutMailId(p, id);
  Put16(p, static_cast<uint16_t>(body.size()));
  PutMailId(p, 5000);  // money
  Put8(p, itemCount);
  p.insert(p.end(), body.begin(), body.end());
  for (size_t i = 0; i < itemsSent; ++i) {
    Put16(p, 1);
    Put32(p, static_cast<uint32_t>(501 + i));
    p.resize(p.size() + 53, 0);
  }
  return SetLength(p);
}

TEST_F(Mail, ContentsAreBoundedAndReplaceTheBody) {
  Mails().AddMail(0, 41, CKsdexMailRecord{});
  Feed(MailContents(41, "Welcome", 7, 7));
  EXPECT_EQ(ContextMail()->CountMailAttachments(), 5) << "five slots hold what they can";
  // The second read closes the letter the first opened, and its slots with it.
  Feed(MailContents(41, "Welcome", 7, 7));
  EXPECT_EQ(ContextMail()->CountMailAttachments(), 0);
  const CKsdexMailRecord* mail = Mails().FindMail(0, 41);
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(mail->body, "Welcome") << "a second read replaces the body";
  EXPECT_EQ(mail->opened, 1);
  EXPECT_EQ(mail->money, 5000);
  EXPECT_EQ(mail->items.size(), 7u);

  // Items promised but not sent are not read.
  ContextMail()->Reset();
  Feed(MailContents(41, "Hi", 4, 1));
  EXPECT_EQ(mail->items.size(), 1u);
  // An unknown mail stores nothing.
  Feed(MailContents(99, "Lost", 1, 1));
  EXPECT_EQ(Mails().FindMail(0, 99), nullptr);
}

Bytes Taken(uint16_t id, int64_t mailId, uint8_t result) {
  Bytes p = kestest::Fixed(id);
  PutMailId(p, mailId);
  Put8(p, 0);
  Put8(p, result);
  return p;
}

TEST_F(Mail, TakingClearsItsBitAndSaysSo) {
  kestest::WindowNoticeSpy windows;
  const std::pair<int, const char*> texts[] = {{2588, "items taken"}, {2589, "items refused"}, {2591, "money taken"}};
  UseTexts(texts);
  struct Case {
    uint16_t id;
    uint8_t flagsBefore, flagsAfter;
    uint8_t result;
    std::string line;
  };
  const Case cases[] = {
      {kPacketMailItemsTaken, 6, 2, 0, "items taken"},   {kPacketMailItemsTaken, 2, 2, 0, "items taken"},
      {kPacketMailMoneyTaken, 6, 4, 0, "money taken"},   {kPacketMailMoneyTaken, 4, 4, 0, "money taken"},
      {kPacketMailItemsTaken, 4, 4, 1, "items refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " flags " << int{c.flagsBefore});
    windows.Reset();
    CKsdexMailRecord mail;
    mail.attachFlags = c.flagsBefore;
    Mails().Clear();
    Mails().AddMail(0, 51, mail);
    Feed(Taken(c.id, 51, c.result));
    EXPECT_EQ(Mails().FindMail(0, 51)->attachFlags, c.flagsAfter);
    EXPECT_EQ(windows.ChatLineTexts(), std::vector<std::string>{c.line});
  }
  // An absent mail still says the items were taken and refreshes the inbox.
  windows.Reset();
  windows.openWindows = {kWindowIdMailInbox};
  Feed(Taken(kPacketMailItemsTaken, 999, 0));
  EXPECT_EQ(windows.ChatLineTexts(), std::vector<std::string>{"items taken"});
  ASSERT_EQ(windows.told.size(), 1u);
  EXPECT_EQ(windows.told[0].message, kWndMsgRefresh);
}

TEST_F(Mail, ASendRefusedCancelsTheLetter) {
  kestest::WindowNoticeSpy windows;
  const std::pair<int, const char*> texts[] = {{2587, "sent"}, {2597, "refused"}};
  UseTexts(texts);
  struct Case {
    uint8_t result;
    bool cancels;
    std::vector<std::string> lines;
  };
  for (const Case& c : {Case{0, false, {"sent"}}, Case{1, true, {"refused"}}, Case{9, false, {}}}) {
    SCOPED_TRACE(int{c.result});
    trace.clear();
    windows.Reset();
    Bytes p = kestest::Fixed(kPacketMailSent);
    Put8(p, c.result);
    Feed(p);
    EXPECT_EQ(MailModeGot(kReqRequestA03), c.cancels);
    EXPECT_EQ(windows.ChatLineTexts(), c.lines);
  }
}

TEST_F(Mail, TheMailIconComesAndGoesWithTheBoxAnswer) {
  Bytes open = kestest::Fixed(kPacketMailBoxOpen);
  Put8(open, 1);
  Feed(open);
  EXPECT_NE(Windows().GetOpenWindow(kWindowIdOpenMailBox), nullptr);
  Bytes closed = kestest::Fixed(kPacketMailBoxOpen);
  Put8(closed, 0);
  Feed(closed);
  EXPECT_EQ(Windows().GetOpenWindow(kWindowIdOpenMailBox), nullptr);
}

}  // namespace
