// Casts that take time: the chat line of the own and the party's casts, what a cast of no time
// still shows, the caster's bar and casting effect, the effects of a few skills (the facing
// quarter, simplified or not), the holds, the mark on a target or a cell; and the older cast forms
// and the player's recovery, whose sums stay within what a value can hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/actormessages.h"
#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "data/msgstringtable.h"
#include "data/skillinforecord.h"
#include "effects/classes/effect.h"
#include "effects/classes/groundscope.h"
#include "effects/manager/effectmgr.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "serverpackets/mappackets.h"
#include "support/effect_class_scope.h"
#include "support/game_packet_fixture.h"
#include "ui/uiwindowmgr.h"
#include "world/view.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

constexpr int32_t kCasterId = 120001;
constexpr int32_t kSkillcastTargetId = 120002;
constexpr int32_t kSkillcastMonsterJob = 1002;
constexpr int32_t kPlainSkill = 4999;  // a skill no cast table names

struct Cast {
  uint32_t caster = kCasterId;
  uint32_t target = kSkillcastTargetId;
  uint16_t x = 0, y = 0;
  uint16_t skill = kPlainSkill;
  int32_t time = 1500;
  uint8_t quiet = 0;
};

// 0x0B1A ends in the quiet flag and an unused value, 0x07FB in the quiet flag, 0x013E in the time.
Bytes CastOf(uint16_t id, const Cast& c) {
  Bytes p;
  Put16(p, id);
  Put32(p, c.caster);
  Put32(p, c.target);
  Put16(p, c.x);
  Put16(p, c.y);
  Put16(p, c.skill);
  Put32(p, 0);
  Put32(p, static_cast<uint32_t>(c.time));
  if (id != kPacketSkillCastNotify) Put8(p, c.quiet);
  if (id == kPacketSkillCast) Put32(p, 0);
  return p;
}

Bytes SkillCast(const Cast& c) { return CastOf(kPacketSkillCast, c); }

Bytes Recovery(uint16_t id, int16_t type, int32_t amount) {
  Bytes p;
  Put16(p, id);
  Put16(p, static_cast<uint16_t>(type));
  if (id == kPacketPlayerRecovery) {
    Put16(p, static_cast<uint16_t>(amount));
  } else {
    Put32(p, static_cast<uint32_t>(amount));
  }
  return p;
}

class SkillCastPackets : public kestest::GamePacketTest {
 protected:
  static constexpr std::pair<int, const char*> kLineTexts[] = {
      {1604, "someone"}, {1612, "[%s] casts "}, {1624, "at [%s] "}, {1625, "[%s]."}};
  static constexpr int32_t kFirstKind = 1340, kLastKind = 1500;

  void SetUp() override {
    GamePacketTest::SetUp();
    if (!InstanceCEffectMgr()) madeEffects = CEffectMgr::CreateInstance();
    for (int32_t kind = kFirstKind; kind <= kLastKind; ++kind) {
      scopes.push_back(std::make_unique<kestest::ScopedEffectClass>(kind, [this, kind] {
        made.push_back(kind);
        return new CEffect(kind);
      }));
    }
    context->m_isMinEffect = 0;
    wasTracing = plat::TraceEnabled();
    plat::SetTraceEnabled(true);
    for (const auto& [id, text] : kLineTexts) SetMsgStringForTest(id, text);
  }
  void TearDown() override {
    for (const auto& [id, text] : kLineTexts) SetMsgStringForTest(id, nullptr);
    plat::SetTraceEnabled(wasTracing);
    scopes.clear();
    InstanceCEffectMgr()->ClearAll();
    if (madeEffects) CEffectMgr::DestroyInstance();
    GamePacketTest::TearDown();
  }
  UIWindowMgr& Windows() { return *InstanceUIWindowMgr(); }
  size_t ChatLineCount() { return Windows().ChatLines().size(); }
  // The messages of the kind the actor received, with their first values.
  std::vector<intptr_t> FirstValuesOf(int32_t receiver, int message) const {
    std::vector<intptr_t> out;
    for (const kestest::TracedMessage& m : trace) {
      if (m.receiver == receiver && m.message == message) out.push_back(m.a1);
    }
    return out;
  }
  void JoinParty(int32_t account) {
    CPartyMemberRecord member;
    member.m_isValid = 1;
    member.m_accountId = static_cast<uint32_t>(account);
    context->m_party.m_partyList.push_back(member);
  }

  std::vector<std::unique_ptr<kestest::ScopedEffectClass>> scopes;
  std::vector<int32_t> made;
  bool madeEffects = false;
  bool wasTracing = false;
  plat::LogCapture log;  // the traces, which the tests read
};

TEST_F(SkillCastPackets, ACastAtACellMarksTheCellForTheCastTime) {
  AddTracedActor(kCasterId);
  const uint32_t now = timeGetTime();
  Feed(SkillCast({kCasterId, 0, 40, 41, 28, 1500, 0}));
  EXPECT_TRUE(log.Contains("game: cast marker at 40 41, skill 28 of " + std::to_string(kCasterId) + " until " +
                           std::to_string(now + 1500)));
  EXPECT_TRUE(log.Contains("game: cast of 28 by " + std::to_string(kCasterId) + " on 0, 1500 ms"));
  const CGroundScope* scope = nullptr;
  for (CGameObject* object : mode->GetWorld()->m_objectList) {
    if (auto* found = dynamic_cast<const CGroundScope*>(object)) scope = found;
  }
  ASSERT_NE(scope, nullptr) << "the turning circle lies on the cell";
  EXPECT_EQ(scope->m_cellX, 40);
  EXPECT_EQ(scope->m_cellY, 41);
  EXPECT_EQ(scope->m_casterId, static_cast<int32_t>(kCasterId));
  EXPECT_EQ(scope->m_skillId, 28);
  EXPECT_EQ(scope->m_endTime, now + 1500);
}

TEST_F(SkillCastPackets, NoCasterShowsNothing) {
  AddTracedActor(kSkillcastTargetId);
  const size_t lines = ChatLineCount();
  Feed(SkillCast({kCasterId, kSkillcastTargetId, 0, 0, 28, 1500, 0}));
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(ChatLineCount(), lines);
  EXPECT_FALSE(log.Contains("game: cast"));
}

TEST_F(SkillCastPackets, TheFacingSkillCallsTheModeBeforeAndAfterItsCast) {
  AddTracedActor(kCasterId);
  AddTracedActor(kSkillcastTargetId);
  Feed(SkillCast({kCasterId, kSkillcastTargetId, 0, 0, 73, 800, 0}));
  EXPECT_EQ(FirstValuesOf(-1, kReqSkillShout), (std::vector<intptr_t>{73, 73}));
  trace.clear();
  Feed(SkillCast({kCasterId, kSkillcastTargetId, 0, 0, 73, 0, 0}));
  EXPECT_EQ(FirstValuesOf(-1, kReqSkillShout), (std::vector<intptr_t>{73}));
}

TEST_F(SkillCastPackets, ACastOfNoTimeShowsOnlyItsLineButForTheOneSkillThatGoesOn) {
  struct Case {
    uint16_t skill;
    bool goesOn;
  };
  for (const Case c : {Case{1, false}, Case{271, true}}) {
    SCOPED_TRACE(c.skill);
    trace.clear();
    const size_t lines = ChatLineCount();
    Feed(SkillCast({kPlayerId, 0, 5, 6, c.skill, 0, 0}));
    EXPECT_EQ(ChatLineCount(), lines + 1);
    EXPECT_EQ(Windows().ChatLineColors().back(), 0xFFFFu);
    EXPECT_EQ(!MessagesTo(static_cast<int32_t>(kPlayerId)).empty(), c.goesOn);
    EXPECT_EQ(!FirstValuesOf(static_cast<int32_t>(kPlayerId), kActorMsgProgressBarOn).empty(), c.goesOn);
  }
}

TEST_F(SkillCastPackets, ANegativeCastTimeCountsAsNone) {
  AddTracedActor(kCasterId);
  Feed(SkillCast({kCasterId, kSkillcastTargetId, 0, 0, kPlainSkill, -500, 0}));
  EXPECT_TRUE(MessagesTo(kCasterId).empty());
}

TEST_F(SkillCastPackets, TheLineNamesThePartyCasterAndTheTargetAndSomeoneWithoutAName) {
  AddTracedActor(kCasterId);
  AddTracedActor(kSkillcastTargetId);
  mode->m_nameCards.UpdateName(kSkillcastTargetId, "Wren");
  const size_t lines = ChatLineCount();
  Feed(SkillCast({kCasterId, kSkillcastTargetId, 0, 0, kPlainSkill, 100, 0}));
  EXPECT_EQ(ChatLineCount(), lines) << "a caster out of the party has no line";
  JoinParty(kCasterId);
  Feed(SkillCast({kCasterId, kSkillcastTargetId, 0, 0, kPlainSkill, 100, 0}));
  ASSERT_EQ(ChatLineCount(), lines + 1);
  const std::string line = Windows().ChatLines().back();
  EXPECT_EQ(line, "[someone] casts at [Wren] [" + GetSkillName(kPlainSkill) + "].");
  Feed(SkillCast({kCasterId, kSkillcastTargetId, 0, 0, kPlainSkill, 100, 1}));
  EXPECT_EQ(ChatLineCount(), lines + 1) << "a quiet cast has no line";
  context->m_party.m_partyList.back().m_isOffline = 1;
  Feed(SkillCast({kCasterId, kSkillcastTargetId, 0, 0, kPlainSkill, 100, 0}));
  EXPECT_EQ(ChatLineCount(), lines + 1) << "an absent member's cast has no line";
}

TEST_F(SkillCastPackets, AnUnregisteredCastingEffectStartsOnTheCasterAndTheTargetIsMarked) {
  AddTracedActor(kCasterId);
  AddTracedActor(kSkillcastTargetId);
  Feed(SkillCast({kCasterId, kSkillcastTargetId, 0, 0, kPlainSkill, 1600, 0}));
  ASSERT_EQ(FirstValuesOf(kCasterId, kEffectMsgStartPrimary), (std::vector<intptr_t>{16}));
  for (const kestest::TracedMessage& m : trace) {
    if (m.message == kEffectMsgStartPrimary) {
      EXPECT_EQ(m.a2, 1600 / 16);
    }
  }
  EXPECT_EQ(FirstValuesOf(kCasterId, kActorMsgProgressBarOn), (std::vector<intptr_t>{1600}));
  EXPECT_EQ(FirstValuesOf(kSkillcastTargetId, kEffectMsgStartSecondary), (std::vector<intptr_t>{60}));
  EXPECT_EQ(FirstValuesOf(-1, kReqSkillShout), (std::vector<intptr_t>{kPlainSkill}));
}

TEST_F(SkillCastPackets, AMonstersCastIsNoCallOut) {
  AddTracedActor(kCasterId)->m_job = kSkillcastMonsterJob;
  Feed(SkillCast({kCasterId, kPlayerId, 0, 0, kPlainSkill, 900, 0}));
  EXPECT_TRUE(FirstValuesOf(-1, kReqSkillShout).empty());
  EXPECT_FALSE(FirstValuesOf(kCasterId, kActorMsgProgressBarOn).empty());
}

TEST_F(SkillCastPackets, TheHeldSkillsFreezeTheCasterWithoutABar) {
  CGameActor* caster = AddTracedActor(kCasterId);
  const uint32_t now = timeGetTime();
  Feed(SkillCast({kCasterId, kSkillcastTargetId, 0, 0, 57, 2000, 0}));
  EXPECT_EQ(caster->m_isMotionFrozen, 1);
  EXPECT_EQ(caster->m_freezeUntil, now + 2000);
  EXPECT_TRUE(FirstValuesOf(kCasterId, kActorMsgProgressBarOn).empty());
  EXPECT_TRUE(FirstValuesOf(kCasterId, kEffectMsgStartPrimary).empty());
  EXPECT_TRUE(FirstValuesOf(-1, kReqSkillShout).empty());
}

TEST_F(SkillCastPackets, TheFourValueSkillSendsItsValuesInOrder) {
  AddTracedActor(kCasterId);
  Feed(SkillCast({kCasterId, kSkillcastTargetId, 0, 0, 2217, 1000, 0}));
  EXPECT_EQ(FirstValuesOf(kCasterId, kEffectMsgValue), (std::vector<intptr_t>{735, 737, 736, 738}));
}

TEST_F(SkillCastPackets, TheFacingEffectsFollowTheQuarterOnScreen) {
  mode->SetView(std::make_unique<CView>(mode->GetWorld()));
  mode->GetView()->m_longitude = 300.0f;
  AddTracedActor(kCasterId)->m_direction = 100.0f;  // 400 - 360 = 40: the first quarter
  Feed(SkillCast({kCasterId, kSkillcastTargetId, 0, 0, 2261, 1000, 0}));
  EXPECT_EQ(made, (std::vector<int32_t>{1349, 1350, 1384, 1385}));
  made.clear();
  context->m_isMinEffect = 1;
  Feed(SkillCast({kCasterId, kSkillcastTargetId, 0, 0, 2261, 1000, 0}));
  EXPECT_EQ(made, (std::vector<int32_t>{1487, 1492, 1493}));
}

TEST_F(SkillCastPackets, TheOlderFormsPassTheirFieldsAndOnlyTheSecondItsQuietFlag) {
  struct Case {
    uint16_t id;
    uint8_t quiet;
    size_t newLines;
  };
  for (const Case c : {Case{kPacketSkillCastNotify, 0, 1}, Case{kPacketSkillCastNotifyQuiet, 0, 1},
                       Case{kPacketSkillCastNotifyQuiet, 1, 0}}) {
    SCOPED_TRACE(c.id);
    const size_t lines = ChatLineCount();
    Feed(CastOf(c.id, {kPlayerId, 0, 7, 8, 28, 1200, c.quiet}));
    EXPECT_EQ(ChatLineCount(), lines + c.newLines);
    EXPECT_TRUE(log.Contains("game: cast of 28 by " + std::to_string(kPlayerId) + " on 0, 1200 ms"));
    EXPECT_TRUE(log.Contains("game: cast marker at 7 8"));
  }
}

TEST_F(SkillCastPackets, RecoveryAddsToTheStoredValueAndShowsTheNumber) {
  struct Case {
    uint16_t id;
    int16_t type;
    int32_t stored, amount, after;
    uint32_t colour;
  };
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const Case cases[] = {
      {kPacketPlayerRecovery, 5, 100, 25, 125, 0xFF00FF00},
      {kPacketPlayerRecovery, 7, 100, -30, 70, 0xFF0000FF},
      {kPacketPlayerRecovery, 5, 100, 0, 100, 0xFF00FF00},
      {kPacketPlayerRecovery32, 5, kMax - 10, 1000, kMax, 0xFF00FF00},
      {kPacketPlayerRecovery32, 7, 10, -1000, 0, 0xFF0000FF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.amount);
    trace.clear();
    int32_t& value = c.type == 5 ? context->m_hp : context->m_snap.m_sp;
    value = c.stored;
    Feed(Recovery(c.id, c.type, c.amount));
    EXPECT_EQ(value, c.after);
    ASSERT_EQ(FirstValuesOf(static_cast<int32_t>(kPlayerId), kActorMsgShowNumber), (std::vector<intptr_t>{c.amount}));
    EXPECT_EQ(static_cast<uint32_t>(trace.back().a2), c.colour);
  }
}

TEST_F(SkillCastPackets, RecoveryOfAnotherValueChangesNothing) {
  context->m_hp = 50;
  context->m_snap.m_sp = 60;
  Feed(Recovery(kPacketPlayerRecovery, 6, 10));
  Feed(Recovery(kPacketPlayerRecovery32, -5, 10));
  EXPECT_EQ(context->m_hp, 50);
  EXPECT_EQ(context->m_snap.m_sp, 60);
  EXPECT_TRUE(trace.empty());
}

}  // namespace
