// The mailbox: the open request names the smallest ids held, paging stops at the last mail, rows
// keep whole ids and their own tabs, the confirmations delete or take only what may go, replies
// are refused where the mail says so, expired mails leave without a row skipped, Enter searches
// only from the search text, and while loading only the close command works.
#include "windows/content/ksdexinboxwnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "support/request_checks.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uitextbutton.h"
#include "windows/character/dialog_fixture.h"
#include "windows/content/ksdexsystemmgr.h"

namespace {

constexpr int64_t kInboxTestNow = 1700000000;
constexpr int64_t kInboxTestWeek = 7 * 86400;

struct InboxRequest {
  int message;
  intptr_t a1;
  intptr_t a2;
  bool operator==(const InboxRequest&) const = default;
};
void PrintTo(const InboxRequest& r, std::ostream* os) { *os << r.message << "(" << r.a1 << ", " << r.a2 << ")"; }

std::vector<uint8_t> InboxMailPacket(uint16_t id, int64_t mail, uint8_t tab) {
  return kestest::Packet(id, {{static_cast<uint64_t>(mail), 8}, {tab, 1}});
}

class KsdexInbox : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    LoadMsgStringTable();
    if (!InstanceCKsdexSystemMgr()) {
      ASSERT_TRUE(CKsdexSystemMgr::CreateInstance());
      madeMails = true;
    }
    Mails().Clear();
    Mails().m_isListComplete = 0;
    clock.SetUnixTime(kInboxTestNow);
    observed = [this](int message, intptr_t a1, intptr_t a2) { requests.push_back({message, a1, a2}); };
  }
  void TearDown() override {
    Mails().Clear();
    if (madeMails) CKsdexSystemMgr::DestroyInstance();
    DialogWindowTest::TearDown();
  }
  CKsdexSystemMgr& Mails() { return *InstanceCKsdexSystemMgr(); }
  void Hold(int32_t tab, int64_t id, uint8_t flags = 0, const std::string& title = "Hello",
            const std::string& sender = "Maren", int64_t left = kInboxTestWeek) {
    CKsdexMailRecord mail;
    mail.attachFlags = flags;
    mail.title = title;
    mail.sender = sender;
    mail.expiry = kInboxTestNow + left;
    ASSERT_TRUE(Mails().AddMail(tab, id, mail));
  }
  // The inbox made, its list come whole and drawn once.
  UIKsdexInboxWnd* OpenLoaded() {
    auto* inbox = Open<UIKsdexInboxWnd>(kWindowIdMailInbox);
    if (!inbox) return nullptr;
    Mails().m_isListComplete = 1;
    inbox->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    Frame();
    return inbox;
  }
  void Check(UIKsdexInboxWnd* inbox, int row) { inbox->RowCheck(row)->OnLButtonDown(1, 1); }
  std::vector<InboxRequest> Requests(int message) const {
    std::vector<InboxRequest> of;
    for (const InboxRequest& r : requests) {
      if (r.message == message) of.push_back(r);
    }
    return of;
  }
  size_t CountChatLines(int message) {
    size_t n = 0;
    for (const std::string& line : Manager().ChatLines()) n += line == GetMsgString(message);
    return n;
  }

  bool madeMails = false;
  std::vector<InboxRequest> requests;
};

TEST_F(KsdexInbox, OpeningAsksWithTheSmallestIdsOfTabsZeroTwoOne) {
  Hold(0, 50);
  Hold(0, 7);
  Hold(1, 300);
  Hold(2, 0x100000009);
  Hold(2, 0x100000004);
  InMode([&] { ASSERT_NE(Open<UIKsdexInboxWnd>(kWindowIdMailInbox), nullptr); });
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), kestest::Packet(kPacketMailBoxListRequest, {{7, 8}, {0x100000004, 8}, {300, 8}}));
  EXPECT_EQ(Mails().m_isListComplete, 0) << "the inbox waits for the list to come whole";
}

TEST_F(KsdexInbox, PagingStopsAtTheLastMailAndPageZeroKeepsTheChecks) {
  for (int64_t id = 1; id <= 12; ++id) Hold(0, id);
  InMode([&] {
    UIKsdexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(inbox->RowMail(0).id, 12) << "newest first";
    Check(inbox, 2);
    inbox->HandleMessage(nullptr, kWndMsgCommand, UIKsdexInboxWnd::kCmdPreviousPage, 0, 0, 0);
    EXPECT_EQ(inbox->Page(), 0u);
    EXPECT_EQ(inbox->RowCheck(2)->IsChecked(), 1) << "a refused previous page clears nothing";
    inbox->HandleMessage(nullptr, kWndMsgCommand, UIKsdexInboxWnd::kCmdNextPage, 0, 0, 0);
    EXPECT_EQ(inbox->Page(), 1u);
    EXPECT_EQ(inbox->RowCheck(2)->IsChecked(), 0);
    inbox->HandleMessage(nullptr, kWndMsgCommand, UIKsdexInboxWnd::kCmdNextPage, 0, 0, 0);
    EXPECT_EQ(inbox->Page(), 1u) << "(1 + 1) x 6 is not below 12";
    Frame();
    EXPECT_EQ(inbox->RowMail(5).id, 1);
  });
}

TEST_F(KsdexInbox, DeletingTheCheckedSendsOneRequestAndRefusesTheCarrierOnce) {
  Hold(0, 0x100000005);
  Hold(0, 20, CKsdexMailRecord::kItemsAttached);
  InMode([&] {
    UIKsdexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    Check(inbox, 0);
    Check(inbox, 1);
    EXPECT_EQ(inbox->BulkDeleteButton()->GetId(), UIKsdexInboxWnd::kCmdDeleteChecked);
    inbox->HandleMessage(nullptr, kWndMsgCommand, UIKsdexInboxWnd::kCmdDeleteChecked, 0, 0, 0);
  });
  EXPECT_EQ(Requests(kReqMailDelete), (std::vector<InboxRequest>{{kReqMailDelete, 0x100000005, 0}}))
      << "the whole id, never its low 32 bits";
  EXPECT_EQ(CountChatLines(2612), 1u);
  ASSERT_EQ(boxes.size(), 1u);
}

TEST_F(KsdexInbox, DeleteAllAsksWithTheTabCaptionAndSkipsCarriers) {
  Hold(1, 3);
  Hold(1, 4, CKsdexMailRecord::kMoneyAttached);
  Hold(1, 5);
  Mails().m_currentTab = 1;
  InMode([&] {
    UIKsdexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    inbox->HandleMessage(nullptr, kWndMsgCommand, UIKsdexInboxWnd::kCmdDeleteAll, 0, 0, 0);
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(GetMsgString(3546)), std::string::npos) << boxes[0];
  EXPECT_EQ(boxes[0].find("%s"), std::string::npos);
  EXPECT_EQ(Requests(kReqMailDelete), (std::vector<InboxRequest>{{kReqMailDelete, 5, 1}, {kReqMailDelete, 3, 1}}));
  EXPECT_EQ(CountChatLines(2612), 1u);
}

TEST_F(KsdexInbox, TakeAllAsksForItemsThenRaruOfEachMail) {
  constexpr uint8_t kBoth = CKsdexMailRecord::kItemsAttached | CKsdexMailRecord::kMoneyAttached;
  Hold(0, 0x100000005, kBoth);
  Hold(0, 2);
  Hold(0, 1, CKsdexMailRecord::kMoneyAttached);
  InMode([&] {
    UIKsdexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    sent.clear();
    inbox->HandleMessage(nullptr, kWndMsgCommand, UIKsdexInboxWnd::kCmdTakeAll, 0, 0, 0);
  });
  const std::vector<std::vector<uint8_t>> expected = {InboxMailPacket(kPacketMailTakeItemsRequest, 0x100000005, 0),
                                                      InboxMailPacket(kPacketMailTakeRaruRequest, 0x100000005, 0),
                                                      InboxMailPacket(kPacketMailTakeRaruRequest, 1, 0)};
  EXPECT_EQ(sent, expected);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(GetMsgString(3547)), std::string::npos) << boxes[0];
}

TEST_F(KsdexInbox, ANoAnswerTakesNothing) {
  Hold(0, 9, CKsdexMailRecord::kItemsAttached);
  boxAnswer = kBtnNo;
  InMode([&] {
    UIKsdexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    sent.clear();
    Check(inbox, 0);
    inbox->HandleMessage(nullptr, kWndMsgCommand, UIKsdexInboxWnd::kCmdTakeChecked, 0, 0, 0);
  });
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(sent.empty());
}

struct ReplyCase {
  const char* name;
  int32_t tab;
  uint8_t flags;
  const char* title;
  const char* sender;
  bool replies;
};
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

class KsdexInboxReply : public KsdexInbox, public testing::WithParamInterface<ReplyCase> {};

TEST_P(KsdexInboxReply, ReplyOnlyWhereTheMailAllowsIt) {
  const ReplyCase& c = GetParam();
  Hold(c.tab, 0x200000001, c.flags, c.title, c.sender);
  Mails().m_currentTab = c.tab;
  std::string asked;
  observed = [&](int message, intptr_t a1, intptr_t) {
    if (message == kReqNameLookup && a1) asked = reinterpret_cast<const char*>(a1);
    requests.push_back({message, 0, 0});
  };
  InMode([&] {
    UIKsdexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    inbox->HandleMessage(inbox->RowSender(0), kWndMsgTextLeftClick, UIKsdexInboxWnd::kCmdReply, 1, 0, 0);
  });
  EXPECT_EQ(Requests(kReqNameLookup).size(), c.replies ? 1u : 0u);
  EXPECT_EQ(asked, c.replies ? c.sender : "");
}

INSTANTIATE_TEST_SUITE_P(Rules, KsdexInboxReply,
                         testing::Values(ReplyCase{"plain", 0, 0, "Hello", "Maren", true},
                                         ReplyCase{"noReplyFlag", 0, 8, "Hello", "Maren", false},
                                         ReplyCase{"nrMarker", 0, 0, "<NR>Hello", "Maren", false},
                                         ReplyCase{"returnedTab", 2, 0, "Hello", "Maren", false},
                                         ReplyCase{"noticeTab", 1, 0, "Hello", "Maren", false},
                                         ReplyCase{"noSender", 0, 0, "Hello", "", false}),
                         [](const testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

TEST_F(KsdexInbox, ANoReplyTitleHasNoSenderTip) {
  Hold(0, 1, 0, "<NR>Notice", "Maren");
  Hold(0, 2, 0, "Open", "Maren");
  InMode([&] {
    UIKsdexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(inbox->RowSender(0)->m_toolTip, GetMsgString(2701));
    EXPECT_EQ(inbox->RowSender(1)->m_toolTip, "");
    EXPECT_EQ(inbox->RowTitle(1)->m_caption, "Notice") << "the marker is not shown";
  });
}

TEST_F(KsdexInbox, OpeningASearchResultCarriesItsOwnTabAndWholeId) {
  Hold(0, 3, 0, "lunch", "Ann");
  Hold(2, 0x100000005, 0, "lunch back", "Bo");
  Hold(1, 8, 0, "notice", "Cy");
  InMode([&] {
    UIKsdexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    inbox->SearchEdit()->SetText("lunch");
    inbox->HandleMessage(nullptr, kWndMsgCommand, UIKsdexInboxWnd::kCmdSearch, 0, 0, 0);
    EXPECT_TRUE(inbox->InSearchView());
    using Ref = UIKsdexInboxWnd::MailRef;
    EXPECT_EQ(inbox->SearchResult(), (std::vector<Ref>{{0, 3}, {2, 0x100000005}})) << "scan order: tabs 0, 1, 2";
    Frame();
    inbox->HandleMessage(inbox->RowTitle(1), kWndMsgTextLeftClick, UIKsdexInboxWnd::kCmdOpenMail, 5, 0, 0);
  });
  EXPECT_EQ(Requests(kReqMailOpen), (std::vector<InboxRequest>{{kReqMailOpen, 0x100000005, 2}}));
  EXPECT_EQ(Mails().m_currentTab, 0) << "the search tab leaves the manager's tab";
}

TEST_F(KsdexInbox, AnExpiredMailGoesWithoutARowSkipped) {
  Hold(0, 30);
  Hold(0, 20, 0, "late", "Maren", 100);
  Hold(0, 10);
  InMode([&] {
    UIKsdexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(inbox->RowMail(1).id, 20);
    clock.SetUnixTime(kInboxTestNow + 200);
    inbox->Invalidate();
    Frame();
    EXPECT_EQ(Mails().FindMail(0, 20), nullptr);
    EXPECT_EQ(inbox->RowMail(0).id, 30);
    EXPECT_EQ(inbox->RowMail(1).id, 10) << "the next mail takes the expired one's row";
    EXPECT_EQ(inbox->RowMail(2).tab, -1);
    EXPECT_EQ(Mails().GetMailList(0)->size(), 2u);
  });
}

TEST_F(KsdexInbox, EnterSearchesOnlyFromTheSearchText) {
  Hold(0, 3, 0, "lunch", "Ann");
  InMode([&] {
    UIKsdexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    inbox->HandleMessage(inbox->RowTitle(0), kWndMsgEnter, 0, 0, 0, 0);
    EXPECT_FALSE(inbox->InSearchView());
    inbox->HandleMessage(inbox->SearchEdit(), kWndMsgEnter, 0, 0, 0, 0);
    EXPECT_TRUE(inbox->InSearchView());
    EXPECT_EQ(inbox->SearchResult().size(), 1u);
  });
}

TEST_F(KsdexInbox, WhileLoadingOnlyTheCloseCommandWorks) {
  for (int64_t id = 1; id <= 8; ++id) Hold(0, id);
  InMode([&] {
    auto* inbox = Open<UIKsdexInboxWnd>(kWindowIdMailInbox);
    ASSERT_NE(inbox, nullptr);
    sent.clear();
    inbox->HandleMessage(nullptr, kWndMsgCommand, UIKsdexInboxWnd::kCmdNextPage, 0, 0, 0);
    inbox->HandleMessage(nullptr, kWndMsgCommand, UIKsdexInboxWnd::kCmdRefresh, 0, 0, 0);
    inbox->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
    EXPECT_EQ(inbox->Page(), 0u);
    EXPECT_TRUE(sent.empty());
    inbox->HandleMessage(nullptr, kWndMsgCommand, kBtnClose, 0, 0, 0);
    EXPECT_EQ(Manager().GetOpenWindow(kWindowIdMailInbox), nullptr);
  });
  EXPECT_EQ(sent, (std::vector<std::vector<uint8_t>>{kestest::Packet(kPacket09E9, {})}));
}

TEST_F(KsdexInbox, RefreshDisablesTheButtonsUntilTheListComes) {
  Hold(0, 77);
  InMode([&] {
    UIKsdexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    sent.clear();
    inbox->HandleMessage(nullptr, kWndMsgCommand, UIKsdexInboxWnd::kCmdRefresh, 0, 0, 0);
    EXPECT_EQ(inbox->NextPageButton()->m_disabled, 1);
    inbox->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    EXPECT_EQ(inbox->NextPageButton()->m_disabled, 0);
  });
  EXPECT_EQ(sent, (std::vector<std::vector<uint8_t>>{kestest::Packet(kPacket0AC1, {{77, 8}, {0, 8}, {0, 8}})}));
}

}  // namespace
