// The captcha picture's transfer: a piece over 1,024 bytes or past the announced size drops the
// whole picture; a preview whose bytes are no captcha says so in the chat and stays hidden; a
// packed 220 x 90 picture comes through in pieces; an answer cut to 16 bytes ends on a whole
// character.
#include "windows/shop/captchapicture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/image_writers.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/shop/captchapreviewwnd.h"
#include "windows/shop/captchawindows.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes CaptchaBmp(int width, int height) {
  const std::vector<uint32_t> palette = {kestest::Rgb(0, 0, 0), kestest::Rgb(255, 255, 255)};
  std::vector<uint8_t> indices(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint8_t>(i % 5 == 0);
  kestest::BmpOptions options;
  options.bits = 8;
  return kestest::MakeBmp8(width, height, palette, indices, options);
}

Bytes Packed(const Bytes& bytes) {
  uLongf length = compressBound(static_cast<uLong>(bytes.size()));
  Bytes out(length);
  EXPECT_EQ(compress(out.data(), &length, bytes.data(), static_cast<uLong>(bytes.size())), Z_OK);
  out.resize(length);
  return out;
}

TEST(CaptchaPictureTransfer, APieceTooLargeOrPastTheSizeDropsThePicture) {
  struct Case {
    const char* name;
    size_t announced;
    std::vector<size_t> pieces;
    bool wantKept;
    size_t wantReceived;
  };
  const Case cases[] = {
      {"1,024 bytes", 2000, {1024, 976}, true, 2000},
      {"1,025 bytes", 2000, {1025}, false, 0},
      {"past the size", 1500, {1000, 501}, false, 0},
      {"exactly the size", 1500, {1000, 500}, true, 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptchaPicture picture;
    picture.BeginImage(c.announced);
    bool kept = true;
    for (size_t n : c.pieces) kept = picture.AppendImageData(Bytes(n, 0x5A)) && kept;
    EXPECT_EQ(kept, c.wantKept);
    EXPECT_EQ(picture.received, c.wantReceived);
    EXPECT_EQ(picture.IsComplete(), c.wantKept);
    if (!c.wantKept) {
      EXPECT_TRUE(picture.buffer.empty());
      // Whatever comes after a dropped transfer finds no room.
      EXPECT_FALSE(picture.AppendImageData(Bytes(1, 0)));
    }
  }
}

class CaptchaPreview : public kestest::DialogWindowTest {
 protected:
  UICaptchaPreviewWnd* Fill(const Bytes& packed) {
    auto* preview = Open<UICaptchaPreviewWnd>(kWindowIdCaptchaPreview);
    EXPECT_NE(preview, nullptr);
    if (!preview) return nullptr;
    preview->SetShow(0);
    preview->Picture().BeginImage(packed.size());
    for (size_t at = 0; at < packed.size(); at += CaptchaPicture::kMostChunkBytes) {
      const size_t n = std::min(CaptchaPicture::kMostChunkBytes, packed.size() - at);
      preview->AppendImageData(std::span<const uint8_t>(packed).subspan(at, n));
    }
    return preview;
  }
  std::vector<std::string> LinesSince(size_t before) {
    return {Manager().ChatLines().begin() + static_cast<std::ptrdiff_t>(before), Manager().ChatLines().end()};
  }
};

TEST_F(CaptchaPreview, AWholePictureShowsAndAnythingElseSaysImageSizeError) {
  struct Case {
    const char* name;
    Bytes packed;
    bool wantShown;
  };
  const Bytes big(CaptchaPicture::kUnpackedBytes + 1, 7);
  const Case cases[] = {
      {"220 x 90", Packed(CaptchaBmp(220, 90)), true},
      {"unpacks past the limit", Packed(big), false},
      {"not packed", Bytes(300, 0x11), false},
      {"no picture", Packed(Bytes(500, 3)), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = Manager().ChatLines().size();
    UICaptchaPreviewWnd* preview = Fill(c.packed);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->HasPicture(), c.wantShown);
    EXPECT_EQ(preview->GetShow(), c.wantShown ? 1 : 0);
    const std::vector<std::string> lines = LinesSince(before);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "image size error"), c.wantShown ? 0 : 1);
    Manager().CloseWindowById(kWindowIdCaptchaPreview);
  }
}

TEST(CaptchaAnswer, ACutAnswerEndsOnAWholeCharacter) {
  struct Case {
    std::string answer;
    size_t wantBytes;
  };
  // 15 Latin letters and a two-byte character: the character does not fit and goes whole.
  const Case cases[] = {
      {"abcdefghijklmno\xB0\xA1", 15},
      {"abcdefghijklmn\xB0\xA1", 16},
      {"abcdefghijklmnopq", 16},
      {"\xB0\xA1\xB0\xA1", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wantBytes);
    const Bytes packet = captchawnds::AnswerPacket(0x0A5C, c.answer);
    ASSERT_EQ(packet.size(), 2 + captchawnds::kAnswerBytes);
    const std::string field(packet.begin() + 2, packet.end());
    EXPECT_EQ(field.substr(0, c.wantBytes), c.answer.substr(0, c.wantBytes));
    EXPECT_EQ(field.find_first_not_of('\0', c.wantBytes), std::string::npos);
  }
}

}  // namespace
