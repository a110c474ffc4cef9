// What playback makes of the game mode's own chunks: the status timers with their pies, the
// emblems kept in the emblem folder (inside it only), the name cards and the player's guild, and
// the packet images of the actors, items and skill objects run through their own handlers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/lebytes.h"
#include "core/taggedrecord.h"
#include "modes/game/cooltimermgr.h"
#include "modes/game/gamemodereplay.h"
#include "modes/game/statusicons.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "support/temp_dir.h"

namespace {

using serverpackets::ActorLook;
using serverpackets::Bytes;
using Records = std::vector<std::pair<uint16_t, Bytes>>;

Bytes MakeChunk(const Records& records) {
  Bytes chunk, record;
  for (const auto& [tag, payload] : records) {
    MakeTaggedRecord(record, tag, payload.data(), static_cast<uint32_t>(payload.size()));
    chunk.insert(chunk.end(), record.begin(), record.end());
  }
  return chunk;
}

Bytes Words(std::initializer_list<uint32_t> words) {
  Bytes out(words.size() * 4);
  size_t at = 0;
  for (uint32_t word : words) StoreLE32(out.data() + 4 * at++, word);
  return out;
}

// A 13002 payload: the name's length, the name, the emblem's bytes.
Bytes EmblemRecord(const std::string& name, const std::string& bytes, uint32_t statedLength = UINT32_MAX) {
  Bytes out = Words({statedLength == UINT32_MAX ? static_cast<uint32_t>(name.size()) : statedLength});
  out.insert(out.end(), name.begin(), name.end());
  out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

class ReplayChunkTest : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    CCooltimerMgr::DestroyInstance();
    ASSERT_TRUE(CCooltimerMgr::CreateInstance());
  }
  void TearDown() override {
    CCooltimerMgr::DestroyInstance();
    GamePacketTest::TearDown();
  }
  CGameActor* Find(uint32_t id) const { return mode->GetWorld()->FindActor(static_cast<int32_t>(id)); }
};

TEST_F(ReplayChunkTest, StatusTimersComeBackOnThePlaybackClock) {
  GameModeStatusIcons(*mode).m_statusIconList.push_back({{77, 0, 0, 0, 0}});
  const Bytes chunk = MakeChunk({{19000, {}},
                                 {19011, Words({12, 3000, 1, 10000, 1000})},
                                 {19011, Words({13, 999999, 2, 0, 0})},
                                 {19011, Words({14, 3000, 1})},  // not a whole entry
                                 {19011, Words({15, 500, 0, 400, 900})},
                                 {19001, {}}});
  EXPECT_EQ(mode->ReadStatusTimerChunk(chunk), static_cast<int32_t>(chunk.size()));
  CCooltimerMgr& timers = *InstanceCCooltimerMgr();
  ASSERT_NE(timers.FindTimer(12), nullptr);
  EXPECT_EQ(timers.FindTimer(12)->total, 10000u);
  EXPECT_EQ(timers.FindTimer(12)->start, 2000u) << "the time left less what had passed";
  EXPECT_EQ(timers.FindTimer(12)->offset, 9000u);
  EXPECT_EQ(timers.FindTimer(13), nullptr) << "a status without end has no pie";
  EXPECT_EQ(timers.FindTimer(14), nullptr);
  ASSERT_NE(timers.FindTimer(15), nullptr);
  EXPECT_EQ(timers.FindTimer(15)->start, 500u - 900u) << "unsigned, as the clock counts";
  ASSERT_EQ(GameModeStatusIcons(*mode).m_statusIconList.size(), 3u) << "the list is the chunk's alone";
  EXPECT_EQ(GameModeStatusIcons(*mode).m_statusIconList[0].values[0], 12);
  EXPECT_EQ(GameModeStatusIcons(*mode).m_statusIconList[1].values[1], 999999) << "stored unchanged";
  EXPECT_EQ(context->m_mapServices.m_isStatusRestored, 1);
}

TEST_F(ReplayChunkTest, AChunkThatDoesNotOpenRestoresNothing) {
  GameModeStatusIcons(*mode).m_statusIconList.push_back({{77, 0, 0, 0, 0}});
  context->m_mapServices.m_isStatusRestored = 0;  // the map's player restored: as after the entry
  EXPECT_EQ(mode->ReadStatusTimerChunk(MakeChunk({{19011, Words({12, 3000, 1, 10000, 1000})}})), -1);
  EXPECT_EQ(InstanceCCooltimerMgr()->TimerCount(), 0u);
  EXPECT_TRUE(GameModeStatusIcons(*mode).m_statusIconList.empty());
  EXPECT_EQ(context->m_mapServices.m_isStatusRestored, 0);
}

TEST_F(ReplayChunkTest, NameCardsAndTheOwnGuildComeBack) {
  CActorNameCardHolder cards;
  cards.UpdateName(300, "Ayla");
  Bytes serialised;
  cards.Serialize(serialised);
  const Bytes chunk = MakeChunk({{13000, {}},
                                 {13003, serialised},
                                 {13004, Words({41})},
                                 {13005, Words({3})},
                                 {13004, Words({42, 0})},  // not four bytes: the guild kept stays
                                 {13005, Words({4})},
                                 {13001, {}}});
  EXPECT_EQ(mode->ReadGuildEmblemChunk(chunk), static_cast<int32_t>(chunk.size()));
  EXPECT_EQ(mode->m_nameCards.FindName(300), "Ayla");
  EXPECT_EQ(tracedPlayer->GetGuildId(), 41);
  EXPECT_EQ(context->m_guildId, 41);
}

TEST_F(ReplayChunkTest, EmblemsAreKeptOnceAndOnlyInsideTheEmblemFolder) {
  kestest::TempDir dir;
  kestest::ScopedCwd cwd(dir.Path());
  std::filesystem::create_directories(dir.File("_tmpEmblem"));
  kestest::WriteTextFile(dir.File("_tmpEmblem/Old_1_1.ebm"), "kept");
  const struct {
    const char* name;
    uint32_t statedLength;
    const char* file;  // what must exist afterwards with the bytes "new", or null
  } cases[] = {
      {"North_5_1.ebm", UINT32_MAX, "_tmpEmblem/North_5_1.ebm"},
      {"Old_1_1.ebm", UINT32_MAX, nullptr},  // already kept: left as it is
      {"..\\escape.ebm", UINT32_MAX, nullptr},
      {"/tmp/abs.ebm", UINT32_MAX, nullptr},
      {"C:evil.ebm", UINT32_MAX, nullptr},
      {"Long.ebm", 4000, nullptr},  // a name longer than its record
      {"", UINT32_MAX, nullptr},
  };
  for (const auto& c : cases) {
    const Bytes chunk = MakeChunk({{13000, {}}, {13002, EmblemRecord(c.name, "new", c.statedLength)}, {13001, {}}});
    EXPECT_EQ(mode->ReadGuildEmblemChunk(chunk), static_cast<int32_t>(chunk.size())) << c.name;
    if (c.file) {
      EXPECT_EQ(kestest::ReadTextFile(dir.File(c.file)), "new") << c.name;
    }
  }
  EXPECT_EQ(kestest::ReadTextFile(dir.File("_tmpEmblem/Old_1_1.ebm")), "kept");
  EXPECT_FALSE(std::filesystem::exists(dir.File("escape.ebm")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("_tmpEmblem/Long.ebm")));
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 2u) << "nothing else was written anywhere";
}

TEST_F(ReplayChunkTest, PacketImagesReachTheHandlerTheirTagNames) {
  ActorLook look;
  look.id = 120001;
  look.job = 1002;
  look.name = "Poring";
  const Bytes standing = serverpackets::ActorStandingNamedPacket(look);
  ActorLook other = look;
  other.id = 120002;
  const Bytes misfiled = serverpackets::ActorStandingNamedPacket(other);
  ActorLook third = look;
  third.id = 120003;
  Bytes cut = serverpackets::ActorStandingNamedPacket(third);
  cut.resize(cut.size() - 1);
  const Bytes chunk = MakeChunk({{10000, {}},
                                 {210, standing},
                                 {217, misfiled},  // holds a packet other than its tag's
                                 {212, misfiled},  // a tag that holds no image here
                                 {210, cut},       // its length field disagrees
                                 {10001, {}}});
  EXPECT_EQ(mode->ReadActorChunk(chunk), static_cast<int32_t>(chunk.size()));
  ASSERT_NE(Find(120001), nullptr);
  EXPECT_EQ(mode->m_nameCards.FindName(120001), "Poring");
  EXPECT_EQ(Find(120002), nullptr);
  EXPECT_EQ(Find(120003), nullptr);
}

TEST(StoredPacketTags, EachTagNamesOnePacket) {
  const struct {
    uint16_t tag;
    uint16_t id;
  } cases[] = {{201, 0x00D7}, {202, 0x0131}, {203, 0x02F0}, {204, 0x0814}, {205, 0x011F}, {206, 0x01C9}, {207, 0x009D},
               {208, 0x0856}, {210, 0x0857}, {212, 0x0914}, {213, 0x09DB}, {214, 0x09FD}, {215, 0x0915}, {216, 0x09DD},
               {217, 0x09FF}, {209, 0},      {211, 0},      {218, 0},      {19011, 0}};
  for (const auto& c : cases) EXPECT_EQ(gamereplay::StoredPacketIdOfTag(c.tag), c.id) << c.tag;
}

}  // namespace
