// The guild notice tab and the two table tabs on the real window manager: the notice's counter
// and its sending by the master, the tables' pages, selection and scrolling.
#include "windows/social/guildnoticewnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "context/guildinfo.h"
#include "context/guildlist.h"
#include "context/guildrights.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uistatictext.h"
#include "ui/uirectinfo.h"
#include "windows/character/dialog_fixture.h"

namespace {

class GuildNoticeTabs : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    GuildRights.Set(0xFF);
    GuildInfo.Reset();
    GuildList.Reset();
    GuildInfo.masterName = "Ann";
    GuildInfo.isMaster = 1;
    GuildInfo.guildId = 9001;
    GuildInfo.noticeSubject = "Hunt";
    GuildInfo.noticeText = "At the pond";
    Manager().GetRectInfo(UIGuildWnd::kRecordName) = UIRectInfo{0, 34, UIGuildWnd::kWidth, UIGuildWnd::kHeight};
    observed = [this](int message, intptr_t a1, intptr_t a2) {
      asked.emplace_back(message, a1);
      if (message == kReqGuildNotice) subjects.emplace_back(reinterpret_cast<const char*>(a2));
    };
  }
  void TearDown() override {
    GuildRights.Reset();
    GuildInfo.Reset();
    GuildList.Reset();
    DialogWindowTest::TearDown();
  }
  std::vector<std::pair<int, intptr_t>> asked;
  std::vector<std::string> subjects;
};

TEST_F(GuildNoticeTabs, TheNoticeCountsBodyBytesAndTheMasterSendsIt) {
  InMode([&] {
    auto* w = Open<UIGuildNoticeWnd>(UIGuildNoticeWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->HasSendButton());
    EXPECT_EQ(std::string(w->Subject()->GetText()), "Hunt");
    EXPECT_EQ(w->CounterText(), "[11/119]");
    w->Body()->SetText("");
    EXPECT_EQ(w->CounterText(), "[0/119]");
    w->Body()->SetText("\xB0\xA1");  // one two-byte character
    EXPECT_EQ(w->CounterText(), "[2/119]");
    EXPECT_EQ(w->Subject()->m_maxLength, 59) << "the packet's field holds 59 bytes";
    asked.clear();
    w->HandleMessage(nullptr, kWndMsgCommand, UIGuildNoticeWnd::kCmdSend, 0, 0, 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(kReqGuildNotice, intptr_t{9001}));
    EXPECT_EQ(subjects, (std::vector<std::string>{"Hunt"}));
  });
}

TEST_F(GuildNoticeTabs, OthersHaveNoSendButtonAndSendNothing) {
  GuildInfo.isMaster = 0;
  InMode([&] {
    auto* w = Open<UIGuildNoticeWnd>(UIGuildNoticeWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->HasSendButton());
    asked.clear();
    w->HandleMessage(nullptr, kWndMsgCommand, UIGuildNoticeWnd::kCmdSend, 0, 0, 0);
    EXPECT_TRUE(asked.empty());
  });
}

TEST_F(GuildNoticeTabs, TwelveExpelledMembersScrollToOneAndAClickBelowClearsTheSelection) {
  for (int i = 0; i < 12; ++i) GuildInfo.leftMembers.push_back({i, "M" + std::to_string(i), "late"});
  GuildInfo.leftMembers[0].name = "Eve<NAMELESS>";
  InMode([&] {
    auto* w = Open<UIGuildBanishedMemberWnd>(UIGuildBanishedMemberWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Selected(), 0) << "the first row starts selected";
    EXPECT_EQ(w->VisibleRows(), 11);
    w->OnMouseWheel(-120);
    EXPECT_EQ(w->Offset(), 1);
    w->OnMouseWheel(120);
    EXPECT_EQ(w->Offset(), 0);
    Frame();
    ASSERT_NE(w->Cell(0, 0), nullptr);
    EXPECT_EQ(w->Cell(0, 0)->GetX(), 8);
    w->OnLButtonDown(100, 65 + 19 * 2 + 3);
    EXPECT_EQ(w->Selected(), 2);
    GuildInfo.leftMembers.resize(3);
    w->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
    w->OnLButtonDown(100, 65 + 19 * 5 + 3);
    EXPECT_EQ(w->Selected(), -1);
  });
}

TEST_F(GuildNoticeTabs, EachTableAsksForItsPage) {
  const std::pair<int, intptr_t> cases[] = {{UIGuildBanishedMemberWnd::kWindowId, 4},
                                            {UIGuildTotalInfoWnd::kWindowId, 5}};
  InMode([&] {
    for (const auto& [id, page] : cases) {
      asked.clear();
      ASSERT_NE(Manager().CreateWindowById(id), nullptr);
      EXPECT_EQ(asked, (std::vector<std::pair<int, intptr_t>>{{kReqGuildPage, page}})) << id;
      Manager().CloseWindowById(id);
      Frame();
    }
  });
}

}  // namespace
