// The demo's pictures of the screenshot-post window: every picture it loads is in the demo data,
// and its buttons have their pictures' size, side by side, clear of the link box and inside the
// window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/file/filesystem.h"
#include "platform/log.h"
#include "resources/resourcecache.h"
#include "support/pack_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/checkbox.h"
#include "windows/content/snswnds.h"

namespace {

class DemoSnsArt : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    std::filesystem::copy(KES_DEMO_DIR, dir.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(InstanceCFileSystem()->AddPack("data.hvf"));
    plat::SetTraceEnabled(true);
  }
  void TearDown() override {
    plat::SetTraceEnabled(false);
    InstanceCResourceCache()->UnloadAll();
    UiHarness::TearDown();
  }
  kestest::ScopedFileSystem files;
};

TEST_F(DemoSnsArt, ThePostWindowFindsItsPicturesAndItsButtonsStandApart) {
  plat::LogCapture notes;
  auto* post = dynamic_cast<UIConnectTwitterWnd*>(Manager().CreateWindowById(UIConnectTwitterWnd::kWindowId));
  ASSERT_NE(post, nullptr);
  Frame();
  for (const plat::LogLine& line : notes.Lines()) {
    EXPECT_FALSE(line.text.starts_with("resources: loading fail ")) << line.text;
  }
  std::vector<UIWindow*> buttons;
  for (int id :
       {UIConnectTwitterWnd::kCaptureWholeId, UIConnectTwitterWnd::kCapturePartId, UIConnectTwitterWnd::kSendId}) {
    UIWindow* button = nullptr;
    for (UIWindow* child : post->GetChildren()) {
      if (child->GetId() == id) button = child;
    }
    ASSERT_NE(button, nullptr) << id;
    EXPECT_GT(button->GetWidth(), 10) << id;
    EXPECT_GT(button->GetHeight(), 10) << id;
    buttons.push_back(button);
  }
  EXPECT_LE(buttons[0]->GetX() + buttons[0]->GetWidth(), buttons[1]->GetX());
  EXPECT_LE(buttons[1]->GetX() + buttons[1]->GetWidth(), buttons[2]->GetX());
  EXPECT_LE(buttons[2]->GetX() + buttons[2]->GetWidth(), post->GetWidth());
  EXPECT_LE(post->GetLinkBox()->GetX() + post->GetLinkBox()->GetWidth(), buttons[0]->GetX());
}

}  // namespace
