// A guild member's online state (0x016D, and 0x01F2 with the member's look): the guild record takes
// it, the chat tells it by the member's name, or, while the name is unknown, once the name arrives;
// a member gone offline loses the map's mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "context/guildinfo.h"
#include "data/playernamedictionary.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/screenservices.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;

// The requests the handlers send the mode, with the text a name request carries.
class GuildNoticeMode : public CGameMode {
 public:
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    sent.push_back({message, message == 140 ? reinterpret_cast<const char*>(a1) : std::to_string(a1), a2});
    return 0;
  }
  struct Sent {
    int message;
    std::string a1;
    intptr_t a2;
    bool operator==(const Sent&) const = default;
  };
  std::vector<Sent> sent;
};

Bytes Online(uint16_t id, int32_t account, int32_t character, int32_t online) {
  Bytes p;
  Put16(p, id);
  Put32(p, static_cast<uint32_t>(account));
  Put32(p, static_cast<uint32_t>(character));
  Put32(p, static_cast<uint32_t>(online));
  return p;
}

class GuildOnline : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    madeNames = !InstanceCPlayerNameDictionary() && CPlayerNameDictionary::CreateInstance();
    ScreenServiceState.Reset();
    GuildInfo.Reset();
    for (int32_t i : {1, 2}) {
      GuildMemberInfo member;
      member.accountId = 10 + i;
      member.charId = 500 + i;
      GuildInfo.AddMember(member);
    }
  }
  void TearDown() override {
    GuildInfo.Reset();
    GuildInfo.members.clear();
    ScreenServiceState.Reset();
    if (madeNames) CPlayerNameDictionary::DestroyInstance();
    GamePacketTest::TearDown();
  }
  void Send(const Bytes& packet) { DispatchGamePacket(notices, packet.data(), packet.size()); }
  const GuildMemberInfo* Member(int32_t character) const {
    for (const GuildMemberInfo& member : GuildInfo.members) {
      if (member.charId == character) return &member;
    }
    return nullptr;
  }

  GuildNoticeMode notices;
  bool madeNames = false;
};

using Sent = GuildNoticeMode::Sent;

TEST_F(GuildOnline, AKnownNameIsToldAtOnce) {
  InstanceCPlayerNameDictionary()->SetName(501, "Mina");
  Send(Online(kPacketGuildMemberOnline, 11, 501, 1));
  EXPECT_EQ(Member(501)->online, 1);
  EXPECT_EQ(GuildInfo.OnlineCount(), 1);
  EXPECT_EQ(notices.sent, (std::vector<Sent>{{140, "Mina", 1}}));
  EXPECT_TRUE(ScreenServiceState.pendingOnlineNotices.empty());
}

// The name is asked for; its answer tells the notice once. Going offline drops the member's mark.
TEST_F(GuildOnline, AnUnknownNameIsToldWhenItArrives) {
  Bytes packet = Online(kPacketGuildMemberOnline2, 12, 502, 0);
  Put16(packet, 1);
  Put16(packet, 5);
  Put16(packet, static_cast<uint16_t>(-2));
  Send(packet);
  const GuildMemberInfo* member = Member(502);
  EXPECT_EQ(member->sex, 1);
  EXPECT_EQ(member->headStyle, 5);
  EXPECT_EQ(member->headColour, -2);
  EXPECT_EQ(notices.sent, (std::vector<Sent>{{171, "12", 0}}));
  const auto& asked = InstanceCPlayerNameDictionary()->GetPendingIds();
  EXPECT_NE(std::find(asked.begin(), asked.end(), 502u), asked.end());
  notices.sent.clear();
  notices.ApplyCharacterName(502, "Jun");
  notices.ApplyCharacterName(502, "Jun");
  EXPECT_EQ(notices.sent, (std::vector<Sent>{{140, "Jun", 0}}));
}

}  // namespace
