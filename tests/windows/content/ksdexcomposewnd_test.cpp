// The letter being written: the send checks refuse in their order with their notices and send
// nothing, the fee counts every attachment and 2 % of the amount, the name check's lengths, and a
// letter that passes hands the game mode the confirmed receiver, title, text and amount; item links
// go at the body's end (three at most), are sent as links and go when their text is deleted.
#include "windows/content/ksdexcomposewnd.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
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
#include "ui/controls/editctrl3.h"
#include "ui/controls/editvariants.h"
#include "ui/draggeditem.h"
#include "ui/mailsendvalues.h"
#include "ui/uihooks.h"
#include "windows/character/dialog_fixture.h"
#include "windows/item/itemdrag.h"

namespace {

class KsdexCompose : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    LoadMsgStringTable();
    context->m_money = 10000;
    observed = [this](int message, intptr_t a1, intptr_t) {
      if (message == kReqSendMail && a1) sentMails.push_back(*reinterpret_cast<const MailSendValues*>(a1));
    };
  }
  void TearDown() override {
    if (MailState* slots = ContextMail()) slots->Reset();
    DialogWindowTest::TearDown();
  }
  void Attach(int count) {
    for (int i = 0; i < count; ++i) {
      CItemRecord item;
      item.m_count = 1;
      item.m_index = 20 + i;
      item.SetItemNumber(501 + i);
      ContextMail()->PutMailAttachment(item);
    }
  }
  // Opened, the receiver confirmed unless told otherwise, the fields typed.
  UIKsdexComposeWnd* Write(const char* title, const char* body, const char* raru, bool confirmed = true) {
    auto* letter = Open<UIKsdexComposeWnd>(kWindowIdMailCompose);
    if (!letter) return nullptr;
    letter->SetReceiverName("Ann");
    if (confirmed) letter->SetReceiverInfo(150001, 0, 12, "Ann");
    letter->TitleEdit()->SetText(title);
    letter->BodyEdit()->SetText(body);
    letter->RaruEdit()->SetText(raru);
    return letter;
  }
  std::string LastLine() { return Manager().ChatLines().empty() ? "" : Manager().ChatLines().back(); }

  std::vector<MailSendValues> sentMails;
};

struct SendCheckCase {
  const char* name;
  const char* title;
  const char* body;
  const char* raru;
  int attachments;
  bool confirmed;
  int notice;  // 0: sent
};
void PrintTo(const SendCheckCase& c, std::ostream* os) { *os << c.name; }

class KsdexComposeSend : public KsdexCompose, public testing::WithParamInterface<SendCheckCase> {};

TEST_P(KsdexComposeSend, ChecksRefuseInOrderAndSendNothing) {
  const SendCheckCase& c = GetParam();
  Attach(c.attachments);
  InMode([&] {
    UIKsdexComposeWnd* letter = Write(c.title, c.body, c.raru, c.confirmed);
    ASSERT_NE(letter, nullptr);
    letter->HandleMessage(nullptr, kWndMsgCommand, UIKsdexComposeWnd::kCmdSend, 0, 0, 0);
  });
  if (c.notice == 0) {
    EXPECT_EQ(sentMails.size(), 1u);
  } else {
    EXPECT_TRUE(sentMails.empty());
    EXPECT_EQ(LastLine(), GetMsgString(c.notice));
  }
}

INSTANTIATE_TEST_SUITE_P(Checks, KsdexComposeSend,
                         testing::Values(SendCheckCase{"titleOfThree", "abc", "hi", "0", 0, true, 2596},
                                         SendCheckCase{"titleOfFour", "abcd", "hi", "0", 0, true, 0},
                                         SendCheckCase{"moreThanTheMoney", "abcd", "hi", "10,001", 0, true, 2613},
                                         SendCheckCase{"amountPlusFee", "abcd", "hi", "9,900", 0, true, 2643},
                                         SendCheckCase{"feeAloneTooHigh", "abcd", "hi", "0", 5, true, 2643},
                                         SendCheckCase{"noIdCode", "abcd", "hi", "0", 0, false, 2611}),
                         [](const testing::TestParamInfo<SendCheckCase>& info) { return info.param.name; });

TEST_F(KsdexCompose, FeeIsPerAttachmentAndTwoPercent) {
  Attach(1);
  InMode([&] {
    UIKsdexComposeWnd* letter = Write("abcd", "hi", "1,000");
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->GetRaruAmount(), 1000);
    EXPECT_EQ(letter->ComputeFee(), 2520);
    letter->RaruEdit()->SetText("0");
    EXPECT_EQ(letter->ComputeFee(), 2500) << "the fee per attachment stays";
  });
}

TEST_F(KsdexCompose, ALinkTagInTheBodyEmptiesItInRed) {
  InMode([&] {
    UIKsdexComposeWnd* letter = Write("abcd", "see <ITEML>x</ITEML>", "0");
    ASSERT_NE(letter, nullptr);
    letter->HandleMessage(nullptr, kWndMsgCommand, UIKsdexComposeWnd::kCmdSend, 0, 0, 0);
    EXPECT_STREQ(letter->BodyEdit()->GetText(), "");
  });
  EXPECT_TRUE(sentMails.empty());
  EXPECT_EQ(LastLine(), GetMsgString(3042));
  EXPECT_EQ(Manager().ChatLineColors().back(), 0x0000FFu);
}

TEST_F(KsdexCompose, AValidLetterCarriesTheConfirmedReceiverAndTheAmount) {
  InMode([&] {
    UIKsdexComposeWnd* letter = Write("Lunch?", "At noon", "1,234");
    ASSERT_NE(letter, nullptr);
    letter->HandleMessage(nullptr, kWndMsgCommand, UIKsdexComposeWnd::kCmdSend, 0, 0, 0);
  });
  ASSERT_EQ(sentMails.size(), 1u);
  EXPECT_EQ(sentMails[0].firstValue, 150001);
  EXPECT_EQ(sentMails[0].receiver, "Ann");
  EXPECT_EQ(sentMails[0].title, "Lunch?");
  EXPECT_EQ(sentMails[0].text, "At noon");
  EXPECT_EQ(sentMails[0].raru, 1234);
}

TEST_F(KsdexCompose, ItemLinksGoAtTheBodysEndAreSentAsLinksAndAFourthIsRefused) {
  const std::pair<int, const char*> names[] = {{1201, "Knife"}, {1101, "Sword"}, {1701, "Bow"}, {1750, "Arrow"}};
  for (const auto& [id, name] : names) ItemTables().items[id].identifiedName = name;
  std::string bodyAfterLinks;
  size_t tagsAfterLinks = 0;
  size_t tagsAfterOneWent = 0;
  bool tagsGoWithTheirText = false;
  InMode([&] {
    UIKsdexComposeWnd* letter = Write("Lunch?", "Look", "");
    ASSERT_NE(letter, nullptr);
    for (const auto& [id, name] : names) {
      CItemRecord item;
      item.SetItemNumber(id);
      item.m_isIdentified = 1;
      letter->InsertItemLink(item);
    }
    bodyAfterLinks = letter->BodyEdit()->GetText();
    tagsAfterLinks = letter->ItemTags() ? letter->ItemTags()->Tags().size() : 0;
    letter->OnDraw();
    letter->HandleMessage(nullptr, kWndMsgCommand, UIKsdexComposeWnd::kCmdSend, 0, 0, 0);
    letter->BodyEdit()->SetText("Look<Knife><Sword>");
    letter->OnDraw();
    tagsAfterOneWent = letter->ItemTags() ? letter->ItemTags()->Tags().size() : 0;
    // A draw drops one tag at most: the field draws again while tags are left to drop.
    letter->BodyEdit()->SetText("Look");
    for (int frame = 0; frame < 3 && letter->ItemTags(); ++frame) letter->OnDraw();
    tagsGoWithTheirText = letter->ItemTags() == nullptr && letter->BodyToSend() == "Look";
  });
  for (const auto& [id, name] : names) ItemTables().items.erase(id);
  EXPECT_EQ(bodyAfterLinks, "Look<Knife><Sword><Bow>");
  EXPECT_EQ(tagsAfterLinks, 3u);
  ASSERT_EQ(sentMails.size(), 1u);
  EXPECT_NE(sentMails[0].text.find("<ITEML>"), std::string::npos) << sentMails[0].text;
  EXPECT_EQ(sentMails[0].text.find("<Knife>"), std::string::npos) << sentMails[0].text;
  EXPECT_EQ(tagsAfterOneWent, 2u);
  EXPECT_TRUE(tagsGoWithTheirText);
}

TEST_F(KsdexCompose, HoverOverAnAttachmentShowsItsBalloon) {
  ItemTables().items[501].unidentifiedName = "Potion";
  Attach(1);
  std::string overItem, overEmpty = "unset";
  InMode([&] {
    auto* letter = Open<UIKsdexComposeWnd>(kWindowIdMailCompose);
    ASSERT_NE(letter, nullptr);
    CMode* mode = CModeRunner::CurrentMode();
    letter->OnMouseHover(30 + 34 + 5, 320);  // the second slot holds nothing
    overEmpty = mode->m_balloon ? mode->m_balloon->Text() : "";
    letter->OnMouseHover(30 + 5, 320);
    overItem = mode->m_balloon ? mode->m_balloon->Text() : "";
  });
  ItemTables().items.erase(501);
  EXPECT_EQ(overEmpty, "");
  EXPECT_EQ(overItem, "Potion");
}

struct ComposeDropCase {
  const char* name;
  int32_t kind;
  int32_t count;
  int message;  // 0: dropped; else the message the letter gets
  std::vector<std::pair<int, intptr_t>> modeMessages;
  bool asksTheAmount;
};
void PrintTo(const ComposeDropCase& c, std::ostream* os) { *os << c.name; }

class KsdexComposeDrop : public KsdexCompose, public testing::WithParamInterface<ComposeDropCase> {};

TEST_P(KsdexComposeDrop, ADropAttachesOneAskForMoreAndADetachPutsBack) {
  const ComposeDropCase& c = GetParam();
  bool asked = false;
  const auto messages = InMode([&] {
    auto* letter = Open<UIKsdexComposeWnd>(kWindowIdMailCompose);
    ASSERT_NE(letter, nullptr);
    UIActiveDrag drag;
    drag.fields.words[kDragWordKind] = c.kind;
    drag.fields.words[kDragWordIndex] = 7;
    drag.fields.words[kDragWordCount] = c.count;
    if (c.message == 0) letter->OnDrop(10, 200, &drag);
    else letter->HandleMessage(nullptr, c.message, 0, 0, 0, 0);
    asked = Manager().FindWindowById(kWindowIdItemDropCount) != nullptr;
  });
  EXPECT_EQ(messages, c.modeMessages);
  EXPECT_EQ(asked, c.asksTheAmount);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, KsdexComposeDrop,
    testing::Values(
        ComposeDropCase{"OneFromTheInventory", kDragFromInventory, 1, 0, {{kReqMailItem, 7}, {kReqEndDrag, 0}}, false},
        ComposeDropCase{"FiveAskTheAmount", kDragFromInventory, 5, 0, {}, true},
        ComposeDropCase{"FromTheStorageEnds", kDragFromStorage, 1, 0, {{kReqEndDrag, 0}}, false},
        ComposeDropCase{"TheAmountGiven",
                        kDragFromInventory,
                        3,
                        UIKsdexComposeWnd::kMsgAttachDragged,
                        {{kReqMailItem, 7}, {kReqEndDrag, 0}},
                        false},
        ComposeDropCase{"ADetach",
                        kDragFromMail,
                        2,
                        UIKsdexComposeWnd::kMsgDetachDragged,
                        {{kReqRequestA06, 7}, {kReqEndDrag, 0}},
                        false}));

TEST_F(KsdexCompose, APressOnAnAttachmentLiftsItAsTheMailsAndElsewhereNothing) {
  Attach(2);
  std::vector<std::pair<int32_t, int32_t>> lifted;  // kind, inventory index
  GetUIHooks().startItemDrag = [&lifted](int32_t kind, const CItemRecord& record, int32_t, int32_t) {
    lifted.push_back({kind, record.m_index});
  };
  InMode([&] {
    auto* letter = Open<UIKsdexComposeWnd>(kWindowIdMailCompose);
    ASSERT_NE(letter, nullptr);
    letter->OnLButtonDown(30 + 34 * 1 + 5, 320);
    letter->OnLButtonDown(30 + 34 * 3 + 5, 320);  // an empty slot
    letter->OnLButtonDown(150, 200);              // the body
  });
  ResetUIHooks();
  EXPECT_EQ(lifted, (std::vector<std::pair<int32_t, int32_t>>{{kDragFromMail, 21}}));
}

struct NameCheckCase {
  const char* name;
  std::string typed;
  std::vector<int> notices;
  bool asks;
};
void PrintTo(const NameCheckCase& c, std::ostream* os) { *os << c.name; }

class KsdexComposeName : public KsdexCompose, public testing::WithParamInterface<NameCheckCase> {};

TEST_P(KsdexComposeName, NameCheckAsksOnlyForAPlainNameOfOneTo23Bytes) {
  const NameCheckCase& c = GetParam();
  size_t before = 0;
  InMode([&] {
    auto* letter = Open<UIKsdexComposeWnd>(kWindowIdMailCompose);
    ASSERT_NE(letter, nullptr);
    sent.clear();
    before = Manager().ChatLines().size();
    letter->ReceiverEdit()->SetText(c.typed.c_str());
    letter->HandleMessage(nullptr, kWndMsgCommand, UIKsdexComposeWnd::kCmdNameCheck, 0, 0, 0);
  });
  std::vector<std::string> expected;
  for (int id : c.notices) expected.push_back(GetMsgString(id));
  const std::vector<std::string>& lines = Manager().ChatLines();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()), expected);
  if (c.asks) {
    std::vector<uint8_t> packet = kestest::Packet(kPacket0A13, {});
    kestest::Field(packet, c.typed, 24);
    EXPECT_EQ(sent, (std::vector<std::vector<uint8_t>>{packet}));
  } else {
    EXPECT_TRUE(sent.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Names, KsdexComposeName,
                         testing::Values(NameCheckCase{"plain", "Ann", {}, true},
                                         NameCheckCase{"of23", std::string(23, 'a'), {}, true},
                                         NameCheckCase{"of24", std::string(24, 'a'), {2599, 2595}, false},
                                         NameCheckCase{"empty", "", {2595}, false},
                                         NameCheckCase{"linkTag", "<NAVIL>x", {2812}, false}),
                         [](const testing::TestParamInfo<NameCheckCase>& info) { return info.param.name; });

}  // namespace
