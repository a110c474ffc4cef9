// The small values the map server keeps current: the wait's end, the restart's answer, the cart's
// counts, the status points' costs, the quest flag and the camera (its information switch and its
// aim, refused when it is no number).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/guildrights.h"
#include "context/mapservicestate.h"
#include "context/minimapvalues.h"
#include "context/storedvaluestate.h"
#include "core/config/startupstate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "data/claninfomgr.h"
#include "data/renewquestmgr.h"
#include "modes/game/requestgatestate.h"
#include "navigation/navimgr.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "world/view.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

// A window that notes the messages and chat lines it is handed.
class StoredValueWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) override {
    messages.push_back(message);
    if (message == kWndMsgAddChatLine) lines.push_back({reinterpret_cast<const char*>(a1), a2, a3});
    return 0;
  }
  struct Line {
    std::string text;
    intptr_t colour, kind;
  };
  std::vector<int> messages;
  std::vector<Line> lines;
};

Bytes StoredCartCounts(int16_t items, int16_t capacity, int32_t weight, int32_t limit) {
  Bytes p;
  Put16(p, kPacketCartCounts);
  Put16(p, static_cast<uint16_t>(items));
  Put16(p, static_cast<uint16_t>(capacity));
  Put32(p, static_cast<uint32_t>(weight));
  Put32(p, static_cast<uint32_t>(limit));
  return p;
}

Bytes StoredCameraPacket(uint8_t mode, float range, float rotation, float latitude) {
  Bytes p;
  Put16(p, kPacketCameraInfo);
  Put8(p, mode);
  for (float f : {range, rotation, latitude}) Put32(p, std::bit_cast<uint32_t>(f));
  return p;
}

Bytes StoredByteOf(uint16_t id, uint8_t value) {
  Bytes p;
  Put16(p, id);
  Put8(p, value);
  return p;
}

class StoredValuePackets : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    StoredValues.Reset();
    GuildRights.Reset();
    CNaviMgr::DestroyInstance();
    ASSERT_TRUE(CNaviMgr::CreateInstance());
    CClanInfoMgr::DestroyInstance();
    ASSERT_TRUE(CClanInfoMgr::CreateInstance());
    CModeRunner::Reset();
    savedStart = StartupState.LoginStartState;
  }
  void TearDown() override {
    StartupState.LoginStartState = savedStart;
    CModeRunner::Reset();
    CClanInfoMgr::DestroyInstance();
    CNaviMgr::DestroyInstance();
    StoredValues.Reset();
    GuildRights.Reset();
    GamePacketTest::TearDown();
  }
  StoredValueWindow* Open(int id) {
    auto* window = new StoredValueWindow();
    InstanceUIWindowMgr()->AddWindow(window);
    InstanceUIWindowMgr()->SetWindowOfId(id, window);
    return window;
  }
  int32_t savedStart = 0;
};

TEST_F(StoredValuePackets, TheRestartAnswerClearsTheRouteAndTheClanAndOnlyOneLeaves) {
  InstanceCNaviMgr()->ClearGraph();
  InstanceCNaviMgr()->AddMap(
      std::make_unique<CNaviMapInfo>(0, "payon", "Payon", 300, 300, CNaviMapInfo::kOrdinaryKind));
  for (uint8_t result : {0, 1, 2}) {
    CModeRunner::Reset();
    StartupState.LoginStartState = 0;
    ASSERT_TRUE(InstanceCNaviMgr()->StartNaviToMap("payon", 10, 20));
    ASSERT_EQ(InstanceCNaviMgr()->GetActiveTarget().kind, navikind::kMapCell);
    InstanceCClanInfoMgr()->clanName = "Sword";
    InstanceCClanInfoMgr()->hasClan = 1;
    EXPECT_EQ(Feed(StoredByteOf(kPacketRestartAnswer, result)), GamePacketResult::kHandled);
    EXPECT_EQ(InstanceCNaviMgr()->GetActiveTarget(), CNaviTargetRecord()) << int{result};
    EXPECT_EQ(InstanceCNaviMgr()->GetRouteState().guidanceState, NaviRouteState::kNoGuidance) << int{result};
    EXPECT_TRUE(InstanceCClanInfoMgr()->clanName.empty()) << int{result};
    EXPECT_EQ(InstanceCClanInfoMgr()->hasClan, 0) << int{result};
    const bool leaves = result == 1;
    EXPECT_EQ(CModeRunner::NextType() == kModeLogin && std::string(CModeRunner::NextSceneName()) == "login.rsw", leaves)
        << int{result};
    EXPECT_EQ(StartupState.LoginStartState, leaves ? 5 : 0) << int{result};
  }
}

TEST_F(StoredValuePackets, TheCartWeightsAreCutTowardZero) {
  StoredValueWindow* cart = Open(kWindowIdMerchantItem);
  struct Case {
    int32_t weight, stored;
  };
  for (const Case c : {Case{15, 1}, Case{-15, -1}, Case{9, 0}, Case{100, 10}, Case{-2147483647 - 1, -214748364}}) {
    cart->messages.clear();
    Feed(StoredCartCounts(7, 100, c.weight, 8005));
    EXPECT_EQ(StoredValues.cartWeight, c.stored) << c.weight;
    EXPECT_EQ(StoredValues.cartWeightLimit, 800) << c.weight;
    EXPECT_EQ(StoredValues.cartCapacity, 100);
    EXPECT_EQ(context->m_cartItemCount, 7);
    EXPECT_EQ(cart->messages, std::vector<int>{55}) << c.weight;
  }
}

TEST_F(StoredValuePackets, StatusPointCostsKeepToTheirSixStatuses) {
  StoredValueWindow* status = Open(kWindowIdStatus);
  struct Case {
    uint16_t status;
    int slot;  // -1: none stored
  };
  for (const Case c : {Case{0x20, 0}, Case{0x25, 5}, Case{0x1F, -1}, Case{0x26, -1}, Case{0xFFFF, -1}}) {
    for (int32_t& cost : context->m_statusPointCosts) cost = 0;
    status->messages.clear();
    Bytes p;
    Put16(p, kPacketStatusPointCost);
    Put16(p, c.status);
    Put8(p, 9);
    Feed(p);
    for (int slot = 0; slot < 6; ++slot) {
      EXPECT_EQ(context->m_statusPointCosts[slot], slot == c.slot ? 9 : 0) << c.status << " slot " << slot;
    }
    EXPECT_EQ(status->messages, std::vector<int>{35}) << c.status;
  }
}

TEST_F(StoredValuePackets, SingleValuesReplaceTheLastOnes) {
  GameModeRequestGates(*mode).m_isInputLocked = 1;
  Bytes wait;
  Put16(wait, kPacketWaitingOver);
  Feed(wait);
  EXPECT_EQ(GameModeRequestGates(*mode).m_isInputLocked, 0);
  EXPECT_FALSE(GuildRights.known) << "unknown until the first packet";
  for (int round = 1; round <= 2; ++round) {
    Bytes a, b, c, d;
    Put16(a, kPacket013A), Put16(a, static_cast<uint16_t>(-round));
    Put16(b, kPacket014E), Put32(b, 0x80000000u + static_cast<uint32_t>(round));
    Put16(c, kPacket02DE), Put16(c, static_cast<uint16_t>(round)), Put16(c, static_cast<uint16_t>(-round));
    Put16(d, kPacketShopSearchStorePosition), Put16(d, static_cast<uint16_t>(10 * round)),
        Put16(d, static_cast<uint16_t>(20 * round));
    for (const Bytes& p : {a, b, c, d}) EXPECT_EQ(Feed(p), GamePacketResult::kHandled);
    EXPECT_EQ(StoredValues.autoActionValue, -round);
    EXPECT_EQ(GuildRights.value, 0x80000000u + static_cast<uint32_t>(round));
    EXPECT_TRUE(GuildRights.known);
    EXPECT_EQ(StoredValues.worldBuildPair[0], round);
    EXPECT_EQ(StoredValues.worldBuildPair[1], -round);
    EXPECT_EQ(MinimapValues.searchedVendorX, 10 * round);
    EXPECT_EQ(MinimapValues.searchedVendorY, 20 * round);
  }
  MinimapValues.Reset();
}

TEST_F(StoredValuePackets, TheQuestStateSetsTheActiveFlag) {
  const bool made = !InstanceCRenewQuestMgr() && CRenewQuestMgr::CreateInstance();
  ASSERT_NE(InstanceCRenewQuestMgr(), nullptr);
  InstanceCRenewQuestMgr()->QuestFor(7001).active = 1;
  Bytes p;
  Put16(p, kPacketQuestState);
  Put32(p, 7001);
  Put8(p, 0);
  Feed(p);
  EXPECT_EQ(InstanceCRenewQuestMgr()->FindQuest(7001).active, 0);
  InstanceCRenewQuestMgr()->RemoveQuest(7001);
  if (made) CRenewQuestMgr::DestroyInstance();
}

TEST_F(StoredValuePackets, TheCameraSwitchTogglesAndSaysSoEachTime) {
  StoredValueWindow* chat = Open(kWindowIdNewChat);
  StoredValueWindow* info = Open(kWindowIdViewCameraInfo);
  context->m_mapServices.m_isCameraInfoOn = 0;
  Feed(StoredCameraPacket(1, 0, 0, 0));
  EXPECT_EQ(context->m_mapServices.m_isCameraInfoOn, 1);
  EXPECT_EQ(info->GetShow(), 1);
  Feed(StoredCameraPacket(1, 0, 0, 0));
  EXPECT_EQ(context->m_mapServices.m_isCameraInfoOn, 0);
  EXPECT_EQ(info->GetShow(), 0);
  ASSERT_EQ(chat->lines.size(), 2u);
  EXPECT_EQ(chat->lines[0].text, "Camera Info On");
  EXPECT_EQ(chat->lines[1].text, "Camera Info Off");
  for (const StoredValueWindow::Line& line : chat->lines) EXPECT_EQ(line.colour, 0x64FFFF);
}

TEST_F(StoredValuePackets, TheCameraAimsOnlyAtNumbersHeldToASaneCamera) {
  mode->SetView(std::make_unique<CView>());
  CView& view = *mode->GetView();
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kKept = -1;
  // Sent, then kept (range, rotation folded into a turn, latitude); refused aims keep all three.
  struct Case {
    float range, rotation, latitude;
    float keptRange, keptRotation, keptLatitude;
  };
  const Case cases[] = {{450, 30, -50, 450, 30, -50},         {nan, 10, -40, kKept, kKept, kKept},
                        {400, inf, -40, kKept, kKept, kKept}, {400, 10, -inf, kKept, kKept, kKept},
                        {250, -90, -35, 250, 270, -35},       {300, 725, -45, 300, 5, -45},
                        {1e9f, 0, -400, 10000, 0, -90},       {-5, 0, 30, 1, 0, 0}};
  for (const Case& c : cases) {
    view.m_targetDistance = kKept;
    view.m_targetLongitude = kKept;
    view.m_targetPitch = kKept;
    Feed(StoredCameraPacket(0, c.range, c.rotation, c.latitude));
    EXPECT_EQ(view.m_targetDistance, c.keptRange) << c.range << " " << c.rotation << " " << c.latitude;
    EXPECT_EQ(view.m_targetLongitude, c.keptRotation) << c.rotation;
    EXPECT_EQ(view.m_targetPitch, c.keptLatitude) << c.latitude;
  }
  EXPECT_EQ(context->m_mapServices.m_isCameraInfoOn, 0);
}

// A rotation of 1e20 once froze the camera's step for good: 360 is below that float's precision.
TEST_F(StoredValuePackets, AHugeRotationIsOneTurnAtMostAndTheCameraStepsOn) {
  mode->SetView(std::make_unique<CView>());
  CView& view = *mode->GetView();
  const Bytes packet = StoredCameraPacket(0, 300, 1e20f, -45);
  ASSERT_EQ(packet.size(), 15u);
  Feed(packet);
  EXPECT_GE(view.m_targetLongitude, 0.0f);
  EXPECT_LT(view.m_targetLongitude, 360.0f);
  EXPECT_EQ(view.m_targetDistance, 300.0f);
  EXPECT_EQ(view.m_targetPitch, -45.0f);
}

}  // namespace
