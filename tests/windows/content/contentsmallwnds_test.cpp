// The small content windows: the illustration's two folders, presentations and close request, the
// camera values' lines and place, the note's text control, and the translucent menu's size, hover
// and choice.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "context/chatstate.h"
#include "context/contextaccess.h"
#include "context/mapservicestate.h"
#include "context/startuptables.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "resources/resourcecache.h"
#include "support/context_fixture.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/request_checks.h"
#include "support/ui_harness.h"
#include "ui/controls/listbox.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/content/camerainfownd.h"
#include "windows/content/featureicons.h"
#include "windows/content/illustwnd.h"
#include "windows/content/notewnd.h"
#include "windows/content/transmenuwnd.h"
#include "windows/content/warplistwnd.h"

namespace {

class ContentSmallWnds : public kestest::DialogWindowTest {
 protected:
  // A bitmap of that size under the interface folder.
  void WriteUiBitmap(const std::string& name, int width, int height) {
    kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(std::string(kUIFolder) + name, "texture\\"),
                           kestest::MakeBmp24(width, height, std::vector<uint32_t>(width * height, 0x00FF0000)));
  }
  UIIllustWnd* OpenIllust() { return dynamic_cast<UIIllustWnd*>(Manager().CreateWindowById(kWindowIdIllust)); }
  void Show(UIIllustWnd& w, const char* name) {
    w.HandleMessage(nullptr, UIIllustWnd::kMsgPicture, reinterpret_cast<intptr_t>(name), 0, 0, 0);
  }

  kestest::ScopedFileSystem files;
};

TEST_F(ContentSmallWnds, IllustrationTakesTheIllustFolderFirstThenTheCardFolder) {
  WriteUiBitmap("Illust\\only_illust.bmp", 40, 30);
  WriteUiBitmap("cardbmp\\only_card.bmp", 50, 20);
  WriteUiBitmap("Illust\\both.bmp", 60, 70);
  WriteUiBitmap("cardbmp\\both.bmp", 10, 10);
  struct Case {
    const char* name;
    const char* folder;
    int width, height;
  };
  const Case cases[] = {{"only_illust.bmp", "Illust\\", 40, 30},
                        {"only_card.bmp", "cardbmp\\", 50, 20},
                        {"both.bmp", "Illust\\", 60, 70},
                        // Found nowhere: the card path stays, the size is the one before.
                        {"nowhere.bmp", "cardbmp\\", 60, 70}};
  UIIllustWnd* w = OpenIllust();
  ASSERT_NE(w, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(*w, c.name);
    EXPECT_EQ(w->GetPicturePath(), std::string(kUIFolder) + c.folder + c.name);
    EXPECT_EQ(w->GetWidth(), c.width);
    EXPECT_EQ(w->GetHeight(), c.height);
  }
  InstanceCResourceCache()->UnloadAll();
}

TEST_F(ContentSmallWnds, IllustrationPresentationsDecidePickingDraggingAndTheTitleBar) {
  WriteUiBitmap("Illust\\npc.bmp", 80, 100);
  WriteUiBitmap("basic_interface\\titlebar_left.bmp", 20, 17);
  UIIllustWnd* w = OpenIllust();
  ASSERT_NE(w, nullptr);
  Show(*w, "npc.bmp");
  EXPECT_FALSE(w->IsPickable());  // plain: clicks reach the world
  EXPECT_EQ(w->GetHeight(), 100);
  // Titled, the same picture again: the bar's height is added even at the picture's own size.
  w->HandleMessage(nullptr, UIIllustWnd::kMsgPresentation, UIIllustWnd::kPresentationTitled, 0, 0, 0);
  Show(*w, "npc.bmp");
  EXPECT_TRUE(w->IsPickable());
  EXPECT_EQ(w->GetWidth(), 80);
  EXPECT_EQ(w->GetHeight(), 117);
  w->HandleMessage(nullptr, UIIllustWnd::kMsgPresentation, 4, 0, 0, 0);
  ASSERT_EQ(w->GetChildren().size(), 1u);
  EXPECT_EQ(w->GetChildren().front()->GetX(), 80 - 16);
  EXPECT_EQ(w->GetChildren().front()->GetY(), 3);
  EXPECT_TRUE(w->GetClosableMode());
  // Opening again resets it: plain, no close button.
  EXPECT_EQ(Manager().CreateWindowById(kWindowIdIllust), w);
  EXPECT_FALSE(w->IsPickable());
  EXPECT_TRUE(w->GetChildren().empty());
  InstanceCResourceCache()->UnloadAll();
}

TEST_F(ContentSmallWnds, IllustrationCloseButtonAsksTheModeForNoPictureAndClosingUnloadsIt) {
  WriteUiBitmap("Illust\\npc.bmp", 30, 30);
  std::vector<std::pair<intptr_t, intptr_t>> asked;
  observed = [&](int message, intptr_t a1, intptr_t a2) {
    if (message == kReqShowIllustration) asked.emplace_back(*reinterpret_cast<const char*>(a1), a2);
  };
  InMode([&] {
    UIIllustWnd* w = OpenIllust();
    ASSERT_NE(w, nullptr);
    Show(*w, "npc.bmp");
    w->HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kCloseButtonId, 0, 0, 0);
  });
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::make_pair(intptr_t{0}, intptr_t{-1}));  // an empty name, kind -1

  CResourceCache& cache = *InstanceCResourceCache();
  const std::string path = CResourceCache::MakeFullPath(std::string(kUIFolder) + "Illust\\npc.bmp", "texture\\");
  EXPECT_NE(cache.FindCached(cache.GetExtIndex("bmp"), path), nullptr);
  Manager().CloseWindowById(kWindowIdIllust);
  Frame();
  EXPECT_EQ(cache.FindCached(cache.GetExtIndex("bmp"), path), nullptr);
}

TEST(CameraInfoLines, ThreeDecimalsWithTheSign) {
  UICameraValues values;
  values.distance = 300.0f;
  values.rotation = 12.5f;
  values.latitude = -45.0f;
  EXPECT_EQ(UIViewCameraInfoWnd::RangeLine(values), "range : 300.000");
  EXPECT_EQ(UIViewCameraInfoWnd::RotationLine(values), "rotation : 12.500");
  EXPECT_EQ(UIViewCameraInfoWnd::LatitudeLine(values), "latitude : -45.000");
  values.distance = 0.5f;
  EXPECT_EQ(UIViewCameraInfoWnd::RangeLine(values), "range : 0.500");
}

TEST_F(ContentSmallWnds, CameraInfoStandsBelowTheMiniMapShowsPerTheSwitchAndLetsClicksThrough) {
  kestest::ScopedClientContext context;
  struct Case {
    bool minimap;
    bool on;
    int x, y;
  };
  const Case cases[] = {{false, true, kScreenWidth - 200, 200}, {true, false, 600, 10 + 150 + 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minimap);
    ContextMapServices()->m_isCameraInfoOn = c.on;
    if (c.minimap) AddWindowOfId(kWindowIdMiniMap, "minimap", 600, 10, 150, 150);
    UIWindow* w = Manager().CreateWindowById(kWindowIdViewCameraInfo);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetX(), c.x);
    EXPECT_EQ(w->GetY(), c.y);
    EXPECT_EQ(w->GetShow() != 0, c.on);
    EXPECT_TRUE(w->IsClickThrough());
    Manager().CloseWindowById(kWindowIdViewCameraInfo);
    if (c.minimap) Manager().CloseWindowById(kWindowIdMiniMap);
  }
}

TEST_F(ContentSmallWnds, NoteTextGrowsToItsLinesAndASecondTextReplacesTheFirst) {
  LoadMsgStringTable();
  AddWindowOfId(kWindowIdMerchantShopMake, "shop", 100, 50, 300, 200);
  auto* note = dynamic_cast<UINoteWnd*>(Manager().CreateWindowById(kWindowIdNote));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->GetX(), 100 + 300 + 5);
  EXPECT_EQ(note->GetY(), 50);
  UINoteWnd_Scroll* pane = note->GetPane();
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(pane->GetTextControl(), nullptr);  // the manager handed it text 3221
  pane->SetText("one line");
  EXPECT_EQ(pane->GetTextControl()->GetHeight(), 12);
  pane->SetText("first\nsecond\nthird");
  EXPECT_EQ(pane->GetTextControl()->GetHeight(), 36);
  size_t texts = 0;
  for (UIWindow* child : pane->GetChildren()) texts += dynamic_cast<UIStaticText_LF*>(child) != nullptr;
  EXPECT_EQ(texts, 1u);
  note->HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kCloseButtonId, 0, 0, 0);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdNote), nullptr);
  Manager().CloseWindowById(kWindowIdMerchantShopMake);
}

// A window that keeps the menu choices it receives.
class TransMenuReceiver : public UIFrameWnd {
 public:
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == kWndMsgMenuChosen) chosen.push_back(a1);
    return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<intptr_t> chosen;
};

TEST_F(ContentSmallWnds, TransMenuSizesHoversAndHandsEnabledChoicesToItsTarget) {
  auto* menu = dynamic_cast<UITransMenuWnd*>(Manager().CreateWindowById(kWindowIdTransMenu));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->HoverRowAt(10), -1);  // no items: nothing under the pointer, nothing divided
  EXPECT_FALSE(menu->AddItem(std::string(24, 'x'), 1, true));
  EXPECT_TRUE(menu->AddItem(std::string(23, 'y'), 2, true));
  EXPECT_TRUE(menu->AddItem("off", 3, false));
  EXPECT_TRUE(menu->AddItem("on", 4, true));
  EXPECT_EQ(menu->GetItems().size(), 3u);
  EXPECT_EQ(menu->GetHeight(), 3 * 14 + 10);
  EXPECT_EQ(menu->GetWidth(), 5 + 23 * 6);
  UIBackPanel panel;
  menu->Move(100, 80);
  ASSERT_TRUE(menu->GetBackPanel(panel));
  EXPECT_EQ(std::vector<int32_t>({panel.x, panel.y, panel.width, panel.height}),
            std::vector<int32_t>({100, 80, menu->GetWidth(), menu->GetHeight()}));
  EXPECT_EQ(panel.color, UITransMenuWnd::kPanelColour);
  // The rows, the lower bound included (it falls on the last row, not past it), and below them.
  EXPECT_EQ(std::vector<int32_t>({menu->HoverRowAt(4), menu->HoverRowAt(5), menu->HoverRowAt(19), menu->HoverRowAt(47),
                                  menu->HoverRowAt(48)}),
            std::vector<int32_t>({-1, 0, 1, 2, -1}));

  auto* target = new TransMenuReceiver();
  target->Create(50, 50);
  Manager().AddWindow(target);
  Manager().SetWindowOfId(kWindowIdItem, target);
  menu->SetChoiceTarget(kWindowIdItem);
  for (int y : {5 + 14 + 3, 5 + 3, 5 + 28 + 3}) {  // the disabled row, then the two enabled ones
    menu->OnMouseMove(5, y);
    menu->OnLButtonDown(5, y);
  }
  EXPECT_EQ(target->chosen, std::vector<intptr_t>({2, 4}));
  // Below the items: no row, no redraw, no choice.
  menu->OnMouseMove(5, 60);
  EXPECT_EQ(menu->GetHoverRow(), -1);
  menu->OnLButtonDown(5, 60);
  menu->SetChoiceTarget(kWindowIdNone);
  menu->OnMouseMove(5, 8);
  menu->OnLButtonDown(5, 8);  // swallowed without a target
  EXPECT_EQ(target->chosen.size(), 2u);
  Manager().CloseWindowById(kWindowIdTransMenu);
}

TEST_F(ContentSmallWnds, WarpListShowsRandomAndCancelByTheirTextsAndOtherNamesAsMaps) {
  LoadMsgStringTable();
  kestest::ScopedClientContext context;
  auto* warps = dynamic_cast<UIShowWarpWnd*>(Manager().CreateWindowById(kWindowIdShowWarp));
  ASSERT_NE(warps, nullptr);
  for (const char* name : {"Random", "cancel", "random", "prontera.gat"}) {
    warps->HandleMessage(nullptr, UIShowWarpWnd::kMsgAddDestination, reinterpret_cast<intptr_t>(name), 0, 0, 0);
  }
  ASSERT_NE(warps->GetList(), nullptr);
  const std::vector<std::string>& rows = warps->GetList()->GetRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], GetMsgString(212));
  EXPECT_EQ(rows[1], GetMsgString(218));
  // Case counts: "random" is a map's name like any other.
  EXPECT_NE(rows[2], GetMsgString(212));
  EXPECT_EQ(rows[2], ContextStartupTables()->GetMapDisplayName(ContextStartupTables()->ToRswName("random")));
  EXPECT_EQ(rows[3], ContextStartupTables()->GetMapDisplayName("prontera.rsw"));
  warps->HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kCloseButtonId, 0, 0, 0);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdShowWarp), nullptr);
}

TEST_F(ContentSmallWnds, MileageCountsTheHourDownOncePerSecondAndKeepsItsValues) {
  LoadMsgStringTable();
  kestest::ScopedClientContext context;
  auto* mileage = dynamic_cast<UIMileageWnd*>(Manager().CreateWindowById(kWindowIdMileage));
  ASSERT_NE(mileage, nullptr);
  EXPECT_FALSE(mileage->GetTooltip().empty());
  auto setUp = [&](intptr_t points, intptr_t played) {
    mileage->HandleMessage(nullptr, kWndMsgSetUp, 1, points, played, 1);
  };
  setUp(10, 3700);  // played past the hour: nothing left, nothing to count
  EXPECT_EQ(mileage->GetSecondsLeft(), 0);
  EXPECT_EQ(mileage->TimerText(), "00 : 00");
  // A time played far below zero leaves the most an int holds, and the time played as the rest.
  for (const auto& [played, left] : {std::pair<intptr_t, int32_t>{-6, 3606}, {INT32_MIN + 6, INT32_MAX}}) {
    setUp(10, played);
    EXPECT_EQ(mileage->GetSecondsLeft(), left) << played;
    EXPECT_EQ(ContextMapServices()->m_mileage[2], UIMileageWnd::kHourSeconds - left) << played;
  }
  setUp(300, 0);
  EXPECT_EQ(mileage->TimerText(), "-- : --");
  clock.Advance(5000);
  mileage->OnProcess();
  EXPECT_EQ(mileage->GetSecondsLeft(), 3600);  // full points stop the count
  setUp(10, 100);
  EXPECT_EQ(mileage->TimerText(), "58 : 20");
  clock.Advance(2500);
  mileage->OnProcess();
  EXPECT_EQ(mileage->GetSecondsLeft(), 3498);
  clock.Advance(500);  // the 500 ms kept from the step before make the next second
  mileage->OnProcess();
  EXPECT_EQ(mileage->GetSecondsLeft(), 3497);
  const MapServiceState& kept = *ContextMapServices();
  EXPECT_TRUE(kept.m_hasMileage);
  EXPECT_EQ(std::vector<int32_t>(std::begin(kept.m_mileage), std::end(kept.m_mileage)),
            std::vector<int32_t>({1, 10, 103, 1}));
  // Hidden, the count waits.
  ContextChat()->m_chatSwitches.m_isGoldPcShown = 0;
  setUp(10, 100);
  EXPECT_EQ(mileage->GetShow(), 0);
  clock.Advance(3000);
  mileage->OnProcess();
  EXPECT_EQ(mileage->GetSecondsLeft(), 3500);
}

// The three icons show per the switch their chat command flips, whenever they are made or shown.
TEST_F(ContentSmallWnds, TheIconsShowByTheSwitchesTheirChatCommandsFlip) {
  kestest::ScopedClientContext context;
  struct IconCase {
    int windowId;
    int32_t ChatSwitchState::*shown;
  };
  const IconCase cases[] = {{kWindowIdCashCall, &ChatSwitchState::m_isCashShopShown},
                            {kWindowIdMileage, &ChatSwitchState::m_isGoldPcShown},
                            {kWindowIdOpenRoullette, &ChatSwitchState::m_isRouletteShown}};
  for (const IconCase& c : cases) {
    for (int32_t on : {0, 1}) {
      ContextChat()->m_chatSwitches.*c.shown = on;
      UIWindow* icon = Manager().CreateWindowById(c.windowId);
      ASSERT_NE(icon, nullptr) << c.windowId;
      EXPECT_EQ(icon->GetShow(), on) << c.windowId;
      Manager().CloseWindowById(c.windowId);
      Frame();
    }
  }
}

TEST_F(ContentSmallWnds, IconsAskForTheServiceAndForTheRouletteUnlessItIsOpen) {
  kestest::ScopedClientContext context;
  auto* mileage = dynamic_cast<UIMileageWnd*>(Manager().CreateWindowById(kWindowIdMileage));
  auto* roulette = dynamic_cast<UIOpenRoulletteWnd*>(Manager().CreateWindowById(kWindowIdOpenRoullette));
  ASSERT_NE(mileage, nullptr);
  ASSERT_NE(roulette, nullptr);
  std::vector<uint8_t> service = kestest::Packet(0x0A16, {});
  kestest::Field(service, "SUNLITROOM", 24);
  auto press = [&] { roulette->HandleMessage(nullptr, kWndMsgCommand, UIOpenRoulletteWnd::kButtonId, 0, 0, 0); };
  // Closing the roulette tells the server (0x0A1D); the icon then asks again.
  kestest::ExpectSentBeforeMarker(
      {service, kestest::Packet(0x0A19, {}), kestest::Packet(0x0A1D, {})}, kestest::Packet(0x0A19, {}),
      [&] {
        mileage->OnLButtonUp(5, 5);
        press();
        // With the roulette open, a press sends nothing.
        AddWindowOfId(kWindowIdRoullette, "roulette", 10, 10, 50, 50);
        press();
        Manager().CloseWindowById(kWindowIdRoullette);
        Frame();
      },
      press);
}

}  // namespace
