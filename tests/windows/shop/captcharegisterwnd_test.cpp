// The captcha registration window: the list offers only the plain BMP files of the captcha folder,
// a file is taken only as a 220 x 90 picture within the size a captcha unpacks to (and never read
// past it), and registering checks the answer and the choice before it asks and sends 0x0A52.
#include "windows/shop/captcharegisterwnd.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/lebytes.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "platform/files.h"
#include "support/image_writers.h"
#include "support/temp_dir.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uistatictext.h"
#include "windows/character/dialog_fixture.h"
#include "windows/shop/captchapicture.h"

namespace {

// A 220 x 90 picture (or of another size) in 8 bits, small enough to register.
std::vector<uint8_t> RegisterBmp(int width, int height) {
  const std::vector<uint32_t> palette = {kestest::Rgb(0, 0, 0), kestest::Rgb(255, 255, 255)};
  std::vector<uint8_t> indices(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint8_t>(i % 7 == 0);
  kestest::BmpOptions options;
  options.bits = 8;
  return kestest::MakeBmp8(width, height, palette, indices, options);
}

class CaptchaRegisterWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    oldFolder = ShellState.CurrentDirectory;
    ShellState.CurrentDirectory = dir.Path();
    std::filesystem::create_directory(UICaptchaRegisterWnd::CaptchaFolder());
    for (int id : {UICaptchaRegisterWnd::kMsgAnswerTooShort, UICaptchaRegisterWnd::kMsgNoPicture}) {
      SetMsgStringForTest(id, ("msg " + std::to_string(id)).c_str());
    }
    SetMsgStringForTest(UICaptchaRegisterWnd::kMsgConfirmAnswer, "is [%s] right?");
  }
  void TearDown() override {
    for (int id : {UICaptchaRegisterWnd::kMsgAnswerTooShort, UICaptchaRegisterWnd::kMsgNoPicture,
                   UICaptchaRegisterWnd::kMsgConfirmAnswer}) {
      SetMsgStringForTest(id, nullptr);
    }
    ShellState.CurrentDirectory = oldFolder;
    DialogWindowTest::TearDown();
  }
  void Put(const std::string& name, const std::vector<uint8_t>& bytes) const {
    ASSERT_TRUE(
        plat::WriteFileAtomically(UICaptchaRegisterWnd::CaptchaFolder() + "/" + name, bytes.data(), bytes.size()));
  }
  kestest::TempDir dir;
  std::string oldFolder;
};

TEST_F(CaptchaRegisterWindow, TheListOffersThePlainBmpFilesOfTheFolder) {
  const std::string folder = UICaptchaRegisterWnd::CaptchaFolder();
  Put("a.bmp", RegisterBmp(2, 2));
  Put("B.BMP", RegisterBmp(2, 2));
  Put("note.txt", RegisterBmp(2, 2));
  std::filesystem::create_directory(folder + "/dir.bmp");
  std::filesystem::create_symlink("/etc/passwd", folder + "/link.bmp");
  std::vector<std::string> names = UICaptchaRegisterWnd::ListCaptchaFiles(folder);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"B.BMP", "a.bmp"}));
  EXPECT_TRUE(UICaptchaRegisterWnd::ListCaptchaFiles(folder + "/missing").empty());
}

TEST_F(CaptchaRegisterWindow, TheFolderLineNamesTheCaptchaFolderInThePlatformsForm) {
  InMode([&] {
    auto* w = Open<UICaptchaRegisterWnd>(UICaptchaRegisterWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->FolderText(), nullptr);
    EXPECT_EQ(w->FolderText()->m_fullText, UICaptchaRegisterWnd::CaptchaFolder() + "/");
    EXPECT_EQ(w->FolderText()->m_fullText.rfind(dir.Path(), 0), 0u) << "it begins with the client's folder";
    EXPECT_EQ(w->FolderText()->m_shownText.find('\\'), std::string::npos);
    EXPECT_FALSE(w->FolderText()->m_shownText.empty());
  });
}

TEST_F(CaptchaRegisterWindow, OnlyAWholeCaptchaPictureOfTheFolderIsTaken) {
  Put("good.bmp", RegisterBmp(CaptchaPicture::kWidth, CaptchaPicture::kHeight));
  Put("tall.bmp", RegisterBmp(CaptchaPicture::kWidth, CaptchaPicture::kHeight + 1));
  // 24 bits at 220 x 90: 59,454 bytes, more than a captcha unpacks to.
  const std::vector<uint32_t> white(CaptchaPicture::kWidth * CaptchaPicture::kHeight, kestest::Rgb(255, 255, 255));
  Put("wide.bmp", kestest::MakeBmp24(CaptchaPicture::kWidth, CaptchaPicture::kHeight, white));
  Put("broken.bmp", std::vector<uint8_t>(100, 7));
  Put("up.bmp", RegisterBmp(CaptchaPicture::kWidth, CaptchaPicture::kHeight));
  struct Case {
    const char* name;
    bool taken;
    size_t sizeLines;
  };
  const Case cases[] = {
      {"good.bmp", true, 0},     {"tall.bmp", false, 1},          {"wide.bmp", false, 1}, {"broken.bmp", false, 0},
      {"missing.bmp", false, 0}, {"../captcha/up.bmp", false, 0}, {"note.txt", false, 0}, {"", false, 0},
  };
  InMode([&] {
    auto* w = Open<UICaptchaRegisterWnd>(UICaptchaRegisterWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const size_t before = Manager().ChatLines().size();
      EXPECT_EQ(w->ChooseFile(c.name), c.taken);
      const std::vector<std::string> lines(Manager().ChatLines().begin() + static_cast<std::ptrdiff_t>(before),
                                           Manager().ChatLines().end());
      EXPECT_EQ(lines, std::vector<std::string>(c.sizeLines, UICaptchaRegisterWnd::kSizeError));
      // A refusal keeps the picture chosen before.
      EXPECT_EQ(w->ChosenFile(), "good.bmp");
    }
    // The packed bytes are the file itself, packed whole.
    std::vector<uint8_t> file;
    ASSERT_TRUE(plat::ReadWholeFile(UICaptchaRegisterWnd::CaptchaFolder() + "/good.bmp", file));
    std::vector<uint8_t> unpacked(file.size());
    uLongf length = static_cast<uLongf>(unpacked.size());
    const std::vector<uint8_t> packed(w->PictureData().begin(), w->PictureData().end());
    ASSERT_EQ(uncompress(unpacked.data(), &length, packed.data(), static_cast<uLong>(packed.size())), Z_OK);
    EXPECT_EQ(unpacked, file);
    Manager().CloseWindowById(UICaptchaRegisterWnd::kWindowId);
  });
}

TEST_F(CaptchaRegisterWindow, RegisteringChecksInOrderThenSendsTheAnswerAndSize) {
  Put("good.bmp", RegisterBmp(CaptchaPicture::kWidth, CaptchaPicture::kHeight));
  struct Case {
    const char* name;
    const char* answer;
    bool chosen;
    int boxAnswer;
    std::vector<std::string> boxes;
    bool sent;
  };
  const Case cases[] = {
      {"three letters", "abc", true, kBtnYes, {"msg 2872"}, false},
      {"no picture", "abcd", false, kBtnYes, {"msg 2874"}, false},
      {"cancelled", "abcd", true, kBtnNo, {"is [abcd] right?"}, false},
      {"two korean characters", "\xB0\xA1\xB0\xA2", true, kBtnYes, {"is [\xB0\xA1\xB0\xA2] right?"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    sent.clear();
    boxAnswer = c.boxAnswer;
    size_t packedSize = 0;
    bool disabled = false;
    InMode([&] {
      auto* w = Open<UICaptchaRegisterWnd>(UICaptchaRegisterWnd::kWindowId);
      ASSERT_NE(w, nullptr);
      if (c.chosen) {
        ASSERT_TRUE(w->ChooseFile("good.bmp"));
      }
      packedSize = w->PictureData().size();
      w->Answer()->SetText(c.answer);
      Command(w, UICaptchaRegisterWnd::kRegisterButtonId);
      disabled = w->IsButtonDisabled();
      // A second press: refused again, or nothing while the server has not answered.
      Command(w, UICaptchaRegisterWnd::kRegisterButtonId);
      Manager().CloseWindowById(UICaptchaRegisterWnd::kWindowId);
      Frame();
    });
    std::vector<std::string> shown = c.boxes;
    if (!c.sent) shown.insert(shown.end(), c.boxes.begin(), c.boxes.end());
    EXPECT_EQ(boxes, shown);
    EXPECT_EQ(disabled, c.sent);
    if (!c.sent) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 20u);
    EXPECT_EQ(LoadLE16(sent[0].data()), 0x0A52);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 2)), c.answer);
    EXPECT_EQ(LoadLE16(sent[0].data() + 18), packedSize);
  }
}

}  // namespace
