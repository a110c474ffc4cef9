// Mercenaries drawn from parts on the recording device: which files each job's parts come from, the
// order and frames of the parts, and the head and headgear hung on their attach points. Each file's
// clips carry their own red byte and each frame its own green byte, so a drawn quad tells which file
// and which frame it came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "actors/mercenaryparts.h"
#include "actors/npc.h"
#include "platform/codepage.h"
#include "support/pc_fixture.h"
#include "world/actorpicknode.h"

namespace {

using kestest::ActLayerDesc;

constexpr int kActions = 16;
constexpr int kMotions = 2;
constexpr uint8_t kFirstFrameGreen = 100;

struct Anchor {
  int x = 0, y = 0;
};

// An action file of kActions actions of two motions each: motion m shows one 8 x 8 clip of the red
// byte and green kFirstFrameGreen + m, with an attach point at the anchor.
kestest::Bytes PartAct(uint8_t red, Anchor anchor) {
  kestest::ActFileDesc desc;
  std::vector<kestest::ActMotionDesc> motions;
  for (int m = 0; m < kMotions; ++m) {
    kestest::ActMotionDesc motion;
    ActLayerDesc clip;
    clip.r = red;
    clip.g = static_cast<uint8_t>(kFirstFrameGreen + m);
    clip.width = clip.height = 8;
    motion.layers = {clip};
    motion.attachPoints = {{anchor.x, anchor.y, 0}};
    motions.push_back(motion);
  }
  desc.actions.assign(kActions, motions);
  return kestest::WriteAct(desc);
}

struct DrawnQuad {
  int red = 0;
  int frame = 0;
  float left = 0, top = 0;
};

class MercenaryTest : public kestest::PcTest {
 protected:
  void TearDown() override {
    // The mercenaries hold their parts' files: they go before the cache does.
    world.reset();
    PcTest::TearDown();
  }
  CNpc& MakeMercenary(int32_t job) {
    auto* npc = new CNpc();
    npc->m_gid = 120000 + job;
    npc->SetJob(job);
    const std::string body = "merc_body" + std::to_string(job);
    WritePair(body + ".act", body + ".spr", PartAct(kBodyRed, bodyAnchor));
    npc->SetActRes((body + ".act").c_str());
    npc->SetSprRes((body + ".spr").c_str());
    npc->m_pos = {0, 0, 100};
    npc->m_isPickable = 1;
    world->m_objectList.push_back(npc);
    world->m_actorList.push_back(npc);
    return *npc;
  }
  // A part's files under the stem (UTF-8, as the data table writes it) with its own red byte.
  void WriteStem(const std::string& utf8Stem, uint8_t red, Anchor anchor = {}) {
    const std::string stem = plat::Utf8ToCp949(utf8Stem);
    WritePair(stem + ".act", stem + ".spr", PartAct(red, anchor));
  }
  // Every part of the job under the stems the program looks for, part p with red 10 p + 5.
  void WriteAllParts(int32_t job) {
    std::vector<std::string> written;
    for (int part = kMercenaryHead; part < kMercenaryPartCount; ++part) {
      const std::string stem = MercenaryPartStem(job, part);
      // A stem a later part repeats keeps the first part's red byte.
      if (stem.empty() || std::find(written.begin(), written.end(), stem) != written.end()) continue;
      written.push_back(stem);
      const Anchor anchor = part == kMercenaryHead ? headAnchor : part >= kMercenaryHeadgear ? hatAnchor : Anchor{};
      WritePair(stem + ".act", stem + ".spr", PartAct(RedOfPart(part), anchor));
    }
  }
  static uint8_t RedOfPart(int part) { return static_cast<uint8_t>(10 * part + 5); }
  std::vector<DrawnQuad> Draw(CNpc& npc) {
    npc.Render(CMatrix());
    std::vector<DrawnQuad> quads;
    for (const kestest::DrawState& d : Flush()) {
      const uint32_t color = d.vertices[0].diffuse;
      DrawnQuad q;
      q.red = static_cast<int>(color >> 16 & 0xFF);
      q.frame = static_cast<int>(color >> 8 & 0xFF) - kFirstFrameGreen;
      q.left = std::min(d.vertices[0].x, d.vertices[1].x);
      q.top = d.vertices[0].y;
      quads.push_back(q);
    }
    return quads;
  }
  static std::vector<int> Reds(const std::vector<DrawnQuad>& quads) {
    std::vector<int> reds;
    for (const DrawnQuad& q : quads) reds.push_back(q.red);
    return reds;
  }

  static constexpr uint8_t kBodyRed = 5;
  Anchor bodyAnchor{10, -40};
  Anchor headAnchor{2, -5};
  Anchor hatAnchor{1, -3};
};

TEST(MercenaryParts, StemsByJobAndPart) {
  struct Row {
    int32_t job;
    int part;
    const char* stem;  // UTF-8; empty: no such part
  };
  const Row rows[] = {
      {6017, kMercenaryHead, "인간족\\머리통\\여\\15_여"},
      {6017, kMercenaryWeapon, "인간족\\용병\\활용병_활"},
      {6017, kMercenaryWeaponLight, ""},
      {6017, kMercenaryHeadgear, "악세사리\\여\\여_털모자"},
      {6017, kMercenaryFirstAccessory, ""},
      {6027, kMercenaryHead, "인간족\\머리통\\남\\2_남"},
      {6030, kMercenaryWeaponLight, "인간족\\용병\\창용병_창_검광"},
      {6036, kMercenaryFirstAccessory, "악세사리\\남\\남_토스트"},
      {6046, kMercenaryHead, "인간족\\머리통\\남\\21_남"},
      {6046, kMercenaryWeapon, "인간족\\용병\\검용병_검"},
      {6046, kMercenaryWeaponLight, "인간족\\용병\\검용병_검_검광"},
      {6046, kMercenaryFirstAccessory, "악세사리\\남\\남_태양신의모자"},  // its headgear again
      {6046, 6, "악세사리\\남\\남_요정의귀"},
      {6046, 7, "악세사리\\남\\남_사이클롭스아이"},
      {6016, kMercenaryHead, ""},
      {6047, kMercenaryWeapon, ""},
      {6046, kMercenaryBody, ""},
      {6046, kMercenaryPartCount, ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(MercenaryPartStem(row.job, row.part), plat::Utf8ToCp949(row.stem)) << row.job << " part " << row.part;
  }
  EXPECT_TRUE(MercenaryHasAccessories(6026));
  EXPECT_FALSE(MercenaryHasAccessories(6045));
}

TEST_F(MercenaryTest, TheLowestArcherDrawsAFemaleHeadABowAndNoLight) {
  CNpc& npc = MakeMercenary(6017);
  WriteStem("인간족\\머리통\\여\\15_여", 15);
  WriteStem("인간족\\머리통\\남\\15_남", 99);  // the other sex's head: never drawn
  WriteStem("인간족\\용병\\활용병_활", 25);
  WriteStem("인간족\\용병\\검용병_검_검광", 98);
  WriteStem("악세사리\\여\\여_털모자", 45);
  EXPECT_EQ(Reds(Draw(npc)), (std::vector<int>{kBodyRed, 15, 25, 45}));
}

TEST_F(MercenaryTest, TheHighestSwordsmanDrawsEveryPartAndItsHeadgearTwice) {
  CNpc& npc = MakeMercenary(6046);
  WriteAllParts(6046);
  const std::vector<int> reds = Reds(Draw(npc));
  EXPECT_EQ(reds, (std::vector<int>{kBodyRed, RedOfPart(1), RedOfPart(2), RedOfPart(3), RedOfPart(4), RedOfPart(4),
                                    RedOfPart(6), RedOfPart(7)}));
}

TEST_F(MercenaryTest, MissingPartsAreSkipped) {
  CNpc& npc = MakeMercenary(6046);
  WriteStem("인간족\\용병\\검용병_검", 25);
  EXPECT_EQ(Reds(Draw(npc)), (std::vector<int>{kBodyRed, 25}));
}

TEST_F(MercenaryTest, StandingHoldsTheFirstFrameExceptForTheWeapon) {
  struct Case {
    int action;
    std::vector<int> frames;  // of body, head, weapon, light, headgear
  };
  for (const Case& c : {Case{3, {0, 0, 1, 1, 0}}, Case{8, {1, 1, 1, 1, 1}}, Case{15, {1, 1, 1, 1, 1}}}) {
    CNpc& npc = MakeMercenary(6037);
    WriteAllParts(6037);
    npc.m_curAction = c.action;
    npc.m_curMotion = 1;
    std::vector<int> frames;
    for (const DrawnQuad& q : Draw(npc)) frames.push_back(q.frame);
    EXPECT_EQ(frames, c.frames) << "action " << c.action;
  }
}

TEST_F(MercenaryTest, TheHeadHangsOnTheBodyAndTheHeadgearOnTheHead) {
  CNpc& npc = MakeMercenary(6037);
  WriteAllParts(6037);
  const std::vector<DrawnQuad> quads = Draw(npc);
  ASSERT_EQ(Reds(quads), (std::vector<int>{kBodyRed, RedOfPart(1), RedOfPart(2), RedOfPart(3), RedOfPart(4)}));
  // Body anchor (10, -40), head anchor (2, -5): the head and the weapons move by (8, -35); the
  // headgear's anchor (1, -3) adds (1, -2) on the head.
  // One sprite pixel on the screen: the sprite scale at the anchor times the object's own.
  const float unit = npc.m_screenZoom * 1.34f * npc.m_scale;
  ASSERT_GT(unit, 0.0f);
  struct Expected {
    size_t index;
    float dx, dy;
  };
  for (const Expected& e : {Expected{1, 8, -35}, Expected{2, 8, -35}, Expected{3, 8, -35}, Expected{4, 9, -37}}) {
    EXPECT_NEAR(quads[e.index].left - quads[0].left, e.dx * unit, 0.01f) << e.index;
    EXPECT_NEAR(quads[e.index].top - quads[0].top, e.dy * unit, 0.01f) << e.index;
  }
}

TEST_F(MercenaryTest, AHiddenMercenaryDrawsNothingAndIsNotPicked) {
  CNpc& npc = MakeMercenary(6017);
  WriteAllParts(6017);
  ActorPickRoot().Clear();
  npc.m_isShown = 0;
  EXPECT_TRUE(Draw(npc).empty());
  EXPECT_EQ(ActorPickRoot().Pick(npc.m_screenX, npc.m_screenY), nullptr);
  npc.m_isShown = 1;
  EXPECT_FALSE(Draw(npc).empty());
  const PickEntry* hit = ActorPickRoot().Pick(npc.m_screenX, npc.m_screenY);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->objectId, npc.m_gid);
}

}  // namespace
