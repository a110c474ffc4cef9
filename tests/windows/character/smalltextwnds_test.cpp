// The tool-tip list (window 9) and the skill rename box (window 55).
#include "windows/character/smalltextwnds.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "dialog_fixture.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/listbox.h"
#include "ui/windowids.h"

namespace {

class SmallTextWindows : public kestest::DialogWindowTest {};

TEST_F(SmallTextWindows, TheToolTipListKeepsItsLeastSize) {
  auto* small = new UIToolTipWnd();
  small->Create(40, 40);
  Manager().AddWindow(small);
  ASSERT_NE(small->GetList(), nullptr);
  EXPECT_EQ(small->GetList()->GetWidth(), 20);
  EXPECT_EQ(small->GetList()->GetHeight(), 30);
  EXPECT_EQ(small->GetList()->GetRowCount(), 2);
  // A double click on a row is an OK: the list carries its id.
  EXPECT_EQ(small->GetList()->GetId(), kBtnOk);
}

TEST_F(SmallTextWindows, EitherToolTipButtonRemovesItAndEveryRequestMakesANewOne) {
  for (const int32_t button : {kBtnOk, kBtnCancel, 300}) {
    SCOPED_TRACE(button);
    auto* first = Open<UIToolTipWnd>(kWindowIdToolTip);
    auto* second = Open<UIToolTipWnd>(kWindowIdToolTip);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetList()->GetWidth(), 200 - 24);
    const size_t before = Manager().GetWindowIds().size();
    Command(first, button);
    Frame();
    EXPECT_EQ(Manager().GetWindowIds().size(), button == 300 ? before : before - 1);
    Manager().PostDeleteWindow(second);
    if (button == 300) Manager().PostDeleteWindow(first);
    Frame();
  }
}

struct RenameCase {
  const char* name;
  bool takesSkill;  // message 68 comes first
  const char* typed;
  bool sends;
};

TEST_F(SmallTextWindows, TheRenameBoxSendsTheSkillAndItsNewNameOnlyWhenBothAreThere) {
  const RenameCase cases[] = {
      {"a skill and a name", true, "Big Bash", true},
      {"an empty field", true, "", false},
      {"before any skill", false, "Big Bash", false},
  };
  for (const RenameCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<intptr_t, std::string>> renames;
    observed = [&](int message, intptr_t a1, intptr_t a2) {
      if (message == UISkillNameChangeWnd::kModeMsgRenameSkill)
        renames.emplace_back(a1, reinterpret_cast<const char*>(a2));
    };
    InMode(
        [&] {
          auto* box = Open<UISkillNameChangeWnd>(kWindowIdSkillNameChange);
          ASSERT_NE(box, nullptr);
          EXPECT_EQ(box->GetSkillId(), UISkillNameChangeWnd::kNoSkill);
          if (c.takesSkill) box->HandleMessage(nullptr, kWndMsgSkillRecord, 5, 0, 0, 0);
          box->GetEdit()->SetText(c.typed);
          box->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
          Frame();
          EXPECT_EQ(Manager().GetKeptWindow(kWindowIdSkillNameChange), nullptr);
        },
        kModeGame);
    const std::vector<std::pair<intptr_t, std::string>> expected =
        c.sends ? std::vector<std::pair<intptr_t, std::string>>{{5, c.typed}}
                : std::vector<std::pair<intptr_t, std::string>>{};
    EXPECT_EQ(renames, expected);
    observed = nullptr;
  }
}

TEST_F(SmallTextWindows, EscLeavesTheRenameBoxOpen) {
  auto* box = Open<UISkillNameChangeWnd>(kWindowIdSkillNameChange);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetEdit()->GetWidth(), 280 - 77);
  box->HandleMessage(nullptr, kWndMsgEsc, 0, 0, 0, 0);
  Frame();
  EXPECT_EQ(Manager().GetKeptWindow(kWindowIdSkillNameChange), box);
}

}  // namespace
