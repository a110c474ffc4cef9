// The separate mini map: the cell-to-pixel transform of square, tall and wide maps (none for a map
// of no cells), quest marks numbered again after a new map, member lists that ignore a list or
// index outside them and cap their size, the facility box hiding only the facilities, and a
// facility click handing the navigation its seven values.
#include "windows/content/minimapwnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "3dlib/dc.h"
#include "3dlib/dirtyboxes.h"
#include "3dlib/texture.h"
#include "context/playerstate.h"
#include "core/file/filesystem.h"
#include "core/shell/messagenumbers.h"
#include "data/mapinfomgr.h"
#include "data/towninfomgr.h"
#include "support/context_fixture.h"
#include "support/pack_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/uibutton.h"
#include "ui/uihooks.h"

namespace {

struct TransformCase {
  int32_t width, height;
  float scale, xOffset, yBase;
  int32_t cellX, cellY;
  int x, y;
};
void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class MiniMapTransformTable : public testing::TestWithParam<TransformCase> {};

TEST_P(MiniMapTransformTable, CellsLandWhereThePictureShowsThem) {
  const TransformCase& c = GetParam();
  const MiniMapTransform t = MiniMapTransform::Of(c.width, c.height);
  EXPECT_FLOAT_EQ(t.scale, c.scale);
  EXPECT_FLOAT_EQ(t.xOffset, c.xOffset);
  EXPECT_FLOAT_EQ(t.yBase, c.yBase);
  int x = 0, y = 0;
  t.Place(c.cellX, c.cellY, 0, x, y);
  EXPECT_EQ(x, c.x);
  EXPECT_EQ(y, c.y);
}

INSTANTIATE_TEST_SUITE_P(Maps, MiniMapTransformTable,
                         testing::Values(TransformCase{200, 400, 1.28f, 130, 531, 0, 0, 130, 531},
                                         TransformCase{200, 400, 1.28f, 130, 531, 200, 400, 386, 19},
                                         TransformCase{256, 256, 2.0f, 2, 531, 128, 128, 258, 275},
                                         TransformCase{400, 200, 1.28f, 2, 403, 400, 200, 514, 147},
                                         TransformCase{0, 0, 0.0f, 2, 531, 5, 5, -100, -100},
                                         TransformCase{0, 300, 0.0f, 2, 531, 0, 0, -100, -100}));

class MiniMapWindow : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    if (!InstanceCTownInfoMgr()) {
      ASSERT_TRUE(CTownInfoMgr::CreateInstance());
      madeTowns = true;
    }
    context->m_currentMapName = "village";
    GetUIHooks().mapCells = [](int32_t& w, int32_t& h) {
      w = 200;
      h = 400;
      return true;
    };
    GetUIHooks().startNaviByLink = [this](const std::string& map, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e,
                                          int32_t f) {
      navigations.push_back({map, a, b, c, d, e, f});
    };
  }
  void TearDown() override {
    ResetUIHooks();
    if (madeTowns) CTownInfoMgr::DestroyInstance();
    UiHarness::TearDown();
  }
  UIMiniMapWnd* Open() { return dynamic_cast<UIMiniMapWnd*>(Manager().CreateWindowById(kWindowIdMiniMap)); }

  struct Navigation {
    std::string map;
    int32_t kind, options, flag, x, y, link;
    bool operator==(const Navigation&) const = default;
  };
  kestest::ScopedClientContext context;
  bool madeTowns = false;
  std::vector<Navigation> navigations;
};

TEST_F(MiniMapWindow, QuestMarksAreNumberedAgainAfterANewMap) {
  UIMiniMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  map->HandleMessage(nullptr, kWndMsgMinimapQuestMark, 1, 2, 10, 20);
  map->HandleMessage(nullptr, kWndMsgMinimapQuestMark, 1, 3, 30, 40);
  EXPECT_EQ(map->QuestButtons().size(), 2u);
  map->HandleMessage(nullptr, kWndMsgMinimapNewMap, 0, 0, 0, 0);
  EXPECT_TRUE(map->QuestButtons().empty());
  map->HandleMessage(nullptr, kWndMsgMinimapQuestMark, 1, 2, 50, 60);
  ASSERT_EQ(map->QuestButtons().size(), 1u);
  EXPECT_EQ(map->QuestButtons().begin()->first, UIMiniMapWnd::kQuestBase);
  map->HandleMessage(nullptr, kWndMsgCommand, UIMiniMapWnd::kQuestBase, 0, 0, 0);
  EXPECT_EQ(navigations, (std::vector<Navigation>{{"village", 0, 5, 1, 50, 60, 1002}}));
}

TEST_F(MiniMapWindow, TheTitleNamesTheMapAndThePlayersCell) {
  const bool madeMaps = !InstanceCMapInfoMgr() && CMapInfoMgr::CreateInstance();
  InstanceCMapInfoMgr()->StoreMapNameEntry("village.rsw", "Quiet Village");
  UIMiniMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->TitleText(), "Quiet Village ( village ) 0 0");
  ASSERT_NE(map->HeadButton(), nullptr);
  EXPECT_EQ(map->HeadButton()->GetWidth(), 2) << "no head sprite: the smallest button";
  map->HandleMessage(nullptr, kWndMsgMinimapPlayerCell, 100, 200, 0, 0);
  EXPECT_EQ(map->TitleText(), "Quiet Village ( village ) 100 200");
  // Cell (100, 200) of the 200 x 400 map lies at (258, 275); the head's half is 13.
  EXPECT_EQ(map->HeadButton()->GetX(), 258 - 13);
  EXPECT_EQ(map->HeadButton()->GetY(), 275 - 13);
  if (madeMaps) CMapInfoMgr::DestroyInstance();
}

TEST_F(MiniMapWindow, MemberListsIgnoreWhatLiesOutsideThem) {
  UIMiniMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  map->HandleMessage(nullptr, kWndMsgMinimapMemberCount, 0, 2, 0, 0);
  map->HandleMessage(nullptr, kWndMsgMinimapMemberCount, 3, 2, 0, 0);
  map->HandleMessage(nullptr, kWndMsgMinimapMemberCell, 3, 0, 10, 10);
  map->HandleMessage(nullptr, kWndMsgMinimapMemberCell, 0, 2, 10, 10);
  map->HandleMessage(nullptr, kWndMsgMinimapMemberCell, 0, 1, 0, 0);
  ASSERT_EQ(map->Points(0).size(), 2u);
  EXPECT_EQ(map->Points(0)[0], (UIMiniMapWnd::Point{}));
  EXPECT_EQ(map->Points(0)[1], (UIMiniMapWnd::Point{130 - 6, 531 - 6}));
  map->HandleMessage(nullptr, kWndMsgMinimapMemberCount, 1, 5000, 0, 0);
  EXPECT_EQ(map->Points(1).size(), static_cast<size_t>(UIMiniMapWnd::kMostPoints));
  map->HandleMessage(nullptr, kWndMsgMinimapMemberCount, 1, -1, 0, 0);
  EXPECT_EQ(map->Points(1).size(), static_cast<size_t>(UIMiniMapWnd::kMostPoints));
}

TEST_F(MiniMapWindow, TheFacilityBoxHidesOnlyTheFacilitiesAndAClickNavigates) {
  InstanceCTownInfoMgr()->AddEntry("village", "Tool Dealer", 40, 80, 0);
  InstanceCTownInfoMgr()->AddEntry("village", "Gate", 100, 390, 8);
  UIMiniMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->FacilityButtons().size(), 1u);
  ASSERT_EQ(map->Points(UIMiniMapWnd::kWarpList).size(), 1u);
  UIBitmapButton* dealer = map->FacilityButtons().begin()->second;
  EXPECT_EQ(dealer->GetX(), static_cast<int>(40 * 1.28f - 6 + 130));
  map->HandleMessage(nullptr, kWndMsgMinimapQuestMark, 1, 2, 10, 20);
  map->FacilityBox()->SetCheck(0);
  EXPECT_EQ(dealer->GetShow(), 0);
  EXPECT_EQ(map->QuestButtons().begin()->second->GetShow(), 1);
  map->FacilityBox()->SetCheck(1);
  map->HandleMessage(nullptr, kWndMsgMinimapNewMap, 0, 0, 0, 0);
  EXPECT_EQ(map->FacilityButtons().size(), 1u) << "a new map takes only the quest marks";
  EXPECT_EQ(dealer->GetShow(), 1);
  map->HandleMessage(nullptr, kWndMsgCommand, UIMiniMapWnd::kFacilityBase, 0, 0, 0);
  EXPECT_EQ(navigations, (std::vector<Navigation>{{"village", 0, 5, 1, 40, 80, 1002}}));
}

// Marks that move redraw the boxes they left and entered, and the title its band, each box alone:
// after every frame of a table of moves the window's pixels, and the textures it is shown through,
// are those a whole redraw makes, and moves far apart redraw small boxes, not one around them.
TEST_F(MiniMapWindow, APartialRedrawShowsWhatAWholeRedrawShows) {
  kestest::ScopedFileSystem files;
  ASSERT_TRUE(InstanceCFileSystem()->AddPack(KES_DEMO_DIR "/data.hvf"));
  context->m_currentMapName = "demofield";
  UIMiniMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  CDCBitmap* canvas = map->GetSurface();
  ASSERT_NE(canvas, nullptr);
  for (int list = 0; list < 2; ++list) map->HandleMessage(nullptr, kWndMsgMinimapMemberCount, list, 4, 0, 0);
  map->HandleMessage(nullptr, kWndMsgMinimapQuestMark, 1, 1, 60, 300);
  const auto show = [&] {
    map->Render(false);
    canvas->Draw(map->GetX(), map->GetY(), map->GetWidth(), map->GetHeight(), 0xFFFFFFFF);
  };
  const auto picture = [&] {
    std::vector<std::vector<uint8_t>> texels;
    for (const auto& texture : canvas->GetTextures()) {
      const gfx::Surface* surface = texture->GetSurface();
      texels.emplace_back(surface->Bits(0), surface->Bits(0) + surface->Pitch(0) * surface->Height(0));
    }
    return std::make_pair(
        std::vector<uint32_t>(canvas->GetPixels(), canvas->GetPixels() + canvas->GetWidth() * canvas->GetHeight()),
        texels);
  };
  // A frame's moves: the player's cell, a member's (list, index, cell), the boss's; -1 for none.
  struct MiniMapMove {
    int32_t playerX, playerY;
    int list, index;
    int32_t memberX, memberY;
    int32_t bossX, bossY;
    bool farApart;  // the moves stand far from each other
  };
  std::vector<MiniMapMove> frames;
  for (int frame = 0; frame < 24; ++frame) {
    // The player steps on odd frames (the head and the title); on even ones a member alone.
    MiniMapMove move{-1, -1, -1, -1, 0, 0, -1, -1, false};
    if (frame % 2 == 1) move.playerX = 20 + frame * 3, move.playerY = 100 + frame % 4;
    if (frame % 2 == 0) {
      const int i = frame / 2 % 4;
      move.list = i % 2, move.index = i / 2, move.memberX = 40 + i * 30 + frame, move.memberY = 60 + i * 70;
    }
    if (frame % 5 == 0) move.bossX = 150 - frame * 2, move.bossY = 390 - frame;
    frames.push_back(move);
  }
  // A member at a corner with the boss at the other, and the player (the head and the title) at a
  // corner with a member at the other side.
  for (int step = 0; step < 6; ++step) {
    frames.push_back({-1, -1, 0, 0, 5 + step, 5, -1, -1, true});
    frames.back().bossX = 190 - step, frames.back().bossY = 380;
    frames.push_back({5, 5 + step, 1, 1, 195 - step, 300, -1, -1, true});
  }
  // Marks that cross the square's edge into the frame: below it, left of it and up into the title.
  frames.push_back({-1, -1, 0, 1, 100, 0, -1, -1, false});
  frames.push_back({-1, -1, 1, 0, 0, 200, -1, -1, false});
  frames.push_back({-1, -1, 0, 0, 60, 399, -1, -1, false});
  frames.push_back({30, 200, 1, 1, 0, 0, -1, -1, false});
  // From here on every member of two full lists steps at once, as the server's positions come.
  const size_t crowdFrom = frames.size();
  for (int step = 0; step < 4; ++step) frames.push_back({-1, -1, -1, -1, step, 0, -1, -1, false});
  frames.push_back({40, 210, -1, -1, 4, 0, -1, -1, false});
  constexpr int kCrowd = 30;
  show();
  const int64_t whole = int64_t{canvas->GetWidth()} * canvas->GetHeight();
  int partial = 0, apart = 0, crowdParts = 0;
  for (size_t f = 0; f < frames.size(); ++f) {
    SCOPED_TRACE(testing::Message() << "frame " << f);
    const MiniMapMove& move = frames[f];
    if (f == crowdFrom) {
      for (int list = 0; list < 2; ++list) map->HandleMessage(nullptr, kWndMsgMinimapMemberCount, list, kCrowd, 0, 0);
      show();
    }
    if (move.playerX >= 0) map->HandleMessage(nullptr, kWndMsgMinimapPlayerCell, move.playerX, move.playerY, 0, 0);
    if (move.list >= 0) {
      map->HandleMessage(nullptr, kWndMsgMinimapMemberCell, move.list, move.index, move.memberX, move.memberY);
    }
    // A crowd's frame: each member one cell further along a row of its own (memberX is the step).
    for (int i = 0; f >= crowdFrom && i < 2 * kCrowd; ++i) {
      map->HandleMessage(nullptr, kWndMsgMinimapMemberCell, i % 2, i / 2, 20 + (i * 3 + move.memberX) % 160,
                         20 + (i * 13) % 360);
    }
    if (move.bossX >= 0) map->HandleMessage(nullptr, kWndMsgMinimapBossCell, move.bossX, move.bossY, 0, 0);
    map->Render(false);
    const DirtyBoxes& boxes = canvas->TouchedBoxes();
    if (boxes.TotalArea() * 4 < whole) ++partial;
    // Far apart, the boxes drawn are much smaller than one box around them.
    if (move.farApart && boxes.Size() >= 2 && boxes.TotalArea() * 20 < DirtyBoxes::Area(boxes.Bounds())) ++apart;
    // Sixty marks of 12 pixels that step redraw boxes of their own (those that touch are one): in all
    // less than a sixteenth of the window.
    if (f > crowdFrom && boxes.Size() > kCrowd && boxes.TotalArea() * 16 < whole) ++crowdParts;
    canvas->Draw(map->GetX(), map->GetY(), map->GetWidth(), map->GetHeight(), 0xFFFFFFFF);
    const auto drawnInPart = picture();
    map->Invalidate();
    show();
    const auto drawnWhole = picture();
    ASSERT_TRUE(drawnInPart.first == drawnWhole.first) << "the window's pixels differ";
    ASSERT_TRUE(drawnInPart.second == drawnWhole.second) << "the textures differ";
  }
  EXPECT_GE(partial, 20) << "a member's move redraws a part of the window";
  EXPECT_GE(apart, 10) << "moves far apart redraw boxes apart";
  EXPECT_EQ(crowdParts, 4) << "a crowd's steps redraw a box per member";
}

}  // namespace
