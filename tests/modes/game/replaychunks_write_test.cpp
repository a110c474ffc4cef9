// The game mode's own snapshot chunks as a recording writes them, read back: the records of a
// small world in their chunks, the emblems stored once, the images of the actors as the handlers
// read them (the headgear in their places, a walker starting where it is now) and the time left of
// the status timers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "actors/actormessages.h"
#include "actors/actortime.h"
#include "actors/item.h"
#include "actors/pc.h"
#include "context/savedfiles.h"
#include "core/lebytes.h"
#include "effects/classes/skill.h"
#include "modes/game/cooltimermgr.h"
#include "modes/game/gamemodereplay.h"
#include "modes/game/packets/packedmoves.h"
#include "modes/game/statusicons.h"
#include "platform/clock.h"
#include "support/context_fixture.h"
#include "support/gamemode_fixture.h"
#include "support/temp_dir.h"
#include "windows/social/guildmgr.h"

namespace {

using Bytes = std::vector<uint8_t>;
using TagAndSize = std::pair<uint16_t, size_t>;

std::vector<TagAndSize> RecordsOf(const Bytes& chunk, uint16_t open) {
  std::vector<TagAndSize> out;
  gamereplay::WalkChunk(chunk, open,
                        [&](uint16_t tag, std::span<const uint8_t> payload) { out.emplace_back(tag, payload.size()); });
  return out;
}

class ReplayChunkWriters : public kestest::GameModeTest {
 protected:
  static constexpr int32_t kGuild = 7;
  void SetUp() override {
    GameModeTest::SetUp();
    cwd = std::make_unique<kestest::ScopedCwd>(folder.Path());
    CGuildMgr::DestroyInstance();
    CGuildMgr::CreateInstance();
    CCooltimerMgr::DestroyInstance();
    CCooltimerMgr::CreateInstance();
    context->m_snap.m_serverName = "North";
    MakeMap(40, 40, {}, 10, 10);
  }
  void TearDown() override {
    CCooltimerMgr::DestroyInstance();
    CGuildMgr::DestroyInstance();
    cwd.reset();
    GameModeTest::TearDown();
  }
  // A character of the world's actor list.
  CPc* AddCharacter(int32_t gid, int32_t cellX, int32_t cellY) {
    auto* pc = new CPc();
    pc->m_gid = gid;
    pc->m_objectType = 0;
    pc->m_cellX = cellX;
    pc->m_cellY = cellY;
    PlaceOnCell(*pc, cellX, cellY);
    mode->GetWorld()->m_objectList.push_back(pc);
    mode->GetWorld()->m_actorList.push_back(pc);
    return pc;
  }
  void KeepEmblem(int32_t guildId, int32_t version, const std::string& bytes) {
    InstanceCGuildMgr()->SetEmblemVersion(guildId, version);
    std::filesystem::create_directories(folder.File(kEmblemFolderName));
    kestest::WriteTextFile(
        folder.File(std::string(kEmblemFolderName) + "/" + EmblemFileName("North", guildId, version)), bytes);
  }

  kestest::TempDir folder;
  std::unique_ptr<kestest::ScopedCwd> cwd;
  kestest::ScopedClientContext context;
};

TEST_F(ReplayChunkWriters, AnEmptyWorldGivesOpeningAndClosingRecordsOnly) {
  for (const Bytes& chunk : {mode->WriteActorChunk(), mode->WriteGroundItemChunk(), mode->WriteSkillObjectChunk()}) {
    EXPECT_EQ(chunk.size(), 12u);
  }
  EXPECT_EQ(RecordsOf(mode->WriteNpcTalkChunk(), gamereplay::kChunk22Open), (std::vector<TagAndSize>{{14011, 4}}));
}

TEST_F(ReplayChunkWriters, ASmallWorldComesBackRecordByRecord) {
  KeepEmblem(kGuild, 2, "emblem-bytes");
  CPc* walker = AddCharacter(150001, 20, 10);
  walker->m_state = 1;
  walker->SetGuildId(kGuild);
  CPc* stander = AddCharacter(150002, 12, 14);
  stander->SetGuildId(kGuild);
  auto* item = new CItem();
  item->m_itemGid = 777;
  item->m_itemNumber16 = 501;
  item->m_amount = 12;
  item->m_itemName = "Red Potion : 12 ea";
  mode->CellToWorld(15, 16, item->m_pos.x, item->m_pos.z);
  mode->GetWorld()->m_objectList.push_back(item);
  mode->GetWorld()->m_itemList.push_back(item);
  auto* skill = new CSkill();
  skill->m_key = 4242;
  skill->m_job = 0x7E;
  mode->CellToWorld(8, 9, skill->m_pos.x, skill->m_pos.z);
  mode->GetWorld()->m_objectList.push_back(skill);
  mode->GetWorld()->m_skillList.push_back(skill);

  const Bytes actors = mode->WriteActorChunk();
  const auto actorRecords = RecordsOf(actors, gamereplay::kChunk14Open);
  ASSERT_EQ(actorRecords.size(), 2u);
  EXPECT_EQ(actorRecords[0], TagAndSize(214, 90u));
  EXPECT_EQ(actorRecords[1], TagAndSize(217, 84u));

  const Bytes items = mode->WriteGroundItemChunk();
  std::vector<Bytes> itemPayloads;
  gamereplay::WalkChunk(items, gamereplay::kChunk15Open, [&](uint16_t tag, std::span<const uint8_t> payload) {
    EXPECT_EQ(tag, 207);
    itemPayloads.emplace_back(payload.begin(), payload.end());
  });
  ASSERT_EQ(itemPayloads.size(), 1u);
  ASSERT_EQ(itemPayloads[0].size(), 19u);
  EXPECT_EQ(LoadLE16(itemPayloads[0].data()), 0x009D);
  EXPECT_EQ(LoadLE32(itemPayloads[0].data() + 2), 777u);
  EXPECT_EQ(LoadLE16(itemPayloads[0].data() + 11), 15);
  EXPECT_EQ(LoadLE16(itemPayloads[0].data() + 13), 16);
  EXPECT_EQ(LoadLE16(itemPayloads[0].data() + 15), 12) << "the item's own amount";

  const Bytes skills = mode->WriteSkillObjectChunk();
  std::vector<Bytes> skillPayloads;
  gamereplay::WalkChunk(skills, gamereplay::kChunk16Open, [&](uint16_t, std::span<const uint8_t> payload) {
    skillPayloads.emplace_back(payload.begin(), payload.end());
  });
  ASSERT_EQ(skillPayloads.size(), 1u);
  ASSERT_EQ(skillPayloads[0].size(), 16u);
  EXPECT_EQ(LoadLE32(skillPayloads[0].data() + 2), 4242u);
  EXPECT_EQ(LoadLE16(skillPayloads[0].data() + 10), 8);
  EXPECT_EQ(LoadLE16(skillPayloads[0].data() + 12), 9);
  EXPECT_EQ(skillPayloads[0][14], 0x7E);

  const Bytes emblems = mode->WriteGuildEmblemChunk();
  auto emblemRecords = RecordsOf(emblems, gamereplay::kChunk21Open);
  // The name cards the images asked for lead the chunk; the emblems follow.
  if (!emblemRecords.empty() && emblemRecords.front().first == 13003) emblemRecords.erase(emblemRecords.begin());
  const std::string name = EmblemFileName("North", kGuild, 2);
  EXPECT_EQ(emblemRecords, (std::vector<TagAndSize>{{13004, 4}, {13005, 4}, {13002, 4 + name.size() + 12}}))
      << "two actors of one guild store its emblem once";
}

TEST_F(ReplayChunkWriters, EmblemsGoBackIntoTheFolderOnlyWhenAbsent) {
  KeepEmblem(kGuild, 3, "first");
  std::vector<std::string> written;
  Bytes payload;
  ASSERT_TRUE(CGameMode::AppendEmblemRecord(payload, written, kGuild));
  EXPECT_FALSE(CGameMode::AppendEmblemRecord(payload, written, kGuild)) << "each emblem once";
  Bytes none;
  EXPECT_FALSE(CGameMode::AppendEmblemRecord(none, written, 0));
  EXPECT_FALSE(CGameMode::AppendEmblemRecord(none, written, 99)) << "not cached";
  const std::string path = folder.File(std::string(kEmblemFolderName) + "/" + EmblemFileName("North", kGuild, 3));
  std::filesystem::remove(path);
  EXPECT_TRUE(gamereplay::KeepEmblemFile(payload));
  EXPECT_EQ(kestest::ReadTextFile(path), "first");
  EXPECT_FALSE(gamereplay::KeepEmblemFile(payload)) << "an existing file stays";
}

Bytes EmblemPayload(const std::string& name, const std::string& bytes) {
  Bytes out;
  LEWriter w(out);
  w.U32(static_cast<uint32_t>(name.size()));
  w.Bytes(name.data(), name.size());
  w.Bytes(bytes.data(), bytes.size());
  return out;
}

TEST_F(ReplayChunkWriters, ARecordedEmblemIsOneSmallPlainFileOfItsFolder) {
  InstanceCGuildMgr()->m_emblemSizeLimit = 8;
  const std::string emblems = folder.File(kEmblemFolderName);
  std::filesystem::create_directories(emblems);
  kestest::WriteTextFile(folder.File("outside.txt"), "mine");
  std::filesystem::create_symlink(folder.File("outside.txt"), emblems + "/linked.ebm");
  const struct {
    std::string name;
    std::string bytes;
    bool kept;
  } cases[] = {
      {"fits.ebm", "12345678", true},      {"big.ebm", "123456789", false},  // over the emblem size limit
      {std::string(129, 'n'), "1", false}, {std::string(128, 'm'), "1", true},
      {"sub\\x.ebm", "1", false},  // a separator
      {"linked.ebm", "1", false},  // a link of that name counts as present
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gamereplay::KeepEmblemFile(EmblemPayload(c.name, c.bytes)), c.kept) << c.name;
  }
  EXPECT_EQ(kestest::ReadTextFile(folder.File("outside.txt")), "mine") << "nothing written through the link";
  EXPECT_FALSE(std::filesystem::exists(emblems + "/big.ebm"));
}

TEST_F(ReplayChunkWriters, StatusTimersStoreTheTimeLeft) {
  const auto now = static_cast<int32_t>(timeGetTime());
  GameModeStatusIcons(*mode).m_statusIconList.push_back({{12, now + 3000, 1, 10000, 0}});
  GameModeStatusIcons(*mode).m_statusIconList.push_back({{13, 999999, 2, 0, 0}});
  GameModeStatusIcons(*mode).m_statusIconList.push_back({{14, 0, 0, 0, 0}});
  const Bytes chunk = mode->WriteStatusTimerChunk();
  std::vector<Bytes> payloads;
  gamereplay::WalkChunk(chunk, gamereplay::kChunk17Open, [&](uint16_t tag, std::span<const uint8_t> payload) {
    EXPECT_EQ(tag, 19011);
    payloads.emplace_back(payload.begin(), payload.end());
  });
  ASSERT_EQ(payloads.size(), 3u);
  EXPECT_EQ(LoadLE32(payloads[0].data() + 4), 3000u);
  EXPECT_EQ(LoadLE32(payloads[1].data() + 4), 999999u);
  EXPECT_EQ(LoadLE32(payloads[2].data() + 4), 0u);
  GameModeStatusIcons(*mode).m_statusIconList.clear();
  EXPECT_EQ(mode->ReadStatusTimerChunk(chunk), static_cast<int32_t>(chunk.size()));
  EXPECT_NE(InstanceCCooltimerMgr()->FindTimer(12), nullptr);
  EXPECT_EQ(InstanceCCooltimerMgr()->FindTimer(13), nullptr) << "a status without end has no timer";
  ASSERT_EQ(GameModeStatusIcons(*mode).m_statusIconList.size(), 3u);
  EXPECT_EQ(GameModeStatusIcons(*mode).m_statusIconList[1].values[1], 999999);
}

TEST_F(ReplayChunkWriters, ActorImagesHoldTheHeadgearWhereTheHandlersReadThem) {
  CPc* pc = AddCharacter(150003, 33, 21);
  pc->m_accessoryBottom = 5;
  pc->m_accessoryMid = 7;
  pc->m_accessoryTop = 9;
  pc->m_direction = 90.0f;
  mode->m_nameCards.UpdateName(150003, "Ayla");
  const Bytes standing = mode->BuildActorImage(*pc, 0x09FF);
  ASSERT_EQ(standing.size(), 84u + 4);
  EXPECT_EQ(LoadLE16(standing.data() + 2), 88);
  EXPECT_EQ(LoadLE16(standing.data() + 35), 5);
  EXPECT_EQ(LoadLE16(standing.data() + 37), 7);
  EXPECT_EQ(LoadLE16(standing.data() + 39), 9);
  EXPECT_EQ(std::string(standing.end() - 4, standing.end()), "Ayla");
  const PackedPosition at = DecodePackedPosition(std::span<const uint8_t>(standing).subspan(63, 3));
  EXPECT_EQ(at.x, 33);
  EXPECT_EQ(at.y, 21);
  EXPECT_EQ(at.dir, 6) << "(90 + 180) / 45";

  const Bytes moving = mode->BuildActorImage(*pc, 0x09FD);
  ASSERT_EQ(moving.size(), 90u + 4);
  EXPECT_EQ(LoadLE16(moving.data() + 35), 5);
  EXPECT_EQ(LoadLE16(moving.data() + 41), 7);
  EXPECT_EQ(LoadLE16(moving.data() + 43), 9);
  EXPECT_TRUE(mode->BuildActorImage(*pc, 0x0857).empty());
}

// The gauge under an actor is kept with its values and its flag; a character's own gauge of the
// party is no health gauge of these packets.
TEST_F(ReplayChunkWriters, ActorImagesHoldTheHealthGaugeItShows) {
  CPc* pc = AddCharacter(150005, 12, 12);
  const Bytes bare = mode->BuildActorImage(*pc, 0x09FF);
  EXPECT_EQ(LoadLE32(bare.data() + 73), 0u);
  pc->m_gaugeFlag = 1;
  pc->CGameActor::HandleMessage(nullptr, kActorMsgMonsterGauge, 45, 60, 1, 0);
  ASSERT_NE(pc->m_gauge, nullptr);
  for (const auto& [id, at] : {std::pair<uint16_t, size_t>{0x09FF, 73}, std::pair<uint16_t, size_t>{0x09FD, 79}}) {
    const Bytes image = mode->BuildActorImage(*pc, id);
    EXPECT_EQ(LoadLE32(image.data() + at), 60u) << std::hex << id;
    EXPECT_EQ(LoadLE32(image.data() + at + 4), 45u) << std::hex << id;
    EXPECT_EQ(image[at + 8], 1) << std::hex << id;
  }
}

TEST_F(ReplayChunkWriters, AWalkerStartsWhereItIsNow) {
  CPc* pc = AddCharacter(150004, 20, 10);
  pc->m_state = 1;
  const uint32_t now = ActorServerNow();
  pc->m_path.m_steps = {{10, 10, 2, now - 500}, {20, 10, 2, now + 500}};
  pc->m_path.SetStartX(10.0f);
  pc->m_path.SetStartY(10.0f);
  const Bytes image = mode->BuildActorImage(*pc, 0x09FD);
  ASSERT_EQ(image.size(), 90u);
  const PackedMove move = DecodePackedMove(std::span<const uint8_t>(image).subspan(67, 6));
  EXPECT_EQ(move.startX, 15) << "half way";
  EXPECT_EQ(move.startY, 10);
  EXPECT_EQ(move.goalX, 20);
  EXPECT_EQ(move.goalY, 10);
  EXPECT_EQ(move.subX, 8);
  EXPECT_EQ(move.subY, 8);
}

}  // namespace
