// The two character creation windows (278 and 4) over the window manager, with a mode that hands
// out the eight start values and records what the windows send, and a recorder of the login boxes:
// the name checks in each window's order, the silent refusals, the record's starting values, race,
// sex, hair and colour choices, turning, and the compact window's scroll bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/uiresourcemgr.h"
#include "core/config/clientinfo.h"
#include "core/shell/loginmessageids.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "modes/login/uimakecharwnd.h"
#include "modes/login/uinewmakecharwnd.h"
#include "support/login_screens.h"
#include "support/ui_harness.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uislotbuttons.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/windowids.h"

namespace {

// What the windows sent the mode.
struct ModeJournal {
  std::vector<int> messages;  // 10005, 10015, 10017, 0 (with the command as a1) ...
  std::vector<intptr_t> buttons;
  std::string name;
  int32_t values[8] = {};
  int32_t startValues[8] = {};
  bool noStartValues = false;  // the mode answers 10016 with null
};

class CreationMode : public CMode {
 public:
  CreationMode(ModeJournal& journal, std::function<void()> body) : m_journal(journal), m_body(std::move(body)) {}
  int RunLoop() override {
    m_body();
    CModeRunner::Quit();
    return 0;
  }
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    if (message == kLoginMsgGetNewParams) {
      return m_journal.noStartValues ? 0 : reinterpret_cast<intptr_t>(m_journal.startValues);
    }
    m_journal.messages.push_back(message);
    if (message == kModeMsgButton) m_journal.buttons.push_back(a1);
    if (message == kLoginMsgNewName) m_journal.name = reinterpret_cast<const char*>(a1);
    if (message == kLoginMsgNewParams) std::memcpy(m_journal.values, reinterpret_cast<const int32_t*>(a1), 32);
    return 0;
  }

 private:
  ModeJournal& m_journal;
  std::function<void()> m_body;
};

class MakeCharTest : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    for (int id : {21, 2812, 20, 190, 199, 531}) SetMsgStringForTest(id, ("m" + std::to_string(id)).c_str());
    InstanceCForbiddenWordFilter()->AddWord("zqxbad");
    if (!InstanceCUIResourceMgr()) {
      CUIResourceMgr::CreateInstance();
      m_ownsPaths = true;
    }
    InstanceCClientContext()->LoadJobNamesKorean();
  }
  void TearDown() override {
    for (int id : {21, 2812, 20, 190, 199, 531}) SetMsgStringForTest(id, nullptr);
    CModeRunner::SetModeFactory(nullptr);
    CModeRunner::Reset();
    if (m_ownsPaths) CUIResourceMgr::DestroyInstance();
    UiHarness::TearDown();
  }
  // Runs the body inside the recording mode.
  void InMode(const std::function<void()>& body) {
    CModeRunner::Reset();
    CModeRunner::SetModeFactory([&](int) -> CMode* { return new CreationMode(journal, body); });
    CModeRunner::Run(0, "scene.rsw");
    CModeRunner::SetModeFactory(nullptr);
  }
  std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const auto& box : screens.boxes) texts.push_back(box.text);
    screens.boxes.clear();
    return texts;
  }
  bool Sent(int message) const {
    return std::find(journal.messages.begin(), journal.messages.end(), message) != journal.messages.end();
  }

  kestest::RecordingLoginScreens screens;
  ModeJournal journal;
  bool m_ownsPaths = false;
};

struct NameCase {
  const char* label;
  const char* name;
  int serviceType;
  std::vector<std::string> boxes278;
  bool sends278;  // 10015 and 10017
  std::vector<std::string> boxes4;
  bool sends4;
  bool makes;     // 10005
  bool emptied4;  // window 4 empties its field
};

const NameCase kNameCases[] = {
    {"three letters", "abc", 0, {"m21"}, false, {"m21"}, true, false, false},
    {"item link", "ab<ITEML>cd", 0, {"m2812"}, false, {"m2812"}, false, false, true},
    {"closing item link", "ab</ITEML>", 0, {"m2812"}, false, {"m2812"}, false, false, true},
    {"leading blank", " abcd", 0, {"m199"}, true, {"m199"}, true, false, false},
    {"forbidden word and a trailing blank", "zqxbad ", 0, {"m20", "m199"}, true, {"m20", "m199"}, true, false, false},
    {"control character", "ab\tcd", 0, {"m20"}, true, {"m20"}, true, false, false},
    {"Korean name on the ASCII service", "\xB0\xA1\xB3\xAA\xB4\xD9", 1, {"m190"}, true, {"m190"}, true, false, false},
    {"Korean name elsewhere", "\xB0\xA1\xB3\xAA\xB4\xD9", 0, {}, true, {}, true, true, false},
    {"[gm at the second byte", "x[Gm", 0, {}, false, {}, false, false, false},
    {"[gm at the first byte", "[gMz", 0, {}, false, {}, false, false, false},
    {"[gm at the third byte", "ab[GMc", 0, {}, false, {}, false, false, false},
    {"[gm at the fourth byte is a name", "abc[gm", 0, {}, true, {}, true, true, false},
    {"operator name", "HalvornFan", 0, {}, false, {}, false, false, false},
    {"operator name in Korean", "\xC7\xD2\xBA\xB8\xB8\xA5\xB4\xD4", 0, {}, false, {}, false, false, false},
    {"a good name", "Hero", 0, {}, true, {}, true, true, false},
};

TEST_F(MakeCharTest, NameChecksOfBothWindows) {
  for (const NameCase& c : kNameCases) {
    for (int id : {kWindowIdNewMakeChar, kWindowIdMakeChar}) {
      SCOPED_TRACE(std::string(c.label) + " in window " + std::to_string(id));
      ClientInfo.ServiceType = c.serviceType;
      journal = ModeJournal();
      InMode([&] {
        UIWindow* window = Manager().CreateWindowById(id);
        ASSERT_NE(window, nullptr);
        UIEditCtrl* field = id == kWindowIdNewMakeChar ? static_cast<UINewMakeCharWnd*>(window)->GetNameField()
                                                       : static_cast<UIMakeCharWnd*>(window)->GetNameField();
        field->SetText(c.name);
        window->HandleMessage(nullptr, kWndMsgCommand, 167, 0, 0, 0);
        const bool is278 = id == kWindowIdNewMakeChar;
        EXPECT_EQ(Boxes(), is278 ? c.boxes278 : c.boxes4);
        const bool sends = is278 ? c.sends278 : c.sends4;
        EXPECT_EQ(Sent(kLoginMsgNewName), sends);
        EXPECT_EQ(Sent(kLoginMsgNewParams), sends);
        EXPECT_EQ(Sent(kLoginMsgCreate), c.makes);
        if (sends) {
          EXPECT_EQ(journal.name, c.name);
        }
        if (c.makes) {
          EXPECT_LT(std::find(journal.messages.begin(), journal.messages.end(), kLoginMsgCreate),
                    std::find(journal.messages.begin(), journal.messages.end(), kLoginMsgNewName));
          EXPECT_STREQ(InstanceCClientContext()->m_login.newCharacter.name, c.name);
        }
        EXPECT_EQ(std::string(field->GetText()).empty(), !is278 && c.emptied4);
        Manager().RemoveAllWindows();
      });
    }
  }
}

TEST_F(MakeCharTest, RecordStartsFromTheModesValues) {
  const int32_t start[8] = {5, 6, 7, 8, 9, 4, 3, 13};
  std::memcpy(journal.startValues, start, sizeof start);
  InstanceCClientContext()->m_login.selectedSlot = 6;
  struct Case {
    int window;
    int32_t sex;
    int16_t style;
  };
  // Style 13 becomes 14 for a male human in both windows; a female keeps it.
  for (const Case& c : {Case{kWindowIdNewMakeChar, 1, 14}, Case{kWindowIdNewMakeChar, 0, 13},
                        Case{kWindowIdMakeChar, 1, 14}, Case{kWindowIdMakeChar, 0, 13}}) {
    SCOPED_TRACE(c.window * 10 + c.sex);
    InstanceCClientContext()->SetSex(c.sex);
    InMode([&] {
      UIWindow* window = Manager().CreateWindowById(c.window);
      ASSERT_NE(window, nullptr);
      const CharacterRecord& r = c.window == kWindowIdNewMakeChar ? static_cast<UINewMakeCharWnd*>(window)->GetRecord()
                                                                  : static_cast<UIMakeCharWnd*>(window)->GetRecord();
      EXPECT_EQ(r.hp, 100u);
      EXPECT_EQ(r.maxHp, 100u);
      EXPECT_EQ(r.sp, 100);
      EXPECT_EQ(r.maxSp, 100);
      EXPECT_EQ(r.status11, 1);
      EXPECT_EQ(r.status12, 1);
      EXPECT_EQ(r.job, 0);
      EXPECT_EQ(r.head, c.style);
      EXPECT_EQ(r.headPalette, 0) << "the seventh value is not taken over";
      EXPECT_EQ(r.slot, 6);
      EXPECT_EQ(r.sex, c.sex);
      for (int i = 0; i < 6; ++i) EXPECT_EQ(r.stats[i], start[i]);
      Manager().RemoveAllWindows();
    });
  }
  // A mode without start values gives zeros.
  journal.noStartValues = true;
  InMode([&] {
    auto* window = static_cast<UIMakeCharWnd*>(Manager().CreateWindowById(kWindowIdMakeChar));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetRecord().head, 0);
    EXPECT_EQ(window->GetRecord().stats[0], 0);
    Manager().RemoveAllWindows();
  });
}

TEST_F(MakeCharTest, ChoicesOfTheCreationWindow) {
  InstanceCClientContext()->m_makeableDoram = 1;
  InstanceCClientContext()->SetSex(1);
  InMode([&] {
    auto* window = static_cast<UINewMakeCharWnd*>(Manager().CreateWindowById(kWindowIdNewMakeChar));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GetHairStyleButton(0)->m_selected);
    EXPECT_EQ(window->GetHairStyleButton(22)->GetPictureName(), "img_hairStyle23.bmp");
    EXPECT_FALSE(window->GetHairStyleButton(23)->IsPictureShown());

    // Turning: right from 0 wraps to 7, left from 7 to 0; a user value other than 0 is not a turn.
    window->HandleMessage(nullptr, kWndMsgCommand, UINewMakeCharWnd::kTurnRightCommand, 0, 0, 0);
    EXPECT_EQ(window->GetDirection(), 7);
    window->HandleMessage(nullptr, kWndMsgCommand, UINewMakeCharWnd::kTurnLeftCommand, 0, 0, 0);
    EXPECT_EQ(window->GetDirection(), 0);
    window->HandleMessage(nullptr, kWndMsgCommand, UINewMakeCharWnd::kTurnLeftCommand, 1, 0, 0);
    EXPECT_EQ(window->GetDirection(), 0);

    // Hair style and colour.
    UIHairStyleButton* style9 = window->GetHairStyleButton(9);
    window->HandleMessage(style9, kWndMsgCommand, UIHairStyleButton::kCommand, 9, 0, 0);
    EXPECT_EQ(window->GetRecord().head, 10);
    EXPECT_TRUE(style9->m_selected);
    EXPECT_FALSE(window->GetHairStyleButton(0)->m_selected);
    window->HandleMessage(window->GetColourButton(4), kWndMsgCommand, UIBmpRadioBtn::kWindowId,
                          UINewMakeCharWnd::kColourValue, 0, 0);
    EXPECT_EQ(window->GetRecord().headPalette, 4);
    EXPECT_EQ(window->GetColourButton(4)->GetState(), 1);
    EXPECT_EQ(window->GetColourButton(0)->GetState(), 0);
    EXPECT_FALSE(window->GetPreviewPaths().headPal.empty());

    // Sex: the hair pictures follow, the style stays.
    window->HandleMessage(window->GetSexButton(0), kWndMsgCommand, UINewMakeCharWnd::kSexCommand, 0, 0, 0);
    EXPECT_EQ(window->GetSex(), 0);
    EXPECT_EQ(window->GetRecord().head, 10);
    EXPECT_EQ(window->GetHairStyleButton(2)->GetPictureName(), "img_hairStyle_girl03.bmp");

    // Doram: job 4218, hair style 1, buttons 6 to 23 show nothing and take no press.
    UIDescriptRace* doram = window->GetRaceButton(1);
    window->HandleMessage(doram, kWndMsgCommand, UIDescriptRace::kPressCommand, 0, 0, 0);
    EXPECT_EQ(window->GetRace(), 1);
    EXPECT_EQ(window->GetRecord().job, 4218);
    EXPECT_EQ(window->GetRecord().head, 1);
    EXPECT_TRUE(doram->IsChosen());
    EXPECT_FALSE(window->GetRaceButton(0)->IsChosen());
    EXPECT_EQ(window->GetHairStyleButton(5)->GetPictureName(), "img_hairStyle_doramGirl06.bmp");
    for (int k = 6; k < 24; ++k) EXPECT_FALSE(window->GetHairStyleButton(k)->IsPictureShown()) << k;
    window->HandleMessage(window->GetHairStyleButton(6), kWndMsgCommand, UIHairStyleButton::kCommand, 6, 0, 0);
    EXPECT_EQ(window->GetRecord().head, 1);
    EXPECT_TRUE(window->GetHairStyleButton(0)->m_selected);
    window->HandleMessage(window->GetHairStyleButton(5), kWndMsgCommand, UIHairStyleButton::kCommand, 5, 0, 0);
    EXPECT_EQ(window->GetRecord().head, 6);
    // A style number from outside the buttons changes nothing.
    window->HandleMessage(nullptr, kWndMsgCommand, UIHairStyleButton::kCommand, -1, 0, 0);
    EXPECT_EQ(window->GetRecord().head, 6);

    // Back: the window goes and the login mode returns to the list.
    window->HandleMessage(nullptr, kWndMsgCommand, UINewMakeCharWnd::kBackCommand, 0, 0, 0);
    EXPECT_EQ(journal.buttons, (std::vector<intptr_t>{kLoginCmdCharacterList}));
    Manager().RemoveAllWindows();
  });
}

TEST_F(MakeCharTest, SecondRaceThatCannotBeMadeStaysInert) {
  InstanceCClientContext()->m_makeableDoram = 0;
  InMode([&] {
    auto* window = static_cast<UINewMakeCharWnd*>(Manager().CreateWindowById(kWindowIdNewMakeChar));
    ASSERT_NE(window, nullptr);
    UIDescriptRace* doram = window->GetRaceButton(1);
    EXPECT_TRUE(doram->IsInert());
    EXPECT_EQ(doram->m_bitmapNames[0], doram->m_bitmapNames[1]) << "the coming-soon picture in every state";
    window->HandleMessage(doram, kWndMsgCommand, UIDescriptRace::kPressCommand, 0, 0, 0);
    EXPECT_EQ(window->GetRace(), 0);
    EXPECT_EQ(window->GetRecord().job, 0);
    doram->HandleMessage(window, kWndMsgStateChanged, 1, 0, 0, 0);
    EXPECT_FALSE(doram->IsChosen());
    // A make command from the human picture is not a make.
    window->GetNameField()->SetText("Hero");
    window->HandleMessage(window->GetRaceButton(0), kWndMsgCommand, 167, 0, 0, 0);
    EXPECT_TRUE(journal.messages.empty());
    Manager().RemoveAllWindows();
  });
}

TEST_F(MakeCharTest, CompactWindowBarsAndTurns) {
  InMode([&] {
    auto* window = static_cast<UIMakeCharWnd*>(Manager().CreateWindowById(kWindowIdMakeChar));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(journal.messages.front(), kLoginMsgGetNewName);
    UIScrollBar* hair = window->GetHairBar();
    UIScrollBar* colour = window->GetColourBar();
    struct Step {
      UIScrollBar* bar;
      int message;
      intptr_t amount;
      int32_t moved;
      int32_t head;
      int16_t palette;
    };
    const Step steps[] = {
        {hair, kWndMsgScrollHorizontal, 22, 22, 23, 0},  // to the last style
        {hair, kWndMsgScrollRight, 0, 0, 23, 0},         // held at 22
        {hair, kWndMsgScrollLeft, 0, -1, 22, 0},        {hair, kWndMsgScrollHorizontal, -100, -21, 1, 0},
        {colour, kWndMsgScrollHorizontal, 20, 8, 1, 8}, {colour, kWndMsgScrollLeft, 0, -1, 1, 7},
    };
    for (const Step& s : steps) {
      EXPECT_EQ(window->HandleMessage(s.bar, s.message, s.amount, 0, 0, 0), s.moved);
      EXPECT_EQ(window->GetRecord().head, s.head);
      EXPECT_EQ(window->GetRecord().headPalette, s.palette);
    }
    EXPECT_EQ(hair->GetPos(), 0);
    EXPECT_EQ(colour->GetPos(), 7);
    window->HandleMessage(nullptr, kWndMsgCommand, UIMakeCharWnd::kTurnRightCommand, 5, 0, 0);
    EXPECT_EQ(window->GetDirection(), 7);
    Manager().RemoveAllWindows();
  });
}

TEST_F(MakeCharTest, EnterMakesAndSendsTheValues) {
  InMode([&] {
    auto* window = static_cast<UINewMakeCharWnd*>(Manager().CreateWindowById(kWindowIdNewMakeChar));
    ASSERT_NE(window, nullptr);
    window->HandleMessage(window->GetColourButton(3), kWndMsgCommand, UIBmpRadioBtn::kWindowId,
                          UINewMakeCharWnd::kColourValue, 0, 0);
    window->GetNameField()->SetText("Wanderer");
    window->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
    EXPECT_TRUE(Sent(kLoginMsgCreate));
    EXPECT_EQ(journal.values[6], 3);  // hair colour
    EXPECT_EQ(journal.values[7], window->GetRecord().head);
    EXPECT_EQ(InstanceCClientContext()->m_login.newCharacter.headPalette, 3);
    Manager().RemoveAllWindows();
  });
}

TEST_F(MakeCharTest, RaceButtonStepsAtMostEverySixtyMilliseconds) {
  UIDescriptRace human(UIDescriptRace::kHuman, 1000);
  ASSERT_TRUE(human.IsChosen());
  EXPECT_EQ(human.StepPreview(1030, 4), 0);
  EXPECT_EQ(human.StepPreview(1060, 4), 1);
  EXPECT_EQ(human.StepPreview(1100, 4), 1);
  EXPECT_EQ(human.StepPreview(1120, 4), 2);
  EXPECT_EQ(human.StepPreview(1180, 4), 3);
  EXPECT_EQ(human.StepPreview(1240, 4), 0) << "wraps at the motion count";
  UIDescriptRace doram(UIDescriptRace::kDoram, 1000);
  EXPECT_FALSE(doram.IsChosen());
  EXPECT_EQ(doram.StepPreview(5000, 4), 0) << "not chosen: no step";
}

}  // namespace
