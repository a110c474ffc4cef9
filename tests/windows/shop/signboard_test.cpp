// Sign boards: the list read from the script table with its defaults, the boards of a map built in
// its world (case-blind names, ".rsw" left out), the text colour, the sprite names, and a board
// window followed only while the window manager holds it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "actors/actorhooks.h"
#include "context/clientcontext.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "windows/shop/signboard.h"
#include "windows/shop/signboardmgr.h"
#include "world/world.h"

namespace {

// Entry 1 holds the defaults; the boards follow. A nil field reads as none.
constexpr const char* kBoardScript = R"(
SignBoardList = {
  {"", 0, 0, 0, 1, "default.bmp", "default text", "1,2,3"},
  {"Prontera", 10, 12, 8, 3, "icon.bmp", nil, nil},
  {"prontera", 3, 4, 3, 7, nil, "t", "#FF0000"},
  {"prontera", 5, 6, 0, 2, "sign.spr", nil, nil},
  {"geffen", 1, 1, 0, 1, "g.bmp", nil, nil},
}
function GetSignBoardListTable(i)
  local e = SignBoardList[i]
  return e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8]
end
function GetTableSizeForC(name) return #_G[name] end
)";

class SignBoardTest : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    savedWorldHook = ActorHooks.world;
    ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(), kBoardScript));
    mgr.ReadList(InstanceCClientContext()->m_luaBridge.get());
  }
  void TearDown() override {
    world.reset();
    ActorHooks.world = savedWorldHook;
    UiHarness::TearDown();
  }
  int Build(const std::string& scene) {
    world = std::make_unique<CWorld>();
    return mgr.BuildForMap(scene, *world, [](int32_t x, int32_t y, CVec3& out) {
      out = CVec3{static_cast<float>(x) * 10, 5.0f, static_cast<float>(y) * 10};
      return true;
    });
  }
  template <class T>
  std::vector<T*> Boards() const {
    std::vector<T*> out;
    for (CGameObject* object : world->m_objectList) {
      if (auto* board = dynamic_cast<T*>(object)) out.push_back(board);
    }
    return out;
  }

  CSignBoardMgr mgr;
  std::unique_ptr<CWorld> world;
  decltype(ActorHooks.world) savedWorldHook;
};

TEST_F(SignBoardTest, TheListTakesTheDefaultsForWhatAnEntryLeavesOut) {
  const auto& entries = mgr.Entries();
  ASSERT_EQ(entries.size(), 4u) << "the first entry is no board";
  EXPECT_EQ(entries[0].kind, SignBoardEntry::kText);
  EXPECT_EQ(entries[0].text, "default text");
  EXPECT_EQ(entries[0].colour, "1,2,3");
  EXPECT_EQ(entries[0].height, 5) << "three less than the script's";
  EXPECT_EQ(entries[1].kind, SignBoardEntry::kPicture) << "an unknown kind is a picture";
  EXPECT_EQ(entries[1].image, "default.bmp");
  EXPECT_EQ(entries[1].height, 0);
  EXPECT_EQ(entries[2].kind, SignBoardEntry::kSprite);
  EXPECT_EQ(entries[2].text, "") << "only text boards take the default text";
}

TEST_F(SignBoardTest, AListOfTheDefaultsAloneHoldsNoBoard) {
  ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(),
                                        "SignBoardList = {{'', 0, 0, 0, 1, 'd.bmp', 't', '1,1,1'}}\n"
                                        "function GetSignBoardListTable(i) local e = SignBoardList[i] "
                                        "return e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8] end\n"
                                        "function GetTableSizeForC(name) return #_G[name] end"));
  CSignBoardMgr alone;
  alone.ReadList(InstanceCClientContext()->m_luaBridge.get());
  EXPECT_TRUE(alone.Entries().empty());
}

TEST_F(SignBoardTest, TheMapsBoardsStandAboveTheirCells) {
  const struct {
    const char* scene;
    int built;
  } cases[] = {{"prontera.rsw", 3}, {"PRONTERA", 3}, {"geffen.rsw", 1}, {"prontera2.rsw", 0}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(Build(c.scene), c.built) << c.scene;
  Build("prontera.rsw");
  const auto windowBoards = Boards<C3DCooRendering>();
  ASSERT_EQ(windowBoards.size(), 2u);
  EXPECT_EQ(windowBoards[0]->Kind(), SignBoardEntry::kText);
  EXPECT_FLOAT_EQ(windowBoards[0]->m_pos.x, 100.0f);
  EXPECT_FLOAT_EQ(windowBoards[0]->m_pos.y, 0.0f) << "the ground less the entry's height";
  EXPECT_FLOAT_EQ(windowBoards[0]->m_pos.z, 120.0f);
  auto* text = dynamic_cast<CSignBoardWnd*>(windowBoards[0]->Window());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetWidth(), CSignBoardWnd::kMadeWidth) << "no background picture: the made size";
  EXPECT_EQ(windowBoards[1]->Kind(), SignBoardEntry::kPicture);
  auto* picture = dynamic_cast<CBmpObjWnd*>(windowBoards[1]->Window());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->BitmapName(), SignBoardPicturePath("default.bmp"));
  ASSERT_EQ(Boards<CIcon>().size(), 1u);
}

TEST_F(SignBoardTest, EveryLoadOfAMapBuildsItsBoardsAgain) {
  for (int load = 0; load < 2; ++load) {
    EXPECT_EQ(Build("prontera.rsw"), 3) << "load " << load;
    EXPECT_EQ(Boards<C3DCooRendering>().size(), 2u) << "load " << load;
  }
}

// The demo's list: a blue text board by the pond and a picture over Guide Maren, on the demo field
// only.
TEST_F(SignBoardTest, TheDemoFieldHasItsPondBoardAndMarensPicture) {
  std::string script;
  for (const char* name : {"SignBoardList_F.lua", "SignBoardList.lua"}) {
    std::ifstream file(std::string(KES_SOURCE_DIR "/demo/pack/data/LuaFiles514/Lua Files/") + name);
    ASSERT_TRUE(file) << name;
    script.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    script += "\n";
  }
  ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(), script.c_str()));
  mgr.ReadList(InstanceCClientContext()->m_luaBridge.get());
  EXPECT_EQ(Build("demo_house.rsw"), 0);
  ASSERT_EQ(Build("demofield.rsw"), 2);
  const auto boards = Boards<C3DCooRendering>();
  ASSERT_EQ(boards.size(), 2u);
  EXPECT_EQ(boards[0]->Kind(), SignBoardEntry::kText);
  EXPECT_FLOAT_EQ(boards[0]->m_pos.x, 160.0f);
  EXPECT_FLOAT_EQ(boards[0]->m_pos.z, 140.0f);
  // The list read at set-up comes first: the demo's two entries are the last.
  const SignBoardEntry& pond = mgr.Entries().at(mgr.Entries().size() - 2);
  const SignBoardColour blue = ParseSignBoardColour(pond.colour);
  EXPECT_EQ(pond.text, "Pond");
  EXPECT_TRUE(blue.b > 200 && blue.r < 100 && blue.g < 100) << pond.colour;
  EXPECT_EQ(boards[1]->Kind(), SignBoardEntry::kPicture);
  EXPECT_FLOAT_EQ(boards[1]->m_pos.x, 130.0f) << "Guide Maren's cell";
  auto* picture = dynamic_cast<CBmpObjWnd*>(boards[1]->Window());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->BitmapName(), SignBoardPicturePath("signboard\\maren_sign.bmp"));
}

TEST_F(SignBoardTest, ABoardFloatsAboveItsPointWhileItsWindowIsHeld) {
  Build("prontera.rsw");
  ActorHooks.world = [this] { return world.get(); };
  C3DCooRendering* board = Boards<C3DCooRendering>().at(0);
  board->m_screenX = 400;
  board->m_screenY = 300;
  ASSERT_TRUE(board->Update());
  UIWindow* window = board->Window();
  EXPECT_EQ(window->GetX(), 400 - window->GetWidth() / 2);
  const int lift = Manager().ScaleToScreenHeight(81);
  EXPECT_EQ(window->GetY(), 300 - window->GetHeight() / 2 - lift) << "no player: scale 1";
  Manager().RemoveAllWindows();
  EXPECT_TRUE(board->Update()) << "the window went: the board stays and touches nothing";
  EXPECT_EQ(board->Window(), nullptr);
}

TEST(SignBoardColour, CommasOrAHexValue) {
  const struct {
    const char* text;
    int32_t r, g, b;
  } cases[] = {{"255,0,0", 255, 0, 0}, {"#00FF00", 0, 255, 0},  {"1,2,#0000FF", 0, 0, 255},
               {"10,20", 10, 20, 0},   {"1,2,3,4", 1, 2, 3},    {"", 0, 0, 0},
               {"red", 0, 0, 0},       {"300,-5,7", 255, 0, 7}, {"1,2,3#0000FF", 0, 0, 255}};
  for (const auto& c : cases) {
    const SignBoardColour colour = ParseSignBoardColour(c.text);
    EXPECT_EQ(colour.r, c.r) << c.text;
    EXPECT_EQ(colour.g, c.g) << c.text;
    EXPECT_EQ(colour.b, c.b) << c.text;
  }
}

TEST(SignBoardNames, SpritesByTheNameBeforeTheFirstDotAndPicturesInTheInterfaceFolder) {
  EXPECT_EQ(SignBoardSpriteName("sign.spr", ".act"), "sign.act");
  EXPECT_EQ(SignBoardSpriteName("a.b.spr", ".spr"), "a.spr");
  EXPECT_EQ(SignBoardSpriteName("plain", ".spr"), "plain.spr");
  const std::string folder = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\";
  EXPECT_EQ(SignBoardPicturePath("x.bmp"), folder + "x.bmp");
  EXPECT_EQ(SignBoardPicturePath(folder + "y.bmp"), folder + "y.bmp");
  EXPECT_TRUE(IsSignBoardMap("Prontera", "prontera.rsw"));
  EXPECT_FALSE(IsSignBoardMap("prontera.rsw", "prontera.rsw")) << "the entry's name is taken whole";
}

}  // namespace
