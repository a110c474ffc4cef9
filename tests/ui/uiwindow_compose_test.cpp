// How windows reach their parents and the screen: surface copies into the parent's surface on
// 4 x 4 fixtures, texture coordinates of queued quads and sprite layers, and the device calls of a
// texture-mode window's composition.
#include <gtest/gtest.h>

#include <algorithm>

#include "3dlib/dc.h"
#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "support/image_writers.h"
#include "support/ui_harness.h"
#include "ui/uirpdata.h"

namespace {

using kestest::FakeWindow;

constexpr uint32_t kComposeKey = UIWindow::kColorKey;
constexpr uint32_t kBlueRef = 0xFFFF0000;  // opaque blue as a COLORREF (0xAABBGGRR)

class Composition : public kestest::UiHarness {
 protected:
  void TearDown() override {
    InstanceCTextureCache()->Clear();
    InstanceCResourceCache()->UnloadAll();
    UiHarness::TearDown();
  }

  // A 4 x 4 surface-mode parent filled blue by its OnDraw, inside a top-level window at the top left
  // of the screen (whose surface the screen upload makes opaque), with children of the given size
  // and place whose OnDraw writes their pixels.
  FakeWindow* Parent() {
    FakeWindow* root = AddWindow("root", 0, 0, 4, 4);
    FakeWindow* parent = AddChild(root, "parent", 0, 0, 4, 4);
    parent->drawHook = [](FakeWindow& w) { w.GetSurface()->Fill(nullptr, kBlueRef); };
    return parent;
  }
  FakeWindow* Child(FakeWindow* parent, int x, int y, int w, int h, std::vector<uint32_t> pixels, bool blend = false) {
    FakeWindow* child = AddChild(parent, "child", x, y, w, h);
    child->GetSurface()->m_alphaFlag = blend ? 1 : 0;
    child->drawHook = [pixels, w, h](FakeWindow& self) {
      self.GetSurface()->PutPixels(0, 0, w, h, pixels.data(), false);
    };
    return child;
  }
  static std::vector<uint32_t> Row(const FakeWindow* w, int y) {
    std::vector<uint32_t> row;
    for (int x = 0; x < w->GetWidth(); ++x) row.push_back(w->GetSurface()->GetPixel(x, y));
    return row;
  }
};

constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kA = 0xFF112233, kB = 0xFF445566, kC = 0xFF778899;
constexpr uint32_t Landed(uint32_t pixel) { return pixel - 0x01000000u; }  // alpha 0xFF becomes 0xFE

TEST_F(Composition, ChildLeftOfTheParentIsNotCopiedAtAll) {
  FakeWindow* parent = Parent();
  Child(parent, -1, 0, 2, 1, {kA, kB});
  Frame();
  EXPECT_EQ(Row(parent, 0), (std::vector<uint32_t>{kBlue, kBlue, kBlue, kBlue}));
}

TEST_F(Composition, ChildIsCutAtTheParentsRightEdgeAndKeyPixelsStayOut) {
  FakeWindow* parent = Parent();
  Child(parent, 0, 1, 6, 1, {kA, kComposeKey, kB, kC, kA, kA});
  Child(parent, 2, 3, 3, 2, {kC, kB, kA, kA, kA, kA});
  Frame();
  EXPECT_EQ(Row(parent, 0), (std::vector<uint32_t>{kBlue, kBlue, kBlue, kBlue}));
  EXPECT_EQ(Row(parent, 1), (std::vector<uint32_t>{Landed(kA), kBlue, Landed(kB), Landed(kC)}));
  EXPECT_EQ(Row(parent, 3), (std::vector<uint32_t>{kBlue, kBlue, Landed(kC), Landed(kB)}));
}

uint32_t Blend(uint32_t s, uint32_t t) {
  const uint32_t a = s >> 24;
  uint32_t out = std::max(a, t >> 24) << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t sc = (s >> shift) & 0xFF, tc = (t >> shift) & 0xFF;
    out |= (sc * a / 255 + tc * (255 - a) / 255) << shift;
  }
  return out;
}

TEST_F(Composition, BlendingChildMixesEachChannelByItsAlpha) {
  FakeWindow* parent = Parent();
  const std::vector<uint32_t> pixels = {0x80FF0000, 0x00FFFFFF, 0xFF00FF00, 0x40FF00FF};
  Child(parent, 0, 2, 4, 1, pixels, true);
  Frame();
  std::vector<uint32_t> expected;
  for (uint32_t p : pixels) expected.push_back(Blend(p, kBlue));
  EXPECT_EQ(Row(parent, 2), expected);
  EXPECT_EQ(Row(parent, 2)[0], 0xFF80007Fu);  // half red over blue: 128 red, 127 blue
}

TEST_F(Composition, CleanChildCopiesNothingAndVisibleTwoIsNotComposed) {
  FakeWindow* parent = Parent();
  FakeWindow* clean = Child(parent, 0, 0, 1, 1, {kA});
  FakeWindow* shownTwo = Child(parent, 1, 0, 1, 1, {kB});
  shownTwo->SetShow(2);
  Frame();
  EXPECT_EQ(Row(parent, 0), (std::vector<uint32_t>{Landed(kA), kBlue, kBlue, kBlue}));
  EXPECT_EQ(shownTwo->drawCount, 0);
  // Nothing changed: the next frame leaves what the parent holds alone.
  parent->GetSurface()->Fill(nullptr, 0xFF00FF00);
  Frame();
  EXPECT_EQ(clean->drawCount, 1);
  EXPECT_EQ(Row(parent, 0), (std::vector<uint32_t>(4, 0xFF00FF00)));
}

TEST_F(Composition, TextureQuadShowsTheImageOneToOneWithHalfTexelInsets) {
  kestest::WriteDataFile(dir.Path(), "texture\\pic.bmp",
                         kestest::MakeBmp24(100, 60, std::vector<uint32_t>(100 * 60, 0xFF336699)));
  UIWindow window(UIWindow::kTextureMode);
  struct Case {
    int width, height;
    float quadRight, quadBottom;
  } cases[] = {{0, 0, 100, 60}, {200, 0, 200, 60}, {50, 30, 50, 30}};
  for (const Case& c : cases) {
    window.ResetTextureDraws(4, 4, 0xFF000000);
    window.DrawTextureQuad(0, 0, "pic.bmp", 0xFFFFFFFF, c.width, c.height);
    ASSERT_EQ(window.GetDrawQueue().size(), 2u);
    const ScreenVertex* v = window.GetDrawQueue()[1]->vertices;
    const CTexture* texture = window.GetDrawQueue()[1]->texture;
    ASSERT_EQ(texture->GetWidth(), 128u);
    ASSERT_EQ(texture->GetHeight(), 64u);
    const float shownW = static_cast<float>(std::min(c.width ? c.width : 100, 100));
    const float shownH = static_cast<float>(std::min(c.height ? c.height : 60, 60));
    EXPECT_FLOAT_EQ(v[0].u, 0.5f / 128) << c.width;
    EXPECT_FLOAT_EQ(v[0].v, 0.5f / 64);
    EXPECT_FLOAT_EQ(v[3].u, (shownW + 0.5f) / 128) << c.width;
    EXPECT_FLOAT_EQ(v[3].v, (shownH + 0.5f) / 64);
    EXPECT_FLOAT_EQ(v[3].x, c.quadRight);
    EXPECT_FLOAT_EQ(v[3].y, c.quadBottom);
    EXPECT_FLOAT_EQ(v[0].z, 0.000001f);
    EXPECT_FLOAT_EQ(v[0].rhw, 0.999999f);
  }
  // The background is the queue's only other quad, untextured.
  EXPECT_EQ(window.GetDrawQueue()[0]->texture, nullptr);
  window.DrawTextureQuad(0, 0, nullptr, 0, 0, 0);
  EXPECT_EQ(window.GetDrawQueue().size(), 2u);
}

TEST_F(Composition, RenderItemTakesTheBlendColourOncePerCorner) {
  UIWindow parent(UIWindow::kTextureMode);
  auto* child = new UIWindow();
  parent.AddChild(child);
  child->Create(10, 6);
  child->Move(2, 3);
  child->m_curAlpha = 255;
  child->FadeTo(128);
  clock.Advance(320);  // a step of 20 a call
  RenderPoly* item = child->MakeRenderItem();
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->texture, nullptr);
  const float W = static_cast<float>(item->texture->GetWidth()), H = static_cast<float>(item->texture->GetHeight());
  EXPECT_EQ(item->vertices[0].diffuse, 0xEBFFFFFFu);
  EXPECT_EQ(item->vertices[3].diffuse, 0xAFFFFFFFu);
  EXPECT_FLOAT_EQ(item->vertices[0].x, 2);
  EXPECT_FLOAT_EQ(item->vertices[3].y, 9);
  EXPECT_FLOAT_EQ(item->vertices[3].u, 10.5f / W);
  EXPECT_FLOAT_EQ(item->vertices[3].v, 6.5f / H);
}

class SpriteLayers : public Composition {
 protected:
  void SetUp() override {
    Composition::SetUp();
    BuildTrigTables();
    image.width = 8;
    image.height = 6;
    image.texture.reset(new CTexture(8, 6, kTextureA8R8G8B8));
    layer.m_sprType = kSprRgba;
    layer.m_x = -4;
    layer.m_y = -3;
    layer.m_flags = 1;  // mirrored
  }
  SprImg image;
  CSpriteLayer layer;
};

TEST_F(SpriteLayers, MirroredLayerSwapsEdgesUnturnedAndTurnsWithoutMirroring) {
  FakeWindow* window = AddWindow("preview", 100, 50, 64, 64);
  window->DrawSpriteLayer(10, 20, &image, &layer, 1.0f, 0.0f, 0xFFFFFFFF, nullptr, 1.0f);
  window->DrawSpriteLayer(10, 20, &image, &layer, 1.0f, 90.0f, 0xFFFFFFFF, nullptr, 1.0f);
  ASSERT_EQ(window->GetSpriteQuads().size(), 2u);
  const float ox = 110, oy = 70;
  const float left = -4, right = 8 - 4 - 1, top = -3, bottom = 6 - 3 - 1;
  const ScreenVertex* flat = window->GetSpriteQuads()[0]->vertices;
  EXPECT_FLOAT_EQ(flat[0].x, ox + right + 0.5f);  // top-left corner holds the right edge
  EXPECT_FLOAT_EQ(flat[1].x, ox + left + 0.5f);
  EXPECT_FLOAT_EQ(flat[2].y, oy + bottom + 0.5f);
  const ScreenVertex* turned = window->GetSpriteQuads()[1]->vertices;
  const float c = GetCosByDegree(90), s = GetSinByDegree(90);
  EXPECT_FLOAT_EQ(turned[0].x, ox + c * left - s * top + 0.5f);
  EXPECT_FLOAT_EQ(turned[0].y, oy + s * left + c * top + 0.5f);
  EXPECT_FLOAT_EQ(turned[3].x, ox + c * right - s * bottom + 0.5f);
  // Handed to the renderer once, as interface quads.
  const size_t before = graphics->renderer->ListSize(CFrameRenderer::List::Screen);
  window->FlushSpriteQuads();
  EXPECT_EQ(graphics->renderer->ListSize(CFrameRenderer::List::Screen), before + 2);
  EXPECT_TRUE(window->GetSpriteQuads().empty());
}

TEST_F(SpriteLayers, FarEdgeFactorScalesOnlyTheFarEdges) {
  FakeWindow* window = AddWindow("preview", 0, 0, 64, 64);
  layer.m_flags = 0;
  window->DrawSpriteLayer(0, 0, &image, &layer, 2.0f, 0.0f, 0xFFFFFFFF, nullptr, 1.5f);
  const ScreenVertex* v = window->GetSpriteQuads()[0]->vertices;
  EXPECT_FLOAT_EQ(v[0].x, -4 * 2.0f + 0.5f);
  EXPECT_FLOAT_EQ(v[3].x, (8 - 4 - 1) * 2.0f * 1.5f + 0.5f);
  EXPECT_FLOAT_EQ(v[3].y, (6 - 3 - 1) * 2.0f * 1.5f + 0.5f);
  EXPECT_FLOAT_EQ(v[3].u, 8.0f / static_cast<float>(image.texture->GetWidth()));
  window->FlushSpriteQuads();
}

// The lines of a trace from the first line that starts with `from` on.
std::vector<std::string> From(const std::vector<std::string>& lines, const std::string& from) {
  auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(from, 0) == 0; });
  return {it, lines.end()};
}

// Only the lines that start with one of the prefixes.
std::vector<std::string> Keep(const std::vector<std::string>& lines, std::initializer_list<const char*> prefixes) {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    for (const char* p : prefixes) {
      if (l.rfind(p, 0) == 0) {
        out.push_back(l);
        break;
      }
    }
  }
  return out;
}

TEST_F(Composition, TextureModeWindowComposesQueueThenChildrenIntoItsTexture) {
  FakeWindow* window = AddWindow("textured", 10, 10, 4, 4, UIWindow::kTextureMode);
  window->drawHook = [](FakeWindow& w) { w.ResetTextureDraws(4, 4, 0xFF102030); };
  FakeWindow* first = AddChild(window, "first", 1, 0, 1, 1);
  FakeWindow* second = AddChild(window, "second", 2, 0, 1, 1);
  AddChild(window, "hidden", 3, 0, 1, 1)->SetShow(0);
  Frame();
  ASSERT_NE(window->GetTexture(), nullptr);
  graphics->device.Name(window->GetTexture()->GetSurface(), "window");
  graphics->device.Name(first->GetTexture()->GetSurface(), "first");
  graphics->device.Name(second->GetTexture()->GetSurface(), "second");
  // The names are given after the frame: compose again to read them in the trace.
  window->Invalidate();
  graphics->device.SetRenderState(gfx::RS_ZENABLE, 1);
  Frame();
  const std::vector<std::string> composition =
      Keep(From(Trace(), "TARGET"), {"TARGET", "RS ZENABLE", "CLEAR", "TEX 0", "DRAW", "COPYTARGET"});
  // Target, depth off, clear; the queued background, then the children in list order; copy, restore.
  const std::vector<std::string> expected = {
      "TARGET 4x4",   "RS ZENABLE 0", "CLEAR 1 0x00000000", "TEX 0 null",   "DRAW STRIP 4",
      "TEX 0 first",  "DRAW STRIP 4", "TEX 0 second",       "DRAW STRIP 4", "COPYTARGET window 0 0 4 4",
      "TARGET SCREEN"};
  ASSERT_GE(composition.size(), expected.size() + 1);
  EXPECT_EQ(std::vector<std::string>(composition.begin(), composition.begin() + expected.size()), expected);
  // The depth test comes back as it was.
  EXPECT_EQ(composition[expected.size()], "RS ZENABLE 1");
  // The background is the queue's colour; the window then draws its texture on the screen.
  const std::vector<kestest::DrawState> draws = kestest::ReplayDraws(graphics->device);
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws[0].vertices[0].diffuse, 0xFF102030u);
  EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [&](const kestest::DrawState& d) {
    return d.texture0 == window->GetTexture()->GetSurface() && d.vertices[0].x == 10.0f;
  }));
}

TEST_F(Composition, DeeperChangeRedrawsTheTextureModeWindowBeforeItComposes) {
  FakeWindow* window = AddWindow("textured", 0, 0, 8, 8, UIWindow::kTextureMode);
  window->drawHook = [](FakeWindow& w) { w.ResetTextureDraws(8, 8, 0xFF000000u + static_cast<uint32_t>(w.drawCount)); };
  FakeWindow* panel = AddChild(window, "panel", 0, 0, 8, 8);
  FakeWindow* deep = AddChild(panel, "deep", 1, 1, 2, 2);
  Frame();
  ASSERT_EQ(window->drawCount, 1);
  Frame();  // nothing changed: no composition
  EXPECT_EQ(window->drawCount, 1);
  EXPECT_TRUE(From(Trace(), "TARGET").empty());
  deep->Invalidate();  // stops at the surface-mode panel
  EXPECT_FALSE(window->IsDirty());
  Frame();
  EXPECT_EQ(deep->drawCount, 2);
  EXPECT_EQ(window->drawCount, 2);
  const std::vector<kestest::DrawState> draws = kestest::ReplayDraws(graphics->device);
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws[0].vertices[0].diffuse, 0xFF000002u);  // this frame's background
}

TEST_F(Composition, FailedRenderTargetKeepsTheTextureAndAnswersFalse) {
  graphics->device.failRenderTargets = true;
  std::vector<RenderPoly*> quads;
  CTexture* texture = nullptr;
  lcSurfaceaAapter target;
  EXPECT_FALSE(ComposeIntoTexture(4, 4, quads, texture, target));
  ASSERT_NE(texture, nullptr);  // made before the target was asked for
  EXPECT_EQ(target.Get(), nullptr);
  graphics->device.failRenderTargets = false;
  graphics->device.ClearTrace();
  EXPECT_TRUE(ComposeIntoTexture(4, 4, quads, texture, target));
  gfx::OffscreenTarget* kept = target.Get();
  EXPECT_TRUE(ComposeIntoTexture(4, 4, quads, texture, target));
  EXPECT_EQ(target.Get(), kept);  // kept between compositions
  delete texture;
}

}  // namespace

namespace {

using kestest::FakeWindow;

class RenderReach : public kestest::UiHarness {};

TEST_F(RenderReach, DirtyWindowsAnywhereInTheTreeAreRedrawnOnce) {
  FakeWindow* top = AddWindow("top", 0, 0, 100, 100);
  FakeWindow* panel = AddChild(top, "panel", 0, 0, 50, 50);
  FakeWindow* early = AddChild(panel, "early", 0, 0, 10, 10);
  FakeWindow* late = AddChild(panel, "late", 20, 0, 10, 10);
  FakeWindow* hidden = AddChild(top, "hidden", 60, 0, 10, 10);
  hidden->SetShow(0);
  Frame();
  ASSERT_EQ(early->drawCount, 1);
  EXPECT_EQ(hidden->drawCount, 0);
  // A later sibling's drawing invalidates an earlier one: it is redrawn in the next frame.
  late->drawHook = [early](FakeWindow&) { early->Invalidate(); };
  late->Invalidate();
  Frame();
  EXPECT_EQ(late->drawCount, 2);
  EXPECT_EQ(early->drawCount, 1);
  late->drawHook = nullptr;
  Frame();
  EXPECT_EQ(early->drawCount, 2);
  Frame();
  EXPECT_EQ(early->drawCount, 2);
  // A hidden window dirty since it was made draws once it is shown.
  hidden->SetShow(1);
  Frame();
  EXPECT_EQ(hidden->drawCount, 1);
  EXPECT_EQ(top->drawCount, 1);
}

// A control that takes texture draw calls of its own.
class TextureDrawer : public FakeWindow {
 public:
  using FakeWindow::FakeWindow;
  void OnCreate(int, int) override { WantTextureDraws(); }
  void CollectTextureDraws() override { ++collected; }
  int collected = 0;
};

TEST_F(RenderReach, TextureDrawCallsReachTheWindowsThatTakeThemAtAnyDepth) {
  FakeWindow* top = AddWindow("top", 0, 0, 100, 100);
  FakeWindow* panel = AddChild(top, "panel", 0, 0, 50, 50);
  TextureDrawer* deep = AddChild<TextureDrawer>(panel, "deep", 0, 0, 10, 10);
  TextureDrawer* second = AddChild<TextureDrawer>(top, "second", 60, 0, 10, 10);
  Frame();
  Frame();
  EXPECT_EQ(deep->collected, 2);
  EXPECT_EQ(second->collected, 2);
  top->SetShow(0);
  Frame();
  EXPECT_EQ(deep->collected, 2);  // only shown top-level windows are asked
}

}  // namespace
