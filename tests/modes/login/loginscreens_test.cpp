// The login screens on the window manager: a question is a system box, and a question asked while
// one is up answers "cancel" at once instead of stacking a second box.
#include "modes/login/loginscreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "platform/msgbox.h"
#include "support/platform_fixture.h"
#include "ui/uistate.h"

namespace {

// A system box that, while it is up, asks the login screens for another one.
class NestingBoxes final : public plat::IMessageBoxService {
 public:
  int Show(HWND, const std::string& text, const std::string&, UINT) override {
    shown.push_back(text);
    if (shown.size() == 1) {
      openWhileShown = LoginScreens().IsModalBoxOpen();
      nestedAnswer = LoginScreens().MessageBox("second", loginui::kBoxOk);
    }
    return IDNO;
  }

  std::vector<std::string> shown;
  bool openWhileShown = false;
  int nestedAnswer = -1;
};

class WindowMgrLoginScreensTest : public kestest::PlatformTest {};

TEST_F(WindowMgrLoginScreensTest, QuestionWhileABoxIsUpAnswersCancelWithoutASecondBox) {
  NestingBoxes nesting;
  plat::SetMessageBoxService(&nesting);
  const int answer = LoginScreens().MessageBox("first", loginui::kBoxYesNo);
  plat::SetMessageBoxService(&boxes);
  EXPECT_EQ(answer, kBtnNo);
  EXPECT_TRUE(nesting.openWhileShown);
  EXPECT_EQ(nesting.nestedAnswer, kBtnCancel);
  EXPECT_EQ(nesting.shown, std::vector<std::string>{"first"});
  EXPECT_FALSE(LoginScreens().IsModalBoxOpen());
  EXPECT_EQ(UIState.LoginBoxOpen, 0);
}

TEST_F(WindowMgrLoginScreensTest, AfterABoxClosedTheNextOneShows) {
  EXPECT_EQ(LoginScreens().MessageBox("one", loginui::kBoxOk), kBtnOk);
  EXPECT_EQ(LoginScreens().MessageBox("two", loginui::kBoxCancelOnly), kBtnCancel);
  const auto shown = TakeBoxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "one");
  EXPECT_EQ(shown[1].text, "two");
  EXPECT_EQ(shown[0].caption, loginui::kBoxCaption);
}

}  // namespace
