// A party member's card: it takes its member's record from the party list when the manager hands it
// its entry, lays its background once for an offline member and three times for an online one,
// and shows the HP news of its own member only.
#include <gtest/gtest.h>

#include <string>

#include "context/contexttypes.h"
#include "context/partystate.h"
#include "context/playerstate.h"
#include "context/requestvalues.h"
#include "context/socialextras.h"
#include "core/shell/messagenumbers.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/gage.h"
#include "ui/windowids.h"
#include "windows/social/minipartywnd.h"

namespace {

class MiniPartyCard : public kestest::UiHarness {
 protected:
  void TearDown() override {
    Manager().RemoveAllWindows();
    SocialExtras.Reset();
    UiHarness::TearDown();
  }
  void AddMember(uint32_t account, const std::string& name, bool offline, int32_t role) {
    CPartyMemberRecord member;
    member.m_isValid = 1;
    member.m_accountId = account;
    member.m_name = name;
    member.m_mapName = "demo_field.rsw";
    member.m_isOffline = offline ? 1 : 0;
    member.m_role = role;
    ContextParty()->m_partyList.push_back(member);
  }
  UIMiniPartyWnd* MakeCard(int32_t account, int32_t slot) {
    auto* card = new UIMiniPartyWnd();
    card->Create(UIMiniPartyWnd::kWidth, UIMiniPartyWnd::kHeight);
    card->m_slot = slot;
    Manager().AddMiniPartyWindow(card);
    MiniPartyEntry entry{1, account, slot};
    card->HandleMessage(nullptr, kWndMsgRefreshData, reinterpret_cast<intptr_t>(&entry), 0, 0, 0);
    return card;
  }

  kestest::ScopedClientContext context;
};

TEST_F(MiniPartyCard, TheCardTakesItsMembersRecordAndShowsItsLevelNameAndMap) {
  AddMember(150201, "Wanderer", false, 0);
  SocialExtras.m_partyMemberDetails[150201] = {1, 10};
  UIMiniPartyWnd* card = MakeCard(150201, 0);
  EXPECT_EQ(card->GetMember().m_name, "Wanderer");
  EXPECT_EQ(card->m_memberId, 150201);
  const std::string text = card->GetInfo()->MemberText();
  EXPECT_EQ(text.rfind("Lv.10 Wanderer(", 0), 0u) << text;
  EXPECT_EQ(text.back(), ')');
  Frame();
  EXPECT_EQ(card->GetBackgroundLayers(), UIMiniPartyWnd::kOnlineLayers);
}

TEST_F(MiniPartyCard, AnOfflineMemberHasOneLayerAndNoGauge) {
  AddMember(7, "Sleeper", true, 1);
  UIMiniPartyWnd* card = MakeCard(7, 1);
  Frame();
  EXPECT_EQ(card->GetBackgroundLayers(), 1);
  EXPECT_EQ(card->GetInfo()->GetGauge()->GetX(), UIMiniPartyInfoWnd::kHiddenAt);
  // HP news of an offline member changes nothing.
  card->HandleMessage(nullptr, kWndMsgCommand, UIMiniPartyWnd::kMemberNews, 7, 50, 100);
  EXPECT_EQ(card->GetInfo()->GetGauge()->GetX(), UIMiniPartyInfoWnd::kHiddenAt);
}

TEST_F(MiniPartyCard, OnlyItsOwnMembersHpReachesTheGauge) {
  AddMember(8, "Aster", false, 1);
  UIMiniPartyWnd* card = MakeCard(8, 0);
  UIPcGage* gauge = card->GetInfo()->GetGauge();
  EXPECT_EQ(gauge->GetX(), UIMiniPartyInfoWnd::kHiddenAt);  // no actor on a map yet
  card->HandleMessage(nullptr, kWndMsgCommand, UIMiniPartyWnd::kMemberNews, 9, 10, 100);
  EXPECT_EQ(gauge->GetX(), UIMiniPartyInfoWnd::kHiddenAt);
  card->HandleMessage(nullptr, kWndMsgCommand, UIMiniPartyWnd::kMemberNews, 8, 30, 120);
  EXPECT_EQ(gauge->GetX(), UIMiniPartyInfoWnd::kGaugeX);
  EXPECT_EQ(gauge->m_bar1Current, 30);
  EXPECT_EQ(gauge->m_bar1Max, 120);
  // The player's own card shows the player's HP on a refresh.
  ContextPlayer()->m_accountId = 8;
  ContextPlayer()->m_hp = 44;
  ContextPlayer()->m_maxHp = 88;
  MiniPartyEntry entry{1, 8, 0};
  card->HandleMessage(nullptr, kWndMsgRefreshData, reinterpret_cast<intptr_t>(&entry), 0, 0, 0);
  EXPECT_EQ(gauge->m_bar1Current, 44);
  EXPECT_EQ(gauge->m_bar1Max, 88);
}

TEST_F(MiniPartyCard, TheMenuOffersTheMembersCommandsAndRemovesTheCard) {
  AddMember(8, "Aster", false, 0);
  AddMember(9, "Briar", false, 1);
  ContextPlayer()->m_accountId = 8;
  RequestValues.m_isPartyLeader = 1;
  UIMiniPartyWnd* own = MakeCard(8, 0);
  UIMiniPartyWnd* other = MakeCard(9, 1);
  struct Case {
    UIMiniPartyWnd* card;
    std::vector<int32_t> commands;
  };
  const Case cases[] = {{own, {58, 9, 61}}, {other, {58, 7, 0, 43, 61}}};
  for (const Case& c : cases) {
    c.card->HandleMessage(nullptr, kWndMsgContextMenu, 0, 0, 0, 0);
    std::vector<int32_t> commands;
    for (const PopupMenuEntry& e : c.card->GetInfo()->MenuEntries()) commands.push_back(e.m_id);
    EXPECT_EQ(commands, c.commands);
    EXPECT_NE(Manager().FindWindowById(kWindowIdMenu), nullptr);
  }
  // The last entry removes the card: its entry goes at once, the card at the next input step.
  ContextParty()->AddMiniPartyEntry(9, 1);
  other->HandleMessage(nullptr, kWndMsgMenuChosen, 4, 0, 0, 0);
  EXPECT_FALSE(ContextParty()->HasMiniPartyEntries());
  RequestValues.Reset();
}

}  // namespace
