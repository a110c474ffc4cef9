#include "resources/emblemres.h"

#include <gtest/gtest.h>

#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/platform_fixture.h"
#include "ui/uiwindowmgr.h"
#include "windows/social/guildmgr.h"

namespace {

using kestest::Bytes;
using kestest::Rgb;

const uint32_t kWhite = 0xFFFFFFFFu;

Bytes StillEmblem(int size = 24) {
  std::vector<uint8_t> indices(static_cast<size_t>(size) * size);
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint8_t>(i % 3);
  return kestest::MakeBmp8(size, size, {Rgb(200, 0, 0), Rgb(0, 90, 0), Rgb(0, 0, 70)}, indices);
}

class EmblemTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    CGuildMgr::CreateInstance();
    cache.RegisterStandardTypes();
  }
  void Emblem(const std::string& name, const Bytes& fileBytes) {
    kestest::WriteDataFile(dir.Path(), "..\\_tmpEmblem\\" + name, fileBytes);
  }
  CEmblemRes* Get(const char* name) { return dynamic_cast<CEmblemRes*>(cache.GetRes(name)); }
  bool IsWhiteSquare(const CEmblemRes* emblem) {
    const CGifRes& p = emblem->GetPicture();
    if (p.GetWidth() != 24 || p.GetHeight() != 24) return false;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x)
        if (p.GetPixel(x, y) != kWhite) return false;
    return true;
  }

  CResourceCache cache;
};

TEST_F(EmblemTest, CompressedBitmapLoadsAsAStillPicture) {
  Emblem("g1.ebm", kestest::Compress(StillEmblem()));
  CEmblemRes* emblem = Get("g1.ebm");
  ASSERT_NE(emblem, nullptr);
  EXPECT_STREQ(emblem->GetName(), "..\\_tmpemblem\\g1.ebm");
  EXPECT_EQ(emblem->GetPicture().GetPixel(0, 0), Rgb(200, 0, 0));
  EXPECT_EQ(emblem->GetPicture().GetPixel(1, 0), Rgb(0, 90, 0));
  EXPECT_FALSE(emblem->IsAnimated());
  EXPECT_EQ(cache.GetAnimatedCount(), 0u);
}

TEST_F(EmblemTest, CompressedGifAnimatesThroughTheCache) {
  std::vector<uint8_t> red(24 * 24, 0), green(24 * 24, 1);
  Bytes gif = kestest::GifWriter(24, 24, {Rgb(255, 0, 0), Rgb(0, 255, 0)})
                  .GraphicControl(20, false, 0)
                  .Image(0, 0, 24, 24, red, {}, 2)
                  .GraphicControl(20, false, 0)
                  .Image(0, 0, 24, 24, green, {}, 2)
                  .Trailer()
                  .bytes();
  Emblem("anim.ebm", kestest::Compress(gif));
  CEmblemRes* emblem = Get("anim.ebm");
  ASSERT_NE(emblem, nullptr);
  EXPECT_TRUE(emblem->IsAnimated());
  EXPECT_EQ(cache.GetAnimatedCount(), 1u);
  clock.Advance(200);
  cache.UpdateAnimations();
  EXPECT_EQ(emblem->GetPicture().GetPixel(5, 5), Rgb(0, 255, 0));
}

TEST_F(EmblemTest, BadEmblemsShowAWhiteSquareAndAreNotReadAgain) {
  struct {
    const char* name;
    Bytes file;
  } cases[] = {
      {"big.ebm", kestest::Compress(StillEmblem(32))},
      {"plain.ebm", StillEmblem()},  // not a zlib stream
      {"junk.ebm", kestest::Compress(Bytes(100, 0x42))},
  };
  for (const auto& c : cases) {
    Emblem(c.name, c.file);
    CEmblemRes* emblem = Get(c.name);
    ASSERT_NE(emblem, nullptr) << c.name;
    EXPECT_TRUE(IsWhiteSquare(emblem)) << c.name;
    EXPECT_TRUE(InstanceCGuildMgr()->IsBadEmblem(std::string("..\\_tmpEmblem\\") + c.name)) << c.name;
  }
  // Freed and asked for again, a bad emblem stays white even after its file was mended.
  cache.UnloadAll();
  Emblem("big.ebm", kestest::Compress(StillEmblem()));
  CEmblemRes* again = Get("big.ebm");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(IsWhiteSquare(again));
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(EmblemTest, InflatedSizeFollowsTheGuildManagersLimit) {
  // A valid 24 x 24 bitmap followed by filler: 65,000 bytes once inflated.
  Bytes padded = StillEmblem();
  padded.resize(65000, 0);
  Emblem("padded.ebm", kestest::Compress(padded));
  Emblem("padded2.ebm", kestest::Compress(padded));
  EXPECT_TRUE(IsWhiteSquare(Get("padded.ebm")));  // over 61,440 bytes
  InstanceCGuildMgr()->m_emblemSizeLimit = 60000;    // 72,000 bytes
  CEmblemRes* emblem = Get("padded2.ebm");
  ASSERT_NE(emblem, nullptr);
  EXPECT_EQ(emblem->GetPicture().GetPixel(0, 0), Rgb(200, 0, 0));
}

TEST_F(EmblemTest, MissingEmblemIsASilentNull) {
  size_t lines = InstanceUIWindowMgr()->ChatLines().size();
  EXPECT_EQ(cache.GetRes("nobody.ebm"), nullptr);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(InstanceUIWindowMgr()->ChatLines().size(), lines);
}

TEST_F(EmblemTest, DecodesWithoutAGuildManager) {
  CGuildMgr::DestroyInstance();
  CEmblemRes emblem;
  Bytes file = kestest::Compress(StillEmblem());
  emblem.DecodeEmblem("x.ebm", file.data(), static_cast<uint32_t>(file.size()));
  EXPECT_EQ(emblem.GetPicture().GetPixel(2, 0), Rgb(0, 0, 70));
  emblem.DecodeEmblem("y.ebm", file.data(), 10);
  EXPECT_TRUE(IsWhiteSquare(&emblem));
}

}  // namespace
