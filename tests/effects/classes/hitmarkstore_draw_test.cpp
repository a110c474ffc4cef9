// The quads the digit store draws against those the general drawing of the message effects they
// stand for files: byte for byte, texture and states, for plain, coloured, translucent and
// colour-keyed digits of several layers (one mirrored, one coloured, one empty, a turned one),
// across the screen's edge and behind the eye, with the digits wholly off the screen passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/msgeffect.h"
#include "resources/actdrawindex.h"
#include "resources/actres.h"
#include "support/actor_fixture.h"
#include "support/draw_records.h"
#include "support/kept_draws.h"
#include "world/worldstate.h"

namespace {

// The glyph that has a turned layer (its box not known: never passed over).
constexpr int kTurnedGlyph = 9;

// Twelve glyphs of four layers: a plain one, a mirrored, coloured and wider one, an empty one and
// a small one (turned in one glyph).
kestest::ActFileDesc GlyphAct() {
  kestest::ActFileDesc desc;
  std::vector<kestest::ActMotionDesc> glyphs;
  for (int glyph = 0; glyph < 12; ++glyph) {
    kestest::ActMotionDesc motion;
    kestest::ActLayerDesc plain;
    plain.x = -5 + glyph % 3;
    plain.y = -10;
    plain.width = plain.height = 10;
    kestest::ActLayerDesc mirrored = plain;
    mirrored.x = 3;
    mirrored.y = -4;
    mirrored.flags = 1;
    mirrored.r = 200, mirrored.g = 120, mirrored.b = 40, mirrored.a = 180;
    mirrored.xScale = 1.5f;
    kestest::ActLayerDesc empty = plain;
    empty.sprIndex = -1;
    kestest::ActLayerDesc small = plain;
    small.x = 6;
    small.xScale = small.yScale = 0.5f;
    small.angle = glyph == kTurnedGlyph ? 30 : 0;
    motion.layers = {plain, mirrored, empty, small};
    glyphs.push_back(motion);
  }
  desc.actions.push_back(glyphs);
  desc.delays.push_back(1.0f);
  return desc;
}

// How the glyphs' layers lie in rows (layers of equal scales, top and bottom, place and colour).
enum class GlyphRows {
  kWhite,       // every glyph alike, every layer white
  kColoured,    // every glyph alike, one layer coloured
  kTwoHeights,  // even and odd glyphs of their own heights
  kOwnHeights,  // each glyph of its own height and size
};

kestest::ActFileDesc RowGlyphAct(GlyphRows rows) {
  kestest::ActFileDesc desc = GlyphAct();
  for (size_t glyph = 0; glyph < desc.actions[0].size(); ++glyph) {
    const auto g = static_cast<int32_t>(glyph);
    const int32_t kind = rows == GlyphRows::kTwoHeights ? g % 2 : rows == GlyphRows::kOwnHeights ? g : 0;
    for (kestest::ActLayerDesc& layer : desc.actions[0][glyph].layers) {
      if (rows == GlyphRows::kWhite) layer.r = layer.g = layer.b = layer.a = 255;
      layer.y -= 3 * kind;
      layer.yScale *= 1.0f + 0.125f * static_cast<float>(kind);
    }
  }
  return desc;
}

struct NumberCase {
  const char* name;
  int32_t number;
  uint32_t color;
  int32_t kind;
  uint32_t firstPaletteEntry;  // 0x0000D77B: the colour-keyed palette
  float ownerHeight;           // the digits start at the middle of the screen's height
};

using kestest::ExpectSameDraws;
using kestest::Keep;
using kestest::KeptDraw;
using kestest::VertexCount;

class HitMarkQuadsTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    owner = std::make_unique<CRenderObject>();
    act = MakeAct(GlyphAct());
    ASSERT_NE(act, nullptr);
  }
  void TearDown() override {
    HitMarks.Clear();
    HitMarks.UseDigitResources(nullptr, nullptr);
    owner.reset();
    WorldState.g_logicTickCount = 0;
    ActorTest::TearDown();
  }

  // The number's digits in the store and, made as message 64 makes them, as message effects.
  std::vector<std::unique_ptr<CMsgEffect>> AddNumber(const NumberCase& c, CSprRes* spr) {
    return AddNumberOver(*owner, c, spr);
  }
  std::vector<std::unique_ptr<CMsgEffect>> AddNumberOver(CRenderObject& over, const NumberCase& c, CSprRes* spr) {
    std::vector<int32_t> glyphs;
    for (int32_t rest = c.number; glyphs.empty() || rest > 0; rest /= 10) glyphs.push_back(rest % 10);
    const auto n = static_cast<int32_t>(glyphs.size());
    EXPECT_TRUE(HitMarks.AddNumber(over, glyphs.data(), n, c.color, c.kind));
    std::vector<std::unique_ptr<CMsgEffect>> objects;
    for (int32_t k = 0; k < n; ++k) {
      auto digit = std::make_unique<CMsgEffect>();
      digit->m_color = c.color;
      digit->HandleMessage(nullptr, CMsgEffect::kMsgBind, 0, c.kind, 0, 0);
      digit->HandleMessage(nullptr, CMsgEffect::kMsgDigit, reinterpret_cast<intptr_t>(&over.m_pos),
                           glyphs[static_cast<size_t>(k)], 4 * (n - 1) - 8 * k, 0);
      if (c.kind == 22) digit->m_scale = 0.5f;  // as the store makes a running total
      digit->HandleMessage(&over, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
      digit->m_isGroundLit = 0;
      digit->UseResources(spr, act);
      objects.push_back(std::move(digit));
    }
    return objects;
  }

  // A frame of the store (after one that places the glyphs' images) against the digits drawn as
  // message effects, byte for byte: the digits the store drew (not passed over), and the effects'
  // draws.
  struct ComparedFrame {
    size_t drawnDigits = 0;
    std::vector<KeptDraw> drawn;
  };
  ComparedFrame CompareFrame(const std::vector<std::unique_ptr<CMsgEffect>>& objects, const char* name, float x,
                             float z) {
    HitMarks.Render(CMatrix());
    Flush();
    HitMarks.Render(CMatrix());
    ComparedFrame frame;
    frame.drawnDigits = HitMarks.DrawnDigits();
    const std::vector<KeptDraw> stored = Keep(Flush());
    for (auto& digit : objects) digit->Render(CMatrix());
    frame.drawn = Keep(Flush());
    ExpectSameDraws(stored, frame.drawn, name, x, z);
    return frame;
  }

  // A crowd's numbers in the store against their message effects (the test of that name).
  void CrowdAgainstMessageEffects();

  std::unique_ptr<CRenderObject> owner;
  CActRes* act = nullptr;
};

TEST_F(HitMarkQuadsTest, TheStoresQuadsAreThoseOfTheGeneralDrawing) {
  const NumberCase cases[] = {
      {"plain", 34, 0xFFFFFFFF, 21, 0, 12},
      {"coloured", 905, 0xFFFF4020, 14, 0, 12},
      {"translucent running total", 1289, 0x80FFFF00, 22, 0, 27},
      {"colour-keyed gain", 67, CMsgEffect::kGainColorValue, 0, 0x0000D77B, 12},
  };
  for (const NumberCase& c : cases) {
    CSprRes* spr = MakeSpr(10, 10, c.firstPaletteEntry);
    // The vertices filed and the digits the store drew at each place.
    std::vector<std::pair<size_t, size_t>> filed;
    for (const float z : {100.0f, -40.0f}) {
      // Across the screen and past its left and right edges.
      for (float x = -260.0f; x <= 260.0f; x += 3.25f) {
        HitMarks.Clear();
        HitMarks.UseDigitResources(spr, act);
        owner->m_pos = {x, c.ownerHeight, z};
        owner->m_direction = 100;
        std::vector<std::unique_ptr<CMsgEffect>> objects = AddNumber(c, spr);
        WorldState.g_logicTickCount = 1;
        for (int tick = 0; tick < 9; ++tick) {
          clock.Sleep(24);
          owner->m_pos.x += 0.5f;
          HitMarks.Step();
          for (auto& digit : objects) digit->Update();
        }
        ASSERT_EQ(HitMarks.MarkCount(), objects.size()) << c.name;
        const ComparedFrame frame = CompareFrame(objects, c.name, x, z);
        filed.emplace_back(VertexCount(frame.drawn), frame.drawnDigits);
        for (auto& digit : objects) digit->HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
      }
    }
    // Places where the whole number shows (drawn by the store), where only a part does, and where
    // none of it does.
    size_t whole = 0;
    for (const auto& [vertices, drawn] : filed) whole = std::max(whole, vertices);
    size_t full = 0, partial = 0, passed = 0;
    for (const auto& [vertices, drawn] : filed) {
      (vertices == 0 ? passed : vertices == whole ? full : partial) += 1;
      if (vertices == whole) {
        EXPECT_GT(drawn, 0u) << c.name;
      }
    }
    EXPECT_GT(full, 0u) << c.name;
    EXPECT_GT(partial, 0u) << c.name;
    EXPECT_GT(passed, 0u) << c.name;
  }
}

// The digits of a number against their message effects' drawing: with rows shared by all glyphs or
// of each glyph's own, white and coloured, of numbers short and long (one with a turned nine amid
// them), placed across the screen and past each of its edges (a number half on the screen, its rows
// cut by the top edge or its digits by a side).
TEST_F(HitMarkQuadsTest, ANumbersDigitsAreThoseOfTheGeneralDrawing) {
  struct RowsCase {
    const char* name;
    GlyphRows rows;
  };
  const RowsCase rowsCases[] = {
      {"white rows", GlyphRows::kWhite},
      {"coloured rows", GlyphRows::kColoured},
      {"two heights", GlyphRows::kTwoHeights},
      {"each glyph its own height", GlyphRows::kOwnHeights},
  };
  const NumberCase numbers[] = {
      {"one digit", 7, 0xC0FFFFFF, 21, 0, 12},
      {"four digits", 4086, 0xFFFFFFFF, 14, 0, 12},
      {"five digits with a nine", 51934, 0x80FF8040, 21, 0, 12},
      {"kind 16", 263, 0x80FFFF00, 16, 0, 12},
  };
  CSprRes* spr = MakeSpr(10, 10);
  for (const RowsCase& rowsCase : rowsCases) {
    act = MakeAct(RowGlyphAct(rowsCase.rows));
    ASSERT_NE(act, nullptr);
    for (const NumberCase& c : numbers) {
      // The vertices drawn and the digits the store drew at each place.
      size_t whole = 0, full = 0, partial = 0, partialFiled = 0, passed = 0;
      std::vector<std::pair<size_t, size_t>> filed;
      // Owners placed on a grid of screen points over the screen and past its edges.
      const float z = 400.0f;
      for (float screenY = -120.0f; screenY <= 720.0f; screenY += 35.0f) {
        for (float screenX = -120.0f; screenX <= 920.0f; screenX += 40.0f) {
          const CFrameRenderer& r = *InstanceCFrameRenderer();
          const float x = (screenX - static_cast<float>(r.GetProjCenterX())) * z / r.GetXScale();
          const float height = (screenY - static_cast<float>(r.GetProjCenterY())) * z / r.GetYScale();
          HitMarks.Clear();
          HitMarks.UseDigitResources(spr, act);
          owner->m_pos = {x, height, z};
          owner->m_direction = 100;
          std::vector<std::unique_ptr<CMsgEffect>> objects = AddNumber(c, spr);
          WorldState.g_logicTickCount = 1;
          for (int tick = 0; tick < 9; ++tick) {
            clock.Sleep(24);
            HitMarks.Step();
            for (auto& digit : objects) digit->Update();
          }
          const ComparedFrame frame = CompareFrame(objects, c.name, x, height);
          filed.emplace_back(VertexCount(frame.drawn), frame.drawnDigits);
          for (auto& digit : objects) digit->HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
          if (HasFatalFailure()) return;
        }
      }
      for (const auto& [vertices, drawn] : filed) whole = std::max(whole, vertices);
      for (const auto& [vertices, drawn] : filed) {
        (vertices == 0 ? passed : vertices == whole ? full : partial) += 1;
        if (vertices != 0 && vertices != whole && drawn > 0) ++partialFiled;
      }
      const std::string name = std::string(rowsCase.name) + ", " + c.name;
      EXPECT_GT(full, 0u) << name;
      EXPECT_GT(partialFiled, 0u) << name;
      EXPECT_GT(passed, 0u) << name;
    }
  }
}

// A number across the top of the screen whose second digit's glyph lies far above its first's: the
// first digit is drawn, the second (wholly off the screen) is passed over as its own drawing would
// pass it over, and the quads are those of the general drawing.
TEST_F(HitMarkQuadsTest, ADigitWhollyAboveTheScreenInANumberAcrossItsTopIsPassedOver) {
  kestest::ActFileDesc desc = RowGlyphAct(GlyphRows::kWhite);
  for (size_t glyph = 1; glyph < desc.actions[0].size(); glyph += 2) {
    for (kestest::ActLayerDesc& layer : desc.actions[0][glyph].layers) layer.y -= 400;
  }
  act = MakeAct(desc);
  ASSERT_NE(act, nullptr);
  CSprRes* spr = MakeSpr(10, 10);
  HitMarks.UseDigitResources(spr, act);
  // The digits' anchor a few pixels below the top of the screen, in its middle.
  const CFrameRenderer& r = *InstanceCFrameRenderer();
  const float z = 400.0f, anchorY = 3.0f;
  owner->m_pos = {(400.0f - static_cast<float>(r.GetProjCenterX())) * z / r.GetXScale(),
                  (anchorY - static_cast<float>(r.GetProjCenterY())) * z / r.GetYScale() + 12.0f, z};
  const NumberCase c{"ten", 10, 0xFFFFFFFF, 21, 0, 12};  // glyphs 0, then 1
  std::vector<std::unique_ptr<CMsgEffect>> objects = AddNumber(c, spr);
  // A frame of the general drawing first, which places both glyphs' images.
  for (auto& digit : objects) digit->Render(CMatrix());
  Flush();
  const ComparedFrame frame = CompareFrame(objects, c.name, owner->m_pos.x, owner->m_pos.y);
  EXPECT_GT(VertexCount(frame.drawn), 0u);
  EXPECT_EQ(frame.drawnDigits, 1u);
  for (auto& digit : objects) digit->HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
}

// A glyph with a turned layer is drawn as its message effect draws it, amid digits of plain glyphs.
TEST_F(HitMarkQuadsTest, ATurnedLayersDigitIsDrawnAsItsMessageEffect) {
  CSprRes* spr = MakeSpr(10, 10);
  HitMarks.UseDigitResources(spr, act);
  const NumberCase c{"turned", 191, 0xFFFFFFFF, 21, 0, 12};
  owner->m_pos = {0, c.ownerHeight, 100};
  std::vector<std::unique_ptr<CMsgEffect>> objects = AddNumber(c, spr);
  EXPECT_EQ(CompareFrame(objects, c.name, 0, 100).drawnDigits, 3u);
  for (auto& digit : objects) digit->HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
}

// A digit the store passes over without its quads still uses its glyph's records as its message
// effect's drawing does (which keeps their images placed): off the screen it does, behind the eye
// it does not.
struct PassedDigitCase {
  const char* name;
  CVec3 at;
};

TEST_F(HitMarkQuadsTest, ADigitPassedOverUsesItsGlyphsRecordsAsItsMessageEffect) {
  const PassedDigitCase cases[] = {
      {"on the screen", {0, 12, 100}},      {"off the left", {-900, 12, 100}}, {"off the right", {900, 12, 100}},
      {"above the screen", {0, -900, 100}}, {"behind the eye", {0, 12, -40}},
  };
  CSprRes* spr = MakeSpr(10, 10);
  const NumberCase seven{"seven", 7, 0xFFFFFFFF, 21, 0, 12};
  const CActDrawMotion found = act->FindDrawMotion(0, seven.number);
  ASSERT_NE(found.records, nullptr);
  for (const PassedDigitCase& c : cases) {
    HitMarks.Clear();
    HitMarks.UseDigitResources(spr, act);
    // A digit on the screen first places the glyph's images: then their records hold.
    CRenderObject placer;
    placer.m_pos = {0, 12, 100};
    AddNumberOver(placer, seven, spr);
    owner->m_pos = c.at;
    std::vector<std::unique_ptr<CMsgEffect>> objects = AddNumber(seven, spr);
    for (int warm = 0; warm < 2; ++warm) {
      HitMarks.Render(CMatrix());
      Flush();
    }
    HitMarks.ShowOwnerMarks(placer, false);
    clock.Sleep(1000);
    Flush();
    HitMarks.Render(CMatrix());
    const std::vector<bool> stored = kestest::RecordsUsedNow(found);
    const size_t storedVertices = VertexCount(Keep(Flush()));
    clock.Sleep(1000);
    Flush();
    objects.front()->Render(CMatrix());
    const std::vector<bool> drawn = kestest::RecordsUsedNow(found);
    EXPECT_EQ(storedVertices, VertexCount(Keep(Flush()))) << c.name;
    EXPECT_EQ(stored, drawn) << c.name;
    objects.front()->HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
    HitMarks.ForgetOwner(placer);
  }
}

// A crowd's numbers: on the screen, across its edges, off it and behind the eye, some with a turned
// digit among them, and (with a glyph of no layers, whose box is not known) some never passed over.
TEST_F(HitMarkQuadsTest, ACrowdsNumbersAreFiledAsTheirMessageEffectsFileThem) {
  kestest::ActFileDesc noEight = GlyphAct();
  noEight.actions[0][8].layers.clear();
  for (CActRes* glyphs : {act, MakeAct(noEight)}) {
    ASSERT_NE(glyphs, nullptr);
    act = glyphs;
    CrowdAgainstMessageEffects();
    if (HasFatalFailure()) return;
  }
}

void HitMarkQuadsTest::CrowdAgainstMessageEffects() {
  CSprRes* spr = MakeSpr(10, 10);
  HitMarks.Clear();
  HitMarks.UseDigitResources(spr, act);
  std::vector<std::unique_ptr<CRenderObject>> owners;
  std::vector<std::unique_ptr<CMsgEffect>> objects;
  for (int i = 0; i < 230; ++i) {
    auto over = std::make_unique<CRenderObject>();
    over->m_pos = {static_cast<float>(i % 23) * 27.0f - 300.0f, static_cast<float>(i % 7) * 9.0f - 20.0f,
                   i % 11 == 0 ? -40.0f : 60.0f + static_cast<float>(i % 5) * 50.0f};
    // Every thirteenth number has a nine (a turned layer); the numbers are one to four digits long.
    const int32_t number = i % 13 == 0 ? 90 + i : (i * 37) % (i % 4 == 0 ? 10 : i % 4 == 1 ? 1000 : 100) + 1;
    const NumberCase c{"crowd", number, i % 3 == 0 ? 0x80FFFFFFu : 0xFFFFFFFFu, i % 6 == 0 ? 22 : 21, 0, 12};
    for (auto& digit : AddNumberOver(*over, c, spr)) objects.push_back(std::move(digit));
    owners.push_back(std::move(over));
  }
  WorldState.g_logicTickCount = 1;
  for (int tick = 0; tick < 6; ++tick) {
    clock.Sleep(24);
    HitMarks.Step();
    for (auto& digit : objects) digit->Update();
  }
  ASSERT_EQ(HitMarks.MarkCount(), objects.size());
  const ComparedFrame frame = CompareFrame(objects, "crowd", 0, 0);
  // Some digits were drawn, some passed over.
  EXPECT_GT(frame.drawnDigits, 0u);
  EXPECT_LT(frame.drawnDigits, objects.size());
  EXPECT_GT(VertexCount(frame.drawn), 0u);
  for (auto& digit : objects) digit->HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
}

// A digit that changes between the step and the drawing: a number made, an owner's digits hidden or
// its running total ended since the step are drawn as they are now.
TEST_F(HitMarkQuadsTest, DigitsChangedSinceTheStepAreDrawnAsTheyAreNow) {
  CSprRes* spr = MakeSpr(10, 10);
  HitMarks.UseDigitResources(spr, act);
  auto other = std::make_unique<CRenderObject>();
  owner->m_pos = {-20, 12, 100};
  other->m_pos = {20, 12, 100};
  std::vector<std::unique_ptr<CMsgEffect>> ownerDigits = AddNumber({"hit", 34, 0xFFFFFFFF, 21, 0, 12}, spr);
  std::vector<std::unique_ptr<CMsgEffect>> total = AddNumber({"total", 568, 0xFFFFFFFF, 22, 0, 12}, spr);
  std::vector<std::unique_ptr<CMsgEffect>> otherDigits =
      AddNumberOver(*other, {"other", 71, 0xFFFFFF00, 21, 0, 12}, spr);
  const auto all = [&] {
    std::vector<CMsgEffect*> digits;
    for (auto* group : {&ownerDigits, &total, &otherDigits}) {
      for (auto& digit : *group) digits.push_back(digit.get());
    }
    return digits;
  };
  WorldState.g_logicTickCount = 1;
  const auto step = [&] {
    clock.Sleep(24);
    HitMarks.Step();
    for (CMsgEffect* digit : all()) digit->Update();
  };
  // The store's frame against the digits' own, in the order they were made.
  const auto compare = [&](const char* name) {
    HitMarks.Render(CMatrix());
    Flush();
    HitMarks.Render(CMatrix());
    const std::vector<KeptDraw> stored = Keep(Flush());
    for (CMsgEffect* digit : all()) digit->Render(CMatrix());
    const std::vector<KeptDraw> drawn = Keep(Flush());
    EXPECT_GT(VertexCount(drawn), 0u) << name;
    ExpectSameDraws(stored, drawn, name, 0, 0);
  };
  step();
  compare("stepped");
  for (auto& digit : AddNumber({"made after", 9, 0xFFFFFFFF, 21, 0, 12}, spr)) ownerDigits.push_back(std::move(digit));
  compare("a number made after the step");
  step();
  HitMarks.ShowOwnerMarks(*other, false);
  for (auto& digit : otherDigits) digit->m_isVisible = 0;
  compare("an owner's digits hidden after the step");
  step();
  HitMarks.EndOwnerTotal(*owner);
  for (auto& digit : total) digit->m_isVisible = 0;
  compare("a running total ended after the step");
  for (CMsgEffect* digit : all()) digit->HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
}

// Numbers made in one tick share their age. Numbers of two kinds made by turns (as a hit's number
// and its running total are), some once the store has stepped (of that age, not yet stepped), over
// owners that move and go, step as their message effects over their lives: each digit's place,
// size, colour and glyph.
struct NumberRunCase {
  const char* name;
  int32_t kinds[2];    // the kinds made by turns
  uint32_t colors[2];  // and their colours (a gain's makes kind 0 a rising one)
  int madeAfterEvery;  // each this-th number is made after the step (0: none)
  int ownerGoesAt;     // the tick the first owner goes (0: never)
};

TEST_F(HitMarkQuadsTest, NumbersMadeInOneTickStepAsTheirMessageEffects) {
  const NumberRunCase cases[] = {
      {"hits and running totals", {14, 22}, {0xFFFFFF00, 0xFFFFFFFF}, 0, 0},
      {"some made after the step", {21, 22}, {0xFFFF4020, 0xFFFFFFFF}, 3, 0},
      {"slow jumps and gains", {16, 0}, {0xFFFFFF00, CMsgEffect::kGainColorValue}, 2, 0},
      {"rising gains amid hits, an owner going", {114, 14}, {0xFF20FF20, 0xFFFFFF00}, 4, 7},
  };
  CSprRes* spr = MakeSpr(10, 10);
  for (const NumberRunCase& c : cases) {
    HitMarks.Clear();
    HitMarks.UseDigitResources(spr, act);
    std::vector<std::unique_ptr<CRenderObject>> owners;
    for (int i = 0; i < 3; ++i) {
      auto over = std::make_unique<CRenderObject>();
      over->m_pos = {static_cast<float>(i) * 20.0f - 20.0f, 12, 100};
      over->m_direction = static_cast<float>(i * 130);
      owners.push_back(std::move(over));
    }
    std::vector<std::unique_ptr<CMsgEffect>> objects;
    std::vector<bool> going;
    std::vector<const CRenderObject*> objectOwners;
    const auto make = [&](int n) {
      CRenderObject& over = *owners[static_cast<size_t>(n) % owners.size()];
      const NumberCase number{c.name, 7 + 131 * n, c.colors[n % 2], c.kinds[n % 2], 0, 12};
      for (auto& digit : AddNumberOver(over, number, spr)) {
        objects.push_back(std::move(digit));
        going.push_back(true);
        objectOwners.push_back(&over);
      }
    };
    WorldState.g_logicTickCount = 1;
    for (int tick = 1; tick < 200; ++tick) {
      clock.Sleep(24);
      for (auto& over : owners) over->m_pos.z += 0.5f;
      if (tick == c.ownerGoesAt) {
        HitMarks.ForgetOwner(*owners.front());
        for (size_t k = 0; k < objects.size(); ++k) {
          if (objectOwners[k] == owners.front().get()) objects[k]->HandleMessage(owners.front().get(), 49, 0, 0, 0, 0);
        }
      }
      std::vector<int> after;
      for (int n = 0; tick <= 2 && n < 6; ++n) {
        if (c.madeAfterEvery > 0 && n % c.madeAfterEvery == 0) {
          after.push_back(n);
        } else {
          make(n);
        }
      }
      HitMarks.Step();
      for (size_t k = 0; k < objects.size(); ++k) {
        if (going[k]) going[k] = objects[k]->Update();
      }
      for (const int n : after) make(n);
      // The digits going on, in the order they were made, against their objects.
      std::vector<const HitMark*> stored;
      for (const HitMark& mark : HitMarks.Marks()) {
        if (!mark.gone) stored.push_back(&mark);
      }
      std::vector<const CMsgEffect*> live;
      for (size_t k = 0; k < objects.size(); ++k) {
        if (going[k]) live.push_back(objects[k].get());
      }
      ASSERT_EQ(stored.size(), live.size()) << c.name << " tick " << tick;
      for (size_t k = 0; k < live.size(); ++k) {
        EXPECT_EQ(std::memcmp(&stored[k]->pos, &live[k]->m_pos, sizeof stored[k]->pos), 0)
            << c.name << " tick " << tick << " digit " << k;
        EXPECT_EQ(stored[k]->scale, live[k]->m_scale) << c.name << " tick " << tick << " digit " << k;
        EXPECT_EQ(stored[k]->color, live[k]->m_color) << c.name << " tick " << tick << " digit " << k;
        EXPECT_EQ(stored[k]->glyph, live[k]->m_curMotion) << c.name << " tick " << tick << " digit " << k;
        EXPECT_EQ(stored[k]->extraPolyFlags, live[k]->m_extraPolyFlags) << c.name << " tick " << tick;
      }
      if (live.empty()) break;
    }
    EXPECT_EQ(HitMarks.MarkCount(), 0u) << c.name;
    for (auto& digit : objects) digit->HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
  }
}

}  // namespace
