// The integration choice draws each of its characters as the character selection does: garment,
// body, head and headgears in the scripts' order at the slot's anchor, the tall top headgears 181
// and 197 seven pixels higher, and palette 1 for the plain bodies of jobs 4001 to 4007. Its details
// balloon widens for a long name and shows nowhere between the rows; a list of more than eighteen
// shows the first eighteen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/uiresourcemgr.h"
#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/sprite_writers.h"
#include "windows/character/dialog_fixture.h"
#include "windows/mapchat/selcharforuserverwnd.h"

namespace {

constexpr int32_t kFigureSex = 1;
constexpr int16_t kFigureHead = 1;
constexpr int32_t kPlainTop = 11;
constexpr int kFigureActions = 16;

kestest::Bytes FigureActionFile(const std::vector<kestest::ActLayerDesc>& layers, int attachX, int attachY) {
  kestest::ActFileDesc desc;
  kestest::ActMotionDesc motion;
  motion.layers = layers;
  motion.attachPoints = {{attachX, attachY, 0}};
  desc.actions.assign(kFigureActions, {motion});
  return kestest::WriteAct(desc);
}

kestest::Bytes FigureSprite() {
  kestest::SprFrameDesc frame;
  frame.width = 4;
  frame.height = 4;
  frame.indices.assign(16, 1);
  std::vector<kestest::SprColor> palette(256, kestest::SprColor{200, 100, 50});
  return kestest::WriteSpr(0x101, {frame}, {}, palette);
}

class IntegrationFigures : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    CUIResourceMgr::CreateInstance();
    ASSERT_TRUE(kestest::UseContextScript(*context, R"(
      function ReqAccName(id) return "_hat" .. id end
      function ReqRobSprName(id) return "" end
      function DrawOnTop(garment, sex, job, action, frame) return false end
      TB_Layer_Priority = {}
      function TB_Layer_Priority.GetLayerPriority(direction, slot, id) return 1 end
      function TB_Layer_Priority.IsHelmRobe(id) return false end)"));
    context->LoadJobNamesKorean();
    std::string path;
    int32_t style = kFigureHead;
    Write(context->GetBodyActPath(path, 0, kFigureSex, 0, 0), FigureActionFile({{0, -30, 0}}, 0, -30));
    Write(context->GetBodySprPath(path, 0, kFigureSex, 0, 0), FigureSprite());
    Write(context->GetHeadActPath(path, 0, kFigureSex, &style), FigureActionFile({{0, 0, -1}, {20, 0, 0}}, 0, 0));
    style = kFigureHead;
    Write(context->GetHeadSprPath(path, 0, kFigureSex, &style), FigureSprite());
    for (int32_t id : {kPlainTop, 181, 197}) {
      Write(context->GetAccessoryActPath(path, 0, kFigureSex, kFigureHead, id), FigureActionFile({{40, 0, 0}}, 0, 5));
      Write(context->GetAccessorySprPath(path, 0, kFigureSex, kFigureHead, id), FigureSprite());
    }
  }
  void TearDown() override {
    InstanceCResourceCache()->UnloadAll();
    CUIResourceMgr::DestroyInstance();
    DialogWindowTest::TearDown();
  }
  void Write(const std::string& name, const kestest::Bytes& bytes) {
    kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(name, "sprite\\"), bytes);
  }
  void Character(uint8_t slot, int32_t top) {
    CharacterRecord r;
    r.charId = 2000u + slot;
    r.slot = slot;
    r.sex = kFigureSex;
    r.head = kFigureHead;
    r.headgear2 = static_cast<int16_t>(top);
    std::strncpy(r.name, "figure", sizeof(r.name) - 1);
    records.push_back(r);
  }
  // The top headgear's y against the body's, for the slot's figure.
  static int TopAboveBody(const UISelCharForUServerWnd& w, int slot) {
    int body = 0, top = 0;
    for (const FuncDrawWNDChar::DrawnLayer& d : w.GetDrawnLayers(slot)) {
      if (d.layer == FuncDrawWNDChar::kLayerBody) body = d.y;
      if (d.layer == FuncDrawWNDChar::kLayerTopHeadgear) top = d.y;
    }
    return body - top;
  }

  kestest::ScopedFileSystem files;
};

TEST_F(IntegrationFigures, EachSlotDrawsBodyHeadAndHeadgearAtItsAnchorTheTallOnesRaised) {
  Character(0, kPlainTop);
  Character(1, 181);
  Character(7, 197);
  context->m_login.specialListCount = 8;
  InMode([&] {
    auto* w = Open<UISelCharForUServerWnd>(kWindowIdSelCharForUServer);
    ASSERT_NE(w, nullptr);
    w->OnDraw();
    using F = FuncDrawWNDChar;
    for (int slot : {0, 1, 7}) {
      std::vector<int32_t> layers;
      for (const F::DrawnLayer& d : w->GetDrawnLayers(slot)) layers.push_back(d.layer);
      EXPECT_EQ(layers, (std::vector<int32_t>{F::kLayerBody, F::kLayerHead, F::kLayerTopHeadgear})) << slot;
      ASSERT_FALSE(w->GetDrawnLayers(slot).empty());
      // The body stands on the slot's anchor: 81 a column, 149 a row, from (68, 191).
      EXPECT_EQ(w->GetDrawnLayers(slot).front().x, (slot % 6) * 81 + 68) << slot;
      EXPECT_EQ(w->GetDrawnLayers(slot).front().y, (slot / 6) * 149 + 191) << slot;
    }
    EXPECT_TRUE(w->GetDrawnLayers(3).empty());
    EXPECT_EQ(TopAboveBody(*w, 1), TopAboveBody(*w, 0) + 7);
    EXPECT_EQ(TopAboveBody(*w, 7), TopAboveBody(*w, 0) + 7);
  });
}

TEST(IntegrationFigurePalette, PlainBodiesOfTheFirstAdvancedJobsShowPaletteOne) {
  struct Case {
    int32_t job, variant, palette, shown;
  } cases[] = {
      {4001, 0, 0, 1}, {4007, -1, 0, 1}, {4004, 0, 3, 3}, {4001, 1, 0, 0},
      {4008, 0, 0, 0}, {4000, 0, 0, 0},  {7, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UISelCharForUServerWnd::FigureBodyPalette(c.job, c.variant, c.palette), c.shown)
        << c.job << " " << c.variant << " " << c.palette;
  }
}

}  // namespace

namespace {

class IntegrationBalloon : public kestest::DialogWindowTest {
 protected:
  void Character(uint8_t slot, const char* name) {
    CharacterRecord r;
    r.charId = 3000u + slot;
    r.slot = slot;
    r.job = 0;
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    records.push_back(r);
  }
};

TEST_F(IntegrationBalloon, ALongNameWidensTheBalloonAndTheGapBetweenTheRowsShowsNone) {
  constexpr const char* kLongName = "Wwwwwwwwwwwwwwwwwwwwwww";
  Character(0, kLongName);
  Character(1, "Al");
  context->m_login.specialListCount = 2;
  InMode([&] {
    auto* w = Open<UISelCharForUServerWnd>(kWindowIdSelCharForUServer);
    ASSERT_NE(w, nullptr);
    const int longWidth = w->GetTextWidth(kLongName, static_cast<int>(std::strlen(kLongName)), 0, 12, 0);
    ASSERT_GT(longWidth + 60, 140) << "the long name is too narrow for the test";
    // Slot 0 under x 27 to 107 of the first row, slot 1 the next column.
    w->UpdateInfoBalloon(30, 100, 0xFFFFFFFF);
    ASSERT_NE(w->GetBalloon(), nullptr);
    EXPECT_EQ(w->GetBalloon()->GetWidth(), longWidth + 60);
    EXPECT_EQ(w->GetBalloon()->GetHeight(), 200);
    ASSERT_GE(w->GetBalloon()->Lines().size(), 2u);
    EXPECT_EQ(w->GetBalloon()->Lines()[0], "Name");
    EXPECT_EQ(w->GetBalloon()->Lines()[1], kLongName);
    w->UpdateInfoBalloon(30 + 81, 100, 0xFFFFFFFF);
    ASSERT_NE(w->GetBalloon(), nullptr);
    EXPECT_EQ(w->GetBalloon()->GetWidth(), 140);
    EXPECT_EQ(w->GetBalloon()->Lines()[1], "Al");
    // Between the two rows: no balloon.
    w->UpdateInfoBalloon(30, 230, 0xFFFFFFFF);
    EXPECT_EQ(w->GetBalloon(), nullptr);
  });
}

TEST_F(IntegrationBalloon, AListOfMoreThanEighteenShowsTheFirstEighteen) {
  // Slots of the records run past the window's eighteen: those records stand nowhere.
  for (uint8_t slot = 0; slot < 25; ++slot) Character(static_cast<uint8_t>(24 - slot), "c");
  context->m_login.specialListCount = 25;
  InMode([&] {
    EXPECT_EQ(UISelCharForUServerWnd::CharacterCount(), UISelCharForUServerWnd::kSlots);
    auto* w = Open<UISelCharForUServerWnd>(kWindowIdSelCharForUServer);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetWidth(), 783);
    for (int slot = 0; slot < UISelCharForUServerWnd::kSlots; ++slot) ASSERT_NE(w->GetCheckBox(slot), nullptr);
    w->OnDraw();
    w->UpdateInfoBalloon(27 + 8 * 81 + 5, 250, 0xFFFFFFFF);  // the last column of the second row: slot 17
    ASSERT_NE(w->GetBalloon(), nullptr);
  });
}

}  // namespace
