// The conversation windows of a non-player character and their small relatives: the talk window's
// buttons and its shared repeat guard, its text drawn as it came (never as a format), the menu's
// options with hidden and item rows, the warp destinations, the automatic reply and the graffiti
// text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "dialog_fixture.h"
#include "platform/clock.h"
#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/listbox.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/windowids.h"
#include "windows/character/automessagewnd.h"
#include "windows/character/choosewarpwnd.h"
#include "windows/character/choosewnd.h"
#include "windows/character/dialogparts.h"
#include "windows/character/graffistrboxwnd.h"
#include "windows/character/saydialogwnd.h"

namespace {

using Messages = std::vector<std::pair<int, intptr_t>>;

class NpcDialogs : public kestest::DialogWindowTest {
 protected:
  // The guard's time has passed since the last press.
  static void PassTheGuard() {
    CharacterDialogs.lastConversationPress = timeGetTime() - dialogparts::kRepeatGuardMs - 1;
  }
  static void Text(UIWindow* w, const char* text, intptr_t npc) {
    w->HandleMessage(nullptr, kWndMsgDialogText, reinterpret_cast<intptr_t>(text), npc, 0, 0);
  }
  static std::string Joined(const std::vector<std::string>& rows) {
    std::string all;
    for (const std::string& r : rows) all += r;
    return all;
  }
};

TEST_F(NpcDialogs, TalkButtonsAnswerOncePerGuardAndWithdraw) {
  struct Step {
    const char* name;
    int offer;
    bool guardPassed;  // the guard's time has passed before the press
    Messages expected;
  };
  const Step steps[] = {
      {"next", UISayDialogWnd::kMsgOfferNext, true, {{kReqNpcNext, 7}}},
      {"a second press at once is dropped", UISayDialogWnd::kMsgOfferNext, false, {}},
      {"close", UISayDialogWnd::kMsgOfferClose, true, {{kReqNpcClose, 7}}},
  };
  Messages expected;
  const Messages got = InMode([&] {
    auto* w = Open<UISayDialogWnd>(kWindowIdSayDialog);
    ASSERT_NE(w, nullptr);
    Text(w, "Hello there.", 7);
    for (const Step& s : steps) {
      SCOPED_TRACE(s.name);
      if (s.guardPassed) PassTheGuard();
      w->HandleMessage(nullptr, s.offer, 0, 0, 0, 0);
      ASSERT_EQ(w->GetButtons().size(), 1u);
      Command(w, UISayDialogWnd::kCmdConversation);
      // A press that counts withdraws the button; a dropped one leaves it for the next try.
      EXPECT_EQ(w->GetButtons().size(), s.expected.empty() ? 1u : 0u);
      if (s.expected.empty()) w->HandleMessage(nullptr, UISayDialogWnd::kMsgWithdrawButton, 0, 0, 0, 0);
      expected.insert(expected.end(), s.expected.begin(), s.expected.end());
      Frame();
    }
  });
  EXPECT_EQ(got, expected);
}

TEST_F(NpcDialogs, TheNextPageReplacesTheTextAndServerTextIsNoFormat) {
  InMode([&] {
    auto* w = Open<UISayDialogWnd>(kWindowIdSayDialog);
    ASSERT_NE(w, nullptr);
    Text(w, "First page.", 3);
    Text(w, "Still first.", 3);
    EXPECT_EQ(w->GetViewer()->GetRows().size(), 2u);
    PassTheGuard();
    w->HandleMessage(nullptr, UISayDialogWnd::kMsgOfferNext, 0, 0, 0, 0);
    Command(w, UISayDialogWnd::kCmdConversation);
    EXPECT_TRUE(w->ClearsOnNextText());
    // Format directives from the server stay as they came.
    Text(w, "100% sure: %s%n%d", 3);
    EXPECT_EQ(Joined(w->GetViewer()->GetRows()), "100% sure: %s%n%d");
    EXPECT_FALSE(w->ClearsOnNextText());
    EXPECT_EQ(w->GetNpcId(), 3);
  });
}

TEST_F(NpcDialogs, AgreementButtonsSendTheStoredMessage) {
  struct Case {
    const char* name;
    int32_t button;
    Messages expected;
  };
  const Case cases[] = {
      {"agree", kBtnAgree, {{28, 0}}},
      {"disagree", kBtnClose, {{28, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<intptr_t> buttons;
    observed = [&](int message, intptr_t, intptr_t a2) {
      if (message == 28) buttons.push_back(a2);
    };
    const Messages got = InMode([&] {
      auto* w = Open<UISayDialogWnd>(kWindowIdSayDialog);
      ASSERT_NE(w, nullptr);
      w->HandleMessage(nullptr, kWndMsgAddButton, kBtnClose, reinterpret_cast<intptr_t>("btn_disagree"), 0, 0);
      w->HandleMessage(nullptr, kWndMsgAddButton, kBtnAgree, reinterpret_cast<intptr_t>("btn_agree"), 0, 0);
      w->HandleMessage(nullptr, kWndMsgResultMessage, 28, 0, 0, 0);
      EXPECT_EQ(w->GetButtons().size(), 2u);
      PassTheGuard();
      Command(w, c.button);
      Manager().CloseWindowById(kWindowIdSayDialog);
      Frame();
    });
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(buttons, std::vector<intptr_t>{c.button});
  }
}

// The agreement as the login mode sets it up: the window made again at 400 x 300 over the row's
// size, placed, its two buttons added. A click where "btn_agree" is drawn reaches the mode, whether
// press and release come in frames of their own or in one frame with the pointer moved away before
// it (a quick click, as a user or a test driver on the display makes it).
TEST_F(NpcDialogs, AgreementTakesAClickWhereItsButtonIsDrawn) {
  kestest::ScopedFileSystem files;
  constexpr int kButtonW = 42, kButtonH = 20;
  for (const char* name : {"btn_agree", "btn_disagree"}) {
    for (const char* suffix : {".bmp", "_a.bmp", "_b.bmp"}) {
      kestest::WriteDataFile(dir.Path(),
                             CResourceCache::MakeFullPath(std::string(kUIFolder) + name + suffix, "texture\\"),
                             kestest::MakeBmp24(kButtonW, kButtonH, std::vector<uint32_t>(kButtonW * kButtonH, 0)));
    }
  }
  struct Case {
    const char* name;
    bool oneFrame;  // press, release and a move away reach the window before one frame
  };
  const Case cases[] = {{"a frame each", false}, {"all in one frame", true}};
  constexpr int kLeft = 200, kTop = 150, kW = 400, kH = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<intptr_t> buttons;
    observed = [&](int message, intptr_t, intptr_t a2) {
      if (message == 10018) buttons.push_back(a2);
    };
    InMode([&] {
      auto* w = Open<UISayDialogWnd>(kWindowIdSayDialog);
      ASSERT_NE(w, nullptr);
      w->Create(kW, kH);
      w->Move(kLeft, kTop);
      w->HandleMessage(nullptr, kWndMsgAddButton, kBtnClose, reinterpret_cast<intptr_t>("btn_disagree"), 0, 0);
      w->HandleMessage(nullptr, kWndMsgAddButton, kBtnAgree, reinterpret_cast<intptr_t>("btn_agree"), 0, 0);
      Text(w, "Terms.", 0);
      w->HandleMessage(nullptr, kWndMsgResultMessage, 10018, 0, 0, 0);
      Frame();
      // Right to left along the bottom edge, 4 apart, 24 above it: "btn_agree" left of "btn_disagree".
      const int x = kLeft + kW - 4 - kButtonW - 4 - kButtonW / 2;
      const int y = kTop + kH - 24 + kButtonH / 2;
      if (c.oneFrame) {
        clock.Advance(600);
        MoveTo(x, y);
        PressLeft();
        ReleaseLeft();
        MoveTo(kScreenWidth - 8, 8);
        for (int i = 0; i < 3; ++i) Frame();
      } else {
        Click(x, y);
      }
      Manager().CloseWindowById(kWindowIdSayDialog);
      Frame();
    });
    EXPECT_EQ(buttons, std::vector<intptr_t>{kBtnAgree});
  }
  InstanceCResourceCache()->UnloadAll();
}

TEST_F(NpcDialogs, MenuCountsHiddenOptionsAndAnswersOneBased) {
  const std::string hidden = std::string("x") + GetMsgString(UIChooseWnd::kMsgHiddenOption);
  struct Case {
    const char* name;
    int row;  // the row chosen, -1 for cancel
    Messages expected;
  };
  const Case cases[] = {
      {"the first row", 0, {{kReqNpcMenuChoice, 1}}},
      {"the row after the hidden option", 1, {{kReqNpcMenuChoice, 3}}},
      {"cancel", -1, {{kReqNpcMenuChoice, -1}, {kReqCloseShopWindows, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Messages got = InMode([&] {
      auto* w = Open<UIChooseWnd>(kWindowIdChoose);
      ASSERT_NE(w, nullptr);
      w->HandleMessage(nullptr, UIChooseWnd::kMsgNpcId, 42, 0, 0, 0);
      for (const char* option : {"Buy", hidden.c_str(), "Sell %s"}) {
        w->HandleMessage(nullptr, UIChooseWnd::kMsgAddOption, reinterpret_cast<intptr_t>(option), 0, 0, 0);
      }
      ASSERT_EQ(w->GetList()->GetRows(), (std::vector<std::string>{"Buy", "Sell %s"}));
      PassTheGuard();
      if (c.row >= 0) {
        w->GetList()->SetCurSel(c.row);
        Command(w, kBtnOk);
        EXPECT_EQ(Manager().FindWindowById(kWindowIdChoose), nullptr);
      } else {
        Command(w, kBtnCancel);
        Manager().CloseWindowById(kWindowIdChoose);
      }
      Frame();
    });
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(NpcDialogs, MenuOptionRows) {
  struct Case {
    const char* option;
    bool shown;
    std::string row;
  };
  const std::string hidden = GetMsgString(UIChooseWnd::kMsgHiddenOption);
  const Case cases[] = {
      {"Plain", true, "Plain"},
      {"^nItemID^0", true, ""},          // item 0: an empty row
      {"^nItemID^", true, "^nItemID^"},  // no digits: the text itself
      {"", true, ""},
  };
  for (const Case& c : cases) {
    std::string row = "unset";
    EXPECT_EQ(UIChooseWnd::OptionRowText(c.option, row), c.shown) << c.option;
    EXPECT_EQ(row, c.row) << c.option;
  }
  std::string row;
  EXPECT_FALSE(UIChooseWnd::OptionRowText("a" + hidden + "b", row));
}

TEST_F(NpcDialogs, WarpChoiceAnswersTheRawDestination) {
  struct Case {
    const char* name;
    int row;
    std::string expected;
  };
  const Case cases[] = {
      {"a map", 0, "demofield.gat"},
      {"random", 1, "Random"},
      {"cancel button", -1, "cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::string, intptr_t>> answers;
    observed = [&](int message, intptr_t a1, intptr_t a2) {
      if (message == kReqWarpChoice) answers.emplace_back(reinterpret_cast<const char*>(a1), a2);
    };
    InMode([&] {
      auto* w = Open<UIChooseWarpWnd>(kWindowIdChooseWarp);
      ASSERT_NE(w, nullptr);
      w->HandleMessage(nullptr, UIChooseWarpWnd::kMsgSkillId, 27, 0, 0, 0);
      for (const char* d : {"demofield.gat", "Random", "cancel"}) {
        w->HandleMessage(nullptr, UIChooseWarpWnd::kMsgAddDestination, reinterpret_cast<intptr_t>(d), 0, 0, 0);
      }
      EXPECT_EQ(w->GetEntries().size(), 3u);
      if (c.row >= 0) {
        w->GetList()->SetCurSel(c.row);
        Command(w, kBtnOk);
      } else {
        Command(w, kBtnCancel);
      }
      EXPECT_EQ(Manager().FindWindowById(kWindowIdChooseWarp), nullptr);
      Frame();
    });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, c.expected);
    EXPECT_EQ(answers[0].second, 27);
  }
}

TEST_F(NpcDialogs, AutomaticReplyKeepsItsTextBeyondTheWindow) {
  CharacterDialogs.autoReplyText = "away";
  InMode([&] {
    auto* w = Open<UIAutoMessageWnd>(kWindowIdAutoMessage);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetEdit()->OwnText(), "away");
    w->GetEdit()->SetText("back at %d o'clock");
    Command(w, kBtnCancel);  // only OK stores
    EXPECT_EQ(CharacterDialogs.autoReplyText, "away");
    Command(w, kBtnOk);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdAutoMessage), nullptr);
    Frame();
  });
  EXPECT_EQ(CharacterDialogs.autoReplyText, "back at %d o'clock");
  // A new window starts with the stored text.
  InMode([&] {
    auto* w = Open<UIAutoMessageWnd>(kWindowIdAutoMessage);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetEdit()->OwnText(), "back at %d o'clock");
    Manager().CloseWindowById(kWindowIdAutoMessage);
  });
}

TEST_F(NpcDialogs, GraffitiSendsTheSkillValuesWithTheText) {
  struct Case {
    const char* name;
    int32_t button;
    bool sent;
  };
  for (const Case& c : {Case{"ok", kBtnOk, true}, Case{"cancel", kBtnCancel, false}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::vector<int32_t>, std::string>> requests;
    observed = [&](int message, intptr_t a1, intptr_t) {
      if (message != kReqSkillWithText || !a1) return;
      const auto* r = reinterpret_cast<const UIGraffiStrboxWnd::Request*>(a1);
      requests.emplace_back(std::vector<int32_t>(r->values, r->values + 4), r->text);
    };
    InMode([&] {
      auto* w = Open<UIGraffiStrboxWnd>(kWindowIdGraffiStrbox);
      ASSERT_NE(w, nullptr);
      const int32_t values[4] = {230, 5, 101, 202};
      w->HandleMessage(nullptr, kWndMsgSkillRecord, reinterpret_cast<intptr_t>(values), 0, 0, 0);
      w->GetEdit()->SetText("Kilroy %n");
      Command(w, c.button);
      Frame();
      EXPECT_EQ(Manager().FindWindowById(kWindowIdGraffiStrbox), nullptr);
    });
    if (!c.sent) {
      EXPECT_TRUE(requests.empty());
      continue;
    }
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, (std::vector<int32_t>{230, 5, 101, 202}));
    EXPECT_EQ(requests[0].second, "Kilroy %n");
  }
}

}  // namespace
