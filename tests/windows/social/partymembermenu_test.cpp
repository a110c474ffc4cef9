// The party member menu the messenger's party list and the small party cards share.
#include "windows/social/partymembermenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/msgstringtable.h"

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

}  // namespace
