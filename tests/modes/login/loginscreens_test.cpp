// The login screens on the window manager: a question is the window system's modal box (280 x 120,
// the mode's frames running under it, Enter answering yes), and a question asked while one is up
// answers "cancel" at once instead of stacking a second box.
#include "modes/login/loginscreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3dlib/surface.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/modetypes.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowmgr.h"

namespace {

class WindowMgrLoginScreensTest : public kestest::UiHarness {
 protected:
  UIMessageBox* ModalBox() { return dynamic_cast<UIMessageBox*>(Manager().GetModalWindow()); }
  // Runs the body in the login mode; frame n of the mode runs script(n), then a harness frame.
  void InLogin(std::function<void()> body, std::function<void(int)> script) {
    kestest::RunInMode(kModeLogin, std::move(body), [this, script](int n) {
      script(n);
      Frame();
    });
  }
};

TEST_F(WindowMgrLoginScreensTest, QuestionIsAModalBoxThatEnterAnswersYesAndThatRefusesASecond) {
  int answer = 0, nested = 0;
  bool openWhileShown = false;
  std::vector<std::string> lines;
  std::string caption;
  int width = 0, height = 0;
  InLogin([&] { answer = LoginScreens().MessageBox("first", loginui::kBoxYesNo); },
          [&](int n) {
            if (n != 1) {
              if (n == 2) KeyDown(VK_RETURN);
              return;
            }
            openWhileShown = LoginScreens().IsModalBoxOpen();
            ASSERT_NE(ModalBox(), nullptr);
            lines = ModalBox()->Lines();
            caption = ModalBox()->Caption();
            width = ModalBox()->GetWidth();
            height = ModalBox()->GetHeight();
            nested = LoginScreens().MessageBox("second", loginui::kBoxOk);
          });
  EXPECT_EQ(answer, kBtnYes);
  EXPECT_TRUE(openWhileShown);
  EXPECT_EQ(nested, kBtnCancel);
  EXPECT_EQ(lines, std::vector<std::string>{"first"});  // the second text was not added
  EXPECT_EQ(caption, loginui::kBoxCaption);
  EXPECT_EQ(width, 280);
  EXPECT_EQ(height, 120);
  EXPECT_FALSE(LoginScreens().IsModalBoxOpen());
}

TEST_F(WindowMgrLoginScreensTest, AfterABoxClosedTheNextOneShows) {
  int one = 0, two = 0;
  InLogin(
      [&] {
        one = LoginScreens().MessageBox("one", loginui::kBoxOk);
        two = LoginScreens().MessageBox("two", loginui::kBoxCancelOnly);
      },
      [&](int n) {
        if (n == 1 || n == 3) KeyDown(VK_RETURN);
      });
  EXPECT_EQ(one, kBtnOk);
  EXPECT_EQ(two, kBtnCancel);
}

// The window manager draws the background from its own copy, so the decoded picture goes back to
// the resource cache's owner at once; a picture that something else uses stays.
TEST_F(WindowMgrLoginScreensTest, TheDecodedBackgroundGoesBackOnceCopiedUnlessInUse) {
  const std::string name = "login_back.bmp";
  const kestest::Bytes bmp = kestest::MakeBmp24(12, 8, std::vector<uint32_t>(12 * 8, 0xFF336699));
  kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(name, "texture\\"), bmp);
  CResourceCache* cache = InstanceCResourceCache();
  const size_t before = cache->GetCachedCount();
  for (int round = 0; round < 2; ++round) {
    LoginScreens().SetLoginBackground(name);
    CSurface* surface = Manager().GetLoginBackground();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->GetWidth(), 12u);
    EXPECT_EQ(cache->GetCachedCount(), before) << "round " << round;
  }

  auto* held = dynamic_cast<CBitmapRes*>(cache->GetRes(name.c_str()));
  ASSERT_NE(held, nullptr);
  held->AddRef();
  LoginScreens().SetLoginBackground(name);
  EXPECT_EQ(cache->GetCachedCount(), before + 1);
  EXPECT_NE(held->GetData(), nullptr) << "a picture in use is left as it was";
  held->Release();
  cache->UnloadAll();
}

}  // namespace
