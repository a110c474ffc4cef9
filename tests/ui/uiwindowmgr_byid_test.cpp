// Opening windows by id through the real manager, with window classes of the test's own behind the
// ids: the common protocol, the placement and the ids whose steps differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "core/syslib/random.h"
#include "data/msgstringtable.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/keypadwindow.h"
#include "ui/macrodetectorwindow.h"
#include "ui/uipath.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowidtable.h"
#include "world/mappropertymgr.h"

namespace {

using kestest::FakeFrameWindow;
using kestest::FakeWindow;

class WindowsById : public kestest::UiHarness {
 protected:
  // Windows of the id are fake windows named "<id>" (framed ones when asked).
  void Fake(int id, bool framed = false) {
    const std::string name = std::to_string(id);
    if (framed) makers.Set(id, [this, name] { return new FakeFrameWindow(name, &log); });
    else makers.Set(id, [this, name] { return new FakeWindow(name, &log); });
  }
  int Count(int id) const {
    int n = 0;
    for (UIWindow* w : InstanceUIWindowMgr()->Windows()) n += w->GetId() == id;
    return n;
  }
  kestest::ScopedWindowMakers makers;
};

TEST_F(WindowsById, TheTableHoldsTheLiveIds) {
  EXPECT_EQ(WindowIdRows().size(), 236u);
  EXPECT_EQ(FindWindowIdRow(13), nullptr);
  EXPECT_EQ(FindWindowIdRow(336), nullptr);
  EXPECT_EQ(FindWindowIdRow(-1), nullptr);
  ASSERT_NE(FindWindowIdRow(335), nullptr);
  EXPECT_EQ(WindowMemberSlot(207), WindowMemberSlot(53));
  EXPECT_EQ(WindowMemberSlot(2), -1);
}

TEST_F(WindowsById, AnIdWithoutARowAnswersNullButMovesToTheFront) {
  Manager().TouchWindowId(5);
  EXPECT_EQ(Manager().CreateWindowById(13), nullptr);
  EXPECT_EQ(Manager().GetActivationOrder().front(), 13);
  EXPECT_EQ(Manager().CreateWindowById(400), nullptr);
}

TEST_F(WindowsById, AnIdWhoseClassHasNotLandedAnswersNull) {
  makers.Set(38, nullptr);
  EXPECT_EQ(Manager().CreateWindowById(38), nullptr);
  EXPECT_TRUE(Manager().Windows().empty());
}

TEST_F(WindowsById, AWindowIsCreatedPlacedListedShownAndRegistered) {
  Fake(38);
  UIWindow* w = Manager().CreateWindowById(38);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetWidth(), 280);
  EXPECT_EQ(w->GetHeight(), 180);
  EXPECT_EQ(w->GetX(), Manager().CenterX(200));
  EXPECT_EQ(w->GetY(), Manager().ScaleToScreenHeight(120));
  EXPECT_EQ(w->GetId(), 38);
  EXPECT_EQ(Manager().FindWindowById(38), w);
  EXPECT_EQ(Manager().Windows().back(), w);
  EXPECT_EQ(Manager().GetActiveTopWindow(), w);
  // Shown: asked again it is the same window.
  EXPECT_EQ(Manager().CreateWindowById(38), w);
  EXPECT_EQ(Count(38), 1);
}

TEST_F(WindowsById, AskingTwiceForTheLoginWindowMakesTwo) {
  Fake(3);
  UIWindow* first = Manager().CreateWindowById(3);
  UIWindow* second = Manager().CreateWindowById(3);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, first);
  EXPECT_EQ(Count(3), 2);
  EXPECT_EQ(Manager().FindWindowById(3), second);
}

TEST_F(WindowsById, TheGuildWindowOfTheSavedTabIsFoundUnderBothIds) {
  for (int id = 60; id <= 66; ++id) Fake(id);
  UIRectInfo& guild = Manager().GetRectInfo("GUILD");
  guild = UIRectInfo{0, 34, 400, 317};
  guild.curTab = 3;
  UIWindow* w = Manager().CreateWindowById(59);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Manager().FindWindowById(59), w);
  EXPECT_EQ(Manager().FindWindowById(63), w);
  EXPECT_EQ(w->GetId(), 59);
}

TEST_F(WindowsById, AGuildTabAboveSixAfterItsCheckStillOpensTheFirstTab) {
  // A saved tab above 6 fails the guild rule, whose default tab is 0.
  for (int id = 60; id <= 66; ++id) Fake(id);
  UIRectInfo& guild = Manager().GetRectInfo("GUILD");
  guild = UIRectInfo{0, 34, 400, 317};
  guild.curTab = 9;
  UIWindow* w = Manager().CreateWindowById(59);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Manager().FindWindowById(60), w);
}

TEST_F(WindowsById, TheQuestDisplayAnswersNullButIsFound) {
  Fake(204);
  EXPECT_EQ(Manager().CreateWindowById(204), nullptr);
  UIWindow* display = Manager().FindWindowById(204);
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->GetShow(), 1);
  EXPECT_EQ(display->GetId(), kWindowIdNone);
  EXPECT_EQ(display->m_layer, 5);
  EXPECT_EQ(display->GetX(), kScreenWidth - 320);
  EXPECT_EQ(Manager().CreateWindowById(204), nullptr);
  EXPECT_EQ(Count(kWindowIdNone), 1);
}

TEST_F(WindowsById, TheSubChatWindowIsNeverShown) {
  Fake(130);
  UIWindow* w = Manager().CreateWindowById(130);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetShow(), 0);
  w->SetShow(1);
  EXPECT_EQ(Manager().CreateWindowById(130), w);
  EXPECT_EQ(w->GetShow(), 0);
}

TEST_F(WindowsById, ThePlacementFunctionsFollowTheScreen) {
  Manager().SetScreenSize(640, 480);
  EXPECT_EQ(Manager().CenterX(185), 185);
  EXPECT_EQ(Manager().ScaleToScreenHeight(300), 300);
  Manager().SetScreenSize(1024, 768);
  EXPECT_EQ(Manager().CenterX(185), 377);
  EXPECT_EQ(Manager().ScaleToScreenHeight(300), 480);
  Fake(3);
  UIWindow* w = Manager().CreateWindowById(3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetX(), 377);
  EXPECT_EQ(w->GetY(), 480);
}

TEST_F(WindowsById, TheKeypadLandsInTheLowerRightQuarterOfItsRoom) {
  Manager().SetScreenSize(1024, 768);
  Fake(199);
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    SRand(seed);
    int x = 0, y = 0;
    Manager().PlaceKeypad(x, y);
    EXPECT_GT(x, 242);
    EXPECT_LT(x, 484);
    EXPECT_GT(y, 201);
    EXPECT_LT(y, 403);
  }
  UIWindow* w = Manager().CreateWindowById(199);
  ASSERT_NE(w, nullptr);
  EXPECT_GT(w->GetX(), 242);
}

struct KeypadScreen {
  int width, height, x, y;
};
class KeypadOnSmallScreens : public WindowsById, public ::testing::WithParamInterface<KeypadScreen> {};

TEST_P(KeypadOnSmallScreens, IsCentredWhenNoPlaceIsAdmissible) {
  const KeypadScreen& s = GetParam();
  Manager().SetScreenSize(s.width, s.height);
  int x = -1, y = -1;
  Manager().PlaceKeypad(x, y);  // ends
  EXPECT_EQ(x, s.x);
  EXPECT_EQ(y, s.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, KeypadOnSmallScreens,
                         ::testing::Values(KeypadScreen{540, 480, 0, 57}, KeypadScreen{542, 600, 1, 117},
                                           KeypadScreen{800, 367, 130, 1}, KeypadScreen{400, 300, 0, 0}));

TEST_F(WindowsById, RefusalsCreateNothing) {
  Fake(88);
  Fake(137);
  InstanceCClientContext()->m_petId = -1;
  EXPECT_EQ(Manager().CreateWindowById(88), nullptr);
  EXPECT_EQ(Manager().CreateWindowById(137), nullptr);
  EXPECT_TRUE(Manager().Windows().empty());
  InstanceCClientContext()->m_petId = 5;
  EXPECT_NE(Manager().CreateWindowById(88), nullptr);
}

// The merchant window opens only on a map whose properties hold the shop property; before the map
// properties exist no map does.
TEST_F(WindowsById, TheMerchantWindowNeedsAShopMap) {
  Fake(40);
  InstanceCClientContext()->m_mapPropertyType = 7;
  ASSERT_EQ(InstanceCMapPropertyMgr(), nullptr);
  EXPECT_EQ(Manager().CreateWindowById(40), nullptr);
  ASSERT_TRUE(CMapPropertyMgr::CreateInstance());
  InstanceCMapPropertyMgr()->SetProperty(7, 39, 1);
  InstanceCMapPropertyMgr()->SetProperty(8, 40, 1);
  EXPECT_EQ(Manager().CreateWindowById(40), nullptr);
  EXPECT_EQ(Count(40), 0);
  InstanceCMapPropertyMgr()->SetProperty(7, 40, 0);
  EXPECT_NE(Manager().CreateWindowById(40), nullptr);
  EXPECT_EQ(Count(40), 1);
}

TEST_F(WindowsById, OpenWindowsFollowTheirPolicy) {
  Fake(170);
  Fake(169);
  ASSERT_NE(Manager().CreateWindowById(170), nullptr);
  EXPECT_EQ(Manager().CreateWindowById(170), nullptr);  // N
  UIWindow* list = Manager().CreateWindowById(169);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Manager().CreateWindowById(169), nullptr);  // toggled off
  EXPECT_EQ(Manager().FindWindowById(169), nullptr);
}

TEST_F(WindowsById, OnlyAFramedWindowCountsAsOpenFor259) {
  Fake(259);
  UIWindow* plain = Manager().CreateWindowById(259);
  ASSERT_NE(plain, nullptr);
  EXPECT_NE(Manager().CreateWindowById(259), plain);
  makers.Set(259, [this] { return new FakeFrameWindow("framed", &log); });
  UIWindow* framed = Manager().CreateWindowById(259);
  EXPECT_EQ(Manager().CreateWindowById(259), framed);
}

TEST_F(WindowsById, TheWindowGetsItsSavedRecordWithMessage34) {
  struct RecordTaker : FakeWindow {
    using FakeWindow::FakeWindow;
    int64_t HandleMessage(UIWindow* s, int m, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
      if (m == kWndMsgSetUp) record = reinterpret_cast<UIRectInfo*>(a1);
      return FakeWindow::HandleMessage(s, m, a1, a2, a3, a4);
    }
    UIRectInfo* record = nullptr;
  };
  makers.Set(11, [this] { return new RecordTaker("status", &log); });
  auto* status = dynamic_cast<RecordTaker*>(Manager().CreateWindowById(11));
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->record, &Manager().GetRectInfo("STATUSWNDINFO"));
  EXPECT_EQ(status->record->show, 1);  // set when shown
}

}  // namespace

namespace {

TEST_F(WindowsById, CharacterCreationStandsOnItsBackdrop) {
  Fake(kWindowIdNewMakeChar);
  UIWindow* w = Manager().CreateWindowById(kWindowIdNewMakeChar);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(Manager().Windows().size(), 2u);
  UIWindow* backdrop = Manager().Windows().front();
  EXPECT_EQ(backdrop->GetWidth(), 1028);
  EXPECT_EQ(backdrop->GetX(), (kScreenWidth - 1028) / 2 - 2);
  EXPECT_EQ(w->GetX(), (kScreenWidth - 794) / 2);
  EXPECT_EQ(w->GetY(), (kScreenHeight - 422) / 2 - 70);
}

}  // namespace

namespace {

// A keypad window of the test's own: what the manager set up, in order.
class FakeKeypad : public FakeWindow, public IKeypadWindow {
 public:
  using FakeWindow::FakeWindow;
  void Setup(int32_t value) override { calls.push_back("setup " + std::to_string(value)); }
  void SetMode(int32_t mode) override { calls.push_back("mode " + std::to_string(mode)); }
  std::vector<std::string> calls;
};

TEST_F(WindowsById, KeypadsAreSetUpWithThePinSeedAndTheirModeAtEveryShow) {
  Manager().SetScreenSize(1024, 768);
  InstanceCClientContext()->m_login.secondPasswordSeed = 77;
  FakeKeypad* input = nullptr;
  FakeKeypad* edit = nullptr;
  makers.Set(199, [&] { return input = new FakeKeypad("199", &log); });
  makers.Set(200, [&] { return edit = new FakeKeypad("200", &log); });
  ASSERT_NE(Manager().CreateWindowById(199), nullptr);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->calls, (std::vector<std::string>{"setup 77", "mode 0"}));
  input->SetShow(0);
  InstanceCClientContext()->m_login.secondPasswordSeed = 78;
  Manager().CreateWindowById(199);  // open: shown and set up again
  EXPECT_EQ(input->GetShow(), 1);
  EXPECT_EQ(input->calls, (std::vector<std::string>{"setup 77", "mode 0", "setup 78", "mode 0"}));
  ASSERT_NE(Manager().CreateWindowById(200), nullptr);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->calls, (std::vector<std::string>{"setup 78", "mode 1"}));
  // A window of another class behind the id is shown and left alone.
  makers.Set(199, [this] { return new FakeWindow("plain", &log); });
  Manager().CloseWindowById(199);
  Frame();
  EXPECT_NE(Manager().CreateWindowById(199), nullptr);
}

TEST_F(WindowsById, TheBasicWindowReopensTheChainInOrder) {
  std::vector<int> made;
  for (int id : {kWindowIdItem, 11, kWindowIdMinimapZoom, kWindowIdNewChat, kWindowIdShortCut, kWindowIdItemDropCount,
                 kWindowIdMessengerGroup}) {
    const std::string name = std::to_string(id);
    makers.Set(id, [this, id, name, &made] {
      made.push_back(id);
      return new FakeWindow(name, &log);
    });
  }
  Fake(0);
  Fake(kWindowIdMenuIcon);
  Manager().GetRectInfo("ITEMWNDINFO").show = 1;
  Manager().GetRectInfo("STATUSWNDINFO").show = 1;
  Manager().GetRectInfo("EQUIPWNDINFO").show = 0;
  Manager().GetRectInfo("M_CHATWNDSHOW").value = 1;
  Manager().GetRectInfo("SHORTCUTWNDINFO").show = 0;
  Manager().GetRectInfo("MESSENGERGROUPWNDINFO").show = 0;
  Manager().m_minimapAllowed = 1;
  ASSERT_NE(Manager().CreateWindowById(0), nullptr);
  EXPECT_EQ(made, (std::vector<int>{kWindowIdItem, 11, kWindowIdMinimapZoom, kWindowIdNewChat, kWindowIdShortCut,
                                    kWindowIdItemDropCount}));
  EXPECT_EQ(Manager().FindWindowById(kWindowIdNewChat)->GetShow(), 1);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdShortCut)->GetShow(), 0);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdItemDropCount)->GetShow(), 0);
  EXPECT_EQ(Manager().m_shortcutShown, 0);
  // Where the map allows no mini-map, the zoom stays closed.
  Manager().CloseWindowById(0);
  Manager().CloseWindowById(kWindowIdMinimapZoom);
  Frame();
  made.clear();
  Manager().m_minimapAllowed = 0;
  ASSERT_NE(Manager().CreateWindowById(0), nullptr);
  EXPECT_EQ(std::count(made.begin(), made.end(), kWindowIdMinimapZoom), 0);
}

// A window that keeps the messages it was sent.
class MessageTaker : public FakeWindow {
 public:
  using FakeWindow::FakeWindow;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    messages.emplace_back(message, a1);
    return FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<std::pair<int, intptr_t>> messages;
};

TEST_F(WindowsById, TheMileageIconTakesItsBackgroundsSizeAndPlace) {
  Manager().SetScreenSize(1024, 768);
  Fake(267);
  Fake(190);
  UIWindow* bare = Manager().CreateWindowById(267);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->GetWidth(), 150);
  EXPECT_EQ(bare->GetHeight(), 70);
  EXPECT_EQ(bare->GetX(), 1024 - 480);
  EXPECT_EQ(bare->GetY(), 12);
  Manager().CloseWindowById(267);
  Frame();
  kestest::ScopedFileSystem files;
  kestest::WriteDataFile(dir.Path(), std::string("texture\\") + kUIFolder + "basic_interface\\mileage_bg1.bmp",
                         kestest::MakeBmp24(100, 40, std::vector<uint32_t>(4000, 0)));
  UIWindow* icon = Manager().CreateWindowById(267);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetWidth(), 100);
  EXPECT_EQ(icon->GetHeight(), 40);
  EXPECT_EQ(icon->GetX(), 1024 - 100 - 340);
  EXPECT_EQ(icon->GetY(), 12);
  Manager().CloseWindowById(267);
  Frame();
  ASSERT_NE(Manager().CreateWindowById(190), nullptr);
  UIWindow* beside = Manager().CreateWindowById(267);
  ASSERT_NE(beside, nullptr);
  EXPECT_EQ(beside->GetX(), 1024 - 292);
  EXPECT_EQ(beside->GetY(), 11);
}

TEST_F(WindowsById, RefiningOpensTheInventoryBesideItAndClosesMailAndBank) {
  Manager().SetScreenSize(1024, 768);
  for (int id : {kWindowIdItem, 264, 265, 275, 295}) Fake(id);
  MessageTaker* inbox = nullptr;
  makers.Set(263, [&] { return inbox = new MessageTaker("263", &log); });
  for (int id : {263, 264, 265}) ASSERT_NE(Manager().CreateWindowById(id), nullptr);
  SetMsgStringForTest(2991, "mail closed for refining");
  SetMsgStringForTest(3013, "bank closed for refining");
  const size_t lines = Manager().ChatLines().size();
  UIWindow* refining = Manager().CreateWindowById(295);
  ASSERT_NE(refining, nullptr);
  EXPECT_EQ(refining->GetX(), (1024 - 264) / 2);
  EXPECT_EQ(refining->GetY(), (768 - 346) / 2);
  UIWindow* inventory = Manager().FindWindowById(kWindowIdItem);
  ASSERT_NE(inventory, nullptr);
  EXPECT_EQ(inventory->GetX(), (1024 - 264) / 2 + 264);
  EXPECT_EQ(inventory->GetY(), (768 - 346) / 2 + 346 - inventory->GetHeight());
  ASSERT_NE(inbox, nullptr);
  EXPECT_NE(std::find(inbox->messages.begin(), inbox->messages.end(), std::pair<int, intptr_t>{kWndMsgCommand, 184}),
            inbox->messages.end());
  EXPECT_EQ(Manager().FindWindowById(264), nullptr);
  EXPECT_EQ(Manager().FindWindowById(265), nullptr);
  ASSERT_EQ(Manager().ChatLines().size(), lines + 1);
  EXPECT_EQ(Manager().ChatLines().back(), GetMsgString(2991));
  // The bank cannot open beside it; asked again with the bank open, the bank closes.
  EXPECT_EQ(Manager().CreateWindowById(275), nullptr);
  Manager().CloseWindowById(295);
  Frame();
  ASSERT_NE(Manager().CreateWindowById(275), nullptr);
  ASSERT_NE(Manager().CreateWindowById(295), nullptr);
  EXPECT_EQ(Manager().FindWindowById(275), nullptr);
  EXPECT_EQ(Manager().ChatLines().back(), GetMsgString(3013));
  SetMsgStringForTest(2991, nullptr);
  SetMsgStringForTest(3013, nullptr);
}

// A macro detector of the test's own with its answer control.
class FakeDetector : public FakeWindow, public IMacroDetectorWindow {
 public:
  using FakeWindow::FakeWindow;
  UIWindow* GetAnswerControl() override { return answer; }
  UIWindow* answer = nullptr;
};

TEST_F(WindowsById, TheManagerKeepsTheDetectorsAnswerControlWhileItIsOpen) {
  FakeDetector* detector = nullptr;
  makers.Set(kWindowIdMacroDetector, [&] {
    detector = new FakeDetector("285", &log);
    detector->answer = new FakeWindow("answer", &log);
    detector->AddChild(detector->answer);
    return detector;
  });
  ASSERT_NE(Manager().CreateWindowById(kWindowIdMacroDetector), nullptr);
  ASSERT_NE(detector, nullptr);
  EXPECT_EQ(Manager().m_macroDetectorControl, detector->answer);
  Manager().CloseWindowById(kWindowIdMacroDetector);
  EXPECT_EQ(Manager().m_macroDetectorControl, nullptr);
  Frame();
}

}  // namespace
