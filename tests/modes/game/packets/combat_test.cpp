// The action notification in its three widths and its record, the talk step (the own pet's
// comment on a seeded draw, a monster's attack line), the cast cancel's and links' messages, the
// status values with the basic window's bars, and the two map-kind packets.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "actors/abletomakeeffect.h"
#include "actors/actormessages.h"
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/talkoperations.h"
#include "context/tradeoperations.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"
#include "core/text/textutil.h"
#include "data/msgstringtable.h"
#include "effects/classes/skill.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/mapnoticemarks.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "support/temp_dir.h"
#include "ui/controls/bargraph.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"
#include "world/mappropertymgr.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

constexpr int32_t kSourceId = 110001;
constexpr int32_t kTargetId = 110002;
constexpr int32_t kPetId = 110003;

struct Action {
  uint32_t source = kSourceId, target = kTargetId, start = 900;
  int32_t sourceDelay = 300, targetDelay = 200, damage = 55;
  uint16_t count = 1;
  uint8_t type = 0;
  int32_t damage2 = 0;
  uint8_t flag = 0;
};

// The three widths of the notification differ in the id, the width of both damages and the flag
// byte after the first damage (the widest form only).
struct ActionLayout {
  uint16_t id;
  bool wideDamage;
  bool flag;
};
constexpr ActionLayout k08C8Layout{kPacket08C8, true, true};
constexpr ActionLayout k008ALayout{kPacket008A, false, false};
constexpr ActionLayout k02E1Layout{kPacket02E1, true, false};

void PutDamage(Bytes& p, bool wide, int32_t damage) {
  if (wide) Put32(p, static_cast<uint32_t>(damage));
  else Put16(p, static_cast<uint16_t>(damage));
}

Bytes ActionPacket(const ActionLayout& layout, const Action& a) {
  Bytes p;
  Put16(p, layout.id);
  Put32(p, a.source);
  Put32(p, a.target);
  Put32(p, a.start);
  Put32(p, static_cast<uint32_t>(a.sourceDelay));
  Put32(p, static_cast<uint32_t>(a.targetDelay));
  PutDamage(p, layout.wideDamage, a.damage);
  if (layout.flag) Put8(p, a.flag);
  Put16(p, a.count);
  Put8(p, a.type);
  PutDamage(p, layout.wideDamage, a.damage2);
  return p;
}

Bytes Action08C8(const Action& a) { return ActionPacket(k08C8Layout, a); }

Bytes CombatShort(uint16_t id, uint32_t value) {
  Bytes p;
  Put16(p, id);
  Put32(p, value);
  return p;
}

class TracedSkill : public CSkill {
 public:
  explicit TracedSkill(kestest::MessageTrace& trace) : m_trace(trace) {}
  intptr_t HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    kestest::TraceActorMessage(m_trace, static_cast<int32_t>(m_key), message, a1, a2);
    return 0;
  }

 private:
  kestest::MessageTrace& m_trace;
};

class CombatPackets : public kestest::GamePacketTest {
 protected:
  std::vector<kestest::TracedMessage> To(int32_t receiver) const {
    std::vector<kestest::TracedMessage> out;
    for (const kestest::TracedMessage& m : trace) {
      if (m.receiver == receiver) out.push_back(m);
    }
    return out;
  }
  UIWindowMgr& Windows() { return *InstanceUIWindowMgr(); }
};

TEST_F(CombatPackets, TheThreeWidthsFillOneRecord) {
  AddTracedActor(kSourceId)->m_state = 1;
  Action a;
  a.damage = -5;
  a.count = 0xFFFE;
  a.type = 8;
  a.damage2 = -7;
  a.flag = 1;
  for (const ActionLayout& layout : {k008ALayout, k02E1Layout, k08C8Layout}) {
    SCOPED_TRACE(layout.id);
    trace.clear();
    ASSERT_EQ(Feed(ActionPacket(layout, a)), GamePacketResult::kHandled);
    const auto messages = To(kSourceId);
    ASSERT_EQ(messages.size(), 1u);
    const ActionRecord& r = messages[0].action;
    EXPECT_EQ(messages[0].message, kActorMsgAction);
    EXPECT_EQ(r.damage, -5);
    EXPECT_EQ(r.damage2, -7);
    EXPECT_EQ(r.actionType, 8);
    EXPECT_EQ(r.targetId, kTargetId);
    EXPECT_EQ(r.startTime, 900);
    EXPECT_EQ(r.count, -2);
    EXPECT_EQ(r.cellX, -1);
    EXPECT_EQ(r.cellY, -1);
    EXPECT_EQ(r.attackMotion, 300);
    EXPECT_EQ(r.attackedMotion, 200);
    // Only the widest form carries the extra flag.
    EXPECT_EQ(r.blue, layout.flag ? 1 : 0);
  }
}

TEST_F(CombatPackets, DelaysOfZeroAndTheDamageThatShowsNothing) {
  AddTracedActor(kSourceId)->m_state = 1;
  struct Case {
    int32_t damage, sourceDelay, targetDelay;
    uint8_t type;
    bool sent;
    int32_t attackMotion, attackedMotion;
  } cases[] = {
      {-30000, 300, 200, 0, false, 0, 0}, {55, 0, 200, 0, true, 1440, 200}, {55, 300, 0, 0, true, 300, 0},
      {55, 300, 0, 4, true, 300, 0},      {55, 300, 0, 8, true, 300, 1440}, {55, 300, 0, 10, true, 300, 1440},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.damage << " " << c.sourceDelay << " " << c.targetDelay << " " << int{c.type});
    trace.clear();
    Action a;
    a.damage = c.damage;
    a.sourceDelay = c.sourceDelay;
    a.targetDelay = c.targetDelay;
    a.type = c.type;
    Feed(Action08C8(a));
    const auto messages = To(kSourceId);
    ASSERT_EQ(messages.size(), c.sent ? 1u : 0u);
    if (!c.sent) continue;
    EXPECT_EQ(messages[0].action.attackMotion, c.attackMotion);
    EXPECT_EQ(messages[0].action.attackedMotion, c.attackedMotion);
  }
}

TEST_F(CombatPackets, AGroundSkillObjectPlaysTheActionOfItsId) {
  auto* skill = new TracedSkill(trace);
  skill->m_key = 120005;
  mode->GetWorld()->m_objectList.push_back(skill);
  mode->GetWorld()->m_skillList.push_back(skill);
  Action a;
  a.source = 120005;
  Feed(Action08C8(a));
  EXPECT_EQ(MessagesTo(120005), std::vector<int>{kActorMsgAction});
  trace.clear();
  a.source = 120006;
  Feed(Action08C8(a));
  EXPECT_TRUE(trace.empty());
}

class PetComment : public CombatPackets {
 protected:
  void SetUp() override {
    CombatPackets::SetUp();
    pet = AddTracedActor(kPetId);
    context->m_petId = kPetId;
    context->m_pet.job = 1002;
    context->m_pet.intimacy = 950;  // tenths: level 4
    context->m_pet.fullness = 50;   // percent: level 2
    context->m_combatValues.petCommentTable[{1002, 1, 4}] = 321;
    context->m_reactionTable[(5 * 4 + 2) * 7 + 1] = 7;  // answered as 72
    tracedPlayer->m_state = 0;
  }
  // A seed whose first draw is (below) 25 or not.
  static uint32_t SeedDrawing(bool below) {
    for (uint32_t seed = 1;; ++seed) {
      SRand(seed);
      if ((Rand() % 100 < 25) == below) return seed;
    }
  }
  std::vector<intptr_t> Comments() const {
    std::vector<intptr_t> out;
    for (const kestest::TracedMessage& m : To(-1)) {
      if (m.message == kReqPetEmotion) out.push_back(m.a1);
    }
    return out;
  }
  kestest::TracedActor* pet = nullptr;
};

TEST_F(PetComment, OneDrawBelow25GivesTheTwoValues) {
  Action a;
  a.source = kPlayerId;
  SRand(SeedDrawing(true));
  Feed(Action08C8(a));
  EXPECT_EQ(Comments(), (std::vector<intptr_t>{321, 72}));
  EXPECT_EQ(MessagesTo(static_cast<int32_t>(kPlayerId)), std::vector<int>{kActorMsgAction});
  trace.clear();
  SRand(SeedDrawing(false));
  Feed(Action08C8(a));
  EXPECT_TRUE(Comments().empty());
}

TEST_F(PetComment, TheTalkStepNeedsStandingANewTargetAndAnAttack) {
  Action a;
  a.source = kPlayerId;
  struct Case {
    const char* what;
    int32_t state;
    int32_t keptTarget;
    uint8_t type;
  } cases[] = {{"not standing", 1, 0, 0},
               {"the same target", 0, kTargetId, 0},
               {"type 1", 0, 0, 1},
               {"type 2", 0, 0, 2},
               {"type 3", 0, 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trace.clear();
    tracedPlayer->m_state = c.state;
    tracedPlayer->m_targetGid = c.keptTarget;
    a.type = c.type;
    SRand(SeedDrawing(true));
    Feed(Action08C8(a));
    EXPECT_TRUE(Comments().empty());
    EXPECT_EQ(MessagesTo(static_cast<int32_t>(kPlayerId)), std::vector<int>{kActorMsgAction});
  }
}

// <name>content</name> with the name in the data's scrambled form.
std::string Scrambled(std::string text) {
  std::vector<char> bytes(text.begin(), text.end());
  bytes.push_back('\0');
  ScrambleLetters(bytes.data());
  return bytes.data();
}
std::string Element(const std::string& name, const std::string& content) {
  const std::string key = Scrambled(name);
  return "<" + key + ">" + content + "</" + key + ">";
}

class MonsterLine : public CombatPackets {
 protected:
  void SetUp() override {
    CombatPackets::SetUp();
    std::filesystem::create_directories(dir.File("data"));
    ASSERT_TRUE(kestest::WriteTextFile(
        dir.File("data/MonsterTalkTable.xml"),
        Element("enemy_monster_talk_table", Element("poring", Element("attack", Scrambled("Boing"))))));
    LoadPetAndMonsterXml(*context);
    context->m_jobNames.assign(1003, nullptr);
    context->m_jobNames[1002] = "PORING";
    GetContextHooks().findWorldActor = [](int32_t id, WorldActorInfo& info) {
      if (id != kSourceId) return false;
      info.name = "Poring";
      return true;
    };
    monster = AddTracedActor(kSourceId);
    monster->m_job = 1002;
  }
  void TearDown() override {
    context->m_jobNames.clear();
    ResetContextHooks();
    CombatPackets::TearDown();
  }
  kestest::TracedActor* monster = nullptr;
};

TEST_F(MonsterLine, TheLineGoesOverTheMonsterAndToTheChatUnlessHidden) {
  const size_t lines = Windows().ChatLines().size();
  Feed(Action08C8(Action{}));
  ASSERT_EQ(MessagesTo(kSourceId), (std::vector<int>{kActorMsgShowChat, kActorMsgAction}));
  EXPECT_EQ(To(kSourceId)[0].text, "Poring : Boing");
  ASSERT_EQ(Windows().ChatLines().size(), lines + 1);
  EXPECT_EQ(Windows().ChatLines().back(), "Poring : Boing");
  EXPECT_EQ(Windows().ChatLineColors().back(), 0xFAFAFAu);

  trace.clear();
  InstanceCClientContext()->m_chatSwitches.m_isTalkHidden = 1;
  Action other;
  other.target = kTargetId + 10;
  Feed(Action08C8(other));
  EXPECT_EQ(MessagesTo(kSourceId), (std::vector<int>{kActorMsgShowChat, kActorMsgAction}));
  EXPECT_EQ(Windows().ChatLines().size(), lines + 1);
}

TEST_F(CombatPackets, ACancelledCastEndsItsMarksAndStandsTheCaster) {
  AddTracedActor(kSourceId)->m_state = 8;
  Feed(CombatShort(kPacketCastCancel, kSourceId));
  EXPECT_EQ(MessagesTo(kSourceId), (std::vector<int>{84, 87, 83}));
  EXPECT_EQ(mode->GetWorld()->FindActor(kSourceId)->m_state, 0);
}

Bytes Links(uint32_t source, const std::vector<uint32_t>& linked) {
  Bytes p;
  Put16(p, kPacketProtectiveLinks);
  Put32(p, source);
  for (uint32_t id : linked) Put32(p, id);
  Put16(p, 0);
  return p;
}

TEST_F(CombatPackets, LinksOfNoOneOnlyStopTheOldOnes) {
  context->m_isEffectOn = 1;
  kestest::TracedActor* source = AddTracedActor(kSourceId);
  Feed(Links(kSourceId, {0, 0, 0, 0, 0}));
  const auto messages = To(kSourceId);
  ASSERT_EQ(messages.size(), 5u);
  for (const auto& m : messages) {
    EXPECT_EQ(m.message, kEffectMsgStop);
    EXPECT_EQ(m.a1, 232);
  }
  EXPECT_TRUE(source->m_effectList.empty());

  Feed(Links(kSourceId, {0, kTargetId, 0, 0, 0}));
  ASSERT_EQ(source->m_effectList.size(), 1u);
  const CKesEffect* link = source->m_effectList.front();
  EXPECT_EQ(link->GetEffectId(), 232);
  // Message 14: the two ends as x and y of the start vector, the second actor where the drawing
  // gate looks for it.
  EXPECT_EQ(link->GetOffset().x, static_cast<float>(kSourceId));
  EXPECT_EQ(link->GetOffset().y, static_cast<float>(kTargetId));

  trace.clear();
  context->m_isEffectOn = 0;
  Feed(Links(kSourceId, {kTargetId, 0, 0, 0, 0}));
  EXPECT_TRUE(trace.empty());
}

TEST_F(CombatPackets, ADelayIsKeptByIdAndEndsOnTheActor) {
  clock.Set(5000);
  const CGameActor* actor = AddTracedActor(kSourceId);
  Bytes p = CombatShort(kPacketActorDelay, kSourceId);
  Put32(p, 700);
  Feed(p);
  EXPECT_EQ(context->m_combatValues.delayValues.at(kSourceId), 700);
  EXPECT_EQ(actor->m_delayEndTime, 5700u);
  Bytes absent = CombatShort(kPacketActorDelay, 999);
  Put32(absent, 300);
  Feed(absent);
  EXPECT_EQ(context->m_combatValues.delayValues.at(999), 300);
}

// The basic window's two bars.
class BarsWindow : public UIWindow, public IExperienceBars {
 public:
  UIINT64BarGraph* BaseExperienceBar() override { return &base; }
  UIINT64BarGraph* JobExperienceBar() override { return &job; }
  UIINT64BarGraph base, job;
};

Bytes StatusValue(uint16_t kind, int32_t value) {
  Bytes p;
  Put16(p, kPacketStatusValue00B1);
  Put16(p, kind);
  Put32(p, static_cast<uint32_t>(value));
  return p;
}

TEST_F(CombatPackets, ExperienceValuesReachTheBasicWindowsBars) {
  auto* bars = new BarsWindow();
  Windows().AddWindow(bars);
  Windows().SetWindowOfId(kWindowIdBasicInfo, bars);
  Feed(StatusValue(22, 5000));
  Feed(StatusValue(1, 1234));
  EXPECT_EQ(bars->base.Current(), 1234);
  EXPECT_EQ(bars->base.Max(), 5000);
  Feed(StatusValue(23, 800));
  Feed(StatusValue(2, -1));
  EXPECT_EQ(bars->job.Current(), -1);
  EXPECT_EQ(bars->job.Max(), 800);
  EXPECT_EQ(context->m_expValues[1], -1);
  EXPECT_EQ(bars->base.Current(), 1234);
  Feed(StatusValue(7, 99));
  EXPECT_EQ(context->m_expValues[0], 1234);
  Windows().SetWindowOfId(kWindowIdBasicInfo, nullptr);
}

TEST_F(CombatPackets, MoneyAfterAnEndedExchangeComesAfterTheItemsAreBack) {
  CItemRecord offered;
  offered.m_index = 8;
  offered.SetItemNumber(909);
  offered.m_count = 4;
  AddMyExchangeItem(*context, offered);
  GameModeItemGates(*mode).m_isReturnPending = 1;
  Feed(StatusValue(20, 12345));
  EXPECT_EQ(GameModeItemGates(*mode).m_isReturnPending, 0);
  EXPECT_EQ(context->CountMyExchangeSlots(), 0);
  CItemRecord back;
  context->GetInventoryItem(back, 8);
  EXPECT_EQ(back.m_count, 4);
  EXPECT_EQ(context->m_money, 12345);
}

class MapKindPackets : public CombatPackets {
 protected:
  void SetUp() override {
    CombatPackets::SetUp();
    if (!InstanceCMapPropertyMgr()) madeProperties = CMapPropertyMgr::CreateInstance();
  }
  void TearDown() override {
    ClientInfo.ServiceType = 0;
    SetMsgStringForTest(855, nullptr);
    if (madeProperties) CMapPropertyMgr::DestroyInstance();
    CombatPackets::TearDown();
  }
  Bytes Kind(uint16_t id, uint16_t kind) {
    Bytes p;
    Put16(p, id);
    Put16(p, kind);
    return p;
  }
  int32_t* Flags() { return mode->GetWorld()->m_mapRuleFlags; }
  bool madeProperties = false;
};

TEST_F(MapKindPackets, KindTwelveKeepsTheFlagsAndStillTakesProperty15) {
  InstanceCMapPropertyMgr()->SetProperty(12, 15, 1);
  InstanceCMapPropertyMgr()->SetProperty(12, 9, 1);
  context->m_mapKindMarks.m_markDefault = 3;
  Feed(Kind(kPacketMapKind, 12));
  EXPECT_EQ(context->m_mapPropertyType, 12);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Flags()[i], 0) << i;
  EXPECT_EQ(context->m_mapKindMarks.m_mark, 1);
  EXPECT_EQ(GameModeMapNotices(*mode).m_mapKindMark, 0);
}

TEST_F(MapKindPackets, TheKindsSetTheirFlags) {
  struct Case {
    uint16_t kind;
    int32_t flags[4];
    int32_t contextMark;
    uint8_t modeMark;
  } cases[] = {{5, {1, 0, 0, 0}, 0, 1}, {8, {0, 1, 0, 0}, 1, 0}, {19, {1, 0, 1, 0}, 0, 0}, {0xFFFF, {}, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    for (int i = 0; i < 4; ++i) Flags()[i] = 0;
    GameModeMapNotices(*mode).m_mapKindMark = 0;
    Feed(Kind(kPacketMapKind, c.kind));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Flags()[i], c.flags[i]) << i;
    EXPECT_EQ(context->m_mapKindMarks.m_mark, c.contextMark);
    EXPECT_EQ(GameModeMapNotices(*mode).m_mapKindMark, c.modeMark);
  }
  EXPECT_EQ(context->m_mapPropertyType, -1);
}

TEST_F(MapKindPackets, KindFourOfTheSecondFormWarnsAndOtherServicesDropTheProperties) {
  SetMsgStringForTest(855, "pk here");
  InstanceCMapPropertyMgr()->SetProperty(3, 15, 1);
  Feed(Kind(kPacketMapKind2, 4));
  ASSERT_FALSE(Windows().ChatLines().empty());
  EXPECT_EQ(Windows().ChatLines().back(), "pk here");
  EXPECT_EQ(Windows().ChatLineColors().back(), 0x9B9BFFu);
  EXPECT_NE(InstanceCMapPropertyMgr()->GetProperty(3, 15), nullptr);
  ClientInfo.ServiceType = 1;
  Feed(Kind(kPacketMapKind2, 2));
  EXPECT_EQ(Flags()[3], 1);
  EXPECT_EQ(InstanceCMapPropertyMgr()->GetProperty(3, 15), nullptr);
}

}  // namespace
