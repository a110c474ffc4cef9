// The entry queue manager's own side: the battlefields the data scripts declare when it is made
// (a text longer than its field cut whole characters), and the five requests, byte for byte, with
// the name they carry when no entry is current.
#include "windows/social/entryqueuemgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/connection.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"
#include "support/request_checks.h"
#include "ui/uiwindowmgr.h"

namespace {

using EntryBytes = std::vector<uint8_t>;

// A 24-byte name field holding the text.
EntryBytes EntryNameField(const std::string& text) {
  EntryBytes field(CEntryQueueMgr::kNameFieldBytes, 0);
  std::copy(text.begin(), text.end(), field.begin());
  return field;
}

EntryBytes EntryPacket(std::initializer_list<EntryBytes> parts) {
  EntryBytes out;
  for (const EntryBytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

class EntryQueueMgrTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    CEntryQueueMgr::DestroyInstance();
  }
  void TearDown() override {
    CEntryQueueMgr::DestroyInstance();
    InstanceUIWindowMgr()->RemoveAllWindows();
    PlatformTest::TearDown();
  }
  // Makes the manager over a context whose scripts declare the battlefields.
  CEntryQueueMgr& MakeWith(const std::string& script) {
    EXPECT_TRUE(kestest::UseContextScript(*context, script.c_str()));
    EXPECT_TRUE(CEntryQueueMgr::CreateInstance());
    return *InstanceCEntryQueueMgr();
  }
  static void SendMarker() { InstanceCKesConnection()->SendIdOnly(0x00D3); }

  kestest::ScopedClientContext context;
};

constexpr const char* kEntryQueueScript = R"(
  function ReadEntryQueueList()
    AddEntryQueue(7, "pond_bank", "Pond Skirmish", 5, 5, 0, 0, 0, 0, 2, 10, 0, "w", "d", "l", "goal", "pond.bmp")
    AddEntryQueue(3, string.rep("n", 30), string.rep("\176\161", 200), 1, 1, 0, 0, 0, 0, 0, 0, 0,
                  "w", "d", "l", "g", "p.bmp")
  end)";

TEST_F(EntryQueueMgrTest, CreationReadsTheScriptsBattlefieldsAndCutsLongTextsWhole) {
  CEntryQueueMgr& queue = MakeWith(kEntryQueueScript);
  ASSERT_EQ(queue.Records().size(), 2u);
  EXPECT_EQ(queue.Records().begin()->first, 3);  // in id order
  EXPECT_EQ(queue.Records().at(7).displayName, "Pond Skirmish");
  EXPECT_EQ(queue.Records().at(7).numbers[EntryQueueRecord::kTeamSize], 5);
  // 400 bytes of double-byte characters: 258 bytes are whole characters, the 259th would split one.
  EXPECT_EQ(queue.Records().at(3).displayName.size(), 258u);
  EXPECT_EQ(CEntryQueueMgr::CreateInstance(), false);  // made once
  // Without the function the manager is made with no battlefield.
  CEntryQueueMgr::DestroyInstance();
  EXPECT_TRUE(MakeWith("x = 1").Records().empty());
}

TEST_F(EntryQueueMgrTest, ApplyCutsTheNameToTwentyThreeBytes) {
  CEntryQueueMgr& queue = MakeWith(kEntryQueueScript);
  const EntryBytes apply = EntryPacket({{0xD7, 0x08, 0x02, 0x00}, EntryNameField(std::string(23, 'n'))});
  ASSERT_EQ(apply.size(), 28u);
  kestest::ExpectSentBeforeMarker(
      {apply}, {0xD3, 0x00}, [&] { EXPECT_TRUE(queue.SendApply(CEntryQueueMgr::kApplyParty, std::string(30, 'n'))); },
      SendMarker);
}

TEST_F(EntryQueueMgrTest, RequestsNameTheEntryOrElseTheServersQueue) {
  CEntryQueueMgr& queue = MakeWith(kEntryQueueScript);
  ASSERT_TRUE(queue.SelectEntryById(7));
  queue.SetSecondName("Blue");
  const EntryBytes cancel = EntryPacket({{0xDA, 0x08}, EntryNameField("pond_bank")});
  const EntryBytes flag = EntryPacket({{0xDD, 0x08, 0x01}, EntryNameField("x")});
  const EntryBytes reply = EntryPacket({{0xE0, 0x08, 0x01}, EntryNameField("pond_bank"), EntryNameField("Blue")});
  const EntryBytes open = EntryPacket({{0x0A, 0x09}, EntryNameField("pond_bank")});
  EXPECT_EQ(reply.size(), 51u);
  kestest::ExpectSentBeforeMarker(
      {cancel, flag, reply, open}, {0xD3, 0x00},
      [&] {
        EXPECT_TRUE(queue.SendCancel());
        EXPECT_TRUE(queue.SendNameFlag("x", 1));
        EXPECT_TRUE(queue.SendReply(CEntryQueueMgr::kReplyAccept));
        EXPECT_TRUE(queue.SendOpen());
      },
      SendMarker);

  // The server cleared the entry: the name it gave with the ready notice is answered.
  queue.ClearCurrentEntry();
  queue.SetQueueName("Tierra Gorge");
  queue.SetInQueue(true);
  const EntryBytes decline = EntryPacket({{0xE0, 0x08, 0x02}, EntryNameField("Tierra Gorge"), EntryNameField("Blue")});
  kestest::ExpectSentBeforeMarker(
      {decline}, {0xD3, 0x00}, [&] { EXPECT_TRUE(queue.SendReply(CEntryQueueMgr::kReplyDecline)); }, SendMarker);
  EXPECT_FALSE(queue.IsInQueue());

  // Neither: nothing goes out.
  queue.SetQueueName("");
  kestest::ExpectSentBeforeMarker(
      {}, {0xD3, 0x00},
      [&] {
        EXPECT_FALSE(queue.SendCancel());
        EXPECT_FALSE(queue.SendReply(CEntryQueueMgr::kReplyAccept));
        EXPECT_FALSE(queue.SendOpen());
      },
      SendMarker);
}

}  // namespace
