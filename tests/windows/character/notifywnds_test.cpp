// The notices: the level and quest buttons open their windows, and the item strip sizes itself to
// its text, shows the last item and goes 5,000 ms after it.
#include "windows/character/notifywnds.h"

#include <gtest/gtest.h>

#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "support/ui_harness.h"

namespace {

class NoticeWindows : public kestest::UiHarness {
 protected:
  UINotifyItemObtainWnd* ItemNotice() {
    return dynamic_cast<UINotifyItemObtainWnd*>(Manager().CreateWindowById(UINotifyItemObtainWnd::kWindowId));
  }
  // What the pick-up handler sends: the flag, the amount with the item number, then the record.
  static void Obtain(UIWindow& notice, const CItemRecord& item, int32_t amount) {
    notice.HandleMessage(nullptr, kWndMsgIdentified, item.m_isIdentified, 0, 0, 0);
    notice.HandleMessage(nullptr, kWndMsgItemCount, 0, amount, reinterpret_cast<intptr_t>(item.m_itemNumber.c_str()),
                         0);
    notice.HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&item), 0, 0, 0);
  }
  static CItemRecord Item(int32_t number, const char* name) {
    CItemRecord item;
    item.SetItemNumber(number);
    item.m_isIdentified = 1;
    item.SetName(name);
    return item;
  }
};

TEST(NoticeStrip, TheWidthIsTheTextsRoundedUpToTwentyEights) {
  struct Case {
    int text;
    int width;
  } cases[] = {{10, 84}, {0, 56}, {30, 84}, {31, 112}, {58, 112}};
  for (const Case& c : cases) EXPECT_EQ(UINotifyItemObtainWnd::StripWidth(c.text), c.width) << c.text;
}

TEST_F(NoticeWindows, TwoItemsMakeOneStripThatShowsTheSecond) {
  UINotifyItemObtainWnd* notice = ItemNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->IsPickable()) << "the mouse passes through it";
  Obtain(*notice, Item(501, "Red Potion"), 3);
  clock.Advance(4000);
  const CItemRecord second = Item(502, "Orange Potion");
  ASSERT_EQ(ItemNotice(), notice) << "one strip";
  Obtain(*notice, second, 2);
  EXPECT_EQ(notice->IconName(), "502");
  EXPECT_EQ(notice->Item().m_itemNumber, "502");
  const std::string text =
      FormatMessageText(GetMsgString(UINotifyItemObtainWnd::kMsgItem), {second.GetDisplayName(), 2});
  EXPECT_EQ(notice->NoticeText(), text) << "the name of the record that came last";
  EXPECT_EQ(notice->GetWidth(), UINotifyItemObtainWnd::StripWidth(notice->GetTextWidth(text.c_str(), 0, 0, 12, 0)));
  // It lives 5,000 ms from the second item.
  clock.Advance(UINotifyItemObtainWnd::kLifeMs);
  Frame();
  EXPECT_EQ(Manager().FindWindowById(UINotifyItemObtainWnd::kWindowId), notice);
  clock.Advance(100);
  Frame();
  Frame();
  EXPECT_EQ(Manager().FindWindowById(UINotifyItemObtainWnd::kWindowId), nullptr);
}

// One potion bought into a stack of three: the record says 4, the strip 1, as the chat line does.
TEST_F(NoticeWindows, TheStripShowsTheAmountObtainedNotTheStack) {
  UINotifyItemObtainWnd* notice = ItemNotice();
  ASSERT_NE(notice, nullptr);
  CItemRecord stack = Item(501, "Red Potion");
  stack.m_count = 4;
  Obtain(*notice, stack, 1);
  EXPECT_EQ(notice->AmountText(), FormatMessageText(GetMsgString(UINotifyItemObtainWnd::kMsgAmount), {1}));
  EXPECT_EQ(notice->NoticeText(),
            FormatMessageText(GetMsgString(UINotifyItemObtainWnd::kMsgItem), {stack.GetDisplayName(), 1}));
}

TEST_F(NoticeWindows, TheLifeHoldsAcrossTheClocksWrap) {
  clock.Set(0xFFFFFFFFu - 1000);
  UINotifyItemObtainWnd* notice = ItemNotice();
  ASSERT_NE(notice, nullptr);
  Obtain(*notice, Item(501, "Red Potion"), 1);
  clock.Advance(3000);  // past the wrap
  Frame();
  EXPECT_EQ(Manager().FindWindowById(UINotifyItemObtainWnd::kWindowId), notice);
  clock.Advance(2100);
  Frame();
  Frame();
  EXPECT_EQ(Manager().FindWindowById(UINotifyItemObtainWnd::kWindowId), nullptr);
}

TEST_F(NoticeWindows, MoneyShowsItsAmountGroupedWithoutAnIcon) {
  UINotifyItemObtainWnd* notice = ItemNotice();
  ASSERT_NE(notice, nullptr);
  notice->HandleMessage(nullptr, kWndMsgItemCount, 1, 1234, reinterpret_cast<intptr_t>("501"), 0);
  EXPECT_TRUE(notice->IsMoney());
  EXPECT_EQ(notice->IconName(), "");
  EXPECT_EQ(notice->NoticeText(), FormatMessageText(GetMsgString(UINotifyItemObtainWnd::kMsgMoney), {"1,234"}));
}

TEST_F(NoticeWindows, TheLevelButtonRestoresAMinimisedStatusWindowAndRaisesIt) {
  UIWindow* status = Manager().CreateWindowById(kWindowIdStatus);
  ASSERT_NE(status, nullptr);
  status->HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kMinimizeButtonId, 0, 0, 0);
  ASSERT_EQ(status->GetHeight(), UINotifyLevelUpWnd::kMinimisedHeight);
  UIWindow* notice = Manager().CreateWindowById(UINotifyLevelUpWnd::kWindowId);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->GetX(), kScreenWidth - 43);
  EXPECT_EQ(notice->GetY(), kScreenHeight - 43);
  notice->HandleMessage(nullptr, kWndMsgCommand, UINotifyLevelUpWnd::kButtonId, 0, 0, 0);
  EXPECT_NE(status->GetHeight(), UINotifyLevelUpWnd::kMinimisedHeight);
  ASSERT_FALSE(Manager().Windows().empty());
  EXPECT_EQ(Manager().Windows().back(), status) << "in front";
  Frame();
  EXPECT_EQ(Manager().FindWindowById(UINotifyLevelUpWnd::kWindowId), nullptr) << "the request closed the notice";
  // A normal one is only raised.
  Manager()
      .CreateWindowById(UINotifyLevelUpWnd::kWindowId)
      ->HandleMessage(nullptr, kWndMsgCommand, UINotifyLevelUpWnd::kButtonId, 0, 0, 0);
  EXPECT_NE(status->GetHeight(), UINotifyLevelUpWnd::kMinimisedHeight);
}

TEST_F(NoticeWindows, TheJobAndQuestButtonsOpenTheirWindows) {
  struct Case {
    int notice;
    int target;
  } cases[] = {{UINotifyJobLevelUpWnd::kWindowId, kWindowIdNewSkillList},
               {UINotifyQuestWnd::kWindowId, kWindowIdRenewQuest}};
  for (const Case& c : cases) {
    UIWindow* notice = Manager().CreateWindowById(c.notice);
    ASSERT_NE(notice, nullptr) << c.notice;
    EXPECT_EQ(notice->GetChildren().size(), 1u) << "the button is the whole window";
    notice->HandleMessage(nullptr, kWndMsgCommand, UINotifyLevelUpWnd::kButtonId + 1, 0, 0, 0);
    EXPECT_EQ(Manager().FindWindowById(c.target), nullptr) << "another button does nothing";
    notice->HandleMessage(nullptr, kWndMsgCommand, UINotifyLevelUpWnd::kButtonId, 0, 0, 0);
    UIWindow* target = Manager().FindWindowById(c.target);
    EXPECT_NE(target, nullptr) << c.target;
    if (target) {
      EXPECT_EQ(Manager().Windows().back(), target);
    }
    Frame();
    EXPECT_EQ(Manager().FindWindowById(c.notice), nullptr) << c.notice;
  }
}

}  // namespace
