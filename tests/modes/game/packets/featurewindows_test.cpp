// The feature-window packets: the achievement balloon only on a first completion, the windows the
// server opens by kind, a card set into a worn item, the letter's attachment, the dynamic NPC's
// answers, the coloured broadcast line and the warning area a script sizes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/achievementsummary.h"
#include "context/equipslotstate.h"
#include "context/itemliststate.h"
#include "context/mailstate.h"
#include "effects/classes/warningplaneeffect.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/manager/effectmgr.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/warningarea.h"
#include "network/packetids.h"
#include "support/context_fixture.h"
#include "support/item_packet_fixture.h"
#include "ui/controls/balloontext.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;

// ---- The warning area's cells ----

struct WarningAreaCase {
  int32_t width, height;
  int32_t firstX, lastX, firstY, lastY;
  size_t cells;
};

TEST(WarningArea, TheBlockSitsAroundTheCentreAndIsBounded) {
  const WarningAreaCase cases[] = {
      {3, 3, 99, 101, 99, 101, 9},
      {4, 4, 98, 101, 98, 101, 16},
      {1, 2, 100, 100, 99, 100, 2},
      {1000000000, 1000000000, 100 - 32, 100 + 31, 100 - 32, 100 + 31,
       static_cast<size_t>(kMaxWarningAreaSide) * kMaxWarningAreaSide},
  };
  for (const WarningAreaCase& c : cases) {
    const std::vector<WarningCell> cells = WarningAreaCells(100, 100, c.width, c.height);
    ASSERT_EQ(cells.size(), c.cells) << c.width;
    EXPECT_EQ(cells.front(), (WarningCell{c.firstX, c.firstY})) << c.width;
    EXPECT_EQ(cells.back(), (WarningCell{c.lastX, c.lastY})) << c.width;
  }
  for (const std::pair<int32_t, int32_t>& sides : {std::pair{0, 3}, {3, 0}, {-5, 4}, {4, -1}}) {
    EXPECT_TRUE(WarningAreaCells(100, 100, sides.first, sides.second).empty()) << sides.first << " " << sides.second;
  }
}

// ---- The packets ----

class FeaturePackets : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    LoadMsgStringTable();
    UseTexts(kTexts);
    if (!InstanceCEffectMgr()) madeEffects = CEffectMgr::CreateInstance();
    if (!InstanceCEffectMemoryMgr()) madePools = CEffectMemoryMgr::CreateInstance();
    AchievementTotals.Reset();
  }
  void TearDown() override {
    InstanceCEffectMgr()->ClearAll();
    if (madeEffects) CEffectMgr::DestroyInstance();
    if (madePools) CEffectMemoryMgr::DestroyInstance();
    AchievementTotals.Reset();
    ItemPacketTest::TearDown();
  }
  static constexpr std::pair<int, const char*> kTexts[] = {
      {2681, "< %s > reached"}, {2594, "attached"},    {2630, "too heavy"}, {2629, "failed"},
      {2697, "too many"},       {2699, "not allowed"}, {2631, "busy"}};

  static Bytes AchievementUpdate(uint32_t id, uint8_t completed, uint32_t score) {
    Bytes p = kestest::Fixed(kPacketAchievementUpdate);
    Put32(p, score);
    Put16(p, 7);
    Put32(p, 40);
    Put32(p, 100);
    Put32(p, id);
    Put8(p, completed);
    for (int i = 0; i < 10; ++i) Put32(p, 0);
    Put32(p, 0);
    Put8(p, 0);
    return p;
  }
  std::string LastLine() const { return Windows().ChatLines().empty() ? "" : Windows().ChatLines().back(); }

  bool madeEffects = false;
  bool madePools = false;
};

TEST_F(FeaturePackets, AFirstCompletionShowsTheBalloonALaterOneOnlyStores) {
  kestest::MessageNotingWindow* achievements = OpenAs<kestest::MessageNotingWindow>(kWindowIdAchievement);
  Feed(AchievementUpdate(5, 0, 10));
  EXPECT_EQ(mode->m_achievementBalloon, nullptr) << "not completed: no balloon";
  EXPECT_EQ(AchievementTotals.m_score, 10u);
  Feed(AchievementUpdate(5, 1, 20));
  auto* balloon = dynamic_cast<UIAchBalloonText*>(mode->m_achievementBalloon);
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->Text().rfind("< ", 0), 0u);
  EXPECT_EQ(balloon->GetY(), 50);
  EXPECT_TRUE(InstanceCEffectMgr()->HasEffect(static_cast<int32_t>(kPlayerId), 1094) || LauncherCount() > 0);
  EXPECT_EQ(context->m_achievements.GetAchievementState(5).completed, 1);
  const UIWindow* first = mode->m_achievementBalloon;
  balloon->SetText("old", 72);
  Feed(AchievementUpdate(5, 1, 30));
  EXPECT_EQ(mode->m_achievementBalloon, first);
  EXPECT_EQ(balloon->Text(), "old") << "already completed: the balloon is not filled again";
  EXPECT_EQ(AchievementTotals.m_score, 30u);
  EXPECT_EQ(achievements->Count(kWndMsgRefresh), 3);
}

TEST_F(FeaturePackets, ARewardRefreshesTheWindowOnlyOnSuccess) {
  kestest::MessageNotingWindow* achievements = OpenAs<kestest::MessageNotingWindow>(kWindowIdAchievement);
  for (uint8_t result : {1, 2, 0}) {
    Bytes p = kestest::Fixed(kPacketAchievementReward);
    Put8(p, result);
    Put32(p, 77);
    Feed(p);
  }
  EXPECT_EQ(achievements->Count(kWndMsgRefresh), 1);
}

// A window that notes its messages with the first two values.
class ValueNotingWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    messages.push_back({message, a1, a2, a3, a4});
    return 0;
  }
  struct Noted {
    int message;
    intptr_t a1, a2, a3, a4;
  };
  std::vector<Noted> messages;
};

TEST_F(FeaturePackets, WindowsOpenByKind) {
  ValueNotingWindow* quest = OpenAs<ValueNotingWindow>(kWindowIdRenewQuest);
  ValueNotingWindow* attendance = OpenAs<ValueNotingWindow>(kWindowIdAttendance);
  for (uint8_t kind : {8, 6, 7, 255}) {
    Bytes p = kestest::Fixed(kPacketOpenWindowByKind);
    Put8(p, kind);
    Put32(p, 4321);
    Feed(p);
  }
  ASSERT_EQ(quest->messages.size(), 1u);
  EXPECT_EQ(quest->messages[0].message, kWndMsgRefreshData);
  EXPECT_EQ(quest->messages[0].a2, 4321);
  ASSERT_EQ(attendance->messages.size(), 1u);
  EXPECT_EQ(attendance->messages[0].message, kWndMsgSetUp);
  EXPECT_EQ(attendance->messages[0].a1, 4321);
}

TEST_F(FeaturePackets, TheMileageWindowTakesTheFlagAndValues) {
  ValueNotingWindow* mileage = OpenAs<ValueNotingWindow>(kWindowIdMileage);
  Bytes p = kestest::Fixed(kPacketMileageInfo);
  Put8(p, 9);
  Put8(p, 0xFE);
  Put32(p, 1000);
  Put32(p, static_cast<uint32_t>(-3));
  Feed(p);
  ASSERT_EQ(mileage->messages.size(), 1u);
  const ValueNotingWindow::Noted m = mileage->messages[0];
  EXPECT_EQ(m.message, kWndMsgSetUp);
  EXPECT_EQ(m.a1, 1);
  EXPECT_EQ(m.a2, 1000);
  EXPECT_EQ(m.a3, -3);
  EXPECT_EQ(m.a4, -2) << "the byte at 3 is signed";
}

struct CardCase {
  int16_t cardSlot;
  uint8_t action;
  int32_t expected[4];
};

TEST_F(FeaturePackets, ACardChangeSetsOrClearsOneSlotOfTheWornItem) {
  constexpr uint16_t kLocation = 2;
  int32_t indices[3] = {-1, -1, -1};
  EquipSlotState::GetEquipSlotIndices(kLocation, indices);
  ASSERT_GE(indices[0], 0);
  const CardCase cases[] = {
      {1, 1, {11, 4001, 13, 14}}, {2, 2, {11, 12, 0, 14}},  {3, 3, {11, 12, 13, 0}},
      {0, 9, {11, 12, 13, 14}},   {4, 1, {11, 12, 13, 14}}, {-1, 1, {11, 12, 13, 14}},
  };
  for (const CardCase& c : cases) {
    CItemRecord worn = Item(30, 1201, 1);
    for (int i = 0; i < 4; ++i) worn.m_cards[i] = 11 + i;
    ContextEquipSlots()->SetEquipSlot(indices[0], worn);
    Bytes p = kestest::Fixed(kPacketEquipCardChange);
    Put16(p, kLocation);
    Put16(p, static_cast<uint16_t>(c.cardSlot));
    Put32(p, 4001);
    Put8(p, c.action);
    Feed(p);
    const CItemRecord& now = ContextEquipSlots()->m_equipSlots[indices[0]];
    for (int i = 0; i < 4; ++i) EXPECT_EQ(now.m_cards[i], c.expected[i]) << c.cardSlot << " action " << +c.action;
  }
}

Bytes MailAttach(uint8_t result, int16_t index, int16_t count, const std::vector<uint16_t>& optionIds) {
  Bytes p = kestest::Fixed(kPacketMailAttachResult);
  Put8(p, result);
  Put16(p, static_cast<uint16_t>(index));
  Put16(p, static_cast<uint16_t>(count));
  Put32(p, 501);
  Put8(p, 3);
  Put8(p, 1);
  Put8(p, 0);
  Put8(p, 4);
  for (uint32_t card : {4001u, 0u, 0u, 0u}) Put32(p, card);
  for (size_t i = 0; i < 5; ++i) {
    Put16(p, i < optionIds.size() ? optionIds[i] : 0);
    Put16(p, 10 + static_cast<uint32_t>(i));
    Put8(p, 0);
  }
  Put16(p, 480);
  Put8(p, 1);
  Put32(p, 0);
  return p;
}

TEST_F(FeaturePackets, AnAttachedItemLeavesTheInventoryWithItsOptionsInOrder) {
  HoldInInventory(12, 501, 10);
  Feed(MailAttach(0, 12, 4, {0, 7, 0, 9, 0}));
  EXPECT_EQ(LastLine(), "attached");
  EXPECT_EQ(Windows().ChatLineColors().back(), 0x64FFFFu);
  CItemRecord attached;
  ContextMail()->GetMailAttachment(attached, 0);
  EXPECT_EQ(attached.GetItemNumber(), 501);
  EXPECT_EQ(attached.m_count, 4);
  EXPECT_EQ(attached.m_refine, 4);
  EXPECT_EQ(attached.m_cards[0], 4001);
  EXPECT_EQ(attached.m_optionCount, 2);
  EXPECT_EQ(attached.m_options[0] | attached.m_options[1] << 8, 7) << "the gaps before a used option close";
  EXPECT_EQ(attached.m_options[5] | attached.m_options[6] << 8, 9);
  EXPECT_EQ(ContextMail()->m_mailAttachTotal, 480);
  CItemRecord held;
  ContextItemLists()->FindInventoryItemByNumber(held, 501, false);
  EXPECT_EQ(held.m_count, 6);
}

TEST_F(FeaturePackets, EachRefusedAttachmentAndNpcAnswerHasItsLine) {
  const std::pair<Bytes, std::string> cases[] = {
      {MailAttach(1, 1, 1, {}), "too heavy"},
      {MailAttach(2, 1, 1, {}), "failed"},
      {MailAttach(3, 1, 1, {}), "too many"},
      {MailAttach(4, 1, 1, {}), "not allowed"},
  };
  for (const auto& [packet, line] : cases) {
    Feed(packet);
    EXPECT_EQ(LastLine(), line);
  }
  const size_t lines = Windows().ChatLines().size();
  Feed(MailAttach(5, 1, 1, {}));
  EXPECT_EQ(Windows().ChatLines().size(), lines);
  const std::pair<int32_t, std::string> answers[] = {
      {3, "busy"}, {2, "dynamic npc not found "}, {1, "dynamic npc create error found(unknown) "}};
  for (const auto& [result, line] : answers) {
    Bytes p = kestest::Fixed(kPacketDynamicNpcResult);
    Put32(p, static_cast<uint32_t>(result));
    Feed(p);
    EXPECT_EQ(LastLine(), line);
  }
  Bytes none = kestest::Fixed(kPacketDynamicNpcResult);
  Put32(none, 0);
  const size_t before = Windows().ChatLines().size();
  Feed(none);
  EXPECT_EQ(Windows().ChatLines().size(), before);
}

Bytes ColouredBroadcast(const std::string& text, size_t fieldSize) {
  Bytes p = kestest::Fixed(kPacketColouredBroadcast);
  Put16(p, static_cast<uint32_t>(28 + fieldSize));
  for (int i = 0; i < 24; ++i) Put8(p, 0);
  PutText(p, text, fieldSize);
  return p;
}

TEST_F(FeaturePackets, ColouredBroadcastsShowUnlessTooLongOrHidden) {
  Feed(ColouredBroadcast("hello", 220));
  EXPECT_EQ(LastLine(), "hello");
  EXPECT_EQ(Windows().ChatLineColors().back(), 0xB4B4FFu);
  const size_t lines = Windows().ChatLines().size();
  Feed(ColouredBroadcast("too long", 221));
  EXPECT_EQ(Windows().ChatLines().size(), lines);
  context->m_chatSwitches.m_isTalkHidden2 = 1;
  Feed(ColouredBroadcast("hidden", 10));
  EXPECT_EQ(Windows().ChatLines().size(), lines);
}

Bytes WarningArea(uint32_t actor, int16_t x, int16_t y) {
  Bytes p = kestest::Fixed(kPacketSkillWarningArea);
  Put32(p, actor);
  Put16(p, 2300);
  Put16(p, 3);
  Put16(p, static_cast<uint16_t>(x));
  Put16(p, static_cast<uint16_t>(y));
  Put32(p, 1500);
  return p;
}

TEST_F(FeaturePackets, TheWarningAreaLaysOnePlanePerScriptedCell) {
  constexpr uint32_t kCaster = 2000050;
  AddTracedActor(static_cast<int32_t>(kCaster));
  context->m_isEffectOn = 1;
  Feed(WarningArea(kCaster, 100, 100));
  EXPECT_FALSE(InstanceCEffectMgr()->HasEffect(static_cast<int32_t>(kCaster), CWarningPlaneEffect::kKind))
      << "without the script nothing is made";
  ASSERT_TRUE(kestest::UseContextScript(*context, "function GetSkillScale(id, level) return level + 1, 2 end"));
  Feed(WarningArea(kCaster + 1, 100, 100));
  EXPECT_FALSE(InstanceCEffectMgr()->HasEffect(static_cast<int32_t>(kCaster + 1), CWarningPlaneEffect::kKind))
      << "an unknown actor";
  Feed(WarningArea(kCaster, 100, 100));
  auto* plane = dynamic_cast<CWarningPlaneEffect*>(
      InstanceCEffectMgr()->FindEffect(static_cast<int32_t>(kCaster), CWarningPlaneEffect::kKind));
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(plane->Planes().size(), 8u);
  EXPECT_GT(plane->GetEndTimeMs(), 0u);
}

}  // namespace
