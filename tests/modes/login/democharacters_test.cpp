// The demo data carries what the creation screens and the character preview draw: a body and a head
// per sex for the human novice and the small race, the layer-priority and small-race offset
// scripts, the second race marked as makeable, and the creation screens' pictures.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "context/uiresourcemgr.h"
#include "core/file/filesystem.h"
#include "resources/resourcecache.h"
#include "support/context_fixture.h"
#include "support/demo_world.h"
#include "support/gfx_fixture.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"
#include "ui/funcdrawwndchar.h"
#include "ui/uipath.h"
#include "ui/uiwindow.h"

namespace {

class DemoCharactersTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    std::filesystem::copy(KES_DEMO_DIR, dir.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(InstanceCFileSystem()->AddPack("data.hvf"));
    graphics = std::make_unique<kestest::RecordingGraphics>(800, 600);
    if (!InstanceCUIResourceMgr()) CUIResourceMgr::CreateInstance();
    context->Init();
  }
  void TearDown() override {
    CClientContext::DestroyInstance();
    InstanceCResourceCache()->UnloadAll();
    graphics.reset();
    PlatformTest::TearDown();
  }
  bool Exists(const std::string& name) { return InstanceCResourceCache()->IsResExist(name); }

  kestest::ScopedFileSystem files;
  kestest::ScopedClientContext context;
  std::unique_ptr<kestest::RecordingGraphics> graphics;
};

TEST_F(DemoCharactersTest, BodiesAndHeadsOfBothRacesAndSexesDraw) {
  EXPECT_EQ(context->m_makeableDoram, 1);
  UIWindow window;
  window.Create(120, 120);
  for (int32_t job : {0, 4218}) {
    for (uint8_t sex : {0, 1}) {
      SCOPED_TRACE(job * 10 + sex);
      std::string path;
      int32_t head = 1;
      EXPECT_TRUE(Exists(context->GetBodySprPath(path, job, sex, 0, 0))) << path;
      EXPECT_TRUE(Exists(context->GetBodyActPath(path, job, sex, 0, 0))) << path;
      EXPECT_TRUE(Exists(context->GetHeadSprPath(path, job, sex, &head))) << path;
      head = 1;
      EXPECT_TRUE(Exists(context->GetHeadActPath(path, job, sex, &head))) << path;
      for (int32_t action : {0, 3, 9, 14}) {
        FuncDrawWNDChar preview(&window, 60, 100, sex, static_cast<int16_t>(job), 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, action,
                                0, 0);
        preview.Draw(false);
        std::vector<int32_t> drawn;
        for (const auto& layer : preview.GetDrawnLayers()) drawn.push_back(layer.layer);
        EXPECT_EQ(drawn, (std::vector<int32_t>{FuncDrawWNDChar::kLayerBody, FuncDrawWNDChar::kLayerHead})) << action;
        EXPECT_LT(preview.GetHeadOffsetY(), 0) << "the head sits on the neck";
      }
    }
  }
  EXPECT_TRUE(TakeBoxes().empty());
}

// Every hair style the creation window offers has a head in the preview, and the demo server's
// characters (the novice and the job-1 character) have their bodies.
TEST_F(DemoCharactersTest, EveryOfferedHairStyleAndDemoJobHasItsSprites) {
  struct Race {
    int32_t job;
    int32_t styles;
  };
  for (const Race& race : {Race{0, 24}, Race{4218, 6}}) {
    for (uint8_t sex : {0, 1}) {
      for (int32_t style = 1; style <= race.styles; ++style) {
        std::string path;
        int32_t head = style;
        EXPECT_TRUE(Exists(context->GetHeadSprPath(path, race.job, sex, &head))) << path;
        head = style;
        EXPECT_TRUE(Exists(context->GetHeadActPath(path, race.job, sex, &head))) << path;
      }
    }
  }
  for (const auto& character : kestest::DemoWorldData().characters) {
    std::string path;
    EXPECT_TRUE(Exists(context->GetBodySprPath(path, character.job, character.sex, 0, 0))) << path;
    EXPECT_TRUE(Exists(context->GetBodyActPath(path, character.job, character.sex, 0, 0))) << path;
  }
}

// The login screens' pictures: the warning screens, the centred background and both sets of the
// tiled background the login window stands on.
TEST_F(DemoCharactersTest, LoginScreenPicturesArePresent) {
  const std::string login = std::string(kUIFolder) + "login_interface\\";
  std::vector<std::string> names = {login + "warning.bmp", login + "warning2.bmp", login + "background.bmp",
                                    login + "bt_start_normal.bmp"};
  char name[64];
  for (const char* format : {"T_\xB9\xE8\xB0\xE6%d-%d.bmp", "T2_\xB9\xE8\xB0\xE6%d-%d.bmp"}) {
    for (int row = 1; row <= 3; ++row) {
      for (int column = 1; column <= 4; ++column) {
        std::snprintf(name, sizeof name, format, row, column);
        names.push_back(std::string(kUIFolder) + name);
      }
    }
  }
  for (const std::string& n : names) EXPECT_TRUE(Exists(n)) << n;
}

TEST_F(DemoCharactersTest, LayerScriptsAnswer) {
  CLuaBridge* bridge = context->m_luaBridge.get();
  int32_t priority = 0;
  EXPECT_TRUE(bridge->CallFunction("TB_Layer_Priority", "GetLayerPriority", "ddd>d", 0, 3, 5, &priority));
  EXPECT_EQ(priority, -1);
  bool helm = true;
  EXPECT_TRUE(bridge->CallFunction("TB_Layer_Priority", "IsHelmRobe", "d>b", 5, &helm));
  EXPECT_FALSE(helm);
  int32_t x = 7, y = 7;
  EXPECT_TRUE(CallLuaFunction(bridge, "OffsetItemPos_GetOffsetForDoram", "ddd>dd", 5, 3, 1, &x, &y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST_F(DemoCharactersTest, CreationPicturesArePresent) {
  const std::string folder = std::string(kUIFolder) + "make_character_ver2\\";
  std::vector<std::string> names = {"bg_makeBg.bmp",           "bt_close_normal.bmp",      "bt_make_press.bmp",
                                    "img_human_on.bmp",        "img_doram_comingSoon.bmp", "bt_male_on.bmp",
                                    "bt_female_off.bmp",       "bt_leftTurn_over.bmp",     "bt_rightTurn_press.bmp",
                                    "bt_hairStyle_select.bmp", "img_hairStyle_none.bmp",   "bg_back2.tga"};
  char name[64];
  for (int style = 1; style <= 23; ++style) {
    std::snprintf(name, sizeof name, "img_hairStyle%02d.bmp", style);
    names.push_back(name);
    std::snprintf(name, sizeof name, "img_hairStyle_girl%02d.bmp", style);
    names.push_back(name);
  }
  for (int style = 1; style <= 6; ++style) {
    std::snprintf(name, sizeof name, "img_hairStyle_doramBoy%02d.bmp", style);
    names.push_back(name);
  }
  for (int colour = 1; colour <= 9; ++colour) {
    std::snprintf(name, sizeof name, "color%02d_on.bmp", colour);
    names.push_back(name);
  }
  for (const std::string& n : names) EXPECT_TRUE(Exists(folder + n)) << n;
  EXPECT_TRUE(Exists(std::string(kUIFolder) + "make_character\\badge_new.bmp"));
  EXPECT_TRUE(Exists(std::string(kUIFolder) + "login_interface\\win_make2.bmp"));
}

}  // namespace
