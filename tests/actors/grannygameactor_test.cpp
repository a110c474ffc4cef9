// The 3D model actors and their corpses on the fake model runtime: animations by
// action, the model's turn, the animation clock on the fake clock, the corpse's fade, the meshes
// drawn, job 1181's effect, and what is left when no model can load.
#include "actors/grannygameactor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/renderer.h"
#include "actors/actorhooks.h"
#include "actors/grannycorpse3d.h"
#include "effects/scripted/keseffect.h"
#include "resources/grannymodelres.h"
#include "resources/resourcecache.h"
#include "support/actor_fixture.h"
#include "support/fake_granny.h"
#include "support/image_writers.h"

namespace {

using kestest::FakeGrannyRuntime;

constexpr const char* kModel = "orc_3.gr2";

class GrannyActorTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    runtime.Install();
  }
  void TearDown() override {
    // The actors let their models go before the cache unloads them, and the models their textures
    // before the device goes.
    actors.clear();
    corpses.clear();
    world.reset();
    InstanceCResourceCache()->UnloadAll();
    InstanceCGrannyAnimLibrary()->Clear();
    ActorHooks.Reset();
    ActorTest::TearDown();
  }

  void WriteFile(const std::string& name, const std::string& bytes) {
    kestest::WriteDataFile(dir.Path(), name, kestest::Bytes(bytes.begin(), bytes.end()));
  }
  // A model of deformable meshes, each with the file's one texture; the runtime deforms every
  // vertex to (7, 7, 7) with the normal (0, 1, 0).
  static FakeGrannyRuntime::FileDesc Meshes(int count, int vertices = 3) {
    FakeGrannyRuntime::FileDesc desc;
    FakeGrannyRuntime::TextureDesc skin;
    skin.texture = {"skin.tga", granny::kColorMapTexture, 1, 2, 2};
    desc.textures = {skin};
    for (int i = 0; i < count; ++i) {
      FakeGrannyRuntime::MeshDesc mesh;
      mesh.name = "mesh" + std::to_string(i);
      mesh.rigid = false;
      mesh.vertexCount = vertices;
      mesh.indexCount = 3;
      mesh.materialTextures = {0};
      desc.meshes.push_back(mesh);
    }
    return desc;
  }
  void AddModel(const std::string& name, const FakeGrannyRuntime::FileDesc& desc) {
    WriteFile("model\\3dmob\\" + name, "model " + name);
    runtime.AddFile("model " + name, desc);
  }
  void AddAnimation(const std::string& file) {
    WriteFile(file, "animation " + file);
    FakeGrannyRuntime::FileDesc desc;
    desc.meshes = {FakeGrannyRuntime::MeshDesc{"bone", false, true, 3, 3, {}, 0}};
    desc.animations = 1;
    runtime.AddFile("animation " + file, desc);
  }
  C3dGrannyGameActor& MakeActor(int32_t job, const std::string& name = kModel) {
    actors.push_back(std::make_unique<C3dGrannyGameActor>(name));
    C3dGrannyGameActor& actor = *actors.back();
    actor.m_gid = 5000 + static_cast<int32_t>(actors.size());
    actor.m_pos = {0.0f, 0.0f, 100.0f};
    actor.SetJobAndSex(job, 0, 0);
    return actor;
  }
  size_t OpaqueBatches() const { return graphics->renderer->ListSize(CFrameRenderer::List::Opaque); }

  FakeGrannyRuntime runtime;
  std::vector<std::unique_ptr<C3dGrannyGameActor>> actors;
  std::vector<std::unique_ptr<CGrannyCorpse3d>> corpses;
  CMatrix view;  // identity: the model stands 100 units before the eye
};

TEST_F(GrannyActorTest, ActionsChooseAnimationsAndLeaveTheStateAlone) {
  AddModel(kModel, Meshes(1));
  AddAnimation("model\\3dmob_bone\\3_attack.gr2");
  C3dGrannyGameActor& actor = MakeActor(1002);
  ASSERT_NE(actor.Model().GetRes(), nullptr);
  actor.m_state = 7;
  for (int action : {16, 56, 72, 0}) {
    actor.m_animIndex = 9;
    actor.SetAction(action, 0, 1);
    EXPECT_EQ(actor.m_animIndex, 0) << action;
    EXPECT_EQ(actor.m_state, 7) << action;
  }
  const std::pair<int, int> table[] = {{8, 1}, {24, 5}, {32, 11}, {40, 12}, {48, 4}, {64, 3}, {80, 2}, {88, 2}};
  for (const auto& [action, index] : table) {
    actor.SetAction(action, 0, 1);
    EXPECT_EQ(actor.m_animIndex, index) << action;
  }
  // The death pose played as a pose does not make the actor dead; the hit slide's index is no state.
  actor.m_state = 0;
  actor.SetAction(64, 0, 1);
  EXPECT_EQ(actor.m_state, 0);
  actor.SetAction(48, 0, 1);
  EXPECT_EQ(actor.m_state, 0);
  // ChangeState still decides the state.
  actor.ChangeState(4, 0);
  EXPECT_EQ(actor.m_state, 4);
  EXPECT_EQ(actor.m_animIndex, 4);
  // An action frees every control and plays its own: once for motion type 1, else in a loop.
  runtime.TakeCalls();
  actor.SetAction(80, 0, 1);
  ASSERT_NE(actor.GetControl(2), nullptr);
  EXPECT_EQ(runtime.CountCalls("SetControlLoopCount 1"), 1);
  runtime.TakeCalls();
  actor.SetAction(88, 0, 0);
  EXPECT_EQ(runtime.CountCalls("FreeControl"), 1);
  EXPECT_EQ(runtime.CountCalls("SetControlLoopCount 0"), 1);
  // Missing animations play nothing.
  actor.SetAction(0, 0, 0);
  EXPECT_EQ(actor.GetControl(0), nullptr);
  EXPECT_EQ(actor.GetControl(2), nullptr);
}

TEST_F(GrannyActorTest, ANameWith90IsTurnedAQuarterAboutX) {
  const CVec3 up{0.0f, 1.0f, 0.0f};
  // Half a turn about X, half about Y (angle 0 + 180): up stays down.
  const CVec3 plain = CGrannyModelHolder::ModelMatrix("orc_3.gr2", 0.0f, {}).Transform(up);
  EXPECT_NEAR(plain.x, 0.0f, 1e-5);
  EXPECT_NEAR(plain.y, -1.0f, 1e-5);
  EXPECT_NEAR(plain.z, 0.0f, 1e-5);
  // A quarter turn lays it along the depth axis.
  const CVec3 flag = CGrannyModelHolder::ModelMatrix("guildflag90_1.gr2", 0.0f, {}).Transform(up);
  EXPECT_NEAR(flag.x, 0.0f, 1e-5);
  EXPECT_NEAR(flag.y, 0.0f, 1e-5);
  EXPECT_NEAR(std::fabs(flag.z), 1.0f, 1e-5);
  // The translation comes last.
  const CVec3 moved = CGrannyModelHolder::ModelMatrix("orc_3.gr2", 90.0f, {10, 20, 30}).Transform({});
  EXPECT_NEAR(moved.x, 10.0f, 1e-5);
  EXPECT_NEAR(moved.z, 30.0f, 1e-5);
}

TEST_F(GrannyActorTest, TheModelTurnsSixDegreesATickUntilWithinTwelve) {
  AddModel(kModel, Meshes(1));
  C3dGrannyGameActor& actor = MakeActor(1002);
  actor.m_direction = 90;
  actor.Update();
  EXPECT_EQ(actor.m_modelAngle, 90.0f);
  EXPECT_EQ(actor.m_isFirstUpdate, 0);
  // Toward 180 - 200 = -20, that is 340: down by 6 a tick through 0 and round to 348.
  actor.m_direction = 200;
  std::vector<float> angles;
  for (int tick = 0; tick < 30; ++tick) {
    actor.Update();
    angles.push_back(actor.m_modelAngle);
  }
  EXPECT_EQ(angles[0], 84.0f);
  EXPECT_EQ(angles[14], 0.0f);
  EXPECT_EQ(angles[15], -6.0f);
  EXPECT_EQ(angles[16], 348.0f);
  for (size_t i = 17; i < angles.size(); ++i) EXPECT_EQ(angles[i], 348.0f) << i;
  // A direction beyond 360 is reduced to its whole degrees modulo 360.
  actor.m_direction = 725.5f;
  actor.Update();
  EXPECT_EQ(actor.m_direction, 5.0f);
}

TEST_F(GrannyActorTest, TheAttackFactorSpeedsTheClockOnlyInProcessMotion) {
  AddModel(kModel, Meshes(1));
  AddAnimation("model\\3dmob_bone\\3_attack.gr2");
  C3dGrannyGameActor& actor = MakeActor(1002);
  actor.SetAction(80, 0, 1);
  actor.m_state = 2;
  actor.m_attackSpeedFactor = 0.5f;
  clock.Advance(100);
  actor.ProcessMotion();
  EXPECT_FLOAT_EQ(actor.Model().m_animClock, 0.4f);  // 0.1 s x 2 / 0.5
  EXPECT_EQ(actor.m_isMotionFinished, 0);
  clock.Advance(100);
  actor.Render(view);
  EXPECT_FLOAT_EQ(actor.Model().m_animClock, 0.6f);  // 0.1 s x 2
  // A factor of 0 or less (a motion time of 0) plays at normal speed: ProcessMotion leaves the clock.
  for (float factor : {0.0f, -2.0f, std::nanf("")}) {
    actor.m_attackSpeedFactor = factor;
    clock.Advance(100);
    actor.ProcessMotion();
    EXPECT_FLOAT_EQ(actor.Model().m_animClock, 0.6f);
  }
  // Once the attack animation ends, the actor stands again and the factor is back to 1.
  actor.m_attackSpeedFactor = 0.5f;
  runtime.SetDurationLeft(actor.GetControl(2), 0.0f);
  clock.Advance(100);
  actor.ProcessMotion();
  EXPECT_EQ(actor.m_animIndex, 0);
  EXPECT_EQ(actor.m_attackSpeedFactor, 1.0f);
  // Outside the attack state the motion is finished and nothing is sampled.
  actor.m_state = 0;
  runtime.TakeCalls();
  actor.ProcessMotion();
  EXPECT_EQ(actor.m_isMotionFinished, 1);
  EXPECT_EQ(runtime.CountCalls("SetModelClock"), 0);
}

TEST_F(GrannyActorTest, TheCorpseFadesFrom356AndGoesOnIts602ndUpdate) {
  AddModel(kModel, Meshes(1));
  AddAnimation("model\\3dmob_bone\\3_dead.gr2");
  corpses.push_back(std::make_unique<CGrannyCorpse3d>(kModel));
  CGrannyCorpse3d& corpse = *corpses.back();
  EXPECT_NE(corpse.m_control, nullptr);
  EXPECT_EQ(runtime.CountCalls("SetControlLoopCount 1"), 1);
  std::vector<int> alphas;
  int updates = 0;
  while (corpse.Update()) {
    alphas.push_back(corpse.m_alpha);
    ASSERT_LT(++updates, 1000);
  }
  EXPECT_EQ(updates + 1, 602);
  EXPECT_EQ(alphas[355], 255);
  EXPECT_EQ(alphas[356], 244);
  EXPECT_EQ(alphas[600], 0);
  // It draws its meshes with its alpha, lit 155 + 100 s.
  const size_t before = OpaqueBatches();
  corpse.m_pos = {0, 0, 100};
  corpse.Render(view);
  EXPECT_EQ(OpaqueBatches(), before + 1);
  const OwnedBatch* batch = corpse.Model().GetBatch(0);
  ASSERT_NE(batch, nullptr);
  ASSERT_EQ(batch->vertexCount, 3);
  EXPECT_EQ(batch->vertices[0].diffuse >> 24, 0u);
  const uint32_t shade = batch->vertices[0].diffuse & 0xFF;
  EXPECT_GE(shade, 155u);
  EXPECT_LE(shade, 255u);
}

TEST_F(GrannyActorTest, AtMost30MeshesAreDrawn) {
  AddModel(kModel, Meshes(31));
  C3dGrannyGameActor& actor = MakeActor(1002);
  EXPECT_EQ(actor.Model().GetMeshCount(), 30);
  const size_t before = OpaqueBatches();
  actor.Render(view);
  EXPECT_EQ(OpaqueBatches(), before + 30);
  // Opaque grey of 127 + 128 s, s the normal's light clamped to 0..1.
  const OwnedBatch* batch = actor.Model().GetBatch(29);
  ASSERT_NE(batch, nullptr);
  ASSERT_EQ(batch->vertexCount, 3);
  const uint32_t color = batch->vertices[2].diffuse;
  EXPECT_EQ(color >> 24, 255u);
  EXPECT_EQ((color >> 16) & 0xFF, color & 0xFF);
  EXPECT_GE(color & 0xFF, 127u);
  // An actor without id draws nothing.
  actor.m_gid = -1;
  const size_t drawn = OpaqueBatches();
  actor.Render(view);
  EXPECT_EQ(OpaqueBatches(), drawn);
}

TEST_F(GrannyActorTest, Job1181CarriesOneEffect373AtVertex64OfMesh28) {
  FakeGrannyRuntime::FileDesc desc = Meshes(29);
  desc.meshes[28].vertexCount = 65;
  AddModel(kModel, desc);
  C3dGrannyGameActor& actor = MakeActor(1181);
  EXPECT_EQ(actor.m_modelKind, 1);
  EXPECT_EQ(actor.Model().GetRes()->m_radius1, 30.0f);
  for (int frame = 0; frame < 100; ++frame) actor.Render(view);
  int launched = 0;
  for (CGameObject* object : world->m_objectList) {
    const auto* effect = dynamic_cast<CKesEffect*>(object);
    if (effect && effect->GetEffectId() == 373) ++launched;
  }
  EXPECT_EQ(launched, 1);
  EXPECT_TRUE(actor.HasEffect(373));
}

TEST_F(GrannyActorTest, Job1181WithoutVertex64LaunchesNothing) {
  FakeGrannyRuntime::FileDesc desc = Meshes(29);
  desc.meshes[28].vertexCount = 64;
  AddModel(kModel, desc);
  C3dGrannyGameActor& actor = MakeActor(1181);
  for (int frame = 0; frame < 10; ++frame) actor.Render(view);
  EXPECT_FALSE(actor.HasEffect(373));
  // Other jobs carry nothing either.
  FakeGrannyRuntime::FileDesc other = Meshes(29);
  other.meshes[28].vertexCount = 65;
  AddModel("wolf_3.gr2", other);
  C3dGrannyGameActor& wolf = MakeActor(1002, "wolf_3.gr2");
  wolf.Render(view);
  EXPECT_FALSE(wolf.HasEffect(373));
  EXPECT_EQ(wolf.m_modelKind, 0);
}

TEST_F(GrannyActorTest, TheGuildFlagSkipsItsEmblemMeshUntilTheEmblemIsThere) {
  AddModel("guildflag90_1.gr2", Meshes(3));
  C3dGrannyGameActor& flag = MakeActor(722, "guildflag90_1.gr2");
  EXPECT_EQ(flag.m_modelKind, 2);
  const size_t before = OpaqueBatches();
  flag.Render(view);
  EXPECT_EQ(OpaqueBatches(), before + 2);
  EXPECT_EQ(flag.m_emblemTexture, nullptr);
}

TEST_F(GrannyActorTest, TheGuildFlagShowsItsGuildsEmblemOnMesh1) {
  std::vector<uint8_t> indices(24 * 24, 1);
  kestest::WriteDataFile(
      dir.Path(), "..\\_tmpEmblem\\g5.ebm",
      kestest::Compress(kestest::MakeBmp8(24, 24, {kestest::Rgb(0, 0, 0), kestest::Rgb(200, 0, 0)}, indices)));
  std::vector<int32_t> asked;
  ActorHooks.emblemResName = [&](int32_t guild) {
    asked.push_back(guild);
    return std::string("g5.ebm");
  };
  AddModel("guildflag90_1.gr2", Meshes(3));
  C3dGrannyGameActor& flag = MakeActor(722, "guildflag90_1.gr2");
  flag.SetGuildId(5);
  const size_t before = OpaqueBatches();
  flag.Render(view);
  EXPECT_EQ(OpaqueBatches(), before + 3);
  ASSERT_NE(flag.m_emblemTexture, nullptr);
  EXPECT_EQ(flag.Model().GetBatch(1)->texture, flag.m_emblemTexture);
  EXPECT_EQ(asked, std::vector<int32_t>{5});
  // The flag is lit 155 + 100 s.
  EXPECT_GE(flag.Model().GetBatch(0)->vertices[0].diffuse & 0xFF, 155u);
  // While the emblem is not there the flag keeps the one it showed.
  ActorHooks.emblemResName = [](int32_t) { return std::string(); };
  CTexture* shown = flag.m_emblemTexture;
  flag.Render(view);
  EXPECT_EQ(OpaqueBatches(), before + 6);
  EXPECT_EQ(flag.m_emblemTexture, shown);
}

TEST_F(GrannyActorTest, WithoutAModelNothingIsDrawnAndTheAnchorStays) {
  // No file for the name: the cache answers null, as it does for every model on Linux.
  C3dGrannyGameActor& actor = MakeActor(1002, "missing_3.gr2");
  EXPECT_EQ(actor.Model().GetRes(), nullptr);
  actor.SetAction(80, 0, 1);
  actor.m_state = 2;
  actor.m_attackSpeedFactor = 0.5f;
  actor.ProcessMotion();
  const size_t before = OpaqueBatches();
  actor.Render(view);
  EXPECT_EQ(OpaqueBatches(), before);
  float x = 0, y = 0, rhw = 0;
  graphics->renderer->ProjectPoint(actor.m_pos, view, x, y, rhw);
  kestest::TestActor expected;
  expected.SetOffset2d(x, y);
  EXPECT_EQ(actor.m_screenX, expected.m_screenX);
  EXPECT_EQ(actor.m_screenY, expected.m_screenY);
  EXPECT_NE(actor.m_screenX, 0);
  // Its corpse ends at once.
  CGrannyCorpse3d corpse("missing_3.gr2");
  EXPECT_FALSE(corpse.Update());
  corpse.Render(view);
  EXPECT_EQ(OpaqueBatches(), before);
}

TEST_F(GrannyActorTest, WithoutARuntimeNoModelLoads) {
  granny::SetRuntime(nullptr);
  AddModel(kModel, Meshes(2));
  C3dGrannyGameActor& actor = MakeActor(1002);
  EXPECT_EQ(actor.Model().GetRes(), nullptr);
  const size_t before = OpaqueBatches();
  actor.Render(view);
  EXPECT_EQ(OpaqueBatches(), before);
  runtime.Install();
}

TEST_F(GrannyActorTest, DeathAsksTheGameModeForTheCorpse) {
  AddModel(kModel, Meshes(1));
  C3dGrannyGameActor& actor = MakeActor(1002);
  actor.m_pos = {10, -3, 20};
  actor.m_modelAngle = 45;
  std::vector<std::pair<CVec3, std::string>> made;
  float angle = 0;
  ActorHooks.createGrannyCorpse = [&](const CVec3& position, float a, const std::string& name) {
    made.emplace_back(position, name);
    angle = a;
  };
  actor.CreateCorpse();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].first.x, 10.0f);
  EXPECT_EQ(made[0].first.y, -3.0f);
  EXPECT_EQ(made[0].second, kModel);
  EXPECT_EQ(angle, 45.0f);
  EXPECT_EQ(actor.GetAttackMotion(), 0);
}

}  // namespace
