// The party windows: who may change the radios, what OK sends for a party to be formed, a named
// party and the leader's change, the refused names, the refresh of window 207, the saved place,
// and the invitation's empty name.
#include "windows/character/partysettingwnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/requestvalues.h"
#include "context/socialextras.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/radiobtn.h"
#include "ui/uirectinfo.h"

namespace {

// A mode that keeps every message with its first three values; texts are copied as they come.
class PartyWindowTestMode : public CMode {
 public:
  using Heard = std::array<intptr_t, 4>;
  PartyWindowTestMode(std::function<void()> body, std::vector<Heard>* heard, std::vector<std::string>* texts)
      : m_body(std::move(body)), m_heard(heard), m_texts(texts) {}
  int RunLoop() override {
    m_body();
    CModeRunner::Quit();
    return 0;
  }
  void UpdateFrame() override {}
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) override {
    m_heard->push_back({message, a1, a2, a3});
    if (message == kReqPartyNameDialog || message == kReqPartyInvite) {
      m_texts->emplace_back(reinterpret_cast<const char*>(a1));
    }
    return 0;
  }

 private:
  std::function<void()> m_body;
  std::vector<Heard>* m_heard;
  std::vector<std::string>* m_texts;
};

using PartyHeard = PartyWindowTestMode::Heard;

class PartyWindows : public kestest::UiHarness {
 protected:
  // The refusals as lines of their own (a message without a text shows no line).
  static constexpr int kPartyTestLines[] = {UIPartySettingWnd::kMsgNotLeader, UIPartySettingWnd::kMsgNameHash,
                                            UIPartySettingWnd::kMsgNameItemLink, UIPartySettingWnd::kMsgNameEmpty,
                                            UIPartyInvitationToWnd::kMsgEmptyInvitee};
  void SetUp() override {
    UiHarness::SetUp();
    m_lineTexts.reserve(std::size(kPartyTestLines));
    for (const int message : kPartyTestLines) {
      m_lineTexts.push_back("party line " + std::to_string(message));
      SetMsgStringForTest(message, m_lineTexts.back().c_str());
    }
  }
  void TearDown() override {
    for (const int message : kPartyTestLines) SetMsgStringForTest(message, nullptr);
    RequestValues.Reset();
    SocialExtras.Reset();
    UiHarness::TearDown();
  }
  void InMode(const std::function<void()>& body) {
    CModeRunner::Reset();
    CModeRunner::SetModeFactory([&](int) -> CMode* { return new PartyWindowTestMode(body, &heard, &texts); });
    CModeRunner::Run(kModeLogin, "scene.rsw");
    CModeRunner::SetModeFactory(nullptr);
    CModeRunner::Reset();
  }
  void JoinParty(int members, bool leader, std::array<int32_t, 3> options) {
    for (int i = 0; i < members; ++i) {
      CPartyMemberRecord member;
      member.m_accountId = static_cast<uint32_t>(100 + i);
      context->m_party.m_partyList.push_back(member);
    }
    RequestValues.m_isPartyLeader = leader ? 1 : 0;
    context->m_party.m_partyOption1 = options[0];
    context->m_party.m_partyOption2 = options[1];
    context->m_party.m_partyOption3 = options[2];
  }
  UIPartySettingWnd* Open(int id) { return dynamic_cast<UIPartySettingWnd*>(Manager().CreateWindowById(id)); }
  static void Click(UIPartySettingWnd& w, int pair, int index) {
    w.HandleMessage(w.Radio(pair, index), kWndMsgCommand, UIPartySettingWnd::kRadioCommand, 0, 0, 0);
  }
  static void Ok(UIWindow& w) { w.HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0); }
  bool IsOpen(int id) { return Manager().FindWindowById(id) != nullptr; }
  // How often the text of the message came as a chat line since line number since (the lines
  // hold the missing pictures' warnings too).
  long SaidSince(size_t since, int message) {
    const std::vector<std::string>& lines = Manager().ChatLines();
    return std::count(lines.begin() + static_cast<std::ptrdiff_t>(std::min(since, lines.size())), lines.end(),
                      std::string(GetMsgString(message)));
  }

  kestest::ScopedClientContext context;
  std::vector<PartyHeard> heard;
  std::vector<std::string> texts;

 private:
  std::vector<std::string> m_lineTexts;
};

TEST(PartySettingRules, NamesAreRefusedHashFirst) {
  const std::pair<const char*, int> cases[] = {
      {"a#<ITEML>", UIPartySettingWnd::kMsgNameHash},
      {"#", UIPartySettingWnd::kMsgNameHash},
      {"a<ITEML>b", UIPartySettingWnd::kMsgNameItemLink},
      {"x</ITEML>", UIPartySettingWnd::kMsgNameItemLink},
      {"", UIPartySettingWnd::kMsgNameEmpty},
      {"Crew", 0},
      {"<ITEM>", 0},
  };
  for (const auto& [name, message] : cases) EXPECT_EQ(UIPartySettingWnd::RefusedNameMessage(name), message) << name;
  const std::pair<int, int> offsets[] = {{245, 70}, {180, 5}, {220, 50}, {200, 0}};
  for (const auto& [height, offset] : offsets) EXPECT_EQ(UIPartySettingWnd::LayoutOffsetFor(height), offset);
}

TEST_F(PartyWindows, AMemberWhoDoesNotLeadChangesNothing) {
  JoinParty(2, false, {1, 0, 1});
  InMode([&] {
    UIPartySettingWnd* w = Open(kWindowIdPartySetting);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetHeight(), 245);
    EXPECT_EQ(w->LayoutOffset(), UIPartySettingWnd::kOffsetInParty);
    const size_t lines = Manager().ChatLines().size();
    for (int pair = 0; pair < 3; ++pair) {
      EXPECT_EQ(w->Radio(pair, 0)->m_enabled, 0) << pair;
      Click(*w, pair, 0);
      EXPECT_EQ(w->Option(pair), pair == 1 ? 0 : 1) << "unchanged";
    }
    // The refusal brings the chat window up, which from then on takes the lines itself.
    EXPECT_TRUE(IsOpen(kWindowIdNewChat));
    EXPECT_EQ(SaidSince(lines, UIPartySettingWnd::kMsgNotLeader), 0);
    Ok(*w);
    EXPECT_FALSE(IsOpen(kWindowIdPartySetting));
  });
  EXPECT_TRUE(heard.empty());
}

TEST_F(PartyWindows, TheLeaderSendsOnlyAChange) {
  struct Case {
    int pair, index;  // the radio clicked, none with pair -1
    std::vector<PartyHeard> sent;
  };
  const Case cases[] = {
      {-1, 0, {}},
      {1, 1, {}},  // already chosen
      {0, 0, {{kReqPartyOptions, 0, 1, 1}}},
      {2, 0, {{kReqPartyOptions, 1, 1, 0}}},
  };
  JoinParty(2, true, {1, 1, 1});
  for (const Case& c : cases) {
    heard.clear();
    InMode([&] {
      UIPartySettingWnd* w = Open(kWindowIdPartySetting);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->Radio(0, 1)->IsChecked(), 1);
      if (c.pair >= 0) {
        Click(*w, c.pair, c.index);
        EXPECT_EQ(w->Radio(c.pair, c.index)->IsChecked(), 1);
      }
      Ok(*w);
    });
    EXPECT_EQ(heard, c.sent) << c.pair << " " << c.index;
  }
}

TEST_F(PartyWindows, WithoutAPartyOkSendsTheLootOptions) {
  InMode([&] {
    UIPartySettingWnd* w = Open(kWindowIdPartySetting);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetHeight(), 180);
    EXPECT_EQ(w->Radio(0, 0), nullptr) << "no experience pair for a party to be formed";
    Click(*w, 2, 1);
    Ok(*w);
    EXPECT_FALSE(IsOpen(kWindowIdPartySetting));
  });
  EXPECT_EQ(heard, (std::vector<PartyHeard>{{kReqPartyCreate, 0, 0, 1}}));
}

TEST_F(PartyWindows, ANamedPartyIsFoundedOnlyWithAnAcceptedName) {
  const std::pair<const char*, int> refused[] = {{"a#<ITEML>", UIPartySettingWnd::kMsgNameHash},
                                                 {"x<ITEML>", UIPartySettingWnd::kMsgNameItemLink},
                                                 {"", UIPartySettingWnd::kMsgNameEmpty}};
  InMode([&] {
    UIPartySettingWnd* w = Open(kWindowIdPartySetting2);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->NameEdit(), nullptr);
    for (const auto& [name, message] : refused) {
      w->NameEdit()->SetText(name);
      const size_t lines = Manager().ChatLines().size();
      Ok(*w);
      EXPECT_EQ(SaidSince(lines, message), 1) << name;
      EXPECT_TRUE(IsOpen(kWindowIdPartySetting2)) << name;
    }
    EXPECT_TRUE(heard.empty());
    w->NameEdit()->SetText("Crew");
    Ok(*w);
    EXPECT_FALSE(IsOpen(kWindowIdPartySetting2));
  });
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0][0], kReqPartyNameDialog);
  EXPECT_EQ(texts, (std::vector<std::string>{"Crew"}));
  EXPECT_EQ(heard[1], (PartyHeard{kReqPartyCreate, 0, 0, 0}));
}

TEST_F(PartyWindows, ARefreshOfTheNamedWindowSetsOnlyItsRadios) {
  UIPartySettingWnd* w = Open(kWindowIdPartySetting2);
  ASSERT_NE(w, nullptr);
  context->m_party.m_partyOption1 = 1;
  context->m_party.m_partyOption2 = 1;
  context->m_party.m_partyOption3 = 0;
  w->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  EXPECT_TRUE(IsOpen(kWindowIdPartySetting2));
  EXPECT_EQ(w->Radio(0, 0), nullptr);
  EXPECT_EQ(w->Radio(1, 1)->IsChecked(), 1);
  EXPECT_EQ(w->Radio(1, 0)->IsChecked(), 0);
  EXPECT_EQ(w->Radio(2, 0)->IsChecked(), 1);
}

TEST_F(PartyWindows, ARefreshClosesTheWindowOfAPartyToBeFormed) {
  UIPartySettingWnd* w = Open(kWindowIdPartySetting);
  ASSERT_NE(w, nullptr);
  w->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  EXPECT_FALSE(IsOpen(kWindowIdPartySetting));
}

TEST_F(PartyWindows, TheSavedPlaceOfTheWindowsOwnSizeIsUsed) {
  struct Case {
    UIRectInfo saved;
    int x, y;
  };
  const Case cases[] = {
      {{40, 50, 130, 220}, 40, 50},
      {{40, 50, 280, 180}, 280, 246},
      {{kScreenWidth - 100, 50, 130, 220}, 280, 246},
  };
  for (const Case& c : cases) {
    UIPartySettingWnd* w = Open(kWindowIdPartySetting2);
    ASSERT_NE(w, nullptr);
    UIRectInfo rect = c.saved;
    w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&rect), 0, 0, 0);
    EXPECT_EQ(w->GetX(), c.x) << c.saved.x << " " << c.saved.width;
    EXPECT_EQ(w->GetY(), c.y);
    w->Move(60, 70);
    w->SaveLayout();
    EXPECT_EQ(rect.x, 60);
    EXPECT_EQ(rect.width, 130);
    EXPECT_EQ(rect.height, 220);
    Manager().CloseWindowById(kWindowIdPartySetting2);
  }
}

TEST_F(PartyWindows, TheInvitationNeedsAName) {
  InMode([&] {
    auto* w = dynamic_cast<UIPartyInvitationToWnd*>(Manager().CreateWindowById(kWindowIdPartyInvitationTo));
    ASSERT_NE(w, nullptr);
    const size_t lines = Manager().ChatLines().size();
    Ok(*w);
    EXPECT_EQ(SaidSince(lines, UIPartyInvitationToWnd::kMsgEmptyInvitee), 1);
    w->InviteeEdit()->SetText("Mira");
    Ok(*w);
    EXPECT_TRUE(IsOpen(kWindowIdPartyInvitationTo)) << "it stays for the next name";
  });
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0][0], kReqPartyInvite);
  EXPECT_EQ(texts, (std::vector<std::string>{"Mira"}));
}

}  // namespace
