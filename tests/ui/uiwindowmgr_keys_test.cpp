// Keys through the window procedure: translation of held modifiers, the focus walk, hot-key
// commands run from the script's behaviour, Esc and the packets of the hot keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "actors/gameactor.h"
#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "modes/game/gamemode.h"
#include "network/connection.h"
#include "network/replaymgr.h"
#include "support/context_fixture.h"
#include "support/scripted_mode.h"
#include "support/scripted_server.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/controls/editctrl.h"
#include "ui/uihooks.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/mapchat/escoptionwnd.h"
#include "world/world.h"

namespace {

using kestest::FakeWindow;

struct TranslateCase {
  WPARAM key;
  std::vector<WPARAM> held;
  int code;
  int32_t keyOut;
  int32_t modifierOut;
};
void PrintTo(const TranslateCase& c, std::ostream* os) { *os << "key " << c.key << " held " << c.held.size(); }

class KeyTranslation : public kestest::UiHarness, public testing::WithParamInterface<TranslateCase> {};

TEST_P(KeyTranslation, CombinationsGiveOnePairWhateverTheOrder) {
  const TranslateCase& c = GetParam();
  for (WPARAM h : c.held) window.keysDown.insert(h);
  EXPECT_EQ(Manager().TranslateKey(c.key, 1), c.code);
  if (c.code == UIWindowMgr::kKeyMayBeHotKey) {
    EXPECT_EQ(Manager().m_keyCode, c.keyOut);
    EXPECT_EQ(Manager().m_modifier, c.modifierOut);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslation,
    testing::Values(TranslateCase{VK_MENU, {VK_CONTROL}, 4, 17, 18}, TranslateCase{VK_CONTROL, {VK_MENU}, 4, 17, 18},
                    TranslateCase{VK_MENU, {VK_SHIFT}, 4, 16, 18}, TranslateCase{VK_SHIFT, {VK_MENU}, 4, 16, 18},
                    TranslateCase{VK_SHIFT, {VK_CONTROL}, 4, 16, 17}, TranslateCase{VK_CONTROL, {VK_SHIFT}, 4, 16, 17},
                    TranslateCase{VK_TAB, {VK_CONTROL}, 4, 9, 17}, TranslateCase{VK_CONTROL, {VK_TAB}, 4, 9, 17},
                    TranslateCase{VK_TAB, {VK_SHIFT}, 3, 0, 0}, TranslateCase{VK_SHIFT, {VK_TAB}, 3, 0, 0},
                    TranslateCase{VK_TAB, {VK_MENU}, 3, 0, 0}, TranslateCase{VK_TAB, {}, 2, 0, 0},
                    TranslateCase{VK_SHIFT, {}, 2, 0, 0}, TranslateCase{'M', {}, 4, 'M', 0},
                    TranslateCase{'M', {VK_CONTROL}, 4, 'M', 17}, TranslateCase{VK_ESCAPE, {VK_SHIFT}, 0, 0, 0}));

struct RemapCase {
  WPARAM key;
  LPARAM data;
  WPARAM out;
};
class ProcessKeyRemap : public testing::TestWithParam<RemapCase> {};

TEST_P(ProcessKeyRemap, ComposingKeysBecomeTheirLetters) {
  EXPECT_EQ(UIWindowMgr::RemapProcessKey(GetParam().key, GetParam().data), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Keys, ProcessKeyRemap,
                         testing::Values(RemapCase{229, 0x00100001, 81}, RemapCase{229, 0x00190001, 80},
                                         RemapCase{229, 0x001E0001, 65}, RemapCase{229, 0x00260001, 76},
                                         RemapCase{229, 0x002C0001, 90}, RemapCase{229, 0x00320001, 77},
                                         RemapCase{229, 0x00330001, 188}, RemapCase{229, 0x00340001, 190},
                                         RemapCase{229, 0x00100002, 229}, RemapCase{229, 0x00350001, 229},
                                         RemapCase{81, 0x00100001, 81}));

struct SlotCase {
  LPARAM data;
  bool found;
  int column, row;
};
void PrintTo(const SlotCase& c, std::ostream* os) { *os << "key data " << c.data; }
class ScanCodeSlots : public testing::TestWithParam<SlotCase> {};

TEST_P(ScanCodeSlots, LetterRowsSelectShortcutSlots) {
  int column = -1, row = -1;
  EXPECT_EQ(UIWindowMgr::ShortcutSlotOfScanCode(GetParam().data, column, row), GetParam().found);
  if (GetParam().found) {
    EXPECT_EQ(column, GetParam().column);
    EXPECT_EQ(row, GetParam().row);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, ScanCodeSlots,
                         testing::Values(SlotCase{0x00100001, true, 0, 1}, SlotCase{0x00180001, true, 8, 1},
                                         SlotCase{0x00190001, false, 0, 0}, SlotCase{0x001E0001, true, 0, 2},
                                         SlotCase{0x002C0001, true, 0, 0}, SlotCase{0x00330001, true, 7, 0},
                                         SlotCase{0x00340001, true, 8, 0}, SlotCase{0x00100003, false, 0, 0}));

struct EmotionCase {
  int behavior, service, emotion;
};
class Emotions : public testing::TestWithParam<EmotionCase> {};

TEST_P(Emotions, TableByServiceType) {
  EXPECT_EQ(UIWindowMgr::EmotionOf(GetParam().behavior, GetParam().service), GetParam().emotion);
}

INSTANTIATE_TEST_SUITE_P(Keys, Emotions,
                         testing::Values(EmotionCase{210, 0, 13}, EmotionCase{210, 6, 13}, EmotionCase{210, 12, 51},
                                         EmotionCase{210, 11, 64}, EmotionCase{210, 14, 66}, EmotionCase{210, 20, 66},
                                         EmotionCase{210, 3, -1}, EmotionCase{212, 7, 48}, EmotionCase{214, 8, 50},
                                         EmotionCase{216, 4, 64}, EmotionCase{218, 20, 64}, EmotionCase{219, 0, -1}));

struct ReplayCase {
  int behavior;
  int flag;  // -1: always
  bool listed;
};
void PrintTo(const ReplayCase& c, std::ostream* os) { *os << "behaviour " << c.behavior; }
class ReplayGating : public testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayGating, OnlyListedBehavioursRunDuringPlaybackEachWithItsFlag) {
  const ReplayCase& c = GetParam();
  CReplayMgr* replay = InstanceCReplayMgr();
  const ReplayHeaderFields saved = replay->Header();
  uint8_t none[net::kReplayOptionBytes] = {};
  replay->SetOptionBlock(none, net::kReplayOptionBytes);
  const bool withoutFlags = UIWindowMgr::IsAllowedDuringReplay(c.behavior);
  uint8_t all[net::kReplayOptionBytes];
  std::fill(std::begin(all), std::end(all), uint8_t{1});
  if (c.flag >= 0) all[c.flag] = 0;
  replay->SetOptionBlock(all, net::kReplayOptionBytes);
  const bool withoutItsFlag = UIWindowMgr::IsAllowedDuringReplay(c.behavior);
  uint8_t only[net::kReplayOptionBytes] = {};
  if (c.flag >= 0) only[c.flag] = 1;
  replay->SetOptionBlock(only, net::kReplayOptionBytes);
  const bool withItsFlag = UIWindowMgr::IsAllowedDuringReplay(c.behavior);
  replay->SetOptionBlock(saved.options, net::kReplayOptionBytes);
  if (!c.listed) {
    EXPECT_FALSE(withoutFlags || withItsFlag);
  } else if (c.flag < 0) {
    EXPECT_TRUE(withoutFlags && withoutItsFlag);
  } else {
    EXPECT_FALSE(withoutFlags);
    EXPECT_FALSE(withoutItsFlag);
    EXPECT_TRUE(withItsFlag);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, ReplayGating,
                         testing::Values(ReplayCase{139, -1, true}, ReplayCase{113, -1, true},
                                         ReplayCase{120, -1, true}, ReplayCase{100, 0, true}, ReplayCase{124, 1, true},
                                         ReplayCase{109, 2, true}, ReplayCase{102, 3, true}, ReplayCase{105, 5, true},
                                         ReplayCase{119, 6, true}, ReplayCase{117, 7, true}, ReplayCase{147, 8, true},
                                         ReplayCase{110, 0, false}, ReplayCase{137, 0, false},
                                         ReplayCase{5, 0, false}));

class Keyboard : public kestest::UiHarness {
 protected:
  void TearDown() override {
    window.keysDown.clear();
    ClientInfo.ServiceType = 0;
    UiHarness::TearDown();
  }
  // A key press as the system sends it: key-down, first press.
  void Press(WPARAM key) { window.Queue(WM_KEYDOWN, key, 1); }
  // Runs the body in a mode of that type; every mode frame is a harness frame.
  std::vector<std::pair<int, intptr_t>> InMode(int type, std::function<void()> body) {
    return kestest::RunInMode(type, std::move(body), [this](int) { Frame(); });
  }
  kestest::ScopedClientContext context;
};

TEST_F(Keyboard, ShiftTabWalksTheFocusBackAndTabForward) {
  FakeWindow* form = AddWindow("form", 100, 100, 200, 200);
  FakeWindow* a = AddChild(form, "a", 10, 10, 50, 20);
  FakeWindow* b = AddChild(form, "b", 10, 40, 50, 20);
  FakeWindow* c = AddChild(form, "c", 10, 70, 50, 20);
  for (FakeWindow* w : {a, b, c}) w->canFocus = true;
  Manager().SetFocus(b);
  window.keysDown.insert(VK_SHIFT);
  Press(VK_TAB);
  Frame();
  EXPECT_EQ(Manager().GetFocus(), a);
  Press(VK_TAB);  // the first: on to the last
  Frame();
  EXPECT_EQ(Manager().GetFocus(), c);
  window.keysDown.clear();
  Press(VK_TAB);  // the last: back to the first
  Frame();
  EXPECT_EQ(Manager().GetFocus(), a);
  Press(VK_TAB);
  Frame();
  EXPECT_EQ(Manager().GetFocus(), b);
}

TEST_F(Keyboard, TabWithoutAFocusFocusesTheFirstPlacedControl) {
  FakeWindow* form = AddWindow("form", 100, 100, 200, 200);
  FakeWindow* parked = AddChild(form, "parked", 0, 10, 50, 20);  // x 0 does not count
  FakeWindow* field = AddChild(form, "field", 10, 40, 50, 20);
  parked->canFocus = field->canFocus = true;
  Press(VK_TAB);
  Frame();
  EXPECT_EQ(Manager().GetFocus(), field);
}

TEST_F(Keyboard, CommitChatEditEmptiesTheMessageLineAndKeepsTheName) {
  FakeWindow* chat = AddWindowOfId(kWindowIdNewChat, "chat", 0, 400, 400, 100);
  auto* message = new UIEditCtrl();
  message->Create(200, 18);
  message->Move(10, 60);
  chat->AddChild(message);
  auto* name = new UIEditCtrl();
  name->Create(80, 18);
  name->Move(220, 60);
  chat->AddChild(name);
  Manager().m_chatMessageEdit = message;
  Manager().m_chatNameEdit = name;
  name->SetText("Bob");
  message->SetText("hello");
  Manager().FocusChatInput();
  ASSERT_EQ(Manager().GetFocus(), message);
  EXPECT_TRUE(Manager().IsChatEditFocused());
  Manager().CommitChatEdit();
  EXPECT_EQ(std::string(message->GetText()), "");
  Manager().SetFocus(name);
  Manager().CommitChatEdit();
  EXPECT_EQ(std::string(name->GetText()), "Bob");
  Manager().SetFocus(nullptr);
  EXPECT_FALSE(Manager().IsChatEditFocused());
}

TEST_F(Keyboard, WithAModalBoxTheKeyBindingWindowGrabsEveryKey) {
  AddWindowOfId(kWindowIdKeyBinding, "binding", 0, 0, 10, 10);
  FakeWindow* box = AddWindow("box", 0, 0, 10, 10);
  Manager().BeginModal(box);
  EXPECT_EQ(Manager().TranslateKey('A', 1), UIWindowMgr::kKeyGrabbed);
  EXPECT_EQ(Manager().TranslateKey(VK_ESCAPE, 1), UIWindowMgr::kKeyGrabbed);
  Manager().EndModal();
}

constexpr const char* kHotKeyScript =
    "function GetBehaviorOfHotKey(set, key, modifier)\n"
    "  if key == 77 and modifier == 0 then return 113 end\n"
    "  if key == 78 then return 137 end\n"
    "  if key == 66 then return 146 end\n"
    "  if key == 72 then return 148 end\n"
    "  if key == 69 then return 210 end\n"
    "  return -1\n"
    "end\n";

// The recording button's key does the button's work while no window holds the button: the
// recording bar opens and closes while nothing is recorded, while the skills' keys are held too.
TEST_F(Keyboard, TheRecordKeyTogglesTheRecordingBarWithoutItsButtonsWindow) {
  ASSERT_TRUE(kestest::UseContextScript(
      *context, "function GetBehaviorOfHotKey(set, key, modifier) if key == 82 then return 138 end return -1 end"));
  kestest::ScopedWindowMakers makers;
  makers.Set(kWindowIdReplayRecControl, [this] { return new kestest::FakeWindow("recording bar", &log); });
  InMode(kModeGame, [&] {
    // While the skills' keys are held, the recording bar's is not.
    InstanceCClientContext()->m_skills.SetSkillUseLevel(5, 1);
    Press('R');
    Frame();
    EXPECT_NE(Manager().FindWindowById(kWindowIdReplayRecControl), nullptr);
    Press('R');
    Frame();
    EXPECT_EQ(Manager().FindWindowById(kWindowIdReplayRecControl), nullptr);
  });
}

TEST_F(Keyboard, MinimapHotKeyCyclesOpaqueTranslucentClosed) {
  ASSERT_TRUE(kestest::UseContextScript(*context, kHotKeyScript));
  InMode(kModeGame, [&] {
    Press('M');
    Frame();
    EXPECT_NE(Manager().FindWindowById(kWindowIdMinimapZoom), nullptr);
    EXPECT_EQ(Manager().m_minimapColor, UIWindowMgr::kMinimapOpaque);
    Press('M');
    Frame();
    EXPECT_NE(Manager().FindWindowById(kWindowIdMinimapZoom), nullptr);
    EXPECT_EQ(Manager().m_minimapColor, UIWindowMgr::kMinimapTranslucent);
    Press('M');
    Frame();
    EXPECT_EQ(Manager().FindWindowById(kWindowIdMinimapZoom), nullptr);
  });
}

// The party list's key opens the list (window 34, through window 69) and closes it again.
TEST_F(Keyboard, ThePartyListKeyOpensAndClosesTheList) {
  ASSERT_TRUE(kestest::UseContextScript(
      *context, "function GetBehaviorOfHotKey(set, key, modifier) if key == 90 then return 105 end return -1 end"));
  // The key acts while the basic window is there.
  AddWindowOfId(kWindowIdBasicInfo, "basic", 0, 0, 10, 10);
  InMode(kModeGame, [&] {
    for (const bool open : {true, false, true}) {
      Press('Z');
      Frame();
      EXPECT_EQ(Manager().FindWindowById(kWindowIdMessenger) != nullptr, open);
    }
  });
}

TEST_F(Keyboard, RepeatedPressesRunNoCommand) {
  ASSERT_TRUE(kestest::UseContextScript(*context, kHotKeyScript));
  InMode(kModeGame, [&] {
    window.Queue(WM_KEYDOWN, 'M', 1 | KF_REPEAT_BIT);
    Frame();
    EXPECT_EQ(Manager().FindWindowById(kWindowIdMinimapZoom), nullptr);
  });
}

TEST_F(Keyboard, EmotionHotKeySendsTheServicesEmotion) {
  ASSERT_TRUE(kestest::UseContextScript(*context, kHotKeyScript));
  for (auto [service, emotion] : {std::pair{0, 13}, std::pair{12, 51}, std::pair{11, 64}}) {
    ClientInfo.ServiceType = service;
    auto messages = InMode(kModeGame, [&] {
      Press('E');
      Frame();
    });
    EXPECT_NE(std::find(messages.begin(), messages.end(), std::pair<int, intptr_t>{kReqEmotion, emotion}),
              messages.end())
        << "service " << service;
  }
}

TEST_F(Keyboard, EscWithAnEmptyActivationOrderTogglesTheEscapeOptions) {
  kestest::ScopedWindowMakers makers;  // a plain window stands behind the options' id
  makers.Set(kWindowIdEscOption, [] { return new UIWindow(); });
  // The menu opens only where a game mode answers.
  GetEscOptionHooks().gameFacts = [] { return std::optional<EscMenuFacts>(EscMenuFacts()); };
  InMode(kModeGame, [&] {
    Press(VK_ESCAPE);
    Frame();
    EXPECT_NE(Manager().FindWindowById(kWindowIdEscOption), nullptr);
    Press(VK_ESCAPE);
    Frame();
    EXPECT_EQ(Manager().FindWindowById(kWindowIdEscOption), nullptr);
  });
  GetEscOptionHooks().Reset();
}

TEST_F(Keyboard, EscWithAModalBoxAnswersNoAndClosesNothingElse) {
  AddWindowOfId(kWindowIdEmotionList, "open", 0, 0, 20, 20);
  Manager().TouchWindowId(kWindowIdEmotionList);
  int answer = 0;
  kestest::RunInMode(
      kModeGame, [&] { answer = Manager().MessageBox("sure?", 2, 0, 0, 0, "caption", 280, 120, 0); },
      [this](int frame) {
        if (frame == 1) Press(VK_ESCAPE);
        Frame();
      });
  EXPECT_EQ(answer, kBtnNo);
  EXPECT_NE(Manager().FindWindowById(kWindowIdEmotionList), nullptr);
}

TEST_F(Keyboard, PrintScreenTakesOneScreenshotOnItsKeyUp) {
  auto messages = InMode(kModeLogin, [&] {
    window.Queue(WM_KEYUP, VK_SNAPSHOT, 1 | KF_REPEAT_BIT | KF_UP_BIT);
    Frame();
  });
  EXPECT_EQ(std::count(messages.begin(), messages.end(), std::pair<int, intptr_t>{kModeMsgScreenshot, 0}), 1);
}

TEST_F(Keyboard, HotKeyPacketsReachTheServer) {
  ASSERT_TRUE(kestest::UseContextScript(*context, kHotKeyScript));
  context->m_accountId = 0x01020304;
  context->m_skills.m_skillUseLevels[10] = 2;
  context->m_hotKeySetFlags[0] = 7;
  AddWindowOfId(kWindowIdBasicInfo, "basic", 0, 0, 10, 10);
  kestest::ScriptedServer server;
  server.Expect({0x44, 0x08}).Expect({0xAB, 0x09, 0x04, 0x03, 0x02, 0x01}).Expect({0x22, 0x0B, 0x02, 0x00, 0x00});
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(InstanceCKesConnection()->Connect(server.Address()));
  InMode(kModeGame, [&] {
    for (WPARAM key : {WPARAM('N'), WPARAM('B'), WPARAM('H')}) {
      Press(key);
      Frame();
    }
  });
  for (int i = 0; i < 500 && !server.Finished(); ++i) {
    InstanceCKesConnection()->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  InstanceCKesConnection()->Disconnect();
}

// The interface key in turn hides every window and shows them again. The press that hides them
// stops the player's effect 164, the one that shows them (and opens the zoomed mini map) launches
// it again; a press that only closes an open window leaves it alone.
TEST_F(Keyboard, TheInterfaceKeyStopsThePlayersEffectWhenHidingAndLaunchesItWhenShowing) {
  ASSERT_TRUE(kestest::UseContextScript(
      *context, "function GetBehaviorOfHotKey(set, key, modifier) if key == 73 then return 116 end return -1 end"));
  const UIHooks saved = GetUIHooks();
  std::vector<std::string> calls;
  GetUIHooks().stopPlayerEffect164 = [&] { calls.push_back("stop in " + std::to_string(Manager().m_interfaceState)); };
  GetUIHooks().launchPlayerEffect164 = [&] {
    calls.push_back("launch in " + std::to_string(Manager().m_interfaceState));
  };
  struct Step {
    int32_t state;  // after the press
    std::vector<std::string> calls;
    bool minimap;
  };
  const Step steps[] = {
      {1, {}, false},
      {1, {}, false},  // the open list is closed first
      {2, {"stop in 1"}, false},
      {1, {"launch in 2"}, true},
      {2, {"stop in 1"}, false},
  };
  AddWindowOfId(kWindowIdEmotionList, "list", 0, 0, 20, 20);
  InMode(kModeGame, [&] {
    int n = 0;
    for (const Step& p : steps) {
      calls.clear();
      Press('I');
      Frame();
      EXPECT_EQ(Manager().m_interfaceState, p.state) << "press " << n;
      EXPECT_EQ(calls, p.calls) << "press " << n;
      EXPECT_EQ(Manager().FindWindowById(kWindowIdMinimapZoom) != nullptr, p.minimap) << "press " << n;
      ++n;
    }
  });
  GetUIHooks() = saved;
}

// A companion actor that remembers the command records it was given.
class CompanionActor : public CGameActor {
 public:
  explicit CompanionActor(bool homunculus) { m_objectType = homunculus ? kObjectTypeHomunculus : kObjectTypeMercenary; }
  bool Update() override { return true; }
  void SetRecordA(const ActorRecord& record, int32_t kind) override {
    CGameActor::SetRecordA(record, kind);
    seen.emplace_back(GetRecordA(kind)->at(0), kind);
  }
  std::vector<std::pair<int32_t, int32_t>> seen;
};

// The game mode with a world of the test's own, running the test's body as its loop.
class WorldGameMode : public CGameMode {
 public:
  explicit WorldGameMode(std::function<void()> body) : m_body(std::move(body)) {}
  void Initialize(const char*) override {}
  int RunLoop() override {
    m_body();
    CModeRunner::Quit();
    return 0;
  }
  void Shutdown() override {}

 private:
  std::function<void()> m_body;
};

TEST_F(Keyboard, CompanionHotKeysStartTheCompanionsStateOver) {
  CompanionActor homunculus(true), mercenary(false), impostor(false);
  homunculus.m_gid = impostor.m_gid = 70;
  mercenary.m_gid = 80;
  context->m_homunId = 70;
  context->m_mercId = 80;
  std::fill(std::begin(context->m_homunCounters), std::end(context->m_homunCounters), 4);
  std::fill(std::begin(context->m_mercCounters), std::end(context->m_mercCounters), 5);
  CModeRunner::Reset();
  CModeRunner::SetModeFactory([&](int) -> CMode* {
    return new WorldGameMode([&] {
      auto world = std::make_unique<CWorld>();
      world->m_actorList = {&homunculus, &mercenary};
      world->m_idList = {1, 2};
      CWorld* w = world.get();
      ASSERT_NE(GetGameMode(), nullptr);
      GetGameMode()->SetWorld(std::move(world));
      EXPECT_TRUE(Manager().RunHotKeyCommand(126));
      EXPECT_EQ(homunculus.seen, (std::vector<std::pair<int32_t, int32_t>>{{9, 0}}));
      EXPECT_EQ(context->m_homunCounters[0], 0);
      EXPECT_EQ(context->m_homunCounters[5], 0);
      EXPECT_TRUE(w->m_idList.empty());
      // The mercenary's key does the same for it and keeps the id list.
      w->m_idList = {3};
      EXPECT_TRUE(Manager().RunHotKeyCommand(127));
      EXPECT_EQ(mercenary.seen, (std::vector<std::pair<int32_t, int32_t>>{{9, 1}}));
      EXPECT_EQ(context->m_mercCounters[5], 0);
      EXPECT_EQ(w->m_idList, (std::vector<int32_t>{3}));
      // An actor of another kind under the homunculus id is left alone.
      w->m_actorList = {&impostor, &mercenary};
      Manager().RunHotKeyCommand(126);
      EXPECT_TRUE(impostor.seen.empty());
      // Without a homunculus nothing changes.
      context->m_homunId = -1;
      context->m_homunCounters[0] = 7;
      w->m_actorList = {&homunculus, &mercenary};
      Manager().RunHotKeyCommand(126);
      EXPECT_EQ(context->m_homunCounters[0], 7);
      EXPECT_EQ(homunculus.seen.size(), 1u);
    });
  });
  CModeRunner::Run(kModeGame, "scene.rsw");
  CModeRunner::SetModeFactory(nullptr);
  CModeRunner::Reset();
}

}  // namespace
