// The number overlays on the recording renderer: each glyph's sprite image has a width of its own,
// so a drawn quad tells which digit (or the separator) it is and where it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "3dlib/actdraw.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "core/shell/shellstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/screenoverlaystate.h"
#include "modes/game/skilltargetingstate.h"
#include "platform/clock.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "support/context_fixture.h"
#include "support/gamemode_fixture.h"
#include "support/image_writers.h"
#include "support/sprite_writers.h"

namespace {

using kestest::ActFileDesc;
using kestest::ActLayerDesc;
using kestest::ActMotionDesc;

// "이팩트\"
const std::string kFolder = "\xC0\xCC\xC6\xD1\xC6\xAE\\";
const std::string kLevelFont = "\xBC\xFD\xC0\xDA";  // "숫자"
constexpr int kSeparator = 10;
constexpr int kBannerWidth = 40;
constexpr int kBannerFrames = 2;

// Image k of a font is 2 + 2k pixels wide; the banner's one image is wider than any.
int WidthOf(int image) { return 2 + 2 * image; }
constexpr int kBannerImage = 99;

std::vector<uint8_t> Images(const std::vector<int>& widths) {
  std::vector<kestest::SprFrameDesc> frames;
  for (int w : widths) frames.push_back({w, 4, std::vector<uint8_t>(static_cast<size_t>(w) * 4, 1), {}});
  return kestest::WriteSpr(0x101, frames, {}, {{0, 0, 0}, {255, 255, 255}});
}

std::vector<uint8_t> FontImages(int count) {
  std::vector<int> widths;
  for (int k = 0; k < count; ++k) widths.push_back(WidthOf(k));
  return Images(widths);
}

ActMotionDesc MotionOf(int image) {
  ActMotionDesc motion;
  ActLayerDesc layer;
  layer.sprIndex = image;
  motion.layers.push_back(layer);
  return motion;
}

struct Glyph {
  int image = -1;  // the digit, or 10 for the separator
  int x = 0, y = 0;
  uint32_t color = 0;
  bool operator==(const Glyph&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Glyph& g) {
  return out << "{image " << g.image << " at " << g.x << ", " << g.y << "}";
}

class NumberOverlays : public kestest::GameModeTest {
 protected:
  void SetUp() override {
    GameModeTest::SetUp();
    // Fonts of eleven actions (digits, then the separator), one image each.
    ActFileDesc font{0x101, {}, {}, {}};
    for (int k = 0; k <= kSeparator; ++k) font.actions.push_back({MotionOf(k)});
    for (const char* name : {"RankFont", "TimeFont"}) {
      Write(kFolder + name + ".act", kestest::WriteAct(font));
      Write(kFolder + name + ".spr", FontImages(kSeparator + 1));
    }
    // The level font: one action whose frames are the digits.
    ActFileDesc level{0x101, {{}}, {}, {}};
    for (int k = 0; k < 10; ++k) level.actions[0].push_back(MotionOf(k));
    Write(kFolder + kLevelFont + ".act", kestest::WriteAct(level));
    Write(kFolder + kLevelFont + ".spr", FontImages(10));
    // The banner: frames of one action, its first image 40 pixels wide.
    ActFileDesc banner{0x101, {{}}, {}, {}};
    for (int k = 0; k < kBannerFrames; ++k) banner.actions[0].push_back(MotionOf(0));
    Write(kFolder + "TimeAttack.act", kestest::WriteAct(banner));
    Write(kFolder + "TimeAttack.spr", Images({kBannerWidth}));
    MakeMap(20, 20, {}, 5, 5);
    W = graphics->renderer->GetWidth();
    H = graphics->renderer->GetHeight();
    Calibrate();
  }

  void Write(const std::string& name, const kestest::Bytes& bytes) {
    kestest::WriteDataFile(dir.Path(), "sprite\\" + name, bytes);
  }

  // Where each image's quad starts when drawn at (0, 0), at its scale: a glyph's position is its
  // quad less that.
  void Calibrate() {
    struct Font {
      std::string name;
      float scale;
      int images;
      bool byFrame;  // the digits are frames of action 0, not actions
    };
    for (const Font& f : {Font{"TimeFont", 1.0f, kSeparator + 1, false}, Font{kLevelFont, 2.0f, 10, true},
                          Font{"TimeAttack", 1.0f, 1, true}}) {
      const std::string base = kFolder + f.name;
      auto* act = dynamic_cast<CActRes*>(InstanceCResourceCache()->GetRes((base + ".act").c_str()));
      auto* spr = dynamic_cast<CSprRes*>(InstanceCResourceCache()->GetRes((base + ".spr").c_str()));
      ASSERT_TRUE(act && spr) << f.name;
      for (int k = 0; k < f.images; ++k) {
        DrawActFrame(0, 0, act, spr, f.byFrame ? 0 : k, f.byFrame ? k : 0, f.scale, 0.0f, 0xFFFFFFFF, 0x201);
        const auto draws = Flush();
        ASSERT_EQ(draws.size(), 1u);
        const auto& v = draws[0].vertices;
        const int image = f.name == "TimeAttack" ? kBannerImage : k;
        m_origin[{f.scale, std::lround(v[1].x - v[0].x)}] = {image, static_cast<int>(v[0].x), static_cast<int>(v[0].y)};
      }
    }
  }

  // The glyphs of the queued frame, in drawing order.
  std::vector<Glyph> Glyphs(float scale = 1.0f) { return GlyphsOf(Flush(), scale, true); }
  // The glyphs among draws; with strict, a quad of no glyph is a failure, else it is passed over.
  std::vector<Glyph> GlyphsOf(const std::vector<kestest::DrawState>& draws, float scale, bool strict) {
    std::vector<Glyph> out;
    for (const kestest::DrawState& d : draws) {
      const auto& v = d.vertices;
      const auto found = m_origin.find({scale, std::lround(v[1].x - v[0].x)});
      if (found == m_origin.end()) {
        if (strict) ADD_FAILURE() << "a quad of no glyph";
        continue;
      }
      const Glyph& at0 = found->second;
      out.push_back({at0.image, static_cast<int>(v[0].x) - at0.x, static_cast<int>(v[0].y) - at0.y, v[0].diffuse});
    }
    return out;
  }
  static Glyph G(int image, int x, int y, uint32_t color = 0xFFFFFFFF) { return {image, x, y, color}; }

  MapNoticeState& Timer() { return context->m_mapNotices; }
  void SetTimer(int32_t kind, int32_t value) {
    Timer().screenTimerMode = kind;
    Timer().screenTimerValue = value;
    Timer().screenTimerShown = 1;
  }
  uint32_t Now() { return clock.Milliseconds(); }

  // The renderer's screen.
  int W = 0, H = 0;
  kestest::ScopedClientContext context;
  std::map<std::pair<float, long>, Glyph> m_origin;
};

TEST_F(NumberOverlays, TheRankStandsLeftOfTheSeparatorAndTheSecondValueRightWithItsUnitsRightmost) {
  player->m_rank = 3;
  player->m_rankTotal = 25;
  mode->DrawRankDisplay();
  EXPECT_EQ(Glyphs(), (std::vector<Glyph>{G(5, W - 30, H - 30), G(2, W - 55, H - 30), G(kSeparator, W - 80, H - 40),
                                          G(3, W - 105, H - 50)}));
  // A rank from 10,000 on shows as 9,999.
  player->m_rank = 12345;
  player->m_rankTotal = 1;
  mode->DrawRankDisplay();
  EXPECT_EQ(Glyphs(), (std::vector<Glyph>{G(1, W - 55, H - 30), G(kSeparator, W - 80, H - 40), G(9, W - 105, H - 50),
                                          G(9, W - 130, H - 50), G(9, W - 155, H - 50), G(9, W - 180, H - 50)}));
  for (auto [rank, total] : {std::pair{0, 5}, std::pair{4, 0}, std::pair{-2, 5}}) {
    player->m_rank = rank;
    player->m_rankTotal = total;
    mode->DrawRankDisplay();
    EXPECT_TRUE(Glyphs().empty()) << rank << " of " << total;
  }
}

// Eight glyphs "hh:mm:ss" from W / 2 - 160, 40 apart at y 40, on a screen W pixels wide.
std::vector<Glyph> Clock(int W, int h, int m, int s) {
  const int digits[8] = {h / 10, h % 10, kSeparator, m / 10, m % 10, kSeparator, s / 10, s % 10};
  std::vector<Glyph> out;
  for (int k = 0; k < 8; ++k) out.push_back({digits[k], W / 2 - 160 + 40 * k, 40, 0xFFFFFFFF});
  return out;
}

TEST_F(NumberOverlays, ATimeAsItStandsShowsItsFieldsForFiveSeconds) {
  SetTimer(0, 3725000);
  mode->DrawTimerDisplay();
  EXPECT_EQ(Glyphs(), Clock(W, 1, 2, 5));
  SetTimer(0, 3600000);
  clock.Sleep(5000);
  mode->DrawTimerDisplay();
  EXPECT_EQ(Glyphs(), Clock(W, 1, 0, 0));
  EXPECT_EQ(Timer().screenTimerShown, 1);
  clock.Sleep(1);
  mode->DrawTimerDisplay();  // past its 5 s: this call still draws, then it is gone
  EXPECT_EQ(Glyphs().size(), 8u);
  EXPECT_EQ(Timer().screenTimerShown, 0);
  mode->DrawTimerDisplay();
  EXPECT_TRUE(Glyphs().empty());
}

TEST_F(NumberOverlays, FieldCountsFollowTheLargestField) {
  struct Case {
    int32_t ms;
    std::vector<int> images;
  };
  const int S = kSeparator;
  for (const Case& c : {Case{59999, {5, 9}}, Case{60000, {0, 1, S, 0, 0}},
                        Case{(2 * 86400 + 3 * 3600 + 4 * 60 + 5) * 1000, {0, 2, S, 0, 3, S, 0, 4, S, 0, 5}},
                        Case{86400000, {0, 1, S, 0, 0, S, 0, 0, S, 0, 0}}}) {
    SetTimer(0, c.ms);
    mode->DrawTimerDigits(c.ms, 0);
    std::vector<int> images;
    int k = 0;
    for (const Glyph& g : Glyphs()) {
      images.push_back(g.image);
      EXPECT_EQ(g.x, W / 2 - 20 * static_cast<int>(c.images.size()) + 40 * k++);
    }
    EXPECT_EQ(images, c.images) << c.ms;
  }
}

TEST_F(NumberOverlays, ACounterShowsEachValueForThirtyCallsAndEndsOnTheCallShowingZero) {
  SetTimer(3, 30 * 5 + 29);
  std::vector<int> shown;
  int calls = 0;
  while (Timer().screenTimerShown && calls < 1000) {
    mode->DrawTimerDisplay();
    const std::vector<Glyph> glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    shown.push_back(glyphs[0].image * 10 + glyphs[1].image);
    ++calls;
  }
  ASSERT_EQ(calls, 151);  // 5 to 1 thirty calls each, then the call showing 0
  for (int i = 0; i < 150; ++i) EXPECT_EQ(shown[static_cast<size_t>(i)], 5 - i / 30) << i;
  EXPECT_EQ(shown.back(), 0);
}

TEST_F(NumberOverlays, ACountdownEndsOnceItsEndHasComeEvenBetweenFrames) {
  for (uint32_t last : {10000u, 10001u, 12000u}) {
    SetTimer(2, static_cast<int32_t>(Now() + 10000));
    mode->DrawTimerDisplay();
    std::vector<Glyph> glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].image * 10 + glyphs[1].image, 10);
    clock.Sleep(4000);
    mode->DrawTimerDisplay();
    glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[1].image, 6);
    clock.Sleep(last - 4000);
    mode->DrawTimerDisplay();
    glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), 2u) << last;
    EXPECT_EQ(glyphs[0].image * 10 + glyphs[1].image, 0) << last;  // never the wrapped difference
    EXPECT_EQ(Timer().screenTimerShown, 0) << last;
  }
}

TEST_F(NumberOverlays, TimeSinceAStartStillToComeShowsZero) {
  SetTimer(1, static_cast<int32_t>(Now() + 5000));
  mode->DrawTimerDisplay();
  std::vector<Glyph> glyphs = Glyphs();
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].image * 10 + glyphs[1].image, 0);
  EXPECT_EQ(Timer().screenTimerShown, 1);
  clock.Sleep(5000 + 65000);
  mode->DrawTimerDisplay();
  glyphs = Glyphs();
  ASSERT_EQ(glyphs.size(), 5u);
  EXPECT_EQ(glyphs[1].image, 1);
  EXPECT_EQ(glyphs[4].image, 5);
}

TEST_F(NumberOverlays, TheAimedLevelStandsRightOfThePointerAtDoubleScale) {
  ShellState.Mouse.SetX(300);
  ShellState.Mouse.SetY(200);
  mode->DrawTargetSkillLevel();
  EXPECT_TRUE(Glyphs(2.0f).empty());  // nothing aimed
  GameModeTargeting(*mode).m_targetingMode = 1;
  GameModeTargeting(*mode).m_targetingSkillLevel = 10;
  mode->DrawTargetSkillLevel();
  EXPECT_EQ(Glyphs(2.0f), (std::vector<Glyph>{G(0, 340, 200, 0xFAFFFFFF), G(1, 324, 200, 0xFAFFFFFF)}));
  GameModeTargeting(*mode).m_targetingSkillLevel = 7;
  mode->DrawTargetSkillLevel();
  EXPECT_EQ(Glyphs(2.0f), (std::vector<Glyph>{G(7, 324, 200, 0xFAFFFFFF)}));
  EXPECT_EQ(ScreenOverlayState.skillLevel.level, 7);
}

TEST_F(NumberOverlays, TheBannerPlaysOncePerRunAfterTakingRankOne) {
  player->m_rank = 1;
  player->m_rankTotal = 4;
  ScreenOverlayState.timeAttackStart = Now();
  const Glyph bannerAt{kBannerImage, W / 2 - kBannerWidth / 2, 120, 0xFFFFFFFF};
  int bannerDraws = 0;
  for (int frame = 0; frame < 20; ++frame) {
    mode->DrawTimeAttack();
    const std::vector<Glyph> glyphs = Glyphs();
    ASSERT_GE(glyphs.size(), 2u);  // the time held at rank 1
    EXPECT_EQ(glyphs[0].image * 10 + glyphs[1].image, 0);
    for (size_t k = 2; k < glyphs.size(); ++k) {
      EXPECT_EQ(glyphs[k], bannerAt);
      ++bannerDraws;
    }
  }
  EXPECT_EQ(bannerDraws, 3 * kBannerFrames);
  // Rank 1 again later in the same run: the time shows, the banner does not.
  clock.Sleep(60000);
  ScreenOverlayState.timeAttackStart = Now();
  mode->DrawTimeAttack();
  EXPECT_EQ(Glyphs().size(), 2u);
  player->m_rankTotal = 1;  // alone in the ranking: no time attack
  mode->DrawTimeAttack();
  EXPECT_TRUE(Glyphs().empty());
}

TEST_F(NumberOverlays, TheFrameDrawsTheRankingOnlyOnAMapThatRanks) {
  player->m_rank = 3;
  player->m_rankTotal = 25;
  const auto rankDrawn = [this] {
    graphics->device.ClearTrace();
    mode->DrawFrame();
    const std::vector<Glyph> glyphs = GlyphsOf(kestest::ReplayDraws(graphics->device), 1.0f, false);
    return std::ranges::find(glyphs, G(3, W - 105, H - 50)) != glyphs.end();
  };
  EXPECT_FALSE(rankDrawn());
  mode->m_isPvpMap = 1;
  EXPECT_TRUE(rankDrawn());
}

// The overlays keep their fonts from frame to frame: a font the resource cache freed is looked up
// again, from its file as it is now.
TEST_F(NumberOverlays, AFontFreedByTheResourceCacheIsLoadedAgain) {
  player->m_rank = 3;
  player->m_rankTotal = 1;
  mode->DrawRankDisplay();
  EXPECT_EQ(Glyphs(), (std::vector<Glyph>{G(1, W - 55, H - 30), G(kSeparator, W - 80, H - 40), G(3, W - 105, H - 50)}));
  // The rank font's actions now show the digits' images in reverse.
  ActFileDesc reversed{0x101, {}, {}, {}};
  for (int k = 0; k < kSeparator; ++k) reversed.actions.push_back({MotionOf(9 - k)});
  reversed.actions.push_back({MotionOf(kSeparator)});
  const std::string act = kFolder + "RankFont.act";
  Write(act, kestest::WriteAct(reversed));
  CResourceCache& cache = *InstanceCResourceCache();
  CRes* old = cache.GetRes(act.c_str());
  const size_t cached = cache.GetCachedCount();
  cache.UnloadRes(old);
  ASSERT_EQ(cache.GetCachedCount(), cached - 1);
  mode->DrawRankDisplay();
  EXPECT_EQ(cache.GetCachedCount(), cached);  // read again
  EXPECT_EQ(Glyphs(), (std::vector<Glyph>{G(8, W - 55, H - 30), G(kSeparator, W - 80, H - 40), G(6, W - 105, H - 50)}));
}

// A kept font counts as used while it is drawn, as a look-up by name would: the cache's release of
// expired resources leaves it.
TEST_F(NumberOverlays, AKeptFontStaysCachedWhileItIsDrawn) {
  player->m_rank = 3;
  player->m_rankTotal = 1;
  CRes* act = InstanceCResourceCache()->GetRes((kFolder + "RankFont.act").c_str());
  ASSERT_NE(act, nullptr);
  for (int step = 0; step < 4; ++step) {
    clock.Sleep(6000);
    mode->DrawRankDisplay();
    Flush();
  }
  EXPECT_GE(act->LastUseTime(), Now() - 1000);
  InstanceCResourceCache()->UnloadExpired();
  mode->DrawRankDisplay();
  EXPECT_EQ(Glyphs().size(), 3u);
}

}  // namespace
