#include "support/fake_granny.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kestest {

namespace {

struct FakeMesh {
  granny::Mesh mesh;
  FakeGrannyRuntime::MeshDesc desc;
  std::vector<granny::TriMaterialGroup> groups;
  std::vector<granny::PNT332Vertex> vertices;
  std::vector<std::unique_ptr<int>> materialTokens;
};

struct FakeFile {
  bool hasInfo = true;
  granny::FileInfo info;
  granny::Skeleton skeleton;
  granny::Model model;
  std::vector<std::unique_ptr<FakeMesh>> meshes;
  std::vector<std::unique_ptr<granny::Texture>> textures;
  std::vector<FakeGrannyRuntime::TextureDesc> textureDescs;
  std::vector<std::unique_ptr<granny::Animation>> animations;
};

struct FakeInstance {
  const granny::Model* model;
};
struct FakePose {
  std::vector<float> composites;  // 16 per bone
};
struct FakeBinding {
  std::vector<int32_t> bones;
};
struct FakeControl {
  const granny::Animation* animation;
  bool hasDurationLeft = false;
  float durationLeft = 0;
};

int g_meshVertexType, g_unknownType, g_pnt332Type, g_deformer;

template <class To, class From>
To* As(From* p) {
  return reinterpret_cast<To*>(p);
}

}  // namespace

struct FakeGrannyRuntime::Data {
  std::map<std::string, FileDesc> descs;
  std::vector<std::unique_ptr<FakeFile>> files;
  std::vector<std::unique_ptr<FakeInstance>> instances;
  std::vector<std::unique_ptr<FakePose>> poses;
  std::vector<std::unique_ptr<FakeBinding>> bindings;
  std::vector<std::unique_ptr<FakeControl>> controls;
  std::map<const granny::Material*, const granny::Texture*> materials;
  std::map<const granny::Texture*, const TextureDesc*> textures;
  std::map<const granny::Mesh*, const FakeMesh*> meshes;
};

FakeGrannyRuntime::FakeGrannyRuntime() : m_data(std::make_unique<Data>()) {}

FakeGrannyRuntime::~FakeGrannyRuntime() {
  if (m_installed) granny::SetRuntime(nullptr);
}

void FakeGrannyRuntime::Install() {
  granny::SetRuntime(this);
  m_installed = true;
}

void FakeGrannyRuntime::AddFile(const std::string& bytes, const FileDesc& desc) { m_data->descs[bytes] = desc; }

std::vector<std::string> FakeGrannyRuntime::TakeCalls() { return std::exchange(m_calls, {}); }

int FakeGrannyRuntime::CountCalls(const std::string& name) const {
  return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), name));
}

void FakeGrannyRuntime::Log(const std::string& call) { m_calls.push_back(call); }

bool FakeGrannyRuntime::VersionsMatch(int major, int minor, int customization, int build) {
  Log("VersionsMatch");
  return versionsMatch && major == 2 && minor == 1 && customization == 0 && build == 5;
}

granny::File* FakeGrannyRuntime::ReadEntireFileFromMemory(size_t size, const void* bytes) {
  Log("ReadEntireFileFromMemory");
  auto found = m_data->descs.find(std::string(static_cast<const char*>(bytes), size));
  if (found == m_data->descs.end()) return nullptr;
  const FileDesc& desc = found->second;
  auto file = std::make_unique<FakeFile>();
  file->skeleton.name = "skeleton";
  file->skeleton.boneCount = desc.boneCount;
  file->textureDescs = desc.textures;
  for (const TextureDesc& t : file->textureDescs) {
    file->textures.push_back(std::make_unique<granny::Texture>(t.texture));
    file->info.textures.push_back(file->textures.back().get());
    m_data->textures[file->textures.back().get()] = &t;
  }
  file->model.name = "model";
  file->model.skeleton = &file->skeleton;
  for (const MeshDesc& m : desc.meshes) {
    auto mesh = std::make_unique<FakeMesh>();
    mesh->mesh.name = m.name;
    mesh->desc = m;
    mesh->groups.push_back({m.firstGroupMaterial, 0, m.indexCount / 3});
    mesh->vertices.resize(static_cast<size_t>(m.vertexCount));
    for (size_t v = 0; v < mesh->vertices.size(); ++v) mesh->vertices[v].position[0] = static_cast<float>(v);
    for (int texture : m.materialTextures) {
      mesh->materialTokens.push_back(std::make_unique<int>(texture));
      const auto* material = As<const granny::Material>(mesh->materialTokens.back().get());
      mesh->mesh.materials.push_back(material);
      m_data->materials[material] = texture >= 0 ? file->textures[static_cast<size_t>(texture)].get() : nullptr;
    }
    m_data->meshes[&mesh->mesh] = mesh.get();
    file->model.meshBindings.push_back(&mesh->mesh);
    file->meshes.push_back(std::move(mesh));
  }
  file->info.skeletons.push_back(&file->skeleton);
  if (desc.hasModel) file->info.models.push_back(&file->model);
  for (int a = 0; a < desc.animations; ++a) {
    file->animations.push_back(std::make_unique<granny::Animation>(granny::Animation{"anim" + std::to_string(a), 1.0f}));
    file->info.animations.push_back(file->animations.back().get());
  }
  file->hasInfo = desc.hasInfo;
  m_data->files.push_back(std::move(file));
  return As<granny::File>(m_data->files.back().get());
}

const granny::FileInfo* FakeGrannyRuntime::GetFileInfo(granny::File* file) {
  Log("GetFileInfo");
  for (const auto& f : m_data->files) {
    if (As<granny::File>(f.get()) == file) return f->hasInfo ? &f->info : nullptr;
  }
  return nullptr;
}

void FakeGrannyRuntime::FreeFileSection(granny::File*, int section) { Log("FreeFileSection " + std::to_string(section)); }
void FakeGrannyRuntime::FreeFile(granny::File*) { Log("FreeFile"); }

granny::ModelInstance* FakeGrannyRuntime::InstantiateModel(const granny::Model* model) {
  Log("InstantiateModel");
  m_data->instances.push_back(std::make_unique<FakeInstance>(FakeInstance{model}));
  return As<granny::ModelInstance>(m_data->instances.back().get());
}

void FakeGrannyRuntime::FreeModelInstance(granny::ModelInstance*) { Log("FreeModelInstance"); }

const granny::Skeleton* FakeGrannyRuntime::GetSourceSkeleton(granny::ModelInstance* instance) {
  return instance ? As<FakeInstance>(instance)->model->skeleton : nullptr;
}

granny::WorldPose* FakeGrannyRuntime::NewWorldPose(int boneCount) {
  Log("NewWorldPose");
  auto pose = std::make_unique<FakePose>();
  // Bone b: the identity with the translation (b + 1, 2, 3).
  for (int b = 0; b < boneCount; ++b) {
    const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, static_cast<float>(b + 1), 2, 3, 1};
    pose->composites.insert(pose->composites.end(), m, m + 16);
  }
  m_data->poses.push_back(std::move(pose));
  return As<granny::WorldPose>(m_data->poses.back().get());
}

void FakeGrannyRuntime::FreeWorldPose(granny::WorldPose*) { Log("FreeWorldPose"); }

granny::LocalPose* FakeGrannyRuntime::NewLocalPose(int boneCount) {
  Log("NewLocalPose " + std::to_string(boneCount));
  m_data->poses.push_back(std::make_unique<FakePose>());
  return As<granny::LocalPose>(m_data->poses.back().get());
}

void FakeGrannyRuntime::FreeLocalPose(granny::LocalPose*) { Log("FreeLocalPose"); }

granny::MeshBinding* FakeGrannyRuntime::NewMeshBinding(const granny::Mesh*, const granny::Skeleton* from,
                                                       const granny::Skeleton* to) {
  Log(std::string("NewMeshBinding ") + (from ? from->name : "none") + " " + (to ? to->name : "none"));
  m_data->bindings.push_back(std::make_unique<FakeBinding>(FakeBinding{{1, 0}}));
  return As<granny::MeshBinding>(m_data->bindings.back().get());
}

void FakeGrannyRuntime::FreeMeshBinding(granny::MeshBinding*) { Log("FreeMeshBinding"); }

const int32_t* FakeGrannyRuntime::GetMeshBindingToBoneIndices(granny::MeshBinding* binding) {
  return binding ? As<FakeBinding>(binding)->bones.data() : nullptr;
}

int FakeGrannyRuntime::GetMeshIndexCount(const granny::Mesh* mesh) { return m_data->meshes.at(mesh)->desc.indexCount; }

void FakeGrannyRuntime::CopyMeshIndices(const granny::Mesh* mesh, int bytesPerIndex, void* dest) {
  Log("CopyMeshIndices " + std::to_string(bytesPerIndex));
  auto* out = static_cast<uint16_t*>(dest);
  const int count = GetMeshIndexCount(mesh), vertices = GetMeshVertexCount(mesh);
  for (int i = 0; i < count; ++i) out[i] = static_cast<uint16_t>(vertices ? i % vertices : 0);
}

int FakeGrannyRuntime::GetMeshVertexCount(const granny::Mesh* mesh) { return m_data->meshes.at(mesh)->desc.vertexCount; }

const granny::VertexType* FakeGrannyRuntime::GetMeshVertexType(const granny::Mesh* mesh) {
  return As<const granny::VertexType>(m_data->meshes.at(mesh)->desc.deformerAvailable ? &g_meshVertexType
                                                                                       : &g_unknownType);
}

void FakeGrannyRuntime::CopyMeshVertices(const granny::Mesh* mesh, const granny::VertexType* type, void* dest) {
  Log(type == PNT332VertexType() ? "CopyMeshVertices PNT332" : "CopyMeshVertices other");
  const auto& vertices = m_data->meshes.at(mesh)->vertices;
  std::memcpy(dest, vertices.data(), vertices.size() * sizeof(granny::PNT332Vertex));
}

const void* FakeGrannyRuntime::GetMeshVertices(const granny::Mesh* mesh) { return m_data->meshes.at(mesh)->vertices.data(); }

const std::vector<granny::TriMaterialGroup>* FakeGrannyRuntime::GetMeshTriangleGroups(const granny::Mesh* mesh) {
  return &m_data->meshes.at(mesh)->groups;
}

bool FakeGrannyRuntime::MeshIsRigid(const granny::Mesh* mesh) { return m_data->meshes.at(mesh)->desc.rigid; }

granny::MeshDeformer* FakeGrannyRuntime::NewMeshDeformer(const granny::VertexType* from, const granny::VertexType* to,
                                                         int kind) {
  Log("NewMeshDeformer " + std::to_string(kind));
  // Only the vertex layout of meshes that allow one can be deformed into PNT332.
  if (from != As<const granny::VertexType>(&g_meshVertexType) || to != PNT332VertexType()) return nullptr;
  return As<granny::MeshDeformer>(&g_deformer);
}

void FakeGrannyRuntime::FreeMeshDeformer(granny::MeshDeformer*) { Log("FreeMeshDeformer"); }

void FakeGrannyRuntime::DeformVertices(granny::MeshDeformer*, const int32_t*, const float*, int vertexCount,
                                       const void*, void* dest) {
  Log("DeformVertices " + std::to_string(vertexCount));
  auto* out = static_cast<granny::PNT332Vertex*>(dest);
  for (int v = 0; v < vertexCount; ++v) out[v] = granny::PNT332Vertex{{7, 7, 7}, {0, 1, 0}, {0, 0}};
}

const granny::VertexType* FakeGrannyRuntime::PNT332VertexType() { return As<const granny::VertexType>(&g_pnt332Type); }

const granny::Texture* FakeGrannyRuntime::GetMaterialTextureByType(const granny::Material* material, int type) {
  auto found = m_data->materials.find(material);
  return type == granny::kDiffuseColorMap && found != m_data->materials.end() ? found->second : nullptr;
}

bool FakeGrannyRuntime::TextureHasAlpha(const granny::Texture* texture) { return m_data->textures.at(texture)->alpha; }

bool FakeGrannyRuntime::CopyTextureImage(const granny::Texture* texture, int, int, int pixelFormat, int width,
                                         int height, int stride, void* pixels) {
  Log("CopyTextureImage " + std::to_string(pixelFormat) + " " + std::to_string(stride));
  const TextureDesc* desc = m_data->textures.at(texture);
  auto* out = static_cast<uint8_t*>(pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) std::memcpy(out + y * stride + x * 4, desc->rgba, 4);
  }
  return true;
}

granny::Control* FakeGrannyRuntime::PlayControlledAnimation(float, const granny::Animation* animation,
                                                            granny::ModelInstance*) {
  Log("PlayControlledAnimation " + (animation ? animation->name : std::string("none")));
  lastPlayed = animation;
  ++liveControls;
  m_data->controls.push_back(std::make_unique<FakeControl>(FakeControl{animation}));
  return As<granny::Control>(m_data->controls.back().get());
}

void FakeGrannyRuntime::SetControlLoopCount(granny::Control*, int loopCount) {
  Log("SetControlLoopCount " + std::to_string(loopCount));
}

void FakeGrannyRuntime::SetControlActive(granny::Control*, bool active) {
  Log(std::string("SetControlActive ") + (active ? "true" : "false"));
}

void FakeGrannyRuntime::FreeControl(granny::Control*) {
  Log("FreeControl");
  --liveControls;
}

void FakeGrannyRuntime::SetModelClock(granny::ModelInstance*, float) { Log("SetModelClock"); }

void FakeGrannyRuntime::SampleModelAnimations(granny::ModelInstance*, int, int boneCount, granny::LocalPose*) {
  Log("SampleModelAnimations");
  lastSampledBones = boneCount;
}

void FakeGrannyRuntime::BuildWorldPose(const granny::Skeleton*, int, int, granny::LocalPose*, const float*,
                                       granny::WorldPose*) {
  Log("BuildWorldPose");
}

void FakeGrannyRuntime::FreeCompletedModelControls(granny::ModelInstance*) { Log("FreeCompletedModelControls"); }

float FakeGrannyRuntime::GetControlDurationLeft(granny::Control* control) {
  Log("GetControlDurationLeft");
  if (!control) return 0.0f;
  const FakeControl* fake = As<FakeControl>(control);
  return fake->hasDurationLeft ? fake->durationLeft : durationLeft;
}

void FakeGrannyRuntime::SetDurationLeft(granny::Control* control, float seconds) {
  if (!control) return;
  FakeControl* fake = As<FakeControl>(control);
  fake->hasDurationLeft = true;
  fake->durationLeft = seconds;
}

const granny::Animation* FakeGrannyRuntime::AnimationOf(granny::Control* control) {
  return control ? As<FakeControl>(control)->animation : nullptr;
}

const float* FakeGrannyRuntime::GetWorldPoseComposite4x4Array(granny::WorldPose* pose) {
  return pose ? As<FakePose>(pose)->composites.data() : nullptr;
}

const float* FakeGrannyRuntime::GetWorldPoseComposite4x4(granny::WorldPose* pose, int bone) {
  if (!pose) return nullptr;
  const auto& all = As<FakePose>(pose)->composites;
  return static_cast<size_t>(bone) * 16 < all.size() ? all.data() + bone * 16 : nullptr;
}

}  // namespace kestest
