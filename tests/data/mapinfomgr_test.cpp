// The map information table, its script, and the map-name banner on the fake clock and the
// recording renderer.
#include "data/mapinfomgr.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "3dlib/dc.h"
#include "3dlib/texturecache.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "resources/resourcecache.h"
#include "support/gfx_fixture.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"

namespace {

// "유저인터페이스\display_mapname\"
const std::string kBannerFolder = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\display_mapname\\";

class MapInfoTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    std::filesystem::create_directories(dir.File("System"));
    SetMsgStringForTest(kMsgUnknownMapName, "An unnamed place");
  }
  void TearDown() override {
    manager.reset();
    InstanceCTextureCache()->Clear();
    InstanceCResourceCache()->UnloadAll();
    graphics.reset();
    PlatformTest::TearDown();
  }
  bool LoadScript(const std::string& body) {
    EXPECT_TRUE(kestest::WriteTextFile(dir.File("System/mapInfo_true.lub"), body));
    return manager->Load();
  }
  void Picture(const std::string& name, int w, int h) {
    kestest::WriteDataFile(dir.Path(), "texture\\" + kBannerFolder + name + ".png",
                           kestest::MakePngRgba(w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, 0xFF203040)));
  }
  // A map that announces itself with the picture of that name.
  void Announced(const std::string& map, const std::string& picture, const char* first = "Kes",
                 const char* second = "Field") {
    manager->StoreMapNameEntry(map, "shown", true);
    ASSERT_TRUE(LoadScript("function main()\nAddMapBackgroundBmp('" + map + "', '" + picture + "')\nAddMapSignName('" +
                           map + "', '" + first + "', '" + second + "')\nAddMapDisplayName('" + map +
                           "', 'shown', true)\nend"));
  }
  // The recording device at the window's client size, 1024 x 768.
  void Screen() {
    window.desc.clientWidth = 1024;
    window.desc.clientHeight = 768;
    graphics = std::make_unique<kestest::RecordingGraphics>(1024, 768);
  }
  std::vector<kestest::DrawState> Frame() {
    graphics->device.ClearTrace();
    manager->DrawMapName();
    graphics->renderer->DrawScene();
    return kestest::ReplayDraws(graphics->device);
  }

  kestest::ScopedFileSystem files;
  std::unique_ptr<CMapInfoMgr> manager = std::make_unique<CMapInfoMgr>();
  std::unique_ptr<kestest::RecordingGraphics> graphics;
};

struct FindCase {
  const char* asked;
  const char* found;  // null: none
};

class MapFind : public MapInfoTest, public testing::WithParamInterface<FindCase> {};

TEST_P(MapFind, InstancedCopiesFindTheirBaseMap) {
  for (const char* name : {"1@xyz", "ab@cd", "abc1@xyz", "prt_fild01.rsw"}) manager->StoreMapNameEntry(name, name);
  const MapInfo* info = manager->Find(GetParam().asked);
  if (!GetParam().found) {
    EXPECT_EQ(info, nullptr);
  } else {
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->displayName, GetParam().found);
  }
}

INSTANTIATE_TEST_SUITE_P(Names, MapFind,
                         testing::Values(FindCase{"abc1@xyz", "1@xyz"}, FindCase{"zzz1@xyz", "1@xyz"},
                                         FindCase{"ab@cd", "ab@cd"}, FindCase{"1@xyz", "1@xyz"},
                                         FindCase{"PRT_FILD01.rsw", nullptr},
                                         FindCase{"prt_fild01.rsw", "prt_fild01.rsw"}, FindCase{"ab@@cd", nullptr}));

TEST_F(MapInfoTest, DisplayNamesFallBackToTheUnknownMapTextAfterLoad) {
  manager->StoreMapNameEntry("a.rsw", "Alpha");
  EXPECT_EQ(manager->GetDisplayName("a.rsw"), "Alpha");
  EXPECT_EQ(manager->GetDisplayName("b.rsw"), "") << "before Load";
  EXPECT_FALSE(manager->Load()) << "no script";
  auto shown = TakeBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "CMapInfoMgr");
  EXPECT_EQ(manager->GetDisplayName("b.rsw"), "An unnamed place");
  EXPECT_EQ(manager->GetDisplayName("a.rsw"), "Alpha") << "the table keeps what it had";
}

TEST_F(MapInfoTest, TheScriptAddsToAndOverwritesTheTable) {
  manager->StoreMapNameEntry("a.rsw", "Alpha");
  EXPECT_TRUE(LoadScript(R"(
    function main()
      AddMapDisplayName("a.rsw", "Alpha Town", true)
      AddMapSignName("a.rsw", "Welcome to", "Alpha")
      AddMapBackgroundBmp("b.rsw", 12)
      return true, "good"
    end)"));
  EXPECT_TRUE(TakeBoxes().empty());
  const MapInfo* a = manager->Find("a.rsw");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->displayName, "Alpha Town");
  EXPECT_TRUE(a->showName);
  EXPECT_EQ(a->signName1, "Welcome to");
  EXPECT_EQ(a->signName2, "Alpha");
  ASSERT_NE(manager->Find("b.rsw"), nullptr);
  EXPECT_EQ(manager->Find("b.rsw")->backgroundName, "12") << "a number passes as a text";
}

// A main that reports failure fails the load with the tables' box; what it stored before stays.
// A main that answers nothing, or true alone, is taken as success as it always was.
TEST_F(MapInfoTest, AMainThatAnswersFalseFailsTheLoad) {
  EXPECT_FALSE(LoadScript(R"(
    function main()
      AddMapDisplayName("a.rsw", "Alpha", false)
      return false, "no such map"
    end)"));
  auto shown = TakeBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "error found :no such map");
  EXPECT_EQ(shown[0].caption, "CMapInfoMgr");
  EXPECT_EQ(manager->GetDisplayName("a.rsw"), "Alpha");
  for (const char* answer : {"", "return true", "return nil, 5"}) {
    EXPECT_TRUE(LoadScript(std::string("function main() ") + answer + " end")) << answer;
  }
  EXPECT_TRUE(TakeBoxes().empty());
}

struct MapRowCase {
  const char* call;
  const char* message;
};

class MapInfoRows : public MapInfoTest, public testing::WithParamInterface<MapRowCase> {};

TEST_P(MapInfoRows, AnswerFalseAndStoreNothing) {
  ASSERT_TRUE(LoadScript(std::string("function main() ok, message = ") + GetParam().call + " end"));
  EXPECT_TRUE(manager->GetMaps().empty());
  // The answer is handed back to the script: run it again and read the globals.
  ASSERT_TRUE(LoadScript(std::string("function main() local ok, message = ") + GetParam().call +
                         "\n if ok or message ~= '" + GetParam().message +
                         "' then error('got ' .. tostring(message)) end end"));
  EXPECT_TRUE(TakeBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Calls, MapInfoRows,
    testing::Values(MapRowCase{R"(AddMapDisplayName("x", "y", 1))", "argument 3th is must boolean"},
                    MapRowCase{R"(AddMapDisplayName({}, "y", true))", "argument 1st is must string"},
                    MapRowCase{R"(AddMapDisplayName("x", nil, true))", "argument 2nd is must string"},
                    MapRowCase{R"(AddMapSignName("x", "a", false))", "argument 3st is must string"},
                    MapRowCase{R"(AddMapSignName("x", {}, "b"))", "argument 2nd is must string"},
                    MapRowCase{R"(AddMapBackgroundBmp(nil, "b"))", "argument 1nd is must string"},
                    MapRowCase{R"(AddMapBackgroundBmp("x"))", "argument 1nd is must string"},
                    MapRowCase{R"(AddMapBackgroundBmp("x", true))", "argument 2st is must string"}));

TEST_F(MapInfoTest, ABrokenScriptKeepsWhatItStoredBeforeFailing) {
  EXPECT_FALSE(LoadScript(R"(
    function main()
      AddMapDisplayName("a.rsw", "Alpha", false)
      error("stop here")
    end)"));
  auto shown = TakeBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].text.find("stop here"), std::string::npos);
  EXPECT_EQ(manager->GetDisplayName("a.rsw"), "Alpha");
}

TEST(MapNameBannerLayout, AtTheScreenSizeOfThePicture) {
  const MapNameBannerLayout layout = ComputeMapNameBannerLayout(1024, 768, 512, 100);
  ASSERT_TRUE(layout.valid);
  EXPECT_EQ(layout.width, 1024);
  EXPECT_EQ(layout.height, 153);
  EXPECT_EQ(layout.smallFontSize, 24);
  EXPECT_EQ(layout.largeFontSize, 67);
  EXPECT_EQ(layout.smallLineY, 110);
  EXPECT_EQ(layout.largeLineY, 145);
  EXPECT_EQ(layout.pictureWidth, 783);
  EXPECT_EQ(layout.pictureX, 120);
  EXPECT_EQ(layout.top, 92);
  EXPECT_FALSE(ComputeMapNameBannerLayout(1024, 768, 512, 0).valid) << "a picture without height has no scale";
}

TEST_F(MapInfoTest, TheBannerHoldsFiveSecondsAndFadesOut) {
  Screen();
  Picture("field", 512, 100);
  Announced("field.rsw", "field");
  manager->ShowMapName("field.rsw");
  ASSERT_NE(manager->GetBanner(), nullptr);
  EXPECT_EQ(manager->GetBanner()->height, 153);

  auto draws = Frame();
  ASSERT_EQ(draws.size(), 2u) << "the picture, then the lines";
  const auto& quad = draws[0].vertices;
  EXPECT_FLOAT_EQ(quad[0].x, 120.0f);
  EXPECT_FLOAT_EQ(quad[0].y, 92.0f);
  EXPECT_FLOAT_EQ(quad[3].x - quad[0].x, 783.0f);
  EXPECT_FLOAT_EQ(quad[3].y - quad[0].y, 153.0f);
  EXPECT_EQ(quad[0].diffuse >> 24, 255u);
  // The whole picture is stretched over the quad, not its first 783 x 153 texels.
  const CTexture* picture = manager->GetBanner()->picture;
  EXPECT_NEAR(quad[3].u1 - quad[0].u1, 512.0f / static_cast<float>(picture->GetWidth()), 1e-3f);
  EXPECT_NEAR(quad[3].v1 - quad[0].v1, 100.0f / static_cast<float>(picture->GetHeight()), 1e-3f);

  const struct {
    uint32_t at;
    uint32_t alpha;
  } steps[] = {{5000, 255}, {5001, 254}, {5254, 1}};
  for (const auto& step : steps) {
    clock.Set(manager->GetBanner()->startTime + step.at);
    draws = Frame();
    ASSERT_EQ(draws.size(), 2u) << step.at;
    EXPECT_EQ(draws[0].vertices[0].diffuse >> 24, step.alpha) << step.at;
    EXPECT_EQ(draws[1].vertices[0].diffuse >> 24, step.alpha) << step.at;
  }
  clock.Set(manager->GetBanner()->startTime + 5255);
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(manager->GetBanner(), nullptr);
}

// Opaque pixels of the banner's lines above and below a row.
std::pair<int, int> OpaqueAboveAndBelow(const CDCBitmap& bitmap, uint32_t row) {
  int above = 0, below = 0;
  for (uint32_t y = 0; y < bitmap.GetHeight(); ++y) {
    for (uint32_t x = 0; x < bitmap.GetWidth(); ++x) {
      if ((bitmap.GetPixel(static_cast<int>(x), static_cast<int>(y)) >> 24) < 200) continue;
      (y < row ? above : below)++;
    }
  }
  return {above, below};
}

TEST_F(MapInfoTest, TheLinesAreWhiteOnTransparent) {
  // A taller picture, so that both lines fall inside the banner: scale 153 / 160, lines of 15 and
  // 42 pixels at 68 and 90.
  Screen();
  Picture("field", 512, 160);
  Announced("field.rsw", "field", "WWWW", "MMMM");
  manager->ShowMapName("field.rsw");
  ASSERT_NE(manager->GetBanner(), nullptr);
  const CDCBitmap& bitmap = *manager->GetBanner()->textBitmap;
  ASSERT_EQ(bitmap.GetWidth(), 1024u);
  ASSERT_EQ(bitmap.GetHeight(), 153u);
  const auto [small, large] = OpaqueAboveAndBelow(bitmap, 90);
  EXPECT_GT(small, 0);
  EXPECT_GT(large, small) << "the second line is the larger";
  EXPECT_EQ(OpaqueAboveAndBelow(bitmap, 68).first, 0) << "nothing above the first line";
  EXPECT_EQ(bitmap.GetPixel(0, 0) >> 24, 0u);
  EXPECT_EQ(bitmap.GetPixel(1023, 152) >> 24, 0u);
}

TEST_F(MapInfoTest, OnlyAnnouncedMapsPutUpABanner) {
  Screen();
  Picture("field", 512, 100);
  Announced("field.rsw", "field");
  manager->StoreMapNameEntry("quiet.rsw", "Quiet");
  manager->ShowMapName("quiet.rsw");
  manager->ShowMapName("unknown.rsw");
  EXPECT_EQ(manager->GetBanner(), nullptr);

  manager->ShowMapName("field.rsw");
  const uint32_t start = manager->GetBanner()->startTime;
  clock.Advance(5100);
  manager->ShowMapName("quiet.rsw");
  ASSERT_NE(manager->GetBanner(), nullptr) << "the fading banner stays";
  EXPECT_EQ(manager->GetBanner()->startTime, start);
}

TEST_F(MapInfoTest, WithoutLinesTheDefaultTextIsTheSecondLine) {
  Screen();
  Picture("noname", 512, 160);
  manager->StoreMapNameEntry("plain.rsw", "Plain", true);
  ASSERT_FALSE(manager->Load());  // no script: only the default text is set
  TakeBoxes();
  manager->ShowMapName("plain.rsw");
  ASSERT_NE(manager->GetBanner(), nullptr);
  const auto [first, second] = OpaqueAboveAndBelow(*manager->GetBanner()->textBitmap, 90);
  EXPECT_EQ(first, 0);
  EXPECT_GT(second, 0);
}

TEST_F(MapInfoTest, AMissingPictureGivesNoBanner) {
  Screen();
  Announced("field.rsw", "nowhere");
  manager->ShowMapName("field.rsw");
  ASSERT_NE(manager->GetBanner(), nullptr);
  EXPECT_EQ(manager->GetBanner()->picture, nullptr);
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(manager->GetBanner(), nullptr) << "dropped at the next draw";
}

}  // namespace
