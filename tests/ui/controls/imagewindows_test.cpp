// The image window queues its texture once per copy; the captcha image draws its picture and shows
// its balloon only when it has a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "ui/controls/balloontext.h"
#include "ui/controls/uistatictext.h"

namespace {

class ImageWindows : public kestest::UiHarness {
 protected:
  void WritePicture() {
    kestest::WriteDataFile(dir.Path(), "texture\\pic.bmp",
                           kestest::MakeBmp24(40, 20, std::vector<uint32_t>(40 * 20, 0xFF336699)));
  }
};

TEST_F(ImageWindows, ImageWindowQueuesItsTextureOncePerCopy) {
  WritePicture();
  for (int copies : {5, 1, 0, -2}) {
    UIRPImageWnd image("pic.bmp", copies);
    image.Create(40, 20);
    image.OnDraw();
    const auto& queue = image.GetDrawQueue();
    ASSERT_EQ(queue.size(), static_cast<size_t>(std::max(copies, 0))) << copies;
    for (const RenderPoly* quad : queue) {
      EXPECT_EQ(quad->texture, queue[0]->texture);
      EXPECT_NE(quad->texture, nullptr);
      EXPECT_FLOAT_EQ(quad->vertices[0].x, queue[0]->vertices[0].x);
      EXPECT_FLOAT_EQ(quad->vertices[0].y, queue[0]->vertices[0].y);
      EXPECT_FLOAT_EQ(quad->vertices[3].x, 40.0f);
      EXPECT_FLOAT_EQ(quad->vertices[3].y, 20.0f);
    }
    // Drawing again starts over rather than adding to the queue.
    image.OnDraw();
    EXPECT_EQ(image.GetDrawQueue().size(), static_cast<size_t>(std::max(copies, 0)));
  }
}

TEST_F(ImageWindows, CaptchaShowsItsBalloonOnlyWithAText) {
  for (const std::string text : {"", "type the letters"}) {
    kestest::RunInMode(
        kModeLogin,
        [&] {
          auto* captcha = new UICaptchaImage();
          captcha->Create(60, 30);
          captcha->Move(100, 200);
          Manager().AddWindow(captcha);
          captcha->m_toolTip = text;
          captcha->OnMouseHover(5, 5);
          CMode* mode = CModeRunner::CurrentMode();
          if (text.empty()) {
            EXPECT_EQ(mode->m_balloon, nullptr);
          } else {
            ASSERT_NE(mode->m_balloon, nullptr);
            EXPECT_EQ(mode->m_balloon->Text(), text);
          }
        },
        nullptr);
  }
}

TEST_F(ImageWindows, CaptchaDrawsItsPictureWithoutTheKeyColour) {
  auto* captcha = new UICaptchaImage();
  captcha->Create(4, 1);
  Manager().AddWindow(captcha);
  const std::vector<uint8_t> bmp = kestest::MakeBmp24(2, 1, {0xFFFF00FF, 0xFF102030});
  ASSERT_TRUE(captcha->m_bitmap.DecodeImage("c.bmp", bmp.data(), static_cast<uint32_t>(bmp.size()), false));
  captcha->ClearDC(0xFF000000);
  captcha->OnDraw();
  EXPECT_EQ(captcha->GetSurface()->GetPixel(0, 0), 0xFF000000u);  // the key colour's pixel is left out
  EXPECT_NE(captcha->GetSurface()->GetPixel(1, 0), 0xFF000000u);
  EXPECT_EQ(captcha->GetSurface()->GetPixel(2, 0), 0xFF000000u);
}

}  // namespace
