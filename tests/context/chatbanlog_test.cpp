// The chat bans the player orders: the records, "ProhibitionLog.gd" and its text copy in the current
// folder, removals and the counts, on a temporary folder.
#include "context/chatbanlog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "context/chatbanoperations.h"
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/windownotices.h"
#include "core/lebytes.h"
#include "core/schedule/timestamp.h"
#include "platform/files.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Actor {
  int32_t accountId;
  std::string name;
};

void PutU32(Bytes& out, uint32_t value) {
  uint8_t bytes[4];
  StoreLE32(bytes, value);
  out.insert(out.end(), bytes, bytes + 4);
}

void PutName(Bytes& out, const std::string& name) {
  PutU32(out, static_cast<uint32_t>(name.size() + 1));
  out.insert(out.end(), name.begin(), name.end());
  out.push_back(0);
}

// One record as the log file lays it out, written by hand.
Bytes RecordBytes(const std::string& target, const std::string& issuer, int32_t id, int32_t account, uint32_t minutes,
                  int32_t date, int32_t time) {
  Bytes out;
  PutName(out, target);
  PutName(out, issuer);
  for (uint32_t value : {static_cast<uint32_t>(id), static_cast<uint32_t>(account), minutes,
                         static_cast<uint32_t>(date), static_cast<uint32_t>(time)}) {
    PutU32(out, value);
  }
  return out;
}

class ChatBanLogTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    SetContextWindowNotices(&windows);
    GetContextHooks().findWorldActor = [this](int32_t id, WorldActorInfo& actor) {
      auto it = actors.find(id);
      if (it == actors.end()) return false;
      actor.accountId = it->second.accountId;
      actor.name = it->second.name;
      return true;
    };
    context->SetCharacterName("Judge");
  }
  void TearDown() override {
    ResetContextHooks();
    SetContextWindowNotices(nullptr);
    PlatformTest::TearDown();
  }
  static Bytes LogFile() {
    Bytes bytes;
    plat::ReadWholeFile(chatbanlog::PathOf(chatbanlog::kLogFile), bytes);
    return bytes;
  }
  static void WriteLog(const Bytes& bytes) {
    ASSERT_TRUE(plat::WriteFileAtomically(chatbanlog::PathOf(chatbanlog::kLogFile), bytes.data(), bytes.size()));
  }
  // A new process: a fresh context that reads the log at its start.
  void Restart() {
    CClientContext::DestroyInstance();
    ASSERT_TRUE(CClientContext::CreateInstance());
    context->SetCharacterName("Judge");
    ReadProhibitionLogAtSetup(*context);
  }
  std::vector<uint32_t> Minutes() const {
    std::vector<uint32_t> minutes;
    for (const ChatBanRecord& record : context->m_chatBans.m_chatBanLog) minutes.push_back(record.minutes);
    return minutes;
  }
  std::string LastBoxText() const { return windows.boxes.empty() ? std::string() : windows.boxes.back().text; }

  kestest::ScopedClientContext context;
  kestest::WindowNoticeSpy windows;
  std::map<int32_t, Actor> actors{{7, {9007, "Noisy"}}, {8, {9008, "Loud"}}};
};

TEST_F(ChatBanLogTest, TheFirstBanCreatesTheLogWithCountOne) {
  clock.SetUnixTime(1709640000);  // 2024-03-05 12:00 UTC
  AddChatBanRecord(*context, 7, 30);
  ASSERT_EQ(context->m_chatBans.m_chatBanLog.size(), 1u);
  const ChatBanRecord& record = context->m_chatBans.m_chatBanLog[0];
  TimeStampFields local;
  CTimeStamp(Time32()).ToLocalTime(local);
  EXPECT_EQ(record.date, local.year * 65536 + local.month * 256 + local.day);
  EXPECT_EQ(record.time, local.hour * 65536 + local.minute * 256 + local.second);
  Bytes expected;
  PutU32(expected, 1);
  const Bytes body = RecordBytes("Noisy", "Judge", 7, 9007, 30, record.date, record.time);
  expected.insert(expected.end(), body.begin(), body.end());
  EXPECT_EQ(LogFile(), expected);
}

TEST_F(ChatBanLogTest, AnActorOutsideTheWorldIsNeitherBannedNorCounted) {
  AddChatBanRecord(*context, 99, 30);
  EXPECT_TRUE(context->m_chatBans.m_chatBanLog.empty());
  EXPECT_TRUE(LogFile().empty()) << "no file written";
  EXPECT_EQ(CountChatBansOnActor(*context, 99), -1);
}

TEST_F(ChatBanLogTest, AnAddKeepsTheFileBodyItFound) {
  Bytes old;
  PutU32(old, 1);
  const Bytes other = RecordBytes("Someone", "OtherChar", 3, 9003, 10, 1, 2);
  old.insert(old.end(), other.begin(), other.end());
  WriteLog(old);
  AddChatBanRecord(*context, 8, 5);
  const Bytes file = LogFile();
  ASSERT_GT(file.size(), old.size());
  EXPECT_EQ(LoadLE32(file.data()), 2u);
  EXPECT_TRUE(std::equal(old.begin() + 4, old.end(), file.begin() + 4));
  EXPECT_EQ(context->m_chatBans.m_chatBanLog.size(), 1u) << "memory holds only what it read and added";
}

struct RemovalCase {
  std::vector<uint32_t> bans;  // minutes of the bans on actor 7, in order
  uint32_t removal;
  std::vector<uint32_t> left;
  const char* outcome;  // which message: "removed", "kept" or "none"
};

class ChatBanRemovalTest : public ChatBanLogTest, public testing::WithParamInterface<RemovalCase> {};

TEST_P(ChatBanRemovalTest, TheLastRecordOfTheTargetGoesWhenTheShorteningCoversIt) {
  const RemovalCase& row = GetParam();
  for (uint32_t minutes : row.bans) AddChatBanRecord(*context, 7, minutes);
  AddChatBanRecord(*context, 8, 1);  // another target's record is never touched
  RemoveChatBanRecord(*context, 7, row.removal);
  std::vector<uint32_t> left = row.left;
  left.push_back(1);
  EXPECT_EQ(Minutes(), left);
  const std::map<std::string, std::string> texts = {
      {"removed", "\xC3\xA4\xC6\xC3 \xB7\xCE\xB1\xD7 \xBB\xE8\xC1\xA6 \xBC\xBA\xB0\xF8"},
      {"kept", "\xC3\xA4\xC6\xC3 \xB7\xCE\xB1\xD7 \xBB\xE8\xC1\xA6 \xBE\xC8\xC7\xD4 : "},
      {"none", "\xC3\xA4\xC6\xC3 \xB7\xCE\xB1\xD7 \xBB\xE8\xC1\xA6 \xBD\xC7\xC6\xD0 : "}};
  ASSERT_EQ(windows.boxes.size(), 1u);
  EXPECT_EQ(LastBoxText().rfind(texts.at(row.outcome), 0), 0u) << LastBoxText();
  EXPECT_EQ(windows.boxes[0].caption, "\xB8\xDE\xBD\xC3\xC1\xF6");
  EXPECT_EQ(windows.boxes[0].width, 280);
  EXPECT_EQ(windows.boxes[0].height, 120);
}

INSTANTIATE_TEST_SUITE_P(Rows, ChatBanRemovalTest,
                         testing::Values(RemovalCase{{30, 60}, 60, {30}, "removed"},
                                         RemovalCase{{30, 60}, 90, {30}, "removed"},
                                         RemovalCase{{60, 30}, 29, {60, 30}, "kept"},
                                         RemovalCase{{30, 60}, 45, {30, 60}, "kept"}, RemovalCase{{}, 60, {}, "none"}));

TEST_F(ChatBanLogTest, ARemovalSurvivesARestart) {
  AddChatBanRecord(*context, 7, 30);
  AddChatBanRecord(*context, 7, 60);
  RemoveChatBanRecord(*context, 7, 60);
  Restart();
  EXPECT_EQ(Minutes(), std::vector<uint32_t>{30});
  RemoveChatBanRecord(*context, 7, 30);
  EXPECT_EQ(LogFile(), (Bytes{0, 0, 0, 0})) << "an empty log is written with a count of 0";
  Restart();
  EXPECT_TRUE(context->m_chatBans.m_chatBanLog.empty());
}

TEST_F(ChatBanLogTest, OnlyTheCurrentCharactersBansCount) {
  Bytes file;
  PutU32(file, 3);
  for (const Bytes& record :
       {RecordBytes("Noisy", "Judge", 7, 9007, 10, 0, 0), RecordBytes("Noisy", "OtherChar", 7, 9007, 10, 0, 0),
        RecordBytes("Noisy", "Judge", 70, 9007, 10, 0, 0)}) {
    file.insert(file.end(), record.begin(), record.end());
  }
  WriteLog(file);
  Restart();
  ASSERT_EQ(context->m_chatBans.m_chatBanLog.size(), 3u);
  EXPECT_EQ(CountChatBansOnActor(*context, 7), 2) << "the account counts, not the game id";
  EXPECT_EQ(context->m_chatBans.m_lastBanQueryAccountId, 9007);
  EXPECT_EQ(CountChatBansOnActor(*context, 8), 0);
  EXPECT_EQ(CountChatBansByName(*context, "Noisy"), 2);
  EXPECT_EQ(CountChatBansByName(*context, "noisy"), 0);
}

TEST_F(ChatBanLogTest, ABadLengthOrAShortFileKeepsTheRecordsReadInFull) {
  const Bytes good = RecordBytes("Good", "Judge", 1, 1, 5, 0, 0);
  Bytes longName;
  PutU32(longName, 3);
  longName.insert(longName.end(), good.begin(), good.end());
  PutU32(longName, 5000);
  longName.resize(longName.size() + 64, 'x');
  Bytes cut;
  PutU32(cut, 2);
  cut.insert(cut.end(), good.begin(), good.end());
  cut.insert(cut.end(), good.begin(), good.end() - 3);
  for (const Bytes& file : {longName, cut}) {
    const std::vector<ChatBanRecord> records = chatbanlog::ParseLog(file);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_STREQ(records[0].targetName, "Good");
    EXPECT_EQ(records[0].minutes, 5u);
  }
  Bytes full;
  PutU32(full, 1);
  Bytes name32 = RecordBytes(std::string(31, 'n'), "Judge", 1, 1, 5, 0, 0);
  name32[4 + 31] = 'z';  // a 32-byte name without its zero
  full.insert(full.end(), name32.begin(), name32.end());
  const std::vector<ChatBanRecord> records = chatbanlog::ParseLog(full);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(std::string(records[0].targetName), std::string(31, 'n')) << "the field still ends in a zero";
}

TEST_F(ChatBanLogTest, TheTextCopyHasOneLinePerRecord) {
  ChatBanRecord record;
  std::strcpy(record.targetName, "Noisy");
  std::strcpy(record.issuerName, "Judge");
  record.targetId = 7;
  record.targetAccountId = 9007;
  record.minutes = 30;
  record.date = 2024 * 65536 + 3 * 256 + 5;
  record.time = 13 * 65536 + 4 * 256 + 59;
  const std::vector<ChatBanRecord> records{record};
  const std::string expected = std::string("Noisy\0 - Judge\0 - 7 - 9007 - ", 29) +
                               "30\xBA\xD0\xC3\xA4\xB1\xDD\t2024\xB3\xE2 3\xBF\xF9 5\xC0\xCF\t13\xBD\xC3 4\xBA\xD0 "
                               "59\xC3\xCA\r\n";
  EXPECT_EQ(chatbanlog::BuildText(records), expected);
  context->m_chatBans.m_chatBanLog = records;
  SaveChatBanLog(*context);
  Bytes text;
  ASSERT_TRUE(plat::ReadWholeFile(chatbanlog::PathOf(chatbanlog::kTextFile), text));
  EXPECT_EQ(std::string(text.begin(), text.end()), expected);
}

}  // namespace
