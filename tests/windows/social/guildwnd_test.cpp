// The guild window's shared frame on the real window manager: which tabs the rights let a click
// open, the rights asked for while unknown, the record that keeps the tab and the place, and the
// data pages each tab asks for.
#include "windows/social/guildwnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "context/guildinfo.h"
#include "context/guildrights.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "ui/uirectinfo.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/social/guildtabwnds.h"

namespace {

// A request of a page: its number and whether its flag is set.
using GuildPageAsk = std::pair<intptr_t, bool>;

class GuildWindowFrame : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    GuildRights.Reset();
    GuildInfo.Reset();
    GuildInfo.masterName = "Ann";
    Record() = UIRectInfo{0, 34, UIGuildWnd::kWidth, UIGuildWnd::kHeight};
    observed = [this](int message, intptr_t a1, intptr_t a2) {
      if (message == kReqGuildPage) pages.emplace_back(a1, a2 == 0);
    };
  }
  void TearDown() override {
    GuildRights.Reset();
    GuildInfo.Reset();
    DialogWindowTest::TearDown();
  }
  UIRectInfo& Record() { return Manager().GetRectInfo(UIGuildWnd::kRecordName); }
  // The tab window open now, or -1.
  int OpenTab() {
    for (int tab = 0; tab < UIGuildWnd::kTabCount; ++tab) {
      if (Manager().FindWindowById(kWindowIdGuildFirst + tab)) return tab;
    }
    return -1;
  }
  void CloseGuild() {
    Manager().CloseWindowById(kWindowIdGuildOfTab);
    Frame();
  }
  std::vector<GuildPageAsk> pages;
};

struct GuildTabClickCase {
  bool known;
  uint32_t rights;
  int clickX;
  int openedTab;  // the tab open after the click on the strip
};

TEST_F(GuildWindowFrame, AClickOnALabelOpensOnlyWhatTheRightsAllow) {
  const GuildTabClickCase cases[] = {
      {false, 0, 1 * 66 + 10, 0},   {false, 0, 3 * 66 + 10, 3},   {true, 0, 1 * 66 + 10, 0},
      {true, 0, 2 * 66 + 10, 0},    {true, 0, 4 * 66 + 10, 0},    {true, 0, 5 * 66 + 10, 0},
      {true, 0, 3 * 66 + 10, 3},    {true, 0x11, 1 * 66 + 10, 1}, {true, 0x11, 4 * 66 + 10, 4},
      {true, 0x11, 2 * 66 + 10, 0}, {true, 0x11, 5 * 66 + 10, 0}, {true, 0xFF, 396, 0},
      {true, 0xFF, 5 * 66 + 10, 5}, {true, 0xFF, 2 * 66 + 10, 2},
  };
  InMode([&] {
    for (const GuildTabClickCase& c : cases) {
      GuildRights.Reset();
      if (c.known) GuildRights.Set(c.rights);
      Record().curTab = 0;
      ASSERT_NE(Manager().CreateWindowById(kWindowIdGuildOfTab), nullptr);
      Frame();
      Click(c.clickX, 34 + 30);
      Frame();
      EXPECT_EQ(OpenTab(), c.openedTab) << "rights " << c.rights << " known " << c.known << " at x " << c.clickX;
      EXPECT_NE(Manager().FindWindowById(kWindowIdGuildOfTab), nullptr) << "the open tab is window 59 too";
      CloseGuild();
      EXPECT_EQ(OpenTab(), -1);
    }
  });
}

TEST_F(GuildWindowFrame, TheLastTabIsNeverChosen) {
  GuildRights.Set(0xFFFFFFFFu);
  InMode([&] {
    UIWindow* w = Manager().CreateWindowById(kWindowIdGuildOfTab);
    ASSERT_NE(w, nullptr);
    w->HandleMessage(nullptr, kWndMsgShowTab, UIGuildWnd::kTotalInfoTab, 0, 0, 0);
    Frame();
    EXPECT_EQ(OpenTab(), 0);
  });
  EXPECT_FALSE(UIGuildWnd::IsTabAllowed(UIGuildWnd::kTotalInfoTab));
  EXPECT_FALSE(UIGuildWnd::IsTabAllowed(-1));
}

TEST_F(GuildWindowFrame, UnknownRightsAreAskedForByEachNewTab) {
  for (bool known : {false, true}) {
    GuildRights.Reset();
    if (known) GuildRights.Set(0);
    const auto messages = InMode([&] {
      ASSERT_NE(Manager().CreateWindowById(kWindowIdGuildOfTab), nullptr);
      Frame();
      CloseGuild();
    });
    const auto asked =
        std::count_if(messages.begin(), messages.end(), [](const auto& m) { return m.first == kReqGuildCheckMaster; });
    EXPECT_EQ(asked, known ? 0 : 1) << known;
  }
}

TEST_F(GuildWindowFrame, ClosedOnATabItReopensThereAtItsPlace) {
  GuildRights.Set(0);
  InMode([&] {
    ASSERT_NE(Manager().CreateWindowById(kWindowIdGuildOfTab), nullptr);
    Frame();
    Click(3 * 66 + 10, 34 + 30);
    Frame();
    UIWindow* skills = Manager().FindWindowById(UIGuildSkillWnd::kWindowId);
    ASSERT_NE(skills, nullptr);
    skills->Move(120, 80);
    skills->HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kCloseButtonId, 0, 0, 0);
    Frame();
    EXPECT_EQ(OpenTab(), -1) << "its close button closes the guild window";
    UIWindow* again = Manager().CreateWindowById(kWindowIdGuildOfTab);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(OpenTab(), 3);
    EXPECT_EQ(std::make_pair(again->GetX(), again->GetY()), std::make_pair(120, 80));
  });
}

struct GuildRecordCase {
  UIRectInfo record;
  int tab;
  int x;
  int y;
};

TEST_F(GuildWindowFrame, AnInvalidRecordStartsOverAtItsDefault) {
  const GuildRecordCase cases[] = {
      {{kScreenWidth - 300, 34, 400, 317}, 0, 0, 34},
      {{10, 20, 401, 317}, 0, 0, 34},
      {{10, kScreenHeight, 400, 317}, 0, 0, 34},
      {{50, 60, 400, 317}, 3, 50, 60},
  };
  GuildRights.Set(0);
  InMode([&] {
    for (const GuildRecordCase& c : cases) {
      Record() = c.record;
      Record().curTab = 3;
      UIWindow* w = Manager().CreateWindowById(kWindowIdGuildOfTab);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(OpenTab(), c.tab) << c.record.x << " " << c.record.width;
      EXPECT_EQ(std::make_pair(w->GetX(), w->GetY()), std::make_pair(c.x, c.y)) << c.record.x;
      CloseGuild();
    }
  });
}

struct GuildPagesCase {
  int tab;
  std::vector<GuildPageAsk> pages;
};

TEST_F(GuildWindowFrame, EachTabAsksForItsPages) {
  const GuildPagesCase cases[] = {
      {0, {{4, true}, {0, true}, {1, true}}},
      {1, {{1, true}}},
      {2, {{2, true}}},
      {3, {{3, true}}},
      {4, {{4, true}}},
      {5, {}},
      {6, {{5, true}}},
  };
  GuildRights.Set(0xFF);
  InMode([&] {
    for (const GuildPagesCase& c : cases) {
      pages.clear();
      ASSERT_NE(Manager().CreateWindowById(kWindowIdGuildFirst + c.tab), nullptr);
      EXPECT_EQ(pages, c.pages) << c.tab;
      CloseGuild();
    }
    GuildInfo.masterName.clear();
    pages.clear();
    ASSERT_NE(Manager().CreateWindowById(UIGuildMemberManageWnd::kWindowId), nullptr);
    EXPECT_EQ(pages, (std::vector<GuildPageAsk>{{0, false}, {1, true}})) << "page 0 first, without its flag";
    CloseGuild();
  });
}

TEST(GuildWindowNames, TheNamelessMarkEndsAName) {
  const std::tuple<const char*, const char*> cases[] = {
      {"Ann", "Ann"}, {"Ann<NAMELESS>", "Ann"}, {"<NAMELESS>x", ""}, {"a<NAMELESS>b<NAMELESS>", "a"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(UIGuildWnd::StripNameless(std::get<0>(c)), std::get<1>(c));
}

}  // namespace
