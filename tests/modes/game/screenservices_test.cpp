// The game mode's screen services: the illustration window (a recording window stands for window
// 78), the status icons' time texts and tip (the data scripts are a script of the test's own), the
// centred notices, the emblem refresh, the weight check and the small look-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "3dlib/renderer.h"
#include "context/clientcontext.h"
#include "context/screenstate.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "data/renewquestmgr.h"
#include "modes/game/gamemode.h"
#include "modes/game/illustrationstate.h"
#include "modes/game/screenservices.h"
#include "modes/game/statusicons.h"
#include "network/replayfilemgr.h"
#include "network/replayformat.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/context_fixture.h"
#include "support/gamemode_fixture.h"
#include "support/window_makers.h"
#include "ui/controls/balloontext.h"
#include "ui/draggeditem.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "world/3dnode.h"
#include "world/modelinstance.h"
#include "world/scenequadnode.h"
#include "world/view.h"
#include "world/world.h"

namespace {

// Messages a window was sent; the illustration's picture message (78) carries its file name, and
// the picture sizes the window as the real window does.
class ServiceNotingWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    noted.push_back({message, message == kPictureMessage ? 0 : a1,
                     message == kPictureMessage ? reinterpret_cast<const char*>(a1) : ""});
    if (message == kPictureMessage) Resize(kPictureWidth, kPictureHeight);
    return 0;
  }
  struct Noted {
    int message;
    intptr_t a1;
    std::string text;
    bool operator==(const Noted&) const = default;
  };
  static constexpr int kPictureMessage = 78;
  static constexpr int kPictureWidth = 200;
  static constexpr int kPictureHeight = 300;
  std::vector<Noted> noted;
};

class ScreenServices : public kestest::GameModeTest {
 protected:
  void SetUp() override {
    GameModeTest::SetUp();
    ScreenServiceState.Reset();
    savedWidth = ScreenState.g_screenWidth;
    savedHeight = ScreenState.g_screenHeight;
    ScreenState.g_screenWidth = 1024;
    ScreenState.g_screenHeight = 768;
    makers.Set(kWindowIdIllust, [] { return new ServiceNotingWindow(); });
    makers.Set(kWindowIdNewChat, nullptr);
  }
  void TearDown() override {
    Windows().CloseWindowById(kWindowIdIllust);
    ScreenServiceState.Reset();
    ScreenState.g_screenWidth = savedWidth;
    ScreenState.g_screenHeight = savedHeight;
    GameModeTest::TearDown();
  }
  static UIWindowMgr& Windows() { return *InstanceUIWindowMgr(); }
  static ServiceNotingWindow* Illustration() {
    return dynamic_cast<ServiceNotingWindow*>(Windows().FindWindowById(kWindowIdIllust));
  }
  void Illustrate(int32_t kind, const std::string& name) {
    GameModeIllustration(*mode).m_illustrationKind = kind;
    GameModeIllustration(*mode).m_illustrationName = name;
    UpdateIllustration(*mode);
  }
  void AddIcon(int32_t statusId, uint32_t end) {
    StatusIconEntry entry;
    entry.values[0] = statusId;
    entry.values[1] = static_cast<int32_t>(end);
    GameModeStatusIcons(*mode).m_statusIconList.push_back(entry);
  }

  kestest::ScopedClientContext context;
  kestest::ScopedWindowMakers makers;
  int32_t savedWidth = 0, savedHeight = 0;
  std::string replayPath;
};

using Noted = ServiceNotingWindow::Noted;

TEST_F(ScreenServices, TheSameIllustrationTwiceSetsNothingUpANewNameReplacesThePicture) {
  Illustrate(1, "npc_a.bmp");
  ServiceNotingWindow* window = Illustration();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetX(), 512 - 100);
  EXPECT_EQ(window->GetY(), 768 - 300);
  window->noted.clear();
  window->Move(5, 5);
  Illustrate(1, "npc_a.bmp");
  EXPECT_TRUE(window->noted.empty());
  EXPECT_EQ(window->GetX(), 5);
  Illustrate(1, "npc_b.bmp");
  EXPECT_EQ(window->noted, (std::vector<Noted>{{34, -1, ""}, {78, 0, "npc_b.bmp"}}));
  EXPECT_EQ(window->GetX(), 512 - 100);
  Illustrate(-1, "npc_b.bmp");
  EXPECT_EQ(Illustration(), nullptr);
  // After the window closed, the same picture opens it again.
  Illustrate(1, "npc_b.bmp");
  EXPECT_NE(Illustration(), nullptr);
}

TEST_F(ScreenServices, EachIllustrationKindHasItsMessagesAndPlace) {
  struct Case {
    int32_t kind;
    std::vector<Noted> messages;
    int x, y;  // for the window's size after the messages
  };
  const int w = ServiceNotingWindow::kPictureWidth, h = ServiceNotingWindow::kPictureHeight;
  const std::vector<Case> cases = {
      {0, {{34, -1, ""}, {78, 0, "p.bmp"}}, 200 - w / 2, 768 - h},
      {1, {{34, -1, ""}, {78, 0, "p.bmp"}}, 512 - w / 2, 768 - h},
      {2, {{34, -1, ""}, {78, 0, "p.bmp"}}, 1024 - 200 - w / 2, 768 - h},
      {3, {{34, -1, ""}, {34, -2, ""}, {78, 0, "p.bmp"}, {34, 3, ""}}, 512 - w / 2, 384 - h / 2},
      {4, {{34, -1, ""}, {78, 0, "p.bmp"}, {34, 4, ""}}, 512 - w / 2, 384 - h / 2},
  };
  for (const Case& c : cases) {
    Windows().CloseWindowById(kWindowIdIllust);
    Illustrate(c.kind, "p.bmp");
    ServiceNotingWindow* window = Illustration();
    ASSERT_NE(window, nullptr) << c.kind;
    std::erase_if(window->noted, [](const Noted& n) { return n.message != 34 && n.message != 78; });
    EXPECT_EQ(window->noted, c.messages) << c.kind;
    EXPECT_EQ(window->GetX(), c.x) << c.kind;
    EXPECT_EQ(window->GetY(), c.y) << c.kind;
  }
  // Another kind gives no picture and stands at the top, centred on x 160.
  Windows().CloseWindowById(kWindowIdIllust);
  Illustrate(7, "p.bmp");
  ServiceNotingWindow* window = Illustration();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(std::count_if(window->noted.begin(), window->noted.end(), [](const Noted& n) { return n.message == 78; }),
            0);
  EXPECT_EQ(window->GetX(), 160 - window->GetWidth() / 2);
  EXPECT_EQ(window->GetY(), 0);
}

TEST_F(ScreenServices, AttacksStopAtNinetyPercentOfTheWeightLimitWithLine307) {
  SetMsgStringForTest(307, "too heavy");
  struct Case {
    int32_t weight, limit;
    bool refused;
  };
  const Case cases[] = {
      {899, 1000, false},
      {900, 1000, true},
      {0, 0, false},
      {1, 0, true},  // a limit below 1 counts as 1
      // Beyond 32 bits once multiplied by 100.
      {29999999, 33333333, false},
      {30000000, 33333333, true},
  };
  for (const Case& c : cases) {
    mode->m_weight.m_weight = c.weight;
    mode->m_weight.m_maxWeight = c.limit;
    const size_t before = Windows().ChatLines().size();
    EXPECT_EQ(IsOverweightForAttack(*mode), c.refused) << c.weight << " of " << c.limit;
    ASSERT_EQ(Windows().ChatLines().size(), before + (c.refused ? 1 : 0));
    if (c.refused) {
      EXPECT_EQ(Windows().ChatLines().back(), "too heavy");
    }
  }
}

TEST_F(ScreenServices, TimeLeftTextsByEndTime) {
  SetMsgStringForTest(1697, "h");
  SetMsgStringForTest(1807, "m");
  SetMsgStringForTest(1808, "s");
  const uint32_t now = timeGetTime();
  struct Case {
    int32_t iconId;
    uint32_t end;
    int32_t asked;
    std::string text;
    int32_t found;
  };
  const std::vector<Case> cases = {
      {7, now + 3725000, 7, "1 h 2 m 5 s", 7},
      {7, now + 65000, 7, " 1 m 5 s", 7},
      {7, now + 3600000, 7, "1 h", 7},
      {7, now + 5000, 7, " 5 s", 7},
      // An end that has passed, and the ends that mean no limit.
      {7, now - 1000, 7, "", 7},
      {7, 999999, 7, "", 7},
      {7, 0, 7, "", 7},
      // An icon of 42 answers for 12, and not for itself.
      {42, now + 65000, 12, " 1 m 5 s", 42},
      {42, now + 65000, 42, "", 42},
      {7, now + 65000, 8, "", 8},
  };
  for (const Case& c : cases) {
    GameModeStatusIcons(*mode).m_statusIconList.clear();
    AddIcon(c.iconId, c.end);
    int32_t found = -5;
    EXPECT_EQ(FormatStatusTimeLeft(*mode, c.asked, found), c.text) << c.iconId << " asked " << c.asked;
    EXPECT_EQ(found, c.found) << c.iconId << " asked " << c.asked;
  }
}

// During playback the end times are of the replay clock, which starts at 0 when the replay opens.
TEST_F(ScreenServices, DuringPlaybackTimesCountOnTheReplayClock) {
  SetMsgStringForTest(1808, "s");
  ASSERT_TRUE(plat::CreateDirectory(dir.File("Replay")));
  {
    CReplayMgr recording;
    recording.ClearHeader();
    ASSERT_TRUE(recording.SetPlayerInfo(PackReplayDate(2024, 5, 17), PackReplayTime(13, 45, 10), "Hero", "prontera.rsw",
                                        77, 150, 160, 4, 3, 1, 1));
    CReplayFileMgr files;
    files.m_useTypedName = false;
    ASSERT_TRUE(files.SetReplay(&recording));
    ASSERT_EQ(files.OpenReplay(CReplayMgr::kFileWrite), 1);
    replayPath = files.GetFileName();
    recording.SetKind(CReplayMgr::kRecording);
    ASSERT_EQ(recording.WriteHeader(CReplayMgr::kHeaderStart), 1);
    recording.StartTimer();
    recording.CloseFile();
  }
  CReplayMgr* replay = InstanceCReplayMgr();
  ASSERT_NE(replay, nullptr);
  ASSERT_TRUE(replay->OpenFile(replayPath.c_str(), CReplayMgr::kFileRead));
  ASSERT_EQ(replay->PlayClock(), 0u);
  AddIcon(7, 999);
  AddIcon(8, 5000);
  int32_t found = 0;
  // The system timer stands far beyond both ends: only the replay clock gives them time left.
  EXPECT_EQ(FormatStatusTimeLeft(*mode, 7, found), "");
  EXPECT_EQ(FormatStatusTimeLeft(*mode, 8, found), " 5 s");
  replay->CloseFile();
}

TEST_F(ScreenServices, StatusIconLookUpsAndItemRanges) {
  AddIcon(40, 0);
  AddIcon(7, 0);
  EXPECT_FALSE(HasSingleStatusIcon(*mode, 40));
  EXPECT_TRUE(HasSingleStatusIcon(*mode, 7));
  EXPECT_FALSE(HasSingleStatusIcon(*mode, 8));
  EXPECT_TRUE(IsRepeatableStatusId(42));
  EXPECT_FALSE(IsRepeatableStatusId(12));
  for (int32_t number = 988; number <= 999; ++number) {
    EXPECT_EQ(IsItemNumberInRangeA(number), number >= 990 && number <= 993) << number;
    EXPECT_EQ(IsItemNumberInRangeB(number), number >= 994 && number <= 997) << number;
  }
}

TEST_F(ScreenServices, BalloonLineTextsByIndex) {
  UITransBalloonText balloon;
  EXPECT_EQ(balloon.GetLineText(0), "");
  balloon.AddColoredLine("first", 0);
  balloon.AddColoredLine("second", 0);
  EXPECT_EQ(balloon.GetLineText(0), "first");
  EXPECT_EQ(balloon.GetLineText(1), "second");
  EXPECT_EQ(balloon.GetLineText(2), "");
  EXPECT_EQ(balloon.GetLineText(-1), "");
}

TEST_F(ScreenServices, QuestObjectiveLinesShowTheCountOrDone) {
  SetMsgStringForTest(2030, "done");
  QuestInfoRecord record;
  record.objectives[0].name = "Poring";
  record.objectives[0].currentCount = 3;
  record.objectives[0].targetCount = 3;
  record.objectives[1].name = "Lunatic";
  record.objectives[1].currentCount = 1;
  record.objectives[1].targetCount = 3;
  EXPECT_EQ(BuildQuestObjectiveText(record, 0), "Poring [ done ]");
  EXPECT_EQ(BuildQuestObjectiveText(record, 1), "Lunatic [ 1 / 3 ]");
  EXPECT_EQ(BuildQuestObjectiveText(record, 3), "");
  EXPECT_EQ(BuildQuestObjectiveText(record, -1), "");
}

TEST_F(ScreenServices, CentredNoticesStand100PixelsBelowTheMiddleAndGoAfter5000Ms) {
  ShowCentredNotices(*mode, {"first notice", "second"});
  auto* balloon = dynamic_cast<UITransBalloonText*>(mode->m_timedBalloon);
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->Lines(), (std::vector<std::string>{"first notice", "second"}));
  EXPECT_EQ(balloon->GetY(), 244);
  EXPECT_EQ(balloon->GetX(), 512 - balloon->GetWidth() / 2);
  // A second notice takes the same balloon in place of its lines.
  ShowCentredNotices(*mode, {"again"});
  EXPECT_EQ(mode->m_timedBalloon, balloon);
  EXPECT_EQ(balloon->Lines(), (std::vector<std::string>{"again"}));
  clock.Advance(5000);
  mode->UpdateBalloons();
  EXPECT_EQ(mode->m_timedBalloon, balloon);
  clock.Advance(1);
  mode->UpdateBalloons();
  EXPECT_EQ(mode->m_timedBalloon, nullptr);
}

TEST_F(ScreenServices, EmblemWindowsOverCharactersReloadTheGuildsEmblem) {
  MakeMap(10, 10, {}, 5, 5);
  kestest::TestActor* actor = AddActor(110001);
  auto* own = new ServiceNotingWindow();
  auto* other = new ServiceNotingWindow();
  Windows().AddWindow(own);
  Windows().AddWindow(other);
  player->m_emblemWnd = own;
  actor->m_emblemWnd = other;
  NotifyEmblemWindows(*mode, 77);
  for (ServiceNotingWindow* window : {own, other}) {
    EXPECT_EQ(window->noted, (std::vector<Noted>{{kWndMsgRefresh, 77, ""}}));
  }
}

TEST_F(ScreenServices, APendingOnlineNoticeIsSentOnceItsNameArrives) {
  class NoticeMode : public CGameMode {
   public:
    intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
      sent.push_back({message, reinterpret_cast<const char*>(a1), a2});
      return 0;
    }
    struct Sent {
      int message;
      std::string name;
      intptr_t online;
      bool operator==(const Sent&) const = default;
    };
    std::vector<Sent> sent;
  } noticeMode;
  ScreenServiceState.pendingOnlineNotices[501] = 1;
  ShowPendingGuildOnlineNotice(noticeMode, 502, "Other");
  EXPECT_TRUE(noticeMode.sent.empty());
  ShowPendingGuildOnlineNotice(noticeMode, 501, "Member");
  ShowPendingGuildOnlineNotice(noticeMode, 501, "Member");
  EXPECT_EQ(noticeMode.sent, (std::vector<NoticeMode::Sent>{{140, "Member", 1}}));
  EXPECT_TRUE(ScreenServiceState.pendingOnlineNotices.empty());
}

TEST_F(ScreenServices, InventoryItemsCountOnlyWithAnAmount) {
  CItemRecord held;
  held.m_index = 2;
  held.m_itemNumber = "501";
  held.m_count = 3;
  CItemRecord empty = held;
  empty.m_index = 3;
  empty.m_itemNumber = "502";
  empty.m_count = 0;
  context->AddInventoryItem(held, false);
  context->AddInventoryItem(empty, false);
  EXPECT_TRUE(HasInventoryItem(501));
  EXPECT_FALSE(HasInventoryItem(502));
  EXPECT_FALSE(HasInventoryItem(503));
}

// Any return item held answers; a map whose rank-display or property flags are up refuses
// whatever the inventory holds, while the fourth rule flag (team battle) does not.
TEST_F(ScreenServices, ReturnItemsAreOfferedOnlyOnMapsWithoutTheirFlags) {
  MakeMap(4, 4, {}, 1, 1);
  EXPECT_FALSE(CanUseReturnItem(*mode));
  CItemRecord item;
  item.m_index = 5;
  item.m_itemNumber = "6293";
  item.m_count = 0;
  context->AddInventoryItem(item, false);
  item.m_index = 6;
  item.m_itemNumber = "501";
  item.m_count = 3;
  context->AddInventoryItem(item, false);
  EXPECT_FALSE(CanUseReturnItem(*mode));  // a return item with none left, and another item
  item.m_index = 7;
  item.m_itemNumber = "25310";
  item.m_count = 2;
  context->AddInventoryItem(item, false);
  EXPECT_TRUE(CanUseReturnItem(*mode));
  int32_t* flags = mode->GetWorld()->m_mapRuleFlags;
  flags[3] = 1;
  EXPECT_TRUE(CanUseReturnItem(*mode));
  for (int flag = 0; flag < 3; ++flag) {
    std::fill(flags, flags + 4, 0);
    flags[flag] = 1;
    EXPECT_FALSE(CanUseReturnItem(*mode)) << "flag " << flag;
  }
}

// A drag out of the equipment names what is worn in its slot now (the regular page's slot 15 is
// the ammunition), one out of the special equipment what that page wears; other drags their own
// name text.
TEST_F(ScreenServices, TheDraggedItemsNameComesFromItsSlotOrItsText) {
  auto worn = [](int32_t index, const char* number) {
    CItemRecord record;
    record.m_index = index;
    record.m_itemNumber = number;
    record.m_count = 1;
    return record;
  };
  context->m_equipSlots[3] = worn(11, "2301");
  context->m_costumeEquipSlots[3] = worn(12, "19500");
  context->AddInventoryItem(worn(13, "1750"), false);
  context->m_ammoInventoryIndex = 13;
  struct Case {
    int32_t kind;
    int32_t source;
    const char* text;
    std::optional<std::string> name;
  };
  const Case cases[] = {
      {kDragKindEquipped, 3, "stale", "2301"},
      {kDragKindSpecialEquipped, 3, "stale", "19500"},
      {kDragKindEquipped, 15, "", "1750"},
      {kDragKindEquipped, 4, "2301", std::nullopt},
      {kDragKindSpecialEquipped, 15, "", std::nullopt},
      {kDragKindEquipped, -1, "", std::nullopt},
      {kDragKindInventory, 3, "501", "501"},
      {kDragKindShortcut, 3, "", std::nullopt},
  };
  for (const Case& c : cases) {
    mode->m_drag.Clear();
    mode->m_drag.fields.words[kDragWordKind] = c.kind;
    mode->m_drag.fields.words[kDragWordSource] = c.source;
    mode->m_drag.fields.texts[kDragTextName] = c.text;
    EXPECT_EQ(GetDragItemName(*mode), c.name) << c.kind << " from " << c.source;
  }
}

// The ray from the camera (at the origin, looking along z) through a point 23 units above the
// player's screen anchor ends 284 units out (the player's height 0, the camera's distance 300,
// less 16).
TEST_F(ScreenServices, ModelsThatCanBeSeenThroughAndStandBeforeThePlayerAreMarked) {
  MakeMap(10, 10, {}, 5, 5);
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  ASSERT_NE(renderer, nullptr);
  auto view = std::make_unique<CView>();
  view->m_eye = {0, 0, 0};
  mode->SetView(std::move(view));
  player->m_pos.y = 0;
  // Off the screen's middle, so that the ray crosses the tree's blocks aslant.
  player->m_screenX = renderer->GetWidth() / 2 + 150;
  player->m_screenY = renderer->GetHeight() / 2 + 40;
  CRay ray;
  const int rayY = static_cast<int>(static_cast<float>(player->m_screenY) - 23.0f * renderer->GetScreenRatioY());
  renderer->UnprojectScreenPoint(player->m_screenX, rayY, {0, 0, 0}, CMatrix(), ray);
  CSceneQuadNode& root = mode->GetWorld()->m_root;
  root.m_min = {-490, 0, -490};
  root.m_max = {510, 0, 510};
  root.Subdivide(0);
  struct Model {
    float along;  // the box's centre on the ray
    int32_t canFade;
    bool marked;
  };
  const Model models[] = {{100, 1, true}, {400, 1, false}, {100, 0, false}};
  std::vector<std::unique_ptr<C3dModelInstance>> made;
  for (const Model& m : models) {
    auto instance = std::make_unique<C3dModelInstance>();
    instance->m_root = std::make_unique<C3dNode>();
    instance->m_seeThroughEnable = m.canFade;
    instance->m_box.halfExtents[0] = instance->m_box.halfExtents[1] = instance->m_box.halfExtents[2] = 10;
    instance->m_box.center = ray.direction * m.along;
    instance->m_box.axes[0] = {1, 0, 0};
    instance->m_box.axes[1] = {0, 1, 0};
    instance->m_box.axes[2] = {0, 0, 1};
    CSceneQuadNode::InsertModel(&root, instance.get(), 0);
    made.push_back(std::move(instance));
  }
  FadeModelsBeforePlayer(*mode);
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i]->m_root->m_seeThrough, models[i].marked ? 1 : 0) << i;
  }
}

// ---- The status-icon tip ----

class StatusIconTip : public ScreenServices {
 protected:
  void SetUp() override {
    ScreenServices::SetUp();
    ScreenState.g_screenHeight = 600;
  }
  void UseScript(const char* source) { ASSERT_TRUE(kestest::UseContextScript(*context, source)); }
  int Calls() { return context->m_luaBridge->GetGlobalNumber("calls"); }
  UITransBalloonText* Tip() const { return ScreenServiceState.statusInfoWnd; }
  // A point on the icon of that column (0 at the right) and row.
  void PointAt(int column, int row) { UpdateStatusIconTip(*mode, 1024 - 18 - 45 * column - 10, 168 + 35 * row + 10); }
  // Thirteen icons, 101 to 113; 113 has its time on line 2.
  void ThirteenIcons() {
    for (int32_t id = 101; id <= 113; ++id) AddIcon(id, id == 113 ? timeGetTime() + 65000 : 0);
    UseScript(R"(
      calls = 0
      function GetTimeLimitInfo(id) if id == 113 then return 1, 2 end return 0, -1 end
      function GetStateIconDescript(id, line)
        calls = calls + 1
        if line == 1 then return "status " .. id, 255, 0, 0 end
        if line == 2 and id == 113 then return "left %s", 0, 0, 255 end
        return "", 0, 0, 0
      end)");
  }
};

TEST_F(StatusIconTip, At600PixelsTheThirteenthIconOpensTheSecondColumn) {
  SetMsgStringForTest(1807, "m");
  SetMsgStringForTest(1808, "s");
  ThirteenIcons();
  PointAt(1, 0);
  UITransBalloonText* tip = Tip();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(ScreenServiceState.hoveredStatusIcon, 113);
  EXPECT_EQ(tip->Lines(), (std::vector<std::string>{"status 113", "left  1 m 5 s"}));
  EXPECT_EQ(tip->LineColors(), (std::vector<uint32_t>{0x0000FF, 0xFF0000}));
  EXPECT_TRUE(tip->GetShow());
  EXPECT_EQ(tip->GetX(), 1024 - 18 - 45 - tip->GetWidth() - 30);
  EXPECT_EQ(tip->GetY(), 171);
  // The twelfth icon ends the first column; its tip is kept on the screen.
  PointAt(0, 11);
  EXPECT_EQ(ScreenServiceState.hoveredStatusIcon, 112);
  EXPECT_EQ(tip->Lines(), (std::vector<std::string>{"status 112"}));
  EXPECT_EQ(tip->GetY(), std::min(171 + 11 * 35, 600 - tip->GetHeight()));
}

TEST_F(StatusIconTip, TheSameIconIsNotAskedAgainButItsTimeLineIs) {
  SetMsgStringForTest(1808, "s");
  ThirteenIcons();
  PointAt(0, 0);
  const int afterFirst = Calls();
  PointAt(0, 0);
  EXPECT_EQ(Calls(), afterFirst);
  EXPECT_TRUE(Tip()->GetShow());
  PointAt(1, 0);
  const int afterTimed = Calls();
  clock.Advance(60000);
  PointAt(1, 0);
  // Only the time line is asked again, and it shows the time now left.
  EXPECT_EQ(Calls(), afterTimed + 1);
  EXPECT_EQ(Tip()->GetLineText(1), "left  5 s");
}

TEST_F(StatusIconTip, PointsBetweenAndBeyondTheIconsShowNothing) {
  ThirteenIcons();
  PointAt(0, 0);
  ASSERT_EQ(ScreenServiceState.hoveredStatusIcon, 101);
  // The 14 pixels left of an icon and the 4 below it belong to no icon: the tip hides, the hovered
  // status stays.
  UpdateStatusIconTip(*mode, 1024 - 18 - 31, 178);
  EXPECT_FALSE(Tip()->GetShow());
  EXPECT_EQ(ScreenServiceState.hoveredStatusIcon, 101);
  UpdateStatusIconTip(*mode, 1024 - 18 - 10, 168 + 32);
  EXPECT_FALSE(Tip()->GetShow());
  // Beyond the icons the hovered status is forgotten.
  UpdateStatusIconTip(*mode, 1024 - 17, 178);
  EXPECT_EQ(ScreenServiceState.hoveredStatusIcon, -1);
  // A place past the last icon of the second column shows nothing.
  PointAt(1, 5);
  EXPECT_FALSE(Tip()->GetShow());
}

TEST_F(StatusIconTip, AnEmptyPlaceForgetsTheHoveredStatus) {
  ThirteenIcons();
  GameModeStatusIcons(*mode).m_statusIconList[1].values[0] = -1;
  PointAt(0, 0);
  PointAt(0, 1);
  EXPECT_EQ(ScreenServiceState.hoveredStatusIcon, -1);
  EXPECT_EQ(Tip()->Text(), " ");
}

TEST_F(StatusIconTip, ScriptsThatNeverEndOrFailStopTheTip) {
  AddIcon(101, 0);
  UseScript(R"(
    calls = 0
    function GetTimeLimitInfo(id) return 0, -1 end
    function GetStateIconDescript(id, line) calls = calls + 1 return "line " .. line, 0, 0, 0 end)");
  PointAt(0, 0);
  EXPECT_EQ(Tip()->Lines().size(), 32u);
  EXPECT_EQ(Calls(), 32);
  ScreenServiceState.Reset();
  UseScript(R"(
    function GetTimeLimitInfo(id) error("no") end
    function GetStateIconDescript(id, line) error("no") end)");
  PointAt(0, 0);
  ASSERT_NE(Tip(), nullptr);
  EXPECT_EQ(Tip()->Text(), " ");
  EXPECT_FALSE(Tip()->GetShow());
}

TEST_F(StatusIconTip, ConversionsInScriptTextsAreFilledWithValuesOnly) {
  AddIcon(101, timeGetTime() + 5000);
  SetMsgStringForTest(1808, "s");
  UseScript(R"(
    function GetTimeLimitInfo(id) return 1, 1 end
    function GetStateIconDescript(id, line)
      if line == 1 then return "%n%d%s%s", 0, 0, 0 end
      return "%s%s%n", 0, 0, 0
    end)");
  PointAt(0, 0);
  ASSERT_NE(Tip(), nullptr);
  EXPECT_EQ(Tip()->GetLineText(0), "%n%d 5 s%s");
  EXPECT_EQ(Tip()->GetLineText(1), "%s%s%n");
}

TEST_F(StatusIconTip, TheOverheatTipIsRebuiltEveryStepAndTellsARecentValue) {
  SetMsgStringForTest(3026, "heat %d");
  AddIcon(373, 0);
  UseScript(R"(
    calls = 0
    function GetTimeLimitInfo(id) return 0, -1 end
    function GetStateIconDescript(id, line)
      calls = calls + 1
      if line == 1 then return "overheat", 0, 0, 0 end
      return "", 0, 0, 0
    end)");
  ScreenServiceState.overheatValue = 45;
  ScreenServiceState.overheatTime = timeGetTime();
  PointAt(0, 0);
  EXPECT_EQ(Tip()->Lines(), (std::vector<std::string>{"overheat", "heat 45"}));
  const int calls = Calls();
  clock.Advance(10001);
  PointAt(0, 0);
  EXPECT_GT(Calls(), calls);
  EXPECT_EQ(Tip()->Lines(), (std::vector<std::string>{"overheat"}));
  EXPECT_EQ(ScreenServiceState.overheatValue, 0);
}

}  // namespace
