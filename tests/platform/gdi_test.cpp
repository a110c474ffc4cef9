#include "platform/gdi.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/lebytes.h"
#include "platform/files.h"
#include "platform/log.h"
#include "ui/embedfont.h"

namespace {

// fonts-nanum, installed with the client's dependencies.
constexpr const char* kNanumFile = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

struct FontHolder {
  explicit FontHolder(const plat::FontRequest& r) : font(plat::CreateFont(r)) {}
  ~FontHolder() { plat::DeleteFont(font); }
  plat::HFONT font;
};

plat::FontRequest Request(int height, int charset, const std::string& face = {}, bool antialiased = false) {
  plat::FontRequest r;
  r.height = height;
  r.charset = charset;
  r.faceName = face;
  r.antialiased = antialiased;
  return r;
}

TEST(GdiFont, HeightIsTheCellWhenPositiveAndTheEmWhenNegative) {
  FontHolder cell(Request(16, 129));
  ASSERT_NE(cell.font, nullptr);
  EXPECT_EQ(plat::GetFontMetrics(cell.font).height, 16);
  EXPECT_LT(plat::GetFontMetrics(cell.font).emHeight, 16);
  FontHolder em(Request(-16, 129));
  EXPECT_EQ(plat::GetFontMetrics(em.font).emHeight, 16);
  EXPECT_GT(plat::GetFontMetrics(em.font).height, 16);
  // A Windows face that is not installed maps to an installed one.
  FontHolder gulim(Request(12, 129, "Gulim"));
  EXPECT_EQ(plat::GetFontFamily(gulim.font), "NanumGothic");
  EXPECT_FALSE(plat::FontFamilyExists("Gulim", 129));
  EXPECT_TRUE(plat::FontFamilyExists("nanumgothic", 129));
}

TEST(GdiFont, TextIsPlacedByItsCellAndClippedToTheTarget) {
  FontHolder font(Request(16, 0, "DejaVu Sans"));
  std::vector<uint32_t> pixels(40 * 20, 0xAA000000);
  plat::DeviceContext dc;
  dc.SetTarget(pixels.data(), 40, 20, 40);
  dc.SelectObject(font.font);
  dc.SetTextColor(0x0000FF);  // COLORREF red
  dc.SetBkColor(0x00FF00);
  const std::u32string text = U"Wide text past the edge";
  SIZE size;
  ASSERT_TRUE(dc.GetTextExtentPoint32W(text.data(), static_cast<int32_t>(text.size()), size));
  EXPECT_EQ(size.cy, 16);
  EXPECT_GT(size.cx, 40);
  // Opaque background first: the cell is green, glyph pixels red, all with alpha 0.
  ASSERT_TRUE(dc.TextOutW(-3, 10, text.data(), static_cast<int32_t>(text.size())));
  EXPECT_TRUE(dc.m_drawn);
  EXPECT_EQ(pixels[5 * 40 + 5], 0xAA000000u);  // above the cell
  int red = 0, green = 0;
  for (int y = 10; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      red += pixels[static_cast<size_t>(y * 40 + x)] == 0x00FF0000u;
      green += pixels[static_cast<size_t>(y * 40 + x)] == 0x0000FF00u;
    }
  }
  EXPECT_GT(red, 10);
  EXPECT_GT(green, 100);
}

TEST(GdiFont, PrivateFontsLoadFromMemoryUnderTheirFamily) {
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(kNanumFile, bytes)) GTEST_SKIP() << kNanumFile << " is not installed";
  std::string family;
  EXPECT_EQ(plat::AddPrivateFont(bytes.data(), bytes.size(), "KesTestFace.eot", &family), 1);
  EXPECT_EQ(family, "KesTestFace.eot");
  EXPECT_TRUE(plat::FontFamilyExists("kestestface.EOT", 0));
  {
    FontHolder font(Request(-13, 1, "KesTestFace.eot", true));
    EXPECT_EQ(plat::GetFontFamily(font.font), "KesTestFace.eot");
    EXPECT_GT(plat::QueryGlyphAdvance(font.font, U'한'), 0);
  }
  EXPECT_TRUE(plat::RemovePrivateFont("KesTestFace.eot"));
  EXPECT_FALSE(plat::FontFamilyExists("KesTestFace.eot", 0));
  EXPECT_EQ(plat::AddPrivateFont("not a font", 10, {}, nullptr), 0);
}

TEST(GdiFont, AFontHandedOverLoadsAsACopiedOne) {
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(kNanumFile, bytes)) GTEST_SKIP() << kNanumFile << " is not installed";
  std::string family;
  EXPECT_EQ(plat::AddPrivateFont(std::move(bytes), "KesHandedOver.eot", &family), 1);
  EXPECT_EQ(family, "KesHandedOver.eot");
  {
    FontHolder font(Request(-13, 1, "KesHandedOver.eot", true));
    EXPECT_EQ(plat::GetFontFamily(font.font), "KesHandedOver.eot");
    EXPECT_GT(plat::QueryGlyphAdvance(font.font, U'한'), 0);
  }
  EXPECT_TRUE(plat::RemovePrivateFont("KesHandedOver.eot"));
  EXPECT_EQ(plat::AddPrivateFont(std::vector<uint8_t>{}, {}, nullptr), 0);
  EXPECT_EQ(plat::AddPrivateFont(std::vector<uint8_t>{'n', 'o', 't'}, {}, nullptr), 0);
}

// A font registered to load later is read when its family is first asked for, once; one whose data
// does not load stays absent, and one removed before use is never read.
TEST(GdiFont, AFontRegisteredLaterIsReadOnFirstUse) {
  std::vector<uint8_t> nanum;
  if (!plat::ReadWholeFile(kNanumFile, nanum)) GTEST_SKIP() << kNanumFile << " is not installed";
  int reads = 0, brokenReads = 0, removedReads = 0;
  plat::AddPrivateFontLater("KesLater.eot", [&](std::vector<uint8_t>& data) {
    ++reads;
    data = nanum;
    return true;
  });
  plat::AddPrivateFontLater("KesLaterBroken.eot", [&](std::vector<uint8_t>& data) {
    ++brokenReads;
    data = {'n', 'o', 't'};
    return true;
  });
  plat::AddPrivateFontLater("KesLaterRemoved.eot", [&](std::vector<uint8_t>&) { return ++removedReads > 0; });
  EXPECT_EQ(reads, 0);
  {
    FontHolder font(Request(-13, 1, "keslater.EOT", true));
    EXPECT_EQ(plat::GetFontFamily(font.font), "KesLater.eot");
    EXPECT_GT(plat::QueryGlyphAdvance(font.font, U'한'), 0);
  }
  EXPECT_TRUE(plat::FontFamilyExists("KesLater.eot", 0));
  EXPECT_EQ(reads, 1);

  plat::LogCapture log;
  EXPECT_FALSE(plat::FontFamilyExists("KesLaterBroken.eot", 0));
  EXPECT_FALSE(plat::FontFamilyExists("KesLaterBroken.eot", 0));
  EXPECT_EQ(brokenReads, 1);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("KesLaterBroken.eot"), std::string::npos);

  EXPECT_TRUE(plat::RemovePrivateFont("KesLaterRemoved.eot"));
  EXPECT_FALSE(plat::FontFamilyExists("KesLaterRemoved.eot", 0));
  EXPECT_EQ(removedReads, 0);
  EXPECT_TRUE(plat::RemovePrivateFont("KesLater.eot"));
  EXPECT_FALSE(plat::FontFamilyExists("KesLater.eot", 0));
}

// An embedded-font file: the 36-byte start of the header, empty names, then the font data.
std::vector<uint8_t> MakeEot(const std::vector<uint8_t>& font, uint32_t flags) {
  std::vector<uint8_t> eot;
  LEWriter w(eot);
  const uint32_t header = 36 + 2 + 2 + 2 * 4 + 48;
  w.U32(header + static_cast<uint32_t>(font.size()));
  w.U32(static_cast<uint32_t>(font.size()));
  w.U32(0x00020001);
  w.U32(flags);
  w.Zeros(18);
  w.U16(0x504C);
  w.Zeros(header - 36);
  for (uint8_t b : font) w.U8(flags & 0x10000000 ? static_cast<uint8_t>(b ^ 0x50) : b);
  return eot;
}

TEST(EmbeddedFont, FontDataIsTakenFromTheEndAndUnmasked) {
  const std::vector<uint8_t> font = {1, 2, 3, 0x50, 0xFF};
  std::vector<uint8_t> out;
  ASSERT_TRUE(ExtractEmbeddedFontData(MakeEot(font, 0), out));
  EXPECT_EQ(out, font);
  ASSERT_TRUE(ExtractEmbeddedFontData(MakeEot(font, 0x10000000), out));
  EXPECT_EQ(out, font);
  EXPECT_FALSE(ExtractEmbeddedFontData(MakeEot(font, 0x4), out));  // compressed
  std::vector<uint8_t> lying = MakeEot(font, 0);
  lying[4] = 0xFF, lying[5] = 0xFF;  // more font data than the file
  EXPECT_FALSE(ExtractEmbeddedFontData(lying, out));
  std::vector<uint8_t> wrongMagic = MakeEot(font, 0);
  wrongMagic[34] = 0;
  EXPECT_FALSE(ExtractEmbeddedFontData(wrongMagic, out));
  EXPECT_FALSE(ExtractEmbeddedFontData({1, 2, 3}, out));
}

struct EotCase {
  const char* name;
  std::vector<uint8_t> eot;
};

std::vector<EotCase> EotCases() {
  const std::vector<uint8_t> font = {1, 2, 3, 0x50, 0xFF};
  std::vector<EotCase> cases = {{"Plain", MakeEot(font, 0)},
                                {"Masked", MakeEot(font, 0x10000000)},
                                {"Compressed", MakeEot(font, 0x4)},
                                {"NoFontData", MakeEot({}, 0)},
                                {"TooShort", {1, 2, 3}}};
  cases.push_back({"TrailingBytes", MakeEot(font, 0x10000000)});
  cases.back().eot.insert(cases.back().eot.end(), {9, 9, 9});
  cases.push_back({"MoreDataThanTheFile", MakeEot(font, 0)});
  cases.back().eot[4] = 0xFF;
  cases.push_back({"WrongMagic", MakeEot(font, 0)});
  cases.back().eot[34] = 0;
  return cases;
}

class EmbeddedFontInPlace : public testing::TestWithParam<EotCase> {};

// In place the file's bytes end as the copy would; a file that holds no font is left as it was.
TEST_P(EmbeddedFontInPlace, EndsAsTheCopyAndLeavesRefusedFilesAlone) {
  const std::vector<uint8_t>& eot = GetParam().eot;
  std::vector<uint8_t> copied;
  const bool copiedOk = ExtractEmbeddedFontData(eot, copied);
  std::vector<uint8_t> bytes = eot;
  ASSERT_EQ(ExtractEmbeddedFontDataInPlace(bytes), copiedOk);
  if (copiedOk) {
    EXPECT_EQ(bytes, copied);
  } else {
    EXPECT_EQ(bytes, eot);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, EmbeddedFontInPlace, testing::ValuesIn(EotCases()),
                         [](const testing::TestParamInfo<EotCase>& info) { return std::string(info.param.name); });

}  // namespace
