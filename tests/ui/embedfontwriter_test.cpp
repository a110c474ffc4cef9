// The embedded-font writer: a face wrapped and read back by the embedded-font reader, the header
// fields taken from the face's tables, and faces that cannot be wrapped.
#include "ui/embedfontwriter.h"

#include <gtest/gtest.h>

#include "core/lebytes.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "ui/embedfont.h"

namespace {

constexpr const char* kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A face of three tables: OS/2 (version 1, 86 bytes), head and name with one Windows family name.
std::vector<uint8_t> MinimalFace(uint16_t weight, uint16_t fsSelection, size_t os2Size = 86) {
  auto be16 = [](std::vector<uint8_t>& v, size_t at, uint16_t x) {
    v[at] = static_cast<uint8_t>(x >> 8);
    v[at + 1] = static_cast<uint8_t>(x);
  };
  auto be32 = [&](std::vector<uint8_t>& v, size_t at, uint32_t x) {
    be16(v, at, static_cast<uint16_t>(x >> 16));
    be16(v, at + 2, static_cast<uint16_t>(x));
  };
  // The fields are written into a whole table, which is then cut to the size asked for.
  std::vector<uint8_t> os2(86, 0);
  be16(os2, 4, weight);
  be16(os2, 8, 8);  // fsType: editable embedding
  for (int i = 0; i < 10; ++i) os2[32 + static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);  // PANOSE
  be32(os2, 42, 0x11223344);
  be16(os2, 62, fsSelection);
  be32(os2, 78, 0x20000001);
  os2.resize(os2Size);
  std::vector<uint8_t> head(54, 0);
  be32(head, 8, 0xB1B0AFBA);
  const std::u16string family = u"Tiny";
  std::vector<uint8_t> name(6 + 12 + family.size() * 2, 0);
  be16(name, 2, 1);   // one record
  be16(name, 4, 18);  // strings after it
  be16(name, 6, 3);   // Windows
  be16(name, 8, 1);   // Unicode BMP
  be16(name, 10, 0x0409);
  be16(name, 12, 1);  // family
  be16(name, 14, static_cast<uint16_t>(family.size() * 2));
  for (size_t i = 0; i < family.size(); ++i) be16(name, 18 + 2 * i, family[i]);

  const std::vector<std::pair<const char*, std::vector<uint8_t>*>> tables = {{"OS/2", &os2}, {"head", &head}, {"name", &name}};
  std::vector<uint8_t> face(12 + 16 * tables.size(), 0);
  be32(face, 0, 0x00010000);
  be16(face, 4, static_cast<uint16_t>(tables.size()));
  for (size_t i = 0; i < tables.size(); ++i) {
    const size_t record = 12 + 16 * i;
    for (int c = 0; c < 4; ++c) face[record + static_cast<size_t>(c)] = static_cast<uint8_t>(tables[i].first[c]);
    be32(face, record + 8, static_cast<uint32_t>(face.size()));
    be32(face, record + 12, static_cast<uint32_t>(tables[i].second->size()));
    face.insert(face.end(), tables[i].second->begin(), tables[i].second->end());
  }
  return face;
}

TEST(EmbeddedFontWriter, TheReaderGetsTheFaceBack) {
  std::vector<uint8_t> face;
  ASSERT_TRUE(plat::ReadWholeFile(kFace, face)) << "fonts-dejavu-core provides " << kFace;
  for (bool masked : {true, false}) {
    std::vector<uint8_t> eot, back;
    std::string error;
    ASSERT_TRUE(WrapEmbeddedFont(face, {"https://www.kestrune.example", masked}, eot, error)) << error;
    EXPECT_EQ(LoadLE32(eot.data()), eot.size());
    EXPECT_EQ(LoadLE32(eot.data() + 4), face.size());
    EXPECT_EQ(LoadLE32(eot.data() + 12), masked ? 0x10000000u : 0u);
    ASSERT_TRUE(ExtractEmbeddedFontData(eot, back));
    EXPECT_EQ(back, face);
    // Masked, the stored bytes are not the face's; plain, they are.
    const std::vector<uint8_t> tail(eot.end() - 64, eot.end()), faceTail(face.end() - 64, face.end());
    EXPECT_EQ(tail == faceTail, !masked);
  }
}

TEST(EmbeddedFontWriter, TheFontServiceTakesTheWrappedFace) {
  std::vector<uint8_t> face, eot, back;
  ASSERT_TRUE(plat::ReadWholeFile(kFace, face));
  std::string error;
  ASSERT_TRUE(WrapEmbeddedFont(face, {}, eot, error)) << error;
  ASSERT_TRUE(ExtractEmbeddedFontData(eot, back));
  EXPECT_EQ(plat::AddPrivateFont(back.data(), back.size(), "WrappedTestFace", nullptr), 1);
  EXPECT_TRUE(plat::RemovePrivateFont("WrappedTestFace"));
}

TEST(EmbeddedFontWriter, HeaderFieldsComeFromTheFacesTables) {
  std::vector<uint8_t> eot;
  std::string error;
  ASSERT_TRUE(WrapEmbeddedFont(MinimalFace(700, 1), {"ab", false}, eot, error)) << error;
  EXPECT_EQ(LoadLE32(eot.data() + 8), 0x00020001u);  // version 2.1: with a root string
  for (int i = 0; i < 10; ++i) EXPECT_EQ(eot[16 + static_cast<size_t>(i)], i + 1) << "PANOSE " << i;
  EXPECT_EQ(eot[26], 1);  // default character set
  EXPECT_EQ(eot[27], 1);  // italic
  EXPECT_EQ(LoadLE32(eot.data() + 28), 700u);
  EXPECT_EQ(LoadLE16(eot.data() + 32), 8);
  EXPECT_EQ(LoadLE16(eot.data() + 34), 0x504C);
  EXPECT_EQ(LoadLE32(eot.data() + 36), 0x11223344u);
  EXPECT_EQ(LoadLE32(eot.data() + 52), 0x20000001u);
  EXPECT_EQ(LoadLE32(eot.data() + 60), 0xB1B0AFBAu);
  // Padding, then the family name as UTF-16LE.
  size_t at = 60 + 4 + 16;
  EXPECT_EQ(LoadLE16(eot.data() + at), 0);
  ASSERT_EQ(LoadLE16(eot.data() + at + 2), 8);
  EXPECT_EQ(std::string(eot.begin() + static_cast<long>(at) + 4, eot.begin() + static_cast<long>(at) + 12),
            std::string("T\0i\0n\0y\0", 8));
  at += 4 + 8;
  for (int empty = 0; empty < 3; ++empty, at += 4) EXPECT_EQ(LoadLE16(eot.data() + at + 2), 0) << "name " << empty;
  ASSERT_EQ(LoadLE16(eot.data() + at + 2), 6);  // "ab" and the list's closing zero
  EXPECT_EQ(std::string(eot.begin() + static_cast<long>(at) + 4, eot.begin() + static_cast<long>(at) + 10),
            std::string("a\0b\0\0\0", 6));
  EXPECT_EQ(eot.size(), at + 10 + MinimalFace(700, 1).size());

  // An OS/2 table of version 0 has no code-page ranges.
  ASSERT_TRUE(WrapEmbeddedFont(MinimalFace(400, 0, 78), {}, eot, error)) << error;
  EXPECT_EQ(eot[27], 0);
  EXPECT_EQ(LoadLE32(eot.data() + 52), 0u);
}

TEST(EmbeddedFontWriter, RefusesWhatIsNoUsableFace) {
  std::vector<uint8_t> eot;
  std::string error;
  EXPECT_FALSE(WrapEmbeddedFont({}, {}, eot, error));
  EXPECT_FALSE(error.empty());
  std::vector<uint8_t> face = MinimalFace(400, 0);
  EXPECT_FALSE(WrapEmbeddedFont(MinimalFace(400, 0, 60), {}, eot, error));  // OS/2 too short
  EXPECT_EQ(error, "no usable OS/2 table");
  face.resize(face.size() - 5);  // the name table runs past the end
  EXPECT_FALSE(WrapEmbeddedFont(face, {}, eot, error));
  face = MinimalFace(400, 0);
  face[12 + 2 * 16 + 8] = 0xFF;  // the name table's offset far past the data
  EXPECT_FALSE(WrapEmbeddedFont(face, {}, eot, error));
  face = MinimalFace(400, 0);
  face[4] = 0;
  face[5] = 2;  // the directory no longer lists the name table
  EXPECT_FALSE(WrapEmbeddedFont(face, {}, eot, error));
  EXPECT_EQ(error, "no name table");
}

}  // namespace
