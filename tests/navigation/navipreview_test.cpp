// The preview of an NPC or monster target: its look found by the job's name in the NPC or the
// monster folder (each kind its own folder first), and window 203 drawing it fitted into its
// preview box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "context/appearancequeries.h"
#include "context/clientcontext.h"
#include "context/uiresourcemgr.h"
#include "navigation/navi_world_fixture.h"
#include "navigation/navigationv4wnd.h"
#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/sprite_writers.h"
#include "ui/windowids.h"

namespace {

using kestest::NaviWorldTest;

constexpr int32_t kPreviewJob = 1002;
constexpr uint32_t kNpcFolderColour = 0x10C860;
constexpr uint32_t kMonsterFolderColour = 0xC830A0;
constexpr int kSquare = 8;
// The window's preview box.
constexpr int kBoxX = 147, kBoxY = 45, kBoxSize = 116;
constexpr const char* kNpcFolder = "npc\\";
constexpr const char* kMonsterFolder = "\xB8\xF3\xBD\xBA\xC5\xCD\\";

// A square of palette colour 1 in that colour, standing in one motion of action 0.
kestest::Bytes SquareSprite(uint32_t rgb) {
  kestest::SprFrameDesc square{kSquare, kSquare, std::vector<uint8_t>(kSquare * kSquare, 1), {}};
  return kestest::WriteSpr(0x101, {square}, {},
                           {{0, 0, 0}, {uint8_t(rgb >> 16), uint8_t((rgb >> 8) & 0xFF), uint8_t(rgb & 0xFF)}});
}

kestest::Bytes StandingAction() {
  kestest::ActMotionDesc standing;
  standing.layers = {{0, 0, 0}};
  kestest::ActFileDesc act;
  act.actions = {{standing}};
  return kestest::WriteAct(act);
}

// The texture keeps five bits a channel.
bool ColourNear(uint32_t pixel, uint32_t rgb) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((rgb >> shift) & 0xFF)) > 8) return false;
  }
  return true;
}

class NaviPreview : public NaviWorldTest {
 protected:
  void SetUp() override {
    NaviWorldTest::SetUp();
    ASSERT_TRUE(kestest::UseContextScript(*context, "function ReqJobName(id) return 'LOOK' .. id end"));
    context->LoadJobNamesKorean();
    context->LoadJobNamesEnglish();
    field = AddMap("field");
    job = ContextGetJobName(kPreviewJob, -1);
    ASSERT_EQ(job, "LOOK1002");
  }
  void TearDown() override {
    InstanceCResourceCache()->UnloadAll();
    NaviWorldTest::TearDown();
  }
  void WriteLook(const char* folder, uint32_t rgb, bool withAction = true) {
    const std::string base = std::string(folder) + job;
    kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(base + ".spr", "sprite\\"), SquareSprite(rgb));
    if (withAction) {
      kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(base + ".act", "sprite\\"), StandingAction());
    }
  }
  // The target of that kind with the job: an NPC's job is its value, a monster's the value's low half.
  const CNavi_Object* Target(int32_t kind, int32_t value) {
    const bool npc = kind == navikind::kNpc;
    auto object = std::make_unique<CNavi_Object>(npc ? navitype::kNpcDefault : navitype::kMonster, value,
                                                 npc ? "Guide" : "Blob", "", 12, 14, field);
    const CNavi_Object* kept = object.get();
    if (npc) field->AddNpc(std::move(object));
    else field->AddMob(std::move(object));
    Navi().GetRouteState().activeTarget = {kind, kept, -1, -1, ""};
    return kept;
  }
  // The pixels of window 203 near that colour, and how many of them lie outside the preview box;
  // the box they span goes into the last four.
  int DrawnPixels(uint32_t rgb, int& outside, int& left, int& top, int& right, int& bottom) {
    // Asked again, the window would close: the open one is drawn again.
    UIWindow* open = Manager().FindWindowById(kWindowIdNavigationV4);
    auto* window = dynamic_cast<UINavigationV4Wnd*>(open ? open : Manager().CreateWindowById(kWindowIdNavigationV4));
    if (!window) return -1;
    window->ClearDC(UIWindow::kColorKey);
    window->OnDraw();
    int count = 0;
    outside = 0;
    left = top = 1 << 20;
    right = bottom = -1;
    for (int y = 0; y < window->GetHeight(); ++y) {
      for (int x = 0; x < window->GetWidth(); ++x) {
        if (!ColourNear(window->GetSurface()->GetPixel(x, y), rgb)) continue;
        ++count;
        if (x < kBoxX || y < kBoxY || x >= kBoxX + kBoxSize || y >= kBoxY + kBoxSize) ++outside;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
      }
    }
    return count;
  }
  CNaviMapInfo* field = nullptr;
  std::string job;
};

TEST_F(NaviPreview, TheLookIsTheFirstFolderHoldingBothFiles) {
  struct Case {
    const char* what;
    int32_t kind;
    int32_t value;
    bool npcFolder, monsterFolder, npcAction;
    const char* expected;  // the folder of the look, or null for none
  };
  const int32_t monsterValue = (5 << 16) | kPreviewJob;
  const Case cases[] = {
      {"an NPC in both", navikind::kNpc, kPreviewJob, true, true, true, kNpcFolder},
      {"a monster in both", navikind::kMonster, monsterValue, true, true, true, kMonsterFolder},
      {"an NPC only among monsters", navikind::kNpc, kPreviewJob, false, true, true, kMonsterFolder},
      {"a monster only among NPCs", navikind::kMonster, monsterValue, true, false, true, kNpcFolder},
      {"an NPC sprite without action", navikind::kNpc, kPreviewJob, true, true, false, kMonsterFolder},
      {"an NPC of no look", navikind::kNpc, -1, true, true, true, nullptr},
      {"nowhere", navikind::kMonster, monsterValue, false, false, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InstanceCResourceCache()->UnloadAll();
    std::filesystem::remove_all(dir.Path() + "/data");
    if (c.npcFolder) WriteLook(kNpcFolder, kNpcFolderColour, c.npcAction);
    if (c.monsterFolder) WriteLook(kMonsterFolder, kMonsterFolderColour);
    Target(c.kind, c.value);
    EXPECT_TRUE(Navi().PreparePreview());
    EXPECT_EQ(Navi().GetViewMode(), 2);
    EXPECT_EQ(Navi().GetPreviewLookName(), c.expected ? std::string(c.expected) + job : std::string());
    EXPECT_EQ(Navi().GetPreviewSprite() != nullptr, c.expected != nullptr);
    EXPECT_EQ(Navi().GetPreviewAction() != nullptr, c.expected != nullptr);
  }
  // A map target has no look, nor has a reset route.
  Navi().GetRouteState().activeTarget = {navikind::kWholeMap, field, -1, -1, "field"};
  EXPECT_TRUE(Navi().PreparePreview());
  EXPECT_EQ(Navi().GetPreviewSprite(), nullptr);
  Target(navikind::kNpc, kPreviewJob);
  ASSERT_TRUE(Navi().PreparePreview());
  Navi().ResetRoute(false);
  EXPECT_EQ(Navi().GetPreviewSprite(), nullptr);
}

TEST_F(NaviPreview, TheWindowFitsTheLookIntoItsBoxCentred) {
  WriteLook(kNpcFolder, kNpcFolderColour);
  WriteLook(kMonsterFolder, kMonsterFolderColour);
  struct Case {
    int32_t kind;
    int32_t value;
    uint32_t shown, notShown;
  };
  // An NPC whose looks name no job is drawn as its plain sprite, as a monster is.
  for (const Case& c : {Case{navikind::kMonster, kPreviewJob, kMonsterFolderColour, kNpcFolderColour},
                        Case{navikind::kNpc, kPreviewJob, kNpcFolderColour, kMonsterFolderColour}}) {
    SCOPED_TRACE(c.kind);
    Target(c.kind, c.value);
    ASSERT_TRUE(Navi().PreparePreview());
    int outside = 0, left = 0, top = 0, right = 0, bottom = 0;
    EXPECT_EQ(DrawnPixels(c.shown, outside, left, top, right, bottom), kSquare * kSquare);
    EXPECT_EQ(outside, 0);
    const int at = (kBoxSize - kSquare) / 2;
    EXPECT_EQ(left, kBoxX + at);
    EXPECT_EQ(top, kBoxY + at);
    EXPECT_EQ(right - left, kSquare);
    EXPECT_EQ(bottom - top, kSquare);
    EXPECT_EQ(DrawnPixels(c.notShown, outside, left, top, right, bottom), 0);
  }
  // Without a look the box stays empty.
  Target(navikind::kMonster, (1 << 16) | 77);
  ASSERT_TRUE(Navi().PreparePreview());
  int outside = 0, left = 0, top = 0, right = 0, bottom = 0;
  EXPECT_EQ(DrawnPixels(kMonsterFolderColour, outside, left, top, right, bottom), 0);
}

TEST_F(NaviPreview, AnNpcWithAJobStandsAsACharacterTenPixelsBelowItsFittedPlace) {
  const bool madePaths = !InstanceCUIResourceMgr();
  if (madePaths) CUIResourceMgr::CreateInstance();
  constexpr int32_t kJob = 1, kSex = 1;
  WriteLook(kNpcFolder, kNpcFolderColour);
  CNavi_Object* npc = const_cast<CNavi_Object*>(Target(navikind::kNpc, kPreviewJob));
  npc->appearance[0] = kJob;
  npc->appearance[1] = kSex;
  ASSERT_TRUE(Navi().PreparePreview());
  int outside = 0, left = 0, top = 0, right = 0, bottom = 0;
  // No body written: nothing, not even the plain sprite.
  EXPECT_EQ(DrawnPixels(kNpcFolderColour, outside, left, top, right, bottom), 0);
  std::string path;
  kestest::WriteDataFile(dir.Path(),
                         CResourceCache::MakeFullPath(context->GetBodySprPath(path, kJob, kSex, 0, 0), "sprite\\"),
                         SquareSprite(kMonsterFolderColour));
  kestest::WriteDataFile(dir.Path(),
                         CResourceCache::MakeFullPath(context->GetBodyActPath(path, kJob, kSex, 0, 0), "sprite\\"),
                         StandingAction());
  EXPECT_EQ(DrawnPixels(kMonsterFolderColour, outside, left, top, right, bottom), kSquare * kSquare);
  EXPECT_EQ(outside, 0);
  const int at = (kBoxSize - kSquare) / 2;
  EXPECT_EQ(left, kBoxX + at);
  EXPECT_EQ(top, kBoxY + at + 10);
  EXPECT_EQ(DrawnPixels(kNpcFolderColour, outside, left, top, right, bottom), 0);
  InstanceCResourceCache()->UnloadAll();
  if (madePaths) CUIResourceMgr::DestroyInstance();
}

}  // namespace
