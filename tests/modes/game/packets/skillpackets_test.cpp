// Raised and changed skills with the raised levels the tree still shows, the cooldowns the server
// starts, and the equipped ammunition.
#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <vector>

#include "modes/game/usewaitstate.h"
#include "network/packetids.h"
#include "support/game_packet_fixture.h"

namespace {

class PacketBytes {
 public:
  explicit PacketBytes(uint16_t id) { Put(id, 2); }
  PacketBytes& Put(uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) m_bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return *this;
  }
  // A variable packet's length field follows the id.
  PacketBytes& WithLength() {
    const size_t n = m_bytes.size();
    m_bytes[2] = static_cast<uint8_t>(n);
    m_bytes[3] = static_cast<uint8_t>(n >> 8);
    return *this;
  }
  const std::vector<uint8_t>& Bytes() const { return m_bytes; }

 private:
  std::vector<uint8_t> m_bytes;
};

std::vector<uint8_t> SkillRaised(uint16_t id, uint16_t skill, int16_t level) {
  return PacketBytes(id).Put(skill, 2).Put(static_cast<uint16_t>(level), 2).Put(15, 2).Put(3, 2).Put(1, 1).Bytes();
}

std::vector<uint8_t> SkillChanged(uint16_t skill, uint32_t kind, int16_t level) {
  return PacketBytes(kPacketSkillChanged)
      .Put(skill, 2)
      .Put(kind, 4)
      .Put(static_cast<uint16_t>(level), 2)
      .Put(20, 2)
      .Put(9, 2)
      .Put(1, 1)
      .Bytes();
}

std::vector<uint8_t> SkillAdded(uint16_t skill, int16_t level) {
  PacketBytes p(kPacketSkillAdded);
  p.Put(skill, 2).Put(2, 4).Put(static_cast<uint16_t>(level), 2).Put(12, 2).Put(5, 2);
  for (int i = 14; i < 38; ++i) p.Put(0, 1);
  return p.Put(1, 1).Bytes();
}

class SkillPackets : public kestest::GamePacketTest {
 protected:
  std::list<int32_t> OverlaysOf(int32_t skillId) const {
    for (const CooldownEntry& entry : context->m_cooldownList) {
      if (entry.skillId == skillId) return entry.overlayPositions;
    }
    return {};
  }
  const CooldownEntry* RecordOf(int32_t skillId) const {
    for (const CooldownEntry& entry : context->m_cooldownList) {
      if (entry.skillId == skillId) return &entry;
    }
    return nullptr;
  }
};

TEST_F(SkillPackets, ARaisedSkillShowsTheRaisedLevelUntilItArrives) {
  struct Case {
    uint16_t packet;
    uint16_t skill;
    SkillInfoRecord (SkillState::*get)(int32_t) const;
  };
  const Case cases[] = {
      {kPacketSkillRaised010E, 40, &SkillState::GetCharSkill},
      {kPacketSkillRaised0239, 8010, &SkillState::GetHomunSkill},
      {kPacketSkillRaised029E, 8210, &SkillState::GetMercenarySkill},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    GameModeUseWait(*mode).m_isSkillRaisePending = 1;
    context->m_skills.m_counterRaiseMap[c.skill] = {2, 6};
    ASSERT_EQ(Feed(SkillRaised(c.packet, c.skill, 4)), GamePacketResult::kHandled);
    EXPECT_EQ(GameModeUseWait(*mode).m_isSkillRaisePending, 0);
    const SkillInfoRecord stored = (context->m_skills.*c.get)(c.skill);
    EXPECT_EQ(stored.id, c.skill);
    EXPECT_EQ(stored.level, 6);  // between old and new: the tree keeps showing the new level
    EXPECT_EQ(stored.spCost, 15);
    EXPECT_EQ(stored.range, 3);
    EXPECT_EQ(stored.upgradable, 1);
    EXPECT_EQ(context->m_skills.m_counterRaiseMap[c.skill].first, 4);
  }
  Feed(SkillRaised(kPacketSkillRaised010E, 40, 6));  // the new level arrived: the entry goes
  EXPECT_EQ(context->m_skills.m_counterRaiseMap.count(40), 0u);
}

TEST_F(SkillPackets, AChangedSkillGoesToTheListOfItsIdRange) {
  context->m_skills.m_counterRaiseMap[8220] = {1, 3};
  Feed(SkillChanged(8220, 4, 3));
  EXPECT_EQ(context->m_skills.m_counterRaiseMap.count(8220), 0u);
  const SkillInfoRecord merc = context->m_skills.GetMercenarySkill(8220);
  EXPECT_EQ(merc.level, 3);
  EXPECT_EQ(merc.type, 4);
  EXPECT_EQ(merc.range, 9);
  Feed(SkillChanged(8005, 1, 2));
  EXPECT_EQ(context->m_skills.GetHomunSkill(8005).level, 2);
  Feed(SkillChanged(77, 16, 5));
  const SkillInfoRecord own = context->m_skills.GetCharSkill(77);
  EXPECT_EQ(own.level, 5);
  EXPECT_EQ(own.spCost, 20);
  EXPECT_EQ(context->m_skills.GetHomunSkill(77).id, 0);
}

TEST_F(SkillPackets, AnAddedSkillNotesItsRaiseForTheTreeAndARemovedOneGoes) {
  SkillInfoRecord inTree;
  inTree.id = 28;
  inTree.level = 1;
  context->m_skills.m_skillTreeLists[0].push_back(inTree);
  ASSERT_EQ(Feed(SkillAdded(28, 3)), GamePacketResult::kHandled);
  EXPECT_EQ(context->m_skills.m_counterRaiseMap[28], (std::pair<int32_t, int32_t>{1, 3}));
  const SkillInfoRecord added = context->m_skills.GetCharSkill(28);
  EXPECT_EQ(added.level, 3);
  EXPECT_EQ(added.type, 2);
  EXPECT_EQ(added.spCost, 12);
  EXPECT_EQ(added.range, 5);
  EXPECT_EQ(added.upgradable, 1);
  EXPECT_EQ(context->m_snapValue1099, 0);
  Feed(SkillAdded(336, 1));
  EXPECT_EQ(context->m_snapValue1099, 1);
  Feed(PacketBytes(kPacketSkillRemoved).Put(336, 2).Bytes());
  EXPECT_EQ(context->m_skills.GetCharSkill(336).id, 0);
}

TEST_F(SkillPackets, ACooldownOnTheBarsPutsPiesOnlyWhereTheSkillIs) {
  context->m_shortcutSlots[2] = ShortcutSlot{1, 40, 3};
  const uint32_t now = clock.Milliseconds();
  Feed(PacketBytes(kPacketSkillCooldownOnBars).Put(40, 2).Put(1500, 4).Bytes());
  Feed(PacketBytes(kPacketSkillCooldownOnBars).Put(40, 2).Put(1500, 4).Bytes());
  ASSERT_NE(RecordOf(40), nullptr);
  EXPECT_EQ(RecordOf(40)->endTime, now + 1500);
  EXPECT_EQ(OverlaysOf(40), std::list<int32_t>{2});
  Feed(PacketBytes(kPacketSkillCooldownOnBars).Put(41, 2).Put(1500, 4).Bytes());  // on no bar
  EXPECT_EQ(RecordOf(41), nullptr);
}

TEST_F(SkillPackets, TheCooldownListReplacesTheWholeList) {
  context->AddCooldownRecord(99, 5, 5);
  context->m_quickSlots[0] = ShortcutSlot{1, 40, 1};
  const uint32_t now = clock.Milliseconds();
  // Two whole entries and three stray bytes.
  Feed(PacketBytes(kPacketCooldownList)
           .Put(0, 2)
           .Put(40, 2)
           .Put(3000, 4)
           .Put(1000, 4)
           .Put(41, 2)
           .Put(500, 4)
           .Put(200, 4)
           .Put(0xFFFFFF, 3)
           .WithLength()
           .Bytes());
  EXPECT_EQ(RecordOf(99), nullptr);
  ASSERT_NE(RecordOf(40), nullptr);
  EXPECT_EQ(RecordOf(40)->endTime, now + 1000);
  EXPECT_EQ(RecordOf(40)->total, 3000u);
  EXPECT_EQ(OverlaysOf(40), std::list<int32_t>{36});
  ASSERT_NE(RecordOf(41), nullptr);
  EXPECT_EQ(RecordOf(41)->endTime, now + 200);
  Feed(PacketBytes(kPacketCooldownList).Put(0, 2).WithLength().Bytes());
  EXPECT_TRUE(context->m_cooldownList.empty());
}

TEST_F(SkillPackets, DelaysAddBareRecordsToTheList) {
  context->AddCooldownRecord(99, 5, 5);
  const uint32_t now = clock.Milliseconds();
  Feed(PacketBytes(kPacketSkillDelayList).Put(0, 2).Put(40, 2).Put(700, 4).Put(1, 1).WithLength().Bytes());
  ASSERT_NE(RecordOf(99), nullptr);
  ASSERT_NE(RecordOf(40), nullptr);
  EXPECT_EQ(RecordOf(40)->endTime, now + 700);
  EXPECT_EQ(RecordOf(40)->total, 0u);
  EXPECT_TRUE(RecordOf(40)->overlayPositions.empty());
}

TEST_F(SkillPackets, ANamedCooldownOfAListedSkillAddsPiesButNoSecondRecord) {
  context->m_shortcutSlots[4] = ShortcutSlot{1, 40, 3};
  context->AddCooldownRecord(40, 5, 5);
  Feed(PacketBytes(kPacketSkillCooldown).Put(40, 2).Put(800, 4).Put(2000, 4).Bytes());
  EXPECT_EQ(OverlaysOf(40), std::list<int32_t>{4});
  EXPECT_EQ(RecordOf(40)->endTime, 5u);
  const uint32_t now = clock.Milliseconds();
  Feed(PacketBytes(kPacketSkillCooldown).Put(41, 2).Put(800, 4).Put(2000, 4).Bytes());
  ASSERT_NE(RecordOf(41), nullptr);
  EXPECT_EQ(RecordOf(41)->endTime, now + 800);
  EXPECT_EQ(RecordOf(41)->total, 2000u);
}

TEST_F(SkillPackets, EquippedAmmunitionIsKeptAndFreesTheNextUse) {
  const uint32_t now = clock.Milliseconds();
  GameModeUseWait(*mode).m_lastUseTime = now;
  Feed(PacketBytes(kPacketAmmoEquipped).Put(12, 2).Bytes());
  EXPECT_EQ(context->m_ammoInventoryIndex, 12);
  EXPECT_EQ(GameModeUseWait(*mode).m_lastUseTime, now - 2000);
}

}  // namespace
