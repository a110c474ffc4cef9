// The tip box's script: run from the client folder, source before the compiled form.
#include "data/tipboxmgr.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/msgbox.h"
#include "support/pack_fixture.h"
#include "support/temp_dir.h"

namespace {

class TipBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.File("System"));
    plat::SetMessageBoxService(&boxes);
  }
  void TearDown() override {
    CTipBoxMgr::DestroyInstance();
    plat::SetMessageBoxService(nullptr);
  }
  void Write(const char* name, const char* text) { ASSERT_TRUE(kestest::WriteTextFile(dir.File(name), text)); }

  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  kestest::ScopedFileSystem fs;
  plat::ScriptedMessageBox boxes;
};

TEST_F(TipBoxTest, CreatedOnceAndLoadedFromEitherForm) {
  EXPECT_TRUE(CTipBoxMgr::CreateInstance());
  CTipBoxMgr* tips = InstanceCTipBoxMgr();
  EXPECT_FALSE(CTipBoxMgr::CreateInstance());
  EXPECT_EQ(InstanceCTipBoxMgr(), tips) << "a second call keeps the instance";

  Write("System/tipbox.lub", "function main() return true, 'good' end");
  EXPECT_TRUE(tips->Load());
  Write("System/tipbox.lua", "function main() return false, 'from source' end");
  EXPECT_FALSE(tips->Load());
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "TipBox");
  EXPECT_EQ(shown[0].text, "error found :from source");
}

TEST_F(TipBoxTest, MissingScriptShowsOneBox) {
  CTipBoxMgr tips;
  EXPECT_FALSE(tips.Load());
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "TipBox");
  EXPECT_EQ(shown[0].text, "cannot open System/tipbox.lub");
}

}  // namespace
