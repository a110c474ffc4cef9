// Character NPCs on the recording device: the entry messages that make and refresh the character
// render from either record layout, the jobs that hide them, and drawing and picking while hidden.
#include "actors/characternpc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actormessages.h"
#include "support/pc_fixture.h"
#include "ui/characterrender.h"
#include "world/actorpicknode.h"

namespace {

using kestest::ActLayerDesc;
using kestest::PcActionFile;

constexpr int32_t kNpcId = 130001;
constexpr int kImfActions = 104;

ActLayerDesc RedClip(uint8_t red, int sprIndex = 0) {
  ActLayerDesc clip;
  clip.sprIndex = sprIndex;
  clip.r = red;
  clip.width = clip.height = 8;
  return clip;
}

class CharacterNpcTest : public kestest::PcTest {
 protected:
  void SetUp() override {
    PcTest::SetUp();
    std::string path;
    int32_t head = kHead;
    WritePair(context->GetBodyActPath(path, kJob, kSex, 0, 0), BodySpr(), PcActionFile({RedClip(5)}, 0, -30));
    context->GetHeadActPath(path, kJob, kSex, &head);
    const std::string headAct = path;
    head = kHead;
    context->GetHeadSprPath(path, kJob, kSex, &head);
    WritePair(headAct, path, PcActionFile({RedClip(15, -1), RedClip(15)}, 0, -5));
    // The body's layer drawn before the head's.
    kestest::ImfLayers layers(2);
    layers[0].assign(kImfActions, {{1, 0, 0}});
    layers[1].assign(kImfActions, {{0, 0, 0}});
    Write(context->GetImfPath(path, kJob, kSex, kHead), kestest::MakeImf(1.01f, layers), "imf\\");
    npc = new CCharacterNpc();
    npc->m_isPickable = 1;
    world->m_objectList.push_back(npc);
    world->m_actorList.push_back(npc);
  }
  std::string BodySpr() const {
    std::string path;
    return context->GetBodySprPath(path, kJob, kSex, 0, 0);
  }
  // A standing record of a character in front of the camera.
  static ActorStandRecord Standing(int32_t job) {
    ActorStandRecord r{};
    r.id = kNpcId;
    r.job = job;
    r.sex = kSex;
    r.cellY = 20;
    r.head = kHead;
    return r;
  }
  static ActorMoveRecord Walking(int32_t job) {
    ActorMoveRecord r{};
    r.id = kNpcId;
    r.job = job;
    r.sex = kSex;
    r.startY = r.goalY = 20;
    r.subX = r.subY = 8;
    r.head = kHead;
    return r;
  }
  template <class Record>
  void Send(int message, Record& record) {
    npc->HandleMessage(nullptr, message, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  }
  std::vector<int> DrawnReds() {
    npc->Render(CMatrix());
    std::vector<int> reds;
    for (const kestest::DrawState& d : Flush()) reds.push_back(static_cast<int>(d.vertices[0].diffuse >> 16 & 0xFF));
    return reds;
  }

  CCharacterNpc* npc = nullptr;  // the world's
};

TEST_F(CharacterNpcTest, PortalEffectAndAreaJobsAreInvisible) {
  struct Row {
    int32_t job;
    uint8_t visible;
  };
  for (const Row& row : {Row{45, 0}, Row{104, 0}, Row{111, 0}, Row{0, 1}, Row{4001, 1}}) {
    ActorStandRecord r = Standing(row.job);
    r.guildId = 77;
    Send(kActorMsgSpawnStanding, r);
    EXPECT_EQ(npc->m_isVisible, row.visible) << row.job;
    EXPECT_EQ(npc->GetGuildId(), 77) << row.job;
    EXPECT_NE(npc->GetCharRender(), nullptr) << row.job;
  }
}

TEST_F(CharacterNpcTest, AWalkingEntryBeforeAnyLookDrawsNothing) {
  for (int message : {kActorMsgEnterWalking, kActorMsgEnterWalking2}) {
    ActorMoveRecord r = Walking(kJob);
    Send(message, r);
    EXPECT_EQ(npc->GetCharRender(), nullptr) << message;
  }
  ActorStandRecord standing = Standing(kJob);
  Send(kActorMsgEnterStanding, standing);
  EXPECT_EQ(npc->GetCharRender(), nullptr);
  EXPECT_TRUE(DrawnReds().empty());
  ActorMoveRecord r = Walking(kJob);
  Send(kActorMsgSpawnWalking, r);
  ASSERT_NE(npc->GetCharRender(), nullptr);
  EXPECT_EQ(DrawnReds(), (std::vector<int>{5, 15}));
}

TEST_F(CharacterNpcTest, TheLookComesFromEitherRecordLayout) {
  Lua("helm = {[7] = true}");
  ActorStandRecord s = Standing(kJob);
  s.pc13 = 11;  // lower headgear
  s.pc20 = 12;  // upper
  s.pc21 = 13;  // middle
  s.pc22 = 3;   // hair colour
  s.pc23 = 2;   // body palette
  s.pc29 = 7;   // garment, worn as a headgear
  Send(kActorMsgSpawnStanding, s);
  const CCharacterRender* render = npc->GetCharRender();
  ASSERT_NE(render, nullptr);
  EXPECT_EQ(render->m_job, kJob);
  EXPECT_EQ(render->m_sex, kSex);
  EXPECT_EQ(render->m_head, kHead);
  EXPECT_EQ(render->m_lowerHeadgear, 11);
  EXPECT_EQ(render->m_upperHeadgear, 12);
  EXPECT_EQ(render->m_middleHeadgear, 13);
  EXPECT_EQ(render->m_headPalette, 3);
  EXPECT_EQ(render->m_bodyPalette, 2);
  EXPECT_EQ(render->m_garment, 7);
  EXPECT_EQ(render->m_helmGarment, 1);

  ActorMoveRecord w = Walking(kJob);
  w.pc15 = 21;
  w.pc21 = 22;
  w.pc22 = 23;
  w.pc23 = 4;
  w.pc24 = 5;
  w.pc30 = 8;
  Send(kActorMsgEnterWalking2, w);
  EXPECT_EQ(render->m_lowerHeadgear, 21);
  EXPECT_EQ(render->m_upperHeadgear, 22);
  EXPECT_EQ(render->m_middleHeadgear, 23);
  EXPECT_EQ(render->m_headPalette, 4);
  EXPECT_EQ(render->m_bodyPalette, 5);
  EXPECT_EQ(render->m_garment, 8);
  EXPECT_EQ(render->m_helmGarment, 0);
}

TEST_F(CharacterNpcTest, AHiddenCharacterQueuesNothingAndIsNotPicked) {
  ActorStandRecord r = Standing(kJob);
  Send(kActorMsgSpawnStanding, r);
  ActorPickRoot().Clear();
  npc->m_isShown = 0;
  EXPECT_TRUE(DrawnReds().empty());
  EXPECT_EQ(ActorPickRoot().Pick(npc->m_screenX, npc->m_screenY), nullptr);
  npc->m_isShown = 1;
  npc->m_curAction = 4;
  EXPECT_EQ(DrawnReds(), (std::vector<int>{5, 15}));
  EXPECT_EQ(npc->GetCharRender()->m_action, 4);
  const PickEntry* hit = ActorPickRoot().Pick(npc->m_screenX, npc->m_screenY);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->objectId, kNpcId);
}

}  // namespace
