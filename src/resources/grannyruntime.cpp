#include "resources/grannyruntime.h"

namespace granny {

bool IRuntime::VersionsMatch(int, int, int, int) { return false; }
File* IRuntime::ReadEntireFileFromMemory(size_t, const void*) { return nullptr; }
const FileInfo* IRuntime::GetFileInfo(File*) { return nullptr; }
void IRuntime::FreeFileSection(File*, int) {}
void IRuntime::FreeFile(File*) {}
ModelInstance* IRuntime::InstantiateModel(const Model*) { return nullptr; }
void IRuntime::FreeModelInstance(ModelInstance*) {}
const Skeleton* IRuntime::GetSourceSkeleton(ModelInstance*) { return nullptr; }
WorldPose* IRuntime::NewWorldPose(int) { return nullptr; }
void IRuntime::FreeWorldPose(WorldPose*) {}
LocalPose* IRuntime::NewLocalPose(int) { return nullptr; }
void IRuntime::FreeLocalPose(LocalPose*) {}
MeshBinding* IRuntime::NewMeshBinding(const Mesh*, const Skeleton*, const Skeleton*) { return nullptr; }
void IRuntime::FreeMeshBinding(MeshBinding*) {}
const int32_t* IRuntime::GetMeshBindingToBoneIndices(MeshBinding*) { return nullptr; }
int IRuntime::GetMeshIndexCount(const Mesh*) { return 0; }
void IRuntime::CopyMeshIndices(const Mesh*, int, void*) {}
int IRuntime::GetMeshVertexCount(const Mesh*) { return 0; }
const VertexType* IRuntime::GetMeshVertexType(const Mesh*) { return nullptr; }
void IRuntime::CopyMeshVertices(const Mesh*, const VertexType*, void*) {}
const void* IRuntime::GetMeshVertices(const Mesh*) { return nullptr; }
const std::vector<TriMaterialGroup>* IRuntime::GetMeshTriangleGroups(const Mesh*) { return nullptr; }
bool IRuntime::MeshIsRigid(const Mesh*) { return true; }
MeshDeformer* IRuntime::NewMeshDeformer(const VertexType*, const VertexType*, int) { return nullptr; }
void IRuntime::FreeMeshDeformer(MeshDeformer*) {}
void IRuntime::DeformVertices(MeshDeformer*, const int32_t*, const float*, int, const void*, void*) {}
const VertexType* IRuntime::PNT332VertexType() { return nullptr; }
const Texture* IRuntime::GetMaterialTextureByType(const Material*, int) { return nullptr; }
bool IRuntime::TextureHasAlpha(const Texture*) { return false; }
bool IRuntime::CopyTextureImage(const Texture*, int, int, int, int, int, int, void*) { return false; }
Control* IRuntime::PlayControlledAnimation(float, const Animation*, ModelInstance*) { return nullptr; }
void IRuntime::SetControlLoopCount(Control*, int) {}
void IRuntime::SetControlActive(Control*, bool) {}
void IRuntime::FreeControl(Control*) {}
void IRuntime::SetModelClock(ModelInstance*, float) {}
void IRuntime::SampleModelAnimations(ModelInstance*, int, int, LocalPose*) {}
void IRuntime::BuildWorldPose(const Skeleton*, int, int, LocalPose*, const float*, WorldPose*) {}
void IRuntime::FreeCompletedModelControls(ModelInstance*) {}
float IRuntime::GetControlDurationLeft(Control*) { return 0.0f; }
const float* IRuntime::GetWorldPoseComposite4x4Array(WorldPose*) { return nullptr; }
const float* IRuntime::GetWorldPoseComposite4x4(WorldPose*, int) { return nullptr; }

namespace {

// The runtime of this platform: it matches the reader's version but can read no file.
class UnavailableRuntime final : public IRuntime {
 public:
  bool VersionsMatch(int, int, int, int) override { return true; }
  File* ReadEntireFileFromMemory(size_t, const void*) override { return nullptr; }
};

IRuntime* g_installed = nullptr;

}  // namespace

IRuntime& Runtime() {
  // Never destroyed: resources freed during process exit still call it.
  static IRuntime* unavailable = new UnavailableRuntime();
  return g_installed ? *g_installed : *unavailable;
}

void SetRuntime(IRuntime* runtime) { g_installed = runtime; }

bool RuntimeAvailable() { return g_installed != nullptr; }

}  // namespace granny
