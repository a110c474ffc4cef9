// Graffiti: where the letters of a text go on the canvas (the centring by length and its floor
// at the top, the wrap before the line's end, the words kept whole), which glyph each character
// takes, and that a text of 255 letters draws only inside the canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actormessages.h"
#include "effects/classes/graffiskill.h"
#include "support/actor_fixture.h"

namespace {

// A graffiti that notes its glyphs instead of drawing them.
class NotingGraffiti : public CGraffiSkill {
 public:
  struct Glyph {
    int glyph, x, y, width;
  };
  std::vector<Glyph> glyphs;

 protected:
  void DrawGlyph(int glyph, int x, int y, int width) override { glyphs.push_back({glyph, x, y, width}); }
};

class GraffitiTest : public kestest::ActorTest {
 protected:
  NotingGraffiti& Write(const std::string& text) {
    auto* unit = new NotingGraffiti();
    world->m_objectList.push_back(unit);
    world->m_skillList.push_back(unit);
    unit->HandleMessage(nullptr, kObjectMsgBind, 4242, 0, 0, 0);
    unit->HandleMessage(nullptr, kObjectMsgGraffitiText, reinterpret_cast<intptr_t>(text.c_str()), 20, 30, 0);
    return *unit;
  }
};

TEST_F(GraffitiTest, TheTextStartsLowerTheShorterItIsAndNeverAboveTheCanvas) {
  struct Case {
    size_t letters;
    int firstY;
  };
  for (const Case& c : {Case{1, 180}, Case{24, 180}, Case{25, 144}, Case{144, 0}, Case{168, 0}, Case{200, 0}}) {
    NotingGraffiti& g = Write(std::string(c.letters, 'A'));
    ASSERT_FALSE(g.glyphs.empty()) << c.letters;
    EXPECT_EQ(g.glyphs.front().y, c.firstY) << c.letters;
    EXPECT_EQ(g.glyphs.front().x, 0) << c.letters;
  }
  NotingGraffiti& g = Write("A");
  EXPECT_EQ(g.m_key, 4242u);
  EXPECT_EQ(g.m_textCellX, 20);
  EXPECT_EQ(g.m_textCellY, 30);
}

TEST_F(GraffitiTest, CharactersTakeTheirGlyphsAndWidths) {
  struct Case {
    char c;
    int glyph, width;
  };
  for (const Case& c : {Case{'A', 0, 32}, Case{'Z', 25, 32}, Case{'a', 26, 32}, Case{'z', 51, 32}, Case{'0', 54, 32},
                        Case{'9', 63, 32}, Case{'?', 53, 16}, Case{'!', 54, 16}}) {
    NotingGraffiti& g = Write(std::string(1, c.c));
    ASSERT_EQ(g.glyphs.size(), 1u) << c.c;
    EXPECT_EQ(g.glyphs[0].glyph, c.glyph) << c.c;
    EXPECT_EQ(g.glyphs[0].width, c.width) << c.c;
  }
  // Another character draws nothing and takes a narrow width; a space keeps the width before it.
  NotingGraffiti& g = Write("A#B C");
  ASSERT_EQ(g.glyphs.size(), 3u);
  EXPECT_EQ(g.glyphs[1].x, 48);
  EXPECT_EQ(g.glyphs[2].x, 112);
}

TEST_F(GraffitiTest, ALetterReachingTheLineEndAndAWordThatWouldStartNewLines) {
  // Eleven letters fill 352: the eleventh starts the second line.
  NotingGraffiti& g = Write(std::string(11, 'A'));
  ASSERT_EQ(g.glyphs.size(), 11u);
  EXPECT_EQ(g.glyphs[9].x, 288);
  EXPECT_EQ(g.glyphs[10].x, 0);
  EXPECT_EQ(g.glyphs[10].y, g.glyphs[9].y + 36);
  // The word after the space would reach the line's end: it starts the next line whole.
  NotingGraffiti& w = Write("AAAAAAA AAAA");
  ASSERT_EQ(w.glyphs.size(), 11u);
  EXPECT_EQ(w.glyphs[7].x, 0);
  EXPECT_EQ(w.glyphs[7].y, w.glyphs[6].y + 36);
}

TEST_F(GraffitiTest, ALongTextDrawsOnlyInsideTheCanvasAndStopsAt255Bytes) {
  NotingGraffiti& g = Write(std::string(400, 'W'));
  EXPECT_EQ(std::string(g.m_text).size(), 255u);
  ASSERT_FALSE(g.glyphs.empty());
  for (const NotingGraffiti::Glyph& glyph : g.glyphs) {
    EXPECT_GE(glyph.y, 0);
    EXPECT_LE(glyph.y + 32, CGraffiSkill::kCanvasSize);
    EXPECT_LE(glyph.x + glyph.width, CGraffiSkill::kLineEnd);
  }
  // Ten letters a line, ten lines fit: the rest is not drawn.
  EXPECT_EQ(g.glyphs.size(), 100u);
}

}  // namespace
