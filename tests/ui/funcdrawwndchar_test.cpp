// The character preview: its layer order from the priority script, the attach offsets of head and
// headgear, the small-race offset script, palettes, the head hidden by a full mask, the rows cut at
// the surface's top edge, the texture-quad form, and the garment drawn alone.
#include "ui/funcdrawwndchar.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <memory>
#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "context/uiresourcemgr.h"
#include "resources/resourcecache.h"
#include "support/context_fixture.h"
#include "support/gfx_fixture.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"
#include "support/sprite_writers.h"
#include "ui/uiwindow.h"

namespace {

constexpr int kWndCharActions = 16;
constexpr int32_t kWndCharJob = 0;
constexpr int32_t kSmallRaceJob = 4218;
constexpr int32_t kWndCharSex = 1;
constexpr int32_t kWndCharHeadStyle = 1;
constexpr int32_t kTop = 11;
constexpr int32_t kBottom = 12;
constexpr int32_t kWndCharGarment = 5;
constexpr int32_t kFullMask = 1931;
constexpr int kSpriteHeight = 40;
constexpr int kSpriteWidth = 4;
constexpr int kBodyAttachY = -30;

// Every action holds one motion of the given layers and one attach point.
kestest::Bytes FuncdrawwndcharActionFile(const std::vector<kestest::ActLayerDesc>& layers, int attachX, int attachY) {
  kestest::ActFileDesc desc;
  kestest::ActMotionDesc motion;
  motion.layers = layers;
  motion.attachPoints = {{attachX, attachY, 0}};
  desc.actions.assign(kWndCharActions, {motion});
  return kestest::WriteAct(desc);
}

// One frame whose row r shows palette index r + 1, so a row read back names the sprite row.
kestest::Bytes RowSprite() {
  kestest::SprFrameDesc frame;
  frame.width = kSpriteWidth;
  frame.height = kSpriteHeight;
  for (int r = 0; r < kSpriteHeight; ++r) frame.indices.insert(frame.indices.end(), kSpriteWidth, uint8_t(r + 1));
  std::vector<kestest::SprColor> palette(256);
  for (int i = 1; i < 256; ++i) palette[i] = {uint8_t(i * 4), uint8_t(255 - i), uint8_t(i)};
  return kestest::WriteSpr(0x101, {frame}, {}, palette);
}

// The pixel a sprite row shows with the sprite's own palette.
uint32_t RowColour(int row) {
  const uint32_t i = static_cast<uint32_t>(row + 1);
  const uint32_t r = (i * 4) & 0xFF, g = 255 - i, b = i;
  return 0xFF000000u | (r & 0xF8) << 16 | (g & 0xF8) << 8 | (b & 0xF8);
}

class FuncDrawWNDCharTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    graphics = std::make_unique<kestest::RecordingGraphics>(800, 600);
    CUIResourceMgr::CreateInstance();
    ASSERT_TRUE(kestest::UseContextScript(*context, R"(
      function ReqAccName(id) return "_hat" .. id end
      function ReqRobSprName(id) if id == 5 then return "cape" end return "" end
      function ReqWeaponName(class) return "" end
      function GetRealWeaponId(id) return id end
      onTop = false
      function DrawOnTop(garment, sex, job, action, frame) return onTop end
      priorities = {}
      helm = {}
      TB_Layer_Priority = {}
      function TB_Layer_Priority.GetLayerPriority(direction, slot, id) return priorities[id] or -1 end
      function TB_Layer_Priority.IsHelmRobe(id) return helm[id] or false end
      asked = {}
      function OffsetItemPos_GetOffsetForDoram(id, direction, sex)
        asked[#asked + 1] = direction
        return 3, -2
      end)"));
    context->LoadJobNamesKorean();
    context->SetSex(kWndCharSex);
    window.Create(120, 120);
    for (int32_t job : {kWndCharJob, kSmallRaceJob}) WriteCharacter(job);
  }
  void TearDown() override {
    InstanceCResourceCache()->UnloadAll();
    CUIResourceMgr::DestroyInstance();
    graphics.reset();
    PlatformTest::TearDown();
  }

  void Write(const std::string& name, const kestest::Bytes& bytes, const char* folder) {
    kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(name, folder), bytes);
  }
  // Body (clip at 0, -30, attach at 0, -30), head (its clip 1 at 20, 0; attach at 0, 0), the
  // headgears, the full mask and the garment, each drawing the row sprite.
  void WriteCharacter(int32_t job) {
    std::string path;
    int32_t style = kWndCharHeadStyle;
    Write(context->GetBodyActPath(path, job, kWndCharSex, 0, 0),
          FuncdrawwndcharActionFile({{0, -30, 0}}, 0, kBodyAttachY), "sprite\\");
    Write(context->GetBodySprPath(path, job, kWndCharSex, 0, 0), RowSprite(), "sprite\\");
    Write(context->GetHeadActPath(path, job, kWndCharSex, &style),
          FuncdrawwndcharActionFile({{0, 0, -1}, {20, 0, 0}}, 0, 0), "sprite\\");
    style = kWndCharHeadStyle;
    Write(context->GetHeadSprPath(path, job, kWndCharSex, &style), RowSprite(), "sprite\\");
    for (int32_t id : {kTop, kBottom, kFullMask, 181, 197, 200}) {
      Write(context->GetAccessoryActPath(path, job, kWndCharSex, kWndCharHeadStyle, id),
            FuncdrawwndcharActionFile({{40, 0, 0}}, 0, 5), "sprite\\");
      Write(context->GetAccessorySprPath(path, job, kWndCharSex, kWndCharHeadStyle, id), RowSprite(), "sprite\\");
    }
    Write(context->GetRobeActPath(path, job, kWndCharSex, kWndCharGarment, 0),
          FuncdrawwndcharActionFile({{60, 0, 0}}, 0, 0), "sprite\\");
    Write(context->GetRobeSprPath(path, job, kWndCharSex, kWndCharGarment, 0), RowSprite(), "sprite\\");
  }
  void Lua(const char* source) { ASSERT_EQ(luaL_dostring(context->m_luaBridge->GetState(), source), 0); }

  struct Look {
    int32_t job = kWndCharJob;
    int16_t bottom = 0, top = 0, middle = 0;
    int32_t garment = 0;
    int32_t scaledAttach = 0;
    int32_t bodyPalette = 0;
    int32_t action = 0, motion = 0;
    int32_t x = 30, y = 60;
  };
  std::unique_ptr<FuncDrawWNDChar> Make(const Look& look) {
    return std::make_unique<FuncDrawWNDChar>(&window, look.x, look.y, kWndCharSex, static_cast<int16_t>(look.job), 0,
                                             kWndCharHeadStyle, look.bottom, look.top, look.middle, look.garment, 0,
                                             look.scaledAttach, look.bodyPalette, 0, look.action, look.motion, 0);
  }
  static std::vector<int32_t> DrawnIds(const FuncDrawWNDChar& preview) {
    std::vector<int32_t> ids;
    for (const auto& drawn : preview.GetDrawnLayers()) ids.push_back(drawn.layer);
    return ids;
  }
  static const FuncDrawWNDChar::DrawnLayer* Drawn(const FuncDrawWNDChar& preview, int32_t layer) {
    for (const auto& drawn : preview.GetDrawnLayers()) {
      if (drawn.layer == layer) return &drawn;
    }
    return nullptr;
  }
  uint32_t At(int x, int y) const { return window.GetSurface()->GetPixel(x, y); }

  kestest::ScopedFileSystem files;
  kestest::ScopedClientContext context;
  std::unique_ptr<kestest::RecordingGraphics> graphics;
  UIWindow window;
};

TEST_F(FuncDrawWNDCharTest, LayerOrderFollowsTheScripts) {
  using F = FuncDrawWNDChar;
  struct Case {
    const char* name;
    const char* script;
    Look look;
    std::vector<int32_t> order;
  };
  Look garmentOnly;
  garmentOnly.garment = kWndCharGarment;
  Look topAndBottom;
  topAndBottom.top = kTop;
  topAndBottom.bottom = kBottom;
  Look middleAndTop;
  middleAndTop.middle = kBottom;
  middleAndTop.top = kTop;
  const Case cases[] = {
      {"no headgear, no garment", "", Look{}, {F::kLayerBody, F::kLayerHead}},
      {"garment behind", "", garmentOnly, {F::kLayerGarmentBehind, F::kLayerBody, F::kLayerHead}},
      {"garment in front", "onTop = true", garmentOnly, {F::kLayerBody, F::kLayerHead, F::kLayerGarmentFront}},
      {"garment as headgear",
       "helm[5] = true priorities[5] = 2",
       garmentOnly,
       {F::kLayerGarmentBehind, F::kLayerBody, F::kLayerHead, F::kLayerHelmGarment}},
      {"top 3, bottom -1: bottom first",
       "priorities[11] = 3",
       topAndBottom,
       {F::kLayerBody, F::kLayerHead, F::kLayerBottomHeadgear, F::kLayerTopHeadgear}},
      {"top 1, bottom 4: top first",
       "priorities[11] = 1 priorities[12] = 4",
       topAndBottom,
       {F::kLayerBody, F::kLayerHead, F::kLayerTopHeadgear, F::kLayerBottomHeadgear}},
      {"equal priorities keep the top",
       "priorities[11] = 5 priorities[12] = 5",
       topAndBottom,
       {F::kLayerBody, F::kLayerHead, F::kLayerTopHeadgear}},
      {"no priority function: -1 for both, the middle stays",
       "TB_Layer_Priority.GetLayerPriority = nil",
       middleAndTop,
       {F::kLayerBody, F::kLayerHead, F::kLayerMiddleHeadgear}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lua(R"(onTop = false priorities = {} helm = {}
      TB_Layer_Priority.GetLayerPriority = function(d, slot, id) return priorities[id] or -1 end)");
    Lua(c.script);
    auto preview = Make(c.look);
    EXPECT_EQ(preview->BuildLayerOrder(), c.order);
  }
}

TEST_F(FuncDrawWNDCharTest, HeadgearLinesUpOnTheHeadAndTheFullMaskHidesTheHead) {
  Look look;
  look.bottom = kFullMask;
  auto preview = Make(look);
  preview->Draw(false);
  EXPECT_EQ(DrawnIds(*preview),
            (std::vector<int32_t>{FuncDrawWNDChar::kLayerBody, FuncDrawWNDChar::kLayerBottomHeadgear}));
  // The head's offset from the body's attach point still holds for the mask: body attach -30 minus
  // head attach 0, then head attach 0 minus mask attach 5.
  EXPECT_EQ(preview->GetHeadOffsetY(), kBodyAttachY);
  const auto* mask = Drawn(*preview, FuncDrawWNDChar::kLayerBottomHeadgear);
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->x, look.x + 40);
  EXPECT_EQ(mask->y, look.y + kBodyAttachY - 5);

  Look plain;
  auto withHead = Make(plain);
  withHead->Draw(false);
  const auto* head = Drawn(*withHead, FuncDrawWNDChar::kLayerHead);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->x, plain.x + 20);  // clip 1 of the head's motion
  EXPECT_EQ(head->y, plain.y + kBodyAttachY);
}

TEST_F(FuncDrawWNDCharTest, TallTopHeadgearsAreLifted) {
  struct Case {
    int16_t top;
    int32_t playerSex;
    int lift;
  };
  for (const Case& c : {Case{kTop, 1, 0}, Case{181, 1, 7}, Case{197, 0, 7}, Case{200, 0, 4}, Case{200, 1, 0}}) {
    SCOPED_TRACE(c.top * 10 + c.playerSex);
    context->SetSex(c.playerSex);
    Look look;
    look.top = c.top;
    auto preview = Make(look);
    preview->Draw(false);
    const auto* top = Drawn(*preview, FuncDrawWNDChar::kLayerTopHeadgear);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->y, look.y + kBodyAttachY - 5 - c.lift);
  }
}

TEST_F(FuncDrawWNDCharTest, SmallRaceAsksTheOffsetScriptWithTheWrappedDirection) {
  struct Case {
    int32_t action, motion, direction;
  };
  for (const Case& c : {Case{7, 1, 0}, Case{0, 2, 7}, Case{3, 0, 3}, Case{12, 1, 5}}) {
    SCOPED_TRACE(c.action * 10 + c.motion);
    Lua("asked = {}");
    Look look;
    look.job = kSmallRaceJob;
    look.action = c.action;
    look.motion = c.motion;
    auto preview = Make(look);
    preview->Draw(false);
    lua_State* L = context->m_luaBridge->GetState();
    lua_getglobal(L, "asked");
    ASSERT_EQ(static_cast<int>(lua_objlen(L, -1)), 2);  // body and head
    lua_rawgeti(L, -1, 1);
    EXPECT_EQ(lua_tointeger(L, -1), c.direction);
    lua_pop(L, 2);
    // The script's offset starts the layer's place.
    const auto* body = Drawn(*preview, FuncDrawWNDChar::kLayerBody);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->x, look.x + 3);
  }
  // A job of the other races never asks.
  Lua("asked = {}");
  Make(Look{})->Draw(false);
  lua_State* L = context->m_luaBridge->GetState();
  lua_getglobal(L, "asked");
  EXPECT_EQ(static_cast<int>(lua_objlen(L, -1)), 0);
  lua_pop(L, 1);
}

TEST_F(FuncDrawWNDCharTest, RowsAboveTheTopEdgeAreCut) {
  Look look;
  look.y = 10;  // the body clip at -30: the image starts 20 rows above the window
  auto preview = Make(look);
  preview->Draw(false);
  const auto* body = Drawn(*preview, FuncDrawWNDChar::kLayerBody);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->y, 0);
  EXPECT_EQ(body->cutRows, 20);
  EXPECT_EQ(At(look.x, 0), RowColour(20));
  EXPECT_EQ(At(look.x + kSpriteWidth - 1, kSpriteHeight - 21), RowColour(kSpriteHeight - 1));
  EXPECT_EQ(At(look.x, kSpriteHeight - 20), 0xFFFF00FFu);  // below the image: untouched

  Look inside;
  inside.y = 50;
  auto whole = Make(inside);
  whole->Draw(false);
  EXPECT_EQ(Drawn(*whole, FuncDrawWNDChar::kLayerBody)->cutRows, 0);
  EXPECT_EQ(At(inside.x, 20), RowColour(0));
}

TEST_F(FuncDrawWNDCharTest, ScaledAttachDividesByTheBodyScale) {
  struct Case {
    float scale;
    int32_t expectedY;
  };
  // A body clip of scale 0 counts as unscaled instead of dividing by zero.
  for (const Case& c : {Case{2.0f, kBodyAttachY / 2}, Case{0.0f, kBodyAttachY}}) {
    SCOPED_TRACE(c.scale);
    InstanceCResourceCache()->UnloadAll();
    std::string path;
    kestest::ActLayerDesc clip{0, -30, 0};
    clip.xScale = clip.yScale = c.scale;
    Write(context->GetBodyActPath(path, kWndCharJob, kWndCharSex, 0, 1),
          FuncdrawwndcharActionFile({clip}, 0, kBodyAttachY), "sprite\\");
    Write(context->GetBodySprPath(path, kWndCharJob, kWndCharSex, 0, 1), RowSprite(), "sprite\\");
    Look look;
    look.scaledAttach = 1;
    look.garment = kWndCharGarment;  // never drawn with a scaled attach
    auto preview = Make(look);
    preview->Draw(false);
    EXPECT_EQ(preview->GetHeadOffsetY(), c.expectedY);
    EXPECT_EQ(Drawn(*preview, FuncDrawWNDChar::kLayerGarmentBehind), nullptr);
    EXPECT_NE(Drawn(*preview, FuncDrawWNDChar::kLayerBody), nullptr);
  }
}

TEST_F(FuncDrawWNDCharTest, BodyPaletteReplacesTheSpriteColours) {
  std::string path;
  context->GetBodyPalettePath(path, kWndCharJob, kWndCharSex, 2, 0, 0);
  kestest::Bytes pal(1024, 0);
  for (int i = 0; i < 256; ++i) pal[i * 4 + 2] = 0xF8;  // every entry blue
  Write(path, pal, "palette\\");
  Look look;
  look.bodyPalette = 2;
  auto preview = Make(look);
  preview->Draw(false);
  EXPECT_EQ(At(look.x, look.y - 30), 0xFF0000F8u);
  // Without a palette number the sprite's own colours stay.
  look.bodyPalette = 0;
  look.x = 80;
  Make(look)->Draw(false);
  EXPECT_EQ(At(look.x, look.y - 30), RowColour(0));
}

TEST_F(FuncDrawWNDCharTest, TextureQuadsGoToTheWindow) {
  Look look;
  look.garment = kWndCharGarment;
  auto preview = Make(look);
  preview->Draw(true);
  EXPECT_EQ(window.GetSpriteQuads().size(), 3u);  // garment, body, head
  EXPECT_EQ(window.GetSurface()->GetPixel(look.x, look.y - 30), 0xFFFF00FFu);
  window.FlushSpriteQuads();
}

TEST_F(FuncDrawWNDCharTest, GarmentFrameAlone) {
  window.DrawGarmentFrame(kWndCharJob, kWndCharSex, 0, 10, 50, false, 0, 0);
  window.DrawGarmentFrame(kWndCharJob, kWndCharSex, 77, 10, 50, false, 0, 0);  // no such files
  for (int y = 0; y < 120; ++y) EXPECT_EQ(At(70, y), 0xFFFF00FFu);
  window.DrawGarmentFrame(kWndCharJob, kWndCharSex, kWndCharGarment, 10, 50, false, 0, 0);
  EXPECT_EQ(At(70, 50), RowColour(0));  // its clip at 60, 0
  window.DrawGarmentFrame(kWndCharJob, kWndCharSex, kWndCharGarment, 10, 50, true, 0, 0);
  EXPECT_EQ(window.GetSpriteQuads().size(), 1u);
  window.FlushSpriteQuads();
}

}  // namespace
