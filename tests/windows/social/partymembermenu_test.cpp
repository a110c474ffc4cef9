// The party member menu the messenger's party list and the small party cards share.
#include "windows/social/partymembermenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/whisperwnd.h"

namespace {

std::vector<int32_t> Commands(const std::vector<PopupMenuEntry>& menu) {
  std::vector<int32_t> ids;
  for (const PopupMenuEntry& e : menu) ids.push_back(e.m_id);
  return ids;
}

TEST(PartyMemberMenu, AMembersLinesFollowWhoseLineItIsAndWhoLeads) {
  using namespace partymenu;
  const struct {
    bool own;
    bool leader;
    std::vector<int32_t> commands;
  } cases[] = {
      {true, false, {kMail, kLeave}},
      {true, true, {kMail, kLeave}},  // the leader's own line offers no expel or delegate
      {false, false, {kMail, kWhisper}},
      {false, true, {kMail, kWhisper, kExpel, kDelegate}},
  };
  for (const auto& c : cases) {
    std::vector<PopupMenuEntry> menu{{"kept", kRemoveCard}};
    AddMemberLines(menu, c.own, c.leader);
    std::vector<int32_t> expected{kRemoveCard};
    expected.insert(expected.end(), c.commands.begin(), c.commands.end());
    EXPECT_EQ(Commands(menu), expected) << c.own << c.leader;
  }
}

TEST(PartyMemberMenu, EachLineIsCaptionedFromItsOwnMessage) {
  const struct {
    int32_t command;
    int message;
  } captions[] = {{partymenu::kMail, 2808},       {partymenu::kLeave, 96},      {partymenu::kWhisper, 360},
                  {partymenu::kExpel, 97},        {partymenu::kDelegate, 1532}, {partymenu::kAddCard, 3101},
                  {partymenu::kRemoveCard, 3102}, {partymenu::kDelete, 351}};
  for (const auto& c : captions) {
    const std::string text = "caption " + std::to_string(c.message);
    SetMsgStringForTest(c.message, text.c_str());
    std::vector<PopupMenuEntry> menu;
    partymenu::Add(menu, c.command);
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0], PopupMenuEntry(text, c.command));
    SetMsgStringForTest(c.message, nullptr);
  }
  // The invite line is worded by its owner with the friend's name.
  EXPECT_EQ(partymenu::Caption(partymenu::kInvite), "");
}

class PartyMemberWhisper : public kestest::UiHarness {
 protected:
  static constexpr int kMsgFriend = 102;
  void SetUp() override {
    UiHarness::SetUp();
    SetMsgStringForTest(kMsgFriend, "pal");
    CPartyMemberRecord pal;
    pal.m_isValid = 1;
    pal.m_name = "Bobby";
    context->m_friendList.push_back(pal);
  }
  void TearDown() override {
    SetMsgStringForTest(kMsgFriend, nullptr);
    UiHarness::TearDown();
  }
  static CPartyMemberRecord Member(const char* name, uint32_t charId) {
    CPartyMemberRecord member;
    member.m_isValid = 1;
    member.m_name = name;
    member.m_charId = charId;
    return member;
  }
  std::string TitleOf(const std::string& name) {
    const auto it = Manager().m_whisperWindows.find(name);
    const auto* window = it == Manager().m_whisperWindows.end() ? nullptr : dynamic_cast<UIWhisperWnd*>(it->second);
    return window ? window->GetTitle() : "(none)";
  }
  kestest::ScopedClientContext context;
};

TEST_F(PartyMemberWhisper, AFriendsWindowIsSubtitledAsAFriendAndAStrangersIsNot) {
  partymenu::OpenWhisper(Member("Bobby", 31));
  partymenu::OpenWhisper(Member("Wanderer", 32));
  EXPECT_EQ(TitleOf("Bobby"), "Bobby  (pal)  *^_^*");
  EXPECT_EQ(TitleOf("Wanderer"), "Wanderer");
}

}  // namespace
