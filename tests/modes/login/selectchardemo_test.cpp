// The demo data carries the character selection's pictures: slot looks and their selection loop,
// buttons and arrows, the information panel, the balloon, the job icons, and the backdrop whose size
// the selection window takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/file/filesystem.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"
#include "ui/uipath.h"

namespace {

class SelectCharDemoTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    std::filesystem::copy(KES_DEMO_DIR, dir.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(InstanceCFileSystem()->AddPack("data.hvf"));
  }
  void TearDown() override {
    InstanceCResourceCache()->UnloadAll();
    PlatformTest::TearDown();
  }
  CBitmapRes* Bitmap(const std::string& name) {
    return dynamic_cast<CBitmapRes*>(InstanceCResourceCache()->GetRes(name.c_str()));
  }
  kestest::ScopedFileSystem files;
};

TEST_F(SelectCharDemoTest, SelectionPicturesAndJobIconsArePresent) {
  const std::string folder = std::string(kUIFolder) + "select_character_ver3\\";
  std::vector<std::string> names = {"img_info.bmp",       "img_slot_lock.bmp",   "img_slot2_select.bmp",
                                    "balloon.bmp",        "bt_gameStart_on.bmp", "bt_gameStart_off.bmp",
                                    "bt_left_off.bmp",    "bt_right_on.bmp",     "bt_right_press.bmp",
                                    "bt_close2_over.bmp", "bt_info_press.bmp"};
  for (const char* look : {"normal", "over", "press"}) {
    names.push_back(std::string("img_slot_") + look + ".bmp");
    names.push_back(std::string("img_slot2_") + look + ".bmp");
  }
  for (int step = 0; step < 8; ++step) names.push_back("img_slot_select" + std::to_string(step) + ".bmp");
  for (const std::string& n : names) EXPECT_NE(Bitmap(folder + n), nullptr) << n;
  CBitmapRes* slot = Bitmap(folder + "img_slot_normal.bmp");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->GetWidth(), 161);
  EXPECT_EQ(slot->GetHeight(), 197);
  for (int job : {0, 1, 4218}) {
    EXPECT_NE(Bitmap(std::string(kUIFolder) + "renewalparty\\icon_jobs_" + std::to_string(job) + ".bmp"), nullptr)
        << job;
  }
  EXPECT_NE(Bitmap(std::string(kUIFolder) + "Add_Ons.bmp"), nullptr);
  CBitmapRes* backdrop = Bitmap(folder + "bg_back1.tga");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->GetWidth(), 1024);
  EXPECT_EQ(backdrop->GetHeight(), 768);
}

}  // namespace
