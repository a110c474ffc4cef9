// The fuzz seeds of the shop, prompt, quest, memorial, mail, character, entry-queue, refining,
// system-notice and clan packets played through the packet pass: every pass ends, hostile title
// lengths and hunt counts end their lists with the entries before them kept, and texts stay within
// their fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "context/memorialstate.h"
#include "context/requestvalues.h"
#include "core/shell/moderunner.h"
#include "data/claninfomgr.h"
#include "data/renewquestmgr.h"
#include "modes/game/compassmarks.h"
#include "modes/game/shopmodestate.h"
#include "modes/game/skilltargetingstate.h"
#include "network/connection.h"
#include "network/connectionflags.h"
#include "support/game_packet_fixture.h"
#include "windows/content/ksdexsystemmgr.h"
#include "windows/social/entryqueuemgr.h"
#include "world/world.h"

namespace {

std::vector<uint8_t> ReadMailQuestSeed(const std::string& name) {
  std::ifstream in(std::string(KES_SOURCE_DIR) + "/tests/fuzz/seeds/gamepackets/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MailQuestStreams : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    if (!InstanceCRenewQuestMgr()) {
      ASSERT_TRUE(CRenewQuestMgr::CreateInstance());
      madeQuests = true;
    }
    if (!InstanceCKsdexSystemMgr()) {
      ASSERT_TRUE(CKsdexSystemMgr::CreateInstance());
      madeMails = true;
    }
    AddTracedActor(110001);
  }
  void TearDown() override {
    InstanceCKesConnection()->ResetQueues();
    InstanceCRenewQuestMgr()->ClearOngoingQuests();
    InstanceCKsdexSystemMgr()->Clear();
    if (madeQuests) CRenewQuestMgr::DestroyInstance();
    if (madeMails) CKsdexSystemMgr::DestroyInstance();
    Memorial.Reset();
    RequestValues.Reset();
    ShopModeState.Reset();
    GamePacketTest::TearDown();
  }
  void Play(const std::string& name) {
    const std::vector<uint8_t> bytes = ReadMailQuestSeed(name);
    ASSERT_GT(bytes.size(), 1u) << name;
    // The first byte is the fuzz target's flags; the rest arrives from the server.
    InstanceCKesConnection()->PrependReceived(static_cast<int>(bytes.size() - 1), bytes.data() + 1);
    for (int frame = 0; frame < 3; ++frame) mode->DispatchPackets();
    EXPECT_EQ(InstanceCKesConnection()->ReceivedSize(), 0) << "every packet of the stream was taken";
  }
  bool madeQuests = false;
  bool madeMails = false;
};

TEST_F(MailQuestStreams, HostileMailLengthsKeepTheEntriesBefore) {
  Play("mail_lists_of_hostile_lengths");
  CKsdexSystemMgr& mails = *InstanceCKsdexSystemMgr();
  EXPECT_NE(mails.FindMail(0, 1), nullptr);
  EXPECT_EQ(mails.FindMail(0, 2), nullptr);
  EXPECT_EQ(mails.FindMail(0, 3), nullptr);
  // The older list's second entry claims a negative title: only the first is kept; the
  // replacement's one entry ends past the packet, so the box it emptied stays empty.
  EXPECT_EQ(mails.FindMail(1, 4), nullptr);
  EXPECT_EQ(mails.GetMailList(1)->size(), 0u);
}

TEST_F(MailQuestStreams, HostileQuestCountsKeepTheEntriesBefore) {
  Play("quest_lists_of_hostile_counts");
  const auto& quests = InstanceCRenewQuestMgr()->GetQuests();
  for (uint32_t kept : {702u, 704u, 706u, 1001u, 1002u}) EXPECT_TRUE(quests.contains(kept)) << kept;
  EXPECT_FALSE(quests.contains(700)) << "deleted by 0x02B4 later in the stream";
  EXPECT_FALSE(quests.contains(701));
  EXPECT_FALSE(quests.contains(703));
  EXPECT_FALSE(quests.contains(705)) << "a negative quest count reads nothing";
  for (const auto& [id, quest] : quests) {
    EXPECT_LE(quest.objectiveCount, QuestInfoRecord::kMaxObjectives) << id;
    for (const QuestObjective& o : quest.objectives) EXPECT_LE(o.name.size(), 51u) << id;
  }
}

TEST_F(MailQuestStreams, EveryShopAndPromptIdEnds) {
  Play("shop_lists_and_prompts_every_id");
  EXPECT_GE(RequestValues.m_shopSlotCount, 2);
  EXPECT_LE(RequestValues.m_shopSlotCount, 13);
  EXPECT_FALSE(GameModeCompassMarks(*mode).m_compassMarks.contains(9));
}

TEST_F(MailQuestStreams, CharactersEntryQueueAndRefiningEnd) {
  const bool madeQueue = !InstanceCEntryQueueMgr() && CEntryQueueMgr::CreateInstance();
  CModeRunner::Reset();
  Play("characters_entry_queue_and_refining");
  // Both named characters were placed and are gone again, with the actor listed beside them.
  for (int32_t id : {150301, 150302, 110001}) EXPECT_EQ(mode->GetWorld()->FindActor(id), nullptr) << id;
  // The airship's map that would leave its folder changes nothing.
  EXPECT_STREQ(CModeRunner::NextSceneName(), "");
  EXPECT_EQ(GameModeTargeting(*mode).m_targetingSkillId, 40000);
  EXPECT_FALSE(InstanceCEntryQueueMgr()->IsInQueue());
  EXPECT_LE(InstanceCEntryQueueMgr()->GetSecondName().size(), CEntryQueueMgr::kNameBytes);
  InstanceCEntryQueueMgr()->ResetState();
  if (madeQueue) CEntryQueueMgr::DestroyInstance();
  CModeRunner::Reset();
}

TEST_F(MailQuestStreams, NoticesClanAndTravelEnd) {
  const bool madeQueue = !InstanceCEntryQueueMgr() && CEntryQueueMgr::CreateInstance();
  const bool madeClan = !InstanceCClanInfoMgr() && CClanInfoMgr::CreateInstance();
  ConnectionFlags.Reset();
  Play("notices_clan_and_travel");
  // The clan promised 200 names each side and sent one whole: that one, cut to its 23 characters.
  const CClanInfoMgr& clan = *InstanceCClanInfoMgr();
  EXPECT_EQ(clan.hasClan, 1);
  ASSERT_EQ(clan.relations.size(), 1u);
  EXPECT_EQ(clan.relations[0].name, std::string(23, 'A'));
  // A position text without an end makes its card, still without a name.
  EXPECT_TRUE(mode->m_nameCards.HasCard(150401));
  EXPECT_EQ(mode->m_nameCards.FindName(150401), "");
  EXPECT_TRUE(ConnectionFlags.m_flags.Has(ConnectionFlagState::kHoldFlag)) << "the release was read";
  EXPECT_EQ(ConnectionFlags.m_flags.Get(ConnectionFlagState::kHoldFlag), 0);
  EXPECT_FALSE(InstanceCEntryQueueMgr()->IsInQueue()) << "the reset ends the queue state";
  InstanceCClanInfoMgr()->Reset();
  ConnectionFlags.Reset();
  if (madeClan) CClanInfoMgr::DestroyInstance();
  if (madeQueue) CEntryQueueMgr::DestroyInstance();
}

}  // namespace
