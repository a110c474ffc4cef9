// Ground skill units: the record a unit takes, which types make a unit the world lacks, the list
// of units in view (another's invisible unit leaves it, the list keeps to its bound), the graffiti
// of each generation and the packets too short to carry one's text.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "actors/actormessages.h"
#include "context/clientcontext.h"
#include "effects/classes/graffiskill.h"
#include "effects/classes/skill.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "world/world.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

constexpr uint32_t kUnitId = 130001;
constexpr uint32_t kCreatorId = 130002;

// A unit the world already holds, which notes what it is sent.
class NotingUnit : public CSkill {
 public:
  intptr_t HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    messages.push_back(message);
    if (message == kObjectMsgGroundUnit) records.push_back(*reinterpret_cast<const GroundUnitRecord*>(a1));
    return 0;
  }
  std::vector<int> messages;
  std::vector<GroundUnitRecord> records;
};

Bytes FixedUnit(uint32_t id, uint8_t type) {
  Bytes p;
  Put16(p, kPacketGroundUnit);
  Put32(p, id);
  Put32(p, kCreatorId);
  Put16(p, 31);
  Put16(p, 32);
  Put8(p, type);
  Put8(p, 0);
  return p;
}

// 0x08C7 (narrow type), 0x099F and 0x09CA (wide type; the last with a further value), with a text.
Bytes VariableUnit(uint16_t id, uint32_t unit, uint32_t creator, int32_t type, int8_t range, uint8_t visible,
                   const std::string& text = "") {
  Bytes p;
  Put16(p, id);
  Put16(p, 0);
  Put32(p, unit);
  Put32(p, creator);
  Put16(p, 40);
  Put16(p, 41);
  if (id == kPacketGroundUnit2) {
    Put8(p, static_cast<uint8_t>(type));
  } else {
    Put32(p, static_cast<uint32_t>(type));
  }
  Put8(p, static_cast<uint8_t>(range));
  Put8(p, visible);
  if (id == kPacketGroundUnit4) Put8(p, 9);
  for (char c : text) Put8(p, static_cast<uint8_t>(c));
  p[2] = static_cast<uint8_t>(p.size());
  p[3] = static_cast<uint8_t>(p.size() >> 8);
  return p;
}

class GroundUnitPackets : public kestest::GamePacketTest {
 protected:
  NotingUnit* AddUnit(uint32_t id) {
    auto* unit = new NotingUnit();
    unit->m_key = id;
    World().m_objectList.push_back(unit);
    World().m_skillList.push_back(unit);
    return unit;
  }
  CWorld& World() { return *mode->GetWorld(); }
  const std::deque<uint32_t>& Listed() const { return context->m_groundUnits.m_visibleUnits; }
};

// A stranger's hidden trap placed by the packets: the trap state reveals it, a look change of
// type 0 turns it into another kind; neither reaches a unit of another id or a look of another type.
TEST_F(GroundUnitPackets, ATrapPlacedByPacketsIsRevealedAndChangesItsKind) {
  constexpr int32_t kHiddenTrap = 143;
  constexpr int32_t kSprungTrap = 140;
  Feed(VariableUnit(kPacketGroundUnit2, kUnitId, kCreatorId, kHiddenTrap, 0, 0));
  CSkill* unit = World().FindSkill(kUnitId);
  ASSERT_NE(unit, nullptr);
  ASSERT_EQ(unit->m_job, kHiddenTrap);
  ASSERT_EQ(unit->m_isRevealed, 0);
  const auto keyed = [](uint16_t id, uint32_t key) {
    Bytes p;
    Put16(p, id);
    Put32(p, key);
    return p;
  };
  const auto look = [&keyed](uint32_t key, uint8_t type, uint8_t value) {
    Bytes p = keyed(kPacketLookChange, key);
    Put8(p, type);
    Put8(p, value);
    return p;
  };
  struct Step {
    Bytes packet;
    int32_t job;
    uint8_t revealed;
  };
  const Step steps[] = {
      {keyed(kPacketTrapState, kUnitId + 1), kHiddenTrap, 0}, {keyed(kPacketTrapState, kUnitId), kHiddenTrap, 1},
      {look(kUnitId, 1, kSprungTrap), kHiddenTrap, 1},        {look(kUnitId + 1, 0, kSprungTrap), kHiddenTrap, 1},
      {look(kUnitId, 0, kSprungTrap), kSprungTrap, 1},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    Feed(steps[i].packet);
    EXPECT_EQ(unit->m_job, steps[i].job) << "step " << i;
    EXPECT_EQ(unit->m_isRevealed, steps[i].revealed) << "step " << i;
  }
}

TEST_F(GroundUnitPackets, AKnownUnitTakesItsRecordAndItsCreator) {
  NotingUnit* unit = AddUnit(kUnitId);
  Feed(VariableUnit(kPacketGroundUnit4, kUnitId, kCreatorId, 130, -2, 1));
  ASSERT_EQ(unit->records.size(), 1u);
  const GroundUnitRecord& r = unit->records[0];
  EXPECT_EQ(r.unitId, static_cast<int32_t>(kUnitId));
  EXPECT_EQ(r.creatorId, static_cast<int32_t>(kCreatorId));
  EXPECT_EQ(r.unitType, 130);
  EXPECT_EQ(r.cellX, 40);
  EXPECT_EQ(r.cellY, 41);
  EXPECT_EQ(r.visible, 1);
  EXPECT_EQ(r.range, -2);
  EXPECT_EQ(r.extra, 9);
  EXPECT_EQ(unit->m_creatorId, kCreatorId);
}

TEST_F(GroundUnitPackets, AnInvisibleUnitOfAnotherLeavesTheListAndStillHearsOfIt) {
  NotingUnit* unit = AddUnit(kUnitId);
  Feed(FixedUnit(kUnitId, 50));
  Feed(FixedUnit(kUnitId, 50));
  EXPECT_EQ(Listed(), (std::deque<uint32_t>{kUnitId, kUnitId}));
  Feed(VariableUnit(kPacketGroundUnit2, kUnitId, kCreatorId, 50, 0, 0));
  EXPECT_EQ(Listed(), (std::deque<uint32_t>{kUnitId}));
  ASSERT_EQ(unit->records.size(), 3u);
  EXPECT_EQ(unit->records[0].visible, 1);
  EXPECT_EQ(unit->records[2].visible, 0);
  // The player's own invisible unit stays listed.
  Feed(VariableUnit(kPacketGroundUnit2, kUnitId, kPlayerId, 50, 0, 0));
  EXPECT_EQ(Listed(), (std::deque<uint32_t>{kUnitId}));
}

TEST_F(GroundUnitPackets, OnlyTypesTheClientShowsMakeAUnit) {
  struct Case {
    Bytes packet;
    bool made;
  };
  const Case cases[] = {
      {FixedUnit(kUnitId, 44), false},
      {FixedUnit(kUnitId, 45), true},
      {VariableUnit(kPacketGroundUnit2, kUnitId, kCreatorId, 44, 0, 1), false},
      {VariableUnit(kPacketGroundUnit3, kUnitId, kCreatorId, 999, 0, 1), true},
      {VariableUnit(kPacketGroundUnit3, kUnitId, kCreatorId, 1000, 0, 1), false},
      {VariableUnit(kPacketGroundUnit3, kUnitId, kCreatorId, 3999, 0, 1), false},
      {VariableUnit(kPacketGroundUnit4, kUnitId, kCreatorId, 20021, 0, 1), true},
      {VariableUnit(kPacketGroundUnit4, kUnitId, kCreatorId, 32000, 0, 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "packet " << std::hex << (c.packet[0] | c.packet[1] << 8) << std::dec << " of "
                                    << c.packet.size() << " bytes");
    World().m_skillList.clear();
    Feed(c.packet);
    EXPECT_EQ(World().FindSkill(kUnitId) != nullptr, c.made);
  }
  // A unit the world holds hears of any type.
  World().m_skillList.clear();
  NotingUnit* known = AddUnit(kUnitId);
  Feed(FixedUnit(kUnitId, 44));
  EXPECT_EQ(known->messages, std::vector<int>{kObjectMsgGroundUnit});
}

TEST_F(GroundUnitPackets, AGraffitiNeedsItsTextAndIsNeverLookedUp) {
  NotingUnit* known = AddUnit(kUnitId);
  Feed(VariableUnit(kPacketGroundUnit3, kUnitId, kCreatorId, 176, 0, 1));
  EXPECT_EQ(World().m_skillList.size(), 1u) << "a graffiti without its text is no unit";
  Feed(VariableUnit(kPacketGroundUnit3, kUnitId, kCreatorId, 176, 0, 1, "x"));
  ASSERT_EQ(World().m_skillList.size(), 2u);
  const auto* graffiti = dynamic_cast<const CGraffiSkill*>(World().m_skillList.back());
  ASSERT_NE(graffiti, nullptr);
  EXPECT_EQ(graffiti->m_key, kUnitId);
  EXPECT_STREQ(graffiti->m_text, "x");
  EXPECT_EQ(graffiti->m_textCellX, 40);
  EXPECT_EQ(graffiti->m_textCellY, 41);
  EXPECT_TRUE(known->messages.empty());
  EXPECT_TRUE(Listed().empty());
}

TEST_F(GroundUnitPackets, TheListKeepsToItsBound) {
  for (uint32_t i = 0; i < GroundUnitState::kMaxVisibleUnits + 3; ++i) Feed(FixedUnit(1000 + i, 10));
  ASSERT_EQ(Listed().size(), GroundUnitState::kMaxVisibleUnits);
  EXPECT_EQ(Listed().front(), 1003u);
  EXPECT_EQ(Listed().back(), 1000 + GroundUnitState::kMaxVisibleUnits + 2);
}

}  // namespace
