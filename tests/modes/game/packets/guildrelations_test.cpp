// The guild's relations wait for the information page, the answers say their lines, the notice
// shows filtered and only with guild messages on, emblems are kept within their limit, and guild
// chat is taken only within its lengths.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "context/guildinfo.h"
#include "context/mapservicestate.h"
#include "context/requestvalues.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/game_packet_fixture.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/acceptwnds.h"
#include "windows/social/guildmgr.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::PutText;
using serverpackets::SetLength;

using LineList = std::vector<std::pair<std::string, intptr_t>>;

Bytes RelationAdded(int32_t relation, int32_t guild, const std::string& name) {
  Bytes p;
  Put16(p, kPacketGuildRelationAdded);
  Put32(p, static_cast<uint32_t>(relation));
  Put32(p, static_cast<uint32_t>(guild));
  PutText(p, name, 24);
  return p;
}

Bytes RelationRemoved(int32_t guild, int32_t relation) {
  Bytes p;
  Put16(p, kPacketGuildRelationRemoved);
  Put32(p, static_cast<uint32_t>(guild));
  Put32(p, static_cast<uint32_t>(relation));
  return p;
}

Bytes Notice(const std::string& title, const std::string& text) {
  Bytes p;
  Put16(p, kPacketGuildNotice);
  PutText(p, title, 60);
  PutText(p, text, 120);
  return p;
}

Bytes Emblem(int32_t guild, int32_t version, size_t dataBytes) {
  Bytes p;
  Put16(p, kPacketGuildEmblem);
  Put16(p, 0);
  Put32(p, static_cast<uint32_t>(guild));
  Put32(p, static_cast<uint32_t>(version));
  p.resize(p.size() + dataBytes, 'e');
  return SetLength(p);
}

Bytes GuildChat(size_t length) {
  Bytes p;
  Put16(p, kPacketGuildChat);
  Put16(p, 0);
  p.resize(length, 'c');
  return SetLength(p);
}

class GuildRelations : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    GuildInfo.Reset();
    GuildInfo.guildId = 88;
    RequestValues.Reset();
    madeGuilds = !InstanceCGuildMgr() && CGuildMgr::CreateInstance();
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, text);
  }
  void TearDown() override {
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, nullptr);
    if (madeGuilds) CGuildMgr::DestroyInstance();
    RequestValues.Reset();
    GuildInfo.Reset();
    GamePacketTest::TearDown();
  }
  LineList Lines() const {
    LineList lines;
    for (const auto& m : windows.managerMessages) {
      if (m.message == kMgrMsgChatLine) lines.push_back({m.text, m.a2});
    }
    return lines;
  }
  std::vector<std::pair<int32_t, int32_t>> Relations() const {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const GuildRelationInfo& r : GuildInfo.relations) out.push_back({r.guildId, r.relation});
    return out;
  }

  struct MessageText {
    int id;
    const char* text;
  };
  static constexpr MessageText kTexts[] = {
      {394, "allied already"}, {396, "allied"}, {1717, "no alliance"}, {495, "hostile"}, {1718, "no hostility"}};
  kestest::WindowNoticeSpy windows;
  bool madeGuilds = false;
};

TEST_F(GuildRelations, ChangesWaitForTheInformationPage) {
  Bytes list;
  Put16(list, kPacketGuildRelationList);
  Put16(list, 0);
  for (auto [relation, guild] : {std::pair{0, 5}, std::pair{1, 6}}) {
    Put32(list, static_cast<uint32_t>(relation));
    Put32(list, static_cast<uint32_t>(guild));
    PutText(list, "Guild" + std::to_string(guild), 24);
  }
  Put16(list, 0);  // no whole entry
  Feed(SetLength(list));
  EXPECT_EQ(Relations(), (std::vector<std::pair<int32_t, int32_t>>{{5, 0}, {6, 1}}));
  EXPECT_EQ(GuildInfo.relations[1].name, "Guild6");

  Feed(RelationAdded(0, 7, "Late"));
  Feed(RelationRemoved(5, 0));
  EXPECT_EQ(Relations().size(), 2u) << "before page 0, nothing";

  GuildInfo.pageRequested[0] = 1;
  Feed(RelationAdded(0, 7, "Late"));
  Feed(RelationRemoved(6, 0));
  EXPECT_EQ(Relations(), (std::vector<std::pair<int32_t, int32_t>>{{5, 0}, {6, 1}, {7, 0}}))
      << "the other relation removes nothing";
  Feed(RelationRemoved(6, 1));
  EXPECT_EQ(Relations(), (std::vector<std::pair<int32_t, int32_t>>{{5, 0}, {7, 0}}));
}

TEST_F(GuildRelations, ResultsSayTheirLines) {
  struct Case {
    uint16_t id;
    uint8_t result;
    const char* line;
    intptr_t colour;
  };
  const Case cases[] = {
      {kPacketGuildAllianceResult, 0, "allied already", 0x00FFFF},
      {kPacketGuildAllianceResult, 2, "allied", 0xFFFF00},
      {kPacketGuildAllianceResult, 5, "no alliance", 0x00FFFF},
      {kPacketGuildAllianceResult, 6, nullptr, 0},
      {kPacketGuildHostilityResult, 0, "hostile", 0xFFFF00},
      {kPacketGuildHostilityResult, 3, "no hostility", 0x0000FF},
      {kPacketGuildHostilityResult, 4, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SCOPED_TRACE(+c.result);
    windows.Reset();
    Feed(Bytes{static_cast<uint8_t>(c.id), static_cast<uint8_t>(c.id >> 8), c.result});
    EXPECT_EQ(Lines(), (c.line ? LineList{{c.line, c.colour}} : LineList{}));
  }
}

TEST_F(GuildRelations, TheNoticeShowsOnlyWhatItHolds) {
  Feed(Notice("", "Meet at dawn"));
  EXPECT_EQ(Lines(), (LineList{{"[ Meet at dawn ]", 0x80FFFF}}));
  EXPECT_EQ(GuildInfo.noticeSubject, "");

  windows.Reset();
  RequestValues.m_guildNoticeOption = 0;
  Feed(Notice(std::string(60, 't'), std::string(120, 'x')));
  EXPECT_TRUE(Lines().empty()) << "guild messages off";
  EXPECT_EQ(GuildInfo.noticeSubject, std::string(59, 't')) << "the field ends before its last byte";
  EXPECT_EQ(GuildInfo.noticeText, std::string(119, 'x'));
}

TEST_F(GuildRelations, GuildChatIsTakenWithinItsLengths) {
  struct Case {
    size_t length;
    size_t shown;  // 0: nothing
  };
  for (const Case& c : {Case{4, 0}, Case{5, 1}, Case{365, 361}, Case{366, 0}}) {
    SCOPED_TRACE(c.length);
    windows.Reset();
    Feed(GuildChat(c.length));
    const LineList lines = Lines();
    if (c.shown == 0) {
      EXPECT_TRUE(lines.empty());
    } else {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].first, std::string(c.shown, 'c'));
      EXPECT_EQ(lines[0].second, 0xB4FFB4);
    }
  }
  windows.Reset();
  context->m_chatSwitches.m_isTalkHidden2 = 1;
  Feed(GuildChat(10));
  EXPECT_TRUE(Lines().empty()) << "guild chat hidden";
}

// An emblem above the limit stores nothing; one of another guild only fills the cache.
TEST_F(GuildRelations, EmblemsAreKeptWithinTheLimit) {
  InstanceCGuildMgr()->m_emblemSizeLimit = 16;
  context->m_snap.m_serverName = "North";
  const auto kept = [&](const char* name) {
    return std::filesystem::exists(dir.File(std::string("_tmpEmblem/") + name));
  };
  Feed(Emblem(88, 2, 17));
  EXPECT_FALSE(kept("North_88_2.ebm"));
  EXPECT_TRUE(windows.told.empty());

  Feed(Emblem(40, 1, 16));
  EXPECT_TRUE(kept("North_40_1.ebm"));
  EXPECT_TRUE(windows.told.empty()) << "another guild: the cache only";
  EXPECT_NE(tracedPlayer->GetGuildId(), 40);

  Feed(Emblem(88, 3, 8));
  EXPECT_TRUE(kept("North_88_3.ebm"));
  EXPECT_EQ(tracedPlayer->GetGuildId(), 88);
  EXPECT_EQ(windows.told, (std::vector<kestest::WindowNoticeSpy::Told>{{60, 60, 0}}));
}

// The alliance question opens with the asking guild's id, its name filtered.
TEST_F(GuildRelations, AnAllianceRequestAsksThroughItsDialog) {
  Bytes p;
  Put16(p, kPacketGuildAllianceRequest);
  Put32(p, 4242);
  PutText(p, std::string(24, 'A'), 24);  // a name that fills its field
  Feed(p);
  UIWindowMgr& manager = *InstanceUIWindowMgr();
  auto* dialog = dynamic_cast<UIAllyGuildAcceptWnd*>(manager.FindWindowById(UIAllyGuildAcceptWnd::kWindowId));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->m_subjectId, 4242);
  manager.CloseWindowById(UIAllyGuildAcceptWnd::kWindowId);
}

}  // namespace
