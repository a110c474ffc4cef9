#pragma once
// A skeletal-model runtime for tests: files are scripted by their bytes (a file whose bytes equal a
// key reads as that key's description), and every call is logged by name.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "resources/grannyruntime.h"

namespace kestest {

class FakeGrannyRuntime : public granny::IRuntime {
 public:
  struct MeshDesc {
    std::string name;
    bool rigid = true;
    bool deformerAvailable = true;
    int vertexCount = 3;
    int indexCount = 3;
    // Per material: the index of its picture among the file's textures, or -1 for none.
    std::vector<int> materialTextures;
    int firstGroupMaterial = 0;
  };
  struct TextureDesc {
    granny::Texture texture;
    bool alpha = false;
    // Pixels as bytes red, green, blue, alpha (one value repeated over the image).
    uint8_t rgba[4] = {0x11, 0x22, 0x33, 0x44};
  };
  struct FileDesc {
    bool hasInfo = true;
    bool hasModel = true;
    int boneCount = 2;
    std::vector<TextureDesc> textures;
    std::vector<MeshDesc> meshes;
    int animations = 0;
  };

  FakeGrannyRuntime();
  ~FakeGrannyRuntime() override;
  // Installs itself as the runtime; the destructor restores the built-in one.
  void Install();

  void AddFile(const std::string& bytes, const FileDesc& desc);
  // The calls made so far (names without the runtime's prefix), then cleared.
  std::vector<std::string> TakeCalls();
  int CountCalls(const std::string& name) const;

  bool versionsMatch = true;
  // The animation that the last PlayControlledAnimation call played, and the controls it made.
  const granny::Animation* lastPlayed = nullptr;
  int liveControls = 0;

  bool VersionsMatch(int major, int minor, int customization, int build) override;
  granny::File* ReadEntireFileFromMemory(size_t size, const void* bytes) override;
  const granny::FileInfo* GetFileInfo(granny::File* file) override;
  void FreeFileSection(granny::File* file, int section) override;
  void FreeFile(granny::File* file) override;
  granny::ModelInstance* InstantiateModel(const granny::Model* model) override;
  void FreeModelInstance(granny::ModelInstance* instance) override;
  const granny::Skeleton* GetSourceSkeleton(granny::ModelInstance* instance) override;
  granny::WorldPose* NewWorldPose(int boneCount) override;
  void FreeWorldPose(granny::WorldPose* pose) override;
  granny::LocalPose* NewLocalPose(int boneCount) override;
  void FreeLocalPose(granny::LocalPose* pose) override;
  granny::MeshBinding* NewMeshBinding(const granny::Mesh* mesh, const granny::Skeleton* from,
                                      const granny::Skeleton* to) override;
  void FreeMeshBinding(granny::MeshBinding* binding) override;
  const int32_t* GetMeshBindingToBoneIndices(granny::MeshBinding* binding) override;
  int GetMeshIndexCount(const granny::Mesh* mesh) override;
  void CopyMeshIndices(const granny::Mesh* mesh, int bytesPerIndex, void* dest) override;
  int GetMeshVertexCount(const granny::Mesh* mesh) override;
  const granny::VertexType* GetMeshVertexType(const granny::Mesh* mesh) override;
  void CopyMeshVertices(const granny::Mesh* mesh, const granny::VertexType* type, void* dest) override;
  const void* GetMeshVertices(const granny::Mesh* mesh) override;
  const std::vector<granny::TriMaterialGroup>* GetMeshTriangleGroups(const granny::Mesh* mesh) override;
  bool MeshIsRigid(const granny::Mesh* mesh) override;
  granny::MeshDeformer* NewMeshDeformer(const granny::VertexType* from, const granny::VertexType* to,
                                        int kind) override;
  void FreeMeshDeformer(granny::MeshDeformer* deformer) override;
  void DeformVertices(granny::MeshDeformer* deformer, const int32_t* boneIndices, const float* composites,
                      int vertexCount, const void* source, void* dest) override;
  const granny::VertexType* PNT332VertexType() override;
  const granny::Texture* GetMaterialTextureByType(const granny::Material* material, int type) override;
  bool TextureHasAlpha(const granny::Texture* texture) override;
  bool CopyTextureImage(const granny::Texture* texture, int image, int mip, int pixelFormat, int width, int height,
                        int stride, void* pixels) override;
  granny::Control* PlayControlledAnimation(float startTime, const granny::Animation* animation,
                                           granny::ModelInstance* instance) override;
  void SetControlLoopCount(granny::Control* control, int loopCount) override;
  void SetControlActive(granny::Control* control, bool active) override;
  void FreeControl(granny::Control* control) override;
  void SetModelClock(granny::ModelInstance* instance, float clock) override;
  void SampleModelAnimations(granny::ModelInstance* instance, int firstBone, int boneCount,
                             granny::LocalPose* pose) override;
  void BuildWorldPose(const granny::Skeleton* skeleton, int firstBone, int boneCount, granny::LocalPose* local,
                      const float* offset, granny::WorldPose* world) override;
  void FreeCompletedModelControls(granny::ModelInstance* instance) override;
  float GetControlDurationLeft(granny::Control* control) override;
  const float* GetWorldPoseComposite4x4Array(granny::WorldPose* pose) override;
  const float* GetWorldPoseComposite4x4(granny::WorldPose* pose, int bone) override;

  // The bone count of the last SampleModelAnimations call.
  int lastSampledBones = -1;
  // What GetControlDurationLeft answers for a control: its own value once set, else this one.
  float durationLeft = 1.0f;
  void SetDurationLeft(granny::Control* control, float seconds);
  // The animation a control plays (null for none).
  static const granny::Animation* AnimationOf(granny::Control* control);

 private:
  struct Data;
  void Log(const std::string& call);
  std::unique_ptr<Data> m_data;
  std::vector<std::string> m_calls;
  bool m_installed = false;
};

}  // namespace kestest
