// The demo's window pictures: every picture the replay windows load (the playback bar, the file
// chooser, the recording bar in each of its states) and the windows every road opens (the login
// notice, the map entry's windows and its tip of the day) is in the demo data, so a person sees
// and can click their buttons and no road shows a loading failure; the play button stands where a
// click takes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/file/filesystem.h"
#include "modes/login/uinoticewnd.h"
#include "platform/log.h"
#include "resources/resourcecache.h"
#include "support/pack_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/uibutton.h"
#include "ui/windowids.h"
#include "windows/replay/uireplaywnds.h"

namespace {

class DemoWindowArt : public kestest::UiHarness {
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
  // The files the client failed to load, as it traces them.
  static std::string Failures(const plat::LogCapture& notes) {
    std::string failed;
    for (const plat::LogLine& line : notes.Lines()) {
      if (line.text.starts_with("resources: loading fail ")) failed += "\n  " + line.text.substr(24);
    }
    return failed;
  }
  kestest::ScopedFileSystem files;
};

TEST_F(DemoWindowArt, TheReplayWindowsFindEveryPictureTheyLoad) {
  plat::LogCapture notes;
  for (int id : {kWindowIdReplayControl, kWindowIdSelectReplayData, kWindowIdReplayRecControl}) {
    ASSERT_NE(Manager().CreateWindowById(id), nullptr) << id;
  }
  Frame();
  EXPECT_EQ(Failures(notes), "");
  // The play button has its picture's size, so it can be seen and hit.
  auto* bar = dynamic_cast<UIReplayControlWnd*>(Manager().FindWindowById(kWindowIdReplayControl));
  ASSERT_NE(bar, nullptr);
  EXPECT_GT(bar->PlayButton()->GetWidth(), 10);
  EXPECT_GT(bar->PlayButton()->GetHeight(), 10);
  EXPECT_LE(UIReplayControlWnd::kPlayX + bar->PlayButton()->GetWidth(), bar->GetWidth());
}

TEST_F(DemoWindowArt, TheWindowsOfEveryRoadFindEveryPictureTheyLoad) {
  plat::LogCapture notes;
  for (int id : {UINoticeWnd::kWindowId, kWindowIdBasicInfo, kWindowIdTipOfTheDay}) {
    ASSERT_NE(Manager().CreateWindowById(id), nullptr) << id;
  }
  Frame();
  EXPECT_EQ(Failures(notes), "");
}

}  // namespace
