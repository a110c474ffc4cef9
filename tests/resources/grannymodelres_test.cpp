#include "resources/grannymodelres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "3dlib/texture.h"
#include "resources/resourcecache.h"
#include "support/fake_granny.h"
#include "support/gfx_fixture.h"
#include "support/image_writers.h"
#include "support/log_text.h"
#include "support/platform_fixture.h"

namespace {

using kestest::FakeGrannyRuntime;

TEST(GrannyNames, KindFromTheFileName) {
  const struct {
    const char* name;
    int kind;
  } cases[] = {{"model\\3dmob\\orc_3.gr2", 3},  {"orc_12345.gr2", 1234}, {"orc_0.gr2", 0},
               {"model\\3dmob\\orc.gr2", -1},   {"orc_-3.gr2", -1},      {"a_b_7.gr2", 0}};
  for (const auto& c : cases) EXPECT_EQ(C3dGrannyModelRes::ReadKind(c.name), c.kind) << c.name;
}

TEST(GrannyNames, AnimationFiles) {
  EXPECT_EQ(C3dGrannyModelRes::MakeAnimationFileName(2, 1), "model\\3dmob_bone\\2_move.gr2");
  EXPECT_EQ(C3dGrannyModelRes::MakeAnimationFileName(9, 4), "model\\3dmob_bone\\9_damage.gr2");
  EXPECT_EQ(C3dGrannyModelRes::MakeAnimationFileName(0, 3), "model\\3dmob_bone\\0_dead.gr2");
  // Index 0 is the kind's base model, named by the job-name table (not loaded: no name).
  EXPECT_EQ(C3dGrannyModelRes::MakeAnimationFileName(3, 0), "");
  EXPECT_EQ(C3dGrannyModelRes::MakeAnimationFileName(10, 1), "");
  EXPECT_EQ(C3dGrannyModelRes::MakeAnimationFileName(3, 5), "");
  EXPECT_EQ(C3dGrannyModelRes::MakeAnimationFileName(-1, 1), "");
}

class GrannyTest : public kestest::PlatformTest {
 protected:
  void TearDown() override {
    InstanceCResourceCache()->UnloadAll();
    InstanceCGrannyAnimLibrary()->Clear();
    kestest::PlatformTest::TearDown();
  }
  void WriteFile(const std::string& name, const std::string& bytes) {
    kestest::WriteDataFile(dir.Path(), name, kestest::Bytes(bytes.begin(), bytes.end()));
  }
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : TakeBoxes()) texts.push_back(box.text);
    return texts;
  }
};

// No runtime for this format exists on Linux, so every request fails alike: no box to dismiss per
// request, one line on standard error per name.
TEST_F(GrannyTest, WithoutARuntimeNoModelLoads) {
  WriteFile("model\\3dmob\\orc_3.gr2", "any bytes");
  plat::LogCapture log;
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(InstanceCResourceCache()->GetRes("orc_3.gr2"), nullptr);
    EXPECT_EQ(InstanceCResourceCache()->GetRes("wolf_3.gr2"), nullptr);
  }
  const std::string notes = kestest::LogText(log);
  EXPECT_TRUE(BoxTexts().empty());
  auto count = [&notes](const std::string& text) {
    size_t n = 0;
    for (size_t at = notes.find(text); at != std::string::npos; at = notes.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("model\\3dmob\\orc_3.gr2"), 1u) << notes;
  EXPECT_EQ(count("model\\3dmob\\wolf_3.gr2"), 1u) << notes;
  EXPECT_EQ(count("\n"), 2u) << notes;
  WriteFile("model\\3dmob\\plain.gr2", "any bytes");
  EXPECT_EQ(InstanceCResourceCache()->GetRes("plain.gr2"), nullptr);  // refused without a box
  // The animation library fails quietly (the start-up preload among its callers).
  EXPECT_FALSE(C3dGrannyModelRes::LoadFile("model\\3dmob\\orc_3.gr2", 5, 0));
  EXPECT_FALSE(C3dGrannyModelRes::LoadFile("model\\3dmob\\guildflag90_1.gr2", 5, 0));
  EXPECT_TRUE(BoxTexts().empty());
}

class FakeGrannyTest : public GrannyTest {
 protected:
  void SetUp() override {
    GrannyTest::SetUp();
    // A recording device for the model textures and the screen projection; boxes stay with the test.
    graphics = std::make_unique<kestest::RecordingGraphics>(800, 600);
    plat::SetMessageBoxService(&boxes);
    runtime.Install();
  }
  void TearDown() override {
    // Models and their textures go before the device they were made on.
    InstanceCResourceCache()->UnloadAll();
    graphics.reset();
    GrannyTest::TearDown();
  }
  // A model of two meshes: a rigid one using texture 0 and a deformable one using texture 1.
  static FakeGrannyRuntime::FileDesc ModelDesc() {
    FakeGrannyRuntime::FileDesc desc;
    desc.boneCount = 4;
    FakeGrannyRuntime::TextureDesc colour, alpha, layered;
    colour.texture = {"skin.tga", granny::kColorMapTexture, 1, 2, 2};
    colour.rgba[0] = 0x00;
    colour.rgba[1] = 0x00;
    colour.rgba[2] = 0xF8;  // blue
    colour.rgba[3] = 0x00;
    alpha.texture = {"hair.tga", granny::kColorMapTexture, 1, 2, 1};
    alpha.alpha = true;
    alpha.rgba[0] = 0xF0;  // red
    alpha.rgba[1] = 0x00;
    alpha.rgba[2] = 0x0F;
    alpha.rgba[3] = 0xFF;
    layered.texture = {"cube.tga", granny::kColorMapTexture, 6, 2, 2};
    desc.textures = {colour, alpha, layered};
    FakeGrannyRuntime::MeshDesc rigid, soft;
    rigid.name = "helm_hair_pivot";
    rigid.vertexCount = 4;
    rigid.indexCount = 6;
    rigid.materialTextures = {-1, 0};
    rigid.firstGroupMaterial = 1;
    soft.name = "body";
    soft.rigid = false;
    soft.vertexCount = 5;
    soft.indexCount = 9;
    soft.materialTextures = {1};
    desc.meshes = {rigid, soft};
    return desc;
  }
  C3dGrannyModelRes* LoadModel(const std::string& name, const FakeGrannyRuntime::FileDesc& desc) {
    WriteFile("model\\3dmob\\" + name, "model " + name);
    runtime.AddFile("model " + name, desc);
    return static_cast<C3dGrannyModelRes*>(InstanceCResourceCache()->GetRes(name.c_str()));
  }
  void AddAnimationFile(const std::string& name, int animations) {
    WriteFile(name, "animation " + name);
    FakeGrannyRuntime::FileDesc desc;
    desc.meshes = {FakeGrannyRuntime::MeshDesc{"bone", false, true, 3, 3, {}, 0}};
    desc.animations = animations;
    runtime.AddFile("animation " + name, desc);
  }

  std::unique_ptr<kestest::RecordingGraphics> graphics;
  FakeGrannyRuntime runtime;
};

TEST_F(FakeGrannyTest, LoadPreparesTexturesAndMeshesInTheRuntimesOrder) {
  C3dGrannyModelRes* model = LoadModel("orc_3.gr2", ModelDesc());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetKind(), 3);
  EXPECT_EQ(model->GetFileName(), "model\\3dmob\\orc_3.gr2");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "This sample only works with single-image : ColorMapTextureType textures"});
  const std::vector<std::string> expected = {
      "VersionsMatch", "ReadEntireFileFromMemory", "GetFileInfo",
      "CopyTextureImage 1 8", "CopyTextureImage 1 8",
      "InstantiateModel", "NewWorldPose",
      "NewMeshBinding skeleton skeleton", "CopyMeshIndices 2", "CopyMeshVertices PNT332",
      "NewMeshBinding skeleton skeleton", "CopyMeshIndices 2", "NewMeshDeformer 2",
      "NewLocalPose 4", "FreeFileSection 1", "FreeFileSection 2", "FreeFileSection 4", "FreeFileSection 5"};
  EXPECT_EQ(runtime.TakeCalls(), expected);
  EXPECT_EQ(model->GetDeformFlag(), 4);
  EXPECT_EQ(model->GetDeformedSize(), 5 * 32);
  EXPECT_EQ(model->m_radius1, 10.0f);
  ASSERT_EQ(model->GetMeshCount(), 2);
  EXPECT_EQ(model->GetTriangleCount(0), 2);
  EXPECT_EQ(model->GetTriangleCount(1), 3);
  ASSERT_NE(model->GetRigidMeshData(0), nullptr);
  EXPECT_EQ(model->GetRigidMeshData(0)[3].position[0], 3.0f);
  EXPECT_EQ(model->GetRigidMeshData(1), nullptr);

  // Pictures are copied as red, green, blue, alpha bytes and swapped into the client's colours; one
  // without alpha is made opaque; a picture of six images gets no texture.
  const auto& textures = model->GetTextures();
  ASSERT_EQ(textures.size(), 3u);
  EXPECT_EQ(textures[0].name, "skin.tga");
  ASSERT_NE(textures[0].texture, nullptr);
  EXPECT_EQ(textures[0].texture->GetFormat(), kTextureA1R5G5B5);
  EXPECT_EQ(textures[0].texture->GetSurface()->ReadPixel(0, 0, 0), 0x801Fu);  // opaque blue
  ASSERT_NE(textures[1].texture, nullptr);
  EXPECT_EQ(textures[1].texture->GetFormat(), kTextureA4R4G4B4);
  EXPECT_EQ(textures[1].texture->GetSurface()->ReadPixel(0, 0, 0), 0xFF00u);  // opaque red
  EXPECT_EQ(textures[2].texture, nullptr);
}

TEST_F(FakeGrannyTest, DrawDataOfRigidAndDeformableMeshes) {
  C3dGrannyModelRes* model = LoadModel("orc_3.gr2", ModelDesc());
  ASSERT_NE(model, nullptr);
  CTexture* texture = nullptr;
  const uint16_t* indices = nullptr;
  int triangles = 0;
  float matrix[12];
  // Rigid: the first bone's composite (bone 1: translation 2, 2, 3) as rows x, y, z, t; the texture
  // of the first triangle group's material.
  const void* vertices = model->GetMeshDrawData(0, &texture, &indices, &triangles, matrix, nullptr);
  EXPECT_EQ(vertices, model->GetRigidMeshData(0));
  EXPECT_EQ(texture, model->GetTextures()[0].texture);
  EXPECT_EQ(triangles, 2);
  EXPECT_EQ(indices[5], 1);
  const float rows[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 2, 2, 3};
  EXPECT_TRUE(std::equal(rows, rows + 12, matrix));
  // The hair pivot record is filled only when it is set.
  EXPECT_FALSE(model->HasHairPivot());
  CGrannyHairPivot pivot;
  model->m_hairPivot = &pivot;
  EXPECT_TRUE(model->HasHairPivot());
  EXPECT_EQ(pivot.meshIndex, 0);
  EXPECT_NE(model->GetMeshDrawData(0, nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_TRUE(std::equal(rows, rows + 12, pivot.matrix));

  // Deformable: nothing without the caller's buffer; deformed into it otherwise, with no transform.
  EXPECT_EQ(model->GetMeshDrawData(1, &texture, &indices, &triangles, matrix, nullptr), nullptr);
  std::vector<granny::PNT332Vertex> out(5);
  model->m_outputVertices = out.data();
  runtime.TakeCalls();
  EXPECT_EQ(model->GetMeshDrawData(1, &texture, &indices, &triangles, matrix, nullptr), out.data());
  EXPECT_EQ(runtime.TakeCalls(), std::vector<std::string>{"DeformVertices 5"});
  EXPECT_EQ(out[4].position[0], 7.0f);
  EXPECT_EQ(texture, model->GetTextures()[1].texture);
  const float identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  EXPECT_TRUE(std::equal(identity, identity + 12, matrix));
  EXPECT_EQ(model->GetMeshDrawData(2, &texture, &indices, &triangles, matrix, nullptr), nullptr);
}

TEST_F(FakeGrannyTest, LoadMessagesThatDoNotStopTheModel) {
  FakeGrannyRuntime::FileDesc desc = ModelDesc();
  desc.textures.pop_back();
  desc.meshes[1].deformerAvailable = false;
  desc.meshes[0].indexCount = 30003;
  desc.meshes[0].vertexCount = 30003;
  C3dGrannyModelRes* model = LoadModel("orc_3.gr2", desc);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Granny didn't find a matching deformer for the vertex format used by mesh",
                                                   "too many vertex granny model!"}));
  model->m_outputVertices = model;  // any buffer: the mesh has no deformer to fill it
  EXPECT_EQ(model->GetMeshDrawData(1, nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(FakeGrannyTest, LoadFailures) {
  FakeGrannyRuntime::FileDesc desc = ModelDesc();
  desc.hasInfo = false;
  EXPECT_EQ(LoadModel("orc_3.gr2", desc), nullptr);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Unable to access file data .gr2"});
  EXPECT_EQ(runtime.CountCalls("FreeFileSection 5"), 1);
  runtime.versionsMatch = false;
  EXPECT_EQ(LoadModel("wolf_3.gr2", ModelDesc()), nullptr);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"doesn't match the .h file used during compilation"});
}

TEST_F(FakeGrannyTest, AnimationsComeFromTheSharedLibrary) {
  C3dGrannyModelRes* model = LoadModel("orc_3.gr2", ModelDesc());
  ASSERT_NE(model, nullptr);
  AddAnimationFile("model\\3dmob_bone\\3_attack.gr2", 1);
  runtime.TakeCalls();
  BoxTexts();
  granny::Control* control = model->PlayAnimation(2, model->GetInstance(), nullptr, 3);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(runtime.lastPlayed, InstanceCGrannyAnimLibrary()->GetSlot(3, 2));
  EXPECT_EQ(runtime.CountCalls("SetControlLoopCount 3"), 1);
  EXPECT_EQ(runtime.CountCalls("ReadEntireFileFromMemory"), 2);  // the file, then its animation
  // The slot is filled now: no file is read again; an existing control is only re-activated.
  runtime.TakeCalls();
  EXPECT_NE(model->PlayAnimation(2, model->GetInstance(), nullptr, 1), nullptr);
  EXPECT_EQ(runtime.CountCalls("ReadEntireFileFromMemory"), 0);
  runtime.TakeCalls();
  EXPECT_EQ(model->PlayAnimation(4, model->GetInstance(), control, 1), control);
  EXPECT_EQ(runtime.TakeCalls(), std::vector<std::string>{"SetControlActive true"});
  // Missing animation files play nothing.
  EXPECT_EQ(model->PlayAnimation(3, model->GetInstance(), nullptr, 1), nullptr);
  EXPECT_EQ(model->PlayAnimation(0, model->GetInstance(), nullptr, 1), nullptr);
  C3dGrannyModelRes::FreeControl(control);
  EXPECT_EQ(runtime.TakeCalls(), (std::vector<std::string>{"SetControlActive false", "FreeControl"}));
  C3dGrannyModelRes::FreeControl(nullptr);
  EXPECT_TRUE(runtime.TakeCalls().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(FakeGrannyTest, KindsWithoutLoadableAnimations) {
  AddAnimationFile("model\\3dmob_bone\\1_move.gr2", 1);
  C3dGrannyModelRes* model = LoadModel("horse_1.gr2", ModelDesc());
  ASSERT_NE(model, nullptr);
  runtime.TakeCalls();
  // Kind 1 never loads animation files; it plays what another kind's load put into its slot.
  EXPECT_EQ(model->PlayAnimation(1, model->GetInstance(), nullptr, 1), nullptr);
  EXPECT_EQ(runtime.CountCalls("ReadEntireFileFromMemory"), 0);
  ASSERT_TRUE(C3dGrannyModelRes::LoadFile("model\\3dmob_bone\\1_move.gr2", 1, 1));
  EXPECT_NE(model->PlayAnimation(1, model->GetInstance(), nullptr, 1), nullptr);
  // Kinds above 9 have no slots.
  C3dGrannyModelRes* big = LoadModel("orc_12345.gr2", ModelDesc());
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->GetKind(), 1234);
  EXPECT_EQ(big->PlayAnimation(1, big->GetInstance(), nullptr, 1), nullptr);
  // A file of several animations is refused.
  AddAnimationFile("model\\3dmob_bone\\4_dead.gr2", 2);
  C3dGrannyModelRes* four = LoadModel("bat_4.gr2", ModelDesc());
  BoxTexts();
  EXPECT_EQ(four->PlayAnimation(3, four->GetInstance(), nullptr, 1), nullptr);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"This sample only supports single-animation files"});
}

TEST_F(FakeGrannyTest, SamplingPosesTheModel) {
  C3dGrannyModelRes* model = LoadModel("orc_3.gr2", ModelDesc());
  ASSERT_NE(model, nullptr);
  runtime.TakeCalls();
  granny::WorldPose* pose = model->SampleAnimation(0.5f, model->GetInstance());
  EXPECT_NE(pose, nullptr);
  EXPECT_EQ(runtime.TakeCalls(), (std::vector<std::string>{"SetModelClock", "SampleModelAnimations", "BuildWorldPose",
                                                            "FreeCompletedModelControls"}));
  EXPECT_EQ(runtime.lastSampledBones, 4);
  C3dGrannyModelRes empty;
  EXPECT_EQ(empty.SampleAnimation(0.5f, model->GetInstance()), nullptr);
  // Re-binding frees each binding and binds from this skeleton to the other's.
  model->RebindMeshes(*model);
  EXPECT_EQ(runtime.CountCalls("FreeMeshBinding"), 2);
  EXPECT_EQ(runtime.CountCalls("NewMeshBinding skeleton skeleton"), 2);
  // Reset frees what the load made.
  runtime.TakeCalls();
  model->Reset();
  for (const char* call : {"FreeMeshBinding", "FreeMeshDeformer", "FreeWorldPose", "FreeModelInstance",
                           "FreeLocalPose", "FreeFile"}) {
    EXPECT_GE(runtime.CountCalls(call), 1) << call;
  }
  EXPECT_EQ(model->GetMeshCount(), 0);
}

TEST_F(FakeGrannyTest, ScreenRectangle) {
  C3dGrannyModelRes* model = LoadModel("orc_3.gr2", ModelDesc());
  ASSERT_NE(model, nullptr);
  CFrameRenderer* renderer = graphics->renderer;
  CMatrix a, b;
  b.MakeTranslation(0, 0, 50);
  CGrannyScreenRect rect;
  const CVec3 camera{0, -100, 0};
  EXPECT_TRUE(model->GetScreenRect(rect, a, b, camera));
  // Seen from straight above, the height uses the first radius: both half sizes are sqrt(50).
  const float s = std::sqrt(50.0f), w = 1.0f / 50;
  EXPECT_FLOAT_EQ(rect.w, w);
  EXPECT_FLOAT_EQ(rect.left, -s * renderer->GetXScale() * w + renderer->GetProjCenterX());
  EXPECT_FLOAT_EQ(rect.bottom, s * renderer->GetYScale() * w + renderer->GetProjCenterY());
  // Off to the left and above: both sides wrap to large numbers, so the model is off the screen.
  b.MakeTranslation(-10000, -10000, 500);
  EXPECT_FALSE(model->GetScreenRect(rect, a, b, camera));
  // Only one direction off the screen still counts as on it.
  b.MakeTranslation(-10000, 0, 500);
  EXPECT_TRUE(model->GetScreenRect(rect, a, b, camera));
}

}  // namespace
