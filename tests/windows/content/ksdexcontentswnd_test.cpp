// The letter: take buttons only for what the mail carries, a reply only in the general box and
// disabled for a no-reply title, one take request per press until the answer, a delete that asks
// first and refuses a mail that still carries something, and a mail no longer held that leaves
// only a delete that does nothing; a balloon names the item under the pointer.
#include "windows/content/ksdexcontentswnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "context/mailstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/itemtexttables.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "support/request_checks.h"
#include "ui/controls/balloontext.h"
#include "ui/controls/uibutton.h"
#include "windows/character/dialog_fixture.h"
#include "windows/content/ksdexpictures.h"
#include "windows/content/ksdexsystemmgr.h"

namespace {

class KsdexLetter : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    LoadMsgStringTable();
    if (!InstanceCKsdexSystemMgr()) {
      ASSERT_TRUE(CKsdexSystemMgr::CreateInstance());
      madeMails = true;
    }
    Mails().Clear();
    observed = [this](int message, intptr_t a1, intptr_t a2) {
      if (message == kReqMailDelete) deletes.push_back({a1, a2});
      if (message == kReqNameLookup) replies.push_back(a1 ? reinterpret_cast<const char*>(a1) : "");
    };
  }
  void TearDown() override {
    Mails().Clear();
    if (madeMails) CKsdexSystemMgr::DestroyInstance();
    if (MailState* slots = ContextMail()) slots->Reset();
    DialogWindowTest::TearDown();
  }
  CKsdexSystemMgr& Mails() { return *InstanceCKsdexSystemMgr(); }
  // The mail held and read: the manager's current mail, its items in the slots.
  void Read(int32_t tab, int64_t id, uint8_t flags, const std::string& title, int items, int64_t raru) {
    CKsdexMailRecord mail;
    mail.attachFlags = flags;
    mail.title = title;
    mail.sender = "Maren";
    mail.body = "Hello there";
    mail.itemCount = static_cast<uint8_t>(items);
    mail.money = raru;
    Mails().AddMail(tab, id, mail);
    Mails().SetCurrentMail(tab, id);
    for (int i = 0; i < items; ++i) {
      CItemRecord item;
      item.m_count = 1;
      item.SetItemNumber(501 + i);
      ContextMail()->PutMailAttachment(item);
    }
  }
  UIKsdexContentsWnd* OpenLetter() {
    auto* letter = Open<UIKsdexContentsWnd>(kWindowIdMailContents);
    if (letter) letter->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    return letter;
  }
  void Command(UIKsdexContentsWnd* letter, int32_t id) { letter->HandleMessage(nullptr, kWndMsgCommand, id, 0, 0, 0); }

  bool madeMails = false;
  std::vector<std::pair<intptr_t, intptr_t>> deletes;
  std::vector<std::string> replies;
};

struct LetterButtonsCase {
  const char* name;
  int32_t tab;
  uint8_t flags;
  const char* title;
  int items;
  int64_t raru;
  bool takeItems, takeRaru, reply, replyEnabled;
};
void PrintTo(const LetterButtonsCase& c, std::ostream* os) { *os << c.name; }

class KsdexLetterButtons : public KsdexLetter, public testing::WithParamInterface<LetterButtonsCase> {};

TEST_P(KsdexLetterButtons, ButtonsFollowWhatTheMailCarriesAndAllows) {
  const LetterButtonsCase& c = GetParam();
  Read(c.tab, 40, c.flags, c.title, c.items, c.raru);
  InMode([&] {
    UIKsdexContentsWnd* letter = OpenLetter();
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->TakeItemsButton() != nullptr, c.takeItems);
    EXPECT_EQ(letter->TakeRaruButton() != nullptr, c.takeRaru);
    ASSERT_EQ(letter->ReplyButton() != nullptr, c.reply);
    EXPECT_EQ(letter->ReplyButton() && letter->ReplyButton()->m_disabled == 0, c.replyEnabled);
    EXPECT_NE(letter->DeleteButton(), nullptr);
    EXPECT_EQ(letter->Title().find("<NR>"), std::string::npos);
    Command(letter, UIKsdexContentsWnd::kCmdReply);
  });
  EXPECT_EQ(replies.size(), c.replyEnabled ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Mails, KsdexLetterButtons,
                         testing::Values(LetterButtonsCase{"nothingAttached", 0, 0, "Hi", 0, 0, false, false, true,
                                                           true},
                                         LetterButtonsCase{"itemsAndRaru", 0, 6, "Hi", 2, 500, true, true, true, true},
                                         LetterButtonsCase{"noticeTab", 1, 0, "Hi", 0, 0, false, false, false, false},
                                         LetterButtonsCase{"returnedTab", 2, 0, "Hi", 0, 0, false, false, false, false},
                                         LetterButtonsCase{"noReplyFlag", 0, 8, "Hi", 0, 0, false, false, false, false},
                                         LetterButtonsCase{"nrTitle", 0, 0, "<NR>Hi", 0, 0, false, false, true, false}),
                         [](const testing::TestParamInfo<LetterButtonsCase>& info) { return info.param.name; });

TEST_F(KsdexLetter, TakingTwiceBeforeTheAnswerSendsOneRequest) {
  Read(0, 0x100000005, 6, "Hi", 1, 500);
  InMode([&] {
    UIKsdexContentsWnd* letter = OpenLetter();
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->Items().size(), 1u);
    Command(letter, UIKsdexContentsWnd::kCmdTakeItems);
    Command(letter, UIKsdexContentsWnd::kCmdTakeItems);
    Command(letter, UIKsdexContentsWnd::kCmdTakeRaru);
    letter->SetTakeRaruDisabled(false);
    letter->OnRaruTaken();
    Command(letter, UIKsdexContentsWnd::kCmdTakeRaru);
    EXPECT_EQ(letter->Raru(), 0);
  });
  const std::vector<std::vector<uint8_t>> expected = {
      kestest::Packet(kPacketMailTakeItemsRequest, {{0x100000005, 8}, {0, 1}}),
      kestest::Packet(kPacketMailTakeRaruRequest, {{0x100000005, 8}, {0, 1}})};
  EXPECT_EQ(sent, expected);
}

TEST_F(KsdexLetter, DeleteAsksThenSendsTheWholeIdAndCloses) {
  Read(2, 0x100000007, 0, "Back", 0, 0);
  InMode([&] {
    UIKsdexContentsWnd* letter = OpenLetter();
    ASSERT_NE(letter, nullptr);
    Command(letter, UIKsdexContentsWnd::kCmdDelete);
    EXPECT_EQ(Manager().GetOpenWindow(kWindowIdMailContents), nullptr);
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], GetMsgString(356));
  EXPECT_EQ(deletes, (std::vector<std::pair<intptr_t, intptr_t>>{{0x100000007, 2}}));
}

TEST_F(KsdexLetter, DeleteOfACarrierIsRefusedWithoutAsking) {
  Read(0, 12, 4, "Gift", 1, 0);
  InMode([&] {
    UIKsdexContentsWnd* letter = OpenLetter();
    ASSERT_NE(letter, nullptr);
    Command(letter, UIKsdexContentsWnd::kCmdDelete);
  });
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(deletes.empty());
  ASSERT_FALSE(Manager().ChatLines().empty());
  EXPECT_EQ(Manager().ChatLines().back(), GetMsgString(2612));
}

TEST_F(KsdexLetter, AMailNoLongerHeldLeavesADeleteThatDoesNothing) {
  Mails().SetCurrentMail(0, 99);
  InMode([&] {
    UIKsdexContentsWnd* letter = OpenLetter();
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->BodyView(), nullptr);
    EXPECT_EQ(letter->ReplyButton(), nullptr);
    EXPECT_NE(letter->DeleteButton(), nullptr);
    Command(letter, UIKsdexContentsWnd::kCmdDelete);
  });
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(deletes.empty());
  EXPECT_TRUE(sent.empty());
}

TEST_F(KsdexLetter, CloseForgetsTheCurrentMailAndEmptiesTheSlots) {
  Read(0, 5, 4, "Gift", 2, 0);
  InMode([&] {
    UIKsdexContentsWnd* letter = OpenLetter();
    ASSERT_NE(letter, nullptr);
    Command(letter, UIKsdexContentsWnd::kCmdClose);
  });
  EXPECT_EQ(Manager().GetOpenWindow(kWindowIdMailContents), nullptr);
  EXPECT_EQ(Mails().m_currentMailId, 0);
  EXPECT_EQ(ContextMail()->CountMailAttachments(), 0);
}

TEST_F(KsdexLetter, ItemHitTestCoversEachSlotsIcon) {
  Read(0, 5, 4, "Gift", 2, 0);
  InMode([&] {
    UIKsdexContentsWnd* letter = OpenLetter();
    ASSERT_NE(letter, nullptr);
    struct Hit {
      int x, y, item;
    };
    for (const Hit& h : {Hit{31, 320, 0}, Hit{53, 320, 0}, Hit{54, 320, -1}, Hit{65, 309, 1}, Hit{65, 334, -1},
                         Hit{99, 320, -1}, Hit{29, 320, -1}}) {
      EXPECT_EQ(letter->GetItemAt(h.x, h.y), h.item) << h.x << "," << h.y;
    }
  });
}

TEST_F(KsdexLetter, OtherPlayersTextsNeverReachAFormatter) {
  struct Hostile {
    const char* title;
    const char* body;
    const char* shownTitle;
  };
  for (const Hostile& h : {Hostile{"%s%s%n<NR>", "%n%n%s%s", "%s%s%n"}, Hostile{"<MSG>12,%s%n", "<MSG>", nullptr},
                           Hostile{"<NR><NR>", "<NAVIL>prt%s</NAVIL>", "<NR>"}}) {
    Mails().Clear();
    Read(0, 77, 0, h.title, 0, 0);
    InMode([&] {
      UIKsdexContentsWnd* letter = OpenLetter();
      ASSERT_NE(letter, nullptr);
      Frame();
      EXPECT_TRUE(letter->NoReply() == (std::string(h.title).find("<NR>") != std::string::npos)) << h.title;
      if (h.shownTitle) {
        EXPECT_EQ(letter->Title(), h.shownTitle) << h.title;
      }
      letter->HandleMessage(nullptr, kWndMsgCommand, UIKsdexContentsWnd::kCmdClose, 0, 0, 0);
    });
  }
}

TEST(KsdexItemBalloon, TheTextNamesTheItemAndItsOptionsOnlyWhenIdentified) {
  SetMsgStringForTest(2600, "%s [%d options]");
  ItemTables().items[1201].identifiedName = "Knife";
  ItemTables().items[1201].unidentifiedName = "Blade";
  struct BalloonCase {
    uint8_t identified;
    int32_t options;
    std::string text;
  };
  const BalloonCase cases[] = {{1, 0, "Knife"}, {1, 2, "Knife [2 options]"}, {0, 2, "Blade"}};
  for (const BalloonCase& c : cases) {
    CItemRecord item;
    item.SetItemNumber(1201);
    item.m_isIdentified = c.identified;
    item.m_optionCount = c.options;
    EXPECT_EQ(ksdexpictures::ItemBalloonText(item), c.text) << +c.identified << " " << c.options;
  }
  ItemTables().items.erase(1201);
  SetMsgStringForTest(2600, nullptr);
}

TEST_F(KsdexLetter, HoverOverAnItemShowsItsBalloonAndAnEmptySlotNone) {
  ItemTables().items[502].unidentifiedName = "Potion";
  Read(0, 7, CKsdexMailRecord::kItemsAttached, "Gifts", 2, 0);
  std::string overEmpty = "unset", overItem;
  InMode([&] {
    UIKsdexContentsWnd* letter = OpenLetter();
    ASSERT_NE(letter, nullptr);
    CMode* mode = CModeRunner::CurrentMode();
    letter->OnMouseHover(30 + 34 * 3 + 5, 320);  // the fourth slot holds nothing
    overEmpty = mode->m_balloon ? mode->m_balloon->Text() : "";
    letter->OnMouseHover(30 + 34 * 1 + 5, 320);
    overItem = mode->m_balloon ? mode->m_balloon->Text() : "";
  });
  ItemTables().items.erase(502);
  EXPECT_EQ(overEmpty, "");
  EXPECT_EQ(overItem, "Potion");
}

}  // namespace
