// The equipment preview: the player's look and the masks the equipped items give it, items tried
// on by location (the layers they fill and empty), the turns round, the saved place, and the window
// outside the game mode that shows no character.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "actors/actorhooks.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/modetypes.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "ui/controls/uistatictext.h"
#include "ui/uirectinfo.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/item/previewequipwnd.h"
#include "world/world.h"

namespace {

using Look = UIPreviewEquipWnd::LayerLook;
using Looks = std::array<Look, UIPreviewEquipWnd::kLayers>;

CItemRecord Headgear(uint32_t location, int32_t view, int32_t index = 50) {
  CItemRecord r;
  r.m_index = index;
  r.m_type = 5;
  r.m_wearLocation = location;
  r.m_wearState = location;
  r.m_equipWordA = static_cast<uint16_t>(view);
  r.m_count = 1;
  r.m_isIdentified = 1;
  return r;
}

class PreviewWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    world = std::make_unique<CWorld>();
    player = new CPlayer();
    world->m_objectList.push_back(player);
    world->m_player = player;
    ActorHooks.world = [this] { return world.get(); };
  }
  void TearDown() override {
    Manager().CloseWindowById(kWindowIdPreviewEquip);
    ActorHooks.world = []() -> CWorld* { return nullptr; };
    world.reset();
    DialogWindowTest::TearDown();
  }
  // The window as the game mode opens it.
  UIPreviewEquipWnd* OpenInGame() {
    UIPreviewEquipWnd* w = nullptr;
    InMode([&] { w = Open<UIPreviewEquipWnd>(kWindowIdPreviewEquip); }, kModeGame);
    return w;
  }
  static Looks LooksOf(const UIPreviewEquipWnd& w) { return {w.Look(0), w.Look(1), w.Look(2)}; }
  void TryOn(UIPreviewEquipWnd* w, const CItemRecord& item) {
    w->HandleMessage(nullptr, kWndMsgRefreshData, reinterpret_cast<intptr_t>(this), reinterpret_cast<intptr_t>(&item),
                     0, 0);
  }

  std::unique_ptr<CWorld> world;
  CPlayer* player = nullptr;
};

TEST_F(PreviewWindow, OutsideTheGameModeThereIsNoCharacter) {
  auto* w = Open<UIPreviewEquipWnd>(kWindowIdPreviewEquip);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->HasRender());
  TryOn(w, Headgear(256, 30));
  Command(w, UIPreviewEquipWnd::kCmdReset);
  EXPECT_EQ(LooksOf(*w), Looks{});
  for (const UIWindow* child : w->GetChildren()) {
    EXPECT_NE(child->GetId(), UIPreviewEquipWnd::kCmdTurnLeft);
    EXPECT_NE(child->GetId(), UIPreviewEquipWnd::kCmdReset);
  }
  Frame();
}

// The title and its shadow are as wide as the title's text: a text of no width would draw nothing.
TEST_F(PreviewWindow, TheTitleAndItsShadowAreAsWideAsTheText) {
  LoadMsgStringTable();
  auto* w = Open<UIPreviewEquipWnd>(kWindowIdPreviewEquip);
  ASSERT_NE(w, nullptr);
  const char* title = GetMsgString(2960);
  const int width = w->GetTextWidth12(title, static_cast<int>(std::char_traits<char>::length(title)));
  ASSERT_GT(width, 0);
  int texts = 0;
  for (const UIWindow* child : w->GetChildren()) {
    if (!dynamic_cast<const UIStaticText*>(child)) continue;
    ++texts;
    EXPECT_EQ(child->GetWidth(), width);
  }
  EXPECT_EQ(texts, 2);
}

TEST_F(PreviewWindow, ThePlayersLookTakesTheMasksOfTheWornItems) {
  player->m_accessoryBottom = 11;
  player->m_accessoryTop = 12;
  player->m_accessoryMid = 13;
  player->m_robe = 5;
  context->EquipItem(Headgear(257, 12, 60));  // one item over locations 1 and 256
  context->EquipItem(Headgear(512, 13, 61));
  UIPreviewEquipWnd* w = OpenInGame();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->HasRender());
  EXPECT_EQ(LooksOf(*w), (Looks{Look{11, 257}, Look{12, 257}, Look{13, 512}}));
  EXPECT_EQ(w->Garment(), 5);
  // Tried on, then reset to the player's look.
  TryOn(w, Headgear(769, 40));
  Command(w, UIPreviewEquipWnd::kCmdReset);
  EXPECT_EQ(LooksOf(*w), (Looks{Look{11, 257}, Look{12, 257}, Look{13, 512}}));
  Frame();
}

TEST_F(PreviewWindow, AnItemTriedOnFillsItsLayersAndEmptiesTheCoveredOnes) {
  struct Case {
    Looks start;
    uint32_t location;
    Looks want;
  };
  const Look a{1, 1}, b{2, 256}, c{3, 512};
  const Case cases[] = {
      {{a, b, c}, 1, {Look{9, 1}, b, c}},
      {{a, Look{2, 257}, c}, 4096, {Look{9, 1}, Look{}, c}},  // B covered location 1
      {{a, b, c}, 1024, {a, Look{9, 256}, c}},
      {{a, b, c}, 257, {Look{0, 257}, Look{9, 257}, c}},
      {{a, b, Look{3, 513}}, 5120, {Look{0, 257}, Look{9, 257}, Look{}}},  // C not alone
      {{a, b, c}, 2048, {a, b, Look{9, 512}}},
      {{a, Look{2, 768}, c}, 512, {a, Look{}, Look{9, 512}}},
      {{a, b, c}, 513, {Look{0, 513}, b, Look{9, 513}}},
      {{a, b, c}, 3072, {a, Look{9, 768}, Look{0, 768}}},
      {{Look{1, 257}, b, c}, 768, {Look{}, Look{9, 768}, Look{0, 768}}},  // A not alone
      {{a, b, c}, 7168, {Look{9, 769}, Look{0, 769}, Look{0, 769}}},
      {{a, b, c}, 2, {a, b, c}},  // not a headgear location
  };
  UIPreviewEquipWnd* w = OpenInGame();
  ASSERT_TRUE(w->HasRender());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    for (int n = 0; n < UIPreviewEquipWnd::kLayers; ++n) w->SetLook(n, c.start[static_cast<size_t>(n)]);
    TryOn(w, Headgear(c.location, 9));
    EXPECT_EQ(LooksOf(*w), c.want);
  }
  // The two steps of an item over 1 and 256 and then one of location 1.
  for (int n = 0; n < UIPreviewEquipWnd::kLayers; ++n) w->SetLook(n, Look{});
  TryOn(w, Headgear(257, 20));
  TryOn(w, Headgear(1, 21));
  EXPECT_EQ(LooksOf(*w), (Looks{Look{21, 1}, Look{}, Look{}}));
  TryOn(w, Headgear(8192, 7));
  EXPECT_EQ(w->Garment(), 7);
}

TEST_F(PreviewWindow, TurnsGoRoundEightDirections) {
  UIPreviewEquipWnd* w = OpenInGame();
  EXPECT_EQ(w->Direction(), 0);
  Command(w, UIPreviewEquipWnd::kCmdTurnRight);
  EXPECT_EQ(w->Direction(), 7);
  Command(w, UIPreviewEquipWnd::kCmdTurnLeft);
  EXPECT_EQ(w->Direction(), 0);
  for (int i = 0; i < 7; ++i) Command(w, UIPreviewEquipWnd::kCmdTurnLeft);
  EXPECT_EQ(w->Direction(), 7);
  Command(w, UIPreviewEquipWnd::kCmdTurnLeft);
  EXPECT_EQ(w->Direction(), 0);
}

TEST_F(PreviewWindow, TheSavedPlaceIsKeptWhenOnTheScreen) {
  auto* w = Open<UIPreviewEquipWnd>(kWindowIdPreviewEquip);
  const int sw = Manager().ScreenWidth(), sh = Manager().ScreenHeight();
  struct Case {
    int x, y, wantX, wantY;
  };
  const Case cases[] = {{0, 0, 0, 0},
                        {sw - 280, sh - 260, sw - 280, sh - 260},
                        {sw - 279, 0, (sw - 280) / 2, (sh - 260) / 2},
                        {-1, 5, (sw - 280) / 2, (sh - 260) / 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    UIRectInfo saved;
    saved.x = c.x;
    saved.y = c.y;
    w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&saved), 0, 0, 0);
    EXPECT_EQ(saved.x, c.wantX);
    EXPECT_EQ(saved.y, c.wantY);
    w->UIWindow::Move(10, 20);
    w->SaveLayout();
    EXPECT_EQ(saved.x, 10);
    EXPECT_EQ(saved.y, 20);
    w->HandleMessage(nullptr, kWndMsgSetUp, 0, 0, 0, 0);  // forgets the record
  }
}

}  // namespace
