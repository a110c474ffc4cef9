// The picture window behind the login window: nothing before its picture is set, then a clear quad
// of the window's size under the picture's copies, each at the corner in the picture's own size.
#include "windows/content/rpimagewnd2.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "3dlib/renderer.h"
#include "3dlib/texturecache.h"
#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/ui_harness.h"

namespace {

class PictureWindow : public kestest::UiHarness {
 protected:
  void TearDown() override {
    InstanceCTextureCache()->Clear();
    InstanceCResourceCache()->UnloadAll();
    UiHarness::TearDown();
  }
  kestest::ScopedFileSystem files;
};

TEST_F(PictureWindow, DrawsNothingUntilSetThenTheClearQuadAndEachCopyInThePicturesSize) {
  kestest::WriteDataFile(dir.Path(), "texture\\back.bmp",
                         kestest::MakeBmp24(100, 60, std::vector<uint32_t>(100 * 60, 0xFF336699)));
  UIRPImageWnd2 w;
  w.Create(301, 132);
  w.OnDraw();
  EXPECT_FALSE(w.IsEnabled());
  EXPECT_TRUE(w.GetDrawQueue().empty());
  for (const int32_t copies : {5, 0}) {
    SCOPED_TRACE(copies);
    w.SetImage("back.bmp", copies);
    w.OnDraw();
    ASSERT_EQ(w.GetDrawQueue().size(), static_cast<size_t>(1 + copies));
    const RenderPoly* clear = w.GetDrawQueue()[0];
    EXPECT_EQ(clear->texture, nullptr);
    EXPECT_EQ(clear->vertices[0].diffuse, 0u);
    EXPECT_FLOAT_EQ(clear->vertices[3].x, 301);
    EXPECT_FLOAT_EQ(clear->vertices[3].y, 132);
    for (int32_t i = 1; i <= copies; ++i) {
      const RenderPoly* copy = w.GetDrawQueue()[static_cast<size_t>(i)];
      EXPECT_NE(copy->texture, nullptr);
      EXPECT_EQ(copy->vertices[0].diffuse, 0xFFFFFFFFu);
      EXPECT_FLOAT_EQ(copy->vertices[3].x, 100) << "the picture's width, not the window's";
      EXPECT_FLOAT_EQ(copy->vertices[3].y, 60);
    }
  }
}

}  // namespace
