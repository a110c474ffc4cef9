// The skill requests as a server sees them: the bytes of each layout, the refusals with their lines,
// the targeting state and the skill shout over an actor.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/actormessages.h"
#include "actors/pc.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/skilltargetingstate.h"
#include "network/connection.h"
#include "platform/clock.h"
#include "support/context_fixture.h"
#include "support/request_checks.h"
#include "support/ui_harness.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace {

using Bytes = std::vector<uint8_t>;
using A = intptr_t;
using Line = std::pair<std::string, uint32_t>;

using kestest::kOwnAccount;
using kestest::TextArg;
constexpr int32_t kHomunId = 3000007;

using kestest::PutLE;

using kestest::Packet;
// 0x0438 and 0x0B10: two shorts and the target.
Bytes OnTarget(uint16_t id, uint32_t first, uint32_t second, uint32_t target) {
  return Packet(id, {{first, 2}, {second, 2}, {target, 4}});
}
Bytes WithText(Bytes b, const std::string& text, size_t field) {
  Bytes t(field, 0);
  std::memcpy(t.data(), text.data(), std::min(text.size(), field));
  b.insert(b.end(), t.begin(), t.end());
  return b;
}

// The use-from-list record as a skill list hands it over: skill at +4, target kind at +8, range at
// +24.
struct ListRecord {
  int32_t words[8] = {};
  ListRecord(int32_t skill, int32_t kind, int32_t range) {
    words[1] = skill;
    words[2] = kind;
    words[6] = range;
  }
  A Arg() const { return reinterpret_cast<A>(words); }
};

// The cell record: skill, x, y, level and the address of a text.
struct CellRecord {
  int32_t skill, x, y, level;
  const char* text;
  A Arg() const { return reinterpret_cast<A>(this); }
};

// A window of an id that notes the messages it is sent.
class SkillNotingWindow : public kestest::FakeWindow {
 public:
  SkillNotingWindow(std::string name, kestest::WindowLog* log) : kestest::FakeWindow(std::move(name), log) {}
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    messages.push_back({message, a1, a2});
    return kestest::FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  struct Seen {
    int message;
    intptr_t a1, a2;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> messages;
};

// An actor that notes the balloons it is asked to show.
class BalloonNotingPc : public CPc {
 public:
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4) override {
    if (message == kActorMsgShowChat) balloons.emplace_back(reinterpret_cast<const char*>(a1));
    return CPc::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<std::string> balloons;
};

class SkillRequests : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    context->m_accountId = kOwnAccount;
    context->m_homunId = kHomunId;
    mode.SetWorld(std::make_unique<CWorld>());
    player = new CPlayer();
    mode.GetWorld()->m_objectList.push_back(player);
    mode.GetWorld()->m_player = player;
    for (int id : kTexts) {
      texts.push_back("msg" + std::to_string(id));
      SetMsgStringForTest(id, texts.back().c_str());
    }
  }
  void TearDown() override {
    InstanceCKesConnection()->Disconnect();
    for (int id : kTexts) SetMsgStringForTest(id, nullptr);
    UiHarness::TearDown();
  }

  A Request(int id, A a1 = 0, A a2 = 0, A a3 = 0, A a4 = 0) { return mode.HandleMessage(id, a1, a2, a3, a4); }

  // Runs the steps against a server that must see exactly these packets, then request 75's 0x011D
  // as the marker, and nothing after it.
  void ExpectSent(const std::vector<Bytes>& packets, const std::function<void()>& steps) {
    kestest::ExpectSentBeforeMarker(packets, {0x1D, 0x01}, steps, [&] { Request(75); });
  }
  Line LastChatLine() { return kestest::LastChatLine(Manager()); }
  void AddCharSkill(int32_t id, int32_t level) {
    SkillInfoRecord skill;
    skill.id = id;
    skill.level = level;
    context->m_skills.m_charSkillList.push_back(skill);
  }
  SkillNotingWindow* OpenWindow(int id) {
    return AddWindowOfId<SkillNotingWindow>(id, "w" + std::to_string(id), 600, 500, 20, 20);
  }
  void Mount() { player->m_job = 13; }  // a knight on his mount

  static constexpr int kTexts[] = {50, 202, 660, 759, 1886};
  kestest::ScopedClientContext context;
  CGameMode mode;
  CPlayer* player = nullptr;
  std::vector<std::string> texts;
};

TEST_F(SkillRequests, EachLayoutCarriesItsFields) {
  AddCharSkill(28, 9);
  const std::string longText = "abcdefghijklmnopqrstuvwxyz";  // 26 bytes: 20 go, then the zero
  const CellRecord ground{28, 150, 0x1234, 3, nullptr};
  const CellRecord groundOwnLevel{28, 7, 8, 0, nullptr};
  const CellRecord text{222, 10, 11, 2, longText.c_str()};
  Bytes groundText = Packet(0x0367, {{2, 2}, {222, 2}, {10, 2}, {11, 2}});
  groundText = WithText(groundText, longText.substr(0, 20), 21);
  struct Case {
    int request;
    A a1, a2;
    Bytes sent;
  };
  const Case cases[] = {
      {67, 0x0155, 0, Packet(0x0112, {{0x0155, 2}})},
      {74, reinterpret_cast<A>("prontera.gat"), 27, WithText(Packet(0x011B, {{27, 2}}), "prontera.gat", 16)},
      // A map name longer than its field keeps 15 bytes and the zero.
      {74, reinterpret_cast<A>("abcdefghijklmnopq"), 27, WithText(Packet(0x011B, {{27, 2}}), "abcdefghijklmno", 16)},
      {75, 0, 0, {0x1D, 0x01}},
      {163, 0x12345678, 0, Packet(0x01CE, {{0x12345678, 4}})},
      {256, 5, 0x01020304, Packet(0x0443, {{0x01020304, 4}, {5, 2}})},
      {70, ground.Arg(), 0xAB, Packet(0x0AF4, {{3, 2}, {28, 2}, {150, 2}, {0x1234, 2}, {0xAB, 1}})},
      {70, groundOwnLevel.Arg(), 1, Packet(0x0AF4, {{9, 2}, {28, 2}, {7, 2}, {8, 2}, {1, 1}})},
      {131, text.Arg(), 0, groundText},
      {69, 20000, 77, Packet(0x01E5, {{77, 4}})},
      {69, 20001, 78, Packet(0x01F9, {{78, 4}})},
      {69, 28, 0x00ABCDEF, OnTarget(0x0438, 9, 28, 0x00ABCDEF)},
  };
  std::vector<Bytes> expected;
  for (const Case& c : cases) expected.push_back(c.sent);
  ExpectSent(expected, [&] {
    for (const Case& c : cases) Request(c.request, c.a1, c.a2);
  });
}

TEST_F(SkillRequests, MissingRecordsAndTextsSendNothing) {
  const CellRecord noText{222, 10, 11, 2, nullptr};
  ExpectSent({}, [&] {
    Request(70, 0);
    Request(113, 0);
    Request(131, 0);
    Request(131, noText.Arg());
    Request(74, 0, 27);
  });
}

TEST_F(SkillRequests, CartSkillNeedsSpAndACart) {
  struct Case {
    int32_t skill, sp, cartItems;
    std::string line;  // "" when the skill goes
  };
  const Case cases[] = {
      {154, 39, 5, "msg202"},
      {154, 40, 0, "msg660"},
      {154, 40, -1, "msg660"},
      {41, 29, 0, "msg202"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill * 1000 + c.sp);
    context->m_snap.m_sp = c.sp;
    context->m_cartItemCount = c.cartItems;
    ExpectSent({}, [&] { Request(69, c.skill, 55, 1); });
    EXPECT_EQ(LastChatLine(), (Line{c.line, 0xFF}));
  }
  SkillNotingWindow* cartChoice = OpenWindow(kWindowIdSelectCart);
  cartChoice->SetShow(0);
  context->m_snap.m_sp = 40;
  context->m_cartItemCount = 1;
  ExpectSent({OnTarget(0x0438, 1, 154, 55)}, [&] { Request(69, 154, 55, 1); });
  EXPECT_NE(cartChoice->GetShow(), 0) << "the cart choice is opened";
  context->m_snap.m_sp = 30;
  ExpectSent({OnTarget(0x0438, 2, 41, 56)}, [&] { Request(69, 41, 56, 2); });
}

TEST_F(SkillRequests, UseLevelComesFromTheRequestTheSkillOrTheKeyedEntry) {
  AddCharSkill(28, 9);
  SkillInfoRecord keyed;
  keyed.id = 5010;
  keyed.level = 4;
  context->UpsertKeyedEntry(keyed);
  ExpectSent({OnTarget(0x0438, 2, 28, 1), OnTarget(0x0438, 9, 28, 1), OnTarget(0x0438, 4, 5010, 1),
              OnTarget(0x0438, 0, 29, 1)},
             [&] {
               Request(69, 28, 1, 2);
               Request(69, 28, 1, 0);
               Request(69, 5010, 1, 0);
               Request(69, 29, 1, 0);
             });
}

TEST_F(SkillRequests, EstimationKeepsItsTarget) {
  ExpectSent({OnTarget(0x0438, 1, 93, 4242)}, [&] { Request(69, 93, 4242, 1); });
  EXPECT_EQ(context->m_lastEstimationTarget, 4242);
}

TEST_F(SkillRequests, QuickSpellSpendsAChosenLevelOrCountsTheUse) {
  context->m_skills.SetSkillUseLevel(4, 3);
  ExpectSent({OnTarget(0x0B10, 2036, 5, 900), Packet(0x0B11, {{2036, 2}})}, [&] { Request(69, 2036, 900, 5); });
  EXPECT_EQ(context->m_skills.GetSkillUseLevel(4), 0);
  context->SetInstantVar(2036, 1, 8);
  context->m_skills.SetSkillUseLevel(2, 6);
  ExpectSent({OnTarget(0x0B10, 2036, 5, 900)}, [&] { Request(69, 2036, 900, 5); });
  EXPECT_EQ(context->GetInstantVarPair(2036), (std::pair<int32_t, int32_t>{8, 8}));
  EXPECT_EQ(context->m_skills.GetSkillUseLevel(2), 7);
}

TEST_F(SkillRequests, MountedPlayerCastsOnlyCompanionSkillsOrWhenTheCheckIsSkipped) {
  Mount();
  ASSERT_NE(player->GetMountKind(), 0);
  context->m_skills.SetSkillUseLevel(4, 2);
  const CellRecord ground{28, 1, 2, 3, nullptr};
  ExpectSent({}, [&] {
    Request(69, 2036, 1, 1, 0);
    Request(70, ground.Arg());
    Request(113, ListRecord(28, 4, 0).Arg(), 1, 0);
  });
  EXPECT_EQ(LastChatLine(), (Line{"msg1886", 0xFF}));
  EXPECT_EQ(context->m_skills.GetSkillUseLevel(4), 0) << "a refused quick spell forgets its chosen level";
  ExpectSent({OnTarget(0x0438, 1, 28, 5), OnTarget(0x0438, 2, 8001, 6)}, [&] {
    Request(69, 28, 5, 1, 1);
    Request(69, 8001, 6, 2, 0);
  });
}

TEST_F(SkillRequests, SituationsThatStopASkill) {
  player->m_state = 6;  // seated
  ExpectSent({OnTarget(0x0438, 1, 8001, 2)}, [&] {
    Request(69, 28, 1, 1);
    Request(69, 8001, 2, 1);  // a companion's skill still goes
  });
  player->m_state = 0;
  OpenWindow(kWindowIdChatRoom);
  ExpectSent({}, [&] { Request(69, 8001, 2, 1); });
  Manager().CloseWindowById(kWindowIdChatRoom);
  OpenWindow(kWindowIdMerchantItemMyShop);
  ExpectSent({}, [&] { Request(69, 28, 1, 1); });
}

TEST_F(SkillRequests, CollectionWindowEndsEverySkill) {
  OpenWindow(kWindowIdCollection);
  context->m_skills.SetSkillUseLevel(4, 2);
  ExpectSent({}, [&] {
    Request(69, 28, 1, 1);
    Request(69, 2036, 1, 1);
  });
  EXPECT_EQ(context->m_skills.GetSkillUseLevel(4), 0);
}

TEST_F(SkillRequests, WindowSkillsOpenTheirWindowForOthersOnly) {
  SkillNotingWindow* taming = OpenWindow(kWindowIdPetTamingDeceive);
  ExpectSent({}, [&] {
    Request(69, 10000, kOwnAccount, 1);
    Request(69, 10000, 4321, 1);
  });
  // The target comes as a2: a1 not 0 would be the server's answer.
  using Seen = SkillNotingWindow::Seen;
  EXPECT_EQ(taming->messages, (std::vector<Seen>{{80, 0, 4321}}));
}

TEST_F(SkillRequests, UseFromListTargetsByKindOrUsesAtOnce) {
  AddCharSkill(28, 6);
  GameModeTargeting(mode).m_targetingMode = 3;
  GameModeTargeting(mode).m_targetingSkillId = 99;
  // Self: sent at once with the own id, and the game mode leaves targeting.
  ExpectSent({OnTarget(0x0438, 2, 28, kOwnAccount), OnTarget(0x0438, 1, 8002, kHomunId)}, [&] {
    Request(113, ListRecord(28, 4, 9).Arg(), 2, 0);
    Request(113, ListRecord(8002, 4, 9).Arg(), 1, 0);
  });
  EXPECT_EQ(GameModeTargeting(mode).m_targetingMode, 0);
  EXPECT_EQ(Request(95), 0);
  struct Case {
    int32_t kind, mode;
  };
  for (const Case& c : {Case{1, 2}, Case{2, 1}, Case{8, 3}, Case{16, 4}, Case{32, 5}, Case{64, 0}}) {
    SCOPED_TRACE(c.kind);
    ExpectSent({}, [&] { Request(113, ListRecord(28, c.kind, 9).Arg(), 3, 0); });
    EXPECT_EQ(Request(95), c.mode);
    if (c.mode != 0) {
      EXPECT_EQ(GameModeTargeting(mode).m_targetingSkillId, 28);
      EXPECT_EQ(GameModeTargeting(mode).m_targetingSkillRange, 9);
      EXPECT_EQ(Request(97), 6) << "a skill without lower levels targets with its own";
    }
  }
}

TEST_F(SkillRequests, CancelKeepsTheRangeAndBlockedWindowsStopTargeting) {
  Request(72, 2, ListRecord(28, 1, 7).Arg(), 3);
  EXPECT_EQ(GameModeTargeting(mode).m_targetingMode, 2);
  Request(71);
  EXPECT_EQ(GameModeTargeting(mode).m_targetingMode, 0);
  EXPECT_EQ(GameModeTargeting(mode).m_targetingSkillId, 0);
  EXPECT_EQ(GameModeTargeting(mode).m_targetingSkillLevel, 0);
  EXPECT_EQ(GameModeTargeting(mode).m_targetingSkillRange, 7);
  OpenWindow(kWindowIdMerchantItemMyShop);
  Request(72, 2, ListRecord(28, 1, 7).Arg(), 3);
  EXPECT_EQ(GameModeTargeting(mode).m_targetingMode, 0);
}

TEST_F(SkillRequests, TargetingLevelStepsStayWithinTheSkill) {
  ASSERT_TRUE(kestest::UseContextScript(*context, "function IsLevelUseSkill(id) return id == 28 end"));
  AddCharSkill(28, 5);
  AddCharSkill(29, 5);
  Request(72, 2, ListRecord(28, 1, 7).Arg(), 5);
  EXPECT_EQ(Request(97), 5) << "a skill with lower levels takes the level asked for";
  struct Case {
    int request;
    A step;
    int32_t level;
  };
  const Case cases[] = {
      {93, 1, 5},        // at the maximum: unchanged
      {94, 10, 1},       // below 1: 1
      {93, 2, 3},        //
      {93, INT_MAX, 5},  // no overflow on the way
      {94, INT_MIN, 5},  // nor when the step is the most negative
      {94, INT_MAX, 1},  //
  };
  for (const Case& c : cases) {
    Request(c.request, c.step);
    EXPECT_EQ(Request(97), c.level) << c.request << " by " << c.step;
  }
  Request(72, 2, ListRecord(29, 1, 7).Arg(), 5);
  const int32_t before = GameModeTargeting(mode).m_targetingSkillLevel;
  Request(94, 1);
  EXPECT_EQ(GameModeTargeting(mode).m_targetingSkillLevel, before) << "a skill without lower levels keeps its level";
}

class SkillShout : public SkillRequests {
 protected:
  void SetUp() override {
    SkillRequests::SetUp();
    serviceType = ClientInfo.ServiceType;
    ASSERT_TRUE(kestest::UseContextScript(*context, "function GetSkillName(id) return 'S' .. id end"));
    actor = std::make_unique<BalloonNotingPc>();
  }
  void TearDown() override {
    ClientInfo.ServiceType = serviceType;
    actor.reset();
    SkillRequests::TearDown();
  }
  std::vector<std::string> Shout(A skill, int32_t job, A target = 0, bool visible = true) {
    actor->balloons.clear();
    actor->SetJob(job);
    actor->m_isVisible = visible ? 1 : 0;
    Request(86, skill, reinterpret_cast<A>(actor.get()), target);
    return actor->balloons;
  }

  std::unique_ptr<BalloonNotingPc> actor;
  int32_t serviceType = 0;
};

TEST_F(SkillShout, QuietSkillsShoutOnlyForMonsters) {
  using V = std::vector<std::string>;
  constexpr int32_t kMonster = 1002, kPlayerJob = 7;
  EXPECT_EQ(Shout(2290, kMonster), (V{"S2290 !!"}));
  EXPECT_EQ(Shout(2290, kPlayerJob), V{});
  EXPECT_EQ(Shout(389, kPlayerJob), V{});
  EXPECT_EQ(Shout(28, kPlayerJob, -1), V{}) << "a negative target silences a player's shout";
  EXPECT_EQ(Shout(28, kMonster, -1), (V{"S28 !!"}));
  EXPECT_EQ(Shout(28, kPlayerJob), (V{"S28 !!"}));
  EXPECT_EQ(Shout(28, kMonster, 0, false), V{}) << "a hidden monster shouts nothing";
  EXPECT_EQ(Shout(326, kPlayerJob), V{});
}

TEST_F(SkillShout, NamedShoutsTakeTheirNames) {
  using V = std::vector<std::string>;
  mode.m_nameCards.UpdateName(77, "Alice");
  EXPECT_EQ(Shout(334, 7, 77), (V{"Alice !!  msg759"}));
  EXPECT_EQ(Shout(335, 7, 78), (V{" !!  msg759"})) << "no card: no name, and none is asked for";
  EXPECT_FALSE(mode.m_nameCards.HasCard(78));
  GameModeTargeting(mode).m_shoutNameText = "Bob";
  ClientInfo.ServiceType = 0;
  EXPECT_EQ(Shout(336, 7), (V{"Bob !!  S336 \xA2\xBD"}));
  ClientInfo.ServiceType = 1;
  EXPECT_EQ(Shout(336, 7), (V{"Bob !!  S336"}));
}

TEST_F(SkillShout, TimeIsKeptEvenWhenNothingShows) {
  const uint32_t before = timeGetTime();
  GameModeTargeting(mode).m_lastSkillShoutTime = before - 5000;
  Request(86, 28, 0, 0);  // no actor
  const uint32_t after = timeGetTime();
  EXPECT_LE(GameModeTargeting(mode).m_lastSkillShoutTime - before, after - before);
}

}  // namespace
