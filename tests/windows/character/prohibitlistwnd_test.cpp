// The chat-ban list (window 103): the records of the shown account that this character ordered, the
// time line's numbers, a record appended while it is open, and its commands by the player's rights.
#include "windows/character/prohibitlistwnd.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "context/chatbanlog.h"
#include "context/playerstate.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "dialog_fixture.h"
#include "ui/windowids.h"
#include "windows/dialog/smalldialogs.h"

namespace {

ChatBanRecord BanRecord(int32_t account, const char* target, const char* issuer, uint32_t minutes) {
  ChatBanRecord record;
  record.targetAccountId = account;
  record.minutes = minutes;
  record.date = 2011 * 65536 + 3 * 256 + 5;
  record.time = 7 * 65536 + 8 * 256 + 9;
  std::snprintf(record.targetName, sizeof(record.targetName), "%s", target);
  std::snprintf(record.issuerName, sizeof(record.issuerName), "%s", issuer);
  return record;
}

class ProhibitListWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    ContextPlayer()->SetCharacterName("Judge");
    ContextPlayer()->m_accountId = 500;
  }
  void TearDown() override {
    ClientInfo.AdminAccountIds.clear();
    ClientInfo.YellowAccountIds.clear();
    DialogWindowTest::TearDown();
  }
  UIProhibitListWnd* OpenFor(int32_t account) {
    auto* list = Open<UIProhibitListWnd>(kWindowIdProhibitList);
    if (list) list->HandleMessage(nullptr, kWndMsgSetUp, account, 0, 0, 0);
    return list;
  }
};

TEST_F(ProhibitListWindow, ItListsTheAccountsBansOfThisCharacter) {
  std::vector<ChatBanRecord>& log = ContextChatBans()->m_chatBanLog;
  log = {BanRecord(77, "Loud", "Judge", 10), BanRecord(78, "Other", "Judge", 20), BanRecord(77, "Loud", "Elder", 30),
         BanRecord(77, "Loud", "Judge", 40)};
  UIProhibitListWnd* list = OpenFor(77);
  ASSERT_NE(list, nullptr);
  const std::vector<const ChatBanRecord*> shown = list->ShownRecords();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->minutes, 10u);
  EXPECT_EQ(shown[1]->minutes, 40u);
  // "ProhibitTime : 10분   LogTime : 2011년 3월 5일   7시 8분 9초"
  EXPECT_EQ(UIProhibitListWnd::TimeLine(*shown[0]),
            "ProhibitTime : 10\xBA\xD0   LogTime : 2011\xB3\xE2 3\xBF\xF9 5\xC0\xCF   7\xBD\xC3 8\xBA\xD0 9\xC3\xCA");
  // A record appended while it is open shows at once.
  log.push_back(BanRecord(77, "Loud", "Judge", 50));
  Frame();
  EXPECT_EQ(list->ShownRecords().size(), 3u);
  // Enter and Esc leave it open; its close button closes it.
  list->HandleMessage(nullptr, kWndMsgEsc, 0, 0, 0, 0);
  Frame();
  EXPECT_EQ(Manager().GetKeptWindow(kWindowIdProhibitList), list);
  Command(list, kBtnClose);
  Frame();
  EXPECT_EQ(Manager().GetKeptWindow(kWindowIdProhibitList), nullptr);
}

struct BanCommandCase {
  const char* name;
  bool yellow;
  bool admin;
  intptr_t row;
  bool asksCount;  // a count window opens
  std::vector<std::pair<int, intptr_t>> sent;
};

TEST_F(ProhibitListWindow, CommandsFollowThePlayersRights) {
  const BanCommandCase cases[] = {
      {"order by a yellow player", true, false, 0, true, {}},
      {"lift by a yellow player", true, false, 1, false, {}},
      {"shorten by a yellow player", true, false, 2, false, {}},
      {"order by an administrator", false, true, 0, false, {}},
      {"lift by an administrator", false, true, 1, false, {{kReqChatBanDecrease, UIProhibitListWnd::kLiftMinutes}}},
      {"shorten by an administrator", false, true, 2, true, {}},
      {"another row", true, true, 3, false, {}},
  };
  for (const BanCommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClientInfo.YellowAccountIds = c.yellow ? std::vector<int32_t>{500} : std::vector<int32_t>{};
    ClientInfo.AdminAccountIds = c.admin ? std::vector<int32_t>{500} : std::vector<int32_t>{};
    bool counted = false;
    const auto got = InMode(
        [&] {
          UIProhibitListWnd* list = OpenFor(77);
          ASSERT_NE(list, nullptr);
          const size_t before = Manager().GetWindowIds().size();
          list->HandleMessage(nullptr, kWndMsgEntryPicked, c.row, 0, 0, 0);
          counted = Manager().GetWindowIds().size() > before;
          Manager().RemoveAllWindows();
        },
        kModeGame);
    EXPECT_EQ(counted, c.asksCount);
    EXPECT_EQ(got, c.sent);
  }
}

}  // namespace
