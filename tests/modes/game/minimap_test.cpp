// The corner minimap on the recording renderer, with recording windows in place of the minimap
// frame (14) and the separate minimap window (273).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "context/clientcontext.h"
#include "context/minimapvalues.h"
#include "data/towninfomgr.h"
#include "modes/game/compassmarks.h"
#include "modes/game/gamemode.h"
#include "modes/game/mapnoticemarks.h"
#include "modes/game/membermarks.h"
#include "modes/game/npcmarks.h"
#include "modes/game/packets/mapentry.h"
#include "modes/game/screenoverlaystate.h"
#include "platform/clock.h"
#include "support/context_fixture.h"
#include "support/gamemode_fixture.h"
#include "ui/minimapsettings.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// "유저인터페이스\basic_interface\"
const std::string kBasic = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\basic_interface\\";

class MinimapNotingWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    messages.push_back({message, a1, a2, a3, a4});
    return 0;
  }
  void Invalidate() override { ++invalidations; }
  struct Noted {
    int message;
    intptr_t a1, a2, a3, a4;
    bool operator==(const Noted&) const = default;
  };
  std::vector<Noted> Take(int message) {
    std::vector<Noted> out;
    for (const Noted& m : messages) {
      if (m.message == message) out.push_back(m);
    }
    std::erase_if(messages, [message](const Noted& m) { return m.message == message; });
    return out;
  }
  std::vector<Noted> messages;
  int invalidations = 0;
};

// A drawn quad's extent.
struct Box {
  float left, top, right, bottom;
};
Box BoxOf(const kestest::DrawState& d) {
  Box b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::lowest()};
  for (const auto& v : d.vertices) {
    b.left = std::min(b.left, v.x);
    b.top = std::min(b.top, v.y);
    b.right = std::max(b.right, v.x);
    b.bottom = std::max(b.bottom, v.y);
  }
  return b;
}

class CornerMinimap : public kestest::GameModeTest {
 protected:
  void SetUp() override {
    GameModeTest::SetUp();
    L = static_cast<float>(graphics->renderer->GetWidth() - 144);
    frame = Open(kWindowIdMinimapZoom);
    separate = Open(kWindowIdMiniMap);
  }
  void TearDown() override {
    Windows().SetWindowOfId(kWindowIdMinimapZoom, nullptr);
    Windows().SetWindowOfId(kWindowIdMiniMap, nullptr);
    InstanceCTextureCache()->Clear();
    GameModeTest::TearDown();
  }
  static UIWindowMgr& Windows() { return *InstanceUIWindowMgr(); }
  static MinimapNotingWindow* Open(int id) {
    auto* window = new MinimapNotingWindow();
    Windows().AddWindow(window);
    Windows().SetWindowOfId(id, window);
    return window;
  }
  std::vector<kestest::DrawState> Draw() {
    mode->DrawCornerMinimap();
    return Flush();
  }
  static std::vector<kestest::DrawState> OfColor(const std::vector<kestest::DrawState>& draws, uint32_t color) {
    std::vector<kestest::DrawState> out;
    for (const auto& d : draws) {
      if (d.vertices[0].diffuse == color) out.push_back(d);
    }
    return out;
  }
  static const gfx::Surface* SurfaceOf(const std::string& name) {
    const CTexture* texture = InstanceCTextureCache()->Find(name);
    return texture ? texture->GetSurface() : nullptr;
  }
  static MemberMark Mark(int32_t x, int32_t y, uint32_t color) { return {x, y, color}; }

  // The frame's left edge on the renderer's screen.
  float L = 0;
  kestest::ScopedClientContext context;
  MinimapNotingWindow* frame = nullptr;
  MinimapNotingWindow* separate = nullptr;
};

TEST_F(CornerMinimap, AWideMapFillsTheFramesWidthWithEmptyBandsAboveAndBelow) {
  MakeMap(400, 200, {}, 200, 100);
  const CGameMode::MinimapWindow view =
      CGameMode::MakeMinimapWindow(200, 100, 400, 200, 1.0f, graphics->renderer->GetWidth());
  EXPECT_EQ((std::vector<float>{view.u0, view.t0, view.u1, view.t1}), (std::vector<float>{0, 0, 1, 1}));
  std::vector<kestest::DrawState> draws = Draw();
  ASSERT_FALSE(draws.empty());
  const Box picture = BoxOf(draws[0]);
  EXPECT_EQ((std::vector<float>{picture.left, picture.top, picture.right, picture.bottom}),
            (std::vector<float>{L, 16, L + 128, 144}));
  EXPECT_EQ(draws[0].vertices[0].diffuse, Windows().m_minimapColor);
  // The map's corners: the south-west at the picture's lower left, the north-east at its upper right.
  const std::string icon = kBasic + "quest_1.bmp";
  for (auto [x, y] : {std::pair{0, 0}, std::pair{400, 200}})
    mode->DrawMinimapMark(view, x, y, 0, icon.c_str(), 0, 0, false);
  draws = Flush();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_FLOAT_EQ(BoxOf(draws[0]).left, L);
  EXPECT_FLOAT_EQ(BoxOf(draws[0]).top, 16 + 32 + 64);
  EXPECT_FLOAT_EQ(BoxOf(draws[1]).left, L + 128);
  EXPECT_FLOAT_EQ(BoxOf(draws[1]).top, 16 + 32);
}

TEST_F(CornerMinimap, TheWindowMovesBackInsideThePictureAtItsEdges) {
  struct Case {
    int32_t x, y;
    float zoom;
    float u0, t0, u1, t1;
  };
  for (const Case& c :
       {Case{200, 200, 2.0f, 0.25f, 0.25f, 0.75f, 0.75f}, Case{10, 200, 2.0f, 0.0f, 0.25f, 0.5f, 0.75f},
        Case{390, 395, 4.0f, 0.75f, 0.0f, 1.0f, 0.25f}, Case{200, 5, 4.0f, 0.375f, 0.75f, 0.625f, 1.0f}}) {
    const CGameMode::MinimapWindow v = CGameMode::MakeMinimapWindow(c.x, c.y, 400, 400, c.zoom, 1024);
    EXPECT_FLOAT_EQ(v.u0, c.u0) << c.x << " " << c.y;
    EXPECT_FLOAT_EQ(v.t0, c.t0) << c.x << " " << c.y;
    EXPECT_FLOAT_EQ(v.u1, c.u1) << c.x << " " << c.y;
    EXPECT_FLOAT_EQ(v.t1, c.t1) << c.x << " " << c.y;
    EXPECT_EQ(v.left, 1024 - 144);
  }
}

TEST_F(CornerMinimap, TheZoomStaysWithinItsRange) {
  for (auto [given, kept] : {std::pair{0.0f, 1.0f}, std::pair{2.5f, 2.5f}, std::pair{9.0f, 4.0f},
                             std::pair{std::numeric_limits<float>::quiet_NaN(), 1.0f}}) {
    MinimapSettings.SetZoom(given);
    EXPECT_EQ(MinimapSettings.GetZoom(), kept) << given;
  }
}

TEST_F(CornerMinimap, AQuestNorthOfTheViewIsPinnedToTheTopWithTheUpArrow) {
  MakeMap(400, 400, {}, 200, 100);
  MinimapSettings.SetZoom(4.0f);
  GameModeNpcMarks(*mode).m_npcMarks[110001] = NpcMark{0, 2, 200, 390};  // far north
  GameModeNpcMarks(*mode).m_npcMarks[110002] = NpcMark{0, 2, 200, 110};  // in view
  GameModeNpcMarks(*mode).m_npcMarks[110003] = NpcMark{0, 0, 200, 105};  // no icon
  const std::vector<kestest::DrawState> draws = Draw();
  const gfx::Surface* arrow = SurfaceOf(kBasic + "quest_arrow3.bmp");
  const gfx::Surface* quest = SurfaceOf(kBasic + "quest_2.bmp");
  ASSERT_NE(arrow, nullptr);
  ASSERT_NE(quest, nullptr);
  std::vector<Box> arrows, quests;
  for (const auto& d : draws) {
    if (d.texture0 == arrow) arrows.push_back(BoxOf(d));
    if (d.texture0 == quest) quests.push_back(BoxOf(d));
  }
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ((std::vector<float>{arrows[0].left, arrows[0].top, arrows[0].right, arrows[0].bottom}),
            (std::vector<float>{L + 60, 16, L + 68, 24}));
  ASSERT_EQ(quests.size(), 1u);  // the one in view keeps its icon
  // Ten cells north of the player's 80 at 128 / 400 pixels a cell and zoom 4: 67.2, cut to whole pixels.
  EXPECT_EQ(quests[0].top, 63.0f);
  EXPECT_EQ(quests[0].bottom, 71.0f);
}

TEST_F(CornerMinimap, NegativeCellsDrawNothingEvenPinned) {
  MakeMap(100, 100, {}, 50, 50);
  const CGameMode::MinimapWindow view =
      CGameMode::MakeMinimapWindow(50, 50, 100, 100, 1.0f, graphics->renderer->GetWidth());
  for (int kind = 0; kind <= 6; ++kind) {
    mode->DrawMinimapMark(view, -1, 5, 4, nullptr, kind, 0xFFFFFFFF, true);
    mode->DrawMinimapMark(view, 5, -1, 4, nullptr, kind, 0xFFFFFFFF, false);
  }
  EXPECT_EQ(graphics->renderer->QueuedCount(), 0u);
  EXPECT_TRUE(frame->messages.empty());
  EXPECT_TRUE(separate->messages.empty());
}

TEST_F(CornerMinimap, ACompassMarkNotKeptGoesAfterFifteenSecondsAndAllBlink) {
  MakeMap(100, 100, {}, 50, 50);
  const uint32_t start = clock.Milliseconds();
  GameModeCompassMarks(*mode).m_compassMarks[1] = {52, 52, 0, 0xFF00FF00, start};
  GameModeCompassMarks(*mode).m_compassMarks[2] = {48, 48, 1, 0xFF0000FF, start};
  EXPECT_EQ(OfColor(Draw(), 0xFF00FF00).size(), 2u);  // a cross of two bars
  clock.Sleep(700);
  EXPECT_TRUE(OfColor(Draw(), 0xFF00FF00).empty());  // the off half of its blink
  clock.Sleep(15000 - 700);
  EXPECT_EQ(OfColor(Draw(), 0xFF00FF00).size(), 2u);
  clock.Sleep(1);
  const std::vector<kestest::DrawState> draws = Draw();
  EXPECT_TRUE(OfColor(draws, 0xFF00FF00).empty());
  EXPECT_FALSE(GameModeCompassMarks(*mode).m_compassMarks.contains(1));
  EXPECT_TRUE(GameModeCompassMarks(*mode).m_compassMarks.contains(2));
  GameModeCompassMarks(*mode).RemoveCompassMark(2);
  GameModeCompassMarks(*mode).RemoveCompassMark(7);
  EXPECT_TRUE(GameModeCompassMarks(*mode).m_compassMarks.empty());
}

TEST_F(CornerMinimap, AGuildMemberInThePartyShowsOnlyAsThePartysSquare) {
  MakeMap(100, 100, {}, 50, 50);
  constexpr uint32_t kParty = 0xFF112233, kGuild = 0xFFA6D2FF;
  GameModeMemberMarks(*mode).m_partyMemberMarks[7] = Mark(51, 51, kParty);
  GameModeMemberMarks(*mode).m_guildMemberMarks[7] = Mark(51, 51, kGuild);
  GameModeMemberMarks(*mode).m_guildMemberMarks[9] = Mark(49, 49, kGuild);
  const std::vector<kestest::DrawState> draws = Draw();
  EXPECT_EQ(OfColor(draws, kParty).size(), 1u);
  EXPECT_EQ(OfColor(draws, 0x99FFFFFF).size(), 1u);  // the square's rim
  EXPECT_EQ(OfColor(draws, kGuild).size(), 1u);      // one triangle, for the member outside the party
  using N = MinimapNotingWindow::Noted;
  EXPECT_EQ(separate->Take(467), (std::vector<N>{{467, 0, 1, 0, 0}, {467, 1, 2, 0, 0}}));
  EXPECT_EQ(separate->Take(466), (std::vector<N>{{466, 0, 0, 51, 51}, {466, 1, 1, 49, 49}}));
}

TEST_F(CornerMinimap, ThePlayersCellIsReportedOnlyWhenItChanges) {
  MakeMap(100, 100, {}, 50, 50);
  Draw();
  Draw();
  EXPECT_EQ(separate->Take(464), (std::vector<MinimapNotingWindow::Noted>{{464, 50, 50, 0, 0}}));
  EXPECT_EQ(frame->invalidations, 1);
  PlaceOnCell(*player, 51, 50);
  Draw();
  EXPECT_EQ(separate->Take(464), (std::vector<MinimapNotingWindow::Noted>{{464, 51, 50, 0, 0}}));
  EXPECT_EQ(frame->invalidations, 2);
  // The boss likewise, while the player's status shows it.
  GameModeMapNotices(*mode).m_bossX = 20;
  GameModeMapNotices(*mode).m_bossY = 30;
  Draw();
  EXPECT_TRUE(separate->Take(465).empty());
  mode->m_isBossMarkShown = 1;
  Draw();
  Draw();
  EXPECT_EQ(separate->Take(465), (std::vector<MinimapNotingWindow::Noted>{{465, 20, 30, 0, 0}}));
}

TEST_F(CornerMinimap, PositionMarksLastTheirCountOfDrawnFrames) {
  MakeMap(100, 100, {}, 50, 50);
  TempMapMarkState.marks[5] = TempMapMark{2, 52, 48};
  EXPECT_EQ(OfColor(Draw(), 0xFFFF0000).size(), 1u);
  EXPECT_EQ(OfColor(Draw(), 0xFFFF0000).size(), 1u);
  EXPECT_TRUE(TempMapMarkState.marks.empty());
  EXPECT_TRUE(OfColor(Draw(), 0xFFFF0000).empty());
  EXPECT_TRUE(separate->Take(466).empty());  // no member report for a position mark
}

TEST_F(CornerMinimap, TownServicesGoToTheFrameUpToTheFirstWarp) {
  MakeMap(100, 100, {}, 50, 50);
  if (!InstanceCTownInfoMgr()) {
    ASSERT_TRUE(CTownInfoMgr::CreateInstance());
  }
  const std::string map = "prontera";
  std::snprintf(mode->m_mapName, sizeof mode->m_mapName, "%s.rsw", map.c_str());
  InstanceCTownInfoMgr()->AddEntry(map, "tool", 50, 50, 1);  // in view
  InstanceCTownInfoMgr()->AddEntry(map, "inn", 99, 50, 2);   // pinned to the right
  InstanceCTownInfoMgr()->AddEntry(map, "warp", 10, 10, 8);  // the list ends here
  InstanceCTownInfoMgr()->AddEntry(map, "after", 51, 51, 3);
  MinimapSettings.SetZoom(2.0f);
  Draw();
  const std::vector<MinimapNotingWindow::Noted> icons = frame->Take(6);
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0], (MinimapNotingWindow::Noted{6, 436, 0, static_cast<intptr_t>(L) + 64 - 6, 80 - 6}));
  EXPECT_EQ(icons[1].a1, 438);  // pinned: an arrow
  EXPECT_EQ(icons[1].a2, 1);
  EXPECT_EQ(icons[1].a3, static_cast<intptr_t>(L) + 128 - 12);
  EXPECT_NE(SurfaceOf(kBasic + "quest_arrow2.bmp"), nullptr);
  MinimapSettings.isTownIconShown = 0;
  Draw();
  EXPECT_TRUE(frame->Take(6).empty());
}

TEST_F(CornerMinimap, NothingWhileTheFrameIsClosed) {
  MakeMap(100, 100, {}, 50, 50);
  Windows().SetWindowOfId(kWindowIdMinimapZoom, nullptr);
  EXPECT_TRUE(Draw().empty());
  EXPECT_TRUE(separate->messages.empty());
}

// The frame keeps its icons' textures from frame to frame: a texture the cache dropped or a mark
// whose icon changed must not be drawn from what was kept.
TEST_F(CornerMinimap, AKeptQuestIconFollowsItsTextureAndItsValue) {
  MakeMap(100, 100, {}, 50, 50);
  GameModeNpcMarks(*mode).m_npcMarks[110001] = NpcMark{0, 1, 52, 52};
  const std::string one = kBasic + "quest_1.bmp", two = kBasic + "quest_2.bmp";
  const auto drawnWith = [](const std::vector<kestest::DrawState>& draws, const gfx::Surface* surface) {
    return std::ranges::count_if(draws, [surface](const auto& d) { return d.texture0 == surface; });
  };
  std::vector<kestest::DrawState> draws = Draw();
  ASSERT_NE(SurfaceOf(one), nullptr);
  EXPECT_EQ(drawnWith(draws, SurfaceOf(one)), 1);
  // Dropped from the cache: the next frame asks for it again and draws the new one.
  InstanceCTextureCache()->ReleaseTexture(InstanceCTextureCache()->Find(one));
  ASSERT_EQ(SurfaceOf(one), nullptr);
  draws = Draw();
  ASSERT_NE(SurfaceOf(one), nullptr);
  EXPECT_EQ(drawnWith(draws, SurfaceOf(one)), 1);
  // The whole cache emptied: likewise.
  InstanceCTextureCache()->Clear();
  draws = Draw();
  ASSERT_NE(SurfaceOf(one), nullptr);
  EXPECT_EQ(drawnWith(draws, SurfaceOf(one)), 1);
  // The mark's value changes: its new icon, not the kept one.
  GameModeNpcMarks(*mode).m_npcMarks[110001].value = 2;
  draws = Draw();
  ASSERT_NE(SurfaceOf(two), nullptr);
  EXPECT_EQ(drawnWith(draws, SurfaceOf(two)), 1);
  EXPECT_EQ(drawnWith(draws, SurfaceOf(one)), 0);
}

// A kept icon counts as used in every frame that draws it, as a look-up by name would: the cache's
// purge of unused textures keeps it while it is drawn and drops it once it is not.
TEST_F(CornerMinimap, AKeptIconStaysInTheTextureCacheWhileItIsDrawn) {
  MakeMap(100, 100, {}, 50, 50);
  GameModeNpcMarks(*mode).m_npcMarks[110001] = NpcMark{0, 1, 52, 52};
  const std::string icon = kBasic + "quest_1.bmp";
  Draw();
  for (int step = 0; step < 3; ++step) {
    clock.Sleep(10000);
    Draw();
    InstanceCTextureCache()->PurgeUnused();
    ASSERT_NE(SurfaceOf(icon), nullptr) << step;
  }
  GameModeNpcMarks(*mode).m_npcMarks.clear();
  clock.Sleep(10000);
  Draw();
  InstanceCTextureCache()->PurgeUnused();
  EXPECT_NE(SurfaceOf(icon), nullptr);  // used 10 s ago
  clock.Sleep(6000);
  InstanceCTextureCache()->PurgeUnused();
  EXPECT_EQ(SurfaceOf(icon), nullptr);
}

// The picture's texture is kept too: a new map's picture (or the cache's loss of the old one) must
// be drawn from its own texture.
TEST_F(CornerMinimap, TheKeptPictureFollowsTheMapsPictureName) {
  MakeMap(100, 100, {}, 50, 50);
  for (const char* name : {"first.bmp", "second.bmp", "first.bmp"}) {
    std::snprintf(mode->m_minimapName, sizeof mode->m_minimapName, "%s", name);
    for (int frame = 0; frame < 2; ++frame) {
      graphics->renderer->ForgetBindings();
      const std::vector<kestest::DrawState> draws = Draw();
      ASSERT_FALSE(draws.empty());
      ASSERT_NE(SurfaceOf(name), nullptr) << name;
      EXPECT_EQ(draws[0].texture0, SurfaceOf(name)) << name << " frame " << frame;
    }
  }
  InstanceCTextureCache()->ReleaseTexture(InstanceCTextureCache()->Find("first.bmp"));
  const std::vector<kestest::DrawState> draws = Draw();
  ASSERT_FALSE(draws.empty());
  ASSERT_NE(SurfaceOf("first.bmp"), nullptr);
  EXPECT_EQ(draws[0].texture0, SurfaceOf("first.bmp"));
}

// The member, quest and vendor marks are kept as quads from frame to frame: after any change of
// what they are made from, a frame must draw exactly what drawing each mark on its own draws.
TEST_F(CornerMinimap, KeptMemberQuadsFollowEveryChangeOfTheirMarks) {
  MakeMap(100, 100, {}, 50, 50);
  MinimapSettings.SetZoom(2.0f);
  GameModeMemberMarks(*mode).m_partyMemberMarks[3] = Mark(48, 52, 0xFF112233);
  GameModeMemberMarks(*mode).m_partyMemberMarks[5] = Mark(53, 47, 0xFF445566);
  GameModeMemberMarks(*mode).m_guildMemberMarks[4] = Mark(45, 45, 0xFFA6D2FF);
  GameModeMemberMarks(*mode).m_guildMemberMarks[8] = Mark(56, 54, 0xFFA6D2FF);
  GameModeNpcMarks(*mode).m_npcMarks[110001] = NpcMark{0, 1, 52, 55};
  // Each draw as a comparable record: its texture and its corners.
  struct Corner {
    float x, y, z, rhw;
    uint32_t diffuse;
    float u, v;
    bool operator==(const Corner&) const = default;
  };
  struct Drawn {
    const gfx::Surface* texture;
    std::vector<Corner> corners;
    bool operator==(const Drawn&) const = default;
  };
  const auto record = [](const std::vector<kestest::DrawState>& draws, size_t from) {
    std::vector<Drawn> out;
    for (size_t i = from; i < draws.size(); ++i) {
      Drawn d{draws[i].texture0, {}};
      for (const auto& v : draws[i].vertices) d.corners.push_back({v.x, v.y, v.z, v.rhw, v.diffuse, v.u1, v.v1});
      out.push_back(d);
    }
    return out;
  };
  // The same marks one at a time, in the frame's order, without anything kept.
  const auto eachOnItsOwn = [&](int32_t cellX, int32_t cellY) {
    const CGameMode::MinimapWindow view =
        CGameMode::MakeMinimapWindow(cellX, cellY, 100, 100, MinimapSettings.GetZoom(), graphics->renderer->GetWidth());
    for (const auto& [id, m] : GameModeMemberMarks(*mode).m_partyMemberMarks)
      mode->DrawMinimapMark(view, m.x, m.y, 2, nullptr, CGameMode::kMinimapSquare, m.color, false);
    for (const auto& [id, m] : GameModeMemberMarks(*mode).m_guildMemberMarks) {
      if (!GameModeMemberMarks(*mode).m_partyMemberMarks.contains(id))
        mode->DrawMinimapMark(view, m.x, m.y, 2, nullptr, CGameMode::kMinimapTriangle, m.color, false);
    }
    for (const auto& [id, m] : GameModeNpcMarks(*mode).m_npcMarks) {
      const std::string icon = kBasic + "quest_" + std::to_string(m.value) + ".bmp";
      if (m.value != 0) mode->DrawMinimapMark(view, m.x, m.y, 4, icon.c_str(), CGameMode::kMinimapIcon, 0, true);
    }
    const MinimapValuesData& vendor = MinimapValues;
    const std::string store = kBasic + "search_store.bmp";
    if (vendor.searchedVendorX > -1 && vendor.searchedVendorY > -1)
      mode->DrawMinimapMark(view, vendor.searchedVendorX, vendor.searchedVendorY, 4, store.c_str(),
                            CGameMode::kMinimapIcon, 0, true);
    graphics->renderer->ForgetBindings();  // each flush binds its first texture afresh
    return record(Flush(), 0);
  };
  struct Change {
    const char* what;
    std::function<void()> apply;
    int32_t playerX = 50, playerY = 50;
  };
  const std::vector<Change> changes = {
      {"nothing", [] {}},
      {"a party member moves", [&] { GameModeMemberMarks(*mode).m_partyMemberMarks[3].x = 47; }},
      {"a party member's colour", [&] { GameModeMemberMarks(*mode).m_partyMemberMarks[5].color = 0xFF0000FF; }},
      {"a guild member joins the party",
       [&] { GameModeMemberMarks(*mode).m_partyMemberMarks[8] = Mark(56, 54, 0xFF778899); }},
      {"a party member leaves", [&] { GameModeMemberMarks(*mode).m_partyMemberMarks.erase(3); }},
      {"a guild member moves", [&] { GameModeMemberMarks(*mode).m_guildMemberMarks[4].y = 44; }},
      {"a quest's icon", [&] { GameModeNpcMarks(*mode).m_npcMarks[110001].value = 2; }},
      {"a quest goes out of view", [&] { GameModeNpcMarks(*mode).m_npcMarks[110001].y = 95; }},
      {"a quest without icon",
       [&] {
         GameModeNpcMarks(*mode).m_npcMarks[110002] = NpcMark{0, 0, 50, 50};
       }},
      {"a vendor is searched",
       [] {
         MinimapValues.searchedVendorX = 51;
         MinimapValues.searchedVendorY = 49;
       }},
      {"the vendor is out of view", [] { MinimapValues.searchedVendorX = 2; }},
      {"the zoom", [] { MinimapSettings.SetZoom(3.0f); }},
      {"the player moves", [] {}, 40, 60},
      {"the textures are dropped", [] { InstanceCTextureCache()->Clear(); }, 40, 60},
      {"the lists are emptied",
       [&] {
         GameModeMemberMarks(*mode).m_partyMemberMarks.clear();
         GameModeMemberMarks(*mode).m_guildMemberMarks.clear();
         GameModeNpcMarks(*mode).m_npcMarks.clear();
       },
       40, 60},
  };
  for (const Change& change : changes) {
    change.apply();
    PlaceOnCell(*player, change.playerX, change.playerY);
    // Twice: the frame that makes the quads and the frame that files them as kept.
    for (int frame = 0; frame < 2; ++frame) {
      graphics->renderer->ForgetBindings();
      const std::vector<kestest::DrawState> draws = Draw();
      ASSERT_GE(draws.size(), 3u) << change.what;  // the picture and the player's arrow first
      const std::vector<Drawn> drawn = record(draws, 3);
      EXPECT_EQ(drawn, eachOnItsOwn(change.playerX, change.playerY)) << change.what << " frame " << frame;
      size_t reported = GameModeMemberMarks(*mode).m_partyMemberMarks.size();
      for (const auto& [id, m] : GameModeMemberMarks(*mode).m_guildMemberMarks)
        reported += GameModeMemberMarks(*mode).m_partyMemberMarks.contains(id) ? 0 : 1;
      EXPECT_EQ(separate->Take(466).size(), reported) << change.what;  // every frame, kept or not
    }
  }
}

}  // namespace
