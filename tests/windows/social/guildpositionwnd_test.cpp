// The guild position tab on the real window manager: the tax read from its edit and kept in
// 0..50, the edits collected by position id and sent with OK, and the read-only table of others.
#include "windows/social/guildpositionwnd.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "context/guildinfo.h"
#include "context/guildrights.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editctrl.h"
#include "ui/uirectinfo.h"
#include "windows/character/dialog_fixture.h"

namespace {

GuildPositionInfo GuildPositionOf(int32_t id, const std::string& name, int32_t tax) {
  GuildPositionInfo p;
  p.positionId = id;
  p.positionValue1 = id + 1;
  p.name = name;
  p.positionValue2 = tax;
  return p;
}

class GuildPositionTab : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    GuildRights.Set(0xFF);
    GuildInfo.Reset();
    GuildInfo.masterName = "Ann";
    GuildInfo.isMaster = 1;
    GuildInfo.positions = {GuildPositionOf(0, "Master", 0), GuildPositionOf(1, "Officer", 5),
                           GuildPositionOf(2, "Member", 10)};
    Manager().GetRectInfo(UIGuildWnd::kRecordName) = UIRectInfo{0, 34, UIGuildWnd::kWidth, UIGuildWnd::kHeight};
    // As the game mode: the edits that go out leave the guild's list.
    observed = [this](int message, intptr_t, intptr_t) {
      asked.push_back(message);
      if (message != kReqGuildPositionInfo) return;
      sentEdits = GuildInfo.pendingPositionEdits;
      GuildInfo.pendingPositionEdits.clear();
    };
  }
  void TearDown() override {
    GuildRights.Reset();
    GuildInfo.Reset();
    DialogWindowTest::TearDown();
  }
  std::vector<int> asked;
  std::map<int32_t, GuildPositionInfo> sentEdits;
};

TEST(GuildPositionTax, TheTextReadsAsANumberKeptInZeroToFifty) {
  const std::tuple<const char*, int32_t, bool> cases[] = {
      {"75", 50, true},  {"-3", 0, true}, {"50", 50, false},  {"0", 0, false},
      {"abc", 0, false}, {"", 0, false},  {"12x", 12, false}, {"99999999999999999999", 50, true},
  };
  for (const auto& [text, tax, corrected] : cases) {
    bool was = false;
    EXPECT_EQ(UIGuildPositionManageWnd::ParseTax(text, was), tax) << text;
    EXPECT_EQ(was, corrected) << text;
  }
}

TEST_F(GuildPositionTab, ANameThenATaxOfOnePositionSendOneEntry) {
  InMode([&] {
    auto* w = Open<UIGuildPositionManageWnd>(UIGuildPositionManageWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->OkShown());
    UIEditCtrl* name = w->NameEdit(1);
    UIEditCtrl* tax = w->TaxEdit(1);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(tax, nullptr);
    EXPECT_EQ(std::string(tax->GetText()), "5");
    name->SetText("Falconer");
    w->HandleMessage(name, kWndMsgCommand, UIGuildPositionManageWnd::kCmdName, 0, 0, 0);
    tax->SetText("75");
    w->HandleMessage(tax, kWndMsgCommand, UIGuildPositionManageWnd::kCmdTax, 0, 0, 0);
    EXPECT_EQ(std::string(tax->GetText()), "50") << "the corrected value shows";
    w->HandleMessage(w->RightBox(1, 2), kWndMsgCommand, UIGuildPositionManageWnd::kCmdRight, 1, 0, 0);
    ASSERT_EQ(w->Pending().size(), 1u);
    const GuildPositionInfo& p = w->Pending().at(1);
    EXPECT_EQ(p.name, "Falconer");
    EXPECT_EQ(p.positionValue2, 50);
    EXPECT_EQ(p.rightBit8, 1);
    EXPECT_TRUE(w->OkShown());
    asked.clear();
    w->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
    EXPECT_EQ(asked, (std::vector<int>{kReqGuildPositionInfo}));
    ASSERT_EQ(sentEdits.size(), 1u);
    EXPECT_EQ(sentEdits.at(1).name, "Falconer");
    EXPECT_TRUE(w->Pending().empty());
    EXPECT_FALSE(w->OkShown());
    EXPECT_TRUE(w->OkLocked());
    for (int i = 0; i < 25 && w->OkLocked(); ++i) Frame();
    EXPECT_FALSE(w->OkLocked());
  });
}

TEST_F(GuildPositionTab, ARefreshDropsTheEditsAndTakesTheListAgain) {
  InMode([&] {
    auto* w = Open<UIGuildPositionManageWnd>(UIGuildPositionManageWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    w->TaxEdit(2)->SetText("20");
    w->HandleMessage(w->TaxEdit(2), kWndMsgCommand, UIGuildPositionManageWnd::kCmdTax, 0, 0, 0);
    ASSERT_EQ(w->Pending().size(), 1u);
    GuildInfo.positions.push_back(GuildPositionOf(3, "Guest", 0));
    w->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
    EXPECT_TRUE(w->Pending().empty());
    EXPECT_EQ(w->Positions().size(), 4u);
    EXPECT_EQ(std::string(w->TaxEdit(2)->GetText()), "10");
    EXPECT_FALSE(w->OkShown());
  });
}

TEST_F(GuildPositionTab, AMemberWhoIsNotTheMasterGetsNoControls) {
  GuildInfo.isMaster = 0;
  InMode([&] {
    auto* w = Open<UIGuildPositionManageWnd>(UIGuildPositionManageWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->NameEdit(0), nullptr);
    EXPECT_EQ(w->TaxEdit(0), nullptr);
    EXPECT_EQ(w->RightBox(0, 0), nullptr);
    asked.clear();
    w->HandleMessage(nullptr, kWndMsgCommand, UIGuildPositionManageWnd::kCmdTax, 0, 0, 0);
    w->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
    EXPECT_TRUE(w->Pending().empty());
    EXPECT_TRUE(asked.empty());
    Frame();
  });
}

}  // namespace
