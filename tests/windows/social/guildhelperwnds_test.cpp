// The guild guide, its help and the name dialog on the real window manager: the buttons that
// toggle, the dialog docked beside a dragged guide, a saved place that no longer fits, and what the
// dialog asks the game for in each of its two modes.
#include "windows/social/guildhelperwnds.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/modetypes.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "ui/controls/editctrl.h"
#include "ui/uirectinfo.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"

namespace {

class GuildFounding : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    LoadMsgStringTable();
    observed = [this](int message, intptr_t a1, intptr_t) {
      if (message == kReqGuildCreate || message == kReqGuildBreak) {
        asked.emplace_back(message, reinterpret_cast<const char*>(a1));
      }
    };
  }
  bool IsOpen(int id) { return Manager().FindWindowById(id) != nullptr; }
  UIGuildHelperWnd* OpenGuide() {
    auto* guide = Open<UIGuildHelperWnd>(UIGuildHelperWnd::kWindowId);
    Frame();
    return guide;
  }
  std::vector<std::pair<int, std::string>> asked;
};

TEST_F(GuildFounding, TheGuideButtonsToggleTheirWindowsAndOkClosesAll) {
  InMode([&] {
    UIGuildHelperWnd* guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    Command(guide, UIGuildHelperWnd::kCmdFound);
    Frame();
    UIWindow* dialog = Manager().FindWindowById(UICreateGuildWnd::kFoundId);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetX(), guide->GetX() + guide->GetWidth() + UIGuildHelperWnd::kDockGap);
    EXPECT_EQ(dialog->GetY(), guide->GetY());
    Command(guide, UIGuildHelperWnd::kCmdFound);
    Frame();
    EXPECT_FALSE(IsOpen(UICreateGuildWnd::kFoundId)) << "a second press closes it";
    Command(guide, UIGuildHelperWnd::kCmdHelp);
    Frame();
    EXPECT_TRUE(IsOpen(UIGuildTipWnd::kWindowId));
    Command(guide, UIGuildHelperWnd::kCmdHelp);
    Frame();
    EXPECT_FALSE(IsOpen(UIGuildTipWnd::kWindowId));
    Command(guide, UIGuildHelperWnd::kCmdHelp);
    Command(guide, UIGuildHelperWnd::kCmdFound);
    Frame();
    Command(guide, kBtnOk);
    Frame();
    for (int id : {UIGuildTipWnd::kWindowId, UICreateGuildWnd::kFoundId, UIGuildHelperWnd::kWindowId}) {
      EXPECT_FALSE(IsOpen(id)) << id;
    }
  });
}

// Whoever watches the client finds the dialog by its last traced place: where it stands docked,
// not where it was made.
TEST_F(GuildFounding, TheDialogsLastTracedPlaceIsBesideTheGuide) {
  const bool wasTracing = plat::TraceEnabled();
  plat::LogCapture log;
  plat::SetTraceEnabled(true);
  int x = 0, y = 0, w = 0, h = 0;
  InMode(
      [&] {
        UIGuildHelperWnd* guide = OpenGuide();
        ASSERT_NE(guide, nullptr);
        guide->Move(100, 100);
        Command(guide, UIGuildHelperWnd::kCmdFound);
        Frame();
        const UIWindow* dialog = Manager().FindWindowById(UICreateGuildWnd::kFoundId);
        ASSERT_NE(dialog, nullptr);
        x = dialog->GetX(), y = dialog->GetY(), w = dialog->GetWidth(), h = dialog->GetHeight();
        EXPECT_EQ(x, 100 + guide->GetWidth() + UIGuildHelperWnd::kDockGap);
      },
      kModeGame);
  plat::SetTraceEnabled(wasTracing);
  const std::string key = "game: window " + std::to_string(UICreateGuildWnd::kFoundId) + " at ";
  std::string last;
  for (const plat::LogLine& line : log.Lines()) {
    if (line.text.rfind(key, 0) == 0) last = line.text.substr(key.size());
  }
  EXPECT_EQ(last, std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " + std::to_string(h));
}

TEST_F(GuildFounding, DraggingTheGuideKeepsTheDialogDockedAndTranslucent) {
  InMode([&] {
    UIGuildHelperWnd* guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    guide->Move(100, 100);
    Command(guide, UIGuildHelperWnd::kCmdFound);
    Frame();
    UIWindow* dialog = Manager().FindWindowById(UICreateGuildWnd::kFoundId);
    ASSERT_NE(dialog, nullptr);
    MoveTo(150, 140);  // below the title bar: no drag
    Frame();
    PressLeft();
    Frame();
    MoveTo(170, 150);
    Frame();
    ReleaseLeft();
    Frame();
    EXPECT_EQ(guide->GetX(), 100);
    MoveTo(150, 108);
    Frame();
    PressLeft();
    Frame();
    EXPECT_EQ(dialog->m_targetAlpha, UIFrameWnd::kDragAlpha);
    MoveTo(190, 128);
    Frame();
    EXPECT_NE(guide->GetX(), 100) << "the title bar drags";
    EXPECT_EQ(dialog->GetX(), guide->GetX() + guide->GetWidth() + UIGuildHelperWnd::kDockGap);
    EXPECT_EQ(dialog->GetY(), guide->GetY());
    ReleaseLeft();
    Frame();
    EXPECT_EQ(dialog->m_targetAlpha, UIFrameWnd::kOpaqueAlpha);
  });
}

TEST_F(GuildFounding, ASavedPlaceOffTheScreenGoesBackToItsDefault) {
  struct Case {
    UIRectInfo record;
    int x, y;
  };
  const Case cases[] = {
      {{40, 50, 200, 100}, 40, 50},
      {{kScreenWidth - 100, 50, 200, 100}, 230, 0},
      {{40, 50, 0, 100}, 230, 0},
      {{-1, 50, 200, 100}, 230, 0},
  };
  for (const Case& c : cases) {
    Manager().GetRectInfo("GUILDHELPERWNDINFO") = c.record;
    InMode([&] {
      UIGuildHelperWnd* guide = OpenGuide();
      ASSERT_NE(guide, nullptr);
      EXPECT_EQ(std::make_pair(guide->GetX(), guide->GetY()), std::make_pair(c.x, c.y)) << c.record.x;
      guide->Move(60, 70);
      Manager().CloseWindowById(UIGuildHelperWnd::kWindowId);
      Frame();
    });
    const UIRectInfo& kept = Manager().GetRectInfo("GUILDHELPERWNDINFO");
    EXPECT_EQ(std::make_pair(kept.x, kept.y), std::make_pair(60, 70)) << "the guide keeps where it was closed";
  }
}

struct NameCase {
  bool breaking;
  const char* typed;
  int chatMessage;  // 0: none
  int request;      // 0: none
  bool staysOpen;
};

TEST_F(GuildFounding, OkRefusesEmptyNamesAndLinksAndAsksInEachMode) {
  const NameCase cases[] = {
      {false, "", UICreateGuildWnd::kMsgEmptyName, 0, true},
      {false, "a<ITEML>b", UICreateGuildWnd::kMsgLinkInName, 0, true},
      {false, "a</ITEML>", UICreateGuildWnd::kMsgLinkInName, 0, true},
      {false, "Kestrel", 0, kReqGuildCreate, true},
      {true, "", UICreateGuildWnd::kMsgEmptyName, 0, true},
      {true, "Kestrel Watch", 0, kReqGuildBreak, false},
  };
  for (const NameCase& c : cases) {
    asked.clear();
    InMode([&] {
      const int id = c.breaking ? UICreateGuildWnd::kBreakId : UICreateGuildWnd::kFoundId;
      auto* dialog = Open<UICreateGuildWnd>(id);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->IsBreaking(), c.breaking);
      Frame();
      dialog->NameEdit()->SetText(c.typed);
      const size_t lines = Manager().ChatLines().size();
      dialog->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
      Frame();
      if (c.chatMessage) {
        ASSERT_EQ(Manager().ChatLines().size(), lines + 1) << c.typed;
        EXPECT_EQ(Manager().ChatLines().back(), GetMsgString(c.chatMessage));
        EXPECT_EQ(Manager().ChatLineColors().back(), 0x0000FFu);
      } else {
        EXPECT_EQ(Manager().ChatLines().size(), lines) << c.typed;
      }
      if (c.request) {
        ASSERT_EQ(asked.size(), 1u) << c.typed;
        EXPECT_EQ(asked[0], std::make_pair(c.request, std::string(c.typed)));
      } else {
        EXPECT_TRUE(asked.empty()) << c.typed;
      }
      EXPECT_EQ(IsOpen(id), c.staysOpen) << c.typed;
      Manager().CloseWindowById(id);
      Frame();
    });
  }
}

TEST_F(GuildFounding, CancelClosesOnlyTheDialogsOwnWindow) {
  InMode([&] {
    UIGuildHelperWnd* guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    Command(guide, UIGuildHelperWnd::kCmdFound);
    Frame();
    UIWindow* dialog = Manager().FindWindowById(UICreateGuildWnd::kFoundId);
    ASSERT_NE(dialog, nullptr);
    Command(dialog, kBtnCancel);
    Frame();
    EXPECT_FALSE(IsOpen(UICreateGuildWnd::kFoundId));
    EXPECT_TRUE(IsOpen(UIGuildHelperWnd::kWindowId));
  });
  EXPECT_TRUE(asked.empty());
}

}  // namespace
