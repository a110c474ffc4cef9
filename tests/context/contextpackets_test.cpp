// The requests the context sends itself and the packets a recording starts with.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "context/configpacket.h"
#include "context/snapshotchunks.h"
#include "core/lebytes.h"
#include "network/connection.h"
#include "platform/log.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"
#include "support/scripted_server.h"

namespace {

using Bytes = std::vector<uint8_t>;

class ContextPackets : public kestest::PlatformTest {
 protected:
  kestest::ScopedClientContext context;
};

TEST_F(ContextPackets, ShortcutNoticeOnlyWhileEntryTwoIsSetAndTheConfigurationRequest) {
  kestest::ScriptedServer server;
  // The config request comes first: a notice sent without entry 2 would arrive in its place.
  server.Expect({0xD8, 0x02, 2, 0, 0, 0, 1, 0, 0, 0})
      .Expect({0x11, 0x0B, 0xF4, 0x07})
      .Expect({0xD8, 0x02, 3, 0, 0, 0, 0xFF, 0, 0, 0});
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(InstanceCKesConnection()->Connect(server.Address()));
  SendPendingShortcutPacket(*context);
  EXPECT_EQ(context->m_instantVar.GetPair(2), (std::pair<int32_t, int32_t>{0, 0}));
  SendConfigPacket(*context, 1);
  context->m_options.m_pendingShortcutFlag = 1;
  context->SetInstantVar(2, 1, 77);
  SendPendingShortcutPacket(*context);
  EXPECT_EQ(context->m_instantVar.GetPair(2), (std::pair<int32_t, int32_t>{0, 0}));
  EXPECT_EQ(context->m_options.m_pendingShortcutFlag, 0);
  SendPendingShortcutPacket(*context);  // cleared: nothing more
  SendConfigPacketKind3(*context, 0xFF);
  for (int i = 0; i < 500 && !server.Finished(); ++i) {
    InstanceCKesConnection()->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  InstanceCKesConnection()->Disconnect();
}

TEST_F(ContextPackets, SkillListsOfTheThreeKinds) {
  EXPECT_EQ(BuildSkillListPacket(*context, 271), (Bytes{0x0F, 0x01, 4, 0}));
  EXPECT_TRUE(BuildSkillListPacket(*context, 270).empty());
  SkillInfoRecord skill;
  skill.id = 0x0102;
  skill.type = 0x04030201;
  skill.level = 9;
  skill.spCost = 0x0506;
  skill.range = 0x0708;
  skill.upgradable = 5;
  skill.name = std::string(30, 'k');
  context->m_skills.m_homunSkillList.push_back(skill);
  skill.name = "short";
  skill.upgradable = 0;
  context->m_skills.m_homunSkillList.push_back(skill);
  context->m_skills.m_mercSkillList.push_back(skill);
  const Bytes packet = BuildSkillListPacket(*context, 565);
  ASSERT_EQ(packet.size(), 4u + 2 * 37);
  EXPECT_EQ(LoadLE16(&packet[0]), 565);
  EXPECT_EQ(LoadLE16(&packet[2]), 78);
  const uint8_t* first = &packet[4];
  EXPECT_EQ(LoadLE16(first), 0x0102);
  EXPECT_EQ(LoadLE32(first + 2), 0x04030201u);
  EXPECT_EQ(LoadLE16(first + 6), 9);
  EXPECT_EQ(LoadLE16(first + 8), 0x0506);
  EXPECT_EQ(LoadLE16(first + 10), 0x0708);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(first + 12), 24), std::string(23, 'k') + '\0');
  EXPECT_EQ(first[36], 1);
  const uint8_t* second = first + 37;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(second + 12), 24), "short" + std::string(19, '\0'));
  EXPECT_EQ(second[36], 0);
  EXPECT_EQ(BuildSkillListPacket(*context, 669).size(), 4u + 37);
  EXPECT_EQ(BuildSkillListPacket(*context, 271).size(), 4u);
}

// The length field has 16 bits: the longest list that fits is built whole, a longer one is refused
// with a line that says so, for each of the three kinds.
TEST_F(ContextPackets, ASkillListLongerThanItsLengthFieldIsRefused) {
  struct Case {
    size_t skills;
    size_t bytes;  // 0: refused
  };
  const Case cases[] = {{1771, 65531}, {1772, 0}, {1800, 0}};
  const std::pair<int, std::vector<SkillInfoRecord>*> kinds[] = {{271, &context->m_skills.m_charSkillList},
                                                                 {565, &context->m_skills.m_homunSkillList},
                                                                 {669, &context->m_skills.m_mercSkillList}};
  for (const auto& [kind, list] : kinds) {
    for (const Case& c : cases) {
      list->assign(c.skills, SkillInfoRecord{});
      plat::LogCapture log;
      const Bytes packet = BuildSkillListPacket(*context, kind);
      EXPECT_EQ(packet.size(), c.bytes) << kind << ", " << c.skills << " skills";
      if (c.bytes != 0) {
        EXPECT_EQ(LoadLE16(&packet[2]), c.bytes) << kind;
      }
      EXPECT_EQ(log.Contains("not recorded"), c.bytes == 0) << kind << ", " << c.skills << " skills";
    }
    list->clear();
  }
}

TEST_F(ContextPackets, StatusIconPacket) {
  context->m_snapValue1010 = 0x11223344;
  context->m_snap.m_noticeValue = -2;
  const Bytes packet = BuildStatusIconPacket(*context);
  ASSERT_EQ(packet.size(), 29u);
  EXPECT_EQ(LoadLE16(&packet[0]), 0x0983);
  EXPECT_EQ(LoadLE16(&packet[2]), 673);
  EXPECT_EQ(LoadLE32(&packet[4]), 0x11223344u);
  EXPECT_EQ(packet[8], 1);
  EXPECT_EQ(LoadLE32(&packet[9]), 9999u);
  EXPECT_EQ(LoadLE32(&packet[13]), 9999u);
  EXPECT_EQ(static_cast<int32_t>(LoadLE32(&packet[17])), -2);
  EXPECT_EQ(Bytes(packet.begin() + 21, packet.end()), Bytes(8, 0));
}

}  // namespace
